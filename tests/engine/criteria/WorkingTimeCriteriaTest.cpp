// "wa", "sw" and "gs" over small plans: the count of the plan's days, the
// total with the wrap-up across the cycle end, and the marked days.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MaxWorkingTimePerWeek.h"
#include "NbOfShiftChange.h"
#include "ShiftDistribution.h"
#include "WeekRowsPlan.h"

namespace {

using weekrows::Outcome;
using weekrows::Plan;

// One plan with its expected outcome. The working time test reads a and b as hours and minutes of
// the maximum; the other two use a alone and leave b at 0. The marks have the form of MaskText,
// with a blank between weeks.
struct Case {
  const char* what;
  std::vector<std::string> rows;
  int a;  // the criterion's parameters
  int b;
  int counted;
  int total;
  const char* marks;
};

class WorkingTimeCriteriaTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { weekrows::DefineShifts(); }

  // Uses EXPECT throughout, so a wrong case shows its count, total and marks together and the
  // cases after it still run.
  static void Check(Condition& c, const Case& k) {
    Plan plan(k.rows);
    const Outcome out = plan.Rate(c);
    EXPECT_EQ(out.counted, k.counted) << k.what;
    EXPECT_EQ(out.total, k.total) << k.what;
    EXPECT_EQ(out.marks, k.marks) << k.what;
    // The wrap-up hands back the count of the plan's days.
    EXPECT_EQ(c.GetCount(), k.counted) << k.what;
  }
};

TEST_F(WorkingTimeCriteriaTest, MaxWorkingTimePerWeek) {
  // In the first case only Sunday's window reaches 48 hours within the plan, Saturday's holding
  // exactly 40, so counted is 1; around the cycle all seven windows hold 48. In the Monday night
  // cases the window ending on the second Monday has lost the 2 hours before midnight but still
  // holds the 6 after it, hence the mark in the second week. The maxima one minute short of a full
  // hour, such as 11:59, show that a sum just above the limit counts.
  const Case cases[] = {
      {"free Monday, six 8-hour days: every window holds 48 hours", {"* F F F F F F "}, 40, 0, 1, 7, "xxxxxxx"},
      {"a window equal to the maximum does not count", {"* F F F F F F "}, 48, 0, 0, 0, "......."},
      {"six days from Monday: the short windows are not counted twice", {"F F F F F F * "}, 40, 0, 2, 7, "xxxxxxx"},
      {"one 12-hour day", {"* * L * * * * "}, 11, 59, 5, 7, "xxxxxxx"},
      {"night part on the next day; Monday holds 2 hours",
       {"N * * * * * * ", "* * * * * * * "},
       2,
       0,
       7,
       7,
       ".xxxxxx x......"},
      {"night part on the next day; Monday over too",
       {"N * * * * * * ", "* * * * * * * "},
       1,
       59,
       8,
       8,
       "xxxxxxx x......"},
      {"the window ending on the first Sunday needs the last night's part",
       {"* * * * * * L ", "* * * * * * N "},
       12,
       0,
       0,
       1,
       "......x ......."},
      {"the first Monday's window holds the last Sunday's night",
       {"F * * * * * * ", "* * * * * * M "},
       18,
       0,
       0,
       6,
       "xxxxxx. ......."},
      {"empty cells hold no time", {"F F     F F F ", "F F F F F F F "}, 40, 0, 5, 8, "xxx.... ..xxxxx"},
      {"other shifts count their hours", {"X X X X X X X "}, 27, 59, 1, 7, "xxxxxxx"},
  };
  for (const Case& k : cases) {
    // Each case gets a new criterion, since the maximum is fixed at construction and no count may
    // carry over.
    MaxWorkingTimePerWeek c(0, 1, ShiftDuration(static_cast<unsigned>(k.a), static_cast<unsigned>(k.b)));
    Check(c, k);
  }
}

