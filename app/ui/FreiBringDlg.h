// Dialog 165 "Frei-/Bringschichtenrechner": the plan's weekly hours against
// the contractual ones over the working weeks, as a number of free or extra
// shifts. With a document its weekly working times and shift lengths are
// offered; without one only manual entry is possible. The rules are
// CFreiBringRechner's; the dialog moves the values in and out.
#pragma once

#include <array>

#include <wx/dialog.h>

#include "FreiBringRechner.h"

class CKelvaranDoc;
class wxComboBox;
class wxRadioButton;
class wxTextCtrl;

class CFreiBringDlg : public wxDialog {
 public:
  enum {
    IDD = 165,
    IDC_MODUS = 1048,  // the radio group: 1048 Brutto, 1049 Netto, 1050 Manuell
    IDC_PLAN_STUNDEN = 1222,
    IDC_TARIF_STUNDEN = 1263,
    IDC_WOCHEN = 1264,
    IDC_SCHICHTLAENGE = 1265,
    IDC_ZEILE1 = 1266,
    IDC_ZEILE2 = 1267,
    IDC_BERECHNEN = 1268,
  };

  explicit CFreiBringDlg(wxWindow* parent);

  // The document whose values are offered; set before the run, not owned.
  void SetDokument(CKelvaranDoc* dokument);

  // Takes the controls' values, applies the chosen mode and shows the data.
  void SetModus();
  // Takes the controls' values, calculates and shows the result.
  void Berechne();

  const CFreiBringWerte& GetWerte() const { return m_rechner.Werte(); }

 private:
  void OnInitDialog(wxInitDialogEvent& event);
  void OnVerlassen(wxFocusEvent& event);
  wxWindow* Feld(CFreiBringRechner::Feld feld) const;
  void Nimm(CFreiBringRechner::Feld feld, const wxString& text);
  void Lese();
  void Zeige();

  CFreiBringRechner m_rechner;
  CKelvaranDoc* m_dokument = nullptr;
  wxTextCtrl* m_planStunden = nullptr;
  std::array<wxRadioButton*, 3> m_modus{};
  wxTextCtrl* m_tarifStunden = nullptr;
  wxTextCtrl* m_wochen = nullptr;
  wxComboBox* m_schichtlaenge = nullptr;
  wxTextCtrl* m_zeile1 = nullptr;
  wxTextCtrl* m_zeile2 = nullptr;
  bool m_zeichenFehler = false;
};
