// The launcher's message boxes as its logic asks for them; tests record them.
#pragma once

#include <string>

// Shows a message to the user in a box with the OK button.
class CLauncherPromptService {
 public:
  virtual ~CLauncherPromptService() = default;

  // `text` is Windows-1252.
  virtual void MessageBox(const std::string& text) = 0;
};
