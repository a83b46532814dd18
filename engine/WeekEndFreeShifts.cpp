#include "WeekEndFreeShifts.h"

#include "Week_Day.h"

namespace {
constexpr int Saturday = 5;
constexpr int Sunday = 6;
}  // namespace

WeekEndFreeShifts::WeekEndFreeShifts(int id, int rank, int n) : Condition(id, rank), m_N(n) {
  m_Records.Push(Record{});
}

void WeekEndFreeShifts::WrapUp(int& count, VectorStack<bool>& changes) {
  count = -1;
  int pushed = 0;
  const int week = m_Current->GetWeek();
  const Week_Day day = m_Current->GetDay();
  while (m_Current->Current().IsFree()) {
    Push();
    ++pushed;
    // Back on the day it started from: every day of the plan is free.
    if (m_Current->GetWeek() == week && m_Current->GetDay() == day) break;
  }
  FinishWrapUp(pushed, count, changes);
}

void WeekEndFreeShifts::Reset() {
  m_Records.Clear();
  m_Records.Push(Record{});
}

void WeekEndFreeShifts::Forward() {
  // The new record starts as a copy of the last one; appended first, so
  // that a failed append changes nothing.
  m_Records.Push(m_Records[0]);
  Record& r = m_Records[0];
  ++*m_Current;
  m_Last = m_Current->Current();
  if (m_Last.IsFree()) {
    ++r.run;
    const int weekday = m_Current->GetDay().Value();
    if (weekday == Saturday) r.hasSaturday = true;
    if (weekday == Sunday) r.hasSunday = true;
  } else {
    if (r.hasSunday) {
      if (!r.hasSaturday) ++m_Count;
      if (r.run < m_N) m_Count += m_N - r.run;
    }
    r.run = 0;
    r.hasSunday = false;
    r.hasSaturday = false;
  }
  r.count = m_Count;
}

void WeekEndFreeShifts::Backward() {
  --*m_Current;
  m_Last = m_Current->Current();
  if (m_Records.GetTop() > 0) m_Records.Pop();
  m_Count = m_Records[0].count;
}

Condition* WeekEndFreeShifts::Clone() const { return CloneOf(*this); }
