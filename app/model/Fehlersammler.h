// The engine's error reports on their way from the computing thread to the
// user-interface thread: reports wait in order, and a report equal to the
// last one taken in (or to one still waiting) is dropped, so a burst of the
// same report is shown once. Every member may be called from any thread.
#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

class CFehlersammler {
 public:
  using Meldung = std::pair<std::string, std::string>;  // heading, text

  // Takes a report in. True when the caller must have the reports shown
  // (none was being shown or waiting for that).
  bool Melde(std::string ueberschrift, std::string text);
  // The next report to show; false when none is left (the showing ends
  // there, and the next report that comes in asks for it again).
  bool Naechste(Meldung& meldung);
  // Forgets the last report, so that the next run shows it again.
  void Zuruecksetzen();

 private:
  std::mutex m_mutex;
  std::deque<Meldung> m_warten;
  std::optional<Meldung> m_letzte;
  bool m_zeigt = false;
};
