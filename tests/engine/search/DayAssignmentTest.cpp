#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DayPlanningSetup.h"
#include "EngineProblems.h"

namespace {

using dayplan::Prepare;
using testplan::Of;

// Trees whose level 1 holds the given ratings: ratings[t] lists, for tree
// t, (letter, rating) pairs; the tree stands for row rows[t]. A rating of
// -1 leaves the node at WorstRating, -2 makes it unrated.
struct NodeSpec {
  char letter;
  double rating;
};

void MakeTrees(VECTOR<ShiftRatingTree>& trees, const std::vector<std::vector<NodeSpec>>& ratings,
               const std::vector<int>& rows) {
  trees.Resize(static_cast<int>(ratings.size()));
  for (std::size_t t = 0; t < ratings.size(); ++t) {
    const int fanout[3] = {static_cast<int>(ratings[t].size()), 1, 1};
    ShiftRatingTree& tree = trees[static_cast<int>(t)];
    tree.Shape(3, fanout);
    for (std::size_t i = 0; i < ratings[t].size(); ++i) {
      RatingTreeData node(Of(ratings[t][i].letter), rows[t]);
      const double r = ratings[t][i].rating;
      RatingValue value;  // not rated
      if (r == -1) {
        value = RatingValue(RatingValue::AtWorst);
      } else if (r != -2) {
        value.SetBase(SearchRatingBase);
        value.Clear();
        value.Add(1, static_cast<int>(r));  // r x base^0
      }
      node.SetRating(value);
      tree.Node(tree.LevelStart(1) + static_cast<int>(i)) = node;
    }
  }
}

class DayAssignmentTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testplan::DefineShifts(); }

  ShiftTableMaking search;
  VECTOR<ShiftRatingTree> trees;
  VECTOR<Shift> out;
};

// Every assignment of the demand multiset to the rows; the least cost.
double BruteForce(const std::vector<int>& demand, const std::vector<std::vector<double>>& cost) {
  std::vector<int> items = demand;
  std::sort(items.begin(), items.end());
  double best = 1e300;
  do {
    double total = 0;
    for (std::size_t w = 0; w < items.size(); ++w) total += cost[w][static_cast<std::size_t>(items[w])];
    best = std::min(best, total);
  } while (std::next_permutation(items.begin(), items.end()));
  return best;
}

TEST_F(DayAssignmentTest, RandomSmallDaysGetAnAssignmentOfLeastTotal) {
  std::mt19937 rng(77);
  const std::string letters = "FSN";
  dayplan::SinkScope scope;
  for (int round = 0; round < 300; ++round) {
    const int weeks = 1 + static_cast<int>(rng() % 5);
    const int nShifts = 1 + static_cast<int>(rng() % std::min(3, weeks));
    // Every distinct shift at least once, the rest at random.
    std::vector<int> demand;
    for (int s = 0; s < nShifts; ++s) demand.push_back(s);
    while (static_cast<int>(demand.size()) < weeks) demand.push_back(static_cast<int>(rng() % nShifts));
    std::string day;
    for (int s : demand) day += letters[static_cast<std::size_t>(s)];
    Prepare(search, weeks, {day}, {});

    // Trees in a shuffled row order; some pairs impossible.
    std::vector<int> rows(static_cast<std::size_t>(weeks));
    for (int w = 0; w < weeks; ++w) rows[static_cast<std::size_t>(w)] = w;
    std::shuffle(rows.begin(), rows.end(), rng);
    std::vector<std::vector<NodeSpec>> specs(static_cast<std::size_t>(weeks));
    std::vector<std::vector<double>> rating(static_cast<std::size_t>(weeks), std::vector<double>(3, -1));
    for (int t = 0; t < weeks; ++t) {
      for (int s = 0; s < nShifts; ++s) {
        const double r = rng() % 6 == 0 ? -1 : static_cast<double>(rng() % 30);
        specs[static_cast<std::size_t>(t)].push_back({letters[static_cast<std::size_t>(s)], r});
        rating[static_cast<std::size_t>(rows[static_cast<std::size_t>(t)])][static_cast<std::size_t>(s)] = r;
      }
    }
    MakeTrees(trees, specs, rows);

    double finite = 0;
    for (const auto& row : rating) {
      for (double r : row) finite += r >= 0 ? r : 0;
    }
    const double maxCost = finite + 1;
    std::vector<std::vector<double>> cost(rating.size(), std::vector<double>(3));
    for (std::size_t w = 0; w < rating.size(); ++w) {
      for (std::size_t s = 0; s < 3; ++s) cost[w][s] = rating[w][s] >= 0 ? rating[w][s] : maxCost;
    }

    search.SolveDay(trees, Week_Day(2), out);
    ASSERT_EQ(out.GetSize(), weeks);
    std::string got = dayplan::Letters(out);
    std::string sortedGot = got, sortedDay = day;
    std::sort(sortedGot.begin(), sortedGot.end());
    std::sort(sortedDay.begin(), sortedDay.end());
    ASSERT_EQ(sortedGot, sortedDay) << "round " << round << ": " << got << " for " << day;
    double total = 0;
    for (int w = 0; w < weeks; ++w) {
      total += cost[static_cast<std::size_t>(w)][letters.find(got[static_cast<std::size_t>(w)])];
    }
    EXPECT_NEAR(total, BruteForce(demand, cost), 1e-6) << "round " << round;
  }
  EXPECT_TRUE(scope.sink.reports.empty());
}

