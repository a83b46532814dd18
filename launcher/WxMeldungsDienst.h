#pragma once

#include "MeldungsDienst.h"

// Shows the launcher's messages in a wx message box with caption "Turnora".
class CWxMeldungsDienst : public CMeldungsDienst {
 public:
  void ShowMessage(const std::string& text) override;
};
