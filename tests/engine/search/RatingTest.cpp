/*
 * Runs Rating over a small cyclic plan and compares its values, counts and day marks with results
 * worked out by hand. The fixture fills the result table of a ShiftTableMaking, and iterators over
 * that table are handed to the criteria a Rating holds. A test adds criteria, sets their begin,
 * then either rates the whole plan at once or restarts and pushes day by day before calling Sum.
 * Criteria are shared through counted references, so a test can also watch them from outside the
 * Rating.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConditionException.h"
#include "CountingConditions.h"
#include "Rating.h"
#include "ShiftTableMaking.h"
#include "TableIterators.h"

namespace {

using RatingIt = ShiftTableMaking::RatingIterator;

template <class T, class... Args>
Ref<Condition> Make(Args... args) {
  return Ref<Condition>(new T(args...));
}

std::string Marks(const VECTOR<bool>& row) {
  std::string out;
  for (const bool b : row) out += b ? '*' : '.';
  return out;
}

// The plan's 14 days count from 0, Monday of row 0, to 13, Sunday of row 1. Nights lie on days 2,
// 3, 10, 11 and 13, and the only early day is day 0, so a night meets an early day only when day
// 13 is followed by day 0.
class RatingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testplan::DefineShifts(); }

  void SetUp() override {
    testplan::Fill(search.ResultTable(),
                   "F-NN--S"
                   "S--NN-N");
  }

  RatingIt Start() { return RatingIt(&search, TablePos(Week_Day(0), 0), 1); }
  // Thirteen steps from day 0 reach day 13, the last day itself and not one past it. Evaluation
  // includes this day: the fifth night is counted there.
  RatingIt End() {
    RatingIt end = Start();
    for (int i = 1; i < 14; ++i) ++end;
    return end;
  }

  // Nights (id 0, rank 1); night before early (id 2, rank 2), only across
  // the cycle end here; night after night (id 5) and early days with one
  // wrap day (id 5) share a row.
  void AddCriteria() {
    rating.Add(Make<TypeCount>(0, 1, Shift::Night, 0));
    rating.Add(Make<PairCount>(2, 2, Shift::Night, Shift::Early));
    rating.Add(Make<PairCount>(5, 1, Shift::Night, Shift::Night));
    rating.Add(Make<TypeCount>(5, 1, Shift::Early, 1));
  }

  std::vector<int> Counts() const {
    std::vector<int> out;
    for (const Ref<Condition>& c : rating.Criteria()) out.push_back(c->GetCount());
    return out;
  }

  // Declared before rating and so destroyed after it, because the criteria in rating hold
  // iterators built on the address of search.
  ShiftTableMaking search;
  Rating rating;
};

TEST_F(RatingTest, WithoutCriteriaItSumsToZeroAndHasNoFirstIterator) {
  rating.SetBase(10);
  rating.Sum();
  EXPECT_DOUBLE_EQ(rating.Value().GetValue(), 0.0);
  // The first pass asks for the iterator, the second for the error days; both must throw the same
  // message. ADD_FAILURE is reached only if the call returned normally.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      if (attempt == 0) {
        (void)rating.FirstIterator();
      } else {
        VECTOR<VECTOR<bool>> flags;
        int rows = -1;
        rating.ErrorDays(2, flags, rows);
      }
      ADD_FAILURE() << "no exception";
    } catch (const ConditionException& e) {
      EXPECT_EQ(e.Message(), "class Rating: keine Bedingungen");
    }
  }
}

TEST_F(RatingTest, ErrorDaysRatesThePlanAndMarksItsDays) {
  AddCriteria();
  rating.DetachAll();
  rating.SetBeginAll(Start());
  // Wrong in size and full of true, so leftovers would show up if ErrorDays did not resize and
  // reset the rows.
  VECTOR<VECTOR<bool>> flags(8);
  for (VECTOR<bool>& row : flags) {
    row.Alloc(3);
    row[0] = row[1] = row[2] = true;
  }
  int rows = 0;
  rating.ErrorDays(2, flags, rows);

  // One row per id up to the highest, 5, so ids 1, 3 and 4 get rows without marks.
  EXPECT_EQ(rows, 6);
  ASSERT_EQ(flags.GetSize(), 6);
  const std::string none(14, '.');
  EXPECT_EQ(Marks(flags[0]), "..**......**.*");
  EXPECT_EQ(Marks(flags[1]), none);
  EXPECT_EQ(Marks(flags[2]), "*.............");  // found only across the cycle end
  EXPECT_EQ(Marks(flags[3]), none);
  EXPECT_EQ(Marks(flags[4]), none);
  EXPECT_EQ(Marks(flags[5]), "*..*.......*..");

  // 5 nights + 100 x 1 + 2 night pairs + 2 early days (one of them the wrap).
  EXPECT_DOUBLE_EQ(rating.Value().GetValue(), 109.0);
  EXPECT_DOUBLE_EQ(rating.Value().GetBase(), 100.0);
  // The counts leave out what was found across the cycle end: the night before early stays 0 and
  // early days stay 1, though the value above includes both wrap hits.
  EXPECT_EQ(Counts(), (std::vector<int>{5, 0, 2, 1}));
  for (const Ref<Condition>& c : rating.Criteria()) {
    EXPECT_FALSE(c->IsRecording());
    EXPECT_EQ(c->GetChanges().GetTop(), -1);
  }

  // Rated again, the same plan gives the same result.
  rating.DetachAll();
  EXPECT_FALSE(rating.Value().IsRated());
  rating.SetBeginAll(Start());
  rating.ErrorDays(2, flags, rows);
  EXPECT_DOUBLE_EQ(rating.Value().GetValue(), 109.0);
  EXPECT_EQ(Marks(flags[5]), "*..*.......*..");
}

TEST_F(RatingTest, WrapUpAllRestoresCountsAndKeepsTheExtraFlags) {
  AddCriteria();
  rating.SetBeginAll(Start());
  rating.RestartAndRecord(28);
  rating.EvaluateAll(PlanRatingBase, End());
  EXPECT_DOUBLE_EQ(rating.Value().GetValue(), 5.0 + 0.0 + 2.0 + 1.0);
  const std::vector<int> before = Counts();

  rating.WrapUpAll();
  EXPECT_DOUBLE_EQ(rating.Value().GetValue(), 109.0);
  EXPECT_EQ(Counts(), before);
  // Flags recorded beyond the 14 plan days: none for the nights with 0 wrap days, one for each
  // pair and one for the early days with 1 wrap day.
  const int extra[] = {0, 1, 1, 1};
  int i = 0;
  for (const Ref<Condition>& c : rating.Criteria()) {
    EXPECT_TRUE(c->IsRecording());
    EXPECT_EQ(c->GetChanges().GetTop() + 1, 14 + extra[i]) << "criterion " << i;
    EXPECT_TRUE(*c->GetCurrent() == End());
    ++i;
  }
}

TEST_F(RatingTest, EvaluateAllKeepsTheBaseOfSetBase) {
  rating.Add(Make<TypeCount>(0, 2, Shift::Night, 0));
  rating.SetBase(10);
  rating.SetBeginAll(Start());
  rating.EvaluateAll(PlanRatingBase, End());
  // Five nights at rank 2 weigh 100 each here, but 10 each in the later Sum, which uses the base
  // from SetBase.
  EXPECT_DOUBLE_EQ(rating.Value().GetValue(), 500.0);
  EXPECT_EQ(rating.GetBase(), 10);
  rating.Sum();
  EXPECT_DOUBLE_EQ(rating.Value().GetValue(), 50.0);
}

TEST_F(RatingTest, AddDetachesAndCopiesShareTheCriteria) {
  Ref<Condition> c = Make<TypeCount>(1, 1, Shift::Night, 0);
  c->SetBegin(Start());
  c->Evaluate(End());
  ASSERT_EQ(c->GetCount(), 5);
  rating.Add(c);
  EXPECT_TRUE(c->GetCurrent().IsNull());
  EXPECT_EQ(c->GetCount(), 0);
  // One reference is held by c, the other by rating. The copy below adds a third to the same
  // object, and clearing both ratings leaves just c.
  EXPECT_EQ(c.GetCount(), 2);

  Rating copy = rating;
  EXPECT_EQ(copy.Criteria().front().Get(), c.Get());
  EXPECT_EQ(copy.FirstIterator(), c->GetBegin().Get());
  rating.Clear();
  copy.Clear();
  EXPECT_EQ(c.GetCount(), 1);
}

TEST_F(RatingTest, PushAllAndPopAllMoveEveryCriterion) {
  AddCriteria();
  rating.SetBase(10);
  rating.SetBeginAll(Start());
  rating.RestartAll();
  for (int i = 0; i < 4; ++i) rating.PushAll();
  // The four pushed days are F, -, N, N: two nights, one night pair, one early day. Popping the
  // last N takes back one night and the pair.
  EXPECT_EQ(Counts(), (std::vector<int>{2, 0, 1, 1}));
  rating.Sum();
  EXPECT_DOUBLE_EQ(rating.Value().GetValue(), 4.0);
  rating.PopAll();
  EXPECT_EQ(Counts(), (std::vector<int>{1, 0, 0, 1}));
}

TEST_F(RatingTest, SumWeighsEveryCountLikeRatingValueWhenTheBaseChanges) {
  // Ranks from below 1 to large ones; some criteria are added before the
  // base is set, some after, and the base changes between sums.
  const int ranks[] = {-2, 0, 1, 3, 7, 31, 2};
  for (int i = 0; i < 4; ++i) rating.Add(Make<TypeCount>(i, ranks[i], i % 2 ? Shift::Night : Shift::Free, 0));
  rating.SetBase(0);
  for (int i = 4; i < 7; ++i) rating.Add(Make<TypeCount>(i, ranks[i], i % 2 ? Shift::Late : Shift::Night, 0));
  rating.SetBeginAll(Start());
  rating.RestartAll();
  for (int i = 0; i < 9; ++i) rating.PushAll();

  for (const int base : {0, 10, 100, 7}) {
    SCOPED_TRACE(base);
    // Base 0 is already in force from the call between the two loops that add criteria, so the
    // first pass sums with weights set up on both sides of that call.
    if (base != 0) rating.SetBase(base);
    rating.Sum();
    RatingValue expected;
    expected.SetBase(base);
    expected.Clear();
    for (const Ref<Condition>& c : rating.Criteria()) expected.Add(c->GetRank(), c->GetCount());
    // Compared exactly, without tolerance, so Sum must produce the same double as adding rank and
    // count one by one.
    EXPECT_EQ(rating.Value().GetValue(), expected.GetValue());
    EXPECT_EQ(rating.Value().GetBase(), static_cast<double>(base));
  }

  // A copy keeps the weights; a cleared rating sums to 0.
  Rating copy = rating;
  copy.Sum();
  EXPECT_EQ(copy.Value().GetValue(), rating.Value().GetValue());
  rating.Clear();
  rating.Sum();
  EXPECT_EQ(rating.Value().GetValue(), 0.0);
}

}  // namespace
