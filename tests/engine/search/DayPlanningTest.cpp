#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DayPlanningSetup.h"
#include "InputTransfer.h"

namespace {

using dayplan::Column;
using dayplan::Prepare;
using testplan::Of;

std::vector<Ref<Condition>> Criteria() {
  return {Ref<Condition>(new TypeCount(0, 1, Shift::Night)),
          Ref<Condition>(new PairCount(1, 2, Shift::Late, Shift::Early)),
          Ref<Condition>(new PairCount(2, 3, Shift::Night, Shift::Early))};
}

VECTOR<Shift> Assignment(const std::string& letters) {
  VECTOR<Shift> a(static_cast<int>(letters.size()));
  for (std::size_t i = 0; i < letters.size(); ++i) a[static_cast<int>(i)] = Of(letters[i]);
  return a;
}

std::string Sorted(std::string s) {
  std::sort(s.begin(), s.end());
  return s;
}

class DayPlanningTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testplan::DefineShifts(); }

  std::string TableText() const {
    std::string out;
    for (int d = 0; d < 7; ++d) out += Column(search, Week_Day(d)) + "|";
    return out;
  }
  bool AnyTentative() const {
    for (int w = 0; w < search.GetWeeks(); ++w) {
      for (int d = 0; d < 7; ++d) {
        if (search.WorkingTable().Cell(w, Week_Day(d)).IsTentative()) return true;
      }
    }
    return false;
  }

  RecordingProgress progress;
  ShiftTableMaking search{&progress};
};

struct StartCase {
  const char* name;
  const char* demand;
  const char* fixed;  // column of the start day, '.' open
  const char* column;
  bool reported;
};

TEST_F(DayPlanningTest, StartColumn) {
  const StartCase cases[] = {
      {"alternating kinds", "FFS-", "....", "FSF-", false},
      {"fixed late row", "FFS-", ".S..", "FSF-", false},
      // Taken row by row, row 0 would draw the only F and row 1 would miss it.
      {"fixed row below its shift's only copy", "FS", ".F", "SF", false},
      {"fixed shift not demanded", "FFS-", ".N..", "FN..", true},
      {"all free", "---", "...", "---", false},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    dayplan::SinkScope scope;
    const int weeks = static_cast<int>(std::string(c.fixed).size());
    std::string fixed(static_cast<std::size_t>(weeks) * 7, '.');
    for (int w = 0; w < weeks; ++w) fixed[static_cast<std::size_t>(w) * 7 + 2] = c.fixed[w];
    ShiftTableMaking s(&progress);
    Prepare(s, weeks, {c.demand}, {}, fixed);
    progress.calls.clear();
    s.InitFirstDay(Week_Day(2));
    EXPECT_EQ(Column(s, Week_Day(2)), c.column);
    for (int w = 0; w < weeks; ++w) {
      EXPECT_EQ(s.WorkingTable().Cell(w, Week_Day(2)).IsFixed(), c.fixed[w] != '.');
      EXPECT_FALSE(s.WorkingTable().Cell(w, Week_Day(2)).IsTentative());
    }
    EXPECT_EQ(Column(s, Week_Day(1)), std::string(static_cast<std::size_t>(weeks), '.'));
    ASSERT_EQ(scope.sink.reports.size(), c.reported ? 1u : 0u);
    if (c.reported) {
      EXPECT_EQ(scope.sink.reports[0].first, "Interner Fehler");
      const std::string text = scope.sink.reports[0].second;
      EXPECT_EQ(text.substr(text.size() - 24), ": Schicht nicht gefunden");
    }
    EXPECT_EQ(progress.calls, (std::vector<std::string>{"LockTable", "UnlockTable", "Step"}));
  }
}

