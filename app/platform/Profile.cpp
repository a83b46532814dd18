/*
 * Keeps the one installed profile as a bare pointer and implements a profile held in memory. That
 * profile stores every value as text in one map, so an integer is formatted on writing and parsed
 * again on each read.
 */
#include "Profile.h"

#include <stdexcept>

#include "MemoryProfile.h"
#include "Numbers.h"

namespace {
CProfile* g_profile = nullptr;
}

CProfile& Profile() {
  if (g_profile == nullptr) throw std::logic_error("no profile installed");
  return *g_profile;
}

CProfile* SetProfile(CProfile* profile) {
  CProfile* previous = g_profile;
  g_profile = profile;
  return previous;
}

int CMemoryProfile::GetInt(const std::string& section, const std::string& key, int defaultValue) const {
  const auto it = m_values.find({section, key});
  // The default stands in only for a missing entry; a stored text goes to the parser, whatever it
  // holds.
  return it == m_values.end() ? defaultValue : ParseLeadingInt(it->second);
}

void CMemoryProfile::WriteInt(const std::string& section, const std::string& key, int value) {
  WriteText(section, key, FormatC("%d", value));
}

std::string CMemoryProfile::GetText(const std::string& section, const std::string& key,
                                    const std::string& defaultValue) const {
  const auto it = m_values.find({section, key});
  return it == m_values.end() ? defaultValue : it->second;
}

void CMemoryProfile::WriteText(const std::string& section, const std::string& key, const std::string& value) {
  m_values[{section, key}] = value;
  // Each write is logged, repeats included: writing "A"/"B" twice leaves one value but two "A/B"
  // entries. WriteInt is logged here too, through WriteText.
  m_writes.push_back(section + "/" + key);
}