TEST_F(WorkingTimeCriteriaTest, NbOfShiftChange) {
  // In "F * * S * * * " the S on Thursday follows F, and the F on Monday follows that same S
  // across the free days at the cycle end, so there are two changes. Each finds both in its seven
  // days, itself included, which is over max 0 and max 1 alike.
  const Case cases[] = {
      {"three changes in one week, max 1", {"F F S S N N * "}, 1, 0, 0, 3, "x.x.x.."},
      {"the same plan started on Tuesday", {"F S S N N * F "}, 1, 0, 1, 3, ".x.x..x"},
      {"the same plan started on Friday: the Thursday change counts once", {"N N * F F S S "}, 1, 0, 1, 3, "x..x.x."},
      {"no more than max earlier changes", {"F F S S N N * "}, 3, 0, 0, 0, "......."},
      {"free days between are no change", {"F * * F F * * "}, 0, 0, 0, 0, "......."},
      {"a change after free days: early to late", {"F * * S * * * "}, 0, 0, 0, 2, "x..x..."},
      {"the Monday change is found with the last week's changes", {"F * * S * * * "}, 1, 0, 0, 2, "x..x..."},
      {"an empty cell is a change of type other", {"F   F * * * * "}, 0, 0, 1, 2, ".xx...."},
      {"the first change follows free days at the start of the cycle",
       {"* * * F F S S ", "N N * * * * * "},
       1,
       0,
       0,
       1,
       "....... x......"},
      {"one working type only", {"F F * F L * F ", "* F F F * * * "}, 0, 0, 0, 0, "....... ......."},
      {"working last day: no change is missed at the start",
       {"S F S F * * * ", "* * * * * * F "},
       2,
       0,
       1,
       1,
       "...x... ......."},
  };
  for (const Case& k : cases) {
    NbOfShiftChange c(0, 1, k.a);
    Check(c, k);
  }
}

TEST_F(WorkingTimeCriteriaTest, ShiftDistribution) {
  // In the four-row case three Mondays hold N. Row 0 gets 2 from row 1 and 1 twice from row 2,
  // which lies two rows away in both directions; row 1 gets 2 from each neighbour; row 2 gets 2
  // from row 1 and 1 twice from row 0. That is 4 each, 12 in total. The marks stand on Tuesday
  // because a judged day marks the next one.
  const Case cases[] = {
      {"Monday nights in two of three rows",
       {"N F S X * F S ", "N S X F S * X ", "F X F S F X * "},
       1,
       0,
       2,
       2,
       ".x..... .x..... ......."},
      {"one week: every day with a shift counts 2", {"F F S S N N * "}, 1, 0, 12, 14, "xxxxxxx"},
      {"two weeks: a pair counts 4", {"N * F S X F S ", "N F S X * S F "}, 1, 0, 4, 4, ".x..... .x....."},
      {"the last day is judged by the wrap-up", {"F * F S X F S ", "S F S X * S S "}, 1, 0, 2, 4, "x...... x......"},
      {"an empty day judges nothing; an empty neighbour is of type other",
       {"X * F S X F S ", "  F S X * S F "},
       1,
       0,
       2,
       2,
       ".x..... ......."},
      {"distance 2 weighs the nearer rows more",
       {"N * * * * * * ", "N F F F F F F ", "N S S S S S S ", "S N N N N N N "},
       2,
       0,
       12,
       12,
       ".x..... .x..... .x..... ......."},
  };
  for (const Case& k : cases) {
    ShiftDistribution c(0, 1, k.a);
    Check(c, k);
  }
}

// The running sum is the working time that falls on the seven days ending
// on the current day.
TEST_F(WorkingTimeCriteriaTest, WindowSumSplitsNightShiftsAtMidnight) {
  Plan plan({"* * N * * * * ", "F * * * * * * "});
  MaxWorkingTimePerWeek c(0, 1, ShiftDuration(40, 0));
  c.SetBegin(plan.Start());
  c.Restart();
  // Entry i is the sum after push i + 1. Wednesday's night adds 2 hours on its own day and 6 on
  // Thursday. The second Monday's F brings 16; on the second Wednesday the 2 hours leave the
  // window, giving 14, and a day later the 6 hours follow, giving 8.
  const unsigned expected[][2] = {{0, 0}, {0, 0},  {2, 0},  {8, 0},  {8, 0}, {8, 0},
                                  {8, 0}, {16, 0}, {16, 0}, {14, 0}, {8, 0}, {8, 0}};
  for (const auto& hm : expected) {
    c.Push();
    EXPECT_TRUE(c.GetSum() == ShiftDuration(hm[0], hm[1])) << "after " << c.GetCurrent()->GetDay().Value();
  }
  // Twelve days are pushed, so three pops lead back to the ninth. Both parts of the night had
  // already left the window and must come back for the sum to be 16 again.
  for (int i = 0; i < 3; ++i) c.Pop();
  EXPECT_TRUE(c.GetSum() == ShiftDuration(16, 0));
}

}  // namespace
