// A set of shift kinds, ordered by their values.
#pragma once

#include <set>

#include "Shift.h"
#include "TypeName.h"

class ShiftTypeSet : public std::set<Shift::ShiftType> {
 public:
  ShiftTypeSet() = default;
  ShiftTypeSet(const ShiftTypeSet&) = default;
  ShiftTypeSet& operator=(const ShiftTypeSet&) = default;
  virtual ~ShiftTypeSet() = default;

  // A kind already present stays once.
  void Insert(Shift::ShiftType type) { insert(type); }
  bool Contains(Shift::ShiftType type) const { return find(type) != end(); }
};

DRAVENKOR_TYPE_NAME(ShiftTypeSet);
