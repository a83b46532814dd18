// The engine's input built from a document: the shift records, the plan rows
// and the criterion strings of the used criteria in their fixed order.
#pragma once

#include <string>
#include <vector>

#include "Uebergabesatz.h"

class CKelvaranDaten;
class CSchichtplan;

struct CBerechnungsdaten {
  std::string schichten;               // one 32-character record per shift type
  std::string planZeilen;              // one 16-character row per week
  std::vector<std::string> kriterien;  // one string per criterion with a rank

  int GetAnzahlWochen() const { return static_cast<int>(planZeilen.size() / Uebergabesatz::kPlanZeileLaenge); }
  int GetAnzahlKriterien() const { return static_cast<int>(kriterien.size()); }
  // Pointers to the criterion strings as the engine takes them; valid while
  // the strings are neither changed nor moved.
  std::vector<char*> GetKriterienZeiger();
};

// The problem of a computation: the pre-assignment gives the plan rows.
CBerechnungsdaten ErzeugeBerechnungsdaten(const CKelvaranDaten& daten);
// The problem of a re-rating: plan's week rows are the plan rows.
CBerechnungsdaten ErzeugeBewertungsdaten(const CKelvaranDaten& daten, const CSchichtplan& plan);

// The German message for a document that cannot be handed to the engine (a
// short name that the engine would read wrongly, no weeks); empty when the
// document can be computed.
std::string PruefeBerechnungsdaten(const CKelvaranDaten& daten);
// The same check of the shift types alone.
std::string PruefeKurzbezeichnungen(const CKelvaranDaten& daten);
