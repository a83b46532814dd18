/*
 * Fills one cache slot, relying on Of for the range check.
 */
#include "ShiftDurationCache.h"

void ShiftDurationCache::Fill(const Shift& shift) {
  const int code = shift.GetCode();
  m_Entries[code] = ShiftDurations(shift);
  m_Known[code] = true;
}
