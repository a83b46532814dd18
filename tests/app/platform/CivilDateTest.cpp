/*
 * Checks CCivilDate as a plain calendar date: leap years, month lengths, day of year, weekday,
 * stepping by days, conversion to and from local time, and the German day.month.year text.
 * Expected values are written out as literals, so the class is measured against the calendar and
 * not against itself. The local-time test also goes through CTimeValue and depends on the process
 * time zone, while the others need no outside setting. Parsing is checked from both sides:
 * accepted texts must give the exact date, and refused ones must leave the caller's date as it
 * was.
 */
#include <utility>

#include <gtest/gtest.h>

#include "CivilDate.h"
#include "TimeValue.h"

// A year divisible by 100 is a leap year only if 400 divides it too, hence 2000 but not 1900 or
// 2100. Month 13 yields a length of 0, and an impossible date such as 29.02.2023 can be
// constructed and is only reported by IsValid.
TEST(CivilDate, LeapYearsAndMonthLengths) {
  EXPECT_TRUE(CCivilDate::IsLeapYear(2000));
  EXPECT_TRUE(CCivilDate::IsLeapYear(2024));
  EXPECT_FALSE(CCivilDate::IsLeapYear(1900));
  EXPECT_FALSE(CCivilDate::IsLeapYear(2023));
  EXPECT_EQ(CCivilDate::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(CCivilDate::DaysInMonth(2100, 2), 28);
  EXPECT_EQ(CCivilDate::DaysInMonth(2023, 12), 31);
  EXPECT_EQ(CCivilDate::DaysInMonth(2023, 13), 0);
  EXPECT_EQ(CCivilDate::DaysInYear(2024), 366);
  EXPECT_FALSE(CCivilDate(2023, 2, 29).IsValid());
  EXPECT_TRUE(CCivilDate(2024, 2, 29).IsValid());
}

TEST(CivilDate, DayOfYearAndWeekday) {
  // Both numbers count from zero: 1 January is day 0 and Monday is weekday 0. For 1 March 2024
  // that gives 31 + 29 = 60, and weekday 4 is a Friday. The pair around 1 January 1970 shows that
  // the weekday runs on without a jump before that day.
  struct Case {
    CCivilDate date;
    int dayOfYear;
    int weekday;
  };
  const Case cases[] = {
      {{2001, 1, 1}, 0, 0},   // Monday
      {{2023, 1, 1}, 0, 6},   // Sunday
      {{2024, 3, 1}, 60, 4},  // after 29 February
      {{2023, 12, 31}, 364, 6}, {{2024, 12, 31}, 365, 1}, {{1970, 1, 1}, 0, 3}, {{1969, 12, 31}, 364, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.date.GetDayOfYear(), c.dayOfYear) << c.date.GetYear() << "-" << c.date.GetMonth();
    EXPECT_EQ(c.date.GetWeekday(), c.weekday) << c.date.GetYear() << "-" << c.date.GetMonth();
  }
}

TEST(CivilDate, StepsByCalendarDays) {
  EXPECT_EQ(CCivilDate(2024, 2, 28).AddDays(1), CCivilDate(2024, 2, 29));
  EXPECT_EQ(CCivilDate(2023, 2, 28).AddDays(1), CCivilDate(2023, 3, 1));
  EXPECT_EQ(CCivilDate(2023, 12, 31).AddDays(1), CCivilDate(2024, 1, 1));
  EXPECT_EQ(CCivilDate(2024, 1, 1).AddDays(-1), CCivilDate(2023, 12, 31));
  EXPECT_EQ(CCivilDate(2024, 1, 1).AddDays(366), CCivilDate(2025, 1, 1));
  // The difference is signed and counts from the argument to the object, so an earlier date gives
  // a negative number.
  EXPECT_EQ(CCivilDate(2025, 1, 1).DaysSince(CCivilDate(2024, 1, 1)), 366);
  EXPECT_EQ(CCivilDate(1999, 12, 31).DaysSince(CCivilDate(2000, 1, 1)), -1);
  // Walking a whole year day by day gives each day of the year once.
  CCivilDate d(2024, 1, 1);
  for (int i = 0; i < 366; ++i, d = d.AddDays(1)) ASSERT_EQ(d.GetDayOfYear(), i);
  EXPECT_EQ(d, CCivilDate(2025, 1, 1));
}

TEST(CivilDate, LocalTimeAcrossSummerTime) {
  // TZ is Europe/Berlin: 31 March 2024 has 23 hours.
  const CTimeValue a = CCivilDate(2024, 3, 31).ToLocalMidnight();
  const CTimeValue b = CCivilDate(2024, 4, 1).ToLocalMidnight();
  // The clock skips an hour in that night, so the two midnights lie 82800 seconds apart. Adding a
  // fixed 86400 seconds per day would miss the second midnight, which is why days are stepped on
  // the calendar.
  EXPECT_EQ(b.GetSeconds() - a.GetSeconds(), 23 * 3600);
  EXPECT_EQ(CCivilDate::FromTime(b), CCivilDate(2024, 4, 1));
  // Hour 25 is past the end of the day and carries over: 1 January 25:30 becomes 2 January 01:30.
  const CTimeValue t = CTimeValue::FromLocal(2001, 1, 1, 25, 30);
  EXPECT_EQ(CCivilDate::FromTime(t), CCivilDate(2001, 1, 2));
  EXPECT_EQ(t.GetHour(), 1);
  EXPECT_EQ(t.GetMinute(), 30);
}

TEST(CivilDate, ShownAndTypedAsDayMonthYear) {
  EXPECT_EQ(CCivilDate(2027, 1, 6).ToText(), "06.01.2027");
  EXPECT_EQ(CCivilDate(2026, 12, 19).ToText(), "19.12.2026");
  EXPECT_EQ(CCivilDate(987, 3, 4).ToText(), "04.03.0987");

  // Day and month may have one or two digits, and blanks around the whole text are ignored. The
  // year always has four digits here, so year 1 is typed as 0001.
  const std::pair<const char*, CCivilDate> gut[] = {{"06.01.2027", {2027, 1, 6}},     {"6.1.2027", {2027, 1, 6}},
                                                    {" 19.12.2026 ", {2026, 12, 19}}, {"29.02.2024", {2024, 2, 29}},
                                                    {"31.12.9999", {9999, 12, 31}},   {"01.01.0001", {1, 1, 1}}};
  for (const auto& [text, erwartet] : gut) {
    CCivilDate datum;
    EXPECT_TRUE(CCivilDate::FromText(text, datum)) << text;
    EXPECT_EQ(datum, erwartet) << text;
  }
  for (const char* schlecht : {"", "12/19/2026", "2026-12-19", "19.12.26", "19.12.20261", "019.12.2026", "19..2026",
                               "29.02.2023", "31.04.2026", "0.1.2026", "1.13.2026", "1.1.0000", "1.1.2026x",
                               "1. 1.2026", "+1.1.2026", "19.12.2026.", "TT.MM.JJJJ",
                               // Digit runs too long for any part, never accumulated.
                               "9999999999", "99999999999999999999", "1.1.99999999999", "1.99999999999.2026",
                               "0000000000001.1.2026", "19.12.202600000000000"}) {
    // Starts from a valid date that none of the texts contains, so a parser that wrote even one
    // part before refusing would be noticed.
    CCivilDate datum(2000, 5, 5);
    EXPECT_FALSE(CCivilDate::FromText(schlecht, datum)) << schlecht;
    EXPECT_EQ(datum, CCivilDate(2000, 5, 5)) << schlecht;
  }
}
