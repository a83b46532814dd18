/*
 * Records for one plan week which days violate which criterion, as one bit mask per criterion.
 * Setze replaces a whole mask from a text of day marks, and the queries test single bits.
 */
#include "WochenFehler.h"

#include "Archive.h"
#include "Wochenzeit.h"

void CWochenFehler::Loesche() { m_masken.fill(0); }

bool CWochenFehler::Setze(int k, std::string_view tage) {
  if (k < 0 || k >= kMasken) return false;
  // Bit 31 keeps a computed mask without violations apart from one never set, which is 0. The
  // marks "x x" give 0x80000005.
  std::uint32_t maske = kGesetzt;
  for (std::size_t d = 0; d < kTageProWoche && d < tage.size(); ++d)
    if (tage[d] != ' ') maske |= 1u << d;
  m_masken[static_cast<std::size_t>(k)] = maske;
  return true;
}

bool CWochenFehler::IstVerletzt(int d, int k) const {
  if (k < 0 || k >= kMasken || d < 0 || d >= kTageProWoche) return false;
  const std::uint32_t maske = m_masken[static_cast<std::size_t>(k)];
  return maske != 0 && (maske & (1u << d)) != 0;
}

bool CWochenFehler::IstTagVerletzt(int d) const {
  for (int k = 0; k < kMasken; ++k)
    if (IstVerletzt(d, k)) return true;
  return false;
}

std::uint32_t CWochenFehler::GetMaske(int k) const {
  if (k < 0 || k >= kMasken) return 0;
  return m_masken[static_cast<std::size_t>(k)];
}

// The masks are written without a count, so changing kMasken changes the file layout.
void CWochenFehler::Serialize(CArchive& ar) {
  for (std::uint32_t& maske : m_masken) {
    if (ar.IsStoring())
      ar.Writer().WriteUInt32(maske);
    else
      maske = ar.Reader().ReadUInt32();
  }
}
