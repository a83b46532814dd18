/*
 * Moves texts between the controls and the calculator m_rechner, which holds the values and does
 * the arithmetic. Leaving a field, choosing a shift length or switching the mode goes through the
 * same three steps: Lese takes over the controls, the calculator works, Zeige writes its values
 * back. Problems found while reading are gathered and reported later from the event loop, because
 * a message box opened during a focus change would move the focus again. The controls stay blank
 * until OnInitDialog has filled them.
 */
#include "FreiBringDlg.h"

#include <utility>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "DialogBausteine.h"
#include "KelvaranDoc.h"
#include "PromptService.h"
#include "WxText.h"

namespace {

wxString Text(const char* utf8) { return wxString::FromUTF8(utf8); }

}  // namespace

CFreiBringDlg::CFreiBringDlg(wxWindow* parent) : wxDialog(parent, wxID_ANY, "Frei-/Bringschichtenrechner") {
  auto* haupt = new wxBoxSizer(wxVERTICAL);
  auto feld = [this](wxWindowID id) { return new wxTextCtrl(this, id, "", wxDefaultPosition, wxSize(90, -1)); };

  auto* oben = new wxFlexGridSizer(2, 6, 8);
  oben->Add(new wxStaticText(this, wxID_ANY, "Wochenarbeitszeit in Std. (Schichtplan):"), 0, wxALIGN_CENTER_VERTICAL);
  m_planStunden = feld(IDC_PLAN_STUNDEN);
  oben->Add(m_planStunden);
  haupt->Add(oben, 0, wxALL, 8);

  auto* modusBox = new wxStaticBoxSizer(wxVERTICAL, this, "");
  const char* modi[] = {"Brutto (Schichtzeit = Arbeitszeit)", "Netto (Schichtzeit - Pausen = Arbeitszeit)", "Manuell"};
  for (int m = 0; m < 3; ++m) {
    // Only the first button carries wxRB_GROUP, so the three exclude each other. The index m is at
    // once the mode number, the place in m_modus and the offset of the id: m = 2 gives 1048 + 2 =
    // 1050.
    auto* radio = new wxRadioButton(modusBox->GetStaticBox(), IDC_MODUS + m, Text(modi[m]), wxDefaultPosition,
                                    wxDefaultSize, m == 0 ? wxRB_GROUP : 0);
    m_modus[static_cast<std::size_t>(m)] = radio;
    modusBox->Add(radio, 0, wxALL, 2);
    radio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { SetModus(); });
  }
  haupt->Add(modusBox, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);

  auto* mitte = new wxFlexGridSizer(2, 6, 8);
  mitte->Add(new wxStaticText(this, wxID_ANY, "Tarifliche Wochenarbeitszeit in Std.:"), 0, wxALIGN_CENTER_VERTICAL);
  m_tarifStunden = feld(IDC_TARIF_STUNDEN);
  mitte->Add(m_tarifStunden);
  mitte->Add(new wxStaticText(this, wxID_ANY, "Anzahl Arbeitswochen:"), 0, wxALIGN_CENTER_VERTICAL);
  m_wochen = feld(IDC_WOCHEN);
  mitte->Add(m_wochen);
  mitte->Add(new wxStaticText(this, wxID_ANY, Text("Schichtlänge in Std.:")), 0, wxALIGN_CENTER_VERTICAL);
  m_schichtlaenge = new wxComboBox(this, IDC_SCHICHTLAENGE, "", wxDefaultPosition, wxSize(120, -1), 0, nullptr,
                                   wxCB_DROPDOWN | wxCB_SORT);
  mitte->Add(m_schichtlaenge);
  haupt->Add(mitte, 0, wxALL, 8);

  m_zeile1 = new wxTextCtrl(this, IDC_ZEILE1, "", wxDefaultPosition, wxSize(380, -1), wxTE_READONLY);
  m_zeile2 = new wxTextCtrl(this, IDC_ZEILE2, "", wxDefaultPosition, wxSize(380, -1), wxTE_READONLY);
  haupt->Add(m_zeile1, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
  haupt->Add(m_zeile2, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);

  auto* knoepfe = new wxBoxSizer(wxHORIZONTAL);
  auto* berechnen = new wxButton(this, IDC_BERECHNEN, "Berechnen");
  // Hidden, but its id still serves as the command for calculating, which the combo box posts
  // below.
  berechnen->Hide();
  knoepfe->Add(berechnen);
  knoepfe->AddStretchSpacer();
  knoepfe->Add(ErzeugeStandardKnopf(this, wxID_OK, "Fertig"));
  haupt->Add(knoepfe, 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(haupt);

  for (wxWindow* w : std::initializer_list<wxWindow*>{m_planStunden, m_tarifStunden, m_wochen, m_schichtlaenge}) {
    w->Bind(wxEVT_KILL_FOCUS, &CFreiBringDlg::OnVerlassen, this);
  }
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Berechne(); }, IDC_BERECHNEN);
  // The box shows the chosen entry only after the selection event.
  m_schichtlaenge->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) {
    // Queued rather than called, so Berechne reads the box after it has taken over the new entry.
    GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_BUTTON, IDC_BERECHNEN));
  });
  Bind(wxEVT_INIT_DIALOG, &CFreiBringDlg::OnInitDialog, this);
}

void CFreiBringDlg::SetDokument(CKelvaranDoc* dokument) {
  m_dokument = dokument;
  // Null clears the dialog's pointer only; the calculator keeps what it was given before.
  if (m_dokument != nullptr) m_rechner.SetDokument(m_dokument->GetDaten());
}

