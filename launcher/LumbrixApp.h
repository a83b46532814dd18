// The launcher program: runs its dialog once and ends with it.
#pragma once

#include <wx/app.h>

class CLumbrixApp : public wxApp {
 public:
  bool OnInit() override;
  int OnRun() override;
};

wxDECLARE_APP(CLumbrixApp);
