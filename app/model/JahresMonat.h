#pragma once

#include <cstdint>
#include <vector>

class CArchive;
class CJahresZeile;

// One month of the year plan: each group's hours over the month's days and
// the range of week records that begin in the month.
class CJahresMonat
{
public:
    CJahresMonat() = default;

    void Init(int gruppen, double soll, const std::vector<CJahresZeile>* zeilen, int ersterTag, int anzahlTage,
              int ersteWoche, int anzahlWochen);
    // Recomputes the hours of one group; a negative group recomputes all.
    void Berechne(int gruppe);
    void SetZeilen(const std::vector<CJahresZeile>* zeilen) { m_pZeilen = zeilen; }

    int GetAnzahlGruppen() const { return m_nGruppen; }
    double GetSoll() const { return m_dSoll; }
    double GetStunden(int gruppe) const;
    int GetErsterTag() const { return m_nErsterTag; }
    int GetAnzahlTage() const { return m_nAnzahlTage; }
    int GetErsteWoche() const { return m_nErsteWoche; }
    int GetAnzahlWochen() const { return m_nAnzahlWochen; }

    // Reading fails as a corrupt file when the ranges do not fit the year
    // or the per-group count is not `gruppen` (0 for an unused record).
    void Serialize(CArchive& ar, int gruppen);

private:
    std::int32_t m_nGruppen = 0;
    double m_dSoll = 0.0;
    std::vector<double> m_Stunden;
    const std::vector<CJahresZeile>* m_pZeilen = nullptr;
    std::int32_t m_nErsterTag = -1;
    std::int32_t m_nAnzahlTage = 0;
    std::int32_t m_nErsteWoche = -1;
    std::int32_t m_nAnzahlWochen = 0;
};
