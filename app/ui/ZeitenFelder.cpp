/*
 * Builds the night and weekend groups and moves a CZeitWerte into and out of their controls. Zeige
 * and Lies mirror each other: times pass through CUhrzeitFeld as hour and minute, weekdays as the
 * index of the list entry. The controls belong to their parent windows, so this class holds plain
 * pointers and frees nothing.
 */
#include "ZeitenFelder.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "DialogBausteine.h"
#include "UhrzeitFeld.h"
#include "WxText.h"

namespace {

// Names are appended in index order, so entry i stands for weekday number i and a selection needs
// no conversion.
wxChoice* Wochentage(wxWindow* parent, int id) {
  auto* choice = new wxChoice(parent, id);
  for (int i = 0; i < kAnzahlWochentage; ++i) choice->Append(FromCp1252(GetWochentagName(i)));
  return choice;
}

// Only hour and minute reach the field; the date part of zeit is dropped.
void SetzeZeit(CUhrzeitFeld* feld, const CTimeValue& zeit) { feld->SetUhrzeit({zeit.GetHour(), zeit.GetMinute()}); }

bool LiesZeit(CUhrzeitFeld* feld, CTimeValue& zeit) {
  CUhrzeit gelesen;
  // On failure zeit keeps its old value.
  if (!feld->LiesUhrzeit(gelesen)) return false;
  zeit = CZeitWerte::Uhrzeit(gelesen.m_stunden, gelesen.m_minuten);
  return true;
}

void ZeigeTag(wxChoice* choice, int tag) {
  // A number outside the list, such as -1 or kAnzahlWochentage, clears the selection instead of
  // passing wx an invalid index.
  choice->SetSelection(tag >= 0 && tag < kAnzahlWochentage ? tag : wxNOT_FOUND);
}

}  // namespace

CZeitenFelder::CZeitenFelder(wxWindow* parent, const CZeitenFelderIds& ids, wxSizer* sizer) {
  auto* nacht = ErzeugeGruppe(parent, wxVERTICAL, "Nacharbeitszeit");
  // Controls inside a static box sizer are created as children of the box itself, as wx
  // recommends.
  wxWindow* nachtBox = nacht->GetStaticBox();
  auto* nachtGrid = new wxFlexGridSizer(2, wxSize(8, 6));
  m_nachtBeginn = new CUhrzeitFeld(nachtBox, ids.nachtBeginn);
  m_nachtEnde = new CUhrzeitFeld(nachtBox, ids.nachtEnde);
  nachtGrid->Add(new wxStaticText(nachtBox, wxID_ANY, "beginnt um"), 0, wxALIGN_CENTER_VERTICAL);
  nachtGrid->Add(m_nachtBeginn);
  nachtGrid->Add(new wxStaticText(nachtBox, wxID_ANY, "endet um"), 0, wxALIGN_CENTER_VERTICAL);
  nachtGrid->Add(m_nachtEnde);
  nacht->Add(nachtGrid, 0, wxALL, 6);

  auto* wochenende = ErzeugeGruppe(parent, wxVERTICAL, "Wochenende");
  wxWindow* weBox = wochenende->GetStaticBox();
  // Four columns give one row each for begin and end: label, time, "am", weekday.
  auto* weGrid = new wxFlexGridSizer(4, wxSize(8, 6));
  // Creation order is also the tab order, so the keyboard goes from begin time to begin day, then
  // end time and end day.
  m_wochenendeBeginn = new CUhrzeitFeld(weBox, ids.wochenendeBeginn);
  m_beginnTag = Wochentage(weBox, ids.wochenendeBeginnTag);
  m_wochenendeEnde = new CUhrzeitFeld(weBox, ids.wochenendeEnde);
  m_endeTag = Wochentage(weBox, ids.wochenendeEndeTag);
  weGrid->Add(new wxStaticText(weBox, wxID_ANY, "beginnt um"), 0, wxALIGN_CENTER_VERTICAL);
  weGrid->Add(m_wochenendeBeginn);
  weGrid->Add(new wxStaticText(weBox, wxID_ANY, "am"), 0, wxALIGN_CENTER_VERTICAL);
  weGrid->Add(m_beginnTag);
  weGrid->Add(new wxStaticText(weBox, wxID_ANY, "endet um"), 0, wxALIGN_CENTER_VERTICAL);
  weGrid->Add(m_wochenendeEnde);
  weGrid->Add(new wxStaticText(weBox, wxID_ANY, "am"), 0, wxALIGN_CENTER_VERTICAL);
  weGrid->Add(m_endeTag);
  wochenende->Add(weGrid, 0, wxALL, 6);

  sizer->Add(nacht, 0, wxEXPAND | wxALL, 6);
  sizer->Add(wochenende, 0, wxEXPAND | wxALL, 6);
}

void CZeitenFelder::Zeige(const CZeitWerte& w) {
  SetzeZeit(m_nachtBeginn, w.nachtBeginn);
  SetzeZeit(m_nachtEnde, w.nachtEnde);
  SetzeZeit(m_wochenendeBeginn, w.wochenendeBeginn);
  SetzeZeit(m_wochenendeEnde, w.wochenendeEnde);
  ZeigeTag(m_beginnTag, w.wochenendeBeginnTag);
  ZeigeTag(m_endeTag, w.wochenendeEndeTag);
}

bool CZeitenFelder::Lies(CZeitWerte& werte) const {
  // Collected in a local copy, so werte changes only when all four times could be read.
  CZeitWerte w;
  // The chain stops at the first unreadable time, so one field at a time is reported and focused.
  if (!LiesZeit(m_nachtBeginn, w.nachtBeginn) || !LiesZeit(m_nachtEnde, w.nachtEnde) ||
      !LiesZeit(m_wochenendeBeginn, w.wochenendeBeginn) || !LiesZeit(m_wochenendeEnde, w.wochenendeEnde))
    return false;
  // Without a chosen day this is wxNOT_FOUND (-1), which Zeige shows as an empty selection again.
  w.wochenendeBeginnTag = m_beginnTag->GetSelection();
  w.wochenendeEndeTag = m_endeTag->GetSelection();
  werte = w;
  return true;
}

void CZeitenFelder::Sperre() {
  // The element type is spelled out because the list mixes two pointer types, from which none
  // could be deduced.
  for (wxWindow* w : std::initializer_list<wxWindow*>{m_nachtBeginn, m_nachtEnde, m_wochenendeBeginn, m_wochenendeEnde,
                                                      m_beginnTag, m_endeTag}) {
    w->Disable();
  }
}
