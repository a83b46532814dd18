// The criterion protocol for "wa", "sw" and "gs": a detour pushed and
// popped again leaves count and state as they were, the wrap-up returns to
// where it was, and clones share the cursors but not the state.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MaxWorkingTimePerWeek.h"
#include "NbOfShiftChange.h"
#include "Rating.h"
#include "ShiftDistribution.h"
#include "WeekRowsPlan.h"

namespace {

using weekrows::Plan;

struct Maker {
  const char* name;
  std::function<Condition*()> make;
};

const std::vector<Maker>& Makers() {
  static const std::vector<Maker> makers = {
      {"wa 40:00", [] { return new MaxWorkingTimePerWeek(0, 1, ShiftDuration(40, 0)); }},
      {"wa 16:00", [] { return new MaxWorkingTimePerWeek(0, 1, ShiftDuration(16, 0)); }},
      {"sw 0", [] { return new NbOfShiftChange(0, 1, 0); }},
      {"sw 1", [] { return new NbOfShiftChange(0, 1, 1); }},
      {"sw 2", [] { return new NbOfShiftChange(0, 1, 2); }},
      {"gs 1", [] { return new ShiftDistribution(0, 1, 1); }},
      {"gs 2", [] { return new ShiftDistribution(0, 1, 2); }},
  };
  return makers;
}

const std::vector<std::vector<std::string>>& Plans() {
  static const std::vector<std::vector<std::string>> plans = {
      {"F F S S N N * ", "* S S N N * * ", "N * * F F L F "},
      {"M N * * F   S ", "S S * X X F * "},
      {"* * * F F S S ", "N N * * * * * "},
      {"F F S S N N * "},
      {"N * F   X S M "},
      {"* * * * * * F "},
  };
  return plans;
}

// Another shift for a detour day: the i-th name after the day's own.
Shift Other(const Shift& own, int i) {
  static const char* const names[] = {"F ", "S ", "N ", "* ", "X ", "  ", "L ", "M "};
  constexpr int n = 8;
  int at = 0;
  for (int j = 0; j < n; ++j) {
    if (weekrows::Of(names[j]) == own) at = j;
  }
  return weekrows::Of(names[(at + 1 + i) % n]);
}

class WorkingTimeCriteriaContractTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { weekrows::DefineShifts(); }

  // The count after pushing the first k days from begin, by a fresh run.
  template <class It>
  static int FreshCount(const Maker& maker, const It& begin, int k) {
    std::unique_ptr<Condition> c(maker.make());
    c->SetBegin(begin);
    c->Restart();
    for (int i = 0; i < k; ++i) c->Push();
    return c->GetCount();
  }

  // Push k days, detour m days through other shifts, pop them, go on to
  // the end; at every stage compare with fresh runs. `first` is the plan
  // day that begin stands on.
  template <class It>
  static void RoundTrip(const Maker& maker, Plan& plan, const It& begin, int first, bool wrap) {
    const int n = plan.DayCount();
    std::vector<int> fresh(static_cast<std::size_t>(n) + 1);
    for (int k = 0; k <= n; ++k) fresh[static_cast<std::size_t>(k)] = FreshCount(maker, begin, k);
    int freshTotal = 0;
    if (wrap) {
      std::unique_ptr<Condition> c(maker.make());
      freshTotal = plan.Rate(*c).total;
    }
    const auto day = [&](int j) { return (first + j) % n; };

    for (int k = 0; k < n; ++k) {
      for (int m = 1; m <= 6 && k + m <= n; ++m) {
        SCOPED_TRACE(std::string(maker.name) + ", k " + std::to_string(k) + ", m " + std::to_string(m));
        std::unique_ptr<Condition> c(maker.make());
        c->SetBegin(begin);
        c->Restart();
        for (int i = 0; i < k; ++i) c->Push();
        const Ref<ShiftIterator> at = c->GetCurrent()->Clone();

        std::vector<Shift> kept;
        for (int i = 0; i < m; ++i) {
          kept.push_back(plan.DayShift(day(k + i)));
          plan.SetDay(day(k + i), Other(kept.back(), i));
          c->Push();
        }
        for (int i = m - 1; i >= 0; --i) {
          c->Pop();
          plan.SetDay(day(k + i), kept[static_cast<std::size_t>(i)]);
        }
        ASSERT_EQ(c->GetCount(), fresh[static_cast<std::size_t>(k)]);
        ASSERT_TRUE(*c->GetCurrent() == *at);
        ASSERT_TRUE(c->GetLast() == at->Current());

        for (int i = k; i < n; ++i) {
          c->Push();
          ASSERT_EQ(c->GetCount(), fresh[static_cast<std::size_t>(i) + 1]) << "day " << i;
        }
        if (wrap) {
          int total = -1;
          VectorStack<bool> flags(16);
          c->WrapUp(total, flags);
          ASSERT_EQ(total, freshTotal);
        }
      }
    }
  }
};

