// "gs": shift types spread evenly over the week rows. A day counts for each
// neighbouring week row whose same weekday has the same shift type.
#pragma once

#include "Condition.h"
#include "TypeName.h"
#include "VectorStack.h"

class ShiftDistribution : public Condition {
 public:
  // `distance`: how many week rows away the comparison reaches.
  ShiftDistribution(int id, int rank, int distance);
  ShiftDistribution(const ShiftDistribution&) = default;
  ShiftDistribution& operator=(const ShiftDistribution&) = default;
  ~ShiftDistribution() override = default;

  // One more day: judges the cycle's last day.
  void WrapUp(int& count, VectorStack<bool>& changes) override;
  void Reset() override;
  // Judges the day it leaves; the first push after a reset leaves the
  // restart position and judges nothing.
  void Forward() override;
  void Backward() override;
  Condition* Clone() const override;

  int GetDistance() const { return m_Distance; }

 private:
  int m_Distance;
  // The count before each pushed day.
  VectorStack<int> m_Saved{16};
  // The next Forward is the first since the reset.
  bool m_First = true;
};

DRAVENKOR_TYPE_NAME(ShiftDistribution);
