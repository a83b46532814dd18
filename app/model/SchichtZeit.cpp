#include "SchichtZeit.h"

#include <cstdio>

#include "ZeitWerte.h"

CSchichtZeit::CSchichtZeit() : m_kurzbezeichnung("  ") {}

CSchichtZeit::CSchichtZeit(const std::string& kurz, const std::string& beschreibung, int beginnStd, int beginnMin,
                           int endeStd, int endeMin, int pauseStd, int pauseMin)
    : m_beginn{beginnStd, beginnMin},
      m_ende{endeStd, endeMin},
      m_pause{pauseStd, pauseMin},
      m_beschreibung(beschreibung),
      m_kurzbezeichnung(kurz) {}

CSchichtZeit& CSchichtZeit::operator=(const CSchichtZeit& other) {
  m_beginn = other.m_beginn;
  m_ende = other.m_ende;
  m_pause = other.m_pause;
  m_beschreibung = other.m_beschreibung;
  // A default-constructed shift has two blanks here, so assigning one does replace the name.
  if (other.m_kurzbezeichnung.size() == 2) m_kurzbezeichnung = other.m_kurzbezeichnung;
  return *this;
}

void CSchichtZeit::Netto(int& stunden, int& minuten) const {
  // 64-bit intermediates: the fields are not validated.
  long long h = static_cast<long long>(m_ende.m_stunden) - m_beginn.m_stunden;
  long long m = static_cast<long long>(m_ende.m_minuten) - m_beginn.m_minuten;
  if (m < 0) {
    // Borrows whole hours, rounded up: -30 minutes borrow one hour and become 30, -61 borrow two
    // and become 59.
    const long long k = (59 - m) / 60;
    h -= k;
    m += 60 * k;
  }
  // 22:00 to 06:00 gives -16, which one added day turns into 8.
  if (h < 0) h += 24 * ((23 - h) / 24);  // ends on the next day

  long long h2 = h - m_pause.m_stunden;
  long long m2 = m - m_pause.m_minuten;
  if (m2 < 0) {
    const long long k = (59 - m2) / 60;
    h2 -= k;
    m2 += 60 * k;
  }
  if (h2 < 0) {
    // The pause is longer than the shift.
    stunden = 0;
    minuten = 0;
    return;
  }
  stunden = static_cast<int>(h2);
  minuten = static_cast<int>(m2);
}

int CSchichtZeit::GetDauerStunden() const {
  int h = 0, m = 0;
  Netto(h, m);
  return h;
}

int CSchichtZeit::GetDauerMinuten() const {
  int h = 0, m = 0;
  Netto(h, m);
  return m;
}

double CSchichtZeit::GetDauer() const {
  int h = 0, m = 0;
  Netto(h, m);
  return h + m / 60.0;
}

std::string CSchichtZeit::GetDauerText() const {
  int h = 0, m = 0;
  Netto(h, m);
  return CUhrzeit{h, m}.GetText();
}

double CSchichtZeit::GetUeberlappung(int d, CWochenzeit U, CWochenzeit V) const {
  CWochenzeit E = V;
  if (V <= U) E.m_tag += kTageProWoche;  // the window wraps over the end of the week
  const int sd = d < U.m_tag - 1 ? d + kTageProWoche : d;
  const CWochenzeit S{sd, m_beginn.m_stunden, m_beginn.m_minuten};
  CWochenzeit T{sd, m_ende.m_stunden, m_ende.m_minuten};
  if (T <= S) T.m_tag += 1;
  if (E <= S || T <= U) return 0.0;
  const CWochenzeit A = S < U ? U : S;
  const CWochenzeit B = T < E ? T : E;
  const double x = (B.m_tag - A.m_tag) * 24.0 + (double(B.m_stunde) - A.m_stunde) +
                   (double(B.m_minute) - A.m_minute) / 60.0 - (m_pause.m_stunden + m_pause.m_minuten / 60.0);
  return x > 0.0 ? x : 0.0;
}

double CSchichtZeit::GetNachtstunden(const CZeitWerte& zeiten) const {
  const CWochenzeit U{0, zeiten.nachtBeginn.GetHour(), zeiten.nachtBeginn.GetMinute()};
  CWochenzeit V{0, zeiten.nachtEnde.GetHour(), zeiten.nachtEnde.GetMinute()};
  if (V <= U) {
    // The night that ends on the shift's day plus the one that begins on it.
    V.m_tag = 1;
    // For a night from 22:00 to 06:00, a shift from 04:00 to 12:00 gets 2 hours from the first
    // term and 0 from the second; one from 22:00 to 06:00 gets 0 and 8, before the pause.
    return GetUeberlappung(1, U, V) + GetUeberlappung(0, U, V);
  }
  // A night within one day: that of the shift's day plus that of the next
  // day, which a shift across midnight reaches.
  return GetUeberlappung(0, U, V) + GetUeberlappung(-1, U, V);
}

double CSchichtZeit::GetWochenendstunden(const CZeitWerte& zeiten, int d) const {
  const CWochenzeit U{WochentagMontagNull(zeiten.wochenendeBeginnTag), zeiten.wochenendeBeginn.GetHour(),
                      zeiten.wochenendeBeginn.GetMinute()};
  const CWochenzeit V{WochentagMontagNull(zeiten.wochenendeEndeTag), zeiten.wochenendeEnde.GetHour(),
                      zeiten.wochenendeEnde.GetMinute()};
  return GetUeberlappung(d, U, V);
}

double CSchichtZeit::GetSonntagsstunden(int d) const {
  // Sunday, the last day of the week, 00:00 to Monday 00:00.
  return GetUeberlappung(d, CWochenzeit{kTageProWoche - 1, 0, 0}, CWochenzeit{0, 0, 0});
}
