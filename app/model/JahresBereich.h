// What the month and week records of a year plan share: their range check
// and a group's value.
#pragma once

#include <cstddef>
#include <vector>

#include "JahresZeile.h"

// A range read from a year-plan block: `anzahl` entries from `erster` on
// within 0 .. grenze - 1; an empty range may start at -1 (unused record).
inline bool BereichPasst(int erster, int anzahl, int grenze) {
  if (anzahl < 0 || anzahl > grenze) return false;
  if (anzahl == 0) return erster >= -1 && erster < grenze;
  return erster >= 0 && erster <= grenze - anzahl;
}

// The value of `gruppe` in `werte`, 0 for a group outside.
inline double GruppenWert(const std::vector<double>& werte, int gruppe) {
  if (gruppe < 0 || static_cast<std::size_t>(gruppe) >= werte.size()) return 0.0;
  return werte[static_cast<std::size_t>(gruppe)];
}

// nimm(g, hours of the `anzahlTage` days from `ersterTag` on) for group
// `gruppe` (every one of the `gruppen` when negative), if it has a row.
template <class Nimm>
void SummiereGruppen(const std::vector<CJahresZeile>& zeilen, int gruppen, int gruppe, int ersterTag, int anzahlTage,
                     Nimm nimm) {
  const int von = gruppe < 0 ? 0 : gruppe;
  const int bis = gruppe < 0 ? gruppen : gruppe + 1;
  for (int g = von; g < bis && g < gruppen && static_cast<std::size_t>(g) < zeilen.size(); ++g)
    nimm(g, zeilen[static_cast<std::size_t>(g)].SummeStunden(ersterTag, anzahlTage));
}