void CFreiBringDlg::OnInitDialog(wxInitDialogEvent& event) {
  event.Skip();
  m_rechner.Oeffne();
  if (!m_rechner.HatDokument()) {
    m_modus[static_cast<std::size_t>(CFreiBringRechner::kBrutto)]->Disable();
    m_modus[static_cast<std::size_t>(CFreiBringRechner::kNetto)]->Disable();
  }
  // Has to come before the first Lese, which would otherwise take the blank controls as values.
  Zeige();
}

void CFreiBringDlg::OnVerlassen(wxFocusEvent& event) {
  // Without Skip the native control would miss its own handling of the lost focus.
  event.Skip();
  // Destroying the dialog can take the focus from a field too; the controls must not be read then.
  if (IsBeingDeleted()) return;
  Berechne();
}

void CFreiBringDlg::SetModus() {
  // Reading first keeps text just typed; Zeige would otherwise overwrite it with the calculator's
  // older value.
  Lese();
  m_rechner.SetModus();
  Zeige();
}

void CFreiBringDlg::Berechne() {
  Lese();
  m_rechner.Berechne();
  Zeige();
}

wxWindow* CFreiBringDlg::Feld(CFreiBringRechner::Feld feld) const {
  switch (feld) {
    case CFreiBringRechner::kPlanStunden:
      return m_planStunden;
    case CFreiBringRechner::kTarifStunden:
      return m_tarifStunden;
    case CFreiBringRechner::kWochen:
      return m_wochen;
    case CFreiBringRechner::kSchichtlaenge:
      // Leaves the switch for the common return, so the function has a result for a value outside
      // the enumeration as well.
      break;
  }
  return m_schichtlaenge;
}

void CFreiBringDlg::Nimm(CFreiBringRechner::Feld feld, const wxString& text) {
  // A text that Windows-1252 cannot write, or that is no number, keeps the
  // value before and is reported.
  std::string neu;
  if (!ToCp1252(text, neu)) {
    // Only noted here, so several such fields in one pass lead to a single message.
    m_zeichenFehler = true;
    return;
  }
  m_rechner.Uebernimm(feld, neu);
}

void CFreiBringDlg::Lese() {
  CFreiBringWerte& w = m_rechner.Werte();
  Nimm(CFreiBringRechner::kPlanStunden, m_planStunden->GetValue());
  for (int m = 0; m < 3; ++m) {
    // With no button set the mode stays as it was.
    if (m_modus[static_cast<std::size_t>(m)]->GetValue()) w.modus = m;
  }
  Nimm(CFreiBringRechner::kTarifStunden, m_tarifStunden->GetValue());
  Nimm(CFreiBringRechner::kWochen, m_wochen->GetValue());
  Nimm(CFreiBringRechner::kSchichtlaenge, m_schichtlaenge->GetValue());
  // Reading the flag also clears it, so the next pass starts without it.
  const bool zeichen = std::exchange(m_zeichenFehler, false);
  const std::string meldung = m_rechner.NimmMeldung();
  const std::optional<CFreiBringRechner::Feld> wunsch = m_rechner.NimmFokusWunsch();
  // A focus wish that comes without any message is dropped here.
  if (!zeichen && meldung.empty()) return;
  // Not inside the focus change that read the fields.
  wxWeakRef<wxWindow> ziel(wunsch ? Feld(*wunsch) : nullptr);
  // The lambda holds copies and a weak reference instead of the dialog, so it can still run after
  // the dialog is gone; ziel is then null and no focus is set.
  CallAfter([zeichen, meldung, ziel] {
    if (zeichen) TellUnsavableCharacters();
    if (!meldung.empty()) Prompt().MessageBox(meldung, PromptButtons::Ok, PromptIcon::Exclamation);
    // Zeige has run since the wish was made and may have disabled the plan hours, which then must
    // not get the focus.
    if (ziel && ziel->IsEnabled()) {
      ziel->SetFocus();
      if (auto* text = dynamic_cast<wxTextCtrl*>(ziel.get())) text->SelectAll();
      if (auto* box = dynamic_cast<wxComboBox*>(ziel.get())) box->SelectAll();
    }
  });
}

void CFreiBringDlg::Zeige() {
  const CFreiBringWerte& w = m_rechner.Werte();
  // ChangeValue, unlike SetValue, sends no text event.
  m_planStunden->ChangeValue(FromCp1252(w.planStunden));
  m_planStunden->Enable(m_rechner.IstPlanStundenEditierbar());
  // The range check guards the array index; an unexpected mode leaves the buttons as they are.
  if (w.modus >= 0 && w.modus < 3) m_modus[static_cast<std::size_t>(w.modus)]->SetValue(true);
  m_tarifStunden->ChangeValue(FromCp1252(w.tarifStunden));
  m_wochen->ChangeValue(FromCp1252(w.wochen));

  // The list is built again only when it changed, so a box being entered
  // keeps its state.
  wxArrayString liste;
  for (const std::string& eintrag : m_rechner.GetSchichtlaengen()) liste.Add(FromCp1252(eintrag));
  liste.Sort();
  wxArrayString bisher = m_schichtlaenge->GetStrings();
  // Both lists are sorted the same way before comparing, so a mere difference in order does not
  // cause a rebuild.
  bisher.Sort();
  if (bisher != liste) m_schichtlaenge->Set(liste);
  const wxString laenge = FromCp1252(w.schichtlaenge);
  // Comes after Set, which can change the text of the box. An equal text is not written again,
  // since that could move the cursor.
  if (m_schichtlaenge->GetValue() != laenge) m_schichtlaenge->ChangeValue(laenge);

  m_zeile1->ChangeValue(FromCp1252(w.zeile1));
  m_zeile2->ChangeValue(FromCp1252(w.zeile2));
}
