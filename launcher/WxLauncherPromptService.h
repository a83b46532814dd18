// The launcher's message boxes on screen.
#pragma once

#include "LauncherPromptService.h"

// Shows the launcher's messages in a wx message box with caption "Turnora".
class CWxLauncherPromptService : public CLauncherPromptService {
 public:
  void MessageBox(const std::string& text) override;
};
