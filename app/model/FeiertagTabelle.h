// The rows of the holiday dialog: date text and name, edited at a row index
// (the selected row, or row 0 without a selection) and turned back into the
// holiday list on OK.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "CivilDate.h"
#include "FeiertagListe.h"

class CFeiertagTabelle {
 public:
  struct Zeile {
    std::string datum;  // "TT.MM.JJJJ", year "0000" for every year
    std::string name;   // Windows-1252
    bool operator==(const Zeile&) const = default;
  };

  // What the date picker, the check box and the name edit hold.
  struct Eingabe {
    CCivilDate datum;
    bool jedesJahr = false;
    std::string name;
  };

  CFeiertagTabelle() = default;
  explicit CFeiertagTabelle(const CFeiertagListe& liste);

  // Row index for a selection (-1 = none).
  static std::size_t ZeilenIndex(long auswahl) { return auswahl < 0 ? 0 : static_cast<std::size_t>(auswahl); }

  // Inserts before row index (at the end when index is past it); returns
  // where the row went.
  std::size_t Hinzu(std::size_t index, const Eingabe& eingabe);
  // The selection after Hinzu: the selected row stays selected, one row
  // further down; no selection stays none.
  static long AuswahlNachHinzu(long auswahl) { return auswahl < 0 ? -1 : auswahl + 1; }
  // False when there is no such row.
  bool Entfernen(std::size_t index);
  bool Anpassen(std::size_t index, const Eingabe& eingabe);

  // The controls' values for a row: the date in the current year for a
  // yearly holiday; a day outside its month is moved to the month's last day
  // (29 February of a year without it shows 28 February), an impossible
  // month shows today.
  Eingabe FuerAuswahl(std::size_t index, const CCivilDate& heute) const;

  // Replaces the list by the rows, in row order.
  void Uebernehme(CFeiertagListe& liste) const;

  static std::string DatumText(const Eingabe& eingabe);
  // Day from the text's start, month from its fourth, year from its seventh
  // character.
  static CFeiertag ParseZeile(const Zeile& zeile);

  const std::vector<Zeile>& GetZeilen() const { return m_zeilen; }

 private:
  std::vector<Zeile> m_zeilen;
};
