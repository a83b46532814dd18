#pragma once

#include <string>

// Shows the launcher's messages to the user (a message box with the OK button).
class CMeldungsDienst {
 public:
  virtual ~CMeldungsDienst() = default;

  // `text` is Windows-1252.
  virtual void ShowMessage(const std::string& text) = 0;
};
