/*
 * Moves the two iterators of the table search over plans of one to four weeks and compares
 * weekday, row and counter with values worked out by hand. The rating iterator reads the result
 * table and counts cycles, while the test iterator reads the working table and counts steps. Most
 * plans give each row one kind of shift, so the kind that is read tells which row was reached.
 * Further tests cover comparison within and between the classes, cloning, and stepping a bare
 * position around the cycle.
 */
#include <string>

#include <gtest/gtest.h>

#include "ConditionException.h"
#include "CountingConditions.h"
#include "ShiftTableMaking.h"
#include "TableIterators.h"

namespace {

using RatingIt = ShiftTableMaking::RatingIterator;
using TestIt = ShiftTableMaking::TestIterator;

class TableIteratorTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testplan::DefineShifts(); }

  // Row r holds only shifts of one kind: row 0 early, row 1 late, row 2 night.
  void Plan(int weeks) {
    // Seven letters make a row, so weeks may be 1 to 3; the text has no letters for a fourth row.
    // The working table gets '-' throughout, so a rating iterator that read the wrong table would
    // see no early, late or night shift.
    const std::string rows = "FFFFFFFSSSSSSSNNNNNNN";
    testplan::Fill(search.ResultTable(), rows.substr(0, static_cast<std::size_t>(weeks) * 7));
    testplan::Fill(search.WorkingTable(), std::string(static_cast<std::size_t>(weeks) * 7, '-'));
  }

  // Gives "weekday/row/counter": "6/1/2" is weekday 6 of row 1 in cycle 2.
  static std::string Where(const RatingIt& it) {
    return std::to_string(it.GetDay().Value()) + "/" + std::to_string(it.GetWeek()) + "/" +
           std::to_string(it.GetCounter());
  }

  ShiftTableMaking search;
};

TEST_F(TableIteratorTest, RatingIteratorCountsCyclesOverOneTwoAndThreeRows) {
  struct Case {
    int weeks, steps;
    std::string after, oneBack;
  };
  // A cycle is 7 cells times the rows, and the counter rises on return to the first cell. With 2
  // rows, 14 steps give cycle 2 and 28 give cycle 3. With 3 rows, 22 steps are one cycle of 21 and
  // one day more. With a single row the counter stays at 1, even after 20 steps.
  const Case cases[] = {
      {1, 6, "6/0/1", "5/0/1"},  {1, 7, "0/0/1", "6/0/1"},  {1, 20, "6/0/1", "5/0/1"},
      {2, 13, "6/1/1", "5/1/1"}, {2, 14, "0/0/2", "6/1/1"}, {2, 28, "0/0/3", "6/1/2"},
      {3, 21, "0/0/2", "6/2/1"}, {3, 22, "1/0/2", "0/0/2"}, {3, 8, "1/1/1", "0/1/1"},
  };
  for (const Case& c : cases) {
    Plan(c.weeks);
    RatingIt it(&search, TablePos(Week_Day(0), 0), 1);
    for (int i = 0; i < c.steps; ++i) ++it;
    EXPECT_EQ(Where(it), c.after) << c.weeks << " rows, " << c.steps << " steps";
    --it;
    EXPECT_EQ(Where(it), c.oneBack) << c.weeks << " rows, " << c.steps << " steps";
  }
}

TEST_F(TableIteratorTest, RatingIteratorBackFromTheStartLowersTheCycle) {
  Plan(2);
  RatingIt it(&search, TablePos(Week_Day(0), 0), 1);
  // The counter has no floor at 1: stepping back over the first cell gives cycle 0, so that the
  // next step forward restores the start exactly.
  --it;
  EXPECT_EQ(Where(it), "6/1/0");
  ++it;
  EXPECT_EQ(Where(it), "0/0/1");
}

