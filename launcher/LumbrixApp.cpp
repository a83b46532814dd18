/*
 * Runs the launcher as one modal dialog inside OnRun; the exit code is 0 however the dialog
 * closed.
 */
#include "LumbrixApp.h"

#include "DateiStarter.h"
#include "LumbrixDlg.h"
#include "PosixProzessStarter.h"
#include "WxLauncherPromptService.h"

wxIMPLEMENT_APP(CLumbrixApp);

bool CLumbrixApp::OnInit() {
  // The launcher takes no command line; nothing more to prepare.
  return true;
}

int CLumbrixApp::OnRun() {
  // Declared first and so destroyed last, because the starter keeps references to both.
  CPosixProzessStarter spawner;
  CWxLauncherPromptService prompts;
  CDateiStarter starter(CDateiStarter::FolderOf(CDateiStarter::OwnExecutablePath()), spawner, prompts);

  CLumbrixDlg dialog(starter);
  SetTopWindow(&dialog);
  dialog.ShowModal();
  SetTopWindow(nullptr);
  return 0;
}
