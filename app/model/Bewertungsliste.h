// The rows of the two rating dialogs: the twelve criteria in their fixed
// order with rank, name, parameter text and either the number of violated
// days in a plan or the state of one cell. Only reads the document.
#pragma once

#include <array>
#include <string>
#include <vector>

class CKelvaranDaten;
class CSchichtplan;

struct CBewertungsZeile {
  std::string rang;
  std::string kriterium;
  std::string parameter;
  std::string wert;  // "Fehlerzahl" or "Status"

  bool operator==(const CBewertungsZeile&) const = default;
};

class CBewertungsliste {
 public:
  using Koepfe = std::array<std::string, 4>;

  // "Rang", "Kriterium", "Parameter", "Fehlerzahl".
  static Koepfe PlanKoepfe();
  // "Rang", "Kriterium", "Parameter", "Status".
  static Koepfe SchichtKoepfe();

  // Per slot (the j-th criterion in use), the violated days over all weeks.
  static std::array<int, 12> ZaehleFehler(const CSchichtplan& plan);

  // The last column of a criterion in use of which a plan without rating
  // ("???") holds no marks from a rating (in any week for the plan, in the
  // cell's week for a cell): neither a count nor "ok".
  static constexpr const char* kNichtBewertet = "nicht bewertet";

  // One row per criterion; a plan index outside the plans reads as a plan
  // without weeks.
  static std::vector<CBewertungsZeile> FuerPlan(const CKelvaranDaten& daten, int plan);
  // "Fehler" where the cell's week marks the criterion's slot on that
  // weekday, else "ok" (a week or weekday outside the plan is never marked).
  static std::vector<CBewertungsZeile> FuerSchicht(const CKelvaranDaten& daten, int plan, int tag, int woche);

  // "Montag" .. "Sonntag" for 0 .. 6, empty otherwise.
  static std::string Wochentag(int tag);
  // "%d" of index + 1.
  static std::string Nummer(int index);
  // A copy of plan i, or an empty plan for an index outside the plans.
  static CSchichtplan Plan(const CKelvaranDaten& daten, int plan);
};
