// The real application object for GUI tests that run its start-up
// themselves: OnInit shows nothing.
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/docview.h>

#include "KelvaranApp.h"
#include "KelvaranDocManager.h"
#include "MainFrame.h"
#include "RealInput.h"

class CKelvaranTestApp : public CKelvaranApp {
 public:
  bool OnInit() override { return true; }
  int OnExit() override { return wxApp::OnExit(); }
};

inline CKelvaranApp& App() { return *CKelvaranApp::Get(); }

// A menu command to the main frame, as the menu sends it.
inline void Befehl(int id) {
  wxCommandEvent event(wxEVT_MENU, id);
  App().GetMainFrame()->ProcessWindowEvent(event);
}

// Ends the running program without questions: every document unmodified,
// the main frame closed and gone, the application's end run.
inline void BeendeAnwendung() {
  for (wxDocument* doc : App().GetDocManager()->GetDocumentsVector()) doc->Modify(false);
  App().GetMainFrame()->Close(true);
  ASSERT_TRUE(SettleUntil([] { return App().GetMainFrame() == nullptr; }, 5000));
  wxTheApp->Yield(true);
  App().ExitInstance();
}
