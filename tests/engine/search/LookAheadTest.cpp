#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DayPlanningSetup.h"

// Throws in Forward when the new day lies in the row and holds the shift;
// counts nothing.
class ThrowOn : public CountsNothing {
 public:
  ThrowOn(int id, int rank, int row, Shift bad) : CountsNothing(id, rank), m_Row(row), m_Bad(bad) {}
  void Forward() override {
    ++*m_Current;
    if (m_Current->GetWeek() == m_Row && m_Current->Current() == m_Bad) {
      --*m_Current;
      throw ConditionException("class ThrowOn: bad day");
    }
    m_Last = m_Current->Current();
  }
  Condition* Clone() const override { return CloneOf(*this); }

 private:
  int m_Row;
  Shift m_Bad;
};

DRAVENKOR_TYPE_NAME(ThrowOn);

namespace {

using dayplan::Prepare;
using testplan::Of;

const std::vector<std::string> kWeek3 = {"FSN", "FSN", "FSN", "FSN", "FSN", "FSN", "FSN"};

std::vector<Ref<Condition>> Criteria() {
  return {Ref<Condition>(new TypeCount(0, 1, Shift::Night)),
          Ref<Condition>(new PairCount(1, 2, Shift::Late, Shift::Early)),
          Ref<Condition>(new TypeCount(2, 3, Shift::Free))};
}

// Sequence w's best rating for candidate c on its next day, walking every
// branch of the next three days for that sequence alone.
double Reference(ShiftTableMaking& search, int w, Week_Day d, const Shift& c) {
  SequenceRating& seq = search.Sequences()[w];
  double best = WorstRating;
  for (const Shift& c1 : search.GetDistinct(d.AddDays(1))) {
    for (const Shift& c2 : search.GetDistinct(d.AddDays(2))) {
      const Shift cands[3] = {c, c1, c2};
      TablePos p[3] = {seq.Position(), seq.Position(), seq.Position()};
      search.NextPos(p[1]);
      search.NextPos(p[2]);
      search.NextPos(p[2]);
      bool blocked = false;
      bool placed[3] = {false, false, false};
      for (int k = 0; k < 3; ++k) {
        ShiftTableEntry& cell = search.WorkingTable().Cell(p[k]);
        if (cell.IsEmpty()) {
          cell.SetTentative(cands[k]);
          placed[k] = true;
        } else if (!(cell.GetShift() == cands[k])) {
          blocked = true;
        }
      }
      if (!blocked) {
        for (int k = 0; k < 3; ++k) seq.Push();
        seq.Sum();
        best = std::min(best, seq.Value().GetValue());
        for (int k = 0; k < 3; ++k) seq.Pop();
        seq.Sum();
      }
      for (int k = 0; k < 3; ++k) {
        if (placed[k]) search.WorkingTable().Cell(p[k]).Clear();
      }
    }
  }
  return best;
}

struct CellState {
  int code;
  bool fixed;
  bool tentative;
  bool operator==(const CellState&) const = default;
};

std::vector<CellState> Snapshot(const ShiftTableMaking& search) {
  std::vector<CellState> out;
  for (int w = 0; w < search.GetWeeks(); ++w) {
    for (int d = 0; d < 7; ++d) {
      const ShiftTableEntry& e = search.WorkingTable().Cell(w, Week_Day(d));
      out.push_back({e.GetShift().GetCode(), e.IsFixed(), e.IsTentative()});
    }
  }
  return out;
}

std::vector<TablePos> Positions(ShiftTableMaking& search) {
  std::vector<TablePos> out;
  for (int w = 0; w < search.GetWeeks(); ++w) out.push_back(search.Sequences()[w].Position());
  return out;
}

class LookAheadTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testplan::DefineShifts(); }

  RecordingProgress progress;
  ShiftTableMaking search{&progress};
  VECTOR<ShiftRatingTree> trees;
};

