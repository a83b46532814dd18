// Dialog "Vorgaben für Schichtkriterien": a criteria set to start from, the
// occupational-medicine preset or an empty personal one, loaded from or
// stored in a criteria preset file (".TNK").
#pragma once

#include <memory>
#include <string>

#include <wx/dialog.h>

#include "KriterienEdit.h"

class CKriterienFelder;
class wxRadioButton;

class CVorgabenDlg : public wxDialog, public CKriterienEdit {
 public:
  enum {
    IDC_ARBEITSMEDIZINISCH = 1249,
    IDC_PERSOENLICH = 1250,
    IDC_LADEN = 1194,
    IDC_SPEICHERN = 1195,
  };

  // Starts with the occupational-medicine preset.
  explicit CVorgabenDlg(wxWindow* parent);
  ~CVorgabenDlg() override;

  CKriterienFelder& GetFelder() { return *m_felder; }
  static std::string& GemerkteSchichtfolge();

  void OnArbeitsmedizinisch();
  void OnPersoenlich();
  void OnLaden();
  void OnSpeichern();

 protected:
  std::string GetDlgItemText(int id) const override;
  void SetDlgItemText(int id, const std::string& text) override;
  void GotoDlgCtrl(int id, int von, int bis) override;
  bool OnKillfocusSchichtfolgen() override;

 private:
  void OnOK(wxCommandEvent& event);
  void SetzeAuswahl(bool arbeitsmedizinisch);

  std::unique_ptr<CKriterienFelder> m_felder;
  wxRadioButton* m_arbeitsmedizinisch = nullptr;
  wxRadioButton* m_persoenlich = nullptr;
  bool m_erzeugt = false;
};
