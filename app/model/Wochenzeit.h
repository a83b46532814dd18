#pragma once

#include <compare>

// A point in a week: day 0 = Monday .. 6 = Sunday (larger days count on into
// the following week), hour and minute. Compares lexicographically.
struct CWochenzeit
{
    int m_nTag = 0;
    int m_nStunde = 0;
    int m_nMinute = 0;

    auto operator<=>(const CWochenzeit&) const = default;
};
