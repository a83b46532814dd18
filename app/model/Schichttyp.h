// A working shift type with its weekday demand.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "SchichtZeit.h"
#include "Wochenzeit.h"

class CArchive;

// A working shift type: its times and the number needed Monday .. Sunday.
class CSchichttyp : public CSchichtZeit {
 public:
  CSchichttyp() = default;
  CSchichttyp(const CSchichttyp&) = default;
  explicit CSchichttyp(const CSchichtZeit& zeit);
  // A whole copy, short name included (the base's rule applies only when
  // a bare CSchichtZeit is assigned).
  CSchichttyp& operator=(const CSchichttyp& other);

  std::int32_t GetBedarf(int tag) const { return m_bedarf[static_cast<std::size_t>(tag)]; }
  void SetBedarf(int tag, std::int32_t anzahl) { m_bedarf[static_cast<std::size_t>(tag)] = anzahl; }

  // (pause hours * 60 + pause minutes) * sum of the seven demands
  int GetPausenminuten() const;

  void Serialize(CArchive& ar);

  // The engine's 32-character shift record: short name, the seven demands,
  // begin and end as hhmm, the type letter (the short name's first
  // character), seven blanks. Every number is clamped to 0..99 so that no
  // field runs into the next.
  std::string ErzeugeShiftString() const;

 private:
  std::array<std::int32_t, kTageProWoche> m_bedarf{};
};

// The first shift type whose short name equals the code, or null.
const CSchichttyp* FindeSchichttyp(const std::vector<CSchichttyp>& typen, std::string_view code);
