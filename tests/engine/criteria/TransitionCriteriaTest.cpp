/*
 * Checks the three criteria that judge how shifts follow one another: forbidden pairs, allowed
 * successors and unfavourable sequences. Small plans with hand-written results go through
 * ExpectRated, which compares the criterion's count and marks with both that result and a Naive
 * function that scans the string as a cycle. Random plans use Rate and the Naive functions alone.
 * The later tests drive Push, Pop, WrapUp and Clone directly and mostly compare with a freshly
 * made object, since a wrong inner state may show up only in later counts. Tests fill the tables
 * before taking cursors, because the cycle length comes from the table.
 */
#include <functional>
#include <list>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CountingConditions.h"
#include "ForbiddenNextShiftType.h"
#include "GoodNextShiftTypes.h"
#include "Rating.h"
#include "ShiftTableMaking.h"
#include "ShiftTypeSet.h"
#include "TableIterators.h"
#include "UnfavourableShiftSequence.h"

// Plans are written one letter a day, week rows one after another (see
// CountingConditions.h): F early, S late, N night, X other, '-' free,
// '.' an empty cell.

namespace {

using RatingIt = ShiftTableMaking::RatingIterator;
using TestIt = ShiftTableMaking::TestIterator;
using Kinds = std::list<Shift::ShiftType>;
using Maker = std::function<Condition*()>;

constexpr Shift::ShiftType F = Shift::Early;
constexpr Shift::ShiftType S = Shift::Late;
constexpr Shift::ShiftType N = Shift::Night;
constexpr Shift::ShiftType X = Shift::Other;
constexpr Shift::ShiftType Fr = Shift::Free;

ShiftTypeSet Set(std::initializer_list<Shift::ShiftType> kinds) {
  ShiftTypeSet set;
  for (const Shift::ShiftType k : kinds) set.Insert(k);
  return set;
}

// A '.' gives a default-made Shift, whose type compares equal to Other; the Naive functions and
// the expected results for empty cells rest on that.
Shift::ShiftType KindOf(char c) { return testplan::Of(c).GetType(); }

// The result of rating a whole plan: the total with the cycle end and one
// '1' per marked day.
struct Rated {
  int count;
  std::string marks;
};

bool operator==(const Rated& a, const Rated& b) { return a.count == b.count && a.marks == b.marks; }
std::ostream& operator<<(std::ostream& os, const Rated& r) { return os << r.count << " [" << r.marks << "]"; }

// Brute-force references over the cyclic plan.
Rated NaiveForbidden(const std::string& plan, Shift::ShiftType from, Shift::ShiftType to) {
  const int days = static_cast<int>(plan.size());
  Rated r{0, std::string(plan.size(), '0')};
  for (int i = 0; i < days; ++i) {
    // Adding days before the modulo keeps the index from going negative: for day 0 of 7 it is 6,
    // so the last day precedes the first.
    const char prev = plan[static_cast<std::size_t>((i + days - 1) % days)];
    if (KindOf(prev) == from && KindOf(plan[static_cast<std::size_t>(i)]) == to) {
      ++r.count;
      r.marks[static_cast<std::size_t>(i)] = '1';
    }
  }
  return r;
}

Rated NaiveRotation(const std::string& plan, Shift::ShiftType key, const ShiftTypeSet& allowed) {
  const int days = static_cast<int>(plan.size());
  Rated r{0, std::string(plan.size(), '0')};
  for (int i = 0; i < days; ++i) {
    const Shift prev = testplan::Of(plan[static_cast<std::size_t>((i + days - 1) % days)]);
    // The kind of an empty cell is Other, so without the IsEmpty test an empty day would pass as
    // the key when the key is X. The day after is judged by its kind alone, empty or not.
    if (!prev.IsEmpty() && prev.GetType() == key && !allowed.Contains(KindOf(plan[static_cast<std::size_t>(i)]))) {
      ++r.count;
      r.marks[static_cast<std::size_t>(i)] = '1';
    }
  }
  return r;
}

Rated NaiveSequence(const std::string& plan, const Kinds& sequence) {
  const int days = static_cast<int>(plan.size());
  const int length = static_cast<int>(sequence.size());
  Rated r{0, std::string(plan.size(), '0')};
  for (int i = 0; i < days; ++i) {
    int k = 0;
    bool match = true;
    for (const Shift::ShiftType t : sequence) {
      // The modulo lets a match run over the cycle end and reread days when the sequence is longer
      // than the plan: nine nights match a seven-day week of nights from each of its 7 days.
      match = match && KindOf(plan[static_cast<std::size_t>((i + k) % days)]) == t;
      ++k;
    }
    if (match) {
      ++r.count;
      // Marks the day that completes the match. For N, free, F over F----N- the match begins on
      // day 5 and ends on (5 + 2) % 7 = 0.
      r.marks[static_cast<std::size_t>((i + length - 1) % days)] = '1';
    }
  }
  return r;
}

class TransitionCriteriaTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testplan::DefineShifts(); }

  void Plan(const std::string& days) {
    testplan::Fill(search.WorkingTable(), days);
    testplan::Fill(search.ResultTable(), days);
  }
  int Days() const { return search.GetWeeks() * 7; }

  RatingIt PlanStart() { return RatingIt(&search, TablePos(Week_Day(0), 0), 1); }
  RatingIt PlanEnd() {
    RatingIt end = PlanStart();
    for (int i = 1; i < Days(); ++i) ++end;
    return end;
  }

  // Rates the finished plan as the overall rating does: restart with
  // recording, count every day, wrap up across the cycle end, then read the
  // marks. Checks on the way that WrapUp returns to where it was.
  Rated Rate(Condition& c) {
    const int days = Days();
    c.SetBegin(PlanStart());
    c.Restart();
    // Recording is switched on after Restart and before Evaluate, so the flags begin with day 0.
    // Two cycles are only a starting size, which a long sequence may outgrow in WrapUp.
    c.InitChangeStack(2 * days);
    c.Evaluate(PlanEnd());
    const int before = c.GetCount();
    const Shift last = c.GetLast();

    int count = 0;
    VectorStack<bool> scratch(16);
    c.WrapUp(count, scratch);
    EXPECT_EQ(c.GetCount(), before);
    EXPECT_TRUE(*c.GetCurrent() == PlanEnd());
    EXPECT_TRUE(c.GetLast() == last);
    // A second wrap-up from the restored state reports the same.
    int again = 0;
    VectorStack<bool> scratch2(16);
    c.WrapUp(again, scratch2);
    EXPECT_EQ(again, count);
    EXPECT_EQ(c.GetCount(), before);
    // The second WrapUp also pushed through c, so the marks are read from the first one's result:
    // the plan's days followed by the extra days.
    c.SetChanges(scratch);

    Rated r{count, std::string(static_cast<std::size_t>(days), '0')};
    for (int j = 1; j <= c.GetChanges().GetTop() + 1; ++j) {
      // Subscripts begin at 1, and extra days fold back onto the start of the plan: with 7 days, j
      // = 8 marks day 0. A mark is only ever set, so a 0 among the extra days leaves an earlier 1
      // in place.
      if (c.GetChanges()[j]) r.marks[static_cast<std::size_t>((j - 1) % days)] = '1';
    }
    c.DisableChangeStack();
    return r;
  }

  // c rated over plan gives expected, and the same as the brute-force reference.
  void ExpectRated(Condition& c, const std::string& plan, const Rated& expected, const Rated& reference) {
    Plan(plan);
    const Rated r = Rate(c);
    EXPECT_EQ(r, expected);
    EXPECT_EQ(r, reference);
  }

  ShiftTableMaking search;
};

