/*
 * Drives a criterion's count over a run of days. Restart puts the cursor one day before begin, so
 * SetBegin must come first; each Push then moves one day on through the derived Forward. Wrap-ups
 * push extra days and pop them again after reporting.
 */
#include "Condition.h"

Condition::Condition(int id, int rank) : m_Id(id), m_Rank(rank) { m_Changes.Reserve(ChangeChunk); }

void Condition::InitChangeStack(int n) {
  m_Record = true;
  m_Changes.Reserve(n + 2);
  m_Changes.Clear();
}

void Condition::DisableChangeStack() {
  m_Record = false;
  m_Changes.Clear();
}

void Condition::SetBegin(const ShiftIterator& begin) {
  m_Begin = begin.Clone();
  m_Last = m_Begin->Current();
}

void Condition::SetCurrent(const ShiftIterator& current) {
  m_Current = current.Clone();
  m_Last = m_Current->Current();
}

void Condition::Evaluate(const ShiftIterator& end) {
  SetCurrent(end);
  Recalc();
}

void Condition::Detach() {
  m_Current.Release();
  m_Count = 0;
  Reset();
}

void Condition::Restart() {
  m_Count = 0;
  Ref<ShiftIterator> current = m_Begin->Clone();
  --*current;
  m_Current = current;
  m_Last = m_Current->Current();
  Reset();
  m_Changes.Clear();
}

void Condition::Recalc() {
  Reset();
  m_Count = 0;
  if (m_Current.IsNull() || m_Begin.IsNull() || !(*m_Current >= *m_Begin)) return;
  // Restart replaces m_Current, so the target day is saved first. The loop pushes before
  // comparing, so begin itself is counted even when it is the target.
  const Ref<ShiftIterator> end = m_Current->Clone();
  Restart();
  do {
    Push();
  } while (*m_Current != *end);
}

void Condition::Push() {
  const int before = m_Count;
  Forward();
  if (m_Record) m_Changes.Push(m_Count != before);
}

void Condition::WrapUpBy(int k, int& count, VectorStack<bool>& changes) {
  count = -1;
  for (int i = 0; i < k; ++i) Push();
  FinishWrapUp(k, count, changes);
}

void Condition::FinishWrapUp(int pushed, int& count, VectorStack<bool>& changes) {
  // Read before the pops, which take the extra days' additions back out of m_Count.
  count = m_Count;
  changes = m_Changes;
  for (int i = 0; i < pushed; ++i) Pop();
}
