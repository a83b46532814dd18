/*
 * Tracks the length of the current block and charges its excess day by day, its shortfall when it
 * ends. Forward saves run, flag and count before changing them, and Backward restores them from
 * that stack.
 */
#include "NbOfSameShifts.h"

NbOfSameShifts::NbOfSameShifts(int id, int rank, int min, int max, Shift::ShiftType type)
    : Condition(id, rank), m_Min(min), m_Max(max), m_Type(type) {}

void NbOfSameShifts::WrapUp(int& count, VectorStack<bool>& changes) {
  WrapUpWhile(
      m_Max, [this](const Shift& day) { return day.IsType(m_Type); }, count, changes);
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
    if (++m_Run > m_Max) ++m_Count;
    return;
  }
  // With a minimum of 4, a block of 2 adds 2 here. Further days of other kinds add nothing, as the
  // run is then 0. The first block may have begun before the restart, so its shortfall is not
  // charged.
  if (m_Run > 0 && m_Run < m_Min && !m_FirstBlock) m_Count += m_Min - m_Run;
  m_Run = 0;
  m_FirstBlock = false;
}

void NbOfSameShifts::Backward() {
  StepBack(m_Steps, [this](const Step& step) {
    m_Run = step.run;
    m_FirstBlock = step.firstBlock;
    m_Count = step.count;
  });
}

Condition* NbOfEarlyShifts::Clone() const { return CloneOf(*this); }
Condition* NbOfLateShifts::Clone() const { return CloneOf(*this); }
Condition* NbOfFreeShifts::Clone() const { return CloneOf(*this); }
Condition* NbOfNightShifts::Clone() const { return CloneOf(*this); }
