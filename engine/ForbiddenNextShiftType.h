// "vs": one forbidden pair of shift kinds. A day of kind `to` right after a
// day of kind `from` is a violation, marked on the second day. An empty cell
// reads as another working shift.
#pragma once

#include "Condition.h"
#include "Shift.h"
#include "TypeName.h"
#include "VectorStack.h"

class ForbiddenNextShiftType : public Condition {
public:
  ForbiddenNextShiftType(int id, int rank, Shift::ShiftType from, Shift::ShiftType to);
  ForbiddenNextShiftType(const ForbiddenNextShiftType&) = default;
  ForbiddenNextShiftType& operator=(const ForbiddenNextShiftType&) = default;
  ~ForbiddenNextShiftType() override = default;

  // One more day: the transition from the plan's last day into its first.
  void WrapUp(int& count, VectorStack<bool>& changes) override;
  void Reset() override {
    m_First = true;
    m_Days = 0;
  }
  // The first step after a reset comes from the restart position and is
  // left to WrapUp.
  void Forward() override;
  void Backward() override;
  Condition* Clone() const override { return CloneOf(*this); }

  Shift::ShiftType GetFrom() const { return m_From; }
  Shift::ShiftType GetTo() const { return m_To; }

private:
  bool Forbidden(const Shift& prev, const Shift& next) const {
    return prev.GetType() == m_From && next.GetType() == m_To;
  }

  Shift::ShiftType m_From;
  Shift::ShiftType m_To;
  bool m_First = false;
  // Days pushed since the first push after a reset; 0 before it, or when
  // no reset came first.
  int m_Days = 0;
};

DRAVENKOR_TYPE_NAME(ForbiddenNextShiftType);
