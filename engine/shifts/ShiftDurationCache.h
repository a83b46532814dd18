// The durations of every shift code, read from the registry once per code
// on first use, so that a criterion's pushes take no registry lock. A code
// keeps the durations it had when it was first asked for.
#pragma once

#include "Shift.h"
#include "ShiftDurations.h"
#include "TypeName.h"

class ShiftDurationCache {
 public:
  ShiftDurationCache() = default;
  ShiftDurationCache(const ShiftDurationCache&) = delete;
  ShiftDurationCache& operator=(const ShiftDurationCache&) = delete;
  virtual ~ShiftDurationCache() = default;

  // The registered durations of the shift; a code outside the registry's
  // range reads as zero durations, as the registry gives it.
  const ShiftDurations& Of(const Shift& shift) {
    const int code = shift.GetCode();
    if (code < 0 || code >= Shift::CodeCount) return m_Outside;
    if (!m_Known[code]) Fill(shift);
    return m_Entries[code];
  }

 private:
  void Fill(const Shift& shift);

  ShiftDurations m_Entries[Shift::CodeCount];
  bool m_Known[Shift::CodeCount] = {};
  const ShiftDurations m_Outside{};
};

DRAVENKOR_TYPE_NAME(ShiftDurationCache);