TEST_F(DayPlanningTest, ApplyUndoAndClearAColumn) {
  // Wednesday: row 1 fixed N, row 3 fixed S.
  Prepare(search, 4, {"FSNS"}, Criteria(),
          "......."
          "..N...."
          "......."
          "..S....");
  dayplan::PushAll(search);                                 // Monday
  dayplan::PushAll(search);                                 // Tuesday
  search.WorkingTable().Cell(2, Week_Day(2)).Set(Of('F'));  // an earlier definite shift

  // Row 0 gets none; fixed and filled cells keep theirs.
  ASSERT_TRUE(search.ApplyDay(Assignment(".SNS"), true));
  EXPECT_EQ(Column(search, Week_Day(2)), ".NFS");
  for (int w = 0; w < 4; ++w) EXPECT_EQ(search.Sequences()[w].Position(), TablePos(Week_Day(3), w));
  ASSERT_TRUE(search.ApplyDay(Assignment("FNFS"), true));
  EXPECT_EQ(Column(search, Week_Day(3)), "FNFS");
  EXPECT_TRUE(search.WorkingTable().Cell(0, Week_Day(3)).IsTentative());

  search.UndoDay();
  EXPECT_EQ(Column(search, Week_Day(3)), "....");
  search.UndoDay();
  EXPECT_EQ(Column(search, Week_Day(2)), ".NFS");
  for (int w = 0; w < 4; ++w) EXPECT_EQ(search.Sequences()[w].Position(), TablePos(Week_Day(2), w));

  // Committed shifts are definite and survive an undo.
  ASSERT_TRUE(search.CommitDay(Week_Day(2), Assignment("SSNS")));
  EXPECT_EQ(Column(search, Week_Day(2)), "SNFS");
  search.UndoDay();
  EXPECT_EQ(Column(search, Week_Day(2)), "SNFS");

  search.ClearDay(Week_Day(2));
  EXPECT_EQ(Column(search, Week_Day(2)), ".N.S");
  EXPECT_TRUE(search.WorkingTable().Cell(1, Week_Day(2)).IsFixed());
  EXPECT_EQ(progress.tableDepth, 0);
}

TEST_F(DayPlanningTest, ApplyFollowsTheSequencesAcrossTheWeekEnd) {
  // After Sunday every sequence is on Monday of the next row: sequence 0
  // now lies in row 1, so the assignment entry of row 1 goes to it.
  Prepare(search, 3, {"FSN"}, Criteria());
  for (int k = 0; k < 7; ++k) dayplan::PushAll(search);
  EXPECT_EQ(search.SequenceRows().Row(), 1);
  ASSERT_TRUE(search.ApplyDay(Assignment("FSN"), false));
  EXPECT_EQ(Column(search, Week_Day(0)), "FSN");
  EXPECT_EQ(search.Sequences()[0].Position(), TablePos(Week_Day(1), 1));
  EXPECT_EQ(search.Sequences()[2].Position(), TablePos(Week_Day(1), 0));
}

TEST_F(DayPlanningTest, LookAheadAndChoiceLeaveOnlyTheChosenDay) {
  Prepare(search, 4, {"FSN-", "FSNN", "FS--", "FFSN", "FSN-", "--NN", "FS--"}, Criteria(),
          "...N..."
          ".......");
  search.InitFirstDay(Week_Day(0));
  dayplan::PushAll(search);
  const std::string before = TableText();

  search.LookAhead(Week_Day(1));
  EXPECT_EQ(search.GetLookAheadApplied(), 3);
  for (int w = 0; w < 4; ++w) EXPECT_EQ(search.Sequences()[w].Position(), TablePos(Week_Day(4), w));
  for (int d = 1; d <= 3; ++d) {
    for (int w = 0; w < 4; ++w) EXPECT_FALSE(search.WorkingTable().Cell(w, Week_Day(d)).IsEmpty());
  }
  EXPECT_TRUE(AnyTentative());

  VECTOR<Shift> a(4);
  search.ChooseDay(Week_Day(1), a);
  EXPECT_EQ(TableText(), before);
  EXPECT_FALSE(AnyTentative());
  EXPECT_EQ(search.GetLookAheadApplied(), 0);
  for (int w = 0; w < 4; ++w) EXPECT_EQ(search.Sequences()[w].Position(), TablePos(Week_Day(1), w));
  EXPECT_EQ(Sorted(dayplan::Letters(a)), Sorted("FSNN"));
  EXPECT_EQ(progress.tableDepth, 0);
}

