// Dialog "Schichttyp festlegen": one new shift type as six texts. Leaving a
// field runs its rule (CSchichttypEingabe); OK closes only when the entries
// are complete.
#pragma once

#include <wx/dialog.h>

#include "SchichttypEingabe.h"

class CSchichttyp;
class wxTextCtrl;

class CSchichttypDlg : public wxDialog {
 public:
  enum {
    IDD = 164,
    IDC_KURZ = 1258,
    IDC_BESCHREIBUNG = 1049,
    IDC_BEGINN = 1260,
    IDC_ENDE = 1261,
    IDC_PAUSE = 1262,
    IDC_DAUER = 1263,
  };

  explicit CSchichttypDlg(wxWindow* parent);

  // The six texts (after OK with the short name completed to two characters).
  const CSchichttypEingabe& GetEingabe() const { return m_eingabe; }
  CSchichttyp GetSchichttyp() const;

  // Leaving the control with that id: its rule, then the changed fields shown.
  void VerlasseFeld(int id);

 private:
  wxTextCtrl* Feld(CSchichttypEingabe::Feld feld) const { return m_felder[static_cast<std::size_t>(feld)]; }
  // The texts from the controls; with melden, a text that Windows-1252
  // cannot write is refused with a message and the result is false.
  bool LiesFelder(bool melden);
  void ZeigeFelder(const CSchichttypEingabe& vorher);
  void OnOK(wxCommandEvent& event);

  CSchichttypEingabe m_eingabe;
  std::array<wxTextCtrl*, CSchichttypEingabe::kAnzahlFelder> m_felder{};
};
