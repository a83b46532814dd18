/*
 * Splits the duration into locals before touching any member, so a split that throws changes
 * nothing.
 */
#include "ShiftData.h"

void ShiftData::Set(const ShiftName& name, const ShiftTime& start, const ShiftDuration& duration) {
  ShiftDuration onStartDay;
  ShiftDuration onNextDay;
  SplitAtMidnight(start, duration, onStartDay, onNextDay);
  m_Name = name;
  m_Start = start;
  m_Duration = duration;
  m_PartOnStartDay = onStartDay;
  m_PartOnNextDay = onNextDay;
}
