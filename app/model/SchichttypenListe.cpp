/*
 * Turns shift types into rows of display texts and keeps them sorted on insertion. The constructor
 * and later additions both go through Hinzu, so the order holds without a separate sort.
 */
#include "SchichttypenListe.h"

#include <algorithm>

#include "Schichttyp.h"

const std::array<const char*, CSchichttypenListe::kSpalten>& CSchichttypenListe::Spaltenkoepfe() {
  static const std::array<const char*, kSpalten> koepfe = {"Kurzbez.", "Beschreibung", "Beginn",
                                                           "Ende",     "Pause",        "Schichtdauer"};
  return koepfe;
}

// The order of the texts must match Spaltenkoepfe, and the short name must stay at index 0, where
// Hinzu compares it.
CSchichttypenListe::Zeile CSchichttypenListe::ZeileVon(const CSchichttyp& typ) {
  return {typ.GetKurzbezeichnung(), typ.GetBeschreibung(), typ.GetBeginnText(),
          typ.GetEndeText(),        typ.GetPauseText(),    typ.GetDauerText()};
}

CSchichttypenListe::CSchichttypenListe(const std::vector<CSchichttyp>& typen) {
  for (const CSchichttyp& typ : typen) Hinzu(typ);
}

std::size_t CSchichttypenListe::Hinzu(const CSchichttyp& typ) {
  Zeile zeile = ZeileVon(typ);
  // upper_bound finds the place behind equal names, so a second "F " lands after the first.
  const auto stelle = std::upper_bound(m_zeilen.begin(), m_zeilen.end(), zeile,
                                       [](const Zeile& a, const Zeile& b) { return a[0] < b[0]; });
  // Taken before the insertion, which may invalidate the iterator.
  const auto index = static_cast<std::size_t>(stelle - m_zeilen.begin());
  m_zeilen.insert(stelle, std::move(zeile));
  return index;
}
