// The rules of the personnel-demand tool's target page: operating hours per
// weekday, absence and weekly hours give the staffing number and a list of
// staffing variants; a defined staffing number and workplaces give the number
// of employees. Every number is kept as the text shown. The page window moves
// the field texts into Felder() before it calls a handler and shows them
// afterwards.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Wochenzeit.h"

class CArchive;
class CKelvaranDaten;

class CBedarfSollModell {
 public:
  static constexpr std::string_view kKennung = "BSD01";
  // File dialogs match patterns by case on this platform: both spellings.
  static constexpr const char* kFilter = "BSD-Datei (*.BSD)|*.BSD;*.bsd|Alle Dateien (*.*)|*.*||";

  enum Feld : int {
    kBeschreibung = 0,
    kMontag = 1,  // .. kMontag + 6 = Sunday
    kSumme = kMontag + kTageProWoche,
    kFehlwochen = 9,
    kWochenstunden = 10,
    kBrutto = 11,
    kNetto = 12,
    kBesetzung = 13,
    kArbeitsplaetze = 14,
    kMitarbeiter = 15,
    kStunden = 16,
    kAnzahlFelder = 17,
  };

  // One row of the variants list: employees, workplaces, weekly hours.
  struct CVariante {
    int mitarbeiter = 0;
    int arbeitsplaetze = 0;
    std::array<std::string, 3> text;
  };

  CBedarfSollModell();

  std::string& Feld(int feld) { return m_felder.at(static_cast<std::size_t>(feld)); }
  const std::string& Feld(int feld) const { return m_felder.at(static_cast<std::size_t>(feld)); }
  const std::vector<CVariante>& GetVarianten() const { return m_varianten; }
  bool IstAusDokument() const { return m_ausDokument; }

  // The document's values into the fields.
  void LadeAusDokument(const CKelvaranDaten& daten);
  // The fields' values into the document (OK of the sheet).
  void UebergibDokument(CKelvaranDaten& daten) const;

  // Opening the page: with values from the document the variants and the
  // staffing are computed.
  void Initialisiere();
  void BetreteFeld(int feld);
  // A decimal field whose text is no number gets back the text it had when
  // it was entered, with a message and a wish for the focus.
  void VerlasseFeld(int feld);
  // The field that has the focus is left (before OK or a page change).
  void VerlasseFokus();
  // "Neu": every field emptied, then both calculations.
  void Neu();
  void BerechneVarianten();
  void BerechneBesetzung();

  // The .BSD record, header first. Loading another header returns false and
  // takes nothing; a record cut short throws CArchiveException.
  bool Serialize(CArchive& ar);
  // The file dialogs and files through the prompt service. Loading takes
  // the file only when it was read whole; a failure says so and changes
  // nothing. A file that does not open is passed over.
  void OnLaden();
  void OnSpeichern();
  bool LadeDatei(const std::filesystem::path& pfad);
  bool SpeichereDatei(const std::filesystem::path& pfad);

  // The message of the last field check (empty when none), once.
  std::string NimmMeldung();
  // The field the focus is to go back to, once.
  std::optional<int> NimmFokusWunsch();

  // A field's number, with a decimal point or comma, as a single-precision
  // value; 0 for an empty or unreadable text.
  static double LeseWert(std::string_view text);
  // "%.2f" of the absolute value.
  static std::string Text(double wert);

 private:
  void Normiere(int feld);
  double Wert(int feld) const { return LeseWert(Feld(feld)); }

  std::array<std::string, kAnzahlFelder> m_felder;
  std::vector<CVariante> m_varianten;
  bool m_ausDokument = false;
  std::optional<int> m_fokus;
  std::string m_textBeimBetreten;
  std::string m_meldung;
  std::optional<int> m_fokusWunsch;
};
