/*
 * Converts between a count of seconds and local calendar fields through the C library, in the
 * process's time zone both ways.
 */
#include "TimeValue.h"

#include <ctime>

namespace {

std::tm Split(std::int64_t seconds) {
  std::tm parts{};
  const std::time_t t = static_cast<std::time_t>(seconds);
  // Fills the caller's struct, not the buffer that localtime shares between calls.
  localtime_r(&t, &parts);
  return parts;
}

}  // namespace

CTimeValue CTimeValue::FromLocal(int year, int month, int day, int hour, int minute, int second) {
  std::tm parts{};
  parts.tm_year = year - 1900;
  parts.tm_mon = month - 1;
  parts.tm_mday = day;
  parts.tm_hour = hour;
  parts.tm_min = minute;
  parts.tm_sec = second;
  // Lets mktime work out whether daylight saving time applies on that date.
  parts.tm_isdst = -1;
  return CTimeValue(static_cast<std::int64_t>(std::mktime(&parts)));
}

int CTimeValue::GetYear() const { return Split(m_seconds).tm_year + 1900; }
int CTimeValue::GetMonth() const { return Split(m_seconds).tm_mon + 1; }
int CTimeValue::GetDay() const { return Split(m_seconds).tm_mday; }
int CTimeValue::GetHour() const { return Split(m_seconds).tm_hour; }
int CTimeValue::GetMinute() const { return Split(m_seconds).tm_min; }
int CTimeValue::GetSecond() const { return Split(m_seconds).tm_sec; }
