// Dialog "Schichtplanbewertung": the twelve criteria with rank, parameter
// and the number of violated days in one plan. Reads the document only.
#pragma once

#include <wx/dialog.h>

class CKelvaranDaten;
class wxInitDialogEvent;
class wxListCtrl;
class wxTextCtrl;

class CPlanbewertungDlg : public wxDialog {
 public:
  enum {
    IDD = 143,
    IDC_PLAN = 1217,
    IDC_LISTE = 1218,
  };

  explicit CPlanbewertungDlg(wxWindow* parent, const CKelvaranDaten* daten = nullptr, int plan = -1);

  // The plan to show; without a document the dialog stays empty.
  void SetPlan(const CKelvaranDaten* daten, int plan);

  wxListCtrl* GetListe() const { return m_liste; }

 private:
  void OnInitDialog(wxInitDialogEvent& event);

  const CKelvaranDaten* m_daten;
  int m_plan;
  wxListCtrl* m_liste;
  wxTextCtrl* m_planText;
};
