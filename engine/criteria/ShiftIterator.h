// A cursor over the cyclic days of a plan: steps a day forward or back,
// reads its cell, looks at the same weekday in other week rows, and copies
// itself so that a criterion can remember where it began.
#pragma once

#include "Ref.h"
#include "Shift.h"
#include "TypeName.h"
#include "Week_Day.h"

class ShiftIterator {
 public:
  ShiftIterator() = default;
  ShiftIterator(const ShiftIterator&) = default;
  ShiftIterator& operator=(const ShiftIterator&) = default;
  virtual ~ShiftIterator() = default;

  // The shift in the cell at the current position.
  virtual const Shift& Current() const = 0;
  // One day forward or back along the cycle of the plan.
  virtual ShiftIterator& operator++() = 0;
  virtual ShiftIterator& operator--() = 0;
  // An iterator of another class is always different.
  virtual bool operator!=(const ShiftIterator& other) const = 0;
  virtual bool operator==(const ShiftIterator& other) const { return !(*this != other); }
  // Throws ConditionException for an iterator of another class.
  virtual bool operator>=(const ShiftIterator& other) const = 0;
  // The shift on the current weekday k week rows away, cyclic.
  virtual Shift At(int k) const = 0;
  virtual Week_Day GetDay() const = 0;
  virtual int GetWeek() const = 0;
  // A new copy of the iterator's own class.
  virtual Ref<ShiftIterator> Clone() const = 0;
};

DRAVENKOR_TYPE_NAME(ShiftIterator);
