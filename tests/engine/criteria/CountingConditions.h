// Small criteria for testing the framework and the ratings: they count
// something trivial with the full Condition protocol.
#pragma once

#include <string>

#include "Condition.h"
#include "Shift.h"
#include "ShiftDuration.h"
#include "ShiftTable.h"
#include "Time.h"
#include "TypeName.h"

namespace testplan {

// Registers F1, F2 (early), S1 (late), N1 (night), X1 (other) and "*".
inline void DefineShifts() {
  Shift::Define("*", Shift::Free, ShiftTime(0, 0), ShiftDuration(0, 0));
  Shift::Define("F1", Shift::Early, ShiftTime(6, 0), ShiftDuration(8, 0));
  Shift::Define("F2", Shift::Early, ShiftTime(7, 0), ShiftDuration(8, 0));
  Shift::Define("S1", Shift::Late, ShiftTime(14, 0), ShiftDuration(8, 0));
  Shift::Define("N1", Shift::Night, ShiftTime(22, 0), ShiftDuration(8, 0));
  Shift::Define("X1", Shift::Other, ShiftTime(9, 0), ShiftDuration(4, 0));
}

// One letter a day: F early, S late, N night, X other, '-' free, '.' empty.
inline Shift Of(char c) {
  switch (c) {
    case 'F':
      return Shift(ShiftName("F1"));
    case 'S':
      return Shift(ShiftName("S1"));
    case 'N':
      return Shift(ShiftName("N1"));
    case 'X':
      return Shift(ShiftName("X1"));
    case '-':
      return Shift(ShiftName("*"));
    default:
      return Shift();
  }
}

// Fills a table of rows.size() / 7 rows, Monday of row 0 first.
inline void Fill(ShiftTable& table, const std::string& days) {
  const int weeks = static_cast<int>(days.size()) / 7;
  table.Resize(weeks, 7);
  for (int i = 0; i < weeks * 7; ++i) table.Cell(i / 7, Week_Day(i % 7)).Set(Of(days[static_cast<std::size_t>(i)]));
}

}  // namespace testplan

// Counts the days of one kind; WrapUp pushes a fixed number of extra days.
class TypeCount : public Condition {
 public:
  TypeCount(int id, int rank, Shift::ShiftType type, int wrapDays = 0)
      : Condition(id, rank), m_Type(type), m_WrapDays(wrapDays) {}

  void WrapUp(int& count, VectorStack<bool>& changes) override { WrapUpBy(m_WrapDays, count, changes); }
  void Reset() override { ++m_Resets; }
  void Forward() override {
    ++*m_Current;
    m_Last = m_Current->Current();
    if (m_Last.IsType(m_Type)) ++m_Count;
  }
  void Backward() override {
    if (m_Last.IsType(m_Type)) --m_Count;
    --*m_Current;
    m_Last = m_Current->Current();
  }
  Condition* Clone() const override { return CloneOf(*this); }

  int Resets() const { return m_Resets; }

 private:
  Shift::ShiftType m_Type;
  int m_WrapDays;
  int m_Resets = 0;
};

// Counts a day of kind `to` right after a day of kind `from`; the first
// transition after a reset is left to WrapUp, which pushes one day.
class PairCount : public Condition {
 public:
  PairCount(int id, int rank, Shift::ShiftType from, Shift::ShiftType to)
      : Condition(id, rank), m_From(from), m_To(to) {}

  void WrapUp(int& count, VectorStack<bool>& changes) override { WrapUpBy(1, count, changes); }
  void Reset() override { m_First = true; }
  void Forward() override {
    const Shift prev = m_Current->Current();
    ++*m_Current;
    m_Last = m_Current->Current();
    if (m_First) {
      m_First = false;
      return;
    }
    if (prev.IsType(m_From) && m_Last.IsType(m_To)) ++m_Count;
  }
  void Backward() override {
    --*m_Current;
    const Shift s = m_Current->Current();
    if (s.IsType(m_From) && m_Last.IsType(m_To)) --m_Count;
    m_Last = s;
  }
  Condition* Clone() const override { return CloneOf(*this); }

 private:
  Shift::ShiftType m_From;
  Shift::ShiftType m_To;
  bool m_First = false;
};

// Counts nothing and only follows the cursor; the base of criteria that
// fail in Forward.
class CountsNothing : public Condition {
 public:
  using Condition::Condition;

  void WrapUp(int& count, VectorStack<bool>& changes) override { WrapUpBy(0, count, changes); }
  void Reset() override {}
  void Backward() override {
    --*m_Current;
    m_Last = m_Current->Current();
  }
};

// Counts nothing; its push number `failAt` (counted over the object's life,
// copied into clones) throws before the cursor moves.
class FailOnPush : public CountsNothing {
 public:
  FailOnPush(int id, int rank, int failAt) : CountsNothing(id, rank), m_FailAt(failAt) {}

  void Forward() override {
    if (++m_Attempts == m_FailAt) throw ConditionException("class FailOnPush: push failed");
    ++*m_Current;
    m_Last = m_Current->Current();
  }
  Condition* Clone() const override { return CloneOf(*this); }

 private:
  int m_FailAt;
  int m_Attempts = 0;
};

DRAVENKOR_TYPE_NAME(TypeCount);
DRAVENKOR_TYPE_NAME(PairCount);
DRAVENKOR_TYPE_NAME(FailOnPush);
