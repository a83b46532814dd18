/*
 * Lays a rotating plan over a year: each group gets a row of day codes, and month and week records
 * sum the hours of those rows. The constructor fills the rows, lets BaueKalender cut the year into
 * weeks and months, and then computes all totals. After that SetSchicht changes only the row, so
 * Aktualisiere must follow it to bring the totals up to date. The records point at m_zeilen and at
 * neighbouring weeks inside this object, so Serialize has to bind these pointers anew after
 * loading.
 */
#include "Jahresschichtplan.h"

#include <stdexcept>

#include "Archive.h"
#include "ArchiveException.h"
#include "CivilDate.h"
#include "PromptService.h"
#include "Schichttyp.h"
#include "Wochenzeit.h"

namespace {
void MeldeUndefinierterSchichttyp() {
  Prompt().MessageBox("Fehler: Undefinierter Schichttyp", PromptButtons::Ok, PromptIcon::Stop);
}

[[noreturn]] void Defekt(const char* was) { throw CArchiveException(CArchiveException::Kind::BadFormat, was); }
}  // namespace

CJahresschichtplan::CJahresschichtplan(const std::vector<CSchichttyp>* typen) : m_typen(typen) {}

CJahresschichtplan::CJahresschichtplan(const std::vector<CSchichttyp>* typen, int gruppen, int jahr, double jahresSoll,
                                       double monatsSoll, double wochenSoll, std::string_view codeText)
    : m_typen(typen),
      m_gruppen(gruppen),
      m_jahr(jahr),
      m_jahresSoll(jahresSoll),
      m_monatsSoll(monatsSoll),
      m_wochenSoll(wochenSoll) {
  // Checked before any row is built, since the start positions below assume 14 characters, seven
  // two-character days, per group.
  if (gruppen < 1 || codeText.size() != static_cast<std::size_t>(gruppen) * 14)
    throw std::invalid_argument("year plan needs a plan with weeks");

  const int w1 = CCivilDate(jahr, 1, 1).GetWeekday();
  int unbekannt = 0;
  m_zeilen.reserve(static_cast<std::size_t>(gruppen));
  for (int g = 0; g < gruppen; ++g) {
    CJahresZeile zeile(m_typen);
    // Skips to the weekday of 1 January within the group's plan week. If that is a Thursday (w1 =
    // 3), group 1 starts at character 6 + 14 = 20.
    unbekannt += zeile.Erzeuge(codeText, static_cast<std::size_t>(2 * w1 + 14 * g));
    m_zeilen.push_back(zeile);
  }
  BaueKalender();
  // Ascending order matters, as each week adds its hours to the cumulative value of the week
  // before.
  for (CJahresWoche& woche : m_wochen) woche.Berechne(-1);
  for (CJahresMonat& monat : m_monate) monat.Berechne(-1);
  // One message covers all unknown codes of all groups. Those days count 0 hours.
  if (unbekannt > 0) MeldeUndefinierterSchichttyp();
}

void CJahresschichtplan::BaueKalender() {
  const int w1 = CCivilDate(m_jahr, 1, 1).GetWeekday();
  const int tage = CCivilDate::DaysInYear(m_jahr);

  // Week 0 runs to the first Sunday; then Monday to Sunday; a last week
  // to 31 December when that is not a Sunday.
  int anzahl = 0;
  int erster = 0;
  // Weekdays count from Monday = 0, so a year starting on Thursday has a week 0 of four days. A
  // leap year starting on Sunday needs all 54 records: one day, 52 full weeks and one last day.
  int laenge = kTageProWoche - w1;
  while (erster < tage) {
    if (erster + laenge > tage) laenge = tage - erster;
    // Every week starts without a predecessor; the month loop below links those that need one.
    m_wochen[static_cast<std::size_t>(anzahl)].Init(&m_zeilen, m_gruppen, m_wochenSoll, erster, laenge, nullptr);
    ++anzahl;
    erster += laenge;
    laenge = kTageProWoche;
  }

  int woche = 0;
  for (int m = 0; m < kMonate; ++m) {
    const int ersterTag = CCivilDate(m_jahr, m + 1, 1).GetDayOfYear();
    const int tageImMonat = CCivilDate::DaysInMonth(m_jahr, m + 1);
    const int ersteWoche = woche;
    // A week belongs to the month in which it begins, even if it ends in the next one.
    while (woche < anzahl && m_wochen[static_cast<std::size_t>(woche)].GetErsterTag() < ersterTag + tageImMonat) {
      // The month's first week stays unlinked, so cumulative hours restart there.
      if (woche > ersteWoche)
        m_wochen[static_cast<std::size_t>(woche)].SetVerweise(&m_zeilen,
                                                              &m_wochen[static_cast<std::size_t>(woche - 1)]);
      ++woche;
    }
    m_monate[static_cast<std::size_t>(m)].Init(m_gruppen, m_monatsSoll, &m_zeilen, ersterTag, tageImMonat, ersteWoche,
                                               woche - ersteWoche);
  }
}

std::string CJahresschichtplan::GetSchicht(int gruppe, int tag) const {
  if (gruppe < 0 || gruppe >= static_cast<int>(m_zeilen.size())) return "  ";
  return m_zeilen[static_cast<std::size_t>(gruppe)].GetSchicht(tag);
}

