// The launcher's dialog and its control ids.
#pragma once

#include <wx/dialog.h>
#include <wx/timer.h>

class CDateiStarter;
class wxCommandEvent;
class wxKeyEvent;
class wxTimerEvent;

// Dialog and control ids.
enum {
  IDD_LUMBRIX_DIALOG = 102,
  IDC_INSTALLIEREN = 1000,
  IDC_VON_CD_STARTEN = 1001,
  IDC_LIZENZ_LESEN = 1002,
};

// The launcher's only window: three choices that start the setup program,
// start the application, or open the licence conditions.
class CLumbrixDlg : public wxDialog {
 public:
  explicit CLumbrixDlg(CDateiStarter& starter, wxWindow* parent = nullptr);

 private:
  void OnInstall(wxCommandEvent& event);
  void OnStartFromCd(wxCommandEvent& event);
  void OnReadConditions(wxCommandEvent& event);
  void OnCharHook(wxKeyEvent& event);
  void OnReapTimer(wxTimerEvent& event);

  CDateiStarter& m_starter;
  wxTimer m_reapTimer;

  wxDECLARE_EVENT_TABLE();
};
