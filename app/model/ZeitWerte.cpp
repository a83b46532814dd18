/*
 * Stores the six time definitions and translates day indexes that begin with Friday. The order of
 * the exchanges is the file layout.
 */
#include "ZeitWerte.h"

#include "Archive.h"

void CZeitWerte::Serialize(CArchive& ar) {
  ar.Exchange(wochenendeBeginnTag);
  ar.Exchange(wochenendeBeginn);
  ar.Exchange(wochenendeEndeTag);
  ar.Exchange(wochenendeEnde);
  ar.Exchange(nachtBeginn);
  ar.Exchange(nachtEnde);
}

CTimeValue CZeitWerte::Uhrzeit(int stunde, int minute) { return CTimeValue::FromLocal(2001, 1, 1, stunde, minute, 0); }

std::string GetWochentagName(int index) {
  static const char* const kNamen[kAnzahlWochentage] = {"Freitag",  "Samstag",  "Sonntag",   "Montag",
                                                        "Dienstag", "Mittwoch", "Donnerstag"};
  if (index < 0 || index >= kAnzahlWochentage) return std::string();
  return kNamen[index];
}

// Friday, index 0, gives 4 and Monday, index 3, gives 0. Adding 7 keeps small negative indexes in
// range: -1 gives 3.
int WochentagMontagNull(int index) { return ((index % kTageProWoche) + kTageProWoche + 4) % kTageProWoche; }
