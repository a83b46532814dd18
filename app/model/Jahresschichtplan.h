// The year plan: a released plan laid over a calendar year.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "JahresMonat.h"
#include "JahresWoche.h"
#include "JahresZeile.h"

class CArchive;
class CSchichttyp;

// One released rotating plan laid over a calendar year: a row per shift
// group (group g starts with plan week g on 1 January) with the hours per
// month and per calendar week.
class CJahresschichtplan {
 public:
  static constexpr int kMonate = 12;
  static constexpr int kWochen = 54;

  // Empty, for loading.
  explicit CJahresschichtplan(const std::vector<CSchichttyp>* typen);
  // From a plan: the code text is its week rows joined, 14 characters per
  // week, so 14 x gruppen characters. Throws std::invalid_argument for a
  // plan without weeks or a code text of another length.
  CJahresschichtplan(const std::vector<CSchichttyp>* typen, int gruppen, int jahr, double jahresSoll, double monatsSoll,
                     double wochenSoll, std::string_view codeText);

  // The records point into each other.
  CJahresschichtplan(const CJahresschichtplan&) = delete;
  CJahresschichtplan& operator=(const CJahresschichtplan&) = delete;

  // Reading fails as a corrupt file (CArchiveException) when the group
  // count, a day or week range, a per-group count or a chain does not fit.
  void Serialize(CArchive& ar);

  std::string GetSchicht(int gruppe, int tag) const;
  std::string GetOriginalSchicht(int gruppe, int tag) const;
  // Sets the current code and that day's hours; a code without a shift
  // type counts 0 hours and is reported.
  void SetSchicht(int tag, int gruppe, std::string_view code);
  // Recomputes the month and the weeks that contain the day, for the group.
  void Aktualisiere(int tag, int gruppe);
  // Month hours of the group summed over months 0 .. m; 0 for m < 0.
  double GetKumulierteStunden(int monat, int gruppe) const;
  // The used week record that contains the day, or -1.
  int GetWocheVonTag(int tag) const;

  int GetJahr() const { return m_jahr; }
  int GetAnzahlGruppen() const { return m_gruppen; }
  double GetJahresSoll() const { return m_jahresSoll; }
  double GetMonatsSoll() const { return m_monatsSoll; }
  double GetWochenSoll() const { return m_wochenSoll; }
  // A copy of the group's row (an empty row for another index).
  CJahresZeile GetZeile(int gruppe) const;
  const CJahresMonat& GetMonat(int monat) const { return m_monate.at(static_cast<std::size_t>(monat)); }
  const CJahresWoche& GetWoche(int woche) const { return m_wochen.at(static_cast<std::size_t>(woche)); }

 private:
  void BaueKalender();

  const std::vector<CSchichttyp>* m_typen;
  std::int32_t m_gruppen = 0;
  std::int32_t m_jahr = 0;
  double m_jahresSoll = 0.0;
  double m_monatsSoll = 0.0;
  double m_wochenSoll = 0.0;
  std::vector<CJahresZeile> m_zeilen;
  std::array<CJahresMonat, kMonate> m_monate;
  std::array<CJahresWoche, kWochen> m_wochen;
};
