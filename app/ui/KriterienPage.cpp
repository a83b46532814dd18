/*
 * Shows the criteria set when the page becomes active and reads the controls back when it is left.
 * In between, the preset dialog can replace the whole set. Text access by control id is forwarded
 * to one controls object, which also calls back into the page to check a field.
 */
#include "KriterienPage.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "ArbZGDlg.h"
#include "KriterienFelder.h"
#include "ProgramPath.h"
#include "StringIds.h"
#include "VorgabenDlg.h"

CKriterienPage::CKriterienPage(wxWizard* parent, CInfoWnd* info) : CWizardSeite(parent, info, 4, false) {
  SetErlaubteBuchstaben("FSN*");
  // The controls keep a callback that captures this page; the page owns them through m_felder.
  m_felder = std::make_unique<CKriterienFelder>(this, [this](int id) { return PruefeFeld(id); });

  auto* haupt = new wxBoxSizer(wxHORIZONTAL);
  haupt->Add(m_felder->GetSizer(), 1, wxEXPAND | wxALL, 4);
  auto* knoepfe = new wxBoxSizer(wxVERTICAL);
  knoepfe->Add(new wxButton(this, IDC_VORGABEN, "Vorgaben..."), 0, wxEXPAND | wxBOTTOM, 8);
  knoepfe->Add(new wxButton(this, IDC_ARBEITSZEITGESETZ, "Arbeitszeit-\ngesetz..."), 0, wxEXPAND);
  haupt->Add(knoepfe, 0, wxALL, 4);
  SetSizerAndFit(haupt);

  Bind(wxEVT_BUTTON, &CKriterienPage::OnVorgaben, this, IDC_VORGABEN);
  Bind(wxEVT_BUTTON, &CKriterienPage::OnArbeitszeitgesetz, this, IDC_ARBEITSZEITGESETZ);
}

// Defined here because the header only forward-declares CKriterienFelder, and unique_ptr needs the
// complete type to delete it.
CKriterienPage::~CKriterienPage() = default;

std::string& CKriterienPage::GemerkteSchichtfolge() {
  // One text for all instances, kept until the program ends.
  static std::string gemerkt;
  return gemerkt;
}

std::string CKriterienPage::GetDlgItemText(int id) const { return m_felder->GetText(id); }
void CKriterienPage::SetDlgItemText(int id, const std::string& text) { m_felder->SetText(id, text); }
void CKriterienPage::GotoDlgCtrl(int id, int von, int bis) { m_felder->Goto(id, von, bis); }

bool CKriterienPage::OnKillfocusSchichtfolgen() {
  return PruefeSchichtfolgen(IDC_SCHICHTFOLGEN, GemerkteSchichtfolge(), IDS_UNGUELTIGES_ZEICHEN);
}

void CKriterienPage::OnSetActive() {
  SetErlaubteBuchstaben("FSN*");
  ZeigeKriterien();
  if (wxWindow* feld = m_felder->GetFeld(IDC_SCHICHTFOLGEN)) feld->SetFocus();
}

bool CKriterienPage::OnKillActive() {
  // The check comes first, so a rejected field leaves the set unchanged.
  if (!m_felder->PruefeOffenes()) return false;
  LeseKriterien();
  return true;
}

void CKriterienPage::SpeichereFelder() { LeseKriterien(); }

void CKriterienPage::OnVorgaben(wxCommandEvent&) {
  CVorgabenDlg dialog(this);
  if (dialog.ShowModal() != wxID_OK) return;
  GetKriterien() = dialog.GetKriterien();
  // Without this refresh, leaving the page would write the old control contents back over the
  // presets.
  ZeigeKriterien();
}

void CKriterienPage::OnArbeitszeitgesetz(wxCommandEvent&) {
  CArbZGDlg dialog(this, ProgramFolder());
  dialog.ShowModal();
}