TEST_F(WorkingTimeCriteriaContractTest, DetoursLeaveNoTraceInThePlanRating) {
  for (const auto& rows : Plans()) {
    Plan plan(rows);
    for (const Maker& maker : Makers()) {
      SCOPED_TRACE(rows.front() + " (" + std::to_string(rows.size()) + " weeks)");
      RoundTrip(maker, plan, plan.Start(), 0, true);
    }
  }
}

TEST_F(WorkingTimeCriteriaContractTest, DetoursLeaveNoTraceInTheSearch) {
  for (const auto& rows : Plans()) {
    Plan plan(rows);
    const int row = plan.Weeks() > 1 ? 1 : 0;
    for (const Maker& maker : Makers()) {
      SCOPED_TRACE(rows.front() + " (" + std::to_string(rows.size()) + " weeks)");
      RoundTrip(maker, plan, plan.SearchCursor(2, row), row * 7 + 2, false);
    }
  }
}

// From the end of the plan back to the restart position, every pop gives
// the count of a fresh run; the wrap-up changes nothing of that.
TEST_F(WorkingTimeCriteriaContractTest, PoppingBackFromTheWrapUpRetracesEveryDay) {
  for (const auto& rows : Plans()) {
    Plan plan(rows);
    const int n = plan.DayCount();
    for (const Maker& maker : Makers()) {
      SCOPED_TRACE(std::string(maker.name) + " over " + rows.front());
      std::unique_ptr<Condition> c(maker.make());
      const weekrows::Outcome first = plan.Rate(*c);
      // Rate leaves the criterion on the last day with the plan's count.
      ASSERT_EQ(c->GetCount(), first.counted);
      ASSERT_TRUE(*c->GetCurrent() == plan.Last());
      int again = -1;
      VectorStack<bool> flags(16);
      c->WrapUp(again, flags);
      EXPECT_EQ(again, first.total);
      for (int k = n; k > 0; --k) {
        ASSERT_EQ(c->GetCount(), FreshCount(maker, plan.Start(), k)) << "after day " << k;
        c->Pop();
      }
      EXPECT_EQ(c->GetCount(), 0);
      // Pushed again from there, the plan gives the same again.
      for (int k = 0; k < n; ++k) c->Push();
      EXPECT_EQ(c->GetCount(), first.counted);
      c->WrapUp(again, flags);
      EXPECT_EQ(again, first.total);
    }
  }
}

