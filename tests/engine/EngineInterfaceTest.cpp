// The engine through its chief header only: computation, rating, queries,
// stop, step-wise mode and error codes, with a progress object that checks
// the lock rules.

#include <algorithm>
#include <atomic>
#include <charconv>
#include <climits>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Dravenkor.h"
#include "EngineProblems.h"
#include "LockCheckingProgress.h"

namespace {

// A plan text is a head of 64 characters with the rating, then 512 characters for each week.
// Inside a week block the seven cells of two characters come first, the working time stands at 16
// and the marks begin at 64. Four weeks make 64 + 4 * 512 = 2112 characters.
constexpr std::size_t Head = 64;
constexpr std::size_t Block = 512;

std::size_t TextLength(int weeks) { return Head + Block * static_cast<std::size_t>(weeks); }

// The buffer is 16 characters longer than the text and filled with '#', so places the engine
// leaves unwritten show up in comparisons. Index 1 is the best plan; index 0 is the view chosen by
// SetBerechnungsart.
std::string PlanOf(const CKVDllInterface& engine, int index) {
  const int weeks = engine.AnzahlWochen();
  std::string buffer(static_cast<std::size_t>(512 * weeks + 80), '#');
  engine.GetPlan(index, buffer.data(), static_cast<int>(buffer.size()));
  return buffer.substr(0, TextLength(weeks));
}

std::vector<std::string> PlansOf(const CKVDllInterface& engine) {
  std::vector<std::string> plans;
  for (int k = 1; k <= engine.AnzahlPlaene(); ++k) plans.push_back(PlanOf(engine, k));
  return plans;
}

// Week and day count from 0: week 1, day 2 is at 64 + 512 + 4 = 580.
std::string Cell(const std::string& text, int week, int day) {
  return text.substr(Head + Block * static_cast<std::size_t>(week) + 2 * static_cast<std::size_t>(day), 2);
}

// Four digits, two for hours and two for minutes: "4000" is 40 hours.
std::string Hours(const std::string& text, int week) {
  return text.substr(Head + Block * static_cast<std::size_t>(week) + 16, 4);
}

// Each criterion has a line of eight characters here, in the order of the criteria passed in; the
// third one starts at 16.
std::string Marks(const std::string& text, int week) {
  return text.substr(Head + Block * static_cast<std::size_t>(week) + 64, Block - 64);
}

// from_chars does not skip blanks, so the start is searched first. A blank head gives -1, which no
// rating has; for a text of blanks alone the search returns npos, and the range check covers that
// as well.
double RatingOf(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  double value = -1;
  if (first < Head) std::from_chars(text.data() + first, text.data() + Head, value);
  return value;
}

// The plan rows that fix every cell of the plan text.
std::string RowsOf(const std::string& text, int weeks) {
  // Seven cells and two blanks make the 16 characters of a week row, the form that Berechne and
  // Bewerte take as input.
  std::string rows;
  for (int w = 0; w < weeks; ++w) {
    for (int d = 0; d < 7; ++d) rows += Cell(text, w, d);
    rows += "  ";
  }
  return rows;
}

// An empty string counts as blank too.
bool IsBlank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

class EngineInterfaceTest : public ::testing::Test {
 protected:
  // The limit is set through an engine object that is gone at once, so the tests rely on it
  // outliving the object. It is set again in TearDown because several tests change it.
  void SetUp() override { CKVDllInterface(nullptr).SetMaxTables(20); }
  void TearDown() override {
    // Calling front() on an empty list cannot happen here: gtest evaluates the streamed part only
    // when the check has failed.
    EXPECT_TRUE(progress.Violations().empty()) << progress.Violations().front();
    EXPECT_TRUE(progress.Balanced());
    CKVDllInterface(nullptr).SetMaxTables(20);
  }

  // The pointers lead into the strings of `p`, which therefore has to stay alive and unchanged
  // during the call. The error starts at -1, a value no test expects, so a call that fails to set
  // it is noticed.
  int Compute(CKVDllInterface& engine, EngineProblem& p) {
    std::vector<char*> criteria = p.CriterionPointers();
    int error = -1;
    engine.Berechne(p.shifts.c_str(), p.plan.c_str(), criteria.data(), static_cast<int>(criteria.size()), error);
    return error;
  }
  // Takes shifts and criteria from the problem but the rows from the caller; `p.plan` is ignored.
  int Rate(CKVDllInterface& engine, EngineProblem& p, const std::string& rows) {
    std::vector<char*> criteria = p.CriterionPointers();
    int error = -1;
    engine.Bewerte(p.shifts.c_str(), rows.c_str(), criteria.data(), static_cast<int>(criteria.size()), error);
    return error;
  }

