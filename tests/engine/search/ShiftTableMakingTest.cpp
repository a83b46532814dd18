/*
 * Drives a table search through its public methods and checks cell states, stored conditions and
 * the plannability verdict, along with the exact sequence of calls the search makes on a recording
 * progress object. The fixture hands that recorder to the search by pointer, so both share one
 * call list. Where a test compares the list after some set-up, it clears it just before the step
 * under test, so that set-up calls do not count. The parameterised part at the end sets a demand
 * and fixed cells for Monday and asks whether a plan can exist.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CountingConditions.h"
#include "RecordingProgress.h"
#include "ShiftRatingTree.h"
#include "ShiftSet.h"
#include "ShiftTableMaking.h"

namespace {

using Calls = std::vector<std::string>;

class ShiftTableMakingTest : public ::testing::Test {
 protected:
  // PlannableTest inherits this, so it runs once for each of the two suites and has to bear
  // repetition within one process.
  static void SetUpTestSuite() { testplan::DefineShifts(); }

  // Declared before the search, which keeps a pointer to it: members are destroyed in reverse
  // order, so the recorder outlives its user.
  RecordingProgress progress;
  ShiftTableMaking search{&progress};
};

TEST_F(ShiftTableMakingTest, StartsEmptyWithSevenEmptyDemandSets) {
  EXPECT_EQ(search.GetWeeks(), 0);
  EXPECT_EQ(search.GetStatus(), 0);
  EXPECT_FALSE(search.IsCancelled());
  EXPECT_FALSE(search.IsStepwise());
  EXPECT_EQ(search.GetArchive().Count(), 0);
  EXPECT_TRUE(search.GetConditions().empty());
  for (int d = 0; d < 7; ++d) {
    EXPECT_EQ(search.GetDemand(Week_Day(d)).Size(), 0);
    EXPECT_EQ(search.GetDistinct(Week_Day(d)).Size(), 0);
  }
  EXPECT_FALSE(search.GetRating().Value().IsRated());
  EXPECT_TRUE(progress.calls.empty());
}

TEST_F(ShiftTableMakingTest, DestructionNeverCallsTheProgressObject) {
  {
    RecordingProgress own;
    {
      // The inner scope ends this object while the recorder still lives. The list is cleared as
      // the last statement, so whatever is found afterwards was called by the destructor.
      ShiftTableMaking doomed(&own);
      doomed.SetWeeks(2);
      doomed.AddCondition(Ref<Condition>(new TypeCount(0, 1, Shift::Early)));
      own.calls.clear();
    }
    EXPECT_TRUE(own.calls.empty());
  }
}

TEST_F(ShiftTableMakingTest, SetWeeksEmptiesBothTablesUnderTheTableLock) {
  search.SetWeeks(3);
  // One marked cell in each table, so that a SetWeeks that empties just one of them is noticed.
  search.SetFixed(TablePos(Week_Day(2), 1), testplan::Of('F'));
  search.WorkingTable().Cell(0, Week_Day(0)).Set(testplan::Of('S'));
  progress.calls.clear();

  search.SetWeeks(4);
  // One lock pair covers the change of both tables; a pair for each table would give four entries.
  EXPECT_EQ(progress.calls, (Calls{"LockTable", "UnlockTable"}));
  EXPECT_EQ(search.GetWeeks(), 4);
  for (const ShiftTable* table : {&search.ResultTable(), &search.WorkingTable()}) {
    EXPECT_EQ(table->GetRows(), 4);
    EXPECT_EQ(table->GetCols(), 7);
    for (int w = 0; w < 4; ++w) {
      for (int d = 0; d < 7; ++d) {
        EXPECT_TRUE(table->Cell(w, Week_Day(d)).IsEmpty());
        EXPECT_FALSE(table->Cell(w, Week_Day(d)).IsFixed());
      }
    }
  }
  // Shrinking and growing back within the old storage shows no old cell.
  search.SetWeeks(1);
  search.SetWeeks(3);
  EXPECT_FALSE(search.ResultTable().Cell(1, Week_Day(2)).IsFixed());
  EXPECT_TRUE(search.WorkingTable().Cell(0, Week_Day(0)).IsEmpty());
}

TEST_F(ShiftTableMakingTest, SetFixedMarksTheResultCellUnderTheTableLock) {
  search.SetWeeks(2);
  progress.calls.clear();
  // TablePos takes the weekday first and the week second, while Cell takes the row first. Weekday
  // 6 of week 1 is therefore Cell(1, Week_Day(6)) below.
  search.SetFixed(TablePos(Week_Day(6), 1), testplan::Of('N'));
  EXPECT_EQ(progress.calls, (Calls{"LockTable", "UnlockTable"}));
  const ShiftTableEntry& cell = search.ResultTable().Cell(1, Week_Day(6));
  EXPECT_TRUE(cell.IsFixed());
  EXPECT_FALSE(cell.IsTentative());
  EXPECT_EQ(cell.GetShift(), testplan::Of('N'));
  // Fixing writes the result table alone; the working table keeps its open cell.
  EXPECT_TRUE(search.WorkingTable().Cell(1, Week_Day(6)).IsEmpty());
}

TEST_F(ShiftTableMakingTest, ResetKeepsCellsEmptiesTheArchiveAndLocksTablesThenArchive) {
  search.SetWeeks(2);
  search.SetFixed(TablePos(Week_Day(0), 0), testplan::Of('F'));
  search.GetArchive().Add(search.ResultTable());
  search.GetRating().Value().Clear();
  progress.calls.clear();

  search.Reset();
  // The table lock is released before the archive lock is taken, so Reset never holds both.
  // Nesting them would change this sequence.
  EXPECT_EQ(progress.calls, (Calls{"LockTable", "UnlockTable", "LockArchive", "UnlockArchive"}));
  EXPECT_EQ(search.GetWeeks(), 2);
  EXPECT_TRUE(search.ResultTable().Cell(0, Week_Day(0)).IsFixed());
  EXPECT_EQ(search.GetArchive().Count(), 0);
  EXPECT_FALSE(search.GetRating().Value().IsRated());
}

TEST_F(ShiftTableMakingTest, ResetOfAnEmptySearchGivesOneRow) {
  // Without SetWeeks the search has 0 rows. Reset raises that to 1, whereas a search that already
  // has 2 keeps them, as the test above shows.
  search.Reset();
  EXPECT_EQ(search.GetWeeks(), 1);
  EXPECT_EQ(search.WorkingTable().GetRows(), 1);
}

TEST_F(ShiftTableMakingTest, AddConditionKeepsThePrototypeAndRatesWithAClone) {
  Ref<Condition> prototype(new TypeCount(4, 2, Shift::Late));
  search.AddCondition(prototype);
  ASSERT_EQ(search.GetConditions().size(), 1u);
  EXPECT_EQ(search.GetConditions().front(), prototype);
  ASSERT_EQ(search.GetRating().Criteria().size(), 1u);
  // This refers into the rating's criteria list and must not be used once ClearConditions has
  // emptied it.
  const Ref<Condition>& clone = search.GetRating().Criteria().front();
  EXPECT_FALSE(clone == prototype);
  EXPECT_NE(dynamic_cast<TypeCount*>(clone.Get()), nullptr);
  // Id and rank are the first two constructor arguments, 4 and 2, and the clone has to carry them
  // over.
  EXPECT_EQ(clone->GetId(), 4);
  EXPECT_EQ(clone->GetRank(), 2);
  // The two owners are the local variable and the condition list. The clone is an object of its
  // own and adds nothing to this count, which drops to 1 after ClearConditions.
  EXPECT_EQ(prototype.GetCount(), 2);

  search.ClearConditions();
  EXPECT_TRUE(search.GetConditions().empty());
  EXPECT_TRUE(search.GetRating().Criteria().empty());
  EXPECT_EQ(prototype.GetCount(), 1);
}

TEST_F(ShiftTableMakingTest, NotifyStepWaitsOnlyWhileStepwise) {
  search.NotifyStep();
  search.SetStepwise(true);
  search.NotifyStep();
  search.SetStepwise(false);
  search.NotifyStep();
  // Three notifications give four entries: each reports Step, and the middle one, made while
  // stepwise, adds WaitStep after its Step.
  EXPECT_EQ(progress.calls, (Calls{"Step", "Step", "WaitStep", "Step"}));
}

TEST_F(ShiftTableMakingTest, ControlsAndIndexFunctions) {
  search.Abort();
  EXPECT_TRUE(search.IsCancelled());
  // The limit is static and shared by every search in the process, so the old value is saved here
  // and put back below for the tests that follow.
  const int before = ShiftTableMaking::GetMaxTables();
  EXPECT_EQ(before, 20);
  ShiftTableMaking::SetMaxTables(3);
  EXPECT_EQ(ShiftTableMaking::GetMaxTables(), 3);
  ShiftTableMaking::SetMaxTables(before);

  search.SetWeeks(5);
  // Week rows start at offset 2 whatever the number of weeks. With 5 weeks they take rows 2 to 6,
  // so the shift rows begin at 2 + 5 = 7, and ShiftRow(3) is 10.
  EXPECT_EQ(ShiftTableMaking::WeekRow(0), 2);
  EXPECT_EQ(ShiftTableMaking::WeekRow(4), 6);
  EXPECT_EQ(search.ShiftRow(0), 7);
  EXPECT_EQ(search.ShiftRow(3), 10);
}

// Plannability: demand per weekday against the weeks and the fixed cells.
struct PlannableCase {
  // Becomes the last part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  int weeks;
  // One letter for each demanded shift: "FFS-" asks for F twice and for S and '-' once.
  std::string monday;  // demand letters of Monday
  std::string fixed;   // fixed Monday cells by row, '.' open
  bool plannable;
};

// The base fixture is already a Test, so the parameter comes in through WithParamInterface and not
// through TestWithParam.
class PlannableTest : public ShiftTableMakingTest, public ::testing::WithParamInterface<PlannableCase> {};

TEST_P(PlannableTest, JudgesDemandAndFixedCells) {
  const PlannableCase& c = GetParam();
  // The rows must exist before cells are fixed, and a later SetWeeks would empty the fixed cells
  // again.
  search.SetWeeks(c.weeks);
  ShiftSet monday;
  for (char letter : c.monday) monday.Insert(testplan::Of(letter));
  // The other six weekdays keep their empty demand, which must not make the plan impossible.
  search.SetDemand(Week_Day(0), monday);
  for (int w = 0; w < static_cast<int>(c.fixed.size()); ++w) {
    if (c.fixed[static_cast<std::size_t>(w)] != '.')
      search.SetFixed(TablePos(Week_Day(0), w), testplan::Of(c.fixed[static_cast<std::size_t>(w)]));
  }
  EXPECT_EQ(search.CheckPlannable(), c.plannable);
}

// Demand may fall short of the weeks but not exceed them: 2 shifts in 4 weeks pass, 5 do not. A
// shift may be fixed at most as often as demanded: "SS.." fixes S twice against one in "FFS-", and
// N is not demanded at all. "--.." fails too, because "FFS-" already fills 4 weeks and leaves no
// room for a second '-'.
INSTANTIATE_TEST_SUITE_P(Cases, PlannableTest,
                         ::testing::Values(PlannableCase{"DemandFillsTheWeeks", 4, "FFS-", "....", true},
                                           PlannableCase{"DemandBelowTheWeeks", 4, "FF", "....", true},
                                           PlannableCase{"DemandAboveTheWeeks", 4, "FFSS-", "....", false},
                                           PlannableCase{"FixedWithinDemand", 4, "FFS-", "F.FS", true},
                                           PlannableCase{"FixedTooOften", 4, "FFS-", "SS..", false},
                                           PlannableCase{"FixedNotDemanded", 4, "FFS-", "N...", false},
                                           PlannableCase{"FixedFreeDaysBeyondTopUp", 4, "FFS-", "--..", false},
                                           PlannableCase{"EmptyDemandNothingFixed", 2, "", "..", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