TEST_F(LookAheadTest, TreesHaveTheirShapeRootAndOneLevelOneNodePerCandidate) {
  Prepare(search, 3, {"FSN", "F--", "FNN", "FSN", "FSN", "FSN", "FSN"}, Criteria());
  search.BuildTrees(trees, Week_Day(0));
  ASSERT_EQ(trees.GetSize(), 3);
  for (int w = 0; w < 3; ++w) {
    const ShiftRatingTree& t = trees[w];
    EXPECT_EQ(t.GetDepth(), 3);
    // n0 = 3, n1 = 2, n2 = 2.
    EXPECT_EQ(t.LevelStart(1), 1);
    EXPECT_EQ(t.LevelStart(2), 4);
    EXPECT_EQ(t.LevelStart(3), 10);
    EXPECT_EQ(t.NodeCount(), 22);
    // Before Monday of row w lies Sunday of the row above.
    EXPECT_EQ(t.Root().GetRow(), (w + 2) % 3);
    EXPECT_TRUE(t.Root().GetRating().IsWorst());
    const char expect[] = "FSN";
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(t.Node(1 + i).GetShift(), Of(expect[i]));
      EXPECT_EQ(t.Node(1 + i).GetRow(), w);
      EXPECT_FALSE(t.Node(1 + i).GetRating().IsWorst());
    }
    for (int i = 4; i < t.NodeCount(); ++i) EXPECT_TRUE(t.Node(i).GetShift().IsEmpty());
  }
}

TEST_F(LookAheadTest, LevelOneRatingsMatchAWalkOfEachRowAlone) {
  std::mt19937 rng(1234);
  const std::string kinds = "FSN-";
  for (int round = 0; round < 60; ++round) {
    const int weeks = 1 + static_cast<int>(rng() % 4);
    std::vector<std::string> demand(7);
    for (std::string& day : demand) {
      for (int i = 0; i < weeks; ++i) day += kinds[rng() % kinds.size()];
    }
    const int pushed = static_cast<int>(rng() % 3);
    const Week_Day d(pushed);
    std::string fixed(static_cast<std::size_t>(weeks) * 7, '.');
    for (std::size_t i = 0; i < fixed.size(); ++i) {
      if (rng() % 5 == 0) fixed[i] = "FSN-X"[rng() % 5];
    }
    ShiftTableMaking s(&progress);
    Prepare(s, weeks, demand, Criteria(), fixed);
    for (int k = 0; k < pushed; ++k) dayplan::PushAll(s);

    const std::vector<CellState> before = Snapshot(s);
    const std::vector<TablePos> positions = Positions(s);
    progress.calls.clear();
    VECTOR<ShiftRatingTree> t;
    s.BuildTrees(t, d);

    ASSERT_EQ(Snapshot(s), before) << "round " << round;
    ASSERT_EQ(Positions(s), positions);
    EXPECT_EQ(progress.tableDepth, 0);
    const int n0 = s.GetDistinct(d).Size(), n1 = s.GetDistinct(d.AddDays(1)).Size(),
              n2 = s.GetDistinct(d.AddDays(2)).Size();
    EXPECT_EQ(std::count(progress.calls.begin(), progress.calls.end(), "Step"), n0 + n0 * n1 + n0 * n1 * n2);

    for (int w = 0; w < weeks; ++w) {
      ASSERT_EQ(t[w].LevelSize(1), n0);
      for (int i = 0; i < n0; ++i) {
        const RatingTreeData& node = t[w].Node(1 + i);
        const double want = Reference(s, w, d, node.GetShift());
        EXPECT_DOUBLE_EQ(node.GetRating().GetValue(), want) << "round " << round << " row " << w << " node " << i;
      }
    }
  }
}

