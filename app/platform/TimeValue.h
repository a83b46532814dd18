// The 32-bit date-and-time value of the files: seconds since 1970 of a local
// date and time, split and built in the process's time zone.
#pragma once

#include <compare>
#include <cstdint>

class CTimeValue {
 public:
  CTimeValue() = default;
  explicit CTimeValue(std::int64_t seconds) : m_seconds(seconds) {}

  // The local date and time given; fields outside their range carry over
  // (25:00 is 01:00 of the next day).
  static CTimeValue FromLocal(int year, int month, int day, int hour, int minute, int second = 0);

  std::int64_t GetSeconds() const { return m_seconds; }
  int GetYear() const;
  int GetMonth() const;  // 1-12
  int GetDay() const;    // 1-31
  int GetHour() const;
  int GetMinute() const;
  int GetSecond() const;

  auto operator<=>(const CTimeValue&) const = default;

 private:
  std::int64_t m_seconds = 0;
};