TEST_F(WorkingTimeCriteriaContractTest, ClonesShareTheCursorsNotTheState) {
  for (const auto& rows : Plans()) {
    Plan plan(rows);
    const int n = plan.DayCount();
    for (const Maker& maker : Makers()) {
      SCOPED_TRACE(std::string(maker.name) + " over " + rows.front());
      std::unique_ptr<Condition> c(maker.make());
      c->SetBegin(plan.Start());
      c->Restart();
      const int k = 3;
      for (int i = 0; i < k; ++i) c->Push();
      const int countK = c->GetCount();

      std::unique_ptr<Condition> d(c->Clone());
      EXPECT_EQ(d->GetCurrent().Get(), c->GetCurrent().Get());
      EXPECT_EQ(d->GetBegin().Get(), c->GetBegin().Get());
      const int m = n - k;
      for (int i = 0; i < m; ++i) d->Push();
      EXPECT_EQ(d->GetCount(), FreshCount(maker, plan.Start(), k + m));
      EXPECT_EQ(c->GetCount(), countK);
      EXPECT_TRUE(*c->GetCurrent() == plan.Last());  // moved by the clone
      for (int i = 0; i < m; ++i) d->Pop();
      EXPECT_EQ(d->GetCount(), countK);

      // The original's own state is untouched by the clone's pushes.
      for (int i = 0; i < m; ++i) c->Push();
      EXPECT_EQ(c->GetCount(), FreshCount(maker, plan.Start(), n));
      int total = -1;
      int cloneTotal = -1;
      VectorStack<bool> flags(16);
      c->WrapUp(total, flags);
      std::unique_ptr<Condition> fresh(maker.make());
      EXPECT_EQ(total, plan.Rate(*fresh).total);

      // With cursors of its own a clone runs on its own.
      std::unique_ptr<Condition> e(c->Clone());
      e->SetBegin(plan.Start());
      e->Restart();
      EXPECT_NE(e->GetCurrent().Get(), c->GetCurrent().Get());
      for (int i = 0; i < n; ++i) e->Push();
      e->WrapUp(cloneTotal, flags);
      EXPECT_EQ(cloneTotal, total);
      EXPECT_TRUE(*c->GetCurrent() == plan.Last());
    }
  }
}

TEST_F(WorkingTimeCriteriaContractTest, ConstructorValues) {
  const MaxWorkingTimePerWeek wa(3, 2, ShiftDuration(38, 30));
  EXPECT_EQ(wa.GetId(), 3);
  EXPECT_EQ(wa.GetRank(), 2);
  EXPECT_TRUE(wa.GetMaximum() == ShiftDuration(38, 30));
  EXPECT_TRUE(wa.GetSum() == ShiftDuration());
  const NbOfShiftChange sw(4, 1, 2);
  EXPECT_EQ(sw.GetMax(), 2);
  EXPECT_EQ(sw.GetLastType(), Shift::Free);
  EXPECT_EQ(sw.GetDay(), 0);
  EXPECT_EQ(sw.GetShiftChanges().GetTop(), -1);
  const ShiftDistribution gs(5, 3, 1);
  EXPECT_EQ(gs.GetDistance(), 1);
  EXPECT_EQ(gs.GetCount(), 0);
}

// Driven by the plan rating of a Rating, each criterion gives the total and
// the marks it gives on its own.
TEST_F(WorkingTimeCriteriaContractTest, ThePlanRatingMarksEachCriterionsDays) {
  for (const auto& rows : Plans()) {
    SCOPED_TRACE(rows.front());
    Plan plan(rows);
    Rating rating;
    rating.Add(Ref<Condition>(new MaxWorkingTimePerWeek(0, 1, ShiftDuration(16, 0))));
    rating.Add(Ref<Condition>(new NbOfShiftChange(2, 1, 1)));
    rating.Add(Ref<Condition>(new ShiftDistribution(3, 1, 1)));
    rating.DetachAll();
    rating.SetBeginAll(plan.Start());
    VECTOR<VECTOR<bool>> flags;
    int flagRows = 0;
    rating.ErrorDays(plan.Weeks(), flags, flagRows);
    ASSERT_EQ(flagRows, 4);

    MaxWorkingTimePerWeek wa(0, 1, ShiftDuration(16, 0));
    NbOfShiftChange sw(2, 1, 1);
    ShiftDistribution gs(3, 1, 1);
    const weekrows::Outcome alone[] = {plan.Rate(wa), plan.Rate(sw), plan.Rate(gs)};
    const int ids[] = {0, 2, 3};
    for (int i = 0; i < 3; ++i) {
      const VECTOR<bool>& row = flags[ids[i]];
      const std::vector<bool> marks(row.begin(), row.end());
      EXPECT_EQ(weekrows::MaskText(marks), alone[i].marks) << "id " << ids[i];
    }
    EXPECT_DOUBLE_EQ(rating.Value().GetValue(), alone[0].total + alone[1].total + alone[2].total);
  }
}

}  // namespace