// ---- "vs" ----

struct ForbiddenCase {
  const char* what;
  Shift::ShiftType from, to;
  std::string plan;
  int count;
  std::string marks;
};

TEST_F(TransitionCriteriaTest, ForbiddenPairsOverSmallPlans) {
  // A pair is counted on its later day. In NNN---N the pairs N N end on days 1, 2 and 0, which
  // gives three marks; a week of nights has 7 pairs, the seventh being Sunday to Monday.
  const ForbiddenCase cases[] = {
      {"night before early", N, F, "NNFF---", 1, "0010000"},
      {"found only across the cycle end", N, F, "F-----N", 1, "1000000"},
      {"same kind counts every neighbouring pair", N, N, "NNN---N", 3, "1110000"},
      {"a whole week of it", N, N, "NNNNNNN", 7, "1111111"},
      {"nothing forbidden", N, F, "N-F-N-F", 0, "0000000"},
      {"across the row boundary", N, F,
       "------N"
       "F------",
       1,
       "0000000"
       "1000000"},
      {"across the cycle end of two rows", N, F,
       "F------"
       "------N",
       1,
       "1000000"
       "0000000"},
      {"empty cell after: another working shift", N, X, "N.-----", 1, "0100000"},
      {"empty cell before: another working shift", X, F, ".F-----", 1, "0100000"},
      {"an empty cell is not a free day", Fr, F, ".F-----", 0, "0000000"},
      {"late before early over three rows", S, F,
       "SF-SF--"
       "-------"
       "-----SS",
       2,
       "0100100"
       "0000000"
       "0000000"},
  };
  for (const ForbiddenCase& t : cases) {
    SCOPED_TRACE(t.what);
    ForbiddenNextShiftType c(0, 1, t.from, t.to);
    ExpectRated(c, t.plan, {t.count, t.marks}, NaiveForbidden(t.plan, t.from, t.to));
  }
}

