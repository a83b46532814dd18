// Sets of shifts: a weekday's demand as a multiset ordered by shift code
// (ShiftSet), and the same with every shift once (SingleShiftSet).
#pragma once

#include <set>
#include <string>

#include "Shift.h"
#include "TypeName.h"

class ShiftSet {
 public:
  ShiftSet() = default;
  ShiftSet(const ShiftSet&) = default;
  ShiftSet& operator=(const ShiftSet&) = default;
  virtual ~ShiftSet() = default;

  void Insert(const Shift& shift);
  // The shift registered under the name (trailing white space removed); an
  // unknown name throws ConditionException "class Shift: Schicht unbekannt"
  // and leaves the set as it was.
  void Add(const std::string& name);
  // Removes one element equal to the shift; nothing when there is none.
  void EraseOne(const Shift& shift);
  int Count(const Shift& shift) const;
  void Clear() { m_Shifts.clear(); }
  // Counting repeats.
  int Size() const { return static_cast<int>(m_Shifts.size()); }

  // Ascending code order; equal shifts are adjacent.
  std::multiset<Shift>::const_iterator begin() const { return m_Shifts.begin(); }
  std::multiset<Shift>::const_iterator end() const { return m_Shifts.end(); }

 private:
  std::multiset<Shift> m_Shifts;
};

class SingleShiftSet : public ShiftSet {
 public:
  // Makes this set hold every shift of the source once, in code order.
  void AssignDistinct(const ShiftSet& source);
};

DRAVENKOR_TYPE_NAME(ShiftSet);
DRAVENKOR_TYPE_NAME(SingleShiftSet);
