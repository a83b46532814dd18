// A shift's whole duration with its parts before and after midnight.
#pragma once

#include "ShiftDuration.h"
#include "TypeName.h"

class Shift;

class ShiftDurations {
 public:
  ShiftDurations() = default;
  // The values registered for the shift.
  explicit ShiftDurations(const Shift& shift);
  ShiftDurations(const ShiftDurations&) = default;
  ShiftDurations& operator=(const ShiftDurations&) = default;
  virtual ~ShiftDurations() = default;

  const ShiftDuration& GetDuration() const { return m_Duration; }
  const ShiftDuration& GetPartOnStartDay() const { return m_PartOnStartDay; }
  const ShiftDuration& GetPartOnNextDay() const { return m_PartOnNextDay; }

 private:
  ShiftDuration m_Duration;
  ShiftDuration m_PartOnStartDay;
  ShiftDuration m_PartOnNextDay;
};

DRAVENKOR_TYPE_NAME(ShiftDurations);
