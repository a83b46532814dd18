/*
 * Keeps shifts in a multiset and turns a failed allocation into a ConditionException.
 */
#include "ShiftSet.h"

#include <new>

#include "ConditionException.h"
#include "ShiftName.h"

void ShiftSet::Insert(const Shift& shift) {
  try {
    m_Shifts.insert(shift);
  } catch (const std::bad_alloc&) {
    throw ConditionException(TypeName<ShiftSet>::Get() + ": Mem");
  }
}

void ShiftSet::Add(const std::string& name) { Insert(Shift(ShiftName(name))); }

void ShiftSet::EraseOne(const Shift& shift) {
  const auto it = m_Shifts.lower_bound(shift);
  // Erasing by iterator removes one element; erasing by value would remove all equal ones.
  if (it != m_Shifts.end() && !(shift < *it)) m_Shifts.erase(it);
}

int ShiftSet::Count(const Shift& shift) const { return static_cast<int>(m_Shifts.count(shift)); }

void SingleShiftSet::AssignDistinct(const ShiftSet& source) {
  if (&source == this) return;
  Clear();
  Shift previous;
  for (const Shift& shift : source) {
    // Repeats are adjacent, so comparing with the last shift inserted is enough: codes 3, 3, 7
    // give 3, 7.
    if (shift == previous) continue;
    Insert(shift);
    previous = shift;
  }
}
