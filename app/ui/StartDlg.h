// The start dialog (159): offers New and Open while no document is open. It
// handles no command itself: its buttons send New and Open to the main
// frame, as the menu items do.
#pragma once

#include <wx/dialog.h>

class CRahmenButton;

class CStartDlg : public wxDialog {
 public:
  enum { IDD = 159 };

  explicit CStartDlg(wxWindow* parent);

  CRahmenButton* GetNeu() const { return m_neu; }
  CRahmenButton* GetOeffnen() const { return m_oeffnen; }

 private:
  void OnButton(wxCommandEvent& event);

  CRahmenButton* m_neu;
  CRahmenButton* m_oeffnen;
};
