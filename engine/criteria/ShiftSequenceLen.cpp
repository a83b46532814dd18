/*
 * Counts the current run of working days, whatever their shift types, charging excess at once and
 * shortfall at the next break. Each Forward stacks the prior state for Backward to restore.
 */
#include "ShiftSequenceLen.h"

ShiftSequenceLen::ShiftSequenceLen(int id, int rank, int min, int max) : Condition(id, rank), m_Min(min), m_Max(max) {}

void ShiftSequenceLen::WrapUp(int& count, VectorStack<bool>& changes) {
  WrapUpWhile(m_Max, IsWorkingDay, count, changes);
}

void ShiftSequenceLen::Reset() {
  m_SeenBreak = false;
  m_Run = 0;
  m_Steps.Clear();
}

void ShiftSequenceLen::Forward() {
  m_Steps.Push(Step{m_Run, m_SeenBreak, m_Count});
  ++*m_Current;
  m_Last = m_Current->Current();
  if (IsWorkingDay(m_Last)) {
    if (++m_Run > m_Max) ++m_Count;
    return;
  }
  // With a minimum of 3, a run of 1 adds 2. Before the first break the run's true start is
  // unknown, so nothing is charged.
  if (m_SeenBreak && m_Run > 0 && m_Run < m_Min) m_Count += m_Min - m_Run;
  m_SeenBreak = true;
  m_Run = 0;
}

void ShiftSequenceLen::Backward() {
  StepBack(m_Steps, [this](const Step& step) {
    m_Run = step.run;
    m_SeenBreak = step.seenBreak;
    m_Count = step.count;
  });
}

Condition* ShiftSequenceLen::Clone() const { return CloneOf(*this); }