// The trees rate each row alone; the look-ahead shares the days' shifts
// between the rows, so the rows fare worse on average than the trees hoped.
// A choice whose estimate beat that average is made no better than it, and
// the day goes the other way than the look-ahead placed it.
TEST_F(DayPlanningTest, TheChoiceDistrustsWhatTheLookAheadRatedAboveTheAverage) {
  // Every early shift counts 1; each day has one early shift and one free
  // day for two rows. Either row's tree rates the early shift 1 and the
  // free day 0, so both placements of a day cost 1 by the trees; after
  // three days the rows hold three early shifts between them.
  Prepare(search, 2, {"F-"}, {Ref<Condition>(new TypeCount(0, 1, Shift::Early))});
  search.InitFirstDay(Week_Day(0));
  dayplan::PushAll(search);
  search.LookAhead(Week_Day(1));
  ASSERT_EQ(search.GetLookAheadApplied(), 3);
  const std::string placed = Column(search, Week_Day(1));
  ASSERT_EQ(Sorted(placed), "-F");
  VECTOR<Shift> a(2);
  search.ChooseDay(Week_Day(1), a);
  const std::string chosen = dayplan::Letters(a);
  EXPECT_EQ(Sorted(chosen), "-F");
  EXPECT_NE(chosen, placed);
}

TEST_F(DayPlanningTest, AWholePassMeetsTheDemandOfEveryDay) {
  std::mt19937 rng(5);
  const std::string kinds = "FSN-";
  for (int round = 0; round < 12; ++round) {
    const int weeks = 2 + static_cast<int>(rng() % 4);
    std::vector<std::string> demand(7);
    for (std::string& day : demand) {
      for (int i = 0; i < weeks; ++i) day += kinds[rng() % kinds.size()];
    }
    // A few fixed cells taken from the demand of their day.
    std::string fixed(static_cast<std::size_t>(weeks) * 7, '.');
    for (int d = 0; d < 7; ++d) {
      std::string left = demand[static_cast<std::size_t>(d)];
      for (int w = 0; w < weeks; ++w) {
        if (rng() % 4 != 0) continue;
        const std::size_t pick = rng() % left.size();
        fixed[static_cast<std::size_t>(w) * 7 + static_cast<std::size_t>(d)] = left[pick];
        left.erase(pick, 1);
        if (left.empty()) break;
      }
    }
    dayplan::SinkScope scope;
    ShiftTableMaking s(&progress);
    Prepare(s, weeks, demand, Criteria(), fixed);
    s.InitFirstDay(Week_Day(0));
    dayplan::PushAll(s);
    for (int d = 1; d < 7; ++d) {
      s.LookAhead(Week_Day(d));
      VECTOR<Shift> a(weeks);
      s.ChooseDay(Week_Day(d), a);
      ASSERT_TRUE(s.CommitDay(Week_Day(d), a));
    }
    EXPECT_TRUE(scope.sink.reports.empty()) << "round " << round;
    for (int d = 0; d < 7; ++d) {
      EXPECT_EQ(Sorted(Column(s, Week_Day(d))), Sorted(demand[static_cast<std::size_t>(d)]))
          << "round " << round << " day " << d;
    }
    for (std::size_t i = 0; i < fixed.size(); ++i) {
      if (fixed[i] == '.') continue;
      const ShiftTableEntry& e = s.WorkingTable().Cell(static_cast<int>(i / 7), Week_Day(static_cast<int>(i % 7)));
      EXPECT_TRUE(e.IsFixed());
      EXPECT_EQ(e.GetShift(), Of(fixed[i]));
    }
    for (int w = 0; w < weeks; ++w) EXPECT_EQ(s.Sequences()[w].Position(), TablePos(Week_Day(0), (w + 1) % weeks));
  }
}

