/*
 * Swaps two cells of one weekday between two weeks, testing every condition before the first
 * write. The document overload works on a copy and stores it only after success.
 */
#include "Schichttausch.h"

#include "KelvaranDaten.h"
#include "Schichtplan.h"
#include "Wochenzeit.h"

bool CSchichttausch::Anwenden(CSchichtplan& ziel) const {
  const int wochen = ziel.GetAnzahlWochen();
  if (neuerCode.empty() || tag < 0 || tag >= kTageProWoche) return false;
  if (woche < 0 || woche >= wochen || ausgleichswoche < 0 || ausgleichswoche >= wochen) return false;
  CSchichtplanWoche zelle = ziel.GetWoche(woche);
  CSchichtplanWoche ausgleich = ziel.GetWoche(ausgleichswoche);
  const std::string alterCode = zelle.GetSchicht(tag);
  // This also refuses a week paired with itself: both codes then come from one cell, so one of the
  // two comparisons must hold.
  if (ausgleich.GetSchicht(tag) != neuerCode || alterCode == neuerCode) return false;
  zelle.SetSchicht(tag, neuerCode);
  ziel.SetWoche(woche, zelle);
  ausgleich.SetSchicht(tag, alterCode);
  ziel.SetWoche(ausgleichswoche, ausgleich);
  return true;
}

bool CSchichttausch::Anwenden(CKelvaranDaten& daten) const {
  if (plan < 0 || plan >= daten.GetAnzahlPlaene()) return false;
  CSchichtplan kopie = daten.GetSchichtplan(plan);
  if (!Anwenden(kopie)) return false;
  daten.SetSchichtplan(plan, kopie);
  return true;
}
