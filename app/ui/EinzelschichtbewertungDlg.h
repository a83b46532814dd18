// Dialog "Einzelschichtbewertung": the twelve criteria with rank, parameter
// and "ok" or "Fehler" for one cell of a plan. Reads the document only.
#pragma once

#include <wx/dialog.h>

class CKelvaranDaten;
class wxInitDialogEvent;
class wxListCtrl;
class wxTextCtrl;

class CEinzelschichtbewertungDlg : public wxDialog {
 public:
  enum {
    IDD = 144,
    IDC_TAG = 1213,
    IDC_WOCHE = 1214,
    IDC_PLAN = 1217,
    IDC_LISTE = 1218,
  };

  // tag: 0 = Monday; woche: 0-based week index.
  explicit CEinzelschichtbewertungDlg(wxWindow* parent, const CKelvaranDaten* daten = nullptr, int plan = -1,
                                      int tag = -1, int woche = -1);

  // The cell to show; without a document the dialog stays empty.
  void SetAuswahl(const CKelvaranDaten* daten, int plan, int tag, int woche);

  wxListCtrl* GetListe() const { return m_liste; }

 private:
  void OnInitDialog(wxInitDialogEvent& event);

  const CKelvaranDaten* m_daten;
  int m_plan;
  int m_tag;
  int m_woche;
  wxListCtrl* m_liste;
  wxTextCtrl* m_planText;
  wxTextCtrl* m_tagText;
  wxTextCtrl* m_wochenText;
};
