/*
 * Keeps finished plans in a list sorted by rating, so reading by rank is a walk from the front.
 */
#include "TableArchive.h"

#include <iterator>
#include <new>

#include "ConditionException.h"

void TableArchive::Add(const ShiftTable& plan) {
  // With plans rated 10, 20 and 30, a new 20 passes the 10, stops at the old 20 and is linked
  // before it.
  auto place = m_Plans.begin();
  while (place != m_Plans.end() && place->GetRating() < plan.GetRating()) ++place;
  try {
    // The copy is complete before it is linked into the list.
    m_Plans.insert(place, plan);
  } catch (const std::bad_alloc&) {
    throw ConditionException(TypeName<TableArchive>::Get() + ": Mem");
  }
}

void TableArchive::RemoveDuplicates() {
  for (auto kept = m_Plans.begin(); kept != m_Plans.end(); ++kept) {
    for (auto later = std::next(kept); later != m_Plans.end();) {
      // erase returns the plan after the removed one, so the walk steps on only when nothing was
      // erased.
      if (*later == *kept)
        later = m_Plans.erase(later);
      else
        ++later;
    }
  }
}

const ShiftTable* TableArchive::Get(int k) const {
  if (k < 1 || k > Count()) return nullptr;
  return &*std::next(m_Plans.begin(), k - 1);
}
