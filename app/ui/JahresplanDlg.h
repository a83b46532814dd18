// Dialog "Schichtplan freigeben / Jahresschichtplan erstellen": the year
// and the target hours for the year plan a released plan becomes. The
// opener presets the values (Vorbelegen gives the release command's
// presets), runs the dialog and reads GetWerte after OK.
#pragma once

#include <array>

#include <wx/dialog.h>

#include "JahresplanEingabe.h"

class CKelvaranDaten;
class wxTextCtrl;

class CJahresplanDlg : public wxDialog {
 public:
  enum {
    IDD = 160,
    IDC_JAHR = 1256,
    IDC_JAHRES_SOLL = 1255,
    IDC_WOCHEN_SOLL = 1222,
    IDC_MONATS_SOLL = 1258,
  };

  explicit CJahresplanDlg(wxWindow* parent);

  void SetWerte(const CJahresplanWerte& werte);
  // The values as entered (after OK).
  const CJahresplanWerte& GetWerte() const { return m_eingabe.GetWerte(); }
  // The document's year plan's values, or the next year with 2002 hours.
  void Vorbelegen(const CKelvaranDaten& daten);

  // Leaving the edit with that id: a target fills in the other two.
  void VerlasseFeld(int id);

 private:
  wxTextCtrl* Feld(CJahresplanEingabe::Feld feld) const { return m_felder[static_cast<std::size_t>(feld)]; }
  void LiesFelder();
  void ZeigeFelder();
  // The field whose text was refused: focused, its text selected.
  void ZeigeFehler(CJahresplanEingabe::Feld feld);
  void OnOK(wxCommandEvent& event);

  CJahresplanEingabe m_eingabe;
  std::array<wxTextCtrl*, CJahresplanEingabe::kAnzahlFelder> m_felder{};
};
