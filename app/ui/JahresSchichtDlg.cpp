/*
 * Lets the user pick a day and a group and replace the shift code found there. The choice and its
 * rules live in CJahresSchichtAuswahl; the controls pass list indices to it and show the strings
 * it returns. SetAuswahl has to run before the dialog is shown, because OnInitDialog fills the
 * lists from that object. Later choices go through Aktualisiere, which also moves the view, and a
 * successful change marks the document modified and refreshes its views.
 */
#include "JahresSchichtDlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "DialogBausteine.h"
#include "KelvaranDoc.h"
#include "KelvaranView.h"
#include "SchichttypenDlg.h"
#include "WxText.h"

namespace {

void Fuelle(wxChoice* liste, const std::vector<std::string>& eintraege, int auswahl) {
  liste->Clear();
  for (const std::string& eintrag : eintraege) liste->Append(FromCp1252(eintrag));
  // With three entries the indices 0 to 2 are selected; -1 or 3 leaves the list without a
  // selection.
  liste->SetSelection(auswahl >= 0 && auswahl < static_cast<int>(eintraege.size()) ? auswahl : wxNOT_FOUND);
}

}  // namespace

CJahresSchichtDlg::CJahresSchichtDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, FromCp1252("Schicht \xE4ndern / Jahresschichtplan")) {
  auto* haupt = new wxBoxSizer(wxHORIZONTAL);
  auto* gitter = new wxFlexGridSizer(2, 6, 8);
  // Dialog units follow the dialog's font, so the fields keep their proportions with larger fonts.
  const wxSize breite = ConvertDialogToPixels(wxSize(70, -1));
  auto zeile = [&](const char* beschriftung, wxWindow* feld) {
    gitter->Add(new wxStaticText(this, wxID_ANY, FromCp1252(beschriftung)), 0, wxALIGN_CENTER_VERTICAL);
    gitter->Add(feld, 0, wxEXPAND);
  };
  m_datum = new wxChoice(this, IDC_DATUM, wxDefaultPosition, breite);
  zeile("Datum:", m_datum);
  // Filled in group order, which is the order of the group names.
  m_gruppe = new wxChoice(this, IDC_GRUPPE, wxDefaultPosition, breite);
  zeile("Schichtgruppe:", m_gruppe);
  m_aktuell = new wxTextCtrl(this, IDC_AKTUELL, wxEmptyString, wxDefaultPosition, breite, wxTE_READONLY);
  zeile("aktueller Wert:", m_aktuell);
  m_original = new wxTextCtrl(this, IDC_ORIGINAL, wxEmptyString, wxDefaultPosition, breite, wxTE_READONLY);
  zeile("Originalwert:", m_original);
  // Filled in ascending order by the rules.
  m_neuerWert = new wxChoice(this, IDC_NEUER_WERT, wxDefaultPosition, breite);
  zeile("Neuer Wert:", m_neuerWert);
  haupt->Add(gitter, 1, wxALL, 8);

  auto* knoepfe = new wxBoxSizer(wxVERTICAL);
  knoepfe->Add(ErzeugeStandardKnopf(this, wxID_OK, FromCp1252("\xC4ndern")), 0, wxEXPAND | wxBOTTOM, 4);
  knoepfe->Add(ErzeugeKnopf(this, wxID_CANCEL, "Fertig"), 0, wxEXPAND | wxBOTTOM, 4);
  knoepfe->Add(new wxButton(this, IDC_SCHICHTTYPEN, "Schichttypen..."), 0, wxEXPAND);
  haupt->Add(knoepfe, 0, wxTOP | wxRIGHT | wxBOTTOM, 8);
  SetSizerAndFit(haupt);
  CentreOnParent();

  Bind(wxEVT_INIT_DIALOG, &CJahresSchichtDlg::OnInitDialog, this);
  Bind(wxEVT_CHOICE, &CJahresSchichtDlg::OnDatumOderGruppe, this, IDC_DATUM);
  Bind(wxEVT_CHOICE, &CJahresSchichtDlg::OnDatumOderGruppe, this, IDC_GRUPPE);
  // OnAendern does not skip the event, so wxDialog's own OK handling, which would close the
  // dialog, never runs.
  Bind(wxEVT_BUTTON, &CJahresSchichtDlg::OnAendern, this, wxID_OK);
  Bind(wxEVT_BUTTON, &CJahresSchichtDlg::OnSchichttypen, this, IDC_SCHICHTTYPEN);
}

