// What the progress dialog of a computation shows for one poll of the
// engine: the total, the elapsed and the remaining time with their shares,
// and the progress bar's position.
#pragma once

#include <string>

struct CFortschrittsanzeige {
  std::string gesamt;       // "%.0f" of the total
  std::string bisher;       // "mm:ss (ppp.pp %)" or "??"
  std::string verbleibend;  // the same for the remaining time
  int balken = 0;           // 0..100

  // done and total as the engine reports them; seconds since the start.
  static CFortschrittsanzeige Berechne(double erledigt, double gesamt, double sekunden);
  // "%02d:%02d (%6.2f %%)": whole minutes (not reduced modulo 60) and the
  // seconds within the minute, rounded to the second, then the share.
  static std::string Zeittext(double sekunden, double prozent);
};
