// The six time definitions: night work and weekend, each a begin and an end.
// Times of day are date-and-time values of 1 January 2001, local time, at the
// hour and minute given; a day is an index into the weekday list below.
#pragma once

#include <string>

#include "TimeValue.h"
#include "Wochenzeit.h"

class CArchive;

struct CZeitWerte {
  CTimeValue nachtBeginn;
  CTimeValue nachtEnde;
  int wochenendeBeginnTag = 0;
  CTimeValue wochenendeBeginn;
  int wochenendeEndeTag = 0;
  CTimeValue wochenendeEnde;

  // Equal only when every whole date-and-time value is equal.
  bool operator==(const CZeitWerte&) const = default;

  // The document's time block: int32 weekend begin day, time weekend begin,
  // int32 weekend end day, time weekend end, time night begin, time night end.
  void Serialize(CArchive& ar);

  // 1 January 2001, hh:mm:00 local time.
  static CTimeValue Uhrzeit(int stunde, int minute);
};

// The weekday list below holds each day of a week once.
inline constexpr int kAnzahlWochentage = kTageProWoche;

// "Freitag", "Samstag", "Sonntag", "Montag", "Dienstag", "Mittwoch",
// "Donnerstag" for 0 to 6; empty for any other index.
std::string GetWochentagName(int index);
// The weekday with Monday = 0 of a list index: (index + 4) mod 7.
int WochentagMontagNull(int index);
