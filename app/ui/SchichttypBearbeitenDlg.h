// Dialog "Schichttyp bearbeiten": chooses another shift type for one plan
// cell and a compensation week that holds that type on the same weekday.
// It only reads the document; after OK GetTausch() is the exchange for the
// caller to apply (CSchichttausch::Anwenden) and have the plan rated again.
#pragma once

#include <wx/dialog.h>

#include "SchichttypAuswahl.h"

class CKelvaranDaten;
class wxChoice;
class wxTextCtrl;

class CSchichttypBearbeitenDlg : public wxDialog {
 public:
  enum {
    IDD = 145,
    IDC_AUSGLEICHSWOCHE = 1144,
    IDC_TAG = 1213,
    IDC_WOCHE = 1214,
    IDC_ALTER_WERT = 1215,
    IDC_NEUER_WERT = 1216,
    IDC_PLAN = 1217,
  };

  // tag: 0 = Monday; woche: 0-based week index.
  explicit CSchichttypBearbeitenDlg(wxWindow* parent, const CKelvaranDaten* daten = nullptr, int plan = -1,
                                    int tag = -1, int woche = -1);

  void SetAuswahl(const CKelvaranDaten* daten, int plan, int tag, int woche);

  // Fills the dialog from the document first. A cell whose code names no
  // shift type is reported (IDS_SCHICHTTYP_NICHT_GEFUNDEN) and ends as
  // wxID_CANCEL without the dialog being shown.
  int ShowModal() override;

  // Results after OK; an empty code and -1 otherwise.
  const std::string& GetNeuerCode() const { return m_tausch.neuerCode; }
  int GetAusgleichswoche() const { return m_tausch.ausgleichswoche; }
  const CSchichttausch& GetTausch() const { return m_tausch; }

 private:
  // False when the dialog must end as cancelled.
  bool OnInitDialog();
  void OnSelchangeSchichttyp(wxCommandEvent& event);
  void OnOK(wxCommandEvent& event);

  const CKelvaranDaten* m_daten;
  int m_plan;
  int m_tag;
  int m_woche;
  CSchichttypAuswahl m_auswahl;
  CSchichttausch m_tausch;
  wxChoice* m_neuerWert;
  wxChoice* m_ausgleichswoche;
  wxTextCtrl* m_alterWert;
  wxTextCtrl* m_tagText;
  wxTextCtrl* m_wochenText;
  wxTextCtrl* m_planText;
};
