// A month record of the year plan.
#pragma once

#include <cstdint>
#include <vector>

class CArchive;
class CJahresZeile;

// One month of the year plan: each group's hours over the month's days and
// the range of week records that begin in the month.
class CJahresMonat {
 public:
  CJahresMonat() = default;

  void Init(int gruppen, double soll, const std::vector<CJahresZeile>* zeilen, int ersterTag, int anzahlTage,
            int ersteWoche, int anzahlWochen);
  // Recomputes the hours of one group; a negative group recomputes all.
  void Berechne(int gruppe);
  void SetZeilen(const std::vector<CJahresZeile>* zeilen) { m_zeilen = zeilen; }

  int GetAnzahlGruppen() const { return m_gruppen; }
  double GetSoll() const { return m_soll; }
  double GetStunden(int gruppe) const;
  int GetErsterTag() const { return m_ersterTag; }
  int GetAnzahlTage() const { return m_anzahlTage; }
  int GetErsteWoche() const { return m_ersteWoche; }
  int GetAnzahlWochen() const { return m_anzahlWochen; }

  // Reading fails as a corrupt file when the ranges do not fit the year
  // or the per-group count is not `gruppen` (0 for an unused record).
  void Serialize(CArchive& ar, int gruppen);

 private:
  std::int32_t m_gruppen = 0;
  double m_soll = 0.0;
  std::vector<double> m_stunden;
  const std::vector<CJahresZeile>* m_zeilen = nullptr;
  std::int32_t m_ersterTag = -1;
  std::int32_t m_anzahlTage = 0;
  std::int32_t m_ersteWoche = -1;
  std::int32_t m_anzahlWochen = 0;
};
