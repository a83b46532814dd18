// What a date field takes: "TT.MM.JJJJ" from 01.01.1970 to 31.12.2037 (the
// files keep times as 32-bit seconds since 1970), and where its Up and Down
// keys lead. The field window only moves the text in and out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "CivilDate.h"

class CDatumEingabe {
 public:
  static constexpr const char* kMeldungUngueltig =
      "Das Datum ist ung\xFCltig. Bitte geben Sie es in der Form TT.MM.JJJJ ein, zum Beispiel 24.12.2026.";
  static constexpr const char* kMeldungBereich = "Das Datum muss zwischen dem 01.01.1970 und dem 31.12.2037 liegen.";

  static CCivilDate Erstes() { return CCivilDate(1970, 1, 1); }
  static CCivilDate Letztes() { return CCivilDate(2037, 12, 31); }
  static bool IstImBereich(const CCivilDate& datum) { return datum >= Erstes() && datum <= Letztes(); }

  // The typed date, or nullopt with the German message in meldung: for a
  // text that is no date, and for a date outside the range.
  static std::optional<CCivilDate> Lies(std::string_view text, std::string& meldung);
  // The date tage days on from the typed one, held at the ends of the range
  // (a date outside it goes to its nearer end); nullopt when the text is no
  // date.
  static std::optional<CCivilDate> Schritt(std::string_view text, int tage);
};
