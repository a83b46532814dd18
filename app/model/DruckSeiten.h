// The printed pages of a document: the header page, the plan pages and,
// with a year plan, one page per month; which part of the report each page
// shows, and the page line above and the print-time line below it.
#pragma once

#include <string>

class CKelvaranDaten;
class CPlanBericht;
class CReportSurface;

// The local time at which a page is drawn.
struct CDruckZeit {
  int jahr = 1970;
  int monat = 1;
  int tag = 1;
  int stunde = 0;
  int minute = 0;
  int sekunde = 0;
};

// The print ranges of one page; -1 = none.
struct CDruckBereich {
  int ersterPlan = -1;
  int letzterPlan = -1;
  int ersterMonat = -1;
  int letzterMonat = -1;

  bool operator==(const CDruckBereich&) const = default;
};

class CDruckSeiten {
 public:
  CDruckSeiten(int wochen, int plaene, bool jahresplan);
  explicit CDruckSeiten(const CKelvaranDaten& daten);

  // 40 / (weeks + 5): 0 when not even one plan table fits on a page.
  static int GetPlaeneProSeite(int wochen);
  int GetPlaeneProSeite() const { return m_proSeite; }
  // Pages of plan tables, at least 1.
  int GetPlanSeiten() const { return m_planSeiten; }
  // Header page, plan pages and twelve month pages with a year plan; only
  // the header page when no plan table fits.
  int GetSeitenzahl() const;
  // The ranges of page 1 .. GetSeitenzahl(); page 1 gives a negative plan
  // range (the header page).
  CDruckBereich GetBereich(int seite) const;

  // The y of the print-time line: 10.76 inch below the page line, or higher
  // on a printable area too short for that (seitenHoehe in logical units,
  // 0 = not known).
  static int GetDruckzeitY(int seitenHoehe);

  static std::string Seitenzeile(const std::string& titel, int seite, int seiten);
  static std::string Druckzeitzeile(const CDruckZeit& zeit);
  static CDruckZeit Jetzt();

  // Draws page seite of seiten: the part of the report its ranges name,
  // then the two lines; the report's ranges are -1 again afterwards.
  void ZeichneSeite(CReportSurface& flaeche, CPlanBericht& bericht, const CKelvaranDaten& daten, int seite, int seiten,
                    const std::string& titel, const CDruckZeit& zeit) const;

 private:
  int m_proSeite;
  int m_planSeiten;
  bool m_mitJahresplan;
};
