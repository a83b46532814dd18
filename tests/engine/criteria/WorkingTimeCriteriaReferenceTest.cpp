// "wa", "sw" and "gs" against naive cyclic references: every day judged
// once, with windows that run around the cycle. The plan rating must agree
// with them wherever the cycle starts.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MaxWorkingTimePerWeek.h"
#include "NbOfShiftChange.h"
#include "ShiftDistribution.h"
#include "WeekRowsPlan.h"

namespace {

using weekrows::Plan;

// Only the first character is compared, as the plans pad "F" to "F ". The blank of an empty cell
// matches no definition, which gives the null that the callers below test for.
const weekrows::ShiftDef* DefOf(const std::string& name) {
  for (const weekrows::ShiftDef& d : weekrows::Defs()) {
    if (name[0] == d.name[0]) return &d;
  }
  return nullptr;  // the empty cell
}

// Minutes of the shift that fall on the day it starts, cut off at midnight. N starts at 22:00, so
// room is 120 and 120 of its 480 minutes count here; F has room for 1080 and keeps its full 480.
// Free and empty days give 0.
int StartPart(const std::string& name) {
  const weekrows::ShiftDef* d = DefOf(name);
  if (!d) return 0;
  const int room = 24 * 60 - d->startMinute;
  return d->minutes < room ? d->minutes : room;
}

// The rest after midnight, which belongs to the following day: 360 minutes for N, 390 for M, 0 for
// a shift that ends the same day.
int NextPart(const std::string& name) {
  const weekrows::ShiftDef* d = DefOf(name);
  return d ? d->minutes - StartPart(name) : 0;
}

// An empty cell has type Other, just like X, so going from X to an empty cell is no shift change
// and the two match in the distribution.
Shift::ShiftType TypeOf(const std::string& name) {
  const weekrows::ShiftDef* d = DefOf(name);
  return d ? d->type : Shift::Other;
}

// The % of C++ keeps the sign of i, so n is added before the second %: Mod(-1, 7) is 6 and Mod(-7,
// 7) is 0.
int Mod(int i, int n) { return ((i % n) + n) % n; }

struct Reference {
  int total = 0;
  std::vector<bool> marks;
};

// Judges the seven-day window ending on each day d, wrapping into the end of the cycle for the
// first days.
Reference MaxWorkingTime(const std::vector<std::string>& days, int maxMinutes) {
  const int n = static_cast<int>(days.size());
  Reference r;
  r.marks.assign(days.size(), false);
  for (int d = 0; d < n; ++d) {
    int sum = 0;
    for (int i = d - 6; i <= d; ++i) sum += StartPart(days[static_cast<std::size_t>(Mod(i, n))]);
    // This range lies one day earlier than the one above, because the part after midnight of a
    // shift on day i is worked on day i + 1. In a one-week plan d - 7 wraps to d itself, so a
    // night on d adds its 2 hours above and its 6 hours here.
    for (int i = d - 7; i <= d - 1; ++i) sum += NextPart(days[static_cast<std::size_t>(Mod(i, n))]);
    // A window equal to the maximum is not counted.
    if (sum > maxMinutes) {
      ++r.total;
      r.marks[static_cast<std::size_t>(d)] = true;
    }
  }
  return r;
}

// First finds the days whose type differs from that of the last day before them that is not free,
// then counts those with more than max changes in the seven days before. The two passes are
// separate because the second looks back across the cycle start, at changes on later indexes.
Reference ShiftChanges(const std::vector<std::string>& days, int max) {
  const int n = static_cast<int>(days.size());
  const auto type = [&](int i) { return TypeOf(days[static_cast<std::size_t>(Mod(i, n))]); };
  std::vector<bool> change(days.size(), false);
  for (int d = 0; d < n; ++d) {
    if (type(d) == Shift::Free) continue;
    int back = 1;
    while (type(d - back) == Shift::Free) ++back;  // ends at d itself at the latest
    // If d is the only working day, the search has come round to d and the type is compared with
    // itself: no change.
    change[static_cast<std::size_t>(d)] = type(d - back) != type(d);
  }
  Reference r;
  r.marks.assign(days.size(), false);
  for (int d = 0; d < n; ++d) {
    if (!change[static_cast<std::size_t>(d)]) continue;
    int earlier = 0;
    // In a one-week plan d - 7 is d again, so a change counts itself as an earlier one. "F F S S N
    // N * " changes on Monday, Wednesday and Friday; each sees 3 earlier changes, so max 1 gives a
    // total of 3 and max 3 gives 0.
    for (int i = d - 7; i <= d - 1; ++i) earlier += change[static_cast<std::size_t>(Mod(i, n))] ? 1 : 0;
    if (earlier > max) {
      ++r.total;
      r.marks[static_cast<std::size_t>(d)] = true;
    }
  }
  return r;
}

// Each judged day marks the day after it.
Reference Distribution(const std::vector<std::string>& days, int distance) {
  const int n = static_cast<int>(days.size());
  const int weeks = n / 7;
  Reference r;
  r.marks.assign(days.size(), false);
  for (int d = 0; d < n; ++d) {
    const std::string& own = days[static_cast<std::size_t>(d)];
    // An empty day judges nothing itself, but as a neighbour it still matches an X through TypeOf.
    if (own == "  ") continue;
    const int row = d / 7;
    const int wd = d % 7;
    int add = 0;
    // Compares the same weekday k rows above and below, the nearest row weighing distance and the
    // farthest 1. Rows wrap, so one row can be met twice: in a single week with distance 1 a day
    // meets itself both ways and adds 2.
    for (int k = 1; k <= distance; ++k) {
      for (const int other : {row - k, row + k}) {
        if (TypeOf(days[static_cast<std::size_t>(Mod(other, weeks) * 7 + wd)]) == TypeOf(own)) add += distance - k + 1;
      }
    }
    r.total += add;
    if (add > 0) r.marks[static_cast<std::size_t>((d + 1) % n)] = true;
  }
  return r;
}

// Deterministic plans of one to three weeks, mostly early, late, night and
// free days, with some long, other and empty ones.
std::vector<std::vector<std::string>> SomePlans(int count) {
  // Repeated names raise their odds: free is drawn 3 times in 13, F, S and N twice each.
  static const char* const pool[] = {"F ", "F ", "S ", "S ", "N ", "N ", "* ", "* ", "* ", "L ", "M ", "X ", "  "};
  constexpr std::uint32_t poolSize = 13;
  // The fixed start value gives the same plans on each run, so a failure can be repeated.
  std::uint32_t state = 20261218u;
  const auto next = [&] {
    state = state * 1664525u + 1013904223u;
    // The low bits of such a generator repeat after short periods, so they are dropped before the
    // callers take remainders.
    return state >> 8;
  };
  std::vector<std::vector<std::string>> plans;
  for (int p = 0; p < count; ++p) {
    const int weeks = 1 + static_cast<int>(next() % 3);
    // Some plans are kept sparse, so that long free stretches occur.
    const bool sparse = next() % 4 == 0;
    std::vector<std::string> days;
    for (int i = 0; i < weeks * 7; ++i) {
      // In a sparse plan two of three days are made free before the pool is asked, and the pool
      // can still add more.
      const bool free = sparse && next() % 3 != 0;
      days.emplace_back(free ? "* " : pool[next() % poolSize]);
    }
    plans.push_back(weekrows::Rows(days));
  }
  return plans;
}

class WorkingTimeCriteriaReferenceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { weekrows::DefineShifts(); }

