// What the single-shift edit dialog shows and offers for one plan cell: the
// cell's old value, the other shift types as new values and, for a chosen
// new value, the weeks that hold it on the same weekday. Only reads the
// document; the exchange itself is a CSchichttausch.
#pragma once

#include <string>
#include <vector>

#include "Schichtplan.h"
#include "Schichttausch.h"

class CKelvaranDaten;

class CSchichttypAuswahl {
 public:
  struct Eintrag {
    std::string text;  // "%s (%s)": description and code
    std::string code;
  };

  // Takes a copy of the plan and reads the cell. False when its code names
  // no shift type (the caller shows IDS_SCHICHTTYP_NICHT_GEFUNDEN and
  // cancels); the lists stay empty then. A plan index outside the plans
  // reads as a plan without weeks.
  bool Oeffne(const CKelvaranDaten& daten, int plan, int tag, int woche);

  const std::string& GetPlanText() const { return m_planText; }
  const std::string& GetTagText() const { return m_tagText; }
  const std::string& GetWochenText() const { return m_wochenText; }
  const std::string& GetAlterWert() const { return m_alterWert; }
  const std::string& GetAlterCode() const { return m_alterCode; }

  // Every shift type whose code differs from the old one, then "Freischicht
  // (* )", sorted by text.
  const std::vector<Eintrag>& GetNeueWerte() const { return m_neueWerte; }

  // Chooses new value i: its code, and the weeks whose cell on the weekday
  // holds exactly that code, sorted by their number's text ("10" before
  // "2"). False when no week holds it (the caller shows IDS_NICHT_BENOETIGT)
  // or i is no entry.
  bool WaehleNeuenWert(int i);
  const std::string& GetNeuerCode() const { return m_neuerCode; }
  // 0-based week indices in the order of the list.
  const std::vector<int>& GetAusgleichswochen() const { return m_ausgleichswochen; }
  // The list's texts: "%d" of each week + 1.
  std::vector<std::string> GetAusgleichsTexte() const;

  // The exchange for compensation list entry i (-1 or outside: none).
  CSchichttausch ErzeugeTausch(int ausgleich) const;

  // True when a sorts before b: by Windows-1252 text, letters without case.
  static bool TextVor(const std::string& a, const std::string& b);

 private:
  int m_plan = -1;
  int m_tag = -1;
  int m_woche = -1;
  CSchichtplan m_kopie;
  std::string m_planText;
  std::string m_tagText;
  std::string m_wochenText;
  std::string m_alterWert;
  std::string m_alterCode;
  std::vector<Eintrag> m_neueWerte;
  std::string m_neuerCode;
  std::vector<int> m_ausgleichswochen;
};
