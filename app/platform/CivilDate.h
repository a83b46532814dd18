// A calendar date of the Gregorian calendar, for the year plan, the holidays
// and the shift calendar. Weekdays count Monday = 0 to Sunday = 6.
#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "TimeValue.h"

class CCivilDate {
 public:
  CCivilDate() = default;
  // No check: a date outside its month is the caller's error (see IsValid).
  CCivilDate(int year, int month, int day) : m_year(year), m_month(month), m_day(day) {}

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);  // 0 for a month outside 1-12
  static int DaysInYear(int year);
  // The local date of a time value; and local midnight of a date.
  static CCivilDate FromTime(const CTimeValue& time);
  CTimeValue ToLocalMidnight() const;

  int GetYear() const { return m_year; }
  int GetMonth() const { return m_month; }
  int GetDay() const { return m_day; }
  bool IsValid() const;

  // "TT.MM.JJJJ", the form in which dates are shown and typed.
  std::string ToText() const;
  // A typed date: day and month of one or two digits and a year of four
  // digits, separated by points, blanks around it allowed ("6.1.2027",
  // "06.01.2027"). False (date unchanged) for anything else, year 0000 or a
  // day its month does not have.
  static bool FromText(std::string_view text, CCivilDate& date);

  int GetDayOfYear() const;  // 1 January is day 0
  int GetWeekday() const;    // Monday = 0 ... Sunday = 6
  CCivilDate AddDays(long days) const;
  // Days from other to this date (negative when this date is earlier).
  long DaysSince(const CCivilDate& other) const;

  auto operator<=>(const CCivilDate&) const = default;

 private:
  long ToDayNumber() const;  // days since 1970-01-01
  static CCivilDate FromDayNumber(long days);

  int m_year = 1970;
  int m_month = 1;
  int m_day = 1;
};
