// A computed plan taken from the engine's plan text: a 64-byte head with the
// rating text, then one 512-byte block per week with the week row at 0 and
// the violation marks of criterion k at 64 + 8k.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

class CSchichtplan;
class CSchichttyp;
struct CZeitWerte;

inline constexpr std::size_t kPlanKopf = 64;
inline constexpr std::size_t kPlanWochenblock = 512;

// The buffer size for a plan text of that many weeks: 512 per week plus 80.
inline constexpr std::size_t PlanTextGroesse(int wochen) {
  return kPlanWochenblock * static_cast<std::size_t>(wochen < 0 ? 0 : wochen) + 80;
}

// Title, week rows, their statistics from the shift types and times, and one
// mask per used criterion (masks past them stay 0). Bytes past the end of
// the text read as blanks.
CSchichtplan ErzeugePlanAusText(std::string_view text, int wochen, int kriterien, const std::vector<CSchichttyp>& typen,
                                const CZeitWerte& zeiten);
