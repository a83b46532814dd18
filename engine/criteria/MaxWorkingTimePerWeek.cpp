/*
 * Keeps a running sum over seven days, so a step adds and subtracts four terms instead of summing
 * the window again. Forward pushes one record on each of two stacks, and Backward undoes the step
 * from those records, so the two must mirror each other term by term. WrapUp runs the same pair
 * past the end.
 */
#include "MaxWorkingTimePerWeek.h"

#include <new>

#include "ConditionException.h"
#include "Shift.h"

namespace {

Ref<ShiftDurationCache> NewCache() {
  ShiftDurationCache* cache = new (std::nothrow) ShiftDurationCache;
  if (!cache) throw ConditionException(TypeName<ShiftDurationCache>::Get() + ": Mem");
  return Ref<ShiftDurationCache>(cache);
}

// The days one sum covers.
constexpr int WindowDays = Week_Day::DaysPerWeek;

}  // namespace

MaxWorkingTimePerWeek::MaxWorkingTimePerWeek(int id, int rank, const ShiftDuration& maximum)
    : Condition(id, rank), m_Maximum(maximum), m_Cache(NewCache()) {
  MaxWorkingTimePerWeek::Reset();
}

void MaxWorkingTimePerWeek::Reset() {
  m_Sum = ShiftDuration();
  m_Durations.Clear();
  // At the first push top is 7, so [-7] reaches place 0; with fewer records it would read the
  // spare slot.
  for (int i = 0; i < LeadDays; ++i) m_Durations.Push(ShiftDurations());
  m_Over.Clear();
  m_Cycle = 0;
}

int MaxWorkingTimePerWeek::TopIncrement() const {
  const int day = Days();
  int increment = m_Over[0] ? 1 : 0;
  // With 28 days counted, day 29 replaces day 1: both over gives 1 - 1 = 0.
  if (m_Cycle > 0 && day > m_Cycle && WasOver(day - m_Cycle)) --increment;
  return increment;
}

void MaxWorkingTimePerWeek::Forward() {
  ++*m_Current;
  m_Last = m_Current->Current();
  // Before the push: top is day d - 1, top - 6 day d - 7, top - 7 day d - 8.
  m_Sum -= m_Durations[-WindowDays].GetPartOnNextDay();
  m_Sum -= m_Durations[-(WindowDays - 1)].GetPartOnStartDay();
  m_Sum += m_Durations[0].GetPartOnNextDay();
  m_Durations.Push(m_Cache->Of(m_Last));
  m_Sum += m_Durations[0].GetPartOnStartDay();
  m_Over.Push(m_Maximum < m_Sum);
  m_Count += TopIncrement();
}

void MaxWorkingTimePerWeek::Backward() {
  if (Days() > 0) {
    // Must precede the pops, as it reads the top verdict and the day number.
    m_Count -= TopIncrement();
    // Top is day d, top - 1 day d - 1, top - 7 day d - 7, top - 8 day d - 8.
    m_Sum -= m_Durations[0].GetPartOnStartDay();
    m_Sum -= m_Durations[-1].GetPartOnNextDay();
    m_Sum += m_Durations[-(WindowDays + 1)].GetPartOnNextDay();
    m_Sum += m_Durations[-WindowDays].GetPartOnStartDay();
    m_Durations.Pop();
    m_Over.Pop();
  }
  --*m_Current;
  m_Last = m_Current->Current();
}

void MaxWorkingTimePerWeek::WrapUp(int& count, VectorStack<bool>& changes) {
  // Set before the pushes and held through the pops, so both compute the same increments.
  const CycleScope scope(m_Cycle, Days());
  WrapUpBy(WrapDays, count, changes);
}

Condition* MaxWorkingTimePerWeek::Clone() const { return CloneOf(*this); }