// ---- "rr" ----

struct RotationCase {
  const char* what;
  Shift::ShiftType key;
  ShiftTypeSet allowed;
  std::string plan;
  int count;
  std::string marks;
};

TEST_F(TransitionCriteriaTest, RotationOverSmallPlans) {
  const ShiftTypeSet forward = Set({N, Fr, F});
  // Only the day right after the key is judged. NS counts because S is missing from the set, while
  // N-S does not: N is followed by a free day, which is allowed, and the free day is not the key.
  const RotationCase cases[] = {
      {"night then late", N, forward, "NS-----", 1, "0100000"},
      {"a free day between", N, forward, "N-S----", 0, "0000000"},
      {"staying and going free never count", N, forward, "NNN-NN-", 0, "0000000"},
      {"allowed successor", N, forward, "NF-----", 0, "0000000"},
      {"last day key, first day not allowed", N, forward, "S-----N", 1, "1000000"},
      {"empty cell after the key counts", N, forward, "N.-----", 1, "0100000"},
      {"empty cell allowed when other is", N, Set({N, Fr, X}), "N.-----", 0, "0000000"},
      {"an empty predecessor is never judged", X, Set({X, Fr}), ".F-----", 0, "0000000"},
      {"an other shift as the key", X, Set({X, Fr}), "XF-----", 1, "0100000"},
      {"across the row boundary", S, Set({S, Fr, N}),
       "------S"
       "F-----S",
       1,
       "0000000"
       "1000000"},
  };
  for (const RotationCase& t : cases) {
    SCOPED_TRACE(t.what);
    GoodNextShiftTypes c(0, 1, t.key, t.allowed);
    ExpectRated(c, t.plan, {t.count, t.marks}, NaiveRotation(t.plan, t.key, t.allowed));
  }
}

TEST_F(TransitionCriteriaTest, RotationKeepsACopyOfItsSet) {
  ShiftTypeSet allowed = Set({N, Fr});
  GoodNextShiftTypes c(2, 3, N, allowed);
  // Changes the caller's set after construction; a criterion holding a reference to it would now
  // allow S.
  allowed.Insert(S);
  EXPECT_FALSE(c.GetAllowed().Contains(S));
  EXPECT_EQ(c.GetKey(), N);
  EXPECT_EQ(c.GetId(), 2);
  EXPECT_EQ(c.GetRank(), 3);
}

// ---- "us" ----

struct SequenceCase {
  const char* what;
  Kinds sequence;
  std::string plan;
  int count;
  std::string marks;
};

