// The program's error sink for the engine: a report is handed to the
// user-interface thread and shown there in a message box with the heading as
// its caption; the computing thread never waits for it. A burst of the same
// report is shown once.
#pragma once

#include "Dravenkor.h"
#include "Fehlersammler.h"

class CFehlerMeldung : public ErrorMsg {
 public:
  // The one sink of the program, installed with SetErrorMsg on the first call.
  static CFehlerMeldung& Installiere();

  void Show(const char* heading, const char* text) const override;
  // A new run shows the previous run's last report again.
  void NeuerLauf() const { m_sammler.Zuruecksetzen(); }

 private:
  CFehlerMeldung() = default;
  // On the user-interface thread: every waiting report, in order.
  void Zeige() const;

  mutable CFehlersammler m_sammler;
};
