/*
 * Keeps a plan's weeks by value: GetWoche hands out a copy, so a changed week reaches the plan
 * only through SetWoche. Serialize must read count, weeks and title in the order it writes them.
 */
#include "Schichtplan.h"

#include <string_view>

#include "Archive.h"

namespace {
// Compares characters directly, so neither the locale nor a negative char value matters, as it
// would with std::isspace.
bool IstLeer(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
}  // namespace

void CSchichtplan::SetTitel(const char* text, std::size_t laenge) {
  std::string_view s = text != nullptr ? std::string_view(text, laenge) : std::string_view();
  while (!s.empty() && IstLeer(s.front())) s.remove_prefix(1);
  while (!s.empty() && IstLeer(s.back())) s.remove_suffix(1);
  m_titel.assign(s);
}

void CSchichtplan::SetWoche(int i, const CSchichtplanWoche& woche) {
  if (i < 0) return;
  const auto index = static_cast<std::size_t>(i);
  // Skipped indices become blank weeks: index 3 on an empty plan makes four weeks.
  if (index >= m_wochen.size()) m_wochen.resize(index + 1);
  m_wochen[index] = woche;
}

CSchichtplanWoche CSchichtplan::GetWoche(int i) const {
  if (i < 0 || static_cast<std::size_t>(i) >= m_wochen.size()) return CSchichtplanWoche();
  return m_wochen[static_cast<std::size_t>(i)];
}

void CSchichtplan::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << static_cast<std::int32_t>(m_wochen.size());
    for (CSchichtplanWoche& woche : m_wochen) woche.Serialize(ar);
    ar << m_titel;
    return;
  }
  // The smallest week record: 14 code bytes and 23 masks.
  const std::int32_t n = ar.Reader().ReadCount(14 + 4 * CWochenFehler::kMasken);
  // Reads into locals first, so an exception during loading leaves the old weeks and title in
  // place.
  std::vector<CSchichtplanWoche> wochen(static_cast<std::size_t>(n));
  for (CSchichtplanWoche& woche : wochen) woche.Serialize(ar);
  std::string titel;
  ar >> titel;
  m_wochen = std::move(wochen);
  m_titel = std::move(titel);
}
