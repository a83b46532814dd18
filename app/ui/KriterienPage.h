// Step 4 of the input wizard, "Kriterien festlegen": the criteria set of the
// sheet in the shared criteria controls, with the preset dialog and the
// working-time-law notes.
#pragma once

#include <memory>
#include <string>

#include "KriterienEdit.h"
#include "WizardSeite.h"

class CInfoWnd;
class CKriterienFelder;

class CKriterienPage : public CWizardSeite, public CKriterienEdit {
 public:
  enum { IDC_VORGABEN = 1149, IDC_ARBEITSZEITGESETZ = 1252 };

  explicit CKriterienPage(wxWizard* parent, CInfoWnd* info = nullptr);
  ~CKriterienPage() override;

  // Activation: the set into the controls, the focus to the forbidden sequences.
  void OnSetActive();
  // Leaving: the open field check, then the controls into the set; false
  // (the page stays) when a field holds an error.
  bool OnKillActive();
  // The controls into the set without checks (a cancel attempt).
  void SpeichereFelder() override;

  CKriterienFelder& GetFelder() { return *m_felder; }
  // The class's remembered text of the forbidden-sequence check.
  static std::string& GemerkteSchichtfolge();

 protected:
  void InitialisiereSeite() override {}
  void Aktiviert() override { OnSetActive(); }
  bool Verlassen() override { return OnKillActive(); }
  std::string GetDlgItemText(int id) const override;
  void SetDlgItemText(int id, const std::string& text) override;
  void GotoDlgCtrl(int id, int von, int bis) override;
  bool OnKillfocusSchichtfolgen() override;

 private:
  void OnVorgaben(wxCommandEvent& event);
  void OnArbeitszeitgesetz(wxCommandEvent& event);

  std::unique_ptr<CKriterienFelder> m_felder;
};
