/*
 * Checks how InputTransfer turns the texts of shifts, plan and criteria into the demand, fixed
 * cells, criterion objects and week count that a ShiftTableMaking object then holds. Helper
 * functions build the fixed-width records, the fixture hands them to Transfer, and the tests read
 * the outcome back from search and weeks. The registry behind Shift outlives a single test, so a
 * test that needs a name to be unknown must use one that no other test defines. Refusal tests
 * first transfer a good problem, then run faulty input against it and check that the good one
 * still stands.
 */
#include <cstdio>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "ConditionException.h"
#include "ForbiddenNextShiftType.h"
#include "GoodNextShiftTypes.h"
#include "InputTransfer.h"
#include "MaxWorkingTimePerWeek.h"
#include "MultipleUnsignedException.h"
#include "NbOfSameShifts.h"
#include "NbOfShiftChange.h"
#include "RecordingProgress.h"
#include "ShiftDistribution.h"
#include "ShiftSequenceLen.h"
#include "ShiftTableMaking.h"
#include "UnfavourableShiftSequence.h"
#include "WeekEndFreeShifts.h"

namespace {

using K = Shift::ShiftType;

// A timed shift record: name, demand Monday to Sunday, hhmm start and end.
std::string Timed(const std::string& name, const std::vector<int>& demand, int start, int end, char letter) {
  // The pieces add up to 2 + 14 + 4 + 4 + 1 + 7 = 32 characters, which puts the letter at offset
  // 24. The name is padded with blanks or cut to two characters. The number widths are minimums:
  // -1 just fills a demand field and -100 a time field, but a demand of 100 would push the later
  // fields to the right.
  char record[40];
  std::snprintf(record, sizeof record, "%-2.2s%02d%02d%02d%02d%02d%02d%02d%04d%04d%c       ", name.c_str(), demand[0],
                demand[1], demand[2], demand[3], demand[4], demand[5], demand[6], start, end, letter);
  // The fixed length makes records line up when they are joined with + into a list.
  return std::string(record, 32);
}

// A time-less record: the duration as hhmm at offset 16, the letter at 20.
std::string Timeless(const std::string& name, const std::vector<int>& demand, int duration, char letter) {
  // Here 2 + 14 + 4 + 1 + 11 make the 32 characters. The trailing blanks cover offset 24, where a
  // timed record has its letter, and a blank there is what marks a record as time-less.
  char record[40];
  std::snprintf(record, sizeof record, "%-2.2s%02d%02d%02d%02d%02d%02d%02d%04d%c           ", name.c_str(), demand[0],
                demand[1], demand[2], demand[3], demand[4], demand[5], demand[6], duration, letter);
  return std::string(record, 32);
}

// For records that bring a name and its times but add nothing to the demand.
const std::vector<int> None{0, 0, 0, 0, 0, 0, 0};

// Looks the name up in the registry. An unknown name throws ConditionException, which a refusal
// test uses to show that a name was not taken over.
Shift Named(const char* name) { return Shift(ShiftName(name)); }

// GoogleTest builds a new fixture for each test, so search, progress and weeks start afresh while
// the registered shifts stay.
class InputTransferTest : public ::testing::Test {
 protected:
  // Runs once per suite, so again for the parameterised suites derived from this fixture. It
  // registers the free day with no length; the tests look it up by name although no record of
  // theirs may define it.
  static void SetUpTestSuite() { Shift::Define(ShiftName("*"), Shift::Free, ShiftTime(0, 0), ShiftDuration(0, 0)); }

  // Transfers the texts; criteria as given (nullptr entries allowed).
  void Run(const std::string& shifts, const std::string& plan, std::vector<const char*> criteria = {}) {
    std::vector<char*> entries;
    // The cast only fits the literals to the char* array that Transfer takes; writing through
    // these pointers would be undefined behaviour. A nullptr goes through as a null entry.
    for (const char* c : criteria) entries.push_back(const_cast<char*>(c));
    InputTransfer::Transfer(search, weeks, shifts.c_str(), plan.c_str(), entries.data(),
                            static_cast<int>(entries.size()));
  }

  // The criterion objects as (id, rank) pairs.
  std::vector<std::pair<int, int>> IdsAndRanks() const {
    // The id is the index of the criterion string in the input. A string that yields no object
    // therefore leaves a gap in the ids, and one that yields two objects repeats its id.
    std::vector<std::pair<int, int>> result;
    for (const Ref<Condition>& c : search.GetConditions()) result.emplace_back(c->GetId(), c->GetRank());
    return result;
  }

