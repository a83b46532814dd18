// Hours and minutes, as the documents keep them.
#pragma once

#include <cstdint>
#include <string>

class CArchive;

// A time of day or a length of time as hours and minutes. No range is enforced.
struct CUhrzeit {
  std::int32_t m_stunden = 0;
  std::int32_t m_minuten = 0;

  // "%02d:%02d"
  std::string GetText() const;
  // Hours then minutes as int32.
  void Serialize(CArchive& ar);

  bool operator==(const CUhrzeit&) const = default;
};
