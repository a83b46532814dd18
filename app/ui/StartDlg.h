// The start dialog (159): offers New and Open while no document is open. It
// handles no command itself: its buttons send New and Open to the main
// frame, as the menu items do, and so do the keys of the main frame's
// accelerator table while it has the keyboard.
#pragma once

#include <wx/dialog.h>

class CRahmenButton;

class CStartDlg : public wxDialog {
 public:
  enum { IDD = 159 };

  explicit CStartDlg(wxWindow* parent);
  // The first time: laid out at its size before it goes on the screen.
  bool Show(bool show = true) override;

  CRahmenButton* GetNeu() const { return m_neu; }
  CRahmenButton* GetOeffnen() const { return m_oeffnen; }

 private:
  void OnButton(wxCommandEvent& event);
  void OnTaste(wxCommandEvent& event);
  void AnDasHauptfenster(int id);

  CRahmenButton* m_neu;
  CRahmenButton* m_oeffnen;
};
