/*
 * Builds the text rows of the rating dialogs from a document and one of its plans. Zeilen() walks
 * the criteria once for both dialogs and hands a slot number to a callback, which supplies the
 * last column. Slots, not criterion numbers, index the marks stored in the weeks, so that
 * numbering has to match the order in which the criteria in use are passed on.
 */
#include "Bewertungsliste.h"

#include "KelvaranDaten.h"
#include "Numbers.h"
#include "StringIds.h"
#include "StringTable.h"
#include "Wochenzeit.h"

namespace {

// The four headings must have consecutive string ids, starting at erster.
CBewertungsliste::Koepfe KoepfeAb(int erster) {
  return {LoadString(erster), LoadString(erster + 1), LoadString(erster + 2), LoadString(erster + 3)};
}

// Rank, name and parameter of each criterion; wert(k, slot) gives the last
// column, slot being -1 for a criterion without rank.
template <typename Wert>
std::vector<CBewertungsZeile> Zeilen(const CKelvaranDaten& daten, Wert wert) {
  std::vector<CBewertungsZeile> zeilen;
  zeilen.reserve(CKriterien::kAnzahl);
  int slot = 0;
  for (int k = 0; k < CKriterien::kAnzahl; ++k) {
    const CKriterium* kriterium = daten.GetKriterium(k);
    const int rang = kriterium->GetRang();
    const bool verwendet = rang >= 1;
    zeilen.push_back(
        {FormatC("%d", rang), CKriterien::GetName(k), kriterium->GetAnzeige(), wert(verwendet ? slot : -1)});
    // Only a criterion with a rank uses up a slot. Ranks 0, 3, 0, 1 give the slots -1, 0, -1, 1:
    // the rank's size plays no part in the numbering.
    if (verwendet) ++slot;
  }
  return zeilen;
}

// Tests the flag that tells a rating's marks from an unset mask; a week without violations can
// still carry it.
bool AusBewertung(const CSchichtplanWoche& woche, int slot) {
  return (woche.GetFehler().GetMaske(slot) & CWochenFehler::kGesetzt) != 0;
}

// A plan without rating says nothing of a slot that no week's marks were
// set for by a rating (the marks go when the criteria change).
bool OhneAngabe(const CSchichtplan& plan, int slot) {
  // A rated plan speaks for all slots. Otherwise one week with the flag is enough, and an unrated
  // plan without weeks has no statement at all.
  if (plan.IstBewertet()) return false;
  for (int w = 0; w < plan.GetAnzahlWochen(); ++w) {
    if (AusBewertung(plan.GetWoche(w), slot)) return false;
  }
  return true;
}

}  // namespace

CBewertungsliste::Koepfe CBewertungsliste::PlanKoepfe() { return KoepfeAb(IDS_PLANBEWERTUNG_RANG); }

CBewertungsliste::Koepfe CBewertungsliste::SchichtKoepfe() { return KoepfeAb(IDS_SCHICHTBEWERTUNG_RANG); }

std::array<int, 12> CBewertungsliste::ZaehleFehler(const CSchichtplan& plan) {
  std::array<int, 12> zaehler{};
  for (int w = 0; w < plan.GetAnzahlWochen(); ++w) {
    const CSchichtplanWoche woche = plan.GetWoche(w);
    for (int d = 0; d < kTageProWoche; ++d) {
      // Counts per slot, not per criterion. Each weekday of each week adds at most 1, so a plan of
      // 4 weeks reaches at most 28.
      for (int j = 0; j < 12; ++j) {
        if (woche.GetFehler().IstVerletzt(d, j)) ++zaehler[static_cast<std::size_t>(j)];
      }
    }
  }
  return zaehler;
}

CSchichtplan CBewertungsliste::Plan(const CKelvaranDaten& daten, int plan) {
  if (plan < 0 || plan >= daten.GetAnzahlPlaene()) return {};
  return daten.GetSchichtplan(plan);
}

std::vector<CBewertungsZeile> CBewertungsliste::FuerPlan(const CKelvaranDaten& daten, int plan) {
  const CSchichtplan p = Plan(daten, plan);
  const std::array<int, 12> zaehler = ZaehleFehler(p);
  return Zeilen(daten, [&](int slot) {
    // Must come first: slot -1 would index outside zaehler.
    if (slot < 0) return std::string("0");
    if (OhneAngabe(p, slot)) return std::string(kNichtBewertet);
    return FormatC("%d", zaehler[static_cast<std::size_t>(slot)]);
  });
}

std::vector<CBewertungsZeile> CBewertungsliste::FuerSchicht(const CKelvaranDaten& daten, int plan, int tag, int woche) {
  const CSchichtplan p = Plan(daten, plan);
  const CSchichtplanWoche zeile = p.GetWoche(woche);
  return Zeilen(daten, [&](int slot) {
    // Asks the cell's own week only. If an unrated plan has marks in another week, FuerPlan shows
    // a count while this cell still reads as not rated.
    if (slot >= 0 && !p.IstBewertet() && !AusBewertung(zeile, slot)) return std::string(kNichtBewertet);
    // A criterion without rank skips the lookup and shows "ok".
    const bool fehler = slot >= 0 && zeile.GetFehler().IstVerletzt(tag, slot);
    return LoadString(fehler ? IDS_FEHLER : IDS_OK);
  });
}

std::string CBewertungsliste::Wochentag(int tag) {
  if (tag < 0 || tag >= kTageProWoche) return {};
  // The weekday names need seven consecutive string ids from IDS_MONTAG on, 6 being Sunday.
  return LoadString(IDS_MONTAG + tag);
}

std::string CBewertungsliste::Nummer(int index) { return FormatC("%d", index + 1); }