TEST_F(TransitionCriteriaTest, SequencesOverSmallPlans) {
  // A match counts on the day that completes it, so overlapping matches count apart: NNN holds N N
  // twice, on days 1 and 2. In N-SN-F- the S breaks the first attempt, and the second, from day 3,
  // completes on day 5.
  const SequenceCase cases[] = {
      {"night, free, early", {N, Fr, F}, "N-F----", 1, "0010000"},
      {"overlapping occurrences count apart", {N, N}, "NNN----", 2, "0110000"},
      {"one element counts every such day", {N}, "N-NN--N", 4, "1011001"},
      {"completed across the cycle end", {N, Fr, F}, "F----N-", 1, "1000000"},
      {"beginning on the first day", {F, F}, "FF-----", 1, "0100000"},
      {"broken by another kind", {N, Fr, F}, "N-SN-F-", 1, "0000010"},
      {"across the row boundary",
       {N, N, N},
       "-----NN"
       "N------",
       1,
       "0000000"
       "1000000"},
      {"across the cycle end of two rows",
       {N, N, N},
       "N------"
       "-----NN",
       1,
       "1000000"
       "0000000"},
      {"longer than the plan", {N, N, N, N, N, N, N, N, N}, "NNNNNNN", 7, "1111111"},
      {"an empty cell matches the other kind", {X, Fr}, ".-X-----------", 2, "01010000000000"},
      {"free is an ordinary element", {Fr, Fr, Fr}, "--F----", 4, "1100011"},
  };
  for (const SequenceCase& t : cases) {
    SCOPED_TRACE(t.what);
    UnfavourableShiftSequence c(0, 1, t.sequence);
    ExpectRated(c, t.plan, {t.count, t.marks}, NaiveSequence(t.plan, t.sequence));
    // One state for the restart position and one for each plan day; the states of the extra days
    // are gone again after WrapUp.
    EXPECT_EQ(c.GetStateCount(), Days() + 1);
  }
}

TEST_F(TransitionCriteriaTest, OneElementSequenceWrapUpAddsNothing) {
  Plan("N-----N");
  UnfavourableShiftSequence c(0, 1, Kinds{N});
  c.SetBegin(PlanStart());
  c.Restart();
  c.InitChangeStack(14);
  c.Evaluate(PlanEnd());
  int count = 0;
  VectorStack<bool> changes(16);
  c.WrapUp(count, changes);
  // Both nights are already counted by Evaluate. A sequence of one day cannot straddle the cycle
  // end, so the 7 flags stay 7.
  EXPECT_EQ(count, 2);
  EXPECT_EQ(changes.GetTop(), 6);  // no extra push
}

// ---- all three against the references over random plans ----

TEST_F(TransitionCriteriaTest, RandomPlansMatchTheReferences) {
  std::mt19937 rng(20240611);
  const std::string letters = "FSNX-.";
  const Shift::ShiftType kinds[] = {F, S, N, X, Fr};
  auto kind = [&] { return kinds[rng() % 5]; };
  for (int round = 0; round < 300; ++round) {
    const int weeks = 1 + static_cast<int>(rng() % 3);
    std::string plan;
    // Index 4 is the free day, drawn directly one time in four and otherwise as one of six
    // letters, about 3 days in 8 altogether; the last letter puts in empty cells.
    for (int i = 0; i < weeks * 7; ++i) plan += letters[rng() % 4 == 0 ? 4 : rng() % letters.size()];
    SCOPED_TRACE(plan);
    Plan(plan);

    const Shift::ShiftType from = kind(), to = kind();
    ForbiddenNextShiftType vs(0, 1, from, to);
    EXPECT_EQ(Rate(vs), NaiveForbidden(plan, from, to));

    const Shift::ShiftType key = kind();
    ShiftTypeSet allowed = Set({key, Fr});
    if (rng() % 2) allowed.Insert(kind());
    GoodNextShiftTypes rr(0, 1, key, allowed);
    EXPECT_EQ(Rate(rr), NaiveRotation(plan, key, allowed));

    Kinds sequence;
    const int length = 1 + static_cast<int>(rng() % 4);
    for (int i = 0; i < length; ++i) sequence.push_back(rng() % 2 ? Fr : kind());
    UnfavourableShiftSequence us(0, 1, sequence);
    EXPECT_EQ(Rate(us), NaiveSequence(plan, sequence));
  }
}

// ---- the search's use: first transition, push and pop ----

