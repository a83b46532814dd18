#include <list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConditionException.h"
#include "CountingConditions.h"
#include "ForbiddenNextShiftType.h"
#include "GoodNextShiftTypes.h"
#include "SequenceRating.h"
#include "ShiftTableMaking.h"
#include "TableIterators.h"

namespace {

using TestIt = ShiftTableMaking::TestIterator;

class SequenceRatingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testplan::DefineShifts(); }

  void SetUp() override {
    const std::string plan =
        "NN-FF-S"
        "--NNS-F"
        "FSN--NN";
    testplan::Fill(search.ResultTable(), plan);
    testplan::Fill(search.WorkingTable(), plan);
    criteria.push_back(Ref<Condition>(new TypeCount(0, 1, Shift::Night)));
    criteria.push_back(Ref<Condition>(new PairCount(1, 2, Shift::Night, Shift::Night)));
  }

  // A sequence whose cursor and first day are Monday of the row.
  void InitAt(SequenceRating& seq, int row) {
    seq.Init(SearchRatingBase, criteria, new TestIt(&search, Week_Day(0), row), TablePos(Week_Day(0), row), &search);
  }

  static std::vector<int> Counts(const SequenceRating& seq) {
    std::vector<int> out;
    for (const Ref<Condition>& c : seq.GetRating().Criteria()) out.push_back(c->GetCount());
    return out;
  }

  ShiftTableMaking search;
  std::list<Ref<Condition>> criteria;
};

TEST_F(SequenceRatingTest, InitClonesTheCriteriaAndStartsThemAtTheCursor) {
  SequenceRating seq;
  InitAt(seq, 1);
  const auto& own = seq.GetRating().Criteria();
  ASSERT_EQ(own.size(), 2u);
  EXPECT_NE(own.front().Get(), criteria.front().Get());
  EXPECT_EQ(own.front()->GetId(), 0);
  EXPECT_EQ(own.back()->GetRank(), 2);
  EXPECT_EQ(own.front().GetCount(), 1);
  EXPECT_TRUE(criteria.front()->GetBegin().IsNull());
  EXPECT_EQ(own.front()->GetBegin()->GetWeek(), 1);
  EXPECT_EQ(seq.GetRating().GetBase(), SearchRatingBase);

  // Re-initialised, it drops the old clones.
  const Condition* old = own.front().Get();
  InitAt(seq, 2);
  EXPECT_NE(seq.GetRating().Criteria().front().Get(), old);
  EXPECT_EQ(seq.GetRating().Criteria().size(), 2u);
}

TEST_F(SequenceRatingTest, PushAndPopMoveThePositionAndTheCounts) {
  SequenceRating seq;
  InitAt(seq, 1);
  seq.Restart();
  // Row 1 from Monday: - - N N S - F, then row 2: F S N - - N N, row 0: N N.
  const std::vector<std::vector<int>> expected = {{0, 0}, {0, 0}, {1, 0}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1},
                                                  {2, 1}, {3, 1}, {3, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 3}, {7, 4}};
  std::vector<std::vector<int>> seen;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    seq.Push();
    seen.push_back(Counts(seq));
  }
  EXPECT_EQ(seen, expected);
  // The position moved 16 days from Monday of row 1, through rows 2 and 0.
  EXPECT_TRUE(seq.Position() == TablePos(Week_Day(2), 0));
  seq.Sum();
  EXPECT_DOUBLE_EQ(seq.Value().GetValue(), 7 + 4 * 10.0);

  for (std::size_t i = expected.size() - 1; i > 2; --i) {
    seq.Pop();
    EXPECT_EQ(Counts(seq), expected[i - 1]) << "after popping day " << i;
  }
  EXPECT_TRUE(seq.Position() == TablePos(Week_Day(3), 1));
}

TEST_F(SequenceRatingTest, PeekPreviousReadsBeforeTheCursorAndThePosition) {
  SequenceRating seq;
  InitAt(seq, 1);
  Shift shift;
  int row = -1;
  seq.PeekPrevious(shift, row);
  EXPECT_TRUE(shift.IsLate());  // Sunday of row 0, before the cursor's Monday of row 1
  EXPECT_EQ(row, 0);
  EXPECT_TRUE(seq.Position() == TablePos(Week_Day(0), 1));

  seq.Restart();
  for (int i = 0; i < 7; ++i) seq.Push();
  seq.PeekPrevious(shift, row);
  EXPECT_TRUE(shift.IsLate());  // still read through the unmoved cursor
  EXPECT_EQ(row, 1);            // the row of the day before the next day
  EXPECT_TRUE(seq.Position() == TablePos(Week_Day(0), 2));
}

