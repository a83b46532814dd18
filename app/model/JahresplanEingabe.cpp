/*
 * Moves the year and the three target hours between edit texts and m_werte. SetWerte shows values
 * as texts, and Uebernimm checks every text before it takes any. VerlasseFeld builds on Uebernimm
 * and derives the two missing targets from the one given, then shows the result.
 */
#include "JahresplanEingabe.h"

#include <cmath>

#include "KelvaranDaten.h"
#include "Numbers.h"
#include "PromptService.h"

namespace {

// A value of exactly 0.01 is neither given nor empty, so it triggers no filling in and also
// prevents it.
bool Gegeben(double wert) { return wert > 0.01; }
bool Leer(double wert) { return wert < 0.01; }

// A computed target that overflowed counts as empty.
double Endlich(double wert) { return std::isfinite(wert) ? wert : 0.0; }

// Doubles in an edit field: 15 significant digits, as the class library writes them.
std::string ZahlText(double wert) { return FormatC("%.15g", wert); }

}  // namespace

CJahresplanWerte CJahresplanEingabe::Vorbelegung(const CKelvaranDaten& daten, int aktuellesJahr) {
  if (const CJahresschichtplan* plan = daten.GetJahresplan()) {
    return {plan->GetJahr(), plan->GetJahresSoll(), plan->GetMonatsSoll(), plan->GetWochenSoll()};
  }
  return {aktuellesJahr + 1, 2002.0, 0.0, 0.0};
}

void CJahresplanEingabe::SetWerte(const CJahresplanWerte& werte) {
  m_werte = werte;
  Zeige();
}

void CJahresplanEingabe::Zeige() {
  Text(kJahr) = FormatC("%d", m_werte.jahr);
  Text(kJahresSoll) = ZahlText(m_werte.jahresSoll);
  Text(kWochenSoll) = ZahlText(m_werte.wochenSoll);
  Text(kMonatsSoll) = ZahlText(m_werte.monatsSoll);
}

std::optional<CJahresplanEingabe::Feld> CJahresplanEingabe::UngueltigesFeld() const {
  const int jahr = ParseLeadingInt(Text(kJahr));
  if (jahr < kErstesJahr || jahr > kLetztesJahr) return kJahr;
  for (const Feld feld : {kJahresSoll, kWochenSoll, kMonatsSoll})
    if (!ParseDecimalInput(Text(feld))) return feld;
  return std::nullopt;
}

bool CJahresplanEingabe::Uebernimm() {
  if (const std::optional<Feld> feld = UngueltigesFeld()) {
    Prompt().MessageBox(*feld == kJahr ? kMeldungJahr : kMeldungKeineZahl, PromptButtons::Ok, PromptIcon::Exclamation);
    return false;
  }
  // The dereferences below rely on UngueltigesFeld having just parsed the same texts successfully.
  m_werte.jahr = ParseLeadingInt(Text(kJahr));
  m_werte.jahresSoll = *ParseDecimalInput(Text(kJahresSoll));
  m_werte.wochenSoll = *ParseDecimalInput(Text(kWochenSoll));
  m_werte.monatsSoll = *ParseDecimalInput(Text(kMonatsSoll));
  return true;
}

bool CJahresplanEingabe::VerlasseFeld(Feld feld) {
  // This may show a message. Once it succeeds, m_werte holds the texts' values even when false is
  // returned further down.
  if (!Uebernimm()) return false;
  CJahresplanWerte& w = m_werte;
  switch (feld) {
    case kJahresSoll:
      if (!Gegeben(w.jahresSoll) || !Leer(w.wochenSoll) || !Leer(w.monatsSoll)) return false;
      // Cut, not rounded, to three decimals: 2002 hours a year give 38.5 a week and 166.833 a
      // month.
      w.wochenSoll = Endlich(std::trunc(w.jahresSoll * 1000.0 / 52.0) / 1000.0);
      w.monatsSoll = Endlich(std::trunc(w.jahresSoll * 1000.0 / 12.0) / 1000.0);
      break;
    case kMonatsSoll:
      if (!Gegeben(w.monatsSoll) || !Leer(w.jahresSoll) || !Leer(w.wochenSoll)) return false;
      w.jahresSoll = Endlich(w.monatsSoll * 12.0);
      // Derived by way of the year and not cut: 160 hours a month give 1920 a year and about
      // 36.923 a week.
      w.wochenSoll = w.jahresSoll / 52.0;
      break;
    case kWochenSoll:
      if (!Gegeben(w.wochenSoll) || !Leer(w.jahresSoll) || !Leer(w.monatsSoll)) return false;
      // Here 38.5 hours a week give 2002 a year, and a twelfth of that for the month.
      w.jahresSoll = Endlich(w.wochenSoll * 52.0);
      w.monatsSoll = w.jahresSoll / 12.0;
      break;
    default:
      return false;
  }
  Zeige();
  return true;
}
