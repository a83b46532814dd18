/*
 * Decides from the document and the selections when a command is offered, and asks through the
 * prompt service before plans are deleted. A negative index means that nothing is selected, and
 * only the answer Yes counts as consent.
 */
#include "AnsichtBefehle.h"

#include "KelvaranDaten.h"
#include "Numbers.h"
#include "PromptService.h"
#include "StringIds.h"
#include "StringTable.h"

bool CAnsichtBefehle::ZelleAusgewaehlt(const CPlanAuswahl& plan) {
  return plan.plan >= 0 && plan.woche >= 0 && plan.tag >= 0;
}

bool CAnsichtBefehle::SchichttypBearbeiten(const CKelvaranDaten& daten, const CPlanAuswahl& plan,
                                           const CJahresAuswahl& jahr) {
  // With a year plan only its own selection counts, even if a plan cell is selected too.
  if (daten.HatJahresplan()) return jahr.woche >= 0;
  return ZelleAusgewaehlt(plan);
}

bool CAnsichtBefehle::Freigeben(const CKelvaranDaten& daten, const CPlanAuswahl& plan) {
  return PlanAusgewaehlt(plan) || daten.HatJahresplan();
}

bool CAnsichtBefehle::FrageSeparieren(int plan) {
  // Plans count from 0 here but from 1 for the user: index 2 is shown as 3.
  return Prompt().MessageBox(FormatC(LoadString(IDS_SEPARIEREN_FRAGE).c_str(), plan + 1), PromptButtons::YesNo,
                             PromptIcon::None) == PromptAnswer::Yes;
}

bool CAnsichtBefehle::FrageFreigeben(const CKelvaranDaten& daten, int plan) {
  // Without a selected plan every plan stays: there is nothing to warn of.
  if (plan < 0 || daten.GetAnzahlPlaene() <= 1) return true;
  // The literal is split after \xFC because a hex escape takes in all hex digits that follow, and
  // the next letter, b, is one.
  return Prompt().MessageBox(
             "Vorsicht: S\xE4mtliche \xFC"
             "brigen Schichtpl\xE4ne werden gel\xF6scht. Fortsetzen?",
             PromptButtons::YesNo, PromptIcon::None) == PromptAnswer::Yes;
}