  // Runs each plan from each of its n possible start days with a new criterion. Total and marks
  // must equal the reference for the rotated days, and the total must also stay that of the
  // unrotated plan. A failed ASSERT leaves only this helper, so the caller goes on with its next
  // parameter.
  template <class MakeCondition, class MakeReference>
  static void CompareEverywhere(const char* what, MakeCondition make, MakeReference reference) {
    for (const auto& rows : SomePlans(60)) {
      const int n = static_cast<int>(rows.size()) * 7;
      int unrotated = -1;
      for (int by = 0; by < n; ++by) {
        const std::vector<std::string> rotated = weekrows::Rotated(rows, by);
        Plan plan(rotated);
        auto c = make();
        const weekrows::Outcome out = plan.Rate(c);
        const Reference ref = reference(weekrows::Days(rotated));
        ASSERT_EQ(out.total, ref.total) << what << " over " << rotated.front() << "...";
        ASSERT_EQ(out.marks, weekrows::MaskText(ref.marks)) << what << " over " << rotated.front() << "...";
        if (by == 0) unrotated = out.total;
        ASSERT_EQ(out.total, unrotated) << what << ": the cycle started " << by << " days later";
      }
    }
  }
};

TEST_F(WorkingTimeCriteriaReferenceTest, MaxWorkingTimePerWeek) {
  for (const int hours : {8, 16, 30, 40, 48}) {
    CompareEverywhere(
        "wa", [&] { return MaxWorkingTimePerWeek(0, 1, ShiftDuration(static_cast<unsigned>(hours), 0)); },
        [&](const std::vector<std::string>& days) { return MaxWorkingTime(days, hours * 60); });
  }
}

TEST_F(WorkingTimeCriteriaReferenceTest, NbOfShiftChange) {
  // Even max 0 does not count each change: another one must lie in the seven days before it.
  for (const int max : {0, 1, 2, 3}) {
    CompareEverywhere(
        "sw", [&] { return NbOfShiftChange(0, 1, max); },
        [&](const std::vector<std::string>& days) { return ShiftChanges(days, max); });
  }
}

TEST_F(WorkingTimeCriteriaReferenceTest, ShiftDistribution) {
  // With three rows and distance 2, the row above is also the second row below, so a match there
  // weighs 2 + 1 = 3.
  for (const int distance : {1, 2}) {
    CompareEverywhere(
        "gs", [&] { return ShiftDistribution(0, 1, distance); },
        [&](const std::vector<std::string>& days) { return Distribution(days, distance); });
  }
}

}  // namespace
