/*
 * Turns a document into the engine's three inputs: the joined shift records, the joined plan rows
 * and the criterion strings. The two builders share the shift and criterion parts and differ in
 * where the week rows come from, the document itself or a given plan. The checks return a message
 * text, empty when they find nothing. No builder calls them, so checking before building is up to
 * the caller.
 */
#include "Berechnungsdaten.h"

#include "KelvaranDaten.h"
#include "Numbers.h"

// Not const because the pointers are writable: a write through one changes the string held in
// kriterien itself.
std::vector<char*> CBerechnungsdaten::GetKriterienZeiger() {
  std::vector<char*> zeiger;
  zeiger.reserve(kriterien.size());
  for (std::string& s : kriterien) zeiger.push_back(s.data());
  return zeiger;
}

namespace {

// A plan row is a week row's characters and two blanks (CWochenZeile::ErzeugePlanString).
static_assert(static_cast<std::size_t>(CWochenZeile::kZeichen) + 2 == Uebergabesatz::kPlanZeileLaenge);

std::string Schichten(const CKelvaranDaten& daten) {
  std::string schichten;
  schichten.reserve(Uebergabesatz::kSchichtLaenge * daten.GetSchichttypen().size());
  for (const CSchichttyp& typ : daten.GetSchichttypen()) schichten += typ.ErzeugeShiftString();
  return schichten;
}

}  // namespace

CBerechnungsdaten ErzeugeBerechnungsdaten(const CKelvaranDaten& daten) {
  CBerechnungsdaten ergebnis;
  ergebnis.schichten = Schichten(daten);
  // Rows are joined without a separator, so row w starts at w * 16. GetAnzahlWochen() divides the
  // length again: 48 characters are 3 weeks.
  for (int w = 0; w < daten.GetAnzahlWochen(); ++w) ergebnis.planZeilen += daten.GetWochenZeile(w).ErzeugePlanString();
  ergebnis.kriterien = daten.GetKriterien().GetKriteriumStrings();
  return ergebnis;
}

CBerechnungsdaten ErzeugeBewertungsdaten(const CKelvaranDaten& daten, const CSchichtplan& plan) {
  CBerechnungsdaten ergebnis;
  ergebnis.schichten = Schichten(daten);
  // The week count is the plan's own, not the document's.
  for (int w = 0; w < plan.GetAnzahlWochen(); ++w) ergebnis.planZeilen += plan.GetWoche(w).ErzeugePlanString();
  ergebnis.kriterien = daten.GetKriterien().GetKriteriumStrings();
  return ergebnis;
}

std::string PruefeKurzbezeichnungen(const CKelvaranDaten& daten) {
  for (const CSchichttyp& typ : daten.GetSchichttypen()) {
    const std::string kurz = typ.GetKurzbezeichnung();
    // The first character is also the record's type letter: a blank or 0
    // would make it a record without times, * the free day.
    const char erstes = kurz.empty() ? ' ' : kurz[0];
    // An empty name was read as a blank above, so it is refused here too. The first type that
    // fails ends the search.
    if (erstes == ' ' || erstes == '0' || erstes == '*') {
      return FormatC(
          "Die Schicht \"%s\" hat eine ung\xFCltige Kurzbezeichnung.\n"
          "Eine Kurzbezeichnung darf nicht mit einem Leerzeichen, einer 0 oder einem * beginnen.",
          kurz.c_str());
    }
  }
  return {};
}

std::string PruefeBerechnungsdaten(const CKelvaranDaten& daten) {
  std::string meldung = PruefeKurzbezeichnungen(daten);
  if (!meldung.empty()) return meldung;
  // Reached only when the short names pass, so the user sees one problem at a time.
  if (daten.GetAnzahlWochen() == 0)
    return "Der Schichtplan hat keine Wochen.\nEine Berechnung ist daher nicht m\xF6glich.";
  return {};
}
