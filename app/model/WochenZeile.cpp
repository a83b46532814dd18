/*
 * Keeps a week's shift codes as 14 adjacent characters, two per day, with blanks for open days.
 * Invalid days read as two blanks and are ignored when set.
 */
#include "WochenZeile.h"

#include <algorithm>

#include "Archive.h"

CWochenZeile::CWochenZeile() { m_tage.fill(' '); }

CWochenZeile::CWochenZeile(std::string_view text) {
  m_tage.fill(' ');
  std::copy_n(text.begin(), std::min<std::size_t>(text.size(), kZeichen), m_tage.begin());
}

std::string CWochenZeile::GetSchicht(int d) const {
  if (d < 0 || d >= kTageProWoche) return "  ";
  // Day 2 (Wednesday) takes characters 4 and 5.
  return std::string(m_tage.data() + 2 * d, 2);
}

void CWochenZeile::SetSchicht(int d, std::string_view code) {
  if (d < 0 || d >= kTageProWoche) return;
  // Both characters are written every time, so no second letter of an older code remains.
  m_tage[static_cast<std::size_t>(2 * d)] = code.size() > 0 ? code[0] : ' ';
  m_tage[static_cast<std::size_t>(2 * d + 1)] = code.size() > 1 ? code[1] : ' ';
}

std::string CWochenZeile::GetText() const { return std::string(m_tage.data(), m_tage.size()); }

void CWochenZeile::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.Writer().WriteBytes(std::string_view(m_tage.data(), m_tage.size()));
    return;
  }
  // Raw characters without a length; a short file throws before m_tage changes.
  const std::string bytes = ar.Reader().ReadBytes(m_tage.size());
  std::copy_n(bytes.begin(), m_tage.size(), m_tage.begin());
}

std::string CWochenZeile::ErzeugePlanString() const { return GetText() + "  "; }
