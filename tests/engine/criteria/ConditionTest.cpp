/*
 * Exercises the bookkeeping a counting criterion inherits: its begin and current cursors, the
 * running count and the flag recorded for a pushed day. Tests write a plan into the tables, hand
 * the criterion a begin cursor, and then drive it with Evaluate up to an end day or with Restart
 * followed by single Push and Pop calls. TypeCount serves where a day counts by itself, PairCount
 * where a count depends on the day before. Flags are recorded only between InitChangeStack and
 * DisableChangeStack, so tests that read them switch recording on before the first push.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "CountingConditions.h"
#include "ShiftTableMaking.h"
#include "TableIterators.h"

namespace {

using RatingIt = ShiftTableMaking::RatingIterator;
using TestIt = ShiftTableMaking::TestIterator;

class ConditionTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testplan::DefineShifts(); }

  // Both tables get the same days, so a test can mix RatingIt and TestIt cursors over one plan.
  void Plan(const std::string& days) {
    testplan::Fill(search.WorkingTable(), days);
    testplan::Fill(search.ResultTable(), days);
  }

  RatingIt PlanStart() { return RatingIt(&search, TablePos(Week_Day(0), 0), 1); }
  RatingIt PlanEnd() {
    RatingIt end = PlanStart();
    // The start already stands on day 0, so a one-week plan takes 6 steps to reach Sunday. The
    // table must be filled first, as its row count sets the distance.
    for (int i = 1; i < search.GetWeeks() * 7; ++i) ++end;
    return end;
  }

  // GetTop is the index of the last entry and -1 when empty, so adding 1 gives the number of
  // flags.
  static int Flags(const Condition& c) { return c.GetChanges().GetTop() + 1; }
  static std::string FlagText(const Condition& c) {
    std::string out;
    for (int j = 1; j <= Flags(c); ++j) out += c.GetChanges()[j] ? '1' : '0';
    return out;
  }

  ShiftTableMaking search;
};

TEST_F(ConditionTest, NewConditionHasNoCursorsAndNoFlags) {
  const TypeCount c(4, 2, Shift::Night);
  EXPECT_EQ(c.GetId(), 4);
  EXPECT_EQ(c.GetRank(), 2);
  EXPECT_EQ(c.GetCount(), 0);
  EXPECT_TRUE(c.GetBegin().IsNull());
  EXPECT_TRUE(c.GetCurrent().IsNull());
  EXPECT_TRUE(c.GetLast().IsEmpty());
  EXPECT_FALSE(c.IsRecording());
  EXPECT_EQ(c.GetChanges().GetTop(), -1);
  EXPECT_EQ(c.GetChanges().GetStorage(), 16);
  EXPECT_EQ(c.GetChanges().GetChunk(), 16);
}

TEST_F(ConditionTest, EvaluateCountsTheWholePlanOnceFromBegin) {
  Plan(
      "NN-F--N"
      "S-NNN--");
  TypeCount c(0, 1, Shift::Night);
  c.SetBegin(PlanStart());
  EXPECT_TRUE(c.GetLast().IsNight());
  c.InitChangeStack(28);
  c.Evaluate(PlanEnd());
  EXPECT_EQ(c.GetCount(), 6);
  EXPECT_EQ(FlagText(c), "11000010011100");
  EXPECT_TRUE(*c.GetCurrent() == PlanEnd());
  EXPECT_TRUE(c.GetLast().IsFree());
}

TEST_F(ConditionTest, EvaluateAtBeginPushesOneDay) {
  Plan("N------");
  TypeCount c(0, 1, Shift::Night);
  c.SetBegin(PlanStart());
  c.InitChangeStack(14);
  // The end day is included, so begin as the end still means one push.
  c.Evaluate(PlanStart());
  EXPECT_EQ(c.GetCount(), 1);
  EXPECT_EQ(FlagText(c), "1");
}

TEST_F(ConditionTest, RecalcBeforeBeginCountsNothing) {
  Plan(
      "NNNNNNN"
      "NNNNNNN");
  TypeCount c(0, 1, Shift::Night);
  TestIt begin(&search, Week_Day(3), 0);
  c.SetBegin(begin);
  c.InitChangeStack(14);
  TestIt before = begin;
  --before;
  c.Evaluate(before);
  EXPECT_EQ(c.GetCount(), 0);
  EXPECT_EQ(Flags(c), 0);
  EXPECT_TRUE(*c.GetCurrent() == before);

  // A later end counts the days from begin up to it.
  TestIt end = begin;
  // Four steps from Thursday, day 3, lead to day 7; with both ends included that makes 5 nights.
  for (int i = 0; i < 4; ++i) ++end;
  c.Evaluate(end);
  EXPECT_EQ(c.GetCount(), 5);
}

TEST_F(ConditionTest, RestartEmptiesTheFlagsAndPopKeepsThem) {
  Plan("NN-----");
  TypeCount c(0, 1, Shift::Night);
  c.SetBegin(PlanStart());
  c.InitChangeStack(14);
  c.Restart();
  EXPECT_TRUE(c.GetLast().IsFree());  // the restart position: the plan's last day
  EXPECT_EQ(c.GetCurrent()->GetDay().Value(), 6);
  c.Push();
  c.Push();
  c.Push();
  EXPECT_EQ(FlagText(c), "110");
  // Undoes the free day and then the second night, so the count goes 2, 2, 1 while the flags stay
  // a log of the pushes.
  c.Pop();
  c.Pop();
  EXPECT_EQ(c.GetCount(), 1);
  EXPECT_EQ(FlagText(c), "110");
  EXPECT_TRUE(c.GetLast().IsNight());
  c.Restart();
  EXPECT_EQ(Flags(c), 0);
  EXPECT_EQ(c.GetCount(), 0);
  EXPECT_TRUE(c.IsRecording());

  // Without recording nothing is appended.
  c.DisableChangeStack();
  c.Restart();
  c.Push();
  EXPECT_EQ(Flags(c), 0);
  EXPECT_EQ(c.GetCount(), 1);
}

TEST_F(ConditionTest, FlagsGrowPastTheReservedRoom) {
  Plan(
      "NNNNNNN"
      "NNNNNNN"
      "NNNNNNN");
  TypeCount c(0, 1, Shift::Night);
  c.SetBegin(PlanStart());
  c.InitChangeStack(1);
  c.Restart();
  // Forty pushes run over a 21-day plan, so the cursor goes round the cycle while the flags keep
  // growing.
  for (int i = 0; i < 40; ++i) c.Push();
  EXPECT_EQ(Flags(c), 40);
  EXPECT_EQ(FlagText(c), std::string(40, '1'));
}

TEST_F(ConditionTest, WrapUpReportsTheExtraDaysAndReturns) {
  // Sunday Night followed in the cycle by Monday Night.
  Plan("N-----N");
  PairCount c(0, 1, Shift::Night, Shift::Night);
  c.SetBegin(PlanStart());
  c.InitChangeStack(14);
  c.Evaluate(PlanEnd());
  // The first push moves from Sunday to Monday, and PairCount skips it after a reset, so the pair
  // is still uncounted here.
  EXPECT_EQ(c.GetCount(), 0);
  // A value other than 0 shows that WrapUp assigns the total and does not add to it.
  int count = 99;
  VectorStack<bool> changes(16);
  c.WrapUp(count, changes);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(changes.GetTop(), 7);
  EXPECT_TRUE(changes[8]);
  // Back where it was; the flag of the extra push stays.
  EXPECT_EQ(c.GetCount(), 0);
  EXPECT_TRUE(*c.GetCurrent() == PlanEnd());
  EXPECT_TRUE(c.GetLast().IsNight());
  EXPECT_EQ(FlagText(c), "00000001");
  // The running state is that of the last day: a further push counts again.
  c.Push();
  EXPECT_EQ(c.GetCount(), 1);
}

TEST_F(ConditionTest, DetachReleasesTheCurrentCursorAndResets) {
  Plan("NNNNNNN");
  TypeCount c(0, 1, Shift::Night);
  c.SetBegin(PlanStart());
  c.Evaluate(PlanEnd());
  const int resets = c.Resets();
  c.Detach();
  EXPECT_TRUE(c.GetCurrent().IsNull());
  EXPECT_FALSE(c.GetBegin().IsNull());
  EXPECT_EQ(c.GetCount(), 0);
  EXPECT_EQ(c.Resets(), resets + 1);
  c.Recalc();  // no current day: nothing to count
  EXPECT_EQ(c.GetCount(), 0);
}

TEST_F(ConditionTest, ACloneSharesTheCursorsUntilItGetsItsOwn) {
  Plan(
      "NNNNNNN"
      "-------");
  TypeCount a(3, 1, Shift::Night);
  a.SetBegin(PlanStart());
  a.Restart();
  a.Push();
  std::unique_ptr<Condition> b(a.Clone());
  EXPECT_EQ(b->GetId(), 3);
  EXPECT_EQ(b->GetCount(), 1);
  EXPECT_EQ(b->GetCurrent().Get(), a.GetCurrent().Get());
  b->Push();
  EXPECT_EQ(a.GetCurrent()->GetDay().Value(), 1);  // a's cursor moved too
  EXPECT_EQ(a.GetCount(), 1);

  b->SetBegin(PlanStart());
  b->Restart();
  EXPECT_NE(b->GetCurrent().Get(), a.GetCurrent().Get());
  for (int i = 0; i < 3; ++i) b->Push();
  EXPECT_EQ(a.GetCurrent()->GetDay().Value(), 1);
  EXPECT_EQ(b->GetCount(), 3);
}

// The incremental path against a full recount, for a criterion with state.
TEST_F(ConditionTest, PushAndPopMatchAFullRecount) {
  Plan(
      "NNF-NNN"
      "FF-N-NF"
      "N--NNNF");
  PairCount c(0, 1, Shift::Night, Shift::Night);
  TestIt begin(&search, Week_Day(2), 1);
  c.SetBegin(begin);
  c.Restart();
  TestIt end = begin;
  --end;
  // The running total stays at 1 or more because PairCount's Backward leaves m_First alone, so a
  // popped first push would not be skipped again. It ends at 14, which takes the cursor past the
  // plan's last day.
  const int moves[] = {+1, +1, +1, -1, +1, +1, +1, +1, -1, -1, +1, +1, +1, +1, +1, +1, +1, -1, +1, +1, +1, +1};
  for (const int m : moves) {
    if (m > 0) {
      c.Push();
      ++end;
    } else {
      c.Pop();
      --end;
    }
    PairCount fresh(0, 1, Shift::Night, Shift::Night);
    fresh.SetBegin(begin);
    fresh.Evaluate(end);
    EXPECT_EQ(c.GetCount(), fresh.GetCount()) << "at step " << end.GetCounter();
    EXPECT_TRUE(*c.GetCurrent() == end);
  }
  EXPECT_GT(c.GetCount(), 0);
}

}  // namespace
