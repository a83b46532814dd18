#pragma once

#include <cstdint>
#include <vector>

class CArchive;
class CJahresZeile;

// One calendar week of the year plan: each group's hours over its days and
// the cumulative hours within its month.
class CJahresWoche
{
public:
    CJahresWoche() = default;

    void Init(const std::vector<CJahresZeile>* zeilen, int gruppen, double soll, int ersterTag, int anzahlTage,
              const CJahresWoche* vorige);
    // Recomputes one group's hours and cumulative hours; negative = all.
    void Berechne(int gruppe);
    void SetVerweise(const std::vector<CJahresZeile>* zeilen, const CJahresWoche* vorige);

    double GetSoll() const { return m_dSoll; }
    int GetAnzahlGruppen() const { return m_nGruppen; }
    double GetStunden(int gruppe) const;
    double GetKumuliert(int gruppe) const;
    const CJahresWoche* GetVorige() const { return m_pVorige; }
    int GetErsterTag() const { return m_nErsterTag; }
    int GetAnzahlTage() const { return m_nAnzahlTage; }
    bool IstBenutzt() const { return m_nAnzahlTage > 0; }

    // Returns the has-previous flag (written after the per-group values);
    // after reading, the owner binds the previous record. Reading fails as a
    // corrupt file like CJahresMonat's.
    bool Serialize(CArchive& ar, int gruppen);

private:
    double m_dSoll = 0.0;
    std::int32_t m_nGruppen = 0;
    std::vector<double> m_Stunden;
    std::vector<double> m_Kumuliert;
    const CJahresWoche* m_pVorige = nullptr;
    std::int32_t m_nErsterTag = -1;
    std::int32_t m_nAnzahlTage = 0;
    const std::vector<CJahresZeile>* m_pZeilen = nullptr;
};
