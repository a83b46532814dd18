// The shift calendar's rules: one plan laid over a range of dates, one row
// per day and one column per shift group (or one chosen group), holidays
// marked. The dialog only moves values in and out.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "CivilDate.h"
#include "Wochenzeit.h"

class CFeiertagListe;
class CSchichtplan;

// One shown day: weekday name, "TT.MM.JJJJ", the group cells.
struct CKalenderZeile {
  std::string tag;
  std::string datum;
  std::vector<std::string> gruppen;

  bool operator==(const CKalenderZeile&) const = default;
};

// What the list's group columns need for a new group choice: rebuild all
// columns after "Datum" with these titles, or only retitle the third column.
struct CKalenderSpalten {
  bool neuAufbauen = false;
  std::vector<std::string> titel;
};

class CSchichtkalender {
 public:
  // The cell of a holiday.
  static constexpr const char* kFeiertag = "+ ";
  // The longest calendar, ten years of days: a list that long still fills
  // at once.
  static constexpr long kHoechstensTage = 3653;
  static constexpr const char* kMeldungZuLang =
      "Fehler: Der Schichtkalender kann h\xF6"
      "chstens 10 Jahre (3653 Tage) umfassen. Bitte w\xE4hlen Sie ein fr\xFC"
      "heres Endedatum.";

  // "Mo" ... "So" from the string table, loaded once per program run.
  static const std::array<std::string, kTageProWoche>& Wochentage();
  // "%2d" of n.
  static std::string Nummer(int n);

  // The group columns for group index gruppe (0 = all of the W groups of a
  // plan of W weeks) when the list now shows gezeigt group columns (-1
  // before the first build) in the all-groups layout (alleGruppen) or not.
  // A first build, a change of layout and all groups of a plan with
  // another number of weeks rebuild.
  static CKalenderSpalten Spalten(int gezeigt, bool alleGruppen, int gruppe, int wochen);

  // The message for "Anzeigen" with these values, or an empty text when
  // the calendar can be shown (at most kHoechstensTage days).
  static std::string Pruefe(const CCivilDate& beginn, const CCivilDate& ende, int plan);

  // The rows from beginn to ende inclusive. The week holding beginn is plan
  // week g for group g; group gruppe (1 .. W) alone, or all for 0. Without
  // weeks there are no group cells. A range of more than kHoechstensTage
  // days gives no rows.
  static std::vector<CKalenderZeile> Zeilen(const CSchichtplan& plan, int wochen, int gruppe, const CCivilDate& beginn,
                                            const CCivilDate& ende, const CFeiertagListe& feiertage);
};