TEST_F(DayAssignmentTest, MissingAndUnratedEntriesCostTheWorst) {
  // Row 0 has no rating for F and an unrated one for N; row 1 prefers S a
  // little. The only sound choice is S for row 0.
  Prepare(search, 2, {"FS"}, {});
  MakeTrees(trees, {{{'S', 3}}, {{'F', 5}, {'S', 0}}}, {0, 1});
  search.SolveDay(trees, Week_Day(0), out);
  EXPECT_EQ(dayplan::Letters(out), "SF");

  Prepare(search, 2, {"FS"}, {});
  MakeTrees(trees, {{{'F', -2}, {'S', 3}}, {{'F', 5}, {'S', 0}}}, {0, 1});
  search.SolveDay(trees, Week_Day(0), out);
  EXPECT_EQ(dayplan::Letters(out), "SF");
}

TEST_F(DayAssignmentTest, RowsWithoutOptionsStillTakeWhatTheDemandForces) {
  // Row 1's tree was never built: every shift costs it the worst.
  Prepare(search, 2, {"FS"}, {});
  MakeTrees(trees, {{{'F', 0}, {'S', -1}}}, {0});
  trees.Resize(2);
  search.SolveDay(trees, Week_Day(0), out);
  EXPECT_EQ(dayplan::Letters(out), "FS");

  // Every rating of row 0 is worst: it still gets the shift left to it.
  Prepare(search, 2, {"FS"}, {});
  MakeTrees(trees, {{{'F', -1}, {'S', -1}}, {{'F', 2}, {'S', 9}}}, {0, 1});
  search.SolveDay(trees, Week_Day(0), out);
  EXPECT_EQ(dayplan::Letters(out), "SF");
}

TEST_F(DayAssignmentTest, AFilledColumnIsReturnedWithoutSolving) {
  dayplan::SinkScope scope;
  // The demand could not be met (four shifts for three rows): solving would
  // report, but the column is full.
  Prepare(search, 3, {"FSNN"}, {},
          "S......"
          "N......"
          "F......");
  search.SolveDay(trees, Week_Day(0), out);
  EXPECT_EQ(dayplan::Letters(out), "SNF");
  EXPECT_TRUE(scope.sink.reports.empty());
}

TEST_F(DayAssignmentTest, MoreDemandThanRowsIsReportedAndLeavesEveryRowEmpty) {
  dayplan::SinkScope scope;
  Prepare(search, 2, {"FSN"}, {});
  MakeTrees(trees, {{{'F', 1}, {'S', 1}, {'N', 1}}, {{'F', 1}, {'S', 1}, {'N', 1}}}, {0, 1});
  search.SolveDay(trees, Week_Day(0), out);
  EXPECT_EQ(dayplan::Letters(out), "..");
  ASSERT_EQ(scope.sink.reports.size(), 1u);
  EXPECT_EQ(scope.sink.reports[0].first, "class ShiftTableMaking");
  EXPECT_EQ(scope.sink.reports[0].second, "Fehler im Simplex-Algorithmus");
}

