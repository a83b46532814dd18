/*
 * Parses a number field in one pass over a bounded view, without copying it or needing a
 * terminating NUL.
 */
#include "InterchangeField.h"

#include <algorithm>
#include <climits>

int InterchangeField::Number(std::string_view text, std::size_t offset, std::size_t width) {
  // Must come before substr, which throws for an offset beyond the end.
  if (offset >= text.size()) return 0;
  const std::string_view field = text.substr(offset, std::min(width, MaxWidth));
  std::size_t i = 0;
  while (i < field.size() && IsWhiteSpace(field[i])) ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) {
    negative = field[i] == '-';
    ++i;
  }
  // Accumulate the magnitude, held one past INT_MAX so that INT_MIN fits.
  constexpr long long limit = static_cast<long long>(INT_MAX) + 1;
  long long value = 0;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i)
    value = std::min(value * 10 + (field[i] - '0'), limit);
  // The magnitude may be 2147483648, which fits int only when negated; a positive value is cut to
  // 2147483647 below.
  if (negative) return static_cast<int>(-value);
  return static_cast<int>(std::min(value, static_cast<long long>(INT_MAX)));
}
