/*
 * Calendar dates are checked, converted to and from text, and moved by whole days. Day arithmetic
 * runs through one linear scale: ToDayNumber turns a date into days since 1970-01-01,
 * FromDayNumber turns such a count back, and AddDays, DaysSince and GetWeekday build on them. The
 * constructor accepts impossible dates, so FromText tests IsValid before it hands a date out.
 */
#include "CivilDate.h"

bool CCivilDate::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The 0 for a bad month makes IsValid fail for every day, because no day is both at least 1 and at
// most 0.
int CCivilDate::DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return (month == 2 && IsLeapYear(year)) ? 29 : kDays[month - 1];
}

int CCivilDate::DaysInYear(int year) { return IsLeapYear(year) ? 366 : 365; }

bool CCivilDate::IsValid() const { return m_day >= 1 && m_day <= DaysInMonth(m_year, m_month); }

CCivilDate CCivilDate::FromTime(const CTimeValue& time) {
  return CCivilDate(time.GetYear(), time.GetMonth(), time.GetDay());
}

CTimeValue CCivilDate::ToLocalMidnight() const { return CTimeValue::FromLocal(m_year, m_month, m_day, 0, 0, 0); }

std::string CCivilDate::ToText() const {
  // "%02d.%02d.%04d" without the process locale.
  std::string text;
  auto digits = [&text](int value, int width) {
    std::string part = std::to_string(value < 0 ? -value : value);
    if (value < 0) text.push_back('-');
    if (part.size() < static_cast<std::size_t>(width)) text.append(static_cast<std::size_t>(width) - part.size(), '0');
    text += part;
  };
  digits(m_day, 2);
  text.push_back('.');
  digits(m_month, 2);
  text.push_back('.');
  digits(m_year, 4);
  return text;
}

bool CCivilDate::FromText(std::string_view text, CCivilDate& date) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  int parts[3] = {0, 0, 0};
  std::size_t i = 0;
  for (int p = 0; p < 3; ++p) {
    if (p > 0) {
      if (i >= text.size() || text[i] != '.') return false;
      ++i;
    }
    // Day and month have one or two digits, the year four: a longer run is
    // refused before its next digit is taken.
    const std::size_t most = p < 2 ? 2 : 4;
    const std::size_t start = i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      if (i - start == most) return false;
      parts[p] = parts[p] * 10 + (text[i] - '0');
    }
    const std::size_t length = i - start;
    if (p < 2 ? length < 1 : length != 4) return false;
  }
  // Year 0000 has the four digits asked for and IsValid sets no limit on the year, so it needs its
  // own test.
  if (i != text.size() || parts[2] == 0) return false;
  const CCivilDate read(parts[2], parts[1], parts[0]);
  if (!read.IsValid()) return false;
  date = read;
  return true;
}

// Adds the full months before this one: 1 March gives 31 + 29 = 60 in 2024, but 59 in 2027.
int CCivilDate::GetDayOfYear() const {
  int day = m_day - 1;
  for (int m = 1; m < m_month; ++m) day += DaysInMonth(m_year, m);
  return day;
}

int CCivilDate::GetWeekday() const {
  // 1970-01-01 was a Thursday (3).
  const long r = (ToDayNumber() + 3) % 7;
  // The remainder is negative before 1970: 28.12.1969 is day -4, r is -1, and adding 7 gives 6, a
  // Sunday.
  return static_cast<int>(r < 0 ? r + 7 : r);
}

CCivilDate CCivilDate::AddDays(long days) const { return FromDayNumber(ToDayNumber() + days); }

long CCivilDate::DaysSince(const CCivilDate& other) const { return ToDayNumber() - other.ToDayNumber(); }

// Days from and to civil dates over 400-year eras.
long CCivilDate::ToDayNumber() const {
  // Years are counted from March here, so a leap day falls at the end and shifts no later month;
  // January and February belong to the year before.
  const long y = static_cast<long>(m_year) - (m_month <= 2 ? 1 : 0);
  // Division truncates towards zero; subtracting 399 first rounds negative years down, so yoe
  // stays within 0 to 399.
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long mp = (m_month + 9) % 12;
  // The fraction yields the days before each month counted from March: 0, 31, 61, 92 and so on.
  const long doy = (153 * mp + 2) / 5 + m_day - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

CCivilDate CCivilDate::FromDayNumber(long days) {
  const long z = days + 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  // Leap days are taken out before dividing by 365. The last day of an era, 146096, becomes 145999
  // and gives year 399; a plain division would give 400.
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const long d = doy - (153 * mp + 2) / 5 + 1;
  const long m = mp < 10 ? mp + 3 : mp - 9;
  const long y = yoe + era * 400 + (m <= 2 ? 1 : 0);
  return CCivilDate(static_cast<int>(y), static_cast<int>(m), static_cast<int>(d));
}
