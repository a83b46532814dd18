// Time definitions for the model tests.
#pragma once

#include "ZeitWerte.h"

// Time definitions for tests: the configuration defaults (night 22:00-06:00,
// weekend Saturday 00:00 to Monday 00:00) and setters by hour and minute.
inline void SetzeNacht(CZeitWerte& z, int bh, int bm, int eh, int em) {
  z.nachtBeginn = CZeitWerte::Uhrzeit(bh, bm);
  z.nachtEnde = CZeitWerte::Uhrzeit(eh, em);
}

inline void SetzeWochenende(CZeitWerte& z, int beginnTag, int bh, int bm, int endeTag, int eh, int em) {
  z.wochenendeBeginnTag = beginnTag;
  z.wochenendeBeginn = CZeitWerte::Uhrzeit(bh, bm);
  z.wochenendeEndeTag = endeTag;
  z.wochenendeEnde = CZeitWerte::Uhrzeit(eh, em);
}

inline CZeitWerte Standardzeiten() {
  CZeitWerte z;
  SetzeNacht(z, 22, 0, 6, 0);
  SetzeWochenende(z, 1, 0, 0, 3, 0, 0);
  return z;
}
