// Clock times as milliseconds since midnight. Hours and minutes are not
// range-checked: 25:00 is 25 hours after midnight.
#pragma once

#include "Duration.h"

class ShiftDuration;

class Time : public Duration {
 public:
  constexpr Time() = default;
  Time(unsigned hours, unsigned minutes);
  Time(const Time&) = default;
  Time& operator=(const Time&) = default;
  ~Time() override = default;

  // Called on the end time: the length from start to this end, across
  // midnight when the end lies before the start. Equal times give 0.
  void DurationSince(const Time& start, ShiftDuration& out) const;
};

// The start or end time of a shift.
class ShiftTime : public Time {
 public:
  constexpr ShiftTime() = default;
  ShiftTime(unsigned hours, unsigned minutes) : Time(hours, minutes) {}
  ShiftTime(const ShiftTime&) = default;
  ShiftTime& operator=(const ShiftTime&) = default;
  ~ShiftTime() override = default;
};

// Splits a shift's whole duration at the midnight after its start. A start
// later than 24:00 throws MultipleUnsignedOverflow.
void SplitAtMidnight(const ShiftTime& start, const ShiftDuration& duration, ShiftDuration& partOnStartDay,
                     ShiftDuration& partOnNextDay);
