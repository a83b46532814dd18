// What a time-of-day field takes: "HH:MM" from 00:00 to 23:59 ("7:30" and a
// bare hour "22" are taken too), and where its Up and Down keys lead: the
// hours or the minutes, whichever the caret stands in, round the clock or
// the hour. The field window only moves the text in and out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Uhrzeit.h"

class CUhrzeitEingabe {
 public:
  static constexpr const char* kMeldungUngueltig =
      "Die Uhrzeit ist ung\xFCltig. Bitte geben Sie sie in der Form HH:MM ein, zum Beispiel 22:00.";

  // The typed time; nullopt for a text that is no time of day.
  static std::optional<CUhrzeit> Lies(std::string_view text);
  // "HH:MM".
  static std::string Text(const CUhrzeit& zeit) { return zeit.GetText(); }
  // The time schritt hours (caret at or before the colon of "HH:MM") or
  // minutes (after it) on; nullopt when the text is no time.
  static std::optional<CUhrzeit> Schritt(std::string_view text, long caret, int schritt);
  // Whether the caret stands in the minutes (after the colon) of the text.
  static bool InDenMinuten(std::string_view text, long caret);
};
