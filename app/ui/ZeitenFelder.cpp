/*
 * Builds the time pickers and weekday lists for two groups and moves a CZeitWerte in and out of
 * them. Zeige fills the controls and Lies builds a new value from them, through helpers that
 * convert one time or one day. The controls belong to the parent window and the layout to the
 * given sizer, so this object only keeps plain pointers and must not be used after the window is
 * gone.
 */
#include "ZeitenFelder.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/timectrl.h>

#include "DialogBausteine.h"
#include "WxText.h"

namespace {

// Names are appended in weekday order, so the list index is the weekday number. ZeigeTag and Lies
// depend on that and convert nothing.
wxChoice* Wochentage(wxWindow* parent, int id) {
  auto* choice = new wxChoice(parent, id);
  for (int i = 0; i < kAnzahlWochentage; ++i) choice->Append(FromCp1252(GetWochentagName(i)));
  return choice;
}

void SetzeZeit(wxTimePickerCtrl* picker, const CTimeValue& zeit) {
  picker->SetTime(zeit.GetHour(), zeit.GetMinute(), 0);
}

// The seconds are read because GetTime wants all three, then dropped: 22:30:45 gives 22:30.
CTimeValue LiesZeit(const wxTimePickerCtrl* picker) {
  int stunde = 0, minute = 0, sekunde = 0;
  picker->GetTime(&stunde, &minute, &sekunde);
  return CZeitWerte::Uhrzeit(stunde, minute);
}

void ZeigeTag(wxChoice* choice, int tag) {
  // A day below 0 or from kAnzahlWochentage upwards clears the selection instead of passing a bad
  // index to the control.
  choice->SetSelection(tag >= 0 && tag < kAnzahlWochentage ? tag : wxNOT_FOUND);
}

}  // namespace

CZeitenFelder::CZeitenFelder(wxWindow* parent, const CZeitenFelderIds& ids, wxSizer* sizer) {
  auto* nacht = ErzeugeGruppe(parent, wxVERTICAL, "Nacharbeitszeit");
  wxWindow* nachtBox = nacht->GetStaticBox();
  // Two columns, a label and a time per row. The order of the Add calls decides the cell.
  auto* nachtGrid = new wxFlexGridSizer(2, wxSize(8, 6));
  m_nachtBeginn = new wxTimePickerCtrl(nachtBox, ids.nachtBeginn);
  m_nachtEnde = new wxTimePickerCtrl(nachtBox, ids.nachtEnde);
  nachtGrid->Add(new wxStaticText(nachtBox, wxID_ANY, "beginnt um"), 0, wxALIGN_CENTER_VERTICAL);
  nachtGrid->Add(m_nachtBeginn);
  nachtGrid->Add(new wxStaticText(nachtBox, wxID_ANY, "endet um"), 0, wxALIGN_CENTER_VERTICAL);
  nachtGrid->Add(m_nachtEnde);
  nacht->Add(nachtGrid, 0, wxALL, 6);

  auto* wochenende = ErzeugeGruppe(parent, wxVERTICAL, "Wochenende");
  wxWindow* weBox = wochenende->GetStaticBox();
  // Four columns: label, time, "am" and weekday, so begin and end each fill one row.
  auto* weGrid = new wxFlexGridSizer(4, wxSize(8, 6));
  // The Tab key follows the order of creation, so time and weekday are created in turn, as they
  // are read on screen.
  m_wochenendeBeginn = new wxTimePickerCtrl(weBox, ids.wochenendeBeginn);
  m_beginnTag = Wochentage(weBox, ids.wochenendeBeginnTag);
  m_wochenendeEnde = new wxTimePickerCtrl(weBox, ids.wochenendeEnde);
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

CZeitWerte CZeitenFelder::Lies() const {
  CZeitWerte w;
  w.nachtBeginn = LiesZeit(m_nachtBeginn);
  w.nachtEnde = LiesZeit(m_nachtEnde);
  w.wochenendeBeginn = LiesZeit(m_wochenendeBeginn);
  w.wochenendeEnde = LiesZeit(m_wochenendeEnde);
  // With nothing selected this is wxNOT_FOUND, which is -1, and it is passed on unchanged. A day
  // that ZeigeTag could not show therefore comes back as -1.
  w.wochenendeBeginnTag = m_beginnTag->GetSelection();
  w.wochenendeEndeTag = m_endeTag->GetSelection();
  return w;
}

void CZeitenFelder::Sperre() {
  // The list holds two pointer types, so its element type is spelled out as the common base
  // wxWindow*. Disabling stops user input only; Zeige and Lies still work.
  for (wxWindow* w : std::initializer_list<wxWindow*>{m_nachtBeginn, m_nachtEnde, m_wochenendeBeginn, m_wochenendeEnde,
                                                      m_beginnTag, m_endeTag}) {
    w->Disable();
  }
}
