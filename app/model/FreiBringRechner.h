// The rules of the free/extra-shift calculator: the dialog's values as texts,
// the mode with what it takes from the document, and the calculation that
// turns the difference of plan and contractual hours over the working weeks
// into free shifts (more hours) or extra shifts (fewer hours).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CKelvaranDaten;

// The dialog's data, all numbers as the fields show them.
struct CFreiBringWerte {
  std::string planStunden;  // weekly hours of the plan
  int modus = -1;           // CFreiBringRechner::Modus; -1 before opening
  std::string tarifStunden = "38.00";
  std::string wochen = "52.18";
  std::string schichtlaenge;  // the shift-length box's text
  std::string zeile1;         // result lines
  std::string zeile2;
};

class CFreiBringRechner {
 public:
  enum Modus { kBrutto = 0, kNetto = 1, kManuell = 2 };
  // The number fields.
  enum Feld { kPlanStunden = 0, kTarifStunden, kWochen, kSchichtlaenge };

  // Takes the document's weekly working times and shift lengths; without a
  // call only manual entry is possible.
  void SetDokument(const CKelvaranDaten& daten);
  bool HatDokument() const { return m_hatDokument; }

  CFreiBringWerte& Werte() { return m_werte; }
  const CFreiBringWerte& Werte() const { return m_werte; }
  std::string& Text(Feld feld);

  // A text typed into a number field is taken when it is a number (see
  // LiesZahl); otherwise the field keeps the text before, and the message
  // and the focus wish say so. True when taken.
  bool Uebernimm(Feld feld, const std::string& text);
  // The message of a refused text (empty when none), once.
  std::string NimmMeldung();
  // The field the focus is to go back to, once.
  std::optional<Feld> NimmFokusWunsch();

  // A field's number: a decimal point or a comma, an empty text is 0; the
  // shift length may also be a list entry, the length and its code in
  // brackets ("8.00 (FR)"). Nullopt for a text that is no number.
  static std::optional<double> LiesZahl(Feld feld, std::string_view text);

  // With a document: gross mode and calculated; without: manual, nothing
  // calculated.
  void Oeffne();
  // Applies the current mode: the plan hours and the shift-length list it
  // gives, and the calculation in the modes Brutto and Netto.
  void SetModus();
  void Berechne();

  // What the dialog shows besides the values.
  bool IstPlanStundenEditierbar() const { return m_werte.modus == kManuell; }
  const std::vector<std::string>& GetSchichtlaengen() const { return m_liste; }

 private:
  CFreiBringWerte m_werte;
  bool m_hatDokument = false;
  std::string m_bruttoStunden;
  std::string m_nettoStunden;
  std::vector<std::string> m_bruttoLaengen;
  std::vector<std::string> m_nettoLaengen;
  std::vector<std::string> m_liste;  // the shift-length list as shown
  std::string m_meldung;
  std::optional<Feld> m_fokusWunsch;
};

// The two result lines for the texts as entered (a text that is no number
// reads as 0); both empty when plan hours, contractual hours or weeks are
// below 0.01, line 2 empty when the shift length is below 0.1.
void BerechneFreiBring(const std::string& planStunden, const std::string& tarifStunden, const std::string& wochen,
                       const std::string& schichtlaenge, std::string& zeile1, std::string& zeile2);
