#include "DatumEingabe.h"

#include <algorithm>

std::optional<CCivilDate> CDatumEingabe::Lies(std::string_view text, std::string& meldung) {
  CCivilDate datum;
  if (!CCivilDate::FromText(text, datum)) {
    meldung = kMeldungUngueltig;
    return std::nullopt;
  }
  if (!IstImBereich(datum)) {
    meldung = kMeldungBereich;
    return std::nullopt;
  }
  return datum;
}

std::optional<CCivilDate> CDatumEingabe::Schritt(std::string_view text, int tage) {
  CCivilDate datum;
  if (!CCivilDate::FromText(text, datum)) return std::nullopt;
  if (!IstImBereich(datum)) return std::clamp(datum, Erstes(), Letztes());
  // Only as far as the end: no day before or after the range is ever built.
  const long bisEnde = tage >= 0 ? Letztes().DaysSince(datum) : Erstes().DaysSince(datum);
  return datum.AddDays(tage >= 0 ? std::min<long>(tage, bisEnde) : std::max<long>(tage, bisEnde));
}
