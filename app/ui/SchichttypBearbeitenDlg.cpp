/*
 * Edits one cell of the shift plan: the old value is shown read-only, and the user picks a new
 * shift type and a week that balances the change. ShowModal() clears the last result and has
 * OnInitDialog() load the cell into m_auswahl, which supplies the texts for the controls. Picking
 * a new value in OnSelchangeSchichttyp() refills the week list, and OnOK() turns the chosen week
 * into m_tausch. The controls pass only list positions to m_auswahl, so both lists must keep the
 * order in which it delivers them.
 */
#include "SchichttypBearbeitenDlg.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "DialogBausteine.h"
#include "PromptService.h"
#include "StringIds.h"
#include "StringTable.h"
#include "WxText.h"

namespace {

void Beschriftung(wxWindow* box, wxFlexGridSizer* raster, const char* text) {
  raster->Add(new wxStaticText(box, wxID_ANY, text), 0, wxALIGN_CENTER_VERTICAL);
}

// breite is in dialog units and is converted through box, so the width follows its font; -1 leaves
// the height at the control's default.
wxTextCtrl* Feld(wxWindow* box, wxFlexGridSizer* raster, const char* text, int id, int breite) {
  Beschriftung(box, raster, text);
  auto* feld = new wxTextCtrl(box, id, wxEmptyString, wxDefaultPosition, box->ConvertDialogToPixels(wxSize(breite, -1)),
                              wxTE_READONLY);
  raster->Add(feld, 0, wxEXPAND);
  return feld;
}

}  // namespace

CSchichttypBearbeitenDlg::CSchichttypBearbeitenDlg(wxWindow* parent, const CKelvaranDaten* daten, int plan, int tag,
                                                   int woche)
    : wxDialog(parent, wxID_ANY, "Schichttyp bearbeiten"), m_daten(daten), m_plan(plan), m_tag(tag), m_woche(woche) {
  auto* haupt = new wxBoxSizer(wxHORIZONTAL);
  auto* links = new wxBoxSizer(wxVERTICAL);

  auto* selektiert = ErzeugeGruppe(this, wxVERTICAL, "Selektierte Schicht");
  wxWindow* box = selektiert->GetStaticBox();
  auto* raster = new wxFlexGridSizer(2, 4, 8);
  raster->AddGrowableCol(1);
  m_planText = Feld(box, raster, "Schichtplannr.:", IDC_PLAN, 40);
  m_tagText = Feld(box, raster, "Tag:", IDC_TAG, 60);
  m_wochenText = Feld(box, raster, "Woche:", IDC_WOCHE, 40);
  m_alterWert = Feld(box, raster, "Alter Wert:", IDC_ALTER_WERT, 120);
  selektiert->Add(raster, 0, wxEXPAND | wxALL, 4);
  links->Add(selektiert, 0, wxEXPAND | wxBOTTOM, 8);

  auto* veraendern = ErzeugeGruppe(this, wxVERTICAL, wxString::FromUTF8("verändern zu"));
  box = veraendern->GetStaticBox();
  auto* raster2 = new wxFlexGridSizer(2, 4, 8);
  raster2->AddGrowableCol(1);
  Beschriftung(box, raster2, "Neuer Wert:");
  m_neuerWert = new wxChoice(box, IDC_NEUER_WERT, wxDefaultPosition, ConvertDialogToPixels(wxSize(120, -1)));
  raster2->Add(m_neuerWert, 0, wxEXPAND);
  Beschriftung(box, raster2, "Ausgleichswoche:");
  m_ausgleichswoche = new wxChoice(box, IDC_AUSGLEICHSWOCHE);
  raster2->Add(m_ausgleichswoche, 0, wxEXPAND);
  veraendern->Add(raster2, 0, wxEXPAND | wxALL, 4);
  links->Add(veraendern, 0, wxEXPAND);
  haupt->Add(links, 1, wxEXPAND | wxALL, 8);

  haupt->Add(ErzeugeOkAbbrechenSpalte(this), 0, wxTOP | wxRIGHT | wxBOTTOM, 8);
  SetSizerAndFit(haupt);
  CentreOnParent();

  m_neuerWert->Bind(wxEVT_CHOICE, &CSchichttypBearbeitenDlg::OnSelchangeSchichttyp, this);
  Bind(wxEVT_BUTTON, &CSchichttypBearbeitenDlg::OnOK, this, wxID_OK);
}

void CSchichttypBearbeitenDlg::SetAuswahl(const CKelvaranDaten* daten, int plan, int tag, int woche) {
  m_daten = daten;
  m_plan = plan;
  m_tag = tag;
  m_woche = woche;
}

int CSchichttypBearbeitenDlg::ShowModal() {
  m_tausch = CSchichttausch();
  if (!OnInitDialog()) {
    // EndModal() does not run on this path, so the return code is set by hand to make
    // GetReturnCode() agree with the result.
    SetReturnCode(wxID_CANCEL);
    return wxID_CANCEL;
  }
  const int ergebnis = wxDialog::ShowModal();
  // OnOK() fills m_tausch before validation. If validation refuses and the user then cancels, the
  // exchange built there has to go.
  if (ergebnis != wxID_OK) m_tausch = CSchichttausch();
  return ergebnis;
}

bool CSchichttypBearbeitenDlg::OnInitDialog() {
  // A second ShowModal() reuses the same controls, and Append() would add to the entries of the
  // last cell.
  m_neuerWert->Clear();
  m_ausgleichswoche->Clear();
  // Without a document the dialog still opens, with empty lists, and OnOK() leaves m_tausch
  // cleared.
  if (m_daten == nullptr) return true;
  if (!m_auswahl.Oeffne(*m_daten, m_plan, m_tag, m_woche)) {
    Prompt().MessageBox(LoadString(IDS_SCHICHTTYP_NICHT_GEFUNDEN), PromptButtons::Ok, PromptIcon::Stop);
    return false;
  }
  m_tagText->ChangeValue(FromCp1252(m_auswahl.GetTagText()));
  m_wochenText->ChangeValue(FromCp1252(m_auswahl.GetWochenText()));
  m_planText->ChangeValue(FromCp1252(m_auswahl.GetPlanText()));
  m_alterWert->ChangeValue(FromCp1252(m_auswahl.GetAlterWert()));
  for (const CSchichttypAuswahl::Eintrag& eintrag : m_auswahl.GetNeueWerte())
    m_neuerWert->Append(FromCp1252(eintrag.text));
  return true;
}

void CSchichttypBearbeitenDlg::OnSelchangeSchichttyp(wxCommandEvent&) {
  const int auswahl = m_neuerWert->GetSelection();
  if (auswahl == wxNOT_FOUND) return;
  // Cleared before the check, so that a refused type does not leave the weeks of the type picked
  // before.
  m_ausgleichswoche->Clear();
  if (!m_auswahl.WaehleNeuenWert(auswahl)) {
    Prompt().MessageBox(LoadString(IDS_NICHT_BENOETIGT), PromptButtons::Ok, PromptIcon::Stop);
    return;
  }
  for (const std::string& text : m_auswahl.GetAusgleichsTexte()) m_ausgleichswoche->Append(FromCp1252(text));
  m_ausgleichswoche->SetSelection(0);
}

void CSchichttypBearbeitenDlg::OnOK(wxCommandEvent&) {
  // The position in the list is passed, not a week number; with no week selected it is wxNOT_FOUND
  // (-1).
  if (m_daten != nullptr) m_tausch = m_auswahl.ErzeugeTausch(m_ausgleichswoche->GetSelection());
  if (Validate() && TransferDataFromWindow()) EndModal(wxID_OK);
}
