// The document drawn as one report on a report surface: the header with the
// shift types and the criteria in use, one table per plan and the year
// plan's month blocks. Keeps the view's selection and the positions of the
// last screen drawing that the hit test maps a mouse point with.
#pragma once

#include <climits>
#include <vector>

#include "ReportSurface.h"

class CKelvaranDaten;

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

// Positions of one drawing in device units.
struct CBerichtGeometrie {
  static constexpr int kNichtGezeichnet = INT_MIN;

  // Device y of each plan's top, index = plan index.
  std::vector<int> planOben;
  // Device y of the first day row of each week record, index = record.
  std::vector<int> jahresWocheOben;
  // Device x of logical x 34; magnitudes of the device extents of the
  // logical widths and heights the hit test needs.
  int x34 = 0;
  int hoehe41 = 0;
  int breite97 = 0;
  int hoehe27 = 0;
  int breite32 = 0;
  int hoehe25 = 0;
  int breite81 = 0;
  int breite179 = 0;
  int hoehe17 = 0;
  int breite61 = 0;
};

// Scroll sizes in logical units.
struct CBerichtGroesse {
  int breite = 0;
  int hoehe = 0;
  int seitenBreite = 0;
  int seitenHoehe = 0;
};

class CPlanBericht {
 public:
  static constexpr int kBreite = 775;

  // The header height reserved in the scroll size.
  static int GetKopfHoehe(const CKelvaranDaten& daten);
  static CBerichtGroesse GetGroesse(const CKelvaranDaten& daten);

  // The whole report, or on the printer the part the print ranges name.
  // A screen drawing records the positions for the hit test; a printed one
  // leaves them as they were.
  void ZeichneDokument(CReportSurface& flaeche, const CKelvaranDaten& daten);
  // Each draws downward from y and returns where the next element begins.
  int ZeichneSchichttypen(CReportSurface& flaeche, const CKelvaranDaten& daten, int y) const;
  int ZeichneKriterien(CReportSurface& flaeche, const CKelvaranDaten& daten, int y) const;
  int ZeichnePlan(CReportSurface& flaeche, const CKelvaranDaten& daten, int plan, int y) const;
  int ZeichneMonat(CReportSurface& flaeche, const CKelvaranDaten& daten, int monat, int y);

  // Sets both selections from a point in device units of the last screen
  // drawing; true when either changed.
  bool TrefferTest(const CKelvaranDaten& daten, CDevicePoint punkt);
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

  const CBerichtGeometrie& GetGeometrie() const { return m_geometrie; }

 private:
  static void MissZellen(const CReportSurface& flaeche, CBerichtGeometrie& geometrie);
  CBerichtGeometrie& Ziel() { return m_pDruckZiel != nullptr ? *m_pDruckZiel : m_geometrie; }

  CPlanAuswahl m_planAuswahl;
  CJahresAuswahl m_jahresAuswahl;
  int m_nErsterPlan = -1;
  int m_nLetzterPlan = -1;
  int m_nErsterMonat = -1;
  int m_nLetzterMonat = -1;
  CBerichtGeometrie m_geometrie;
  // Set while a printed page is drawn: its positions go there.
  CBerichtGeometrie* m_pDruckZiel = nullptr;
};
