// Dialog 154 "Wichtiger Hinweis": computed plans are not being stored.
#pragma once

#include <wx/dialog.h>

class wxCheckBox;

class CPlanSpeichernDlg : public wxDialog {
 public:
  enum { IDD = 154, IDC_NICHT_MEHR_WARNEN = 1246 };

  explicit CPlanSpeichernDlg(wxWindow* parent);

  bool GetNichtMehrWarnen() const;

  // Whether a document being stored writes its computed plans: always when
  // planSpeichern; else false, after the warning unless it was switched off.
  static bool PlaeneSpeichern(bool planSpeichern, wxWindow* parent);

 private:
  wxCheckBox* m_nichtMehr;
};
