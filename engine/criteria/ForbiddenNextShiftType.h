// "vs": one forbidden pair of shift kinds. A day of kind `to` right after a
// day of kind `from` is a violation, marked on the second day. An empty cell
// reads as another working shift.
#pragma once

#include "Shift.h"
#include "TransitionCondition.h"
#include "TypeName.h"

class ForbiddenNextShiftType : public TransitionCondition<ForbiddenNextShiftType> {
 public:
  ForbiddenNextShiftType(int id, int rank, Shift::ShiftType from, Shift::ShiftType to);
  ForbiddenNextShiftType(const ForbiddenNextShiftType&) = default;
  ForbiddenNextShiftType& operator=(const ForbiddenNextShiftType&) = default;
  ~ForbiddenNextShiftType() override = default;

  Condition* Clone() const override { return CloneOf(*this); }

  Shift::ShiftType GetFrom() const { return m_From; }
  Shift::ShiftType GetTo() const { return m_To; }

  // The pair is the forbidden one.
  bool Counts(const Shift& prev, const Shift& next) const { return prev.GetType() == m_From && next.GetType() == m_To; }

 private:
  Shift::ShiftType m_From;
  Shift::ShiftType m_To;
};

DRAVENKOR_TYPE_NAME(ForbiddenNextShiftType);
