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
  const int counted = GetDepth();
  int pushed = 0;
  const int week = m_Current->GetWeek();
  const Week_Day day = m_Current->GetDay();
  bool closed = false;
  while (m_Current->Current().IsFree()) {
    Push();
    ++pushed;
    closed = !m_Last.IsFree();
    // Back on the day it started from: every day of the plan is free.
    if (m_Current->GetWeek() == week && m_Current->GetDay() == day) break;
  }
  count = m_Count;
  changes = m_Changes;
  // The block just closed ran on into the counted days' first block, which
  // the count judged alone when it ended there: only the joined block
  // counts, so that judgement is taken back, and its day keeps a mark only
  // when the joined block is still short.
  if (closed && pushed <= counted && m_Records[pushed].run == pushed - 1 && m_Records[pushed + 1].run == 0) {
    // Records are 1-based from the bottom: k + 1 is the state after push k.
    const int alone = m_Records[pushed + 1].count - m_Records[pushed].count;
    const int joined = m_Records[0].count - m_Records[-1].count;
    count -= alone;
    if (alone != 0 && changes.GetTop() + 1 == counted + pushed) {
      changes[pushed] = false;
      changes[counted + pushed] = joined != 0;
    }
  }
  for (int i = 0; i < pushed; ++i) Pop();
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
