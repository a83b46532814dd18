/*
 * Moves two cursors through the plan for the ratings, one over the result table and one over the
 * table being built. Both leave stepping and shift lookup to the search object they point to,
 * which therefore has to outlive them. They differ in what their counter means, cycles for one and
 * steps for the other, and their comparisons rest on it. Asking for the order of two iterators of
 * different classes throws, while != just reports them as different.
 */
#include "TableIterators.h"

#include <new>

#include "ConditionException.h"

namespace {

// The row k rows away from row, cyclic over weeks rows (true modulo).
int RowAway(int row, int k, int weeks) {
  // The remainder keeps the sign of the dividend: row 0, k = -1 and 4 weeks give -1, corrected to
  // 3. weeks must be at least 1, which both At methods check first.
  const int r = (row + k) % weeks;
  return r < 0 ? r + weeks : r;
}

template <class It>
const It& SameClass(const ShiftIterator& other) {
  const It* it = dynamic_cast<const It*>(&other);
  if (!it) throw ConditionException(TypeName<It>::Get() + ": Iterator einer anderen Klasse");
  return *it;
}

template <class It>
Ref<ShiftIterator> CopyOf(const It& it) {
  It* copy = new (std::nothrow) It(it);
  if (!copy) throw ConditionException(TypeName<It>::Get() + ": Mem");
  return Ref<ShiftIterator>(copy);
}

}  // namespace

ShiftTableMaking::RatingIterator& ShiftTableMaking::RatingIterator::operator++() {
  const int row = m_Position.GetWeek();
  m_Owner->NextPos(m_Position);
  // A smaller row after the step means the plan has wrapped: from Sunday of row 3 of 4 to Monday
  // of row 0, the counter goes from 1 to 2.
  if (m_Position.GetWeek() < row) ++m_Counter;
  return *this;
}

ShiftTableMaking::RatingIterator& ShiftTableMaking::RatingIterator::operator--() {
  const int row = m_Position.GetWeek();
  m_Owner->PrevPos(m_Position);
  if (m_Position.GetWeek() > row) --m_Counter;
  return *this;
}

bool ShiftTableMaking::RatingIterator::operator!=(const ShiftIterator& other) const {
  const auto* it = dynamic_cast<const RatingIterator*>(&other);
  return !it || !(m_Position == it->m_Position) || m_Counter != it->m_Counter;
}

bool ShiftTableMaking::RatingIterator::operator>=(const ShiftIterator& other) const {
  const RatingIterator& it = SameClass<RatingIterator>(other);
  // The parts are compared separately, not in sequence: of counter 2, row 0 and counter 1, row 3,
  // neither is >= the other.
  return m_Counter >= it.m_Counter && m_Position.GetWeek() >= it.m_Position.GetWeek() &&
         !(m_Position.GetDay() < it.m_Position.GetDay());
}

Shift ShiftTableMaking::RatingIterator::At(int k) const {
  const int weeks = m_Owner->GetWeeks();
  if (weeks < 1) return Shift();
  return m_Owner->GetResultShift(TablePos(m_Position.GetDay(), RowAway(m_Position.GetWeek(), k, weeks)));
}

Ref<ShiftIterator> ShiftTableMaking::RatingIterator::Clone() const { return CopyOf(*this); }

ShiftTableMaking::TestIterator& ShiftTableMaking::TestIterator::operator++() {
  m_Owner->NextPos(m_Position);
  ++m_Counter;
  return *this;
}

ShiftTableMaking::TestIterator& ShiftTableMaking::TestIterator::operator--() {
  m_Owner->PrevPos(m_Position);
  --m_Counter;
  return *this;
}

bool ShiftTableMaking::TestIterator::operator!=(const ShiftIterator& other) const {
  const auto* it = dynamic_cast<const TestIterator*>(&other);
  // The counter starts at 0 wherever the iterator starts, so the result is meaningful only between
  // iterators with the same start.
  return !it || m_Counter != it->m_Counter;
}

bool ShiftTableMaking::TestIterator::operator>=(const ShiftIterator& other) const {
  return m_Counter >= SameClass<TestIterator>(other).m_Counter;
}

Shift ShiftTableMaking::TestIterator::At(int k) const {
  const int weeks = m_Owner->GetWeeks();
  if (weeks < 1) return Shift();
  return m_Owner->GetWorkingShift(TablePos(m_Position.GetDay(), RowAway(m_Position.GetWeek(), k, weeks)));
}

Ref<ShiftIterator> ShiftTableMaking::TestIterator::Clone() const { return CopyOf(*this); }
