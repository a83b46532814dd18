// The exchange of one plan cell with a compensation week: cell (week, day)
// gets the new code and cell (compensation week, day) the cell's old code,
// so every weekday keeps the same codes.
#pragma once

#include <string>

class CKelvaranDaten;
class CSchichtplan;

struct CSchichttausch {
  int plan = -1;
  int woche = -1;
  int tag = -1;  // 0 = Monday
  std::string neuerCode;
  int ausgleichswoche = -1;

  // False, leaving the plan as it was, when there is nothing to exchange:
  // no new code, no compensation week, a week or day outside the plan, a
  // compensation week that does not hold the new code on that day, or a new
  // code equal to the old one.
  bool Anwenden(CSchichtplan& ziel) const;
  // The same on the document's plan (an index outside the plans: false).
  bool Anwenden(CKelvaranDaten& daten) const;
};
