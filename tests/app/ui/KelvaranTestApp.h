// The real application object for GUI tests that run its start-up
// themselves: OnInit shows nothing.
#pragma once

#include <wx/app.h>

#include "KelvaranApp.h"

class CKelvaranTestApp : public CKelvaranApp {
 public:
  bool OnInit() override { return true; }
  int OnExit() override { return wxApp::OnExit(); }
};