TEST_F(TransitionCriteriaTest, SearchSequenceNeverCountsItsFirstTransition) {
  Plan(
      "--NF---"
      "-------");
  ForbiddenNextShiftType vs(0, 1, N, F);
  GoodNextShiftTypes rr(0, 1, N, Set({N, Fr}));
  // The first push goes from Wednesday's N to Thursday's F, which both criteria would count
  // elsewhere, yet the first transition after Restart is left to WrapUp. The casts give the list
  // one element type.
  for (Condition* c : {static_cast<Condition*>(&vs), static_cast<Condition*>(&rr)}) {
    c->SetBegin(TestIt(&search, Week_Day(3), 0));  // Thursday; Wednesday holds N
    c->Restart();
    c->Push();
    EXPECT_EQ(c->GetCount(), 0);
    // Proves that the push did reach Thursday, so the 0 does not come from a cursor that stood
    // still.
    EXPECT_TRUE(c->GetLast().IsEarly());
  }
}

struct Criterion {
  const char* what;
  // Returns a new object that the caller owns; the tests hand it to a unique_ptr at once.
  Maker make;
};

std::vector<Criterion> AllKinds() {
  return {
      {"vs N F", [] { return new ForbiddenNextShiftType(0, 1, N, F); }},
      {"vs N N", [] { return new ForbiddenNextShiftType(0, 1, N, N); }},
      {"vs X F", [] { return new ForbiddenNextShiftType(0, 1, X, F); }},
      {"rr N",
       [] {
         return new GoodNextShiftTypes(0, 1, N, Set({N, Fr, F}));
       }},
      {"rr S",
       [] {
         return new GoodNextShiftTypes(0, 1, S, Set({S, Fr, N}));
       }},
      {"us N - F",
       [] {
         return new UnfavourableShiftSequence(0, 1, Kinds{N, Fr, F});
       }},
      {"us N N",
       [] {
         return new UnfavourableShiftSequence(0, 1, Kinds{N, N});
       }},
      {"us F", [] { return new UnfavourableShiftSequence(0, 1, Kinds{F}); }},
      {"us - - - - N",
       [] {
         return new UnfavourableShiftSequence(0, 1, Kinds{Fr, Fr, Fr, Fr, N});
       }},
  };
}

// A shift other than the one in the cell, for detours.
char Other(char c) {
  // Each result differs in kind from the letter given, so a detour changes what the criteria see.
  // The default covers the empty cell, whose kind is Other.
  switch (c) {
    case 'F':
      return 'N';
    case 'N':
      return '-';
    case '-':
      return 'F';
    case 'S':
      return 'N';
    case 'X':
      return 'S';
    default:
      return 'F';
  }
}

