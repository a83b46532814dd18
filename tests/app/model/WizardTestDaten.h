// Shift types and page set-ups shared by the wizard page tests.
#pragma once

#include <string>
#include <vector>

#include "GrunddatenModell.h"
#include "SchichtZeit.h"
#include "Schichttyp.h"

inline CSchichttyp Typ(const std::string& kurz, int bh, int bm, int eh, int em, int ph = 0, int pm = 0,
                       const std::string& beschreibung = "") {
  return CSchichttyp(CSchichtZeit(kurz, beschreibung, bh, bm, eh, em, ph, pm));
}

// F1 06-14, S1 14-22, N1 22-06, each with a pause of 0:30.
inline void DreiSchichten(CGrunddatenModell& grunddaten) {
  grunddaten.AddZeile(Typ("F1", 6, 0, 14, 0, 0, 30, "Fr\xFChschicht"));
  grunddaten.AddZeile(Typ("S1", 14, 0, 22, 0, 0, 30, "Sp\xE4tschicht"));
  grunddaten.AddZeile(Typ("N1", 22, 0, 6, 0, 0, 30, "Nachtschicht"));
}

inline std::vector<std::string> Codes(const CGrunddatenModell& grunddaten) {
  std::vector<std::string> codes;
  for (const CGrunddatenZeile& z : grunddaten.GetZeilen()) codes.push_back(z.kurz);
  return codes;
}
