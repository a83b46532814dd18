// The length of a shift or of the part of one on a single day.
#pragma once

#include "Duration.h"
#include "TypeName.h"

class ShiftDuration : public Duration {
 public:
  constexpr ShiftDuration() = default;
  explicit ShiftDuration(unsigned minutes);
  ShiftDuration(unsigned hours, unsigned minutes);
  explicit ShiftDuration(const Duration& d) : Duration(d) {}
  ShiftDuration(const ShiftDuration&) = default;
  ShiftDuration& operator=(const ShiftDuration&) = default;
  ~ShiftDuration() override = default;

  // Replaces the value by that many minutes.
  ShiftDuration& operator=(unsigned minutes);
};

DRAVENKOR_TYPE_NAME(ShiftDuration);
