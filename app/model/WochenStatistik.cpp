/*
 * Holds five figures for a plan week and a text for each. They are summed from the row's shift
 * types, set directly, or read from a document, and all three ways end in SetzeTexte so that the
 * texts match the numbers. Only the numbers are stored.
 */
#include "WochenStatistik.h"

#include "Archive.h"
#include "LoadVersion.h"
#include "Numbers.h"
#include "Schichttyp.h"
#include "WochenZeile.h"
#include "Wochenzeit.h"
#include "ZeitWerte.h"

// These texts stand until the first calculation, setting or loading, which brings two decimals.
CWochenStatistik::CWochenStatistik()
    : m_arbeitText(".0"), m_nachtText(".0"), m_wochenendeText(".0"), m_sonntagText(".0"), m_anzahlText(".0") {}

void CWochenStatistik::Berechne(const CWochenZeile& zeile, const std::vector<CSchichttyp>& typen,
                                const CZeitWerte& zeiten) {
  // Reset first, so that repeated calls do not add up.
  m_arbeit = m_nacht = m_wochenende = m_sonntag = m_anzahl = 0.0;
  for (int d = 0; d < kTageProWoche; ++d) {
    const std::string code = zeile.GetSchicht(d);
    if (code == "* ") continue;
    const CSchichttyp* typ = FindeSchichttyp(typen, code);
    if (typ == nullptr) continue;
    m_arbeit += typ->GetDauer();
    m_nacht += typ->GetNachtstunden(zeiten);
    // Weekend and Sunday hours depend on the weekday, working and night hours on the shift type
    // alone.
    m_wochenende += typ->GetWochenendstunden(zeiten, d);
    m_sonntag += typ->GetSonntagsstunden(d);
    m_anzahl += 1.0;
  }
  SetzeTexte();
}

void CWochenStatistik::Setze(double arbeit, double nacht, double wochenende, double sonntag, double anzahl) {
  m_arbeit = arbeit;
  m_nacht = nacht;
  m_wochenende = wochenende;
  m_sonntag = sonntag;
  m_anzahl = anzahl;
  SetzeTexte();
}

// 7 hours 30 minutes become 7.5.
void CWochenStatistik::Setze(int arbeitStd, int arbeitMin, int nachtStd, int nachtMin, int wochenendeStd,
                             int wochenendeMin, int sonntagStd, int sonntagMin) {
  Setze(arbeitStd + arbeitMin / 60.0, nachtStd + nachtMin / 60.0, wochenendeStd + wochenendeMin / 60.0,
        sonntagStd + sonntagMin / 60.0, 0.0);
}

void CWochenStatistik::SetzeTexte() {
  m_arbeitText = FormatC("%.2f", m_arbeit);
  m_nachtText = FormatC("%.2f", m_nacht);
  m_wochenendeText = FormatC("%.2f", m_wochenende);
  m_sonntagText = FormatC("%.2f", m_sonntag);
  m_anzahlText = FormatC("%.2f", m_anzahl);
}

void CWochenStatistik::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_nacht << m_sonntag << m_arbeit << m_wochenende << m_anzahl;
    return;
  }
  const int version = GetCurrentLoadVersion();
  // A negative load version is read in the newest layout too.
  if (version >= 21 || version < 0) {
    ar >> m_nacht >> m_sonntag >> m_arbeit >> m_wochenende >> m_anzahl;
  } else if (version >= 11) {
    // Working time as "hours.minutes"; the other values stay 0.
    std::string text;
    ar >> text;
    // The part after the point is minutes, not a decimal fraction: "38.30" gives 38 + 30 / 60 =
    // 38.5.
    const int stunden = ParseLeadingInt(text);
    const std::size_t punkt = text.find('.');
    const int minuten = punkt == std::string::npos ? 0 : ParseLeadingInt(std::string_view(text).substr(punkt + 1));
    m_arbeit = stunden + minuten / 60.0;
    m_nacht = m_wochenende = m_sonntag = m_anzahl = 0.0;
  } else {
    // Versions below 11 have no bytes for these values, so nothing may be read here or the
    // following data would shift.
    m_arbeit = m_nacht = m_wochenende = m_sonntag = m_anzahl = 0.0;
  }
  SetzeTexte();
}
