/*
 * Formats a pair of hours and minutes as text and exchanges it with an archive.
 */
#include "Uhrzeit.h"

#include <cstdio>

#include "Archive.h"

std::string CUhrzeit::GetText() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d", static_cast<int>(m_stunden), static_cast<int>(m_minuten));
  return buf;
}

void CUhrzeit::Serialize(CArchive& ar) {
  ar.Exchange(m_stunden);
  ar.Exchange(m_minuten);
}