CJahresSchichtDlg::~CJahresSchichtDlg() = default;

void CJahresSchichtDlg::SetAuswahl(CKelvaranView* view, CKelvaranDoc* doc, int woche, int tagInWoche, int gruppe) {
  m_view = view;
  m_doc = doc;
  m_startWoche = woche;
  m_startTagInWoche = tagInWoche;
  m_startGruppe = gruppe;
  // Without a document there is no selection object, and the handlers that need one return early.
  m_auswahl = doc != nullptr ? std::make_unique<CJahresSchichtAuswahl>(doc->GetDaten()) : nullptr;
}

void CJahresSchichtDlg::OnInitDialog(wxInitDialogEvent& event) {
  // Lets wxDialog's own initialisation run as well.
  event.Skip();
  if (!m_auswahl) return;
  m_auswahl->Oeffne(m_startWoche, m_startTagInWoche, m_startGruppe);
  const CJahresSchichtAuswahl& a = *m_auswahl;
  Fuelle(m_datum, a.GetDatumTexte(), a.GetDatumIndex());
  Fuelle(m_gruppe, a.GetGruppen(), a.GetGruppe());
  m_aktuell->ChangeValue(FromCp1252(a.GetAktuell()));
  m_original->ChangeValue(FromCp1252(a.GetOriginal()));
  FuelleNeueWerte();
}

void CJahresSchichtDlg::FuelleNeueWerte() { Fuelle(m_neuerWert, m_auswahl->GetNeueWerte(), m_auswahl->GetNeuerWert()); }

void CJahresSchichtDlg::Aktualisiere() {
  CJahresSchichtAuswahl& a = *m_auswahl;
  // The selection object must take over both indices first; the values read below belong to the
  // new day and group.
  a.Waehle(m_datum->GetSelection(), m_gruppe->GetSelection());
  m_aktuell->ChangeValue(FromCp1252(a.GetAktuell()));
  m_original->ChangeValue(FromCp1252(a.GetOriginal()));
  // Only the selected entry changes here; the list of codes is refilled only in OnInitDialog and
  // after the shift types dialog.
  m_neuerWert->SetSelection(a.GetNeuerWert() >= 0 ? a.GetNeuerWert() : wxNOT_FOUND);
  if (m_view != nullptr) m_view->WaehleJahresTag(a.GetTag(), a.GetGruppe());
}

void CJahresSchichtDlg::OnDatumOderGruppe(wxCommandEvent&) {
  if (m_auswahl && m_auswahl->IstGueltig()) Aktualisiere();
}

void CJahresSchichtDlg::OnAendern(wxCommandEvent&) {
  // The dialog stays open.
  if (!m_auswahl || !m_auswahl->IstGueltig()) return;
  m_auswahl->WaehleNeuenWert(m_neuerWert->GetSelection());
  // When nothing was changed, the document is neither marked modified nor redrawn.
  if (!m_auswahl->Aendere()) return;
  Aktualisiere();
  // m_doc needs no test: m_auswahl exists only if SetAuswahl was given a document.
  m_doc->Modify(true);
  m_doc->UpdateAllViews();
}

void CJahresSchichtDlg::OnSchichttypen(wxCommandEvent&) {
  if (m_doc == nullptr) return;
  CSchichttypenDlg dialog(this, *m_doc);
  dialog.ShowModal();
  if (!m_auswahl || !m_auswahl->IstGueltig()) return;
  // The codes may have changed in the dialog just closed, however it was left. The selection
  // object rebuilds its list first, then the control copies it.
  m_auswahl->FuelleNeueWerte();
  FuelleNeueWerte();
}
