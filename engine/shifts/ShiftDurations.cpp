/*
 * Copies all three durations within one locked registry read, so they belong together.
 */
#include "ShiftDurations.h"

#include "ShiftRegistry.h"

ShiftDurations::ShiftDurations(const Shift& shift) {
  ShiftRegistry::Instance().Read(shift.GetCode(), [this](const ShiftData& d) {
    m_Duration = d.GetDuration();
    m_PartOnStartDay = d.GetPartOnStartDay();
    m_PartOnNextDay = d.GetPartOnNextDay();
  });
}