TEST_F(DayAssignmentTest, FixedCellsKeepTheirShiftAndOneDistinctShiftFillsEveryRow) {
  // Row 1 fixed to N: its tree rates N only; the rest goes round it.
  Prepare(search, 3, {"FNS"}, {},
          "......."
          "N......"
          ".......");
  MakeTrees(trees, {{{'F', 4}, {'S', 1}, {'N', 0}}, {{'F', -1}, {'S', -1}, {'N', 7}}, {{'F', 0}, {'S', 5}, {'N', 0}}},
            {0, 1, 2});
  search.SolveDay(trees, Week_Day(0), out);
  EXPECT_EQ(dayplan::Letters(out), "SNF");

  Prepare(search, 3, {"---"}, {});
  MakeTrees(trees, {{{'-', 2}}, {{'-', 0}}, {{'-', -1}}}, {0, 1, 2});
  search.SolveDay(trees, Week_Day(0), out);
  EXPECT_EQ(dayplan::Letters(out), "---");
}

TEST_F(DayAssignmentTest, CancelLeavesTheOutputUntouched) {
  Prepare(search, 2, {"FS"}, {});
  MakeTrees(trees, {{{'F', 0}, {'S', 1}}, {{'F', 1}, {'S', 0}}}, {0, 1});
  out.Resize(5);
  out[0] = Of('N');
  search.Abort();
  search.SolveDay(trees, Week_Day(0), out);
  EXPECT_EQ(out.GetSize(), 5);
  EXPECT_EQ(out[0], Of('N'));
}

TEST_F(DayAssignmentTest, RateMapsAndTheRatingTooLargeReport) {
  dayplan::SinkScope scope;
  Prepare(search, 2, {"FS"}, {});
  MakeTrees(trees, {{{'F', 3}, {'S', -1}}, {{'F', 4}, {'S', -2}}}, {1, 0});
  DayAssignmentRatings maps;
  double maxCost = 0;
  search.RateMaps(trees, Week_Day(0), maps, maxCost);
  ASSERT_EQ(maps.Weeks(), 2);
  ASSERT_EQ(maps.Shifts(), 2);
  EXPECT_EQ(maps.ShiftAt(0), Of('F'));  // code order
  EXPECT_EQ(maps.ShiftAt(1), Of('S'));
  EXPECT_DOUBLE_EQ(maps.At(1, 0).GetValue(), 3.0);
  EXPECT_TRUE(maps.At(1, 1).IsWorst());
  EXPECT_DOUBLE_EQ(maps.At(0, 0).GetValue(), 4.0);
  EXPECT_FALSE(maps.At(0, 1).IsRated());
  // Only rated, reachable ratings add up.
  EXPECT_DOUBLE_EQ(maxCost, 8.0);
  EXPECT_TRUE(scope.sink.reports.empty());

  // A candidate the day does not demand adds to the cost but has no place;
  // a row without a tree keeps WorstRating.
  Prepare(search, 3, {"FS-"}, {});
  MakeTrees(trees, {{{'N', 5}, {'S', 1}}, {{'-', 2}}}, {2, 0});
  search.RateMaps(trees, Week_Day(0), maps, maxCost);
  ASSERT_EQ(maps.Shifts(), 3);
  EXPECT_DOUBLE_EQ(maxCost, 9.0);
  EXPECT_EQ(maps.ShiftAt(2), Of('-'));  // early, late, free
  EXPECT_DOUBLE_EQ(maps.At(2, 1).GetValue(), 1.0);
  EXPECT_DOUBLE_EQ(maps.At(0, 2).GetValue(), 2.0);
  for (int s = 0; s < 3; ++s) EXPECT_TRUE(maps.At(1, s).IsWorst());
  EXPECT_TRUE(maps.At(2, 0).IsWorst());
  EXPECT_TRUE(maps.At(2, 2).IsWorst());

  // Ratings so large that adding 1 is lost: reported, then solved anyway.
  Prepare(search, 2, {"FS"}, {});
  MakeTrees(trees, {{{'F', 0}, {'S', 0}}, {{'F', 0}, {'S', 0}}}, {0, 1});
  RatingValue huge;
  huge.SetBase(SearchRatingBase);
  huge.Clear();
  huge.Add(18, 1);  // 1e17
  trees[0].Node(1).SetRating(huge);
  trees[1].Node(2).SetRating(huge);
  search.SolveDay(trees, Week_Day(0), out);
  ASSERT_EQ(scope.sink.reports.size(), 1u);
  EXPECT_EQ(scope.sink.reports[0].first, "class ShiftTableMaking");
  EXPECT_EQ(scope.sink.reports[0].second, "Rating zu gross");
  EXPECT_EQ(dayplan::Letters(out), "SF");
}

