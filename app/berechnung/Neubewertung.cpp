/*
 * Sends a stored plan back through a fresh engine and puts the rated result in its old place. The
 * answer returns as a text buffer, and the document is written only after one plan came back
 * without error. The batch function passes the unrated plans one by one through the single-plan
 * function.
 */
#include "Neubewertung.h"

#include <string>
#include <vector>

#include "BerechnungFortschritt.h"
#include "Berechnungsdaten.h"
#include "KelvaranDaten.h"
#include "Planuebernahme.h"

CNeubewertung BewertePlanNeu(CKelvaranDaten& daten, int i) {
  CNeubewertung ergebnis;
  if (i < 0 || i >= daten.GetAnzahlPlaene()) {
    ergebnis.fehler = 1;
    return ergebnis;
  }
  CBerechnungsdaten eingabe = ErzeugeBewertungsdaten(daten, daten.GetSchichtplan(i));
  const int wochen = eingabe.GetAnzahlWochen();
  if (wochen == 0) {
    ergebnis.fehler = 1;
    return ergebnis;
  }
  std::vector<char*> kriterien = eingabe.GetKriterienZeiger();
  CBerechnungFortschritt fortschritt;
  // Declared after fortschritt and so destroyed before it: the engine keeps no pointer to a dead
  // progress object.
  CKVDllInterface engine(&fortschritt);
  engine.Bewerte(eingabe.schichten.c_str(), eingabe.planZeilen.c_str(), kriterien.data(), eingabe.GetAnzahlKriterien(),
                 ergebnis.fehler);
  ergebnis.anzahl = engine.AnzahlPlaene();
  if (!ergebnis.IstErfolgreich()) return ergebnis;
  // Sized from the rows sent, not from the document's weeks.
  std::string puffer(PlanTextGroesse(wochen), ' ');
  engine.GetPlan(1, puffer.data(), static_cast<int>(puffer.size()));
  daten.SetSchichtplan(
      i, ErzeugePlanAusText(puffer, wochen, eingabe.GetAnzahlKriterien(), daten.GetSchichttypen(), daten.GetZeiten()));
  return ergebnis;
}

CNeubewertung BewerteUnbewertetePlaene(CKelvaranDaten& daten) {
  std::vector<int> offen;
  for (int i = 0; i < daten.GetAnzahlPlaene(); ++i) {
    if (!daten.GetSchichtplan(i).IstBewertet()) offen.push_back(i);
  }
  // Starts as a success, the answer when no plan is open.
  CNeubewertung ergebnis{0, 1};
  if (offen.empty()) return ergebnis;
  if (daten.GetAnzahlKriterien() == 0 || !PruefeKurzbezeichnungen(daten).empty()) return CNeubewertung{1, 0};
  for (const int i : offen) {
    const CNeubewertung plan = BewertePlanNeu(daten, i);
    // Keeps the first failure; the loop goes on, so later plans are still rated.
    if (ergebnis.IstErfolgreich() && !plan.IstErfolgreich()) ergebnis = plan;
  }
  return ergebnis;
}