  // Engines get a pointer to it. As a fixture member it outlives every engine that is a local of a
  // test body.
  LockCheckingProgress progress;
};

TEST_F(EngineInterfaceTest, ThreeShiftPlansMeetTheDemandBestFirst) {
  EngineProblem p = SmallFixedProblem();
  CKVDllInterface engine(&progress);
  ASSERT_EQ(Compute(engine, p), 0);

  EXPECT_EQ(progress.starts, 1);
  EXPECT_EQ(progress.ends, 1);
  // One finished plan for each pass, as many as SetMaxTables allows. The archive may hold fewer,
  // so its size is checked only as a range.
  EXPECT_EQ(progress.finished, 20);
  EXPECT_GT(progress.steps, 20);
  EXPECT_EQ(progress.waits, 0);
  EXPECT_EQ(engine.AnzahlWochen(), 4);

  const std::vector<std::string> plans = PlansOf(engine);
  ASSERT_GE(plans.size(), 1u);
  ASSERT_LE(plans.size(), 20u);
  double previous = -1;
  for (const std::string& plan : plans) {
    const double rating = RatingOf(plan);
    ASSERT_GE(rating, 0) << plan.substr(0, Head);
    // A lower rating is better. The small tolerance is there because the ratings are read back
    // from text.
    EXPECT_GE(rating, previous - 0.001);
    previous = rating;

    for (int d = 0; d < 7; ++d) {
      std::map<std::string, int> column;
      // Comparing whole maps catches missing, surplus and blank cells alike: with four weeks, each
      // weekday column must hold F, S, N and * exactly once.
      for (int w = 0; w < 4; ++w) ++column[Cell(plan, w, d)];
      const std::map<std::string, int> demand{{"F ", 1}, {"S ", 1}, {"N ", 1}, {"* ", 1}};
      EXPECT_EQ(column, demand) << "weekday " << d;
    }
    // The three cells fixed in the input must come back unchanged.
    EXPECT_EQ(Cell(plan, 0, 0), "F ");
    EXPECT_EQ(Cell(plan, 1, 2), "N ");
    EXPECT_EQ(Cell(plan, 2, 6), "* ");
    for (int w = 0; w < 4; ++w) {
      // Three working shifts of eight hours a week each on average: every
      // week row has a working time, in "%02d%02d" form.
      const std::string hours = Hours(plan, w);
      EXPECT_TRUE(std::all_of(hours.begin(), hours.end(), [](char c) { return c >= '0' && c <= '9'; })) << hours;
      EXPECT_EQ(hours.substr(2), "00");
    }
  }
  // No plan is shown twice.
  std::vector<std::string> sorted = plans;
  // Sorting puts equal texts next to each other, which is what adjacent_find needs.
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

TEST_F(EngineInterfaceTest, EveryPlanRatedAgainGivesTheSameRatingAndMarks) {
  EngineProblem p = SmallFixedProblem();
  std::vector<std::string> plans;
  {
    // The block ends the computing engine before any rating starts, so the ratings cannot draw on
    // its archive.
    CKVDllInterface engine(&progress);
    ASSERT_EQ(Compute(engine, p), 0);
    plans = PlansOf(engine);
  }
  ASSERT_FALSE(plans.empty());
  bool anyMark = false;
  for (const std::string& plan : plans) {
    LockCheckingProgress rating;
    CKVDllInterface engine(&rating);
    ASSERT_EQ(Rate(engine, p, RowsOf(plan, 4)), 0);
    ASSERT_EQ(engine.AnzahlPlaene(), 1);
    // Compares the complete text: the head with the rating, the working times and all marks,
    // computed afresh from the cells alone.
    EXPECT_EQ(PlanOf(engine, 1), plan);
    // A rating reports its finished plan but neither a start nor an end.
    EXPECT_EQ(rating.starts, 0);
    EXPECT_EQ(rating.ends, 0);
    EXPECT_EQ(rating.finished, 1);
    EXPECT_TRUE(rating.Violations().empty());
    EXPECT_TRUE(rating.Balanced());
    for (int w = 0; w < 4; ++w) anyMark = anyMark || !IsBlank(Marks(plan, w));
  }
  // The problem is tight enough that some plan violates some criterion.
  EXPECT_TRUE(anyMark);
}

TEST_F(EngineInterfaceTest, TheSameInputGivesTheSamePlans) {
  EngineProblem p = SmallFixedProblem();
  std::vector<std::string> first;
  std::vector<std::string> second;
  {
    CKVDllInterface engine(&progress);
    ASSERT_EQ(Compute(engine, p), 0);
    first = PlansOf(engine);
  }
  {
    CKVDllInterface engine(&progress);
    ASSERT_EQ(Compute(engine, p), 0);
    second = PlansOf(engine);
  }
  // Equality of the lists covers the order of the plans as well.
  EXPECT_EQ(first, second);
}

TEST_F(EngineInterfaceTest, AbbruchDuringTheThirdPassKeepsTheFinishedPlans) {
  EngineProblem p = SmallFixedProblem();
  CKVDllInterface engine(&progress);
  int stepsInThirdPass = 0;
  progress.onStep = [&] {
    // With two plans finished, the third pass is running. The && counts steps in that pass alone,
    // and the comparison with 5 makes the stop happen once, from inside Berechne.
    if (progress.finished == 2 && ++stepsInThirdPass == 5) engine.Abbruch();
  };
  ASSERT_EQ(Compute(engine, p), 0);
  EXPECT_EQ(progress.ends, 1);
  // The interrupted pass leaves no plan, and stopping is no error. Of the two finished plans one
  // may be missing from the archive if both were the same.
  EXPECT_EQ(progress.finished, 2);
  EXPECT_GE(engine.AnzahlPlaene(), 1);
  EXPECT_LE(engine.AnzahlPlaene(), 2);
  for (const std::string& plan : PlansOf(engine)) EXPECT_GE(RatingOf(plan), 0);
}

TEST_F(EngineInterfaceTest, AbbruchBeforeBerechneHasNoEffect) {
  EngineProblem p = SmallFixedProblem();
  CKVDllInterface engine(&progress);
  engine.SetMaxTables(3);
  engine.Abbruch();
  ASSERT_EQ(Compute(engine, p), 0);
  // Berechne drops a stop requested earlier and runs all three passes.
  EXPECT_EQ(progress.finished, 3);
}

TEST_F(EngineInterfaceTest, RefusedInputGivesErrorOneAndComputesNothing) {
  struct Case {
    const char* what;
    EngineProblem problem;
  };
  std::vector<Case> cases;
  {
    EngineProblem p = SmallFixedProblem();
    p.plan.replace(0, 2, "Qz");  // never registered
    cases.push_back({"unknown shift in the plan rows", p});
  }
  {
    EngineProblem p = SmallFixedProblem();
    // 13 characters, while a week row needs 16.
    p.plan = "F F F F F F F";  // shorter than one week row
    cases.push_back({"no week row", p});
  }
  {
    EngineProblem p = SmallFixedProblem();
    p.shifts += ShiftRecord("Xq", 2, 8, 16, 'M');  // six shifts a day in four weeks
    cases.push_back({"demand above the weeks", p});
  }
  {
    EngineProblem p = SmallFixedProblem();
    p.plan.replace(16 * 3 + 0, 2, "F ");  // a second early shift on Monday
    cases.push_back({"fixed cells above the demand", p});
  }
  // Both kinds are tried, because it is the name that is refused and not the kind.
  for (const char type : {'*', 'F'}) {
    EngineProblem p = SmallFixedProblem();
    p.shifts += ShiftRecord("*", 0, 6, 14, type);  // the free day is the engine's own
    cases.push_back({"a shift record named *", p});
  }
  {
    EngineProblem p = SmallFixedProblem();
    p.shifts += ShiftRecord("  ", 0, 8, 16, 'M');
    cases.push_back({"a shift record without a name", p});
  }
  using Strings = std::vector<std::string>;
  for (const Strings& unreadable : {Strings{"xy01"}, Strings{"", ""}, Strings{"xy01", "wb02", "", "vs01"}}) {
    EngineProblem p = SmallFixedProblem();
    p.criteria = unreadable;
    cases.push_back({"criteria of which none can be read", p});
  }
  for (Case& c : cases) {
    // A progress object for each case, so that its counters start at zero and show what this one
    // call did.
    LockCheckingProgress local;
    CKVDllInterface engine(&local);
    EXPECT_EQ(Compute(engine, c.problem), 1) << c.what;
    EXPECT_EQ(local.starts, 0) << c.what;
    EXPECT_EQ(local.steps, 0) << c.what;
    EXPECT_EQ(local.finished, 0) << c.what;
    EXPECT_EQ(engine.AnzahlPlaene(), 0) << c.what;
    EXPECT_TRUE(local.Balanced()) << c.what;
  }

  EngineProblem p = SmallFixedProblem();
  CKVDllInterface engine(&progress);
  std::vector<char*> criteria = p.CriterionPointers();
  // A null pointer among the criteria refuses the whole call; so do null shifts or null rows, even
  // with a count of 0.
  criteria[2] = nullptr;
  int error = -1;
  engine.Berechne(p.shifts.c_str(), p.plan.c_str(), criteria.data(), static_cast<int>(criteria.size()), error);
  EXPECT_EQ(error, 1);
  engine.Berechne(nullptr, p.plan.c_str(), criteria.data(), 0, error);
  EXPECT_EQ(error, 1);
  engine.Bewerte(p.shifts.c_str(), nullptr, criteria.data(), 0, error);
  EXPECT_EQ(error, 1);
  EXPECT_EQ(progress.starts, 0);
}

// A refused record named "*" leaves the free day as it was for every later
// engine object: a week of five 8-hour shifts and two free days works 40
// hours and keeps a 40-hour limit.
TEST_F(EngineInterfaceTest, AShiftRecordCannotRedefineTheFreeDay) {
  for (const char type : {'*', 'F'}) {
    SCOPED_TRACE(type);
    EngineProblem p = SmallFixedProblem();
    p.shifts += ShiftRecord("*", 0, 6, 14, type);
    {
      LockCheckingProgress local;
      CKVDllInterface engine(&local);
      EXPECT_EQ(Compute(engine, p), 1);
      // 64 blanks are four empty week rows. The record is refused before the open cells could give
      // error 3.
      EXPECT_EQ(Rate(engine, p, std::string(64, ' ')), 1);
    }
    EngineProblem week = SmallFixedProblem();
    week.criteria = {"wa014000"};
    std::string rows;
    for (int w = 0; w < 4; ++w) rows += "F F F F F * *   ";
    CKVDllInterface engine(&progress);
    ASSERT_EQ(Rate(engine, week, rows), 0);
    const std::string plan = PlanOf(engine, 1);
    EXPECT_EQ(RatingOf(plan), 0);
    // Five shifts of 8 hours. Had the free day taken the times 6 to 14, its two days would add 16
    // hours and break the limit.
    for (int w = 0; w < 4; ++w) EXPECT_EQ(Hours(plan, w), "4000");
  }
}

// A refused call leaves the shift registry as it was: a week of five early
// shifts of 8 hours is rated with 40 hours before and after it, also by a
// rating that brings no shift records (the registered times count there).
TEST_F(EngineInterfaceTest, ARefusedCallLeavesTheShiftsAsTheyWere) {
  // A record with its times as text: a start of -1:00 is "-100".
  const auto record = [](const char* name, int demand, const char* start, const char* end, char type) {
    std::string r = ShiftRecord(name, demand, 0, 0, type);
    // Characters 16 to 19 of a record hold the start and 20 to 23 the end, each as four
    // characters.
    r.replace(16, 4, start);
    r.replace(20, 4, end);
    return r;
  };
  // Makes the early shift 10 hours long. If a refused call let this record through, the week would
  // show "5000" instead of "4000".
  const std::string longer = ShiftRecord("F", 1, 6, 16, 'F');
  const std::string oneWeek(16, ' ');
  struct Case {
    const char* what;
    bool rate;  // Bewerte, else Berechne
    EngineProblem problem;
  };
  // In every case a valid record that changes F comes before or together with the reason for
  // refusal, so a registration applied halfway would be seen.
  const Case cases[] = {
      {"a later record starts at -1:00", false, {longer + record("X", 0, "-100", "1400", 'M'), oneWeek, {"wa014000"}}},
      {"a later record starts after 24:00",
       false,
       {longer + record("X", 0, "2500", "2600", 'M'), oneWeek, {"wa014000"}}},
      {"demand that cannot be planned", false, {ShiftRecord("F", 2, 6, 18, 'F'), oneWeek, {"wa014000"}}},
      {"a fixed cell that cannot be planned",
       false,
       {longer, "F " + std::string(14, ' ') + "F " + std::string(14, ' '), {"wa014000"}}},
      {"a fixed cell naming no shift", true, {longer, "F F F F F Qz*   ", {"wa014000"}}},
      {"a criterion that cannot be read", true, {longer, "F F F F F * *   ", {"wa01-140"}}},
  };
  const std::string week = "F F F F F * *   ";
  // Measures the registered length of F: rates five early shifts and returns the hours of the
  // week. With empty `shifts` the times come from the registry, not from the call.
  const auto weekHours = [&](const std::string& shifts) {
    EngineProblem p{shifts, week, {"wa014000"}};
    LockCheckingProgress local;
    CKVDllInterface engine(&local);
    return Rate(engine, p, week) == 0 ? Hours(PlanOf(engine, 1), 0) : "refused";
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Sets F back to 8 hours before each case, so a failure in one does not disturb the next.
    ASSERT_EQ(weekHours(ShiftRecord("F", 1, 6, 14, 'F')), "4000");
    EngineProblem p = c.problem;
    LockCheckingProgress local;
    CKVDllInterface engine(&local);
    EXPECT_EQ(c.rate ? Rate(engine, p, p.plan) : Compute(engine, p), 1);
    EXPECT_EQ(local.starts, 0);
    EXPECT_EQ(weekHours(""), "4000");
  }
  // Accepted input still redefines the shift.
  EXPECT_EQ(weekHours(ShiftRecord("F", 1, 6, 16, 'F')), "5000");
  // The longer shift is still known to a new engine object that gets no records, so the registry
  // is shared between engines. The line after this puts F back to 8 hours for later tests.
  EXPECT_EQ(weekHours(""), "5000");
  EXPECT_EQ(weekHours(ShiftRecord("F", 1, 6, 14, 'F')), "4000");
}

// With no criterion there is nothing to rate by.
TEST_F(EngineInterfaceTest, BewerteWithoutCriteriaRatesNothing) {
  EngineProblem p = SmallFixedProblem();
  std::string full;
  for (int w = 0; w < 4; ++w) full += "F S N * F S N   ";
  std::string open = full;
  // Opens Wednesday of the second week: row 1 starts at 16 and day 2 at 4 within it.
  open.replace(16 + 4, 2, "  ");
  for (const int count : {0, -1}) {
    // An open cell is reported as 3 even without criteria; the missing criteria give 2 once the
    // plan is complete. A negative count is treated like 0.
    for (const auto& [rows, code] : {std::pair{full, 2}, std::pair{open, 3}}) {
      CKVDllInterface engine(&progress);
      int error = -1;
      engine.Bewerte(p.shifts.c_str(), rows.c_str(), nullptr, count, error);
      EXPECT_EQ(error, code) << count;
      EXPECT_EQ(engine.AnzahlPlaene(), 0) << count;
    }
  }
  EXPECT_EQ(progress.finished, 0);
}

// Transfers that switch one name between two kinds again and again use two
// codes only, and leave room for new shifts of both kinds.
TEST_F(EngineInterfaceTest, ANameSwitchingKindsKeepsItsCodes) {
  const std::string early = ShiftRecord("K1", 0, 6, 14, 'F');
  const std::string night = ShiftRecord("K1", 0, 22, 8, 'N');
  const std::string rows(16, ' ');
  // If every switch took a new code, this would use up 300 of them. A count of 0 registers the
  // shifts without computing a plan, which keeps the loop cheap.
  for (int i = 0; i < 300; ++i) {
    CKVDllInterface engine(&progress);
    int error = -1;
    engine.Berechne((i % 2 ? night : early).c_str(), rows.c_str(), nullptr, 0, error);
    ASSERT_EQ(error, 0) << "transfer " << i + 1;
  }
  // The name rates with the kind and times of the last transfer.
  EngineProblem rating;
  // Some criterion is needed, because a rating without one ends with error 2.
  rating.criteria = {"vs01FN"};
  // Seven shifts from 6 to 14 make 56 hours; from 22 to 8 is 10 hours across midnight, so seven
  // make 70.
  for (const auto& [record, hours] : {std::pair{early, "5600"}, std::pair{night, "7000"}}) {
    rating.shifts = record;
    CKVDllInterface engine(&progress);
    // A name of two characters fills its cell, so no blanks stand between the names.
    ASSERT_EQ(Rate(engine, rating, "K1K1K1K1K1K1K1  "), 0);
    EXPECT_EQ(Hours(PlanOf(engine, 1), 0), hours);
  }
  // A new early and a new night shift still find codes.
  CKVDllInterface engine(&progress);
  int error = -1;
  const std::string fresh = ShiftRecord("K2", 0, 6, 14, 'F') + ShiftRecord("K3", 0, 22, 6, 'N');
  engine.Berechne(fresh.c_str(), rows.c_str(), nullptr, 0, error);
  EXPECT_EQ(error, 0);
}

// Only the first "gs" criterion's marks are cleared in a finished plan; a
// second one keeps its marks, and both count in the rating.
TEST_F(EngineInterfaceTest, OnlyTheFirstDistributionCriterionLosesItsMarks) {
  EngineProblem p = SmallFixedProblem();
  // Two rows: Monday, Thursday and Sunday have the same kind in both rows;
  // each such day marks the day after it.
  const std::string rows = "F S N * F S N   F N S * S F N   ";
  p.criteria = {"gs01", "vs02FS", "gs03"};
  CKVDllInterface engine(&progress);
  ASSERT_EQ(Rate(engine, p, rows), 0);
  const std::string plan = PlanOf(engine, 1);
  for (int w = 0; w < 2; ++w) {
    const std::string marks = Marks(plan, w);
    // The line of the first criterion, "gs01", is blank although it counts in the rating.
    EXPECT_TRUE(IsBlank(marks.substr(0, 8))) << "week " << w;
    // The line of the third criterion, at 2 * 8. Equal kinds on Monday, Thursday and Sunday mark
    // Tuesday, Friday and, around the week's end, Monday: positions 1, 4 and 0.
    EXPECT_EQ(marks.substr(16, 7), "**  *  ") << "week " << w;
  }
  // 12 for each "gs" criterion, weighed by the rank.
  p.criteria = {"gs01"};
  CKVDllInterface single(&progress);
  ASSERT_EQ(Rate(single, p, rows), 0);
  EXPECT_EQ(RatingOf(PlanOf(single, 1)), 12);
  // Rated alone, "gs03" is now the first of its kind and loses its marks, so the place in the list
  // decides and not the digits.
  p.criteria = {"gs03"};
  CKVDllInterface again(&progress);
  ASSERT_EQ(Rate(again, p, rows), 0);
  const std::string alone = PlanOf(again, 1);
  EXPECT_TRUE(IsBlank(Marks(alone, 0)));
  EXPECT_TRUE(IsBlank(Marks(alone, 1)));
}

TEST_F(EngineInterfaceTest, AFailingComputationGivesErrorTwoWithoutEnd) {
  EngineProblem p = SmallFixedProblem();
  {
    CKVDllInterface engine(&progress);
    progress.onStep = [&] {
      // The exception leaves the callback in the middle of a computation. The engine turns it into
      // error 2 and skips the end notice, and TearDown still demands that every lock was released.
      if (progress.steps == 40) throw std::runtime_error("host gave up");
    };
    EXPECT_EQ(Compute(engine, p), 2);
    EXPECT_EQ(progress.starts, 1);
    EXPECT_EQ(progress.ends, 0);
  }
  // Rating a complete plan without any criterion cannot rate it.
  CKVDllInterface engine(&progress);
  // The counter goes on from the failed run, so the callback is removed before the object is used
  // again.
  progress.onStep = nullptr;
  EngineProblem none = SmallFixedProblem();
  none.criteria.clear();
  std::string full;
  for (int w = 0; w < 4; ++w) full += "F S N * F S N   ";
  EXPECT_EQ(Rate(engine, none, full), 2);
  EXPECT_EQ(progress.ends, 0);
}

TEST_F(EngineInterfaceTest, BewerteWithAnOpenCellGivesErrorThree) {
  EngineProblem p = SmallFixedProblem();
  std::string full;
  for (int w = 0; w < 4; ++w) full += "F S N * F S N   ";
  {
    CKVDllInterface engine(&progress);
    // The complete plan comes first as a counterpart: the same input with one cell blanked is then
    // refused.
    EXPECT_EQ(Rate(engine, p, full), 0);
    EXPECT_EQ(engine.AnzahlPlaene(), 1);
    EXPECT_GE(RatingOf(PlanOf(engine, 1)), 0);
  }
  std::string open = full;
  // Blanks Thursday of the third week, at 2 * 16 + 3 * 2 = 38.
  open.replace(16 * 2 + 2 * 3, 2, "  ");
  CKVDllInterface engine(&progress);
  EXPECT_EQ(Rate(engine, p, open), 3);
  EXPECT_EQ(engine.AnzahlPlaene(), 0);
  // The one finished plan is from the first rating; the refused one reported none.
  EXPECT_EQ(progress.finished, 1);
}

TEST_F(EngineInterfaceTest, CountZeroComputesNothing) {
  EngineProblem p = SmallFixedProblem();
  CKVDllInterface engine(&progress);
  int error = -1;
  engine.Berechne(p.shifts.c_str(), p.plan.c_str(), nullptr, 0, error);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(progress.starts, 0);
  EXPECT_EQ(progress.ends, 0);
  EXPECT_EQ(progress.steps, 0);
  EXPECT_EQ(engine.AnzahlPlaene(), 0);
  // The rows were taken over although nothing was computed: 64 characters are four weeks.
  EXPECT_EQ(engine.AnzahlWochen(), 4);
}

TEST_F(EngineInterfaceTest, StepWiseWaitsAfterEveryStepAndFinishedPlan) {
  EngineProblem p = SmallFixedProblem();
  CKVDllInterface engine(&progress);
  engine.SetMaxTables(2);
  engine.Schrittweise(true);
  progress.logNotices = true;
  ASSERT_EQ(Compute(engine, p), 0);
  const std::vector<std::string> notices = progress.Notices();
  ASSERT_GE(notices.size(), 3u);
  EXPECT_EQ(notices.front(), "Start");
  EXPECT_EQ(notices.back(), "End");
  // Leaves out the first and the last notice, checked above, so that both neighbours of `i` exist.
  // Each step or finished plan must be followed by a wait, and each wait must come right after one
  // of them.
  for (std::size_t i = 1; i + 1 < notices.size(); ++i) {
    if (notices[i] == "Step" || notices[i] == "TableFinished") {
      EXPECT_EQ(notices[i + 1], "WaitStep") << "after notice " << i;
    } else {
      EXPECT_EQ(notices[i], "WaitStep");
      EXPECT_TRUE(notices[i - 1] == "Step" || notices[i - 1] == "TableFinished");
    }
  }
  EXPECT_EQ(progress.waits, progress.steps + progress.finished);
  EXPECT_EQ(progress.finished, 2);
}

TEST_F(EngineInterfaceTest, BerechnungsartChoosesWhatIndexZeroShows) {
  EngineProblem p = SmallFixedProblem();
  CKVDllInterface engine(&progress);
  ASSERT_EQ(Compute(engine, p), 0);
  const std::vector<std::string> plans = PlansOf(engine);

  engine.SetBerechnungsart(2);
  const std::string result = PlanOf(engine, 0);
  // The last finished plan: its head and cells are those of an archived
  // plan, without marks.
  const auto same = std::find_if(plans.begin(), plans.end(), [&](const std::string& plan) {
    return plan.substr(0, Head) == result.substr(0, Head) && RowsOf(plan, 4) == RowsOf(result, 4);
  });
  ASSERT_NE(same, plans.end());
  for (int w = 0; w < 4; ++w) {
    EXPECT_EQ(Hours(result, w), Hours(*same, w));
    EXPECT_TRUE(IsBlank(Marks(result, w)));
  }

  // The odd values tried here show the working table, whose filled cells must agree with the last
  // finished plan.
  for (int art : {1, 3, -1}) {
    engine.SetBerechnungsart(art);
    const std::string working = PlanOf(engine, 0);
    EXPECT_EQ(working.substr(0, Head), result.substr(0, Head));
    int blank = 0;
    for (int w = 0; w < 4; ++w) {
      for (int d = 0; d < 7; ++d) {
        if (IsBlank(Cell(working, w, d))) {
          ++blank;
        } else {
          EXPECT_EQ(Cell(working, w, d), Cell(result, w, d));
        }
      }
    }
    // The working table keeps the last plan without its three re-planned
    // columns; the fixed cells stay.
    EXPECT_GT(blank, 0);
    EXPECT_EQ(Cell(working, 0, 0), "F ");
  }

  // These values show no cells, working times or marks, but the head stays. INT_MIN is the extreme
  // of the range.
  for (int art : {0, -2, INT_MIN}) {
    engine.SetBerechnungsart(art);
    const std::string blank = PlanOf(engine, 0);
    EXPECT_EQ(blank.substr(0, Head), result.substr(0, Head));
    EXPECT_TRUE(IsBlank(blank.substr(Head))) << art;
  }
}

TEST_F(EngineInterfaceTest, GetPlanStaysInsideTheBuffer) {
  EngineProblem p = SmallFixedProblem();
  CKVDllInterface engine(&progress);
  ASSERT_EQ(Compute(engine, p), 0);
  const int count = engine.AnzahlPlaene();

  for (int index : {-1, count + 1, count + 100}) {
    const std::string text = PlanOf(engine, index);
    // An index outside the archive gives blanks over the full length; any '#' left over would
    // fail.
    EXPECT_TRUE(IsBlank(text)) << index;
  }
  // Sizes around the end of the head and one that cuts into the second week block, 64 + 512 + 5 =
  // 581. The 16 characters behind the given size must stay '#'.
  for (int size : {0, 1, 63, 64, 100, 64 + 512 + 5}) {
    std::string buffer(static_cast<std::size_t>(size) + 16, '#');
    engine.GetPlan(1, buffer.data(), size);
    EXPECT_EQ(buffer.substr(static_cast<std::size_t>(size)), std::string(16, '#')) << size;
    // A short buffer gets the beginning of the text, with no terminator in its last place.
    EXPECT_EQ(buffer.substr(0, static_cast<std::size_t>(size)),
              PlanOf(engine, 1).substr(0, static_cast<std::size_t>(size)));
  }
  // A null buffer is accepted and ignored, whatever size is given.
  engine.GetPlan(1, nullptr, 100);
}

TEST_F(EngineInterfaceTest, GetBesteBewertung) {
  EngineProblem p = SmallFixedProblem();
  CKVDllInterface engine(&progress);
  char buffer[80];
  std::fill(std::begin(buffer), std::end(buffer), '#');
  engine.GetBesteBewertung(buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "");

  ASSERT_EQ(Compute(engine, p), 0);
  engine.GetBesteBewertung(buffer, sizeof buffer);
  const std::string best = PlanOf(engine, 1).substr(0, Head);
  // The best rating is the head of plan 1 without its trailing blanks; leading blanks remain.
  EXPECT_EQ(std::string(buffer), best.substr(0, best.find_last_not_of(' ') + 1));

  buffer[0] = 'x';
  buffer[1] = 'y';
  // Size 1 has room for the terminator alone, and size 0 further down writes nothing at all.
  engine.GetBesteBewertung(buffer, 1);
  EXPECT_EQ(buffer[0], '\0');
  EXPECT_EQ(buffer[1], 'y');

  buffer[0] = 'x';
  engine.GetBesteBewertung(buffer, 0);
  EXPECT_EQ(buffer[0], 'x');
  engine.GetBesteBewertung(nullptr, 10);

  engine.GetBesteBewertung(buffer, 5);
  // Size 5 leaves four characters and the terminator.
  EXPECT_EQ(std::string(buffer), best.substr(0, 4));
}

TEST_F(EngineInterfaceTest, StatusCountsThePasses) {
  EngineProblem p = SmallFixedProblem();
  CKVDllInterface engine(&progress);
  engine.SetMaxTables(4);
  double done = -1;
  double total = -1;
  engine.BerechnungsStatus(done, total);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(total, 4);

  std::vector<double> seen;
  progress.onTableFinished = [&] {
    double d = 0;
    double t = 0;
    // Queried from inside the notice, so it has to work while Berechne is still running.
    engine.BerechnungsStatus(d, t);
    seen.push_back(d);
  };
  ASSERT_EQ(Compute(engine, p), 0);
  // Right after a plan is archived the pass status is still 7.
  ASSERT_EQ(seen.size(), 4u);
  // One plan archived plus 7/7 of a pass makes 2, and after the second plan 3. The status can
  // therefore run ahead of the total for a moment.
  EXPECT_DOUBLE_EQ(seen[0], 2.0);
  EXPECT_DOUBLE_EQ(seen[1], 3.0);
  engine.BerechnungsStatus(done, total);
  EXPECT_DOUBLE_EQ(done, engine.AnzahlPlaene());
}

// What a progress bar shows: the first pass plans seven days from nothing,
// every later pass replays four kept days and plans three, so the status
// rises by sevenths of a pass first and by thirds later.
TEST_F(EngineInterfaceTest, ProgressRisesBySeventhsFirstAndByThirdsLater) {
  EngineProblem p = SmallFixedProblem();
  CKVDllInterface engine(&progress);
  engine.SetMaxTables(4);
  // Indexed by the number of finished plans: 0 to 3 are the four passes, 4 takes the steps after
  // the last plan.
  std::vector<std::vector<double>> perPass(5);
  progress.onStep = [&] {
    double done = 0;
    double total = 0;
    engine.BerechnungsStatus(done, total);
    EXPECT_EQ(total, 4);
    std::vector<double>& seen = perPass[static_cast<std::size_t>(progress.finished.load())];
    // Several steps share one status, so a value is kept only when it differs from the one before.
    if (seen.empty() || seen.back() != done) seen.push_back(done);
  };
  ASSERT_EQ(Compute(engine, p), 0);
  ASSERT_EQ(progress.finished, 4);
  const auto expect = [](const std::vector<double>& seen, const std::vector<double>& want, int pass) {
    ASSERT_EQ(seen.size(), want.size()) << "pass " << pass;
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(seen[i], want[i], 1e-9) << "pass " << pass;
  };
  std::vector<double> first;
  // Ends at 6/7; the full pass is not seen in a step, because the plan is then finished and the
  // next list begins.
  for (int k = 0; k < 7; ++k) first.push_back(k / 7.0);
  expect(perPass[0], first, 1);
  // A later pass begins with the clearing of the previous pass's last three
  // columns.
  for (int pass = 2; pass <= 4; ++pass) {
    const double before = pass - 1;
    // For pass 2 that is 1, 1.333 and 1.667.
    expect(perPass[static_cast<std::size_t>(pass - 1)], {before, before + 1.0 / 3, before + 2.0 / 3}, pass);
  }
  // After the last pass only the clearing of its columns is left.
  expect(perPass[4], {4}, 5);
}

// After each run the working table holds the last finished plan without the
// three columns before the next pass's first weekday; fixed cells stay.
TEST_F(EngineInterfaceTest, TheWorkingTableLacksTheThreeColumnsThatTheNextPassWouldPlan) {
  // Eight runs take the start through all weekdays and once past the end of the week.
  for (int passes = 1; passes <= 8; ++passes) {
    SCOPED_TRACE(passes);
    EngineProblem p = SmallFixedProblem();
    LockCheckingProgress local;
    CKVDllInterface engine(&local);
    engine.SetMaxTables(passes);
    ASSERT_EQ(Compute(engine, p), 0);
    // 2 selects the last finished plan and 1 the working table; both views come from the same run.
    engine.SetBerechnungsart(2);
    const std::string result = PlanOf(engine, 0);
    engine.SetBerechnungsart(1);
    const std::string working = PlanOf(engine, 0);
    // The next pass would start on weekday `passes` (mod 7).
    std::string cleared(7, '.');
    // Adding 21 keeps the remainder from going negative. After one pass, k = 1, 2, 3 give 21, 20
    // and 19, so days 0, 6 and 5 are cleared.
    for (int k = 1; k <= 3; ++k) cleared[static_cast<std::size_t>((passes - k + 7 * 3) % 7)] = 'x';
    for (int w = 0; w < 4; ++w) {
      for (int d = 0; d < 7; ++d) {
        const std::size_t at = Head + Block * static_cast<std::size_t>(w) + 2 * static_cast<std::size_t>(d);
        // The cells fixed in the input survive the clearing, even in a cleared column.
        const bool fixed = (w == 0 && d == 0) || (w == 1 && d == 2) || (w == 2 && d == 6);
        ASSERT_FALSE(IsBlank(result.substr(at, 2)));
        if (cleared[static_cast<std::size_t>(d)] == 'x' && !fixed) {
          EXPECT_TRUE(IsBlank(working.substr(at, 2))) << "week " << w << " day " << d;
        } else {
          EXPECT_EQ(working.substr(at, 2), result.substr(at, 2)) << "week " << w << " day " << d;
        }
      }
    }
  }
}

TEST_F(EngineInterfaceTest, MaxTablesZeroMakesNoPlan) {
  EngineProblem p = SmallFixedProblem();
  CKVDllInterface engine(&progress);
  engine.SetMaxTables(0);
  ASSERT_EQ(Compute(engine, p), 0);
  // Start and end are still reported here, unlike a call with a criteria count of 0, which reports
  // neither.
  EXPECT_EQ(progress.starts, 1);
  EXPECT_EQ(progress.ends, 1);
  EXPECT_EQ(progress.finished, 0);
  EXPECT_EQ(engine.AnzahlPlaene(), 0);
}

TEST_F(EngineInterfaceTest, QueriesFromASecondThreadDuringBerechne) {
  // Eight weeks instead of four give the polling thread more time during the computation.
  EngineProblem p = ThreeShiftProblem(8);
  CKVDllInterface engine(&progress);
  std::atomic<bool> running{true};
  std::atomic<int> polls{0};
  std::thread poller([&] {
    const int weeks = 8;
    std::string buffer(static_cast<std::size_t>(512 * weeks + 80), ' ');
    char best[64];
    int art = 0;
    while (running) {
      double done = 0;
      double total = 0;
      engine.BerechnungsStatus(done, total);
      EXPECT_GE(done, 0);
      // One above the total is allowed because, right after a plan is archived, its pass still
      // counts in full.
      EXPECT_LE(done, total + 1);
      const int count = engine.AnzahlPlaene();
      engine.GetPlan(0, buffer.data(), static_cast<int>(buffer.size()));
      // The archive can change between the count and this call; an index it no longer fits would
      // give blanks, not an error.
      if (count > 0) engine.GetPlan(count, buffer.data(), static_cast<int>(buffer.size()));
      engine.GetBesteBewertung(best, sizeof best);
      // Runs through 1, 2 and 0, so the query of index 0 meets all three views.
      engine.SetBerechnungsart(++art % 3);
      ++polls;
    }
  });
  const int error = Compute(engine, p);
  // Stopping and joining come before the checks: destroying a thread that was not joined would end
  // the whole program.
  running = false;
  poller.join();
  EXPECT_EQ(error, 0);
  EXPECT_GT(polls, 0);
  EXPECT_EQ(progress.finished, 20);
}

TEST(DravenkorSkeleton, ExportsAsDeclared) {
  // Outside the fixture, as no engine is involved: the exported function, variable and class have
  // to link, and the class has to allow assignment.
  EXPECT_EQ(fnDravenkor(), 42);
  EXPECT_EQ(nDravenkor, 0);
  CDravenkor a;
  CDravenkor b;
  a = b;
}

}  // namespace
