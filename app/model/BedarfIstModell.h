// The rules of the personnel-demand tool's actual page: the list of shifts
// with their times, net duration and daily demand, the entry fields of the
// selected row, and the effective operating time and weekly working time
// the demand means for the plan's weeks. The page window moves the field
// texts into Feld() before it calls a handler and shows the fields, the
// list and the selection afterwards.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Schichttyp.h"

class CArchive;
class CKelvaranDaten;

class CBedarfIstModell {
 public:
  static constexpr std::string_view kKennung = "BID01";
  // File dialogs match patterns by case on this platform: both spellings.
  static constexpr const char* kFilter = "BID-Datei (*.BID)|*.BID;*.bid|Alle Dateien (*.*)|*.*||";

  // The list's columns; the entry field of column c is field c.
  enum Spalte : int { kSchicht = 0, kBeginn = 1, kEnde = 2, kPause = 3, kDauer = 4, kMontag = 5, kSonntag = 11 };
  static constexpr int kSpalten = 12;
  // The weeks field after the entry fields.
  enum Feld : int { kWochen = 12, kAnzahlFelder = 13 };
  using CZeile = std::array<std::string, kSpalten>;

  CBedarfIstModell();

  std::string& Feld(int feld) { return m_felder.at(static_cast<std::size_t>(feld)); }
  const std::string& Feld(int feld) const { return m_felder.at(static_cast<std::size_t>(feld)); }
  const std::vector<CZeile>& GetZeilen() const { return m_zeilen; }
  // The selected row, -1 for none.
  int GetAuswahl() const { return m_auswahl; }
  const std::string& GetWochenarbeitszeit() const { return m_wochenarbeitszeit; }
  const std::string& GetBetriebszeit() const { return m_betriebszeit; }
  // Entry and demand fields are read-only when the document gave shifts.
  bool IstSchreibgeschuetzt() const { return m_schreibgeschuetzt; }
  bool IstAusDokument() const { return m_ausDokument; }
  int GetWochen() const { return m_wochen; }
  const std::vector<CSchichttyp>& GetSchichttypen() const { return m_schichttypen; }
  // Where the focus is to go (a field), once.
  std::optional<int> NimmFokusWunsch();

  // The document's weeks and copies of its shift types.
  void LadeAusDokument(const CKelvaranDaten& daten);

  // Opening the page.
  void Initialisiere();
  void FuelleListe();
  void AddLeerzeile();
  void BerechneDauer();
  void BerechneSummen();
  // The shift types rebuilt from the rows (leaving the page).
  void UebernimmZeilen();
  // Leaving the page: the field with the focus is left, then the rows taken.
  void Verlasse();

  // The selected row (row 0 when none is) into the entry fields.
  void ZeigeZeile();
  // A click on row zeile: selected, shown, focus to the code field.
  void KlickeZeile(int zeile);
  // The list got the focus: it goes on to the begin field.
  void ListeFokus();
  void BetreteFeld(int feld);
  void VerlasseFeld(int feld);
  void VerlasseFokus();
  // "Neu": an empty list with its entry row, weeks 0.
  void Neu();

  // The .BID record, header first. Loading another header returns false
  // and takes nothing; a record cut short throws CArchiveException.
  bool Serialize(CArchive& ar);
  // File dialogs and files through the prompt service; loading takes the
  // file only when it was read whole, a failure says so and changes nothing.
  void OnLaden();
  void OnSpeichern();
  bool LadeDatei(const std::filesystem::path& pfad);
  bool SpeichereDatei(const std::filesystem::path& pfad);

  // A code as typed: leading blanks removed, padded with a blank, the first
  // two characters in upper case; empty stays empty.
  static std::string NormiereCode(std::string_view text);
  // A time as typed: "h", "h:m" or ":m" as "%02d:%02d".
  static std::string NormiereZeit(std::string_view text);
  // The net duration of begin, end and pause texts (hours at the start,
  // minutes from the fourth character), across midnight.
  static std::string Dauer(std::string_view beginn, std::string_view ende, std::string_view pause);

 private:
  // The row a field's value goes to: the row under edit, else the selected
  // one; -1 when neither is a row.
  int Zielzeile() const;
  bool IstZeile(int zeile) const { return zeile >= 0 && zeile < static_cast<int>(m_zeilen.size()); }

  std::vector<CZeile> m_zeilen;
  std::array<std::string, kAnzahlFelder> m_felder;
  std::string m_wochenarbeitszeit;
  std::string m_betriebszeit;
  int m_auswahl = -1;
  int m_bearbeitet = -1;
  std::string m_codeBeiFokus;
  int m_wochen = 0;
  std::vector<CSchichttyp> m_schichttypen;
  bool m_ausDokument = false;
  bool m_schreibgeschuetzt = false;
  std::optional<int> m_fokus;
  std::optional<int> m_fokusWunsch;
};
