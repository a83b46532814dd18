/*
 * Counts forbidden pairs as days are pushed and taken back, with m_Last holding the day at the
 * current position.
 */
#include "ForbiddenNextShiftType.h"

ForbiddenNextShiftType::ForbiddenNextShiftType(int id, int rank, Shift::ShiftType from, Shift::ShiftType to)
    : Condition(id, rank), m_From(from), m_To(to) {}

void ForbiddenNextShiftType::WrapUp(int& count, VectorStack<bool>& changes) { WrapUpBy(1, count, changes); }

void ForbiddenNextShiftType::Forward() {
  const Shift prev = m_Current->Current();
  ++*m_Current;
  m_Last = m_Current->Current();
  if (m_First) {
    m_First = false;
    m_Days = 1;
    return;
  }
  // Stays 0 when no reset came first; counting up from 0 would make Backward take this judged step
  // for the unjudged first push.
  if (m_Days > 0) ++m_Days;
  if (Forbidden(prev, m_Last)) ++m_Count;
}

void ForbiddenNextShiftType::Backward() {
  --*m_Current;
  const Shift& s = m_Current->Current();
  if (m_Days == 1) {
    // Taking back the first push, which counted nothing: the next one is
    // the first again.
    m_Days = 0;
    m_First = true;
  } else {
    if (m_Days > 0) --m_Days;
    if (Forbidden(s, m_Last)) --m_Count;
  }
  m_Last = s;
}
