/*
 * Works on texts throughout: the fields, the document's values and the result lines are strings,
 * and numbers exist only while LiesZahl parses them or BerechneFreiBring calculates. SetDokument
 * only stores what the document offers; Oeffne and SetModus then copy the part for the mode into
 * the dialog's values, so SetDokument has to come before Oeffne. Uebernimm guards typed input but
 * does not recalculate; new result lines need a call of Berechne.
 */
#include "FreiBringRechner.h"

#include <cmath>
#include <utility>

#include "KelvaranDaten.h"
#include "Numbers.h"

namespace {

using Feld = CFreiBringRechner::Feld;

// Reading a refused text as 0 lets the lower limits in BerechneFreiBring turn it away together
// with an empty field.
double Wert(Feld feld, std::string_view text) { return CFreiBringRechner::LiesZahl(feld, text).value_or(0.0); }

// A whole, non-negative count, shown in full however large it is.
std::string Anzahl(double wert) { return FormatC("%.0f", std::trunc(wert)); }

}  // namespace

void BerechneFreiBring(const std::string& planStunden, const std::string& tarifStunden, const std::string& wochen,
                       const std::string& schichtlaenge, std::string& zeile1, std::string& zeile2) {
  // Cleared first, so that no early return below leaves an old result standing.
  zeile1.clear();
  zeile2.clear();
  const double ist = Wert(Feld::kPlanStunden, planStunden);
  const double soll = Wert(Feld::kTarifStunden, tarifStunden);
  const double anzahlWochen = Wert(Feld::kWochen, wochen);
  if (ist < 0.01 || soll < 0.01 || anzahlWochen < 0.01) return;
  // 40 plan hours against 38 over 52.18 weeks give i = 2087.20, s = 1982.84 and d = 104.36.
  const double i = anzahlWochen * ist;
  const double s = anzahlWochen * soll;
  const double d = i - s;
  // Hours beyond double cannot be shown as a number.
  if (!std::isfinite(i) || !std::isfinite(s) || !std::isfinite(d)) return;
  zeile1 = FormatC("Ist: %.2f Std. - Soll: %.2f Std. -> %.2f Std.", i, s, d);
  const double laenge = Wert(Feld::kSchichtlaenge, schichtlaenge);
  if (laenge < 0.1) return;
  const double n = d / laenge;
  if (!std::isfinite(n)) return;
  // Adding 0.5 before Anzahl truncates rounds to the nearest shift: 104.36 / 8 = 13.045 gives 13.
  // A difference of exactly 0 takes the other branch and shows 0 Bringschichten.
  if (n > 0) {
    zeile2 = "Anzahl Freischichten: " + Anzahl(n + 0.5);
  } else {
    zeile2 = "Anzahl Bringschichten: " + Anzahl(0.5 - n);
  }
}

std::optional<double> CFreiBringRechner::LiesZahl(Feld feld, std::string_view text) {
  if (feld == kSchichtlaenge) {
    // A list entry: the length, a blank and the code in brackets.
    const std::size_t klammer = text.rfind(" (");
    // For "8.00 (FR)" klammer is 4 and "8.00" remains. Without a closing bracket, or with nothing
    // after the opening one, the whole text goes to the parser.
    if (klammer != std::string_view::npos && text.size() > klammer + 2 && text.back() == ')')
      text = text.substr(0, klammer);
  }
  return ParseDecimalInput(text);
}

// Writing through the returned reference bypasses the number check of Uebernimm.
std::string& CFreiBringRechner::Text(Feld feld) {
  switch (feld) {
    case kPlanStunden:
      return m_werte.planStunden;
    case kTarifStunden:
      return m_werte.tarifStunden;
    case kWochen:
      return m_werte.wochen;
    case kSchichtlaenge:
      break;
  }
  return m_werte.schichtlaenge;
}

bool CFreiBringRechner::Uebernimm(Feld feld, const std::string& text) {
  if (LiesZahl(feld, text)) {
    Text(feld) = text;
    return true;
  }
  m_meldung = kMeldungKeineZahl;
  // The first refused field keeps the wish until NimmFokusWunsch fetches it, even when another
  // field is refused meanwhile.
  if (!m_fokusWunsch) m_fokusWunsch = feld;
  return false;
}

std::string CFreiBringRechner::NimmMeldung() { return std::exchange(m_meldung, std::string()); }

std::optional<CFreiBringRechner::Feld> CFreiBringRechner::NimmFokusWunsch() {
  return std::exchange(m_fokusWunsch, std::nullopt);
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
    // Manual entry keeps the plan hours and result lines of the mode before; only the list goes.
    default:
      m_liste.clear();
      return;
  }
  Berechne();
}

void CFreiBringRechner::Berechne() {
  BerechneFreiBring(m_werte.planStunden, m_werte.tarifStunden, m_werte.wochen, m_werte.schichtlaenge, m_werte.zeile1,
                    m_werte.zeile2);
}
