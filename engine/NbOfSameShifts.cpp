/*
 * Checks block lengths of one shift kind; Forward saves the state before each day on m_Steps, and
 * Backward restores it while saved steps remain.
 */
#include "NbOfSameShifts.h"

NbOfSameShifts::NbOfSameShifts(int id, int rank, int min, int max, Shift::ShiftType type)
    : Condition(id, rank), m_Min(min), m_Max(max), m_Type(type) {}

void NbOfSameShifts::WrapUp(int& count, VectorStack<bool>& changes) {
  count = -1;
  int pushed = 0;
  if (m_Max >= 1) {
    // Ends with the first day of another kind, or after m_Max days.
    do {
      Push();
      ++pushed;
    } while (pushed < m_Max && m_Last.IsType(m_Type));
  }
  FinishWrapUp(pushed, count, changes);
}

void NbOfSameShifts::Reset() {
  m_Run = 0;
  m_FirstBlock = true;
  m_Steps.Clear();
}

void NbOfSameShifts::Forward() {
  m_Steps.Push(Step{m_Run, m_FirstBlock, m_Count});
  ++*m_Current;
  m_Last = m_Current->Current();
  if (m_Last.IsType(m_Type)) {
    // Each day past the maximum counts once: m_Max 3 and a run of 5 add 2.
    if (++m_Run > m_Max) ++m_Count;
    return;
  }
  // A short block adds its missing days: m_Min 3 and a run of 1 add 2. A block running since the
  // reset is exempt.
  if (m_Run > 0 && m_Run < m_Min && !m_FirstBlock) m_Count += m_Min - m_Run;
  m_Run = 0;
  m_FirstBlock = false;
}

void NbOfSameShifts::Backward() {
  --*m_Current;
  m_Last = m_Current->Current();
  if (m_Steps.GetTop() < 0) {
    // Nothing pushed since the reset: recount up to the day now current.
    Recalc();
    return;
  }
  const Step& step = m_Steps[0];
  m_Run = step.run;
  m_FirstBlock = step.firstBlock;
  m_Count = step.count;
  m_Steps.Pop();
}

Condition* NbOfEarlyShifts::Clone() const { return CloneOf(*this); }
Condition* NbOfLateShifts::Clone() const { return CloneOf(*this); }
Condition* NbOfFreeShifts::Clone() const { return CloneOf(*this); }
Condition* NbOfNightShifts::Clone() const { return CloneOf(*this); }
