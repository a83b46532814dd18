/*
 * Trims shift names and orders them bytewise for use as map keys.
 */
#include "ShiftName.h"

#include <algorithm>

namespace {
// A fixed list, so the locale has no say.
bool IsTrailingSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
}  // namespace

void ShiftName::TrimRight() {
  auto end = m_Text.end();
  while (end != m_Text.begin() && IsTrailingSpace(*(end - 1))) --end;
  m_Text.erase(end, m_Text.end());
}

bool ShiftName::operator<(const ShiftName& other) const {
  const std::size_t n = std::min(m_Text.size(), other.m_Text.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Plain char may be signed: without the cast, byte 0xE4 could sort before 'A'.
    const auto a = static_cast<unsigned char>(m_Text[i]);
    const auto b = static_cast<unsigned char>(other.m_Text[i]);
    if (a != b) return a < b;
  }
  return m_Text.size() < other.m_Text.size();
}