std::string CJahresschichtplan::GetOriginalSchicht(int gruppe, int tag) const {
  if (gruppe < 0 || gruppe >= static_cast<int>(m_zeilen.size())) return "  ";
  return m_zeilen[static_cast<std::size_t>(gruppe)].GetOriginalSchicht(tag);
}

void CJahresschichtplan::SetSchicht(int tag, int gruppe, std::string_view code) {
  if (gruppe < 0 || gruppe >= static_cast<int>(m_zeilen.size()) || tag < 0 || tag >= CJahresZeile::kTage) return;
  // The code is stored even when it is unknown; the message only reports it.
  if (!m_zeilen[static_cast<std::size_t>(gruppe)].SetSchicht(tag, code)) MeldeUndefinierterSchichttyp();
}

void CJahresschichtplan::Aktualisiere(int tag, int gruppe) {
  if (gruppe < 0 || gruppe >= m_gruppen) return;
  for (CJahresMonat& monat : m_monate) {
    if (tag < monat.GetErsterTag() || tag >= monat.GetErsterTag() + monat.GetAnzahlTage()) continue;
    monat.Berechne(gruppe);
    const int von = monat.GetErsteWoche();
    // All weeks of the month are renewed in order, because a changed week alters the cumulative
    // hours of those after it.
    for (int w = von; w >= 0 && w < von + monat.GetAnzahlWochen() && w < kWochen; ++w)
      m_wochen[static_cast<std::size_t>(w)].Berechne(gruppe);
    // A week that began in the month before.
    const int w = GetWocheVonTag(tag);
    // With 1 January on a Thursday, 1 February (day 31) lies in week 4, which began on day 25,
    // while February's own weeks start at 5. Week 4 is the last of January's chain, so no other
    // week depends on its new total.
    if (w >= 0 && w < von) m_wochen[static_cast<std::size_t>(w)].Berechne(gruppe);
    return;
  }
}

double CJahresschichtplan::GetKumulierteStunden(int monat, int gruppe) const {
  double summe = 0.0;
  // A month beyond December sums the whole year.
  for (int m = 0; m <= monat && m < kMonate; ++m) summe += m_monate[static_cast<std::size_t>(m)].GetStunden(gruppe);
  return summe;
}

int CJahresschichtplan::GetWocheVonTag(int tag) const {
  for (int w = 0; w < kWochen; ++w) {
    const CJahresWoche& woche = m_wochen[static_cast<std::size_t>(w)];
    if (woche.IstBenutzt() && tag >= woche.GetErsterTag() && tag < woche.GetErsterTag() + woche.GetAnzahlTage())
      return w;
  }
  return -1;
}

CJahresZeile CJahresschichtplan::GetZeile(int gruppe) const {
  if (gruppe < 0 || gruppe >= static_cast<int>(m_zeilen.size())) return CJahresZeile(m_typen);
  return m_zeilen[static_cast<std::size_t>(gruppe)];
}

void CJahresschichtplan::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_jahr << m_jahresSoll << m_monatsSoll << m_wochenSoll << m_gruppen;
    for (CJahresZeile& zeile : m_zeilen) zeile.Serialize(ar);
    for (CJahresMonat& monat : m_monate) monat.Serialize(ar, m_gruppen);
    for (CJahresWoche& woche : m_wochen) woche.Serialize(ar, m_gruppen);
    return;
  }

  std::int32_t jahr = 0;
  double jahresSoll = 0.0, monatsSoll = 0.0, wochenSoll = 0.0;
  ar >> jahr >> jahresSoll >> monatsSoll >> wochenSoll;
  // The count is checked against the bytes left before rows are allocated for it.
  const std::int32_t gruppen = ar.Reader().ReadCount(CJahresZeile::kBytes);
  std::vector<CJahresZeile> zeilen(static_cast<std::size_t>(gruppen), CJahresZeile(m_typen));
  for (CJahresZeile& zeile : zeilen) zeile.Serialize(ar);
  // Everything is read into locals, so a corrupt file throws before this plan is touched.
  std::array<CJahresMonat, kMonate> monate;
  for (CJahresMonat& monat : monate) monat.Serialize(ar, gruppen);
  std::array<CJahresWoche, kWochen> wochen;
  std::array<bool, kWochen> vorige{};
  for (std::size_t w = 0; w < wochen.size(); ++w) {
    vorige[w] = wochen[w].Serialize(ar, gruppen);
    // Week 0 has nothing before it, and a used week cannot follow on from an unused one, whose
    // group count is 0.
    if (vorige[w] && (w == 0 || wochen[w - 1].GetAnzahlGruppen() != wochen[w].GetAnzahlGruppen()))
      Defekt("year plan: bad week chain");
  }

  m_jahr = jahr;
  m_jahresSoll = jahresSoll;
  m_monatsSoll = monatsSoll;
  m_wochenSoll = wochenSoll;
  m_gruppen = gruppen;
  m_zeilen = std::move(zeilen);
  m_monate = std::move(monate);
  m_wochen = std::move(wochen);
  for (CJahresMonat& monat : m_monate) monat.SetZeilen(&m_zeilen);
  // Bound only after the moves, since pointers taken earlier would refer to the local arrays.
  // Index w - 1 is valid because a flag on week 0 was refused above.
  for (std::size_t w = 0; w < m_wochen.size(); ++w)
    m_wochen[w].SetVerweise(&m_zeilen, vorige[w] ? &m_wochen[w - 1] : nullptr);
}
