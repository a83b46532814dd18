// The document drawn as one report on a report surface: the header with the
// shift types and the criteria in use, one table per plan and the year
// plan's month blocks. Keeps the view's selection and maps a report point
// to it.
#pragma once

#include <algorithm>
#include <climits>
#include <vector>

#include "Jahresschichtplan.h"
#include "Kriterien.h"
#include "ReportSurface.h"
#include "Wochenzeit.h"

class CKelvaranDaten;

// The report's layout in logical units (0.01 inch): x to the right, y
// downward from the top of the element drawn. Everything else follows from
// these numbers and from the counts of the criteria set and the year plan.
struct CBerichtLayout {
  // The report's width and the left edge of every table and heading.
  static constexpr int kBreite = 775;
  static constexpr int kLinks = 34;

  // Header: a heading kKopfAbstand below the top, then lines of kKopfZeile,
  // the items indented to kEinzug; an empty line after each list.
  static constexpr int kKopfAbstand = 34;
  static constexpr int kKopfZeile = 24;
  static constexpr int kEinzug = 48;

  // Plan table: rows from the top.
  static constexpr int kPlanAbstand = 41;  // space above the table
  static constexpr int kTitelHoehe = 27;
  static constexpr int kZeile = 25;  // column header, week and last row
  static constexpr int kPlanAbstandUnten = 13;
  static constexpr int kTitelUnten = kPlanAbstand + kTitelHoehe;
  static constexpr int kKopfUnten = kTitelUnten + kZeile;
  // Everything of a table but its week rows: 41 + 27 + 25 + 25 + 13.
  static constexpr int kPlanRest = kKopfUnten + kZeile + kPlanAbstandUnten;

  // Plan table: columns.
  static constexpr int kStatistiken = 5;
  static constexpr int kWochenspalte = 97;  // "%d. Woche"
  static constexpr int kTagBreite = 32;
  static constexpr int kStatBreite = 81;
  static constexpr int kTagLinks = kLinks + kWochenspalte;
  static constexpr int kStatLinks = kTagLinks + kTageProWoche * kTagBreite;
  static constexpr int kRechts = kStatLinks + kStatistiken * kStatBreite;

  // Month block: the title bar kMonatAbstand below the top, then rows of
  // kTagZeile; weekday, date and one column per group.
  static constexpr int kMonatAbstand = 33;
  static constexpr int kMonatTitelHoehe = 22;
  static constexpr int kMonatKopfUnten = kMonatAbstand + kMonatTitelHoehe;
  static constexpr int kTagZeile = 17;
  static constexpr int kWochentagBreite = 84;
  static constexpr int kDatumBreite = 95;
  static constexpr int kGruppeBreite = 61;
  static constexpr int kDatumLinks = kLinks + kWochentagBreite;
  static constexpr int kGruppeLinks = kDatumLinks + kDatumBreite;
  // Rows after each week's days ("Woche", "./. Woche", "kumWo") and after
  // a month's weeks ("kumMonate", "./. Monat", "./. Jahr").
  static constexpr int kWochenSummen = 3;
  static constexpr int kMonatsSummen = 3;

  // The header with room for every criterion: heading, the shift types (at
  // least the line saying there are none), an empty line, heading, the
  // criteria, an empty line.
  static constexpr int KopfHoehe(int schichttypen) {
    return kKopfAbstand + (std::max(schichttypen, 1) + 1 + 1 + CKriterien::kAnzahl + 1) * kKopfZeile;
  }
  static constexpr int PlanHoehe(int wochen) { return kPlanRest + kZeile * wochen; }
  // The right edge of a month block.
  static constexpr int MonatRechts(int gruppen) { return kGruppeLinks + kGruppeBreite * gruppen; }
  // The width of a year plan's month block with the layout's right margin.
  static constexpr int MonatBreite(int gruppen) { return MonatRechts(gruppen) + kBreite - kRechts; }
  // The twelve month blocks of the largest year: every day slot and every
  // week record drawn.
  static constexpr int kJahresplanHoehe = CJahresschichtplan::kMonate * (kMonatKopfUnten + kMonatsSummen * kTagZeile) +
                                          CJahresZeile::kTage * kTagZeile +
                                          CJahresschichtplan::kWochen * kWochenSummen * kTagZeile;
};

// A cell of a plan table; -1 = nothing. A plan with week and weekday -1 is
// the plan as a whole.
struct CPlanAuswahl {
  int plan = -1;
  int tag = -1;  // 0 = Monday .. 6 = Sunday
  int woche = -1;

  bool operator==(const CPlanAuswahl&) const = default;
};

// A group cell of the year plan; -1 = nothing.
struct CJahresAuswahl {
  int woche = -1;  // week record 0 .. 53
  int zeile = -1;  // day row within the record
  int gruppe = -1;

