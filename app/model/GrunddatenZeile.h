// One row of the basic-data page's shift-type list.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct CGrunddatenZeile {
  // The six times in the order of the page's fields.
  enum Zeit : int { kBeginnStd = 0, kBeginnMin, kEndeStd, kEndeMin, kPauseStd, kPauseMin, kAnzahlZeiten };

  std::string kurz = "  ";  // two characters
  std::string beschreibung;
  std::array<std::int32_t, kAnzahlZeiten> zeiten{};

  bool operator==(const CGrunddatenZeile&) const = default;
};