  // The pointers are borrowed from search. The next transfer replaces the criteria, so they must
  // not be used after another Run.
  std::vector<const Condition*> Objects() const {
    std::vector<const Condition*> result;
    for (const Ref<Condition>& c : search.GetConditions()) result.push_back(c.Get());
    return result;
  }

  // Must stay declared before search, which keeps to this recorder: members are built in order of
  // declaration and destroyed in reverse, so the recorder exists for the whole life of search.
  RecordingProgress progress;
  ShiftTableMaking search{&progress};
  // No transfer yields -1, so a week count that was never written shows up in the checks.
  int weeks = -1;
};

// A week row takes 16 characters: seven cells of two, then two that belong to no day. Blank cells
// stay open.
const std::string OneWeek(16, ' ');
const std::string FourWeeks(64, ' ');

// Dense ranks: the largest given rank gets 1; equal ranks share; a skipped
// string still takes part; ranks 0 and below get 0.
struct RankCase {
  // Becomes the end of the test's name, so it may hold only letters, digits and underscores and
  // must differ from the other cases.
  const char* name;
  std::vector<const char*> criteria;
  std::vector<std::pair<int, int>> objects;  // (id, dense rank) in list order
};

class DenseRankTest : public InputTransferTest, public ::testing::WithParamInterface<RankCase> {};

TEST_P(DenseRankTest, NumbersTheGivenRanksFromTheLargestDown) {
  // No shift records and one blank week, so the criteria are the sole difference between the
  // cases.
  Run("", OneWeek, GetParam().criteria);
  EXPECT_EQ(IdsAndRanks(), GetParam().objects);
  // The overall rating holds a clone of every object, in the same order.
  ASSERT_EQ(search.GetRating().Criteria().size(), search.GetConditions().size());
  // The sizes were asserted equal just before, so this iterator can keep step with the loop
  // without running past the end.
  auto clone = search.GetRating().Criteria().begin();
  for (const Ref<Condition>& prototype : search.GetConditions()) {
    // The two references must differ while dynamic type, id and rank agree. typeid on a reference
    // to a polymorphic object gives the real type, so a copy cut down to the base class would fail
    // here.
    EXPECT_FALSE(*clone == prototype);
    const Condition& copy = **clone;
    const Condition& original = *prototype;
    EXPECT_EQ(typeid(copy), typeid(original));
    EXPECT_EQ((*clone)->GetId(), prototype->GetId());
    EXPECT_EQ((*clone)->GetRank(), prototype->GetRank());
    ++clone;
  }
}

// In MostImportantWeighsMost the ranks 1, 2 and 5 become 3, 2 and 1: the gap between 2 and 5
// closes. In ZeroAndNegativeRanksGetZero the field of sw-102 reads -1 and gets 0, as gs00 does,
// while 3 is the largest and gets 1. The last case has ranks 2, 1 and 3, which become 2, 3 and 1,
// and each string yields two objects that share its id and rank: two pairs, the two keys F and S,
// and two sequences.
INSTANTIATE_TEST_SUITE_P(
    Table, DenseRankTest,
    ::testing::Values(RankCase{"EqualRanksShare", {"lg030105", "sw0302", "gs07"}, {{0, 2}, {1, 2}, {2, 1}}},
                      RankCase{"MostImportantWeighsMost", {"lg010105", "sw0202", "gs05"}, {{0, 3}, {1, 2}, {2, 1}}},
                      RankCase{"UnknownCodeStillCounts", {"zz01", "lg020105", "sw0302"}, {{1, 2}, {2, 1}}},
                      RankCase{"UsWithoutSequenceStillCounts", {"us01,,", "sw0202"}, {{1, 1}}},
                      RankCase{"RrWithOneLetterGroupsStillCounts", {"rr01F,S", "gs02"}, {{1, 1}}},
                      RankCase{"ZeroAndNegativeRanksGetZero", {"gs00", "sw-102", "lg030105"}, {{0, 0}, {1, 0}, {2, 1}}},
                      RankCase{"EmptyStringCarriesNothing", {"lg010105", "", "gs02"}, {{0, 2}, {2, 1}}},
                      RankCase{"OneObjectPerPairKeyAndSequence",
                               {"vs02NF,SF", "rr01FSN", "us03NNF,SN"},
                               {{0, 2}, {0, 2}, {1, 3}, {1, 3}, {2, 1}, {2, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// gs00 gets dense rank 0 and sw0102 gets 1. The expected weights 0.1 and 1.0 mean that a criterion
// of rank 0 still counts, at a tenth of the weight of rank 1.
TEST_F(InputTransferTest, ZeroRankWeighsOneBaseThOfRankOne) {
  Run("", OneWeek, {"gs00", "sw0102"});
  const auto objects = IdsAndRanks();
  ASSERT_EQ(objects.size(), 2u);
  RatingValue value;
  value.SetBase(SearchRatingBase);
  EXPECT_DOUBLE_EQ(value.Weight(objects[0].second, 1), 0.1);
  EXPECT_DOUBLE_EQ(value.Weight(objects[1].second, 1), 1.0);
}

TEST_F(InputTransferTest, BuildsEveryKindWithItsParameters) {
  // Thirteen strings give fifteen objects: vs, us and rr yield two each, xy yields none and the
  // other nine one each. The indexes used below follow from that order, so inserting a string here
  // shifts them.
  Run("", OneWeek,
      {"vs01NF,sf", "lg010206", "ln010103", "lx010204", "lf010305", "ls010406", "we0102", "wa014030", "sw0103",
       "gs01xx", "us01NNF,SN", "rr01FSN,FN", "xy01"});
  const auto objects = Objects();
  ASSERT_EQ(objects.size(), 15u);

  // dynamic_cast gives null for an object of another type, so each group of casts is asserted
  // before its pointers are used.
  const auto* vs0 = dynamic_cast<const ForbiddenNextShiftType*>(objects[0]);
  const auto* vs1 = dynamic_cast<const ForbiddenNextShiftType*>(objects[1]);
  ASSERT_TRUE(vs0 && vs1);
  EXPECT_EQ(vs0->GetFrom(), K::Night);
  EXPECT_EQ(vs0->GetTo(), K::Early);
  EXPECT_EQ(vs1->GetFrom(), K::Late);  // lower case counts in criterion parameters
  EXPECT_EQ(vs1->GetTo(), K::Early);

  const auto* lg = dynamic_cast<const ShiftSequenceLen*>(objects[2]);
  ASSERT_TRUE(lg);
  EXPECT_EQ(lg->GetMin(), 2);
  EXPECT_EQ(lg->GetMax(), 6);

  // Holding the type by reference is fine because type_info objects live until the program ends.
  struct Block {
    const Condition* object;
    const std::type_info& type;
    K kind;
    int min, max;
  };
  const Block blocks[] = {{objects[3], typeid(NbOfNightShifts), K::Night, 1, 3},
                          {objects[4], typeid(NbOfFreeShifts), K::Free, 2, 4},
                          {objects[5], typeid(NbOfEarlyShifts), K::Early, 3, 5},
                          {objects[6], typeid(NbOfLateShifts), K::Late, 4, 6}};
  for (const Block& b : blocks) {
    // typeid demands exactly the listed class, whereas the cast to the common base after it would
    // also accept its siblings.
    EXPECT_EQ(typeid(*b.object), b.type);
    const auto* same = dynamic_cast<const NbOfSameShifts*>(b.object);
    ASSERT_TRUE(same);
    EXPECT_EQ(same->GetType(), b.kind);
    EXPECT_EQ(same->GetMin(), b.min);
    EXPECT_EQ(same->GetMax(), b.max);
  }

  const auto* we = dynamic_cast<const WeekEndFreeShifts*>(objects[7]);
  ASSERT_TRUE(we);
  EXPECT_EQ(we->GetN(), 2);
  const auto* wa = dynamic_cast<const MaxWorkingTimePerWeek*>(objects[8]);
  ASSERT_TRUE(wa);
  // wa014030 reads 40 hours at offset 4 and 30 minutes at offset 6.
  EXPECT_EQ(wa->GetMaximum(), ShiftDuration(40, 30));
  const auto* sw = dynamic_cast<const NbOfShiftChange*>(objects[9]);
  ASSERT_TRUE(sw);
  EXPECT_EQ(sw->GetMax(), 3);
  const auto* gs = dynamic_cast<const ShiftDistribution*>(objects[10]);
  ASSERT_TRUE(gs);
  // The text after the rank of gs01xx holds no number, and the distance is still expected to be 1.
  EXPECT_EQ(gs->GetDistance(), 1);

  const auto* us0 = dynamic_cast<const UnfavourableShiftSequence*>(objects[11]);
  const auto* us1 = dynamic_cast<const UnfavourableShiftSequence*>(objects[12]);
  ASSERT_TRUE(us0 && us1);
  EXPECT_EQ(us0->GetLength(), 3);
  EXPECT_EQ(us1->GetLength(), 2);

  // "rr": one per key kind in ascending kind order; allowed are the
  // successors of every group, the key itself and the free kind.
  const auto* rrEarly = dynamic_cast<const GoodNextShiftTypes*>(objects[13]);
  const auto* rrLate = dynamic_cast<const GoodNextShiftTypes*>(objects[14]);
  ASSERT_TRUE(rrEarly && rrLate);
  // FSN gives F the successor S, and FN adds N to the same key, so both groups end up in one
  // object. N closes both groups, has no successor and so gets no object of its own.
  EXPECT_EQ(rrEarly->GetKey(), K::Early);
  EXPECT_EQ(std::set<K>(rrEarly->GetAllowed().begin(), rrEarly->GetAllowed().end()),
            (std::set<K>{K::Early, K::Late, K::Free, K::Night}));
  EXPECT_EQ(rrLate->GetKey(), K::Late);
  EXPECT_EQ(std::set<K>(rrLate->GetAllowed().begin(), rrLate->GetAllowed().end()),
            (std::set<K>{K::Late, K::Free, K::Night}));

  // The strings all carry rank 01, so they share the one dense rank.
  for (const Condition* c : objects) EXPECT_EQ(c->GetRank(), 1);
  // Index 14 is the last object, yet its id is 11 because rr01FSN,FN is the twelfth string.
  EXPECT_EQ(objects[14]->GetId(), 11);
}

TEST_F(InputTransferTest, CountZeroTransfersShiftsDemandAndFixedCellsOnly) {
  // Run passes an entry count of 0 when no criteria are given, so no criterion can be missing or
  // unreadable and the transfer goes through.
  Run(Timed("T1", {1, 1, 1, 1, 1, 1, 1}, 600, 1400, 'F'), "T1" + std::string(14, ' '));
  EXPECT_EQ(weeks, 1);
  EXPECT_TRUE(search.GetConditions().empty());
  EXPECT_TRUE(search.GetRating().Criteria().empty());
  EXPECT_TRUE(search.ResultTable().Cell(0, Week_Day(0)).IsFixed());
  EXPECT_EQ(search.GetDemand(Week_Day(3)).Count(Named("T1")), 1);
}

TEST_F(InputTransferTest, TopsUpEachWeekdayWithFreeDays) {
  // Monday 3 of 4, Tuesday 5 of 4, Wednesday 4 of 4, the rest nothing.
  Run(Timed("A1", {2, 3, 4, 0, 0, 0, 0}, 600, 1400, 'F') + Timeless("A2", {1, 2, 0, 0, 0, 0, 0}, 800, 'S'), FourWeeks);
  EXPECT_EQ(weeks, 4);
  // The free day fills the demand up to the number of weeks, here four. On Monday 2 + 1 = 3 leaves
  // room for one; on Tuesday 3 + 2 = 5 is already too many, so nothing is added and the surplus is
  // not cut either.
  const Shift free = Named("*");
  EXPECT_EQ(search.GetDemand(Week_Day(0)).Size(), 4);
  EXPECT_EQ(search.GetDemand(Week_Day(0)).Count(free), 1);
  EXPECT_EQ(search.GetDemand(Week_Day(1)).Size(), 5);
  EXPECT_EQ(search.GetDemand(Week_Day(1)).Count(free), 0);
  EXPECT_EQ(search.GetDemand(Week_Day(2)).Count(free), 0);
  for (int d = 3; d < 7; ++d) EXPECT_EQ(search.GetDemand(Week_Day(d)).Count(free), 4);
  // Tuesday demands more than there are weeks.
  EXPECT_FALSE(search.CheckPlannable());
}

TEST_F(InputTransferTest, OneWeekWithoutDemandGivesOneFreeDayPerWeekday) {
  // An empty shift text is valid input: the whole demand then consists of free days.
  Run("", OneWeek);
  for (int d = 0; d < 7; ++d) {
    EXPECT_EQ(search.GetDemand(Week_Day(d)).Size(), 1);
    EXPECT_EQ(search.GetDemand(Week_Day(d)).Count(Named("*")), 1);
  }
  EXPECT_TRUE(search.CheckPlannable());
}

TEST_F(InputTransferTest, SameNameTwiceAddsDemandAndKeepsTheFirstTimes) {
  // Both records stand in one transfer. Monday adds up to 1 + 1 and Tuesday to 0 + 2, but the kind
  // and times of the second record are dropped.
  Run(Timed("B1", {1, 0, 0, 0, 0, 0, 0}, 600, 1400, 'F') + Timed("B1", {1, 2, 0, 0, 0, 0, 0}, 2200, 600, 'N'),
      FourWeeks);
  const Shift b1 = Named("B1");
  EXPECT_TRUE(b1.IsEarly());
  EXPECT_EQ(b1.GetDuration(), ShiftDuration(8, 0));
  // Rules out the second record's 22:00 to 06:00, which would run past midnight.
  EXPECT_EQ(b1.GetPartOnNextDay(), ShiftDuration(0, 0));
  EXPECT_EQ(search.GetDemand(Week_Day(0)).Count(b1), 2);
  EXPECT_EQ(search.GetDemand(Week_Day(1)).Count(b1), 2);
}

TEST_F(InputTransferTest, ALaterTransferReplacesTimesAndAChangedKindMovesTheName) {
  Run(Timed("C1", None, 600, 1400, 'F'), OneWeek);
  // Kept across the next two transfers on purpose. It reads 9 hours after the second one without
  // being looked up again, so a Shift refers to the registered times and holds no copy of its own.
  const Shift first = Named("C1");
  Run(Timed("C1", None, 500, 1400, 'F'), OneWeek);
  EXPECT_EQ(Named("C1"), first);
  EXPECT_EQ(first.GetDuration(), ShiftDuration(9, 0));

  // The kind changes from early to night here, so the name now leads to another shift, while the
  // value looked up earlier keeps its kind and its 9 hours.
  Run(Timeless("C1", {1, 0, 0, 0, 0, 0, 0}, 1000, 'N'), OneWeek);
  const Shift moved = Named("C1");
  EXPECT_TRUE(moved.IsNight());
  EXPECT_EQ(moved.GetDuration(), ShiftDuration(10, 0));
  EXPECT_TRUE(first.IsEarly());
  EXPECT_EQ(first.GetDuration(), ShiftDuration(9, 0));  // kept for plans already held
  EXPECT_EQ(search.GetDemand(Week_Day(0)).Count(moved), 1);
}

TEST_F(InputTransferTest, FixesPreAssignedCellsAndAFreeDayNeedsNoRecord) {
  // The second row has ten blanks, which are the cells of Monday to Friday, so its * falls on
  // Saturday and its D1 on Sunday.
  Run(Timed("D1", {1, 1, 1, 1, 1, 1, 1}, 600, 1400, 'F'),
      "D1* " + std::string(12, ' ') + std::string(10, ' ') + "* D1  ");
  EXPECT_EQ(weeks, 2);
  const ShiftTable& result = search.ResultTable();
  EXPECT_EQ(result.Cell(0, Week_Day(0)).GetShift(), Named("D1"));
  EXPECT_TRUE(result.Cell(0, Week_Day(0)).IsFixed());
  EXPECT_EQ(result.Cell(0, Week_Day(1)).GetShift(), Named("*"));
  EXPECT_TRUE(result.Cell(0, Week_Day(1)).IsFixed());
  EXPECT_FALSE(result.Cell(0, Week_Day(2)).IsFixed());
  EXPECT_EQ(result.Cell(1, Week_Day(5)).GetShift(), Named("*"));
  EXPECT_EQ(result.Cell(1, Week_Day(6)).GetShift(), Named("D1"));
  // Fixed cells go into the result table; the working table gets no fixed mark.
  EXPECT_FALSE(search.WorkingTable().Cell(0, Week_Day(0)).IsFixed());
  EXPECT_TRUE(search.CheckPlannable());
  // Both depth counters must be back at zero once the transfer has returned.
  EXPECT_EQ(progress.tableDepth, 0);
  EXPECT_EQ(progress.archiveDepth, 0);
}

TEST_F(InputTransferTest, AFixedShiftBeyondItsDemandIsNotPlannable) {
  // Monday demands E1 once in two weeks; both Monday cells are fixed to it.
  Run(Timed("E1", {1, 0, 0, 0, 0, 0, 0}, 600, 1400, 'F'), "E1" + std::string(14, ' ') + "E1" + std::string(14, ' '));
  // One E1 and one free day match the two weeks in number, so the refusal can come only from the
  // fixed cells.
  EXPECT_FALSE(search.CheckPlannable());
  // Two free days fixed where the top-up adds one.
  Run(Timed("E1", {1, 0, 0, 0, 0, 0, 0}, 600, 1400, 'F'), "* " + std::string(14, ' ') + "* " + std::string(14, ' '));
  EXPECT_FALSE(search.CheckPlannable());
}

TEST_F(InputTransferTest, ANewTransferLeavesNothingOfTheEarlierProblem) {
  // Leaves two weeks, fixed cells, demand and two criteria behind, each of which the second
  // transfer has to replace.
  Run(Timed("G1", {1, 1, 1, 1, 1, 1, 1}, 600, 1400, 'F'), "G1G1" + std::string(12, ' ') + std::string(16, ' '),
      {"gs01", "sw0203"});
  // The working table and the archive are filled by hand, so the checks after the next transfer
  // have something that must have been cleared.
  search.WorkingTable().Cell(1, Week_Day(3)).Set(Named("G1"));
  search.GetArchive().Add(search.ResultTable());

  Run("", FourWeeks, {"lg010105"});
  EXPECT_EQ(weeks, 4);
  EXPECT_EQ(search.GetArchive().Count(), 0);
  for (const ShiftTable* table : {&search.ResultTable(), &search.WorkingTable()}) {
    EXPECT_EQ(table->GetRows(), 4);
    for (int w = 0; w < 4; ++w) {
      for (int d = 0; d < 7; ++d) {
        EXPECT_TRUE(table->Cell(w, Week_Day(d)).IsEmpty());
        EXPECT_FALSE(table->Cell(w, Week_Day(d)).IsFixed());
      }
    }
  }
  EXPECT_EQ(IdsAndRanks(), (std::vector<std::pair<int, int>>{{0, 1}}));
  EXPECT_EQ(search.GetRating().Criteria().size(), 1u);
  EXPECT_EQ(search.GetDemand(Week_Day(0)).Count(Named("G1")), 0);
}

TEST_F(InputTransferTest, RefusesUnreadableInputBeforeChangingAnything) {
  // The state that each refusal below must leave alone: one week, a fixed Monday cell and one
  // criterion.
  Run(Timed("H1", {1, 0, 0, 0, 0, 0, 0}, 600, 1400, 'F'), "H1" + std::string(14, ' '), {"gs01"});
  // Writable arrays, because the entries are plain char pointers and need no cast this way.
  char gs[] = "gs01";
  char* withNull[] = {gs, nullptr};
  char* plain[] = {gs};
  // Criteria of which none can be read.
  char xy[] = "xy01";
  char empty[] = "";
  char vs[] = "vs01";
  char us[] = "us01,,";
  char rr[] = "rr01F,S";
  char* unknown[] = {xy};
  char* emptyOnly[] = {empty, empty};
  char* unreadable[] = {xy, empty, vs, us, rr};
  const std::string shifts = Timed("H1", None, 600, 1400, 'F');
  const std::string row(16, ' ');
  // Records that may not be: the free day is the engine's own, and a shift
  // needs a name.
  const std::string starEarly = shifts + Timed("* ", {1, 1, 1, 1, 1, 1, 1}, 600, 1400, 'F');
  const std::string starFree = shifts + Timed("*", None, 600, 1400, '*');
  // The forbidden record comes first here and last in the two texts before it, so its place in the
  // list does not matter.
  const std::string starTimeless = Timeless("* ", None, 800, '*') + shifts;
  const std::string blank = shifts + Timed("  ", {1, 0, 0, 0, 0, 0, 0}, 600, 1400, 'M');
  const std::string blankTimeless = Timeless("  ", None, 2400, 'M');
  const std::string tab = Timed("\t ", None, 600, 1400, 'F');

  // Raw pointers allow null for each argument. They point into the local strings above, which
  // outlive the table.
  struct Refusal {
    const char* name;
    const char* shifts;
    const char* plan;
    char* const* criteria;
    int count;
  };
  // The first plan is shorter than one row of 16 characters, so it holds no week at all. In the
  // null and name cases the remaining arguments are good, which leaves a single reason to refuse.
  const Refusal refusals[] = {{"NoWeekRow", shifts.c_str(), "H1            ", plain, 1},
                              {"EmptyRows", shifts.c_str(), "", plain, 1},
                              {"NullShifts", nullptr, row.c_str(), plain, 1},
                              {"NullPlan", shifts.c_str(), nullptr, plain, 1},
                              {"NullCriteria", shifts.c_str(), row.c_str(), nullptr, 1},
                              {"NullEntry", shifts.c_str(), row.c_str(), withNull, 2},
                              {"UnknownCode", shifts.c_str(), row.c_str(), unknown, 1},
                              {"EmptyStrings", shifts.c_str(), row.c_str(), emptyOnly, 2},
                              {"NothingReadable", shifts.c_str(), row.c_str(), unreadable, 5},
                              {"StarAsEarly", starEarly.c_str(), row.c_str(), plain, 1},
                              {"StarAsFree", starFree.c_str(), row.c_str(), plain, 1},
                              {"StarTimeless", starTimeless.c_str(), row.c_str(), plain, 1},
                              {"BlankName", blank.c_str(), row.c_str(), plain, 1},
                              {"BlankTimeless", blankTimeless.c_str(), row.c_str(), plain, 1},
                              {"TabName", tab.c_str(), row.c_str(), plain, 1}};
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    // Emptied before each case, so a recorded call can only come from the refused transfer.
    progress.calls.clear();
    EXPECT_THROW(InputTransfer::Transfer(search, weeks, r.shifts, r.plan, r.criteria, r.count), ConditionException);
    EXPECT_TRUE(progress.calls.empty());
    EXPECT_EQ(weeks, 1);
    EXPECT_TRUE(search.ResultTable().Cell(0, Week_Day(0)).IsFixed());
    EXPECT_EQ(search.GetConditions().size(), 1u);
  }
  // The free day is still the free day, of no length, and H1 keeps its times.
  const Shift free = Named("*");
  EXPECT_TRUE(free.IsFree());
  EXPECT_EQ(free.GetDuration(), ShiftDuration(0, 0));
  EXPECT_EQ(Named("H1").GetDuration(), ShiftDuration(8, 0));
  // One readable string among unreadable ones is enough.
  char* oneReadable[] = {xy, empty, gs};
  // The id is 2 because the two unreadable strings before gs01 keep their places. Its rank is 1,
  // which is also the largest one given.
  EXPECT_NO_THROW(InputTransfer::Transfer(search, weeks, shifts.c_str(), row.c_str(), oneReadable, 3));
  EXPECT_EQ(IdsAndRanks(), (std::vector<std::pair<int, int>>{{2, 1}}));
  // Without criteria a null array is no entry at all.
  EXPECT_NO_THROW(InputTransfer::Transfer(search, weeks, shifts.c_str(), row.c_str(), nullptr, 0));
}

// A refused transfer changes nothing: not the registry (neither the times of
// a name it redefines nor a name it brings), not the search object, not the
// weeks. Every case redefines K1 and brings K8 before its fault.
TEST_F(InputTransferTest, ARefusedTransferChangesNothing) {
  // The plan has 32 characters, so two weeks. The one-row plans below would change that to 1 if a
  // refused transfer wrote its week count.
  Run(Timed("K1", {1, 0, 0, 0, 0, 0, 0}, 600, 1400, 'F'), "K1" + std::string(30, ' '), {"gs01"});
  // K1 would change from early with 8 hours to night with 9, and K8 would be new. Either change is
  // visible afterwards.
  const std::string redefined = Timed("K1", {1, 0, 0, 0, 0, 0, 0}, 500, 1400, 'N') + Timed("K8", None, 600, 1400, 'S');
  struct Refusal {
    const char* name;
    std::string shifts;
    std::string plan;
    std::vector<const char*> criteria;
    const char* message;  // of the ConditionException, or null for a value no duration holds
  };
  // The faults come late: Q9 is the third cell after two known names, J1 the third record after
  // two good ones, and wa01-140 the second criterion, reading -1 hours and 40 minutes. A transfer
  // that stored values while still reading would have changed something by then.
  const Refusal refusals[] = {
      {"FixedCellNamingNoShift",
       redefined,
       "K1K8Q9" + std::string(10, ' '),
       {"lg010105"},
       "class Shift: Schicht unbekannt"},
      {"NegativeTimeInALaterRecord", redefined + Timeless("J1", None, -100, 'S'), OneWeek, {"lg010105"}, nullptr},
      {"NegativeEndInALaterRecord", redefined + Timed("J1", None, 600, -100, 'S'), OneWeek, {"lg010105"}, nullptr},
      {"StartAfterMidnightInALaterRecord",
       redefined + Timed("J1", None, 2500, 2600, 'S'),
       OneWeek,
       {"lg010105"},
       nullptr},
      {"UnreadableWorkingTime", redefined, OneWeek, {"lg010105", "wa01-140"}, nullptr},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    progress.calls.clear();
    try {
      Run(r.shifts, r.plan, r.criteria);
      // Records the failure without leaving the loop, so the state checks and the other cases
      // still run.
      ADD_FAILURE() << "not refused";
    } catch (const ConditionException& e) {
      // A null message stands for the overflow exception. Comparing with an empty text then makes
      // a ConditionException that carries a message fail, and avoids building a string from null.
      EXPECT_EQ(e.Message(), r.message ? r.message : "");
    } catch (const MultipleUnsignedOverflow&) {
      EXPECT_EQ(r.message, nullptr);
    }
    EXPECT_TRUE(progress.calls.empty());
    const Shift k1 = Named("K1");
    EXPECT_TRUE(k1.IsEarly());
    EXPECT_EQ(k1.GetDuration(), ShiftDuration(8, 0));
    // Holds only as long as K8 is registered nowhere before the end of this loop.
    EXPECT_THROW(Named("K8"), ConditionException);
    EXPECT_EQ(weeks, 2);
    EXPECT_EQ(search.GetWeeks(), 2);
    EXPECT_EQ(search.ResultTable().Cell(0, Week_Day(0)).GetShift(), k1);
    EXPECT_EQ(IdsAndRanks(), (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(search.GetDemand(Week_Day(0)).Count(k1), 1);
  }
  // The same input without its fault is taken.
  Run(redefined, OneWeek, {"lg010105"});
  // The very records that were refused with a fault now take effect: 05:00 to 14:00 gives 9 hours.
  EXPECT_TRUE(Named("K1").IsNight());
  EXPECT_EQ(Named("K1").GetDuration(), ShiftDuration(9, 0));
  EXPECT_TRUE(Named("K8").IsLate());
}

// Plannability judged on the texts, before anything is transferred, agrees
// with the search object's judgement of the transferred problem.
struct PlannableCase {
  const char* name;
  std::string shifts;
  std::string plan;
  bool plannable;
};

class PlannableTextTest : public InputTransferTest, public ::testing::WithParamInterface<PlannableCase> {};

TEST_P(PlannableTextTest, AgreesWithTheTransferredProblem) {
  const PlannableCase& c = GetParam();
  // Both judgements are compared with the expected value and not with each other, so two equal but
  // wrong answers fail as well.
  EXPECT_EQ(InputTransfer::IsPlannable(c.shifts, c.plan), c.plannable);
  Run(c.shifts, c.plan);
  EXPECT_EQ(search.CheckPlannable(), c.plannable);
}

// Monday demand of P1, P2 and P3; P3 is registered but demanded nowhere.
std::string Monday(int p1, int p2) {
  // P3 is known but has no demand, so a cell fixed to it is an error of demand and not of an
  // unknown name.
  return Timed("P1", {p1, 0, 0, 0, 0, 0, 0}, 600, 1400, 'F') + Timed("P2", {p2, 0, 0, 0, 0, 0, 0}, 1400, 2200, 'S') +
         Timed("P3", None, 2200, 600, 'N');
}

// Four week rows whose Monday cells are given (a blank for open).
std::string Mondays(const std::vector<std::string>& cells) {
  std::string plan;
  // Pads each Monday cell to a full row, so the number of cells is the number of weeks.
  for (const std::string& cell : cells) plan += cell + std::string(16 - cell.size(), ' ');
  return plan;
}

const std::vector<std::string> Open{" ", " ", " ", " "};

// NegativeDemandIsNone has P2 at 5 and two demands of -1. Added up they would give 3 and fit the
// four weeks; with the negatives counted as none, 5 is too many. FixedFreeDaysBeyondTopUp demands
// 2 + 1 = 3 of 4, so the top-up adds one free day and two fixed ones are too many. In the last
// case the second P1 stands in a rest of 4 characters and is ignored; counted, it would exceed the
// demand of one.
INSTANTIATE_TEST_SUITE_P(
    Table, PlannableTextTest,
    ::testing::Values(PlannableCase{"DemandFillsTheWeeks", Monday(2, 2), Mondays(Open), true},
                      PlannableCase{"DemandBelowTheWeeks", Monday(2, 0), Mondays(Open), true},
                      PlannableCase{"DemandAboveTheWeeks", Monday(3, 2), Mondays(Open), false},
                      PlannableCase{"SundayAboveTheWeeks", Timed("P1", {0, 0, 0, 0, 0, 0, 5}, 600, 1400, 'F'),
                                    Mondays(Open), false},
                      PlannableCase{"NegativeDemandIsNone", Monday(-1, 5) + Monday(0, -1), Mondays(Open), false},
                      PlannableCase{"FixedWithinDemand", Monday(2, 1), Mondays({"P1", " ", "P1", "P2"}), true},
                      PlannableCase{"FixedTooOften", Monday(2, 1), Mondays({"P2", "P2", " ", " "}), false},
                      PlannableCase{"FixedAsOftenAsTwoRecordsDemand", Monday(2, 1) + Monday(0, 1),
                                    Mondays({"P2", "P2", " ", " "}), true},
                      PlannableCase{"FixedNotDemanded", Monday(2, 1), Mondays({"P3", " ", " ", " "}), false},
                      PlannableCase{"FixedFreeDaysBeyondTopUp", Monday(2, 1), Mondays({"* ", "* ", " ", " "}), false},
                      PlannableCase{"FixedFreeDayWithinTopUp", Monday(2, 1), Mondays({" ", "* ", " ", " "}), true},
                      PlannableCase{"NoDemandNothingFixed", "", std::string(32, ' '), true},
                      PlannableCase{"ARestOfAWeekIsNoWeek", Monday(1, 0), "P1" + std::string(14, ' ') + "P1  ", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
