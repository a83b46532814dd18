/*
 * Measures the length between two clock times and cuts a shift at midnight, using checked
 * arithmetic that throws instead of wrapping.
 */
#include "Time.h"

#include "ShiftDuration.h"

Time::Time(unsigned hours, unsigned minutes) : Duration(MakeDuration(hours, minutes)) {}

void Time::DurationSince(const Time& start, ShiftDuration& out) const {
  Duration length;
  if (start.Compare(*this) <= 0) {
    length = *this;
    length -= start;
  } else {
    // 22:00 to 06:00 gives 24 h - 22 h + 6 h = 8 h.
    length = Duration::FromHours(24);
    length -= start;
    length += *this;
  }
  out = ShiftDuration(length);
}

void SplitAtMidnight(const ShiftTime& start, const ShiftDuration& duration, ShiftDuration& partOnStartDay,
                     ShiftDuration& partOnNextDay) {
  Duration end = start;
  end += duration;
  const ShiftTime midnight(24, 0);
  // 22:00 plus 8 h is 30:00: 2 h and 6 h. Ending exactly at 24:00 leaves nothing for the next day.
  if (end.Compare(midnight) > 0) {
    ShiftDuration onStartDay;
    midnight.DurationSince(start, onStartDay);
    ShiftDuration rest = duration;
    rest -= onStartDay;
    partOnStartDay = onStartDay;
    partOnNextDay = rest;
  } else {
    partOnStartDay = duration;
    partOnNextDay = ShiftDuration();
  }
}
