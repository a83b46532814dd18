#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConditionException.h"
#include "RowCycle.h"
#include "ShiftTableEntry.h"
#include "TablePos.h"
#include "Week_Day.h"

namespace {

// Folds both outcomes of a checked step into one string, the new day number or the exception's
// message, so that a single table column can expect either.
std::string StepText(Week_Day day, bool up) {
  try {
    if (up)
      ++day;
    else
      --day;
  } catch (const ConditionException& e) {
    return e.Message();
  }
  return std::to_string(day.Value());
}

TEST(WeekDayTest, CheckedStepsAndTheEndMark) {
  struct Case {
    int day;
    std::string up, down;
  };
  const Case cases[] = {
      {0, "1", "7"},  // Monday steps down to the end mark
      {3, "4", "2"},
      {6, "7", "5"},  // Sunday steps up to the end mark
      {7, "class Week_Day: m_WT", "6"},
      {8, "class Week_Day: m_WT", "class Week_Day: m_WT"},
  };
  for (const Case& c : cases) {
    // The day is built outside StepText's try block, so the constructor has to accept even 8
    // without throwing; the step is what fails.
    EXPECT_EQ(StepText(Week_Day(c.day), true), c.up) << c.day;
    EXPECT_EQ(StepText(Week_Day(c.day), false), c.down) << c.day;
  }
  EXPECT_EQ(Week_Day().Value(), Week_Day::First);
}

TEST(WeekDayTest, WrappingAndCyclicArithmetic) {
  struct Case {
    int day;
    int next;
    bool nextWrapped;
    int prev;
    bool prevWrapped;
  };
  const Case cases[] = {
      {0, 1, false, 6, true},
      {5, 6, false, 4, false},
      {6, 0, true, 5, false},
  };
  for (const Case& c : cases) {
    Week_Day d(c.day);
    // Starts as the opposite of the expected flag, so a step that writes it only when it wraps is
    // caught: for day 0 it starts true and must come back false.
    bool wrapped = !c.nextWrapped;
    d.NextWrap(wrapped);
    EXPECT_EQ(d.Value(), c.next) << c.day;
    EXPECT_EQ(wrapped, c.nextWrapped) << c.day;
    Week_Day p(c.day);
    wrapped = !c.prevWrapped;
    p.PrevWrap(wrapped);
    EXPECT_EQ(p.Value(), c.prev) << c.day;
    EXPECT_EQ(wrapped, c.prevWrapped) << c.day;
  }

  // Offsets may cross the week's border and exceed a week: 0 - 3 = -3, which is 4 modulo 7, and 5
  // + 9 = 14, which is 0.
  EXPECT_EQ(Week_Day(0).SubDays(3).Value(), 4);  // Monday - 3 = Friday
  EXPECT_EQ(Week_Day(5).AddDays(9).Value(), 0);  // Saturday + 9 = Monday
  EXPECT_EQ(Week_Day(2).SubDays(7).Value(), 2);
  EXPECT_EQ(Week_Day(2).AddDays(0).Value(), 2);
  Week_Day d(6);
  d.Inc();
  EXPECT_EQ(d.Value(), 0);
  d.Dec();
  EXPECT_EQ(d.Value(), 6);
  EXPECT_TRUE(Week_Day(1) < Week_Day(2));
  EXPECT_TRUE(Week_Day(3) > Week_Day(2));
  EXPECT_TRUE(Week_Day(3) != Week_Day(2));
}

TEST(TablePosTest, OrderAndCyclicSteps) {
  // The constructor takes the day first, but the week decides the order: Sunday of week 0 comes
  // before Monday of week 1.
  EXPECT_EQ(TablePos(6, 0).Compare(TablePos(0, 1)), -1);
  EXPECT_EQ(TablePos(0, 1).Compare(TablePos(6, 0)), 1);
  EXPECT_EQ(TablePos(2, 1).Compare(TablePos(3, 1)), -1);
  EXPECT_EQ(TablePos(3, 1).Compare(TablePos(3, 1)), 0);
  EXPECT_TRUE(TablePos(3, 1) == TablePos(3, 1));
  EXPECT_FALSE(TablePos(3, 1) == TablePos(3, 2));

  struct Case {
    int weeks, day, week;
    int nextDay, nextWeek, prevDay, prevWeek;
  };
  const Case cases[] = {
      {3, 6, 2, 0, 0, 5, 2},  // last day of the plan wraps to the first
      {3, 0, 0, 1, 0, 6, 2},  // first day is preceded by the last
      {3, 2, 1, 3, 1, 1, 1}, {3, 6, 0, 0, 1, 5, 0},
      {3, 0, 1, 1, 1, 6, 0}, {1, 6, 0, 0, 0, 5, 0},  // one row: Sunday is followed by its Monday
      {1, 0, 0, 1, 0, 6, 0},
  };
  for (const Case& c : cases) {
    TablePos next(c.day, c.week);
    next.Next(c.weeks);
    EXPECT_EQ(next, TablePos(c.nextDay, c.nextWeek)) << c.weeks << ": " << c.day << "," << c.week;
    TablePos prev(c.day, c.week);
    prev.Prev(c.weeks);
    EXPECT_EQ(prev, TablePos(c.prevDay, c.prevWeek)) << c.weeks << ": " << c.day << "," << c.week;
  }

  // Walking the whole cycle comes back to the start.
  TablePos p(4, 1);
  // 21 steps cross three week ends: 3 to Monday of week 2, 7 to week 0, 7 to week 1 and 4 more to
  // day 4.
  for (int i = 0; i < 3 * 7; ++i) p.Next(3);
  EXPECT_EQ(p, TablePos(4, 1));
  for (int i = 0; i < 3 * 7; ++i) p.Prev(3);
  EXPECT_EQ(p, TablePos(4, 1));

  TablePos q;
  q.SetDay(5);
  q.SetWeek(2);
  EXPECT_EQ(q.GetDay().Value(), 5);
  EXPECT_EQ(q.GetWeek(), 2);
}

TEST(ShiftTableEntryTest, FlagsFollowTheSetters) {
  ShiftTableEntry e;
  EXPECT_TRUE(e.IsEmpty());
  EXPECT_FALSE(e.IsFixed());
  EXPECT_FALSE(e.IsTentative());

  e.SetTentative(Shift(5));
  EXPECT_TRUE(e.IsTentative());
  e.Set(Shift(6));
  EXPECT_FALSE(e.IsTentative());
  EXPECT_EQ(e.GetShift(), Shift(6));

  // Made tentative again so that SetFixed has a flag to drop.
  e.SetTentative(Shift(7));
  e.SetFixed(Shift(8));
  EXPECT_TRUE(e.IsFixed());
  EXPECT_FALSE(e.IsTentative());
  e.Clear();
  EXPECT_TRUE(e.IsEmpty());
  EXPECT_TRUE(e.IsFixed()) << "clearing keeps the fixed flag";

  ShiftTableEntry a, b;
  a.SetFixed(Shift(3));
  b.SetTentative(Shift(3));
  EXPECT_TRUE(a == b) << "cells compare by shift only";
  b.Set(Shift(4));
  EXPECT_TRUE(a != b);
}

TEST(RowCycleTest, VisitsEveryRowOnceFromTheStart) {
  struct Case {
    int start, n;
    std::vector<int> rows;
  };
  const Case cases[] = {
      {2, 4, {2, 3, 0, 1}},
      {0, 1, {0}},
      {0, 3, {0, 1, 2}},
      {0, 0, {}},
  };
  for (const Case& c : cases) {
    std::vector<int> rows;
    RowCycle cycle(c.start, c.n);
    for (; !cycle.IsDone(); cycle.Next()) {
      // Read before Next, so the count equals the rows already stored; for start 2 and n 4, row 0
      // comes with a count of 2.
      EXPECT_EQ(cycle.StepsDone(), static_cast<int>(rows.size()));
      rows.push_back(cycle.Row());
    }
    EXPECT_EQ(rows, c.rows) << c.start << "/" << c.n;
    EXPECT_EQ(cycle.StepsDone(), c.n);
  }
}

}  // namespace
