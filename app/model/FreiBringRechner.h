// The rules of the free/extra-shift calculator: the dialog's values as texts,
// the mode with what it takes from the document, and the calculation that
// turns the difference of plan and contractual hours over the working weeks
// into free shifts (more hours) or extra shifts (fewer hours).
#pragma once

#include <string>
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

  // Takes the document's weekly working times and shift lengths; without a
  // call only manual entry is possible.
  void SetDokument(const CKelvaranDaten& daten);
  bool HatDokument() const { return m_hatDokument; }

  CFreiBringWerte& Werte() { return m_werte; }
  const CFreiBringWerte& Werte() const { return m_werte; }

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
};

// The two result lines for the texts as entered; both empty when plan hours,
// contractual hours or weeks are below 0.01, line 2 empty when the shift
// length is below 0.1.
void BerechneFreiBring(const std::string& planStunden, const std::string& tarifStunden, const std::string& wochen,
                       const std::string& schichtlaenge, std::string& zeile1, std::string& zeile2);