TEST_F(SequenceRatingTest, AssignmentSharesTheCriterionObjects) {
  SequenceRating a;
  InitAt(a, 0);
  SequenceRating b;
  b = a;
  EXPECT_EQ(b.GetRating().Criteria().front().Get(), a.GetRating().Criteria().front().Get());
  b.Restart();
  b.Push();
  EXPECT_EQ(Counts(a), (std::vector<int>{1, 0}));
  EXPECT_TRUE(a.Position() == TablePos(Week_Day(0), 0));  // the position is a copy
  a.Clear();
  EXPECT_EQ(b.GetRating().Criteria().size(), 2u);
}

TEST_F(SequenceRatingTest, SequenceRowsStartAtTheFirstSequencesRow) {
  VECTOR<SequenceRating>& seqs = search.Sequences();
  seqs.Alloc(3);
  for (int w = 0; w < 3; ++w) InitAt(seqs[w], w);
  for (int w = 0; w < 3; ++w) {
    seqs[w].Restart();
    for (int d = 0; d < 7; ++d) seqs[w].Push();
  }
  std::vector<int> rows;
  for (RowCycle rc = search.SequenceRows(); !rc.IsDone(); rc.Next()) rows.push_back(rc.Row());
  EXPECT_EQ(rows, (std::vector<int>{1, 2, 0}));

  const RowCycle own = seqs[2].RowCycle();
  EXPECT_EQ(own.Row(), 0);
  EXPECT_EQ(own.StepsDone(), 0);

  ShiftTableMaking empty;
  EXPECT_TRUE(empty.SequenceRows().IsDone());
}

// The state of a sequence as the test compares it: position, then per
// criterion (the failing one left out) its count and its current day.
std::vector<int> State(const SequenceRating& seq) {
  std::vector<int> out{seq.Position().GetWeek(), seq.Position().GetDay().Value()};
  for (const Ref<Condition>& c : seq.GetRating().Criteria()) {
    if (dynamic_cast<const FailOnPush*>(c.Get())) continue;
    out.push_back(c->GetCount());
    out.push_back(c->GetCurrent()->GetWeek());
    out.push_back(c->GetCurrent()->GetDay().Value());
  }
  return out;
}

TEST_F(SequenceRatingTest, AFailedPushLeavesTheSequenceWhereItWas) {
  // Row 0 starts after Sunday of row 2, a night: the first transition of a
  // sequence (night to night) is one the transition criteria never count,
  // also when that first push is taken back.
  ShiftTypeSet afterNight;
  afterNight.Insert(Shift::Free);
  afterNight.Insert(Shift::Early);
  std::list<Ref<Condition>> plain;
  plain.push_back(Ref<Condition>(new TypeCount(0, 1, Shift::Night)));
  plain.push_back(Ref<Condition>(new ForbiddenNextShiftType(1, 2, Shift::Night, Shift::Night)));
  plain.push_back(Ref<Condition>(new GoodNextShiftTypes(2, 3, Shift::Night, afterNight)));
  plain.push_back(Ref<Condition>(new TypeCount(3, 1, Shift::Late)));

  for (const int failAt : {1, 2, 4, 9}) {
    SCOPED_TRACE(failAt);
    // The failing criterion sits in the middle, so that some criteria have
    // taken the day when it fails.
    std::list<Ref<Condition>> failing = plain;
    failing.insert(std::next(failing.begin(), 2), Ref<Condition>(new FailOnPush(4, 1, failAt)));
    SequenceRating seq;
    seq.Init(SearchRatingBase, failing, new TestIt(&search, Week_Day(0), 0), TablePos(Week_Day(0), 0), &search);
    SequenceRating reference;
    reference.Init(SearchRatingBase, plain, new TestIt(&search, Week_Day(0), 0), TablePos(Week_Day(0), 0), &search);
    seq.Restart();
    reference.Restart();

    for (int day = 1; day <= 12; ++day) {
      if (day == failAt) {
        EXPECT_THROW(seq.Push(), ConditionException);
        EXPECT_EQ(State(seq), State(reference)) << "after the failed push of day " << day;
      }
      seq.Push();
      reference.Push();
      seq.Sum();
      reference.Sum();
      EXPECT_EQ(State(seq), State(reference)) << "day " << day;
      EXPECT_EQ(seq.Value().GetValue(), reference.Value().GetValue()) << "day " << day;
    }
    for (int day = 12; day > 1; --day) {
      seq.Pop();
      reference.Pop();
      EXPECT_EQ(State(seq), State(reference)) << "back to day " << day - 1;
    }
  }
}

}  // namespace