TEST_F(LookAheadTest, FixedCellsBlockEveryOtherCandidate) {
  // Row 1 fixed to S on Monday, row 2 fixed to N on Tuesday.
  Prepare(search, 3, kWeek3, Criteria(),
          "......."
          "S......"
          ".N.....");
  search.BuildTrees(trees, Week_Day(0));
  // Row 1: only S is possible on Monday.
  EXPECT_TRUE(trees[1].Node(1).GetRating().IsWorst());
  EXPECT_FALSE(trees[1].Node(2).GetRating().IsWorst());
  EXPECT_TRUE(trees[1].Node(3).GetRating().IsWorst());
  // Row 2: every Monday candidate is possible, but only branches with N on
  // Tuesday count: the night criterion counts at least one night.
  for (int i = 1; i <= 3; ++i) {
    EXPECT_FALSE(trees[2].Node(i).GetRating().IsWorst());
    EXPECT_GE(trees[2].Node(i).GetRating().GetValue(), 1.0);
  }
  // Row 0, free of fixed cells, can avoid nights after an early Monday.
  EXPECT_LT(trees[0].Node(1).GetRating().GetValue(), 1.0);
}

TEST_F(LookAheadTest, OneDistinctShiftGivesOneNodePerTree) {
  Prepare(search, 2, {"--", "--", "--", "--", "--", "--", "--"}, Criteria());
  search.BuildTrees(trees, Week_Day(3));
  for (int w = 0; w < 2; ++w) {
    ASSERT_EQ(trees[w].LevelSize(1), 1);
    EXPECT_EQ(trees[w].Node(1).GetShift(), Of('-'));
    // Three free days, rank 3: 3 x 100.
    EXPECT_DOUBLE_EQ(trees[w].Node(1).GetRating().GetValue(), 300.0);
  }
}

TEST_F(LookAheadTest, CancelTakesTheCurrentCandidateBackAndStops) {
  Prepare(search, 3, kWeek3, Criteria());
  const std::vector<CellState> before = Snapshot(search);
  const std::vector<TablePos> positions = Positions(search);
  int steps = 0;
  progress.onStep = [&] {
    if (++steps == 2) search.Abort();
  };
  search.BuildTrees(trees, Week_Day(0));
  EXPECT_EQ(Snapshot(search), before);
  EXPECT_EQ(Positions(search), positions);
  EXPECT_EQ(progress.tableDepth, 0);
  // The first candidate was entered; the others never were.
  for (int w = 0; w < 3; ++w) {
    EXPECT_EQ(trees[w].Node(1).GetShift(), Of('F'));
    EXPECT_TRUE(trees[w].Node(2).GetShift().IsEmpty());
  }
  // Step 1: level 1 F; step 2: level 2 F; then every level returns.
  EXPECT_EQ(steps, 2);
}

TEST_F(LookAheadTest, AFailedPushIsReportedAndBlocksOnlyThatSequence) {
  dayplan::SinkScope scope;
  // Every push of a night into row 0 fails.
  Prepare(search, 2, kWeek3,
          {Ref<Condition>(new ThrowOn(0, 1, 0, Of('N'))), Ref<Condition>(new TypeCount(1, 2, Shift::Late))});
  const std::vector<CellState> before = Snapshot(search);
  const std::vector<TablePos> positions = Positions(search);
  search.BuildTrees(trees, Week_Day(0));
  EXPECT_EQ(Snapshot(search), before);
  EXPECT_EQ(Positions(search), positions);
  EXPECT_EQ(progress.tableDepth, 0);
  ASSERT_FALSE(scope.sink.reports.empty());
  EXPECT_EQ(scope.sink.reports[0].first, "Interner Fehler");
  EXPECT_EQ(scope.sink.reports[0].second, "class ShiftTableMaking: class ThrowOn: bad day");
  // Row 0: a night on Monday is no option; F and S still have branches
  // without nights (F F F costs 0, S F F one late day).
  EXPECT_DOUBLE_EQ(trees[0].Node(1).GetRating().GetValue(), 0.0);
  EXPECT_DOUBLE_EQ(trees[0].Node(2).GetRating().GetValue(), 10.0);
  EXPECT_TRUE(trees[0].Node(3).GetRating().IsWorst());
  // Row 1 is untouched by the failures: the night costs nothing there.
  EXPECT_DOUBLE_EQ(trees[1].Node(3).GetRating().GetValue(), 0.0);
}

}  // namespace
