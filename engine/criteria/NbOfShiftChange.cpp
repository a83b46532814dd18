#include "NbOfShiftChange.h"

NbOfShiftChange::NbOfShiftChange(int id, int rank, int max) : Condition(id, rank), m_Max(max) {
  NbOfShiftChange::Reset();
}

void NbOfShiftChange::Reset() {
  m_LastType = Shift::Free;
  m_Day = 0;
  m_ShiftChanges.Clear();
  m_Days.Clear();
  m_BlindDays = 0;
  m_Cycle = 0;
}

int NbOfShiftChange::ChangesSince(int from) const {
  int n = 0;
  // 1-based places from the one below the newest down to the oldest.
  for (int k = m_ShiftChanges.GetTop(); k >= 1 && m_ShiftChanges[k].day >= from; --k) ++n;
  return n;
}

void NbOfShiftChange::Forward() {
  ShiftChangeDay record;
  record.lastTypeBefore = m_LastType;
  record.countBefore = m_Count;

  if (m_ShiftChanges.GetTop() < 0) {
    if (!m_Last.IsEmpty() && !m_Last.IsFree()) m_LastType = m_Last.GetType();
  } else {
    m_LastType = m_ShiftChanges[0].type;
  }

  ++*m_Current;
  m_Last = m_Current->Current();
  ++m_Day;
  const Shift::ShiftType type = m_Last.GetType();
  record.blind = m_LastType == Shift::Free;

  if (type != Shift::Free && m_LastType != Shift::Free && type != m_LastType) {
    m_ShiftChanges.Push(ShiftChangeInfo{type, m_Day, m_Count});
    record.over = ChangesSince(m_Day - WindowDays) > m_Max;
    if (record.over) ++m_Count;
    // Repeating the first days: the day's verdict replaces the earlier one.
    if (m_Cycle > 0 && m_Day > m_Cycle && m_Days[m_Day - m_Cycle].over) --m_Count;
  }

  m_Days.Push(record);
  if (record.blind) ++m_BlindDays;
}

void NbOfShiftChange::Backward() {
  if (m_Day > 0) {
    const ShiftChangeDay record = m_Days[0];
    if (m_ShiftChanges.GetTop() >= 0 && m_ShiftChanges[0].day >= m_Day) m_ShiftChanges.Pop();
    m_Count = record.countBefore;
    m_LastType = record.lastTypeBefore;
    if (record.blind) --m_BlindDays;
    m_Days.Pop();
    --m_Day;
  }
  --*m_Current;
  m_Last = m_Current->Current();
}

void NbOfShiftChange::WrapUp(int& count, VectorStack<bool>& changes) {
  // The windows of the first seven days reach back into the cycle's last
  // days. Days compared without a known previous working type may have
  // missed a change; repeating them too lets every window see every change.
  // When no day had a known previous type, no day can be a change.
  const int blind = m_BlindDays < m_Day ? m_BlindDays : 0;
  const CycleScope scope(m_Cycle, m_Day);
  WrapUpBy(blind + WindowDays, count, changes);
}

Condition* NbOfShiftChange::Clone() const { return CloneOf(*this); }
