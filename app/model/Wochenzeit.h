// The days of a week and a point in a week.
#pragma once

#include <compare>

// The days of a week: the one count of them in the application.
inline constexpr int kTageProWoche = 7;

// A point in a week: day 0 = Monday .. 6 = Sunday (larger days count on into
// the following week), hour and minute. Compares lexicographically.
struct CWochenzeit {
  int m_tag = 0;
  int m_stunde = 0;
  int m_minute = 0;

  auto operator<=>(const CWochenzeit&) const = default;
};