TEST_F(DayPlanningTest, AStopUndoesExactlyTheDaysThatWereApplied) {
  // Stop after the n-th Step notice of a look-ahead: during a tree walk, at
  // an applied day, or not at all.
  for (int stopAt = 1; stopAt < 60; stopAt += 3) {
    SCOPED_TRACE(stopAt);
    ShiftTableMaking s(&progress);
    Prepare(s, 3, {"FSN", "FS-", "FSN", "SN-", "FSN", "FS-", "-SN"}, Criteria(), "..F....");
    s.InitFirstDay(Week_Day(0));
    dayplan::PushAll(s);
    const std::string before = [&] {
      std::string out;
      for (int d = 0; d < 7; ++d) out += Column(s, Week_Day(d));
      return out;
    }();
    int steps = 0;
    progress.onStep = [&] {
      if (++steps == stopAt) s.Abort();
    };
    s.LookAhead(Week_Day(1));
    VECTOR<Shift> a;
    s.ChooseDay(Week_Day(1), a);
    EXPECT_FALSE(s.CommitDay(Week_Day(1), a));
    progress.onStep = nullptr;

    std::string after;
    for (int d = 0; d < 7; ++d) after += Column(s, Week_Day(d));
    EXPECT_EQ(after, before);
    for (int w = 0; w < 3; ++w) EXPECT_EQ(s.Sequences()[w].Position(), TablePos(Week_Day(1), w));
    EXPECT_EQ(progress.tableDepth, 0);
  }
}

// A timed shift record: name, demand Monday to Sunday, hhmm start and end.
std::string Record(const char* name, const std::vector<int>& demand, int start, int end, char letter) {
  char record[40];
  std::snprintf(record, sizeof record, "%-2.2s%02d%02d%02d%02d%02d%02d%02d%04d%04d%c       ", name, demand[0],
                demand[1], demand[2], demand[3], demand[4], demand[5], demand[6], start, end, letter);
  return std::string(record, 32);
}

TEST_F(DayPlanningTest, APassWithTransferredCriteriaMeetsTheDemand) {
  dayplan::SinkScope scope;
  const std::string shifts = Record("F1", {2, 2, 2, 2, 2, 1, 1}, 600, 1400, 'F') +
                             Record("S1", {1, 1, 1, 1, 1, 1, 1}, 1400, 2200, 'S') +
                             Record("N1", {1, 1, 1, 1, 1, 0, 0}, 2200, 600, 'N');
  // Five weeks; Thursday of week 2 fixed to a night.
  std::string plan(5 * 16, ' ');
  plan.replace(2 * 16 + 3 * 2, 2, "N1");
  const char* criteria[] = {"vs01NF,SF", "lg020105", "sw0303", "gs04", "rr05FSN", "we0601"};
  int weeks = 0;
  InputTransfer::Transfer(search, weeks, shifts.c_str(), plan.c_str(), const_cast<char* const*>(criteria), 6);
  ASSERT_EQ(weeks, 5);

  // The start of a computation: fixed cells into the working table, the
  // distinct shifts, one sequence per row from Monday of its row.
  for (int w = 0; w < weeks; ++w) {
    for (int d = 0; d < 7; ++d) {
      const ShiftTableEntry& e = search.ResultTable().Cell(w, Week_Day(d));
      if (e.IsFixed()) search.WorkingTable().Cell(w, Week_Day(d)) = e;
    }
  }
  search.AssignDistinct();
  search.Sequences().Resize(weeks);
  for (int w = 0; w < weeks; ++w) {
    search.Sequences()[w].Init(SearchRatingBase, search.GetConditions(),
                               new ShiftTableMaking::TestIterator(&search, Week_Day(0), w), TablePos(Week_Day(0), w),
                               &search);
    search.Sequences()[w].Restart();
  }

  search.InitFirstDay(Week_Day(0));
  dayplan::PushAll(search);
  for (int d = 1; d < 7; ++d) {
    search.LookAhead(Week_Day(d));
    VECTOR<Shift> a(weeks);
    search.ChooseDay(Week_Day(d), a);
    ASSERT_TRUE(search.CommitDay(Week_Day(d), a));
  }

  EXPECT_TRUE(scope.sink.reports.empty());
  const char* demand[] = {"FFSN-", "FFSN-", "FFSN-", "FFSN-", "FFSN-", "FS---", "FS---"};
  for (int d = 0; d < 7; ++d) EXPECT_EQ(Sorted(Column(search, Week_Day(d))), Sorted(demand[d])) << "day " << d;
  EXPECT_EQ(search.WorkingTable().Cell(2, Week_Day(3)).GetShift(), Of('N'));
  EXPECT_FALSE(AnyTentative());
  EXPECT_EQ(progress.tableDepth, 0);
}

}  // namespace
