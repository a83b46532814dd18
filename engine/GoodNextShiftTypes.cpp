/*
 * Keeps the count of wrong successors in step with the days: Forward adds a violation for the pair
 * it enters, Backward subtracts it for the pair it leaves.
 */
#include "GoodNextShiftTypes.h"

GoodNextShiftTypes::GoodNextShiftTypes(int id, int rank, const Shift::ShiftType& key, const ShiftTypeSet& allowed)
    : Condition(id, rank), m_Key(key), m_Allowed(allowed) {}

void GoodNextShiftTypes::WrapUp(int& count, VectorStack<bool>& changes) { WrapUpBy(1, count, changes); }

void GoodNextShiftTypes::Forward() {
  const Shift prev = m_Current->Current();
  ++*m_Current;
  m_Last = m_Current->Current();
  if (m_First) {
    m_First = false;
    m_Days = 1;
    return;
  }
  if (m_Days > 0) ++m_Days;
  if (Wrong(prev, m_Last)) ++m_Count;
}

void GoodNextShiftTypes::Backward() {
  --*m_Current;
  const Shift& s = m_Current->Current();
  if (m_Days == 1) {
    // Taking back the first push, which counted nothing: the next one is
    // the first again.
    m_Days = 0;
    m_First = true;
  } else {
    if (m_Days > 0) --m_Days;
    // m_Last is still the day just left, so this tests the same pair Forward judged.
    if (Wrong(s, m_Last)) --m_Count;
  }
  m_Last = s;
}