TEST_F(TableIteratorTest, RatingIteratorReadsTheResultTableAndItsNeighbourRows) {
  Plan(3);
  // At moves by rows and not by days, and wraps around. From row 2 of 3, At(1) is row 0, At(-1) is
  // row 1, and At(7) is (2 + 7) mod 3 = row 0.
  RatingIt it(&search, TablePos(Week_Day(2), 2), 1);
  EXPECT_TRUE(it.Current().IsNight());
  EXPECT_TRUE(it.At(1).IsEarly());
  EXPECT_TRUE(it.At(-1).IsLate());
  EXPECT_TRUE(it.At(3).IsNight());
  EXPECT_TRUE(it.At(-3).IsNight());
  EXPECT_TRUE(it.At(7).IsEarly());

  RatingIt top(&search, TablePos(Week_Day(0), 0), 1);
  EXPECT_TRUE(top.At(-1).IsNight());
  // Row 0 - 5 = -5 wraps to row 1. The % operator alone would give -2, so negative offsets need
  // the extra turn.
  EXPECT_TRUE(top.At(-5).IsLate());
  EXPECT_TRUE(top.At(0).IsEarly());
}

TEST_F(TableIteratorTest, RatingIteratorEqualityNeedsCellAndCycle) {
  Plan(2);
  // The three comparisons with != below each change one component: cycle, row and weekday.
  const RatingIt a(&search, TablePos(Week_Day(3), 1), 2);
  EXPECT_TRUE(a == RatingIt(&search, TablePos(Week_Day(3), 1), 2));
  EXPECT_TRUE(a != RatingIt(&search, TablePos(Week_Day(3), 1), 1));
  EXPECT_TRUE(a != RatingIt(&search, TablePos(Week_Day(3), 0), 2));
  EXPECT_TRUE(a != RatingIt(&search, TablePos(Week_Day(4), 1), 2));

  // The other class is never equal, even at the same cell.
  const TestIt t(&search, Week_Day(3), 1);
  EXPECT_TRUE(a != t);
  EXPECT_FALSE(a == t);
  // Tried from both sides, because either class can be the left operand.
  EXPECT_TRUE(t != a);
}

TEST_F(TableIteratorTest, RatingIteratorOrderComparesEachComponentOnItsOwn) {
  Plan(2);
  struct Case {
    int day, week, cycle, otherDay, otherWeek, otherCycle;
    bool result;
  };
  // a >= b holds when weekday, row and cycle are each at least as large. In the first case weekday
  // 0 < 1 decides, despite the later row and cycle. The reverse comparison fails there too, on the
  // row, so a false result does not mean that a comes before b.
  const Case cases[] = {
      {0, 1, 2, 1, 0, 1, false},                             // later cycle and row, but an earlier weekday
      {1, 1, 2, 1, 0, 1, true},  {1, 0, 2, 1, 1, 1, false},  // earlier row
      {6, 1, 1, 6, 1, 2, false},                             // earlier cycle
      {3, 1, 1, 3, 1, 1, true},
  };
  for (const Case& c : cases) {
    const RatingIt a(&search, TablePos(Week_Day(c.day), c.week), c.cycle);
    const RatingIt b(&search, TablePos(Week_Day(c.otherDay), c.otherWeek), c.otherCycle);
    EXPECT_EQ(a >= b, c.result) << c.day << "/" << c.week << "/" << c.cycle;
  }
}

TEST_F(TableIteratorTest, OrderAgainstTheOtherClassThrows) {
  Plan(1);
  const RatingIt r(&search, TablePos(Week_Day(0), 0), 1);
  const TestIt t(&search, Week_Day(0), 0);
  EXPECT_THROW((void)(r >= t), ConditionException);
  EXPECT_THROW((void)(t >= r), ConditionException);
  try {
    (void)(t >= r);
  } catch (const ConditionException& e) {
    // The message begins with the class of the left operand. Searching backwards from position 0
    // can match just at the start, so this is a prefix test.
    EXPECT_EQ(e.Message().rfind("class ShiftTableMaking::TestIterator: ", 0), 0u) << e.Message();
  }
}

TEST_F(TableIteratorTest, TestIteratorsAreEqualByStepCount) {
  Plan(3);
  // Plan gives no more than three rows, so both tables are brought to four here to make row 3 a
  // valid start.
  search.ResultTable().Resize(4, 7);
  testplan::Fill(search.WorkingTable(), std::string(28, '-'));
  TestIt a(&search, Week_Day(0), 0);
  TestIt b(&search, Week_Day(0), 3);
  for (int i = 0; i < 5; ++i) {
    ++a;
    ++b;
  }
  // The rows differ, 0 against 3, but both iterators have made five steps, and the step count
  // alone decides equality and order.
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a != b);
  EXPECT_EQ(a.GetDay().Value(), 5);
  EXPECT_EQ(b.GetWeek(), 3);
  ++a;
  EXPECT_TRUE(a != b);
  EXPECT_TRUE(a >= b);
  EXPECT_FALSE(b >= a);
  --a;
  --a;
  EXPECT_EQ(a.GetCounter(), 4);
}

