// The rules of the plan view's commands that need no window: when each is
// offered, from the document and the view's two selections, and the
// questions asked before plans are deleted.
#pragma once

#include "PlanBericht.h"

class CKelvaranDaten;

class CAnsichtBefehle {
 public:
  // A plan cell: plan, weekday and week.
  static bool ZelleAusgewaehlt(const CPlanAuswahl& plan);
  // A plan, as a whole or through one of its cells.
  static bool PlanAusgewaehlt(const CPlanAuswahl& plan) { return plan.plan >= 0; }

  // "Einzelschichtbewertung anzeigen...".
  static bool Einzelschichtbewertung(const CPlanAuswahl& plan) { return ZelleAusgewaehlt(plan); }
  // "Schichttyp bearbeiten...": with a year plan its selected group cell,
  // otherwise a plan cell.
  static bool SchichttypBearbeiten(const CKelvaranDaten& daten, const CPlanAuswahl& plan, const CJahresAuswahl& jahr);
  // "Schichtplan freigeben...": a plan is selected or a year plan exists.
  static bool Freigeben(const CKelvaranDaten& daten, const CPlanAuswahl& plan);

  // Before separating plan i (0-based): IDS_SEPARIEREN_FRAGE, Yes and No, no icon.
  // True on Yes.
  static bool FrageSeparieren(int plan);
  // Before a release of plan i (-1: none selected): when other plans are
  // deleted by it, the warning with Yes and No. True when it may go on.
  static bool FrageFreigeben(const CKelvaranDaten& daten, int plan);
};