  bool operator==(const CJahresAuswahl&) const = default;
};

// A point of the report in logical units: x to the right, y upward from the
// report's top (0).
struct CBerichtPunkt {
  double x = 0;
  double y = 0;

  // The report point at the centre of a device pixel, the report's origin
  // lying at the device point ursprung, skala device pixels to a unit.
  static CBerichtPunkt AusGeraet(CDevicePoint pixel, CDevicePoint ursprung, double skala);
};

// Where the screen report puts its plans and the year plan's week records,
// in logical units; it depends on the document alone, not on where or how
// much of the report was drawn.
struct CBerichtGeometrie {
  static constexpr int kNichtGezeichnet = INT_MIN;

  // Logical y of each plan's top, index = plan index.
  std::vector<int> planAnfang;
  // Logical y of the first day row of each week record, index = record.
  std::vector<int> jahresWocheAnfang;

  // The plan cell (or the plan as a whole) at a report point.
  CPlanAuswahl PlanBei(const CKelvaranDaten& daten, CBerichtPunkt punkt) const;
  // The year-plan group cell at a report point; nothing outside the day
  // rows and group columns.
  CJahresAuswahl JahresplanBei(const CJahresschichtplan& jahr, CBerichtPunkt punkt) const;
};

// Scroll sizes in logical units: the width is the layout's, or the year
// plan's when that is wider.
struct CBerichtGroesse {
  int breite = 0;
  int hoehe = 0;
  int seitenBreite = 0;
  int seitenHoehe = 0;
};

class CPlanBericht {
 public:
  // The header height reserved in the scroll size.
  static int GetKopfHoehe(const CKelvaranDaten& daten);
  static CBerichtGroesse GetGroesse(const CKelvaranDaten& daten);

  // The whole report, or on the printer the part the print ranges name.
  void ZeichneDokument(CReportSurface& flaeche, const CKelvaranDaten& daten) const;
  // The positions of the screen report of that document.
  static CBerichtGeometrie Vermesse(const CKelvaranDaten& daten);
  // Each draws downward from y and returns where the next element begins.
  int ZeichneSchichttypen(CReportSurface& flaeche, const CKelvaranDaten& daten, int y) const;
  int ZeichneKriterien(CReportSurface& flaeche, const CKelvaranDaten& daten, int y) const;
  int ZeichnePlan(CReportSurface& flaeche, const CKelvaranDaten& daten, int plan, int y) const;
  // Records the logical y of each of the month's week records in ziel. On
  // a printed page too narrow for the block it is drawn scaled to fit.
  int ZeichneMonat(CReportSurface& flaeche, const CKelvaranDaten& daten, int monat, int y,
                   CBerichtGeometrie& ziel) const;

  // Sets both selections from a report point; true when either changed.
  bool TrefferTest(const CKelvaranDaten& daten, CBerichtPunkt punkt);
  // Clears the plan selection; the year-plan selection stays.
  void LoescheAuswahl() { m_planAuswahl = {}; }
  // Selects the group cell of that day of the year when the document has
  // a year plan (nothing for a day or group outside it).
  bool WaehleJahresTag(const CKelvaranDaten& daten, int tag, int gruppe);
  // After a document change: a selection naming a plan, week, week record,
  // day row or group that no longer exists becomes nothing. True when
  // anything changed.
  bool BegrenzeAuswahl(const CKelvaranDaten& daten);

  const CPlanAuswahl& GetPlanAuswahl() const { return m_planAuswahl; }
  const CJahresAuswahl& GetJahresAuswahl() const { return m_jahresAuswahl; }
  void SetPlanAuswahl(const CPlanAuswahl& auswahl) { m_planAuswahl = auswahl; }
  void SetJahresAuswahl(const CJahresAuswahl& auswahl) { m_jahresAuswahl = auswahl; }

  // The page being printed; -1 = none.
  void SetDruckbereich(int ersterPlan, int letzterPlan, int ersterMonat, int letzterMonat);
  void LoescheDruckbereich() { SetDruckbereich(-1, -1, -1, -1); }

  // The frames the selection draws on the screen, in logical units: the
  // selected plan's frame, the selected plan cell, the selected year-plan
  // cell (those there are).
  std::vector<CReportRect> GetAuswahlRahmen(const CKelvaranDaten& daten) const;

 private:
  CPlanAuswahl m_planAuswahl;
  CJahresAuswahl m_jahresAuswahl;
  int m_ersterPlan = -1;
  int m_letzterPlan = -1;
  int m_ersterMonat = -1;
  int m_letzterMonat = -1;

  void Zeichne(CReportSurface& flaeche, const CKelvaranDaten& daten, CBerichtGeometrie& ziel) const;
};