TEST_F(TableIteratorTest, TestIteratorWalksOneRowsSequenceThroughTheWorkingTable) {
  Plan(3);
  testplan::Fill(search.WorkingTable(), "FFFFFFFSSSSSSSNNNNNNN");
  // A single odd cell at row 0, weekday 0 shows that the reads below hit exactly that cell.
  search.WorkingTable().Cell(0, Week_Day(0)).Set(testplan::Of('X'));
  TestIt it(&search, Week_Day(0), 1);
  EXPECT_TRUE(it.Current().IsLate());
  for (int i = 0; i < 7; ++i) ++it;
  EXPECT_EQ(it.GetWeek(), 2);
  EXPECT_TRUE(it.Current().IsNight());
  EXPECT_TRUE(it.At(1).IsOther());  // row 0 of the working table
  for (int i = 0; i < 7; ++i) ++it;
  EXPECT_EQ(it.GetWeek(), 0);
  EXPECT_TRUE(it.Current().IsOther());
  // Unlike the rating iterator's counter, this one counts single steps from 0 and does not restart
  // when the row wraps from 2 to 0.
  EXPECT_EQ(it.GetCounter(), 14);
  --it;
  EXPECT_EQ(it.GetWeek(), 2);
  EXPECT_EQ(it.GetDay().Value(), 6);
}

TEST_F(TableIteratorTest, ClonesAreIndependentOfTheOriginal) {
  Plan(2);
  RatingIt r(&search, TablePos(Week_Day(6), 1), 1);
  Ref<ShiftIterator> rc = r.Clone();
  // The returned reference is the clone's sole owner.
  EXPECT_EQ(rc.GetCount(), 1);
  EXPECT_TRUE(*rc == r);
  // Weekday 6 of row 1 is the last cell of two weeks, so the clone wraps to row 0 while the
  // original stays.
  ++*rc;
  EXPECT_EQ(Where(r), "6/1/1");
  EXPECT_EQ(rc->GetWeek(), 0);
  EXPECT_TRUE(*rc != r);
  ++r;
  EXPECT_TRUE(*rc == r);

  TestIt t(&search, Week_Day(2), 1);
  Ref<ShiftIterator> tc = t.Clone();
  --*tc;
  EXPECT_EQ(t.GetCounter(), 0);
  EXPECT_EQ(t.GetDay().Value(), 2);
  EXPECT_EQ(tc->GetDay().Value(), 1);
  // The clone keeps its concrete class although it is handed out as a ShiftIterator.
  EXPECT_NE(dynamic_cast<TestIt*>(tc.Get()), nullptr);
}

TEST_F(TableIteratorTest, PositionsStepAlongTheCycle) {
  Plan(3);
  TablePos p(Week_Day(0), 0);
  search.PrevPos(p);
  EXPECT_TRUE(p == TablePos(Week_Day(6), 2));
  search.NextPos(p);
  EXPECT_TRUE(p == TablePos(Week_Day(0), 0));
  // Three rows have 21 cells. From cell 0, 8 steps back give -8 + 21 = 13, which is row 1, weekday
  // 6.
  search.PrevPos(p, 8);
  EXPECT_TRUE(p == TablePos(Week_Day(6), 1));
  // Zero and negative step counts leave the position alone; -2 does not turn into two steps
  // forward.
  search.PrevPos(p, 0);
  search.PrevPos(p, -2);
  EXPECT_TRUE(p == TablePos(Week_Day(6), 1));

  // Without rows nothing divides by zero: the cycle is one row long.
  ShiftTableMaking empty;
  TablePos q(Week_Day(6), 0);
  empty.NextPos(q);
  EXPECT_TRUE(q == TablePos(Week_Day(0), 0));
  // With no cells to read, At gives an empty shift.
  EXPECT_TRUE(TestIt(&empty, Week_Day(0), 0).At(1).IsEmpty());
}

}  // namespace