// Push k days, detour through other shifts for m days, pop them again, and
// compare with a fresh run of k days; then both go on over the rest of the
// cycle and past it and must agree on every day and in WrapUp.
TEST_F(TransitionCriteriaTest, DetoursPoppedAgainMatchAFreshRun) {
  const std::string plans[] = {
      "NNF-NNN"
      "FF-N-NF"
      "N--NNNF",
      "N-FNN-F",
      "S.NF--N"
      "NN-SF.-"};
  for (const std::string& plan : plans) {
    Plan(plan);
    const int days = Days();
    for (const Criterion& kind : AllKinds()) {
      for (const int startDay : {0, 3}) {
        for (int k = 1; k <= days; ++k) {
          for (int m = 1; m <= 4; ++m) {
            SCOPED_TRACE(std::string(kind.what) + " plan " + plan + " start " + std::to_string(startDay) + " k " +
                         std::to_string(k) + " m " + std::to_string(m));
            const TestIt begin(&search, Week_Day(startDay), 0);
            std::unique_ptr<Condition> c(kind.make());
            c->SetBegin(begin);
            c->Restart();
            // Follows the pushes and names the next cell to be pushed. Restart leaves c one day
            // before begin, so both start in step.
            TablePos pos(Week_Day(startDay), 0);
            for (int i = 0; i < k; ++i) {
              c->Push();
              search.NextPos(pos);
            }
            // The detour writes only into cells not yet pushed, as the
            // search does; cells past the cycle keep their shifts.
            std::vector<std::pair<TablePos, Shift>> saved;
            TablePos d = pos;
            for (int i = 0; i < m; ++i) {
              // With 7 days, k = 6 and m = 4 only the first detour day is changed. The next one is
              // the begin day again, and altering it would change a shift that c has already
              // counted.
              if (k + i < days) {
                ShiftTableEntry& cell = search.WorkingTable().Cell(d);
                saved.emplace_back(d, cell.GetShift());
                cell.Set(testplan::Of(Other(plan[static_cast<std::size_t>(7 * d.GetWeek() + d.GetDay().Value())])));
              }
              c->Push();
              search.NextPos(d);
            }
            // Pops run before the cells are restored, so that Backward finds the shifts that
            // Forward saw.
            for (int i = 0; i < m; ++i) c->Pop();
            for (const auto& [p, s] : saved) search.WorkingTable().Cell(p).Set(s);

            std::unique_ptr<Condition> fresh(kind.make());
            fresh->SetBegin(begin);
            fresh->Restart();
            for (int i = 0; i < k; ++i) fresh->Push();
            // ASSERT stops the test at the first difference; the loops around it go through
            // thousands of combinations, and later counts would tend to differ as well.
            ASSERT_EQ(c->GetCount(), fresh->GetCount());
            ASSERT_TRUE(*c->GetCurrent() == *fresh->GetCurrent());
            ASSERT_TRUE(c->GetLast() == fresh->GetLast());
            // Equal counts do not prove equal inner state. A partial match or a first-transition
            // flag left over from the detour would show up in a later count, so both runs go on 5
            // days past the cycle.
            for (int i = k; i < days + 5; ++i) {
              c->Push();
              fresh->Push();
              ASSERT_EQ(c->GetCount(), fresh->GetCount()) << "day " << i;
            }
            int a = 0, b = 0;
            VectorStack<bool> ca(16), cb(16);
            c->WrapUp(a, ca);
            fresh->WrapUp(b, cb);
            ASSERT_EQ(a, b);
          }
        }
      }
    }
  }
}

// WrapUp after popping back into the plan leaves what a fresh run there has.
TEST_F(TransitionCriteriaTest, WrapUpRestoresTheRunningState) {
  Plan(
      "N-F-NN-"
      "F-N-FN-");
  for (const Criterion& kind : AllKinds()) {
    SCOPED_TRACE(kind.what);
    std::unique_ptr<Condition> c(kind.make());
    c->SetBegin(PlanStart());
    c->Evaluate(PlanEnd());
    int count = 0;
    VectorStack<bool> changes(16);
    c->WrapUp(count, changes);
    // Step back three days and forward again: the state must still be that
    // of the plan's last day.
    for (int i = 0; i < 3; ++i) c->Pop();
    for (int i = 0; i < 3; ++i) c->Push();
    // The same total again means that neither the first WrapUp nor the steps back left anything
    // behind in the state.
    int again = 0;
    c->WrapUp(again, changes);
    EXPECT_EQ(again, count);

    std::unique_ptr<Condition> fresh(kind.make());
    fresh->SetBegin(PlanStart());
    fresh->Evaluate(PlanEnd());
    EXPECT_EQ(c->GetCount(), fresh->GetCount());
  }
}

// ---- in the overall rating ----

// Several objects of one criterion string share its id and its row of marks;
// marks found across the cycle end land on the first days.
TEST_F(TransitionCriteriaTest, ErrorDaysMarksEveryCriterionRow) {
  Plan(
      "SF-NF-N"
      "F--NS-N");
  Rating rating;
  // No object has id 1, so row 1 must come out empty, yet it takes its place: the rows run up to
  // the highest id, 3, and make 4.
  rating.Add(Ref<Condition>(new ForbiddenNextShiftType(0, 1, N, F)));
  rating.Add(Ref<Condition>(new ForbiddenNextShiftType(0, 1, S, F)));
  rating.Add(Ref<Condition>(new GoodNextShiftTypes(2, 1, N, Set({N, Fr, F}))));
  rating.Add(Ref<Condition>(new UnfavourableShiftSequence(3, 1, Kinds{N, S, F})));
  rating.SetBeginAll(PlanStart());
  VECTOR<VECTOR<bool>> flags;
  int rows = 0;
  rating.ErrorDays(2, flags, rows);
  ASSERT_EQ(rows, 4);
  auto row = [&](int id) {
    std::string out;
    // Days count from 0 in these flags, unlike the change stack read in Rate.
    for (int d = 0; d < 14; ++d) out += flags[id][d] ? '1' : '0';
    return out;
  };
  // S to F ends on day 1, N to F on days 4 and 7.
  EXPECT_EQ(row(0),
            "0100100"
            "1000000");
  EXPECT_EQ(row(1),
            "0000000"
            "0000000");
  // The last day's N is followed by the first day's S, which marks day 0; the other N S pair ends
  // on day 11.
  EXPECT_EQ(row(2),
            "1000000"
            "0000100");
  // N on day 13, S on day 0 and F on day 1 form the sequence, marked where it completes.
  EXPECT_EQ(row(3),
            "0100000"
            "0000000");
  // 3 + 2 + 1 violations of rank 1.
  EXPECT_NEAR(rating.Value().GetValue(), 6.0, 1e-9);
}

