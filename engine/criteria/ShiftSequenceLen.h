// "lg": blocks of working days (any shift but the free one; an empty cell
// is a break too) must be min to max days long. Every day beyond the
// max-th counts 1 on that day; a block that ends too short counts the days
// it lacks, on the first day after it. The block before the first break
// after a restart is left to WrapUp, which joins it with the block that runs
// over the end of the cycle.
#pragma once

#include "Condition.h"
#include "Shift.h"
#include "TypeName.h"
#include "VectorStack.h"

class ShiftSequenceLen final : public Condition {
 public:
  ShiftSequenceLen(int id, int rank, int min, int max);
  ShiftSequenceLen(const ShiftSequenceLen&) = default;
  ShiftSequenceLen& operator=(const ShiftSequenceLen&) = default;
  ~ShiftSequenceLen() override = default;

  // Pushes nothing when max < 1; else one day, then more while the day
  // reached is a working day, max days at most.
  void WrapUp(int& count, VectorStack<bool>& changes) override;
  void Reset() override;
  void Forward() override;
  void Backward() override;
  Condition* Clone() const override;

  static bool IsWorkingDay(const Shift& shift) { return !shift.IsFree() && !shift.IsEmpty(); }

  int GetMin() const { return m_Min; }
  int GetMax() const { return m_Max; }
  // The length of the block of working days that ends on the current day.
  int GetRun() const { return m_Run; }
  // A free day or an empty cell came since the last reset.
  bool HasSeenBreak() const { return m_SeenBreak; }

  // The state before one push, so that a step back restores it exactly
  // wherever the cursor stands in the cycle.
  struct Step {
    int run = 0;
    bool seenBreak = false;
    int count = 0;
  };

 private:
  int m_Min;
  int m_Max;
  bool m_SeenBreak = false;
  int m_Run = 0;
  VectorStack<Step> m_Steps{16};
};

DRAVENKOR_TYPE_NAME(ShiftSequenceLen);
DRAVENKOR_TYPE_NAME(ShiftSequenceLen::Step);
