#pragma once

#include <wx/app.h>

// The launcher program: runs its dialog once and ends with it.
class CLumbrixApp : public wxApp {
 public:
  bool OnInit() override;
  int OnRun() override;
};

wxDECLARE_APP(CLumbrixApp);