// ---- clones ----

TEST_F(TransitionCriteriaTest, ClonesShareTheCursorsNotTheState) {
  Plan(
      "NNFN-NF"
      "N-FNNNF");
  for (const Criterion& kind : AllKinds()) {
    SCOPED_TRACE(kind.what);
    std::unique_ptr<Condition> a(kind.make());
    a->SetBegin(PlanStart());
    a->Restart();
    for (int i = 0; i < 5; ++i) a->Push();
    const int countA = a->GetCount();

    std::unique_ptr<Condition> b(a->Clone());
    EXPECT_EQ(b->GetId(), a->GetId());
    EXPECT_EQ(b->GetRank(), a->GetRank());
    EXPECT_EQ(b->GetCount(), countA);
    EXPECT_EQ(b->GetCurrent().Get(), a->GetCurrent().Get());
    EXPECT_EQ(b->GetBegin().Get(), a->GetBegin().Get());

    // Pushing the clone moves the shared cursor, but only its own count.
    for (int i = 0; i < 7; ++i) b->Push();
    EXPECT_EQ(a->GetCount(), countA);
    // Five pushes put a on day 4, and the clone's 7 lead on to day 11: Friday again, now in row 1.
    EXPECT_EQ(a->GetCurrent()->GetDay().Value(), (4 + 7) % 7);
    EXPECT_EQ(a->GetCurrent()->GetWeek(), 1);

    // With cursors of its own the clone counts like a fresh object.
    b->SetBegin(PlanStart());
    // Restart also clears the count taken over from a, without which b would stay ahead of the
    // fresh object.
    b->Restart();
    EXPECT_NE(b->GetCurrent().Get(), a->GetCurrent().Get());
    std::unique_ptr<Condition> fresh(kind.make());
    fresh->SetBegin(PlanStart());
    fresh->Restart();
    for (int i = 0; i < 14; ++i) {
      b->Push();
      fresh->Push();
      EXPECT_EQ(b->GetCount(), fresh->GetCount());
    }
  }
}

TEST_F(TransitionCriteriaTest, SequenceCloneCopiesItsStates) {
  Plan("NN-----");
  UnfavourableShiftSequence a(1, 2, Kinds{N, N, Fr});
  a.SetBegin(PlanStart());
  a.Restart();
  a.Push();
  a.Push();
  // Clone returns a Condition pointer; the cast is valid because a's Clone makes another
  // UnfavourableShiftSequence.
  std::unique_ptr<UnfavourableShiftSequence> b(static_cast<UnfavourableShiftSequence*>(a.Clone()));
  EXPECT_EQ(b->GetStateCount(), 3);
  EXPECT_EQ(b->GetLength(), 3);
  EXPECT_EQ(b->GetType(2), Fr);
  b->SetBegin(PlanStart());
  b->Restart();
  // Only the restart state remains in b; a shared store would have shrunk for a too.
  EXPECT_EQ(b->GetStateCount(), 1);
  EXPECT_EQ(a.GetStateCount(), 3);
  // a's partial match N, N is still there.
  a.Push();
  // The third push reads the free day 2 and completes N, N, free.
  EXPECT_EQ(a.GetCount(), 1);
}

}  // namespace
