// The printed shift calendar: the shown rows in the list's column order,
// paged, under the title "Turnora Schichtkalender", with a page line at the
// top and the time of printing at the bottom of every page.
#pragma once

#include <string>
#include <vector>

#include "Export.h"
#include "ReportSurface.h"
#include "TimeValue.h"

class CKalenderDruck {
 public:
  // Rows on a page whose printable area holds them.
  static constexpr int kZeilenProSeite = 56;
  static constexpr int kZeilenHoehe = 17;
  static constexpr int kLinks = 34;
  static constexpr int kErsteZeile = -96;

  // dokument: the document's name; gruppe: the chosen group's title or
  // "Alle" (Windows-1252).
  CKalenderDruck(CKalenderInhalt inhalt, std::string dokument, std::string gruppe);

  // The height of the printable area in logical units (0 = not known): a
  // page too short for kZeilenProSeite rows above the print-time line gets
  // fewer.
  void SetSeitenHoehe(int hoehe) { m_seitenHoehe = hoehe; }
  int GetZeilenProSeite() const;
  // At least 1: a calendar without rows prints its heading.
  int GetSeitenzahl() const;
  // Page seite (1 .. GetSeitenzahl()), printed at jetzt.
  void ZeichneSeite(CReportSurface& flaeche, int seite, const CTimeValue& jetzt) const;

  // The left edges of the columns and the right edge of the last one.
  std::vector<int> GetSpaltenKanten() const;

 private:
  CKalenderInhalt m_inhalt;
  std::string m_dokument;
  std::string m_gruppe;
  int m_seitenHoehe = 0;
};
