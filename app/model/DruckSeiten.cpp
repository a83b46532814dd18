/*
 * Splits the plan report into printed pages and draws one page at a time. The constructor fixes
 * how many plan tables share a page and how many plan pages result; page count and page ranges are
 * then derived from these values alone. Drawing a page sets its ranges on the report, lets the
 * report draw itself, and adds the page line and the print-time line.
 */
#include "DruckSeiten.h"

#include <algorithm>
#include <ctime>

#include "KelvaranDaten.h"
#include "Numbers.h"
#include "PlanBericht.h"
#include "ReportSurface.h"
#include "StringIds.h"
#include "StringTable.h"

namespace {

// The font and colour of the page line and the print-time line.
constexpr CReportFont kZeilenSchrift{false, 11, 400, false};
constexpr CReportColour kZeilenFarbe{0, 0, 255};

constexpr int kZeilenX = 34;
// Coordinates are hundredths of an inch and y falls down the page, hence the negative value.
constexpr int kDruckzeitY = -1076;
// The height of a line in that font, with its descent.
constexpr int kZeilenHoehe = 14;

}  // namespace

CDruckSeiten::CDruckSeiten(int wochen, int plaene, bool jahresplan)
    : m_proSeite(GetPlaeneProSeite(wochen)), m_planSeiten(1), m_mitJahresplan(jahresplan) {
  // Rounds up: 10 plans at 4 per page give (10 + 3) / 4 = 3 pages. Without plans the initial
  // single page stays.
  if (m_proSeite > 0 && plaene > 0) m_planSeiten = (plaene + m_proSeite - 1) / m_proSeite;
}

namespace {

// The longest plan decides how many tables fit on a page; without plans the
// document's weeks.
int LaengsterPlan(const CKelvaranDaten& daten) {
  if (daten.GetAnzahlPlaene() == 0) return daten.GetAnzahlWochen();
  int wochen = 0;
  for (int i = 0; i < daten.GetAnzahlPlaene(); ++i) wochen = std::max(wochen, daten.GetAnzahlPlanWochen(i));
  return wochen;
}

}  // namespace

CDruckSeiten::CDruckSeiten(const CKelvaranDaten& daten)
    : CDruckSeiten(LaengsterPlan(daten), daten.GetAnzahlPlaene(), daten.HatJahresplan()) {}

// 4 weeks give 40 / 9 = 4 tables, 35 weeks give 1, and 36 weeks give 0. Negative counts yield 8,
// the same as zero weeks, which also keeps the divisor from becoming 0.
int CDruckSeiten::GetPlaeneProSeite(int wochen) { return wochen < 0 ? 8 : 40 / (wochen + 5); }

int CDruckSeiten::GetSeitenzahl() const {
  if (m_proSeite == 0) return 1;
  return 1 + m_planSeiten + (m_mitJahresplan ? 12 : 0);
}

CDruckBereich CDruckSeiten::GetBereich(int seite) const {
  CDruckBereich b;
  if (m_proSeite == 0) return b;
  // Months count from 0: with 3 plan pages, page 5 is month 0 and page 16 is month 11.
  if (m_mitJahresplan && seite > m_planSeiten + 1) {
    b.ersterMonat = b.letzterMonat = seite - m_planSeiten - 2;
  } else {
    // At 4 per page, page 1 gives -4 to -1, page 2 gives 0 to 3. The last page's range may reach
    // beyond the existing plans.
    b.ersterPlan = (seite - 2) * m_proSeite;
    b.letzterPlan = b.ersterPlan + m_proSeite - 1;
  }
  return b;
}

int CDruckSeiten::GetDruckzeitY(int seitenHoehe) {
  // The larger value is the higher position: a height of 1000 gives max(-1076, -986) = -986,
  // leaving room for the line's 14 units.
  return seitenHoehe > 0 ? std::max(kDruckzeitY, kZeilenHoehe - seitenHoehe) : kDruckzeitY;
}

std::string CDruckSeiten::Seitenzeile(const std::string& titel, int seite, int seiten) {
  return FormatC(LoadString(IDS_SEITENZEILE).c_str(), titel.c_str(), seite, seiten);
}

std::string CDruckSeiten::Druckzeitzeile(const CDruckZeit& z) {
  return "Turnora  /  " +
         FormatC(LoadString(IDS_DRUCKZEIT).c_str(), z.tag, z.monat, z.jahr, z.stunde, z.minute, z.sekunde);
}

CDruckZeit CDruckSeiten::Jetzt() {
  const std::time_t jetzt = std::time(nullptr);
  std::tm lokal{};
  CDruckZeit z;
  // If the conversion fails, the default time of 1 January 1970 is returned.
  if (localtime_r(&jetzt, &lokal) == nullptr) return z;
  z.jahr = lokal.tm_year + 1900;
  z.monat = lokal.tm_mon + 1;
  z.tag = lokal.tm_mday;
  z.stunde = lokal.tm_hour;
  z.minute = lokal.tm_min;
  z.sekunde = lokal.tm_sec;
  return z;
}

void CDruckSeiten::ZeichneSeite(CReportSurface& flaeche, CPlanBericht& bericht, const CKelvaranDaten& daten, int seite,
                                int seiten, const std::string& titel, const CDruckZeit& zeit) const {
  const CDruckBereich b = GetBereich(seite);
  bericht.SetDruckbereich(b.ersterPlan, b.letzterPlan, b.ersterMonat, b.letzterMonat);
  // The destructor clears the ranges even when drawing throws, so the report is not left
  // restricted to one page.
  struct CBereichZurueck {
    CPlanBericht& bericht;
    ~CBereichZurueck() { bericht.LoescheDruckbereich(); }
  } zurueck{bericht};

  bericht.ZeichneDokument(flaeche, daten);

  CReportToolsKeeper behalte(flaeche);
  // The text colour is remembered here and put back by hand after the two lines.
  const CReportColour farbe = flaeche.GetTextColour();
  flaeche.SetFont(kZeilenSchrift);
  flaeche.SetTextColour(kZeilenFarbe);
  flaeche.Text(kZeilenX, 0, Seitenzeile(titel, seite, seiten));
  flaeche.Text(kZeilenX, GetDruckzeitY(flaeche.GetPageHeight()), Druckzeitzeile(zeit));
  flaeche.SetTextColour(farbe);
}
