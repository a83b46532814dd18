// The rules of dialog "Schicht ändern / Jahresschichtplan": the days of the
// month of the selected day, the groups, the current and the generated code
// of the chosen day and group, the codes it may get (the free shift and
// every shift type, sorted), and the change of one day in the year plan.
#pragma once

#include <string>
#include <vector>

class CKelvaranDaten;
class CJahresschichtplan;

class CJahresSchichtAuswahl {
 public:
  explicit CJahresSchichtAuswahl(CKelvaranDaten& daten) : m_daten(daten) {}

  // The day of week record woche, day tagInWoche within it, and the group.
  // False (and every list empty) when the document has no year plan or the
  // selection names no day and group of it.
  bool Oeffne(int woche, int tagInWoche, int gruppe);
  bool IstGueltig() const { return m_gueltig; }

  // "%02d.%02d.%04d" for every day of the month.
  const std::vector<std::string>& GetDatumTexte() const { return m_datumTexte; }
  // "A" for group 0, "B" for group 1 and so on, in group order (the plan
  // view names them alike).
  const std::vector<std::string>& GetGruppen() const { return m_gruppen; }
  // "* " and the short names of the shift types, in ascending order.
  const std::vector<std::string>& GetNeueWerte() const { return m_neueWerte; }

  int GetDatumIndex() const { return m_datum; }
  int GetGruppe() const { return m_gruppe; }
  // The day of the year chosen.
  int GetTag() const { return m_ersterTag + m_datum; }
  // The entry of the new-value list chosen; -1 for none.
  int GetNeuerWert() const { return m_neuerWert; }
  const std::string& GetAktuell() const { return m_aktuell; }
  const std::string& GetOriginal() const { return m_original; }

  // A date or group chosen in the lists (indices outside them are ignored):
  // shows that day's codes and chooses its current code as the new value.
  void Waehle(int datumIndex, int gruppe);
  void WaehleNeuenWert(int index);
  // Sets the chosen new value as the day's code and renews the day's month
  // and week totals; false (nothing changed) without a chosen new value.
  bool Aendere();
  // Fills the new-value list again (after shift types were added) and
  // chooses the current code in it.
  void FuelleNeueWerte();

  static std::string GruppenName(int gruppe);

 private:
  CJahresschichtplan* Plan() const;
  void ZeigeWerte();

  CKelvaranDaten& m_daten;
  bool m_gueltig = false;
  int m_ersterTag = 0;
  int m_datum = -1;
  int m_gruppe = -1;
  int m_neuerWert = -1;
  std::string m_aktuell;
  std::string m_original;
  std::vector<std::string> m_datumTexte;
  std::vector<std::string> m_gruppen;
  std::vector<std::string> m_neueWerte;
};
