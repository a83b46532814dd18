// A calendar-week record of the year plan.
#pragma once

#include <cstdint>
#include <vector>

class CArchive;
class CJahresZeile;

// One calendar week of the year plan: each group's hours over its days and
// the cumulative hours within its month.
class CJahresWoche {
 public:
  CJahresWoche() = default;

  void Init(const std::vector<CJahresZeile>* zeilen, int gruppen, double soll, int ersterTag, int anzahlTage,
            const CJahresWoche* vorige);
  // Recomputes one group's hours and cumulative hours; negative = all.
  void Berechne(int gruppe);
  void SetVerweise(const std::vector<CJahresZeile>* zeilen, const CJahresWoche* vorige);

  double GetSoll() const { return m_soll; }
  int GetAnzahlGruppen() const { return m_gruppen; }
  double GetStunden(int gruppe) const;
  double GetKumuliert(int gruppe) const;
  const CJahresWoche* GetVorige() const { return m_vorige; }
  int GetErsterTag() const { return m_ersterTag; }
  int GetAnzahlTage() const { return m_anzahlTage; }
  bool IstBenutzt() const { return m_anzahlTage > 0; }

  // Returns the has-previous flag (written after the per-group values);
  // after reading, the owner binds the previous record. Reading fails as a
  // corrupt file like CJahresMonat's.
  bool Serialize(CArchive& ar, int gruppen);

 private:
  double m_soll = 0.0;
  std::int32_t m_gruppen = 0;
  std::vector<double> m_stunden;
  std::vector<double> m_kumuliert;
  const CJahresWoche* m_vorige = nullptr;
  std::int32_t m_ersterTag = -1;
  std::int32_t m_anzahlTage = 0;
  const std::vector<CJahresZeile>* m_zeilen = nullptr;
};
