// The violation masks of one plan week.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

class CArchive;

// The violated days of one plan week, one mask per used criterion.
// Bit 31 of a mask: set from a computation; bit d: violated on day d.
class CWochenFehler {
 public:
  static constexpr int kMasken = 23;
  static constexpr std::uint32_t kGesetzt = 0x80000000u;

  CWochenFehler() = default;
  CWochenFehler(const CWochenFehler&) = default;
  CWochenFehler& operator=(const CWochenFehler&) = default;
  virtual ~CWochenFehler() = default;

  void Loesche();
  // Mask k := bit 31 plus bit d for every non-blank character d (0-6) of
  // the first seven; false (nothing changed) for k outside 0..22.
  bool Setze(int k, std::string_view tage);
  bool IstVerletzt(int d, int k) const;
  bool IstTagVerletzt(int d) const;
  std::uint32_t GetMaske(int k) const;

  void Serialize(CArchive& ar);

 private:
  std::array<std::uint32_t, kMasken> m_masken{};
};