TEST_F(DayAssignmentTest, CandidatesInAnyOrderAndMissingOnesCostWhatTheTreesSay) {
  // Trees out of row order, candidates out of code order, and row 2's tree
  // without the late shift: that pair is impossible, not free. Read as free,
  // the late shift would go to row 2 (total 1) instead of row 0 (total 3).
  Prepare(search, 3, {"FSN"}, {});
  MakeTrees(trees, {{{'N', 0}, {'F', 5}}, {{'N', 1}, {'S', 3}, {'F', 1}}, {{'S', 9}, {'F', 0}, {'N', 9}}}, {2, 0, 1});
  search.SolveDay(trees, Week_Day(0), out);
  EXPECT_EQ(dayplan::Letters(out), "SFN");

  // The same storage serves a smaller day next.
  Prepare(search, 2, {"F-"}, {});
  MakeTrees(trees, {{{'F', 4}, {'-', 0}}, {{'-', 2}, {'F', 0}}}, {0, 1});
  search.SolveDay(trees, Week_Day(0), out);
  EXPECT_EQ(dayplan::Letters(out), "-F");
}

// The day assignment's pivots decide which plans a computation finds: the
// plan texts of these problems are pinned, so that a change in how the
// programme is stored or solved cannot change a result unnoticed.
TEST(DayAssignmentPinnedTest, ThePlansOfKnownProblemsStayTheSame) {
  struct PinnedCase {
    const char* name;
    EngineProblem problem;
    int plans;
    std::uint64_t hash;  // FNV-1a over the plan texts, best first
  };
  const PinnedCase cases[] = {
      {"four weeks, three fixed cells", SmallFixedProblem(), 13, 0x65104e4383b5e0acull},
      {"six weeks", ThreeShiftProblem(6), 18, 0xd64b567112600d8bull},
  };
  const int maxTables = ShiftTableMaking::GetMaxTables();
  for (PinnedCase c : cases) {
    SCOPED_TRACE(c.name);
    CKVDllInterface engine(nullptr);
    engine.SetMaxTables(20);
    std::vector<char*> criteria = c.problem.CriterionPointers();
    int error = -1;
    engine.Berechne(c.problem.shifts.c_str(), c.problem.plan.c_str(), criteria.data(),
                    static_cast<int>(criteria.size()), error);
    ASSERT_EQ(error, 0);
    ASSERT_EQ(engine.AnzahlPlaene(), c.plans);
    const std::size_t length = 64 + 512 * static_cast<std::size_t>(engine.AnzahlWochen());
    std::uint64_t hash = 14695981039346656037ull;
    for (int k = 1; k <= engine.AnzahlPlaene(); ++k) {
      std::string text(length + 16, '#');
      engine.GetPlan(k, text.data(), static_cast<int>(text.size()));
      for (std::size_t i = 0; i < length; ++i) {
        hash ^= static_cast<unsigned char>(text[i]);
        hash *= 1099511628211ull;
      }
    }
    EXPECT_EQ(hash, c.hash);
  }
  ShiftTableMaking::SetMaxTables(maxTables);
}

}  // namespace
