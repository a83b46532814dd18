/*
 * Multiplies weekly plan and contractual hours by the number of weeks and turns the difference
 * into a count of shifts. SetDokument copies the document's values, Oeffne chooses the mode, and
 * SetModus loads that mode's hours and shift lengths before calling Berechne. SetDokument has to
 * come before Oeffne, or the calculator opens in manual mode.
 */
#include "FreiBringRechner.h"

#include <cmath>

#include "KelvaranDaten.h"
#include "Numbers.h"

namespace {

// Plan and contractual hours take a decimal comma as well as a point.
double LiesMitKomma(std::string text) {
  for (char& c : text) {
    if (c == ',') c = '.';
  }
  return ParseLeadingDouble(text);
}

// A whole, non-negative count, shown in full however large it is.
std::string Anzahl(double wert) { return FormatC("%.0f", std::trunc(wert)); }

}  // namespace

void BerechneFreiBring(const std::string& planStunden, const std::string& tarifStunden, const std::string& wochen,
                       const std::string& schichtlaenge, std::string& zeile1, std::string& zeile2) {
  // Cleared first, so that the early returns below leave no earlier result standing.
  zeile1.clear();
  zeile2.clear();
  const double ist = LiesMitKomma(planStunden);
  const double soll = LiesMitKomma(tarifStunden);
  const double anzahlWochen = ParseLeadingDouble(wochen);
  if (ist < 0.01 || soll < 0.01 || anzahlWochen < 0.01) return;
  const double i = anzahlWochen * ist;
  const double s = anzahlWochen * soll;
  const double d = i - s;
  // Hours beyond double cannot be shown as a number.
  if (!std::isfinite(i) || !std::isfinite(s) || !std::isfinite(d)) return;
  zeile1 = FormatC("Ist: %.2f Std. - Soll: %.2f Std. -> %.2f Std.", i, s, d);
  const double laenge = ParseLeadingDouble(schichtlaenge);
  if (laenge < 0.1) return;
  const double n = d / laenge;
  // Dividing by a length below 1 can overflow even though d is finite.
  if (!std::isfinite(n)) return;
  // Anzahl truncates, so the added 0.5 rounds to the nearest count: 20 hours more at 8 per shift
  // is 2.5 and shows 3. An exact balance takes the other branch and shows 0.
  if (n > 0) {
    zeile2 = "Anzahl Freischichten: " + Anzahl(n + 0.5);
  } else {
    zeile2 = "Anzahl Bringschichten: " + Anzahl(0.5 - n);
  }
}

void CFreiBringRechner::SetDokument(const CKelvaranDaten& daten) {
  m_hatDokument = true;
  m_bruttoStunden = daten.GetBruttoWochenarbeitszeit();
  m_nettoStunden = daten.GetNettoWochenarbeitszeit();
  m_bruttoLaengen = daten.FuelleBruttoSchichtlaengen();
  m_nettoLaengen = daten.FuelleNettoSchichtlaengen();
}

void CFreiBringRechner::Oeffne() {
  if (m_hatDokument) {
    m_werte.modus = kBrutto;
    SetModus();
  } else {
    m_werte.modus = kManuell;
    m_liste.clear();
  }
}

void CFreiBringRechner::SetModus() {
  switch (m_werte.modus) {
    case kBrutto:
      m_werte.planStunden = m_bruttoStunden;
      m_liste = m_bruttoLaengen;
      break;
    case kNetto:
      m_werte.planStunden = m_nettoStunden;
      m_liste = m_nettoLaengen;
      break;
    default:
      // Manual mode empties the length list but keeps the plan hours and the result lines as they
      // are.
      m_liste.clear();
      return;
  }
  Berechne();
}

void CFreiBringRechner::Berechne() {
  BerechneFreiBring(m_werte.planStunden, m_werte.tarifStunden, m_werte.wochen, m_werte.schichtlaenge, m_werte.zeile1,
                    m_werte.zeile2);
}
