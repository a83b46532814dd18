// Block-length criteria "lf", "ls", "lx", "ln", "lg" and "we": counts and
// violated days of small cyclic plans, a naive per-block judge over random
// plans, push/pop round trips against fresh runs, WrapUp and clones.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Condition.h"
#include "NbOfSameShifts.h"
#include "Rating.h"
#include "Ref.h"
#include "Shift.h"
#include "ShiftSequenceLen.h"
#include "ShiftTableMaking.h"
#include "TableIterators.h"
#include "VECTOR.h"
#include "VectorStack.h"
#include "WeekEndFreeShifts.h"

namespace {

using RatingIt = ShiftTableMaking::RatingIterator;
using TestIt = ShiftTableMaking::TestIterator;

// Two characters a day: "F " early, "S " late, "N " night, "X " another
// working shift, "* " free, ". " an empty cell.
void DefineShifts() {
  Shift::Define("*", Shift::Free, ShiftTime(0, 0), ShiftDuration(0, 0));
  Shift::Define("F", Shift::Early, ShiftTime(6, 0), ShiftDuration(8, 0));
  Shift::Define("S", Shift::Late, ShiftTime(14, 0), ShiftDuration(8, 0));
  Shift::Define("N", Shift::Night, ShiftTime(22, 0), ShiftDuration(8, 0));
  Shift::Define("X", Shift::Other, ShiftTime(9, 0), ShiftDuration(4, 0));
}

Shift ShiftOf(const std::string& cell) { return cell == ". " ? Shift() : Shift(ShiftName(cell)); }

// A plan of week rows held in both tables of a search object.
class Plan {
 public:
  explicit Plan(const std::vector<std::string>& rows) {
    const int weeks = static_cast<int>(rows.size());
    m_Search.ResultTable().Resize(weeks, 7);
    m_Search.WorkingTable().Resize(weeks, 7);
    for (int w = 0; w < weeks; ++w) {
      EXPECT_EQ(rows[static_cast<std::size_t>(w)].size(), 14u) << "row " << w;
      const std::string& row = rows[static_cast<std::size_t>(w)];
      for (int d = 0; d < 7; ++d) SetDay(w * 7 + d, ShiftOf(row.substr(static_cast<std::size_t>(d * 2), 2)));
    }
  }
  Plan(const Plan&) = delete;
  Plan& operator=(const Plan&) = delete;

  int Weeks() const { return m_Search.GetWeeks(); }
  int Days() const { return Weeks() * 7; }

  // Day i of the cycle, Monday of row 0 first.
  const Shift& Day(int i) const { return m_Search.ResultTable().Cell(Pos(i)).GetShift(); }
  void SetDay(int i, const Shift& shift) {
    m_Search.ResultTable().Cell(Pos(i)).Set(shift);
    m_Search.WorkingTable().Cell(Pos(i)).Set(shift);
  }

  RatingIt RatingBegin() { return RatingIt(&m_Search, TablePos(Week_Day(0), 0), 1); }
  RatingIt RatingEnd() { return RatingIt(&m_Search, TablePos(Week_Day(6), Weeks() - 1), 1); }
  TestIt TestBegin(int day, int row) { return TestIt(&m_Search, Week_Day(day), row); }

 private:
  TablePos Pos(int i) const {
    const int d = ((i % Days()) + Days()) % Days();
    return TablePos(Week_Day(d % 7), d / 7);
  }

  ShiftTableMaking m_Search;
};

// Count and running state of a criterion, as text, so that any difference
// shows in a failure.
std::string StateOf(const Condition& c) {
  std::string s = "count " + std::to_string(c.GetCount()) + " last " + std::to_string(c.GetLast().GetCode());
  if (const auto* b = dynamic_cast<const NbOfSameShifts*>(&c)) {
    s += " run " + std::to_string(b->GetRun()) + (b->IsFirstBlock() ? " first" : "");
  } else if (const auto* g = dynamic_cast<const ShiftSequenceLen*>(&c)) {
    s += " run " + std::to_string(g->GetRun()) + (g->HasSeenBreak() ? " break" : "");
  } else if (const auto* w = dynamic_cast<const WeekEndFreeShifts*>(&c)) {
    const WeekEndFreeShifts::Record& r = w->GetRecord();
    s += " depth " + std::to_string(w->GetDepth()) + " run " + std::to_string(r.run) + (r.hasSaturday ? " sa" : "") +
         (r.hasSunday ? " su" : "") + " rc " + std::to_string(r.count);
  }
  return s;
}

// The violated days as one character a day ('x' violated), rows split by '/'.
std::string MarkText(const std::vector<bool>& marked) {
  std::string out;
  for (std::size_t i = 0; i < marked.size(); ++i) {
    if (i > 0 && i % 7 == 0) out += '/';
    out += marked[i] ? 'x' : '.';
  }
  return out;
}

struct Judged {
  int count = 0;
  std::string marks;
  int pushes = 0;  // change flags, plan days and WrapUp pushes together
};

// Rates the plan as the rating of a finished plan does: a fresh clone from
// Monday of row 0 over every day, then WrapUp. Checks that WrapUp leaves
// count, cursor and state as they were.
Judged Rate(const Condition& proto, Plan& plan) {
  Ref<Condition> c(proto.Clone());
  c->Detach();
  c->SetBegin(plan.RatingBegin());
  c->InitChangeStack(2 * plan.Days());
  c->Restart();
  c->Evaluate(plan.RatingEnd());
  const std::string before = StateOf(*c);
  Judged j;
  VectorStack<bool> changes(16);
  c->WrapUp(j.count, changes);
  EXPECT_EQ(StateOf(*c), before) << "WrapUp did not restore the state";
  EXPECT_TRUE(*c->GetCurrent() == plan.RatingEnd()) << "WrapUp did not return to the last day";
  j.pushes = changes.GetTop() + 1;
  std::vector<bool> marked(static_cast<std::size_t>(plan.Days()), false);
  for (int k = 1; k <= j.pushes; ++k) {
    if (changes[k]) marked[static_cast<std::size_t>((k - 1) % plan.Days())] = true;
  }
  j.marks = MarkText(marked);
  return j;
}

class BlockCriteriaTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { DefineShifts(); }
};

// Makes the criterion under the given id.
using Make = std::function<Condition*(int id)>;
Make Lf(int min, int max) {
  return [=](int id) { return new NbOfEarlyShifts(id, 1, min, max); };
}
Make Ls(int min, int max) {
  return [=](int id) { return new NbOfLateShifts(id, 1, min, max); };
}
Make Lx(int min, int max) {
  return [=](int id) { return new NbOfFreeShifts(id, 1, min, max); };
}
Make Ln(int min, int max) {
  return [=](int id) { return new NbOfNightShifts(id, 1, min, max); };
}
Make Lg(int min, int max) {
  return [=](int id) { return new ShiftSequenceLen(id, 1, min, max); };
}
Make We(int n) {
  return [=](int id) { return new WeekEndFreeShifts(id, 1, n); };
}

struct Case {
  const char* what;
  Make make;
  std::vector<std::string> rows;
  int count;
  const char* marks;
};

TEST_F(BlockCriteriaTest, CountsAndViolatedDaysOfSmallPlans) {
  const Case cases[] = {
      // The documented one-week examples.
      {"ln fourth night", Ln(2, 3), {"N N N N * * F "}, 1, "...x..."},
      {"ln joined over the end", Ln(2, 4), {"N * * * * * N "}, 0, "......."},
      {"ln lone Monday night", Ln(2, 4), {"N * * * * * * "}, 1, ".x....."},
      {"ln lone Wednesday night", Ln(2, 4), {"* * N * * * * "}, 1, "...x..."},
      {"lg sixth working day", Lg(3, 5), {"F F F F F F * "}, 1, ".....x."},
      {"lg lone working day", Lg(2, 5), {"* F * * * * * "}, 1, "..x...."},
      {"lx fourth free day", Lx(2, 3), {"F F * * * * F "}, 1, ".....x."},
      {"we full weekend", We(2), {"F F F F F * * "}, 0, "......."},
      {"we lone Sunday", We(2), {"F F F F F F * "}, 2, "x......"},
      {"we Sunday to Tuesday", We(2), {"F F F F F F * ", "* * F F F F F "}, 1, "......./..x...."},
      {"lf max 0", Lf(0, 0), {"F F S F * * * "}, 3, "xx.x..."},
      // Blocks joined across the end of the cycle.
      {"lf joined too long", Lf(2, 3), {"F F * * * F F "}, 1, ".x....."},
      {"lf joined long enough", Lf(3, 4), {"F * * * * F F "}, 0, "......."},
      {"lf joined too short", Lf(3, 4), {"F * * * * * F "}, 1, ".x....."},
      {"ls first block too long alone", Ls(1, 2), {"S S S S * * S "}, 3, ".xxx..."},
      {"lx joined over two rows", Lx(2, 3), {"* * F F F F F ", "F F F F F * * "}, 1, ".x...../......."},
      {"lx joined too long over rows", Lx(1, 2), {"* F F F F F F ", "F F F F F * * "}, 1, "x....../......."},
      // Row boundaries inside the plan.
      {"ln over a row boundary", Ln(2, 3), {"* * * * * N N ", "N N * * * * * "}, 1, "......./.x....."},
      {"ln last row into row 0", Ln(2, 3), {"N N * * * * * ", "* * * * * N N "}, 1, ".x...../......."},
      {"ln three rows, short block",
       Ln(2, 3),
       {"* * * * * * N ", "* * * * * * * ", "* * * * * * * "},
       1,
       "......./x....../......."},
      // Empty cells: never of a kind, a break for "lg", not free for "we".
      {"ln empty cell ends a block", Ln(2, 4), {"* N . N N * * "}, 1, "..x...."},
      {"lg empty cell is a break", Lg(3, 5), {"* F . F F F * "}, 2, "..x...."},
      {"lg continuation stops at an empty cell", Lg(3, 5), {"F . F * * F F "}, 2, "...x..."},
      {"lg other shifts work", Lg(2, 3), {"X S N F * * * "}, 1, "...x..."},
      {"we empty Sunday", We(2), {"F F F F F * . "}, 0, "......."},
      {"we Sunday after an empty Saturday", We(2), {"F F F F F . * "}, 2, "x......"},
      {"we Saturday only", We(2), {"F F F F F * F "}, 0, "......."},
      {"we weekend joined over the end", We(3), {"* F F F F * * "}, 0, "......."},
      {"we weekend short of n", We(3), {"F F F F F * * "}, 1, "x......"},
      {"we both weekends", We(2), {"F F F F F F * ", "F F F F F * * "}, 2, "......./x......"},
      // A whole free first week joined with the weekend at the end: one
      // block of nine days, judged once, wherever the cycle starts.
      {"we free first week joined over the end", We(9), {"* * * * * * * ", "F F F F F * * "}, 0, "......./......."},
      {"we the same cycle a week later", We(9), {"F F F F F * * ", "* * * * * * * "}, 0, "......./......."},
      {"we joined block still short", We(10), {"* * * * * * * ", "F F F F F * * "}, 1, "......./x......"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Plan plan(c.rows);
    const Ref<Condition> crit(c.make(0));
    const Judged j = Rate(*crit, plan);
    EXPECT_EQ(j.count, c.count);
    EXPECT_EQ(j.marks, c.marks);
  }
}

TEST_F(BlockCriteriaTest, WrapUpPushesAsFarAsTheBlockNeeds) {
  struct Reach {
    const char* what;
    Make make;
    std::vector<std::string> rows;
    int extra;
  };
  const Reach reaches[] = {
      {"max 0 pushes nothing", Lf(0, 0), {"F F F F F F F "}, 0},
      {"at most max days", Ln(2, 3), {"N N N N * * F "}, 3},
      {"one day when the first is of another kind", Ln(2, 3), {"* N N * * * N "}, 1},
      {"up to the first day of another kind", Lx(1, 5), {"* * F F F F * "}, 3},
      {"lg up to the first free day", Lg(1, 5), {"F F * F F F F "}, 3},
      {"lg stops at an empty cell", Lg(1, 5), {"F . F * F F F "}, 2},
      {"we nothing when the last day works", We(2), {"* * * * * * F "}, 0},
      {"we up to the first working day", We(2), {"* * F F F * * "}, 3},
      {"we stops after one cycle when all is free", We(2), {"* * * * * * * "}, 7},
      {"we stops after one cycle of two rows", We(2), {"* * * * * * * ", "* * * * * * * "}, 14},
  };
  for (const Reach& r : reaches) {
    SCOPED_TRACE(r.what);
    Plan plan(r.rows);
    const Ref<Condition> crit(r.make(0));
    const Judged j = Rate(*crit, plan);
    EXPECT_EQ(j.pushes, plan.Days() + r.extra);
  }
  // Free on every day: no free block ever ends, nothing counts.
  Plan allFree({"* * * * * * * ", "* * * * * * * "});
  EXPECT_EQ(Rate(WeekEndFreeShifts(0, 1, 3), allFree).count, 0);
}

// A whole plan of one kind has no block end; the naive judges skip it.
bool AllDays(const Plan& plan, const std::function<bool(const Shift&)>& ofKind) {
  for (int i = 0; i < plan.Days(); ++i) {
    if (!ofKind(plan.Day(i))) return false;
  }
  return true;
}

// Judges every maximal block of the cyclic plan once, on its own.
Judged NaiveBlocks(const Plan& plan, const std::function<bool(const Shift&)>& ofKind, int min, int max) {
  const int n = plan.Days();
  std::vector<bool> marked(static_cast<std::size_t>(n), false);
  Judged j;
  int z = 0;
  while (z < n && ofKind(plan.Day(z))) ++z;
  int run = 0;
  for (int t = 1; t <= n; ++t) {
    const int i = (z + t) % n;
    if (ofKind(plan.Day(i))) {
      if (++run > max) {
        ++j.count;
        marked[static_cast<std::size_t>(i)] = true;
      }
      continue;
    }
    if (run > 0 && run < min) {
      j.count += min - run;
      marked[static_cast<std::size_t>(i)] = true;
    }
    run = 0;
  }
  j.marks = MarkText(marked);
  return j;
}

Judged NaiveWeekends(const Plan& plan, int need) {
  const int n = plan.Days();
  std::vector<bool> marked(static_cast<std::size_t>(n), false);
  Judged j;
  int z = 0;
  while (z < n && plan.Day(z).IsFree()) ++z;
  int run = 0;
  bool sat = false;
  bool sun = false;
  for (int t = 1; t <= n; ++t) {
    const int i = (z + t) % n;
    if (plan.Day(i).IsFree()) {
      ++run;
      sat = sat || i % 7 == 5;
      sun = sun || i % 7 == 6;
      continue;
    }
    if (sun) {
      const int add = (sat ? 0 : 1) + (run < need ? need - run : 0);
      j.count += add;
      if (add > 0) marked[static_cast<std::size_t>(i)] = true;
    }
    run = 0;
    sat = sun = false;
  }
  j.marks = MarkText(marked);
  return j;
}

// Random plans that run in blocks, with empty cells now and then.
std::vector<std::string> RandomRows(std::mt19937& rng, int weeks) {
  static const char* const cells[] = {"F ", "S ", "N ", "* ", "* ", "X ", ". "};
  std::uniform_int_distribution<int> pick(0, 6);
  std::bernoulli_distribution repeat(0.55);
  std::vector<std::string> rows(static_cast<std::size_t>(weeks));
  std::string prev = "* ";
  for (int i = 0; i < weeks * 7; ++i) {
    if (!repeat(rng)) prev = cells[pick(rng)];
    rows[static_cast<std::size_t>(i / 7)] += prev;
  }
  return rows;
}

TEST_F(BlockCriteriaTest, AgreesWithANaiveJudgeOfEveryBlock) {
  std::mt19937 rng(20240611);
  const int limits[][2] = {{0, 0}, {1, 1}, {2, 3}, {2, 4}, {3, 5}, {1, 7}, {4, 9}};
  const Shift::ShiftType kinds[] = {Shift::Early, Shift::Late, Shift::Free, Shift::Night};
  int judged = 0;
  for (int round = 0; round < 400; ++round) {
    Plan plan(RandomRows(rng, 1 + round % 3));
    for (const auto& lim : limits) {
      for (const Shift::ShiftType kind : kinds) {
        const auto ofKind = [kind](const Shift& s) { return s.IsType(kind); };
        if (AllDays(plan, ofKind)) continue;
        Ref<Condition> crit;
        switch (kind) {
          case Shift::Early:
            crit = Ref<Condition>(new NbOfEarlyShifts(0, 1, lim[0], lim[1]));
            break;
          case Shift::Late:
            crit = Ref<Condition>(new NbOfLateShifts(0, 1, lim[0], lim[1]));
            break;
          case Shift::Free:
            crit = Ref<Condition>(new NbOfFreeShifts(0, 1, lim[0], lim[1]));
            break;
          default:
            crit = Ref<Condition>(new NbOfNightShifts(0, 1, lim[0], lim[1]));
            break;
        }
        const Judged want = NaiveBlocks(plan, ofKind, lim[0], lim[1]);
        const Judged got = Rate(*crit, plan);
        ASSERT_EQ(got.count, want.count) << "kind " << kind << " " << lim[0] << "-" << lim[1] << " " << want.marks;
        ASSERT_EQ(got.marks, want.marks) << "kind " << kind << " " << lim[0] << "-" << lim[1];
        ++judged;
      }
      const auto working = [](const Shift& s) { return ShiftSequenceLen::IsWorkingDay(s); };
      if (!AllDays(plan, working)) {
        const Judged want = NaiveBlocks(plan, working, lim[0], lim[1]);
        const Judged got = Rate(ShiftSequenceLen(0, 1, lim[0], lim[1]), plan);
        ASSERT_EQ(got.count, want.count) << "lg " << lim[0] << "-" << lim[1] << " " << want.marks;
        ASSERT_EQ(got.marks, want.marks) << "lg " << lim[0] << "-" << lim[1];
        ++judged;
      }
    }
    if (AllDays(plan, [](const Shift& s) { return s.IsFree(); })) continue;
    for (int need = 1; need <= 4; ++need) {
      const Judged want = NaiveWeekends(plan, need);
      const Judged got = Rate(WeekEndFreeShifts(0, 1, need), plan);
      ASSERT_EQ(got.count, want.count) << "we " << need << " " << want.marks;
      ASSERT_EQ(got.marks, want.marks) << "we " << need;
      ++judged;
    }
  }
  EXPECT_GT(judged, 5000);
}

// Mostly free plans, so that whole free weeks and free blocks over the end
// of the cycle occur often.
std::vector<std::string> MostlyFreeRows(std::mt19937& rng, int weeks) {
  static const char* const cells[] = {"F ", "S ", "N ", "X ", ". "};
  std::uniform_int_distribution<int> pick(0, 4);
  std::bernoulli_distribution free(0.75);
  std::vector<std::string> rows(static_cast<std::size_t>(weeks));
  for (int i = 0; i < weeks * 7; ++i) rows[static_cast<std::size_t>(i / 7)] += free(rng) ? "* " : cells[pick(rng)];
  return rows;
}

// The plan's rows started `by` rows later.
std::vector<std::string> Rotated(const std::vector<std::string>& rows, int by) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < rows.size(); ++i) out.push_back(rows[(i + static_cast<std::size_t>(by)) % rows.size()]);
  return out;
}

// "we" judges every free block of the cycle once, so its count does not
// depend on the week row the cycle starts with, also when n exceeds a week
// and a whole free week begins the plan.
TEST_F(BlockCriteriaTest, WeekendsAgreeWithANaiveJudgeWhereverTheCycleStarts) {
  std::mt19937 rng(20261219);
  int judged = 0;
  for (int round = 0; round < 600; ++round) {
    const int weeks = 1 + round % 4;
    const std::vector<std::string> rows = round % 3 == 0 ? RandomRows(rng, weeks) : MostlyFreeRows(rng, weeks);
    for (const int need : {2, 7, 8, 9, 12, 16}) {
      int first = -1;
      for (int by = 0; by < weeks; ++by) {
        Plan plan(Rotated(rows, by));
        if (AllDays(plan, [](const Shift& s) { return s.IsFree(); })) continue;
        const Judged want = NaiveWeekends(plan, need);
        const Judged got = Rate(WeekEndFreeShifts(0, 1, need), plan);
        ASSERT_EQ(got.count, want.count) << "we " << need << " rows rotated by " << by << " " << want.marks;
        ASSERT_EQ(got.marks, want.marks) << "we " << need << " rows rotated by " << by;
        if (first < 0) first = got.count;
        ASSERT_EQ(got.count, first) << "we " << need << ": the cycle started " << by << " rows later";
        ++judged;
      }
    }
  }
  EXPECT_GT(judged, 5000);
}

// The next shift of a detour: another kind than the cell's.
Shift Detour(const Shift& s, int step) {
  static const char* const cycle[] = {"F", "S", "N", "*", "X"};
  int at = 0;
  while (at < 5 && !(Shift(ShiftName(cycle[at])) == s)) ++at;
  return Shift(ShiftName(cycle[(at + 1 + step % 4) % 5]));
}

// Push k days, detour through other shifts for m days, pop them, and
// compare with a fresh run that took no detour, on the day popped back to
// and on every day after it.
void RoundTrips(const Make& make, Plan& plan, const std::function<Ref<ShiftIterator>()>& begin) {
  const int days = plan.Days();
  const Ref<Condition> proto(make(0));
  const auto fresh = [&] {
    Ref<Condition> c(proto->Clone());
    c->Detach();
    c->SetBegin(*begin());
    c->Restart();
    return c;
  };
  for (int k = 1; k <= 2 * days; ++k) {
    for (int m = 1; m <= days; ++m) {
      Ref<Condition> c = fresh();
      for (int i = 0; i < k; ++i) c->Push();
      const std::string before = StateOf(*c);
      // The next m pushes reach the cells k, k + 1, .. of the cycle,
      // counted from the begin cursor's day.
      std::vector<Shift> saved;
      const int start = c->GetCurrent()->GetWeek() * 7 + c->GetCurrent()->GetDay().Value();
      for (int i = 1; i <= m; ++i) {
        saved.push_back(plan.Day(start + i));
        plan.SetDay(start + i, Detour(plan.Day(start + i), i));
      }
      for (int i = 0; i < m; ++i) c->Push();
      for (int i = m; i >= 1; --i) plan.SetDay(start + i, saved[static_cast<std::size_t>(i - 1)]);
      for (int i = 0; i < m; ++i) c->Pop();
      ASSERT_EQ(StateOf(*c), before) << "k " << k << " m " << m;
      Ref<Condition> straight = fresh();
      for (int i = 0; i < k; ++i) straight->Push();
      for (int i = k; i < 2 * days + 3; ++i) {
        ASSERT_EQ(StateOf(*c), StateOf(*straight)) << "k " << k << " m " << m << " day " << i;
        c->Push();
        straight->Push();
      }
    }
  }
}

const std::vector<std::pair<const char*, Make>>& AllCriteria() {
  static const std::vector<std::pair<const char*, Make>> all = {
      {"lf 2-3", Lf(2, 3)}, {"ls 1-2", Ls(1, 2)}, {"lx 2-3", Lx(2, 3)}, {"ln 2-4", Ln(2, 4)},
      {"ln 0-0", Ln(0, 0)}, {"lg 2-5", Lg(2, 5)}, {"lg 3-3", Lg(3, 3)}, {"we 2", We(2)},
  };
  return all;
}

TEST_F(BlockCriteriaTest, PushDetourPopMatchesAFreshRun) {
  const std::vector<std::vector<std::string>> plans = {
      {"F F F * * N N ", "N . * S S S * ", "* F F X S * * "},
      {"N N * * F F F ", "F * * S S . * "},
      {"N N * F F * * "},
      {"* * * * * * * "},
  };
  for (const auto& rows : plans) {
    Plan plan(rows);
    for (const auto& [what, make] : AllCriteria()) {
      SCOPED_TRACE(std::string(what) + " over " + std::to_string(rows.size()) + " weeks");
      RoundTrips(make, plan, [&] { return plan.RatingBegin().Clone(); });
      // The search's cursor: a row's sequence from a later day.
      const int row = plan.Weeks() - 1;
      RoundTrips(make, plan, [&] { return plan.TestBegin(3, row).Clone(); });
    }
  }
}

TEST_F(BlockCriteriaTest, WrapUpOnAOneWeekPlanLeavesTheStateAsItWas) {
  // On one week the cursor comes back to the same cell and cycle number, so
  // the days WrapUp pushes past the end cannot be told from the first days.
  Plan plan({"N N * * * N N "});
  for (const auto& [what, make] : AllCriteria()) {
    SCOPED_TRACE(what);
    const Ref<Condition> crit(make(0));
    Rate(*crit, plan);
  }
  EXPECT_EQ(Rate(NbOfNightShifts(0, 1, 2, 3), plan).count, 1);
  EXPECT_EQ(Rate(NbOfNightShifts(0, 1, 2, 3), plan).marks, ".x.....");
}

TEST_F(BlockCriteriaTest, ClonesShareTheCursorsNotTheState) {
  Plan plan({"N N N * * F F ", "F * * N N N N "});
  for (const auto& [what, make] : AllCriteria()) {
    SCOPED_TRACE(what);
    const Ref<Condition> proto(make(0));
    Ref<Condition> a(proto->Clone());
    a->Detach();
    a->SetBegin(plan.RatingBegin());
    a->Restart();
    for (int i = 0; i < 3; ++i) a->Push();
    const std::string before = StateOf(*a);

    Ref<Condition> b(a->Clone());
    const Condition& original = *a;
    const Condition& copy = *b;
    EXPECT_EQ(typeid(copy), typeid(original));
    EXPECT_EQ(b->GetCurrent().Get(), a->GetCurrent().Get());
    EXPECT_EQ(b->GetBegin().Get(), a->GetBegin().Get());
    EXPECT_EQ(StateOf(*b), before);
    for (int i = 0; i < 9; ++i) b->Push();
    // a's cursor moved with b's, a's count and state did not.
    EXPECT_EQ(a->GetCurrent()->GetWeek(), 1);
    EXPECT_EQ(a->GetCurrent()->GetDay().Value(), 4);
    EXPECT_EQ(StateOf(*a), before);
    for (int i = 0; i < 9; ++i) b->Pop();
    EXPECT_EQ(StateOf(*a), before);
    EXPECT_EQ(a->GetCurrent()->GetDay().Value(), 2);

    // With cursors of its own the clone walks alone.
    Ref<Condition> c(a->Clone());
    c->SetBegin(plan.RatingBegin());
    c->Restart();
    EXPECT_NE(c->GetCurrent().Get(), a->GetCurrent().Get());
    for (int i = 0; i < 5; ++i) c->Push();
    EXPECT_EQ(a->GetCurrent()->GetWeek(), 0);
    EXPECT_EQ(a->GetCurrent()->GetDay().Value(), 2);
  }
}

TEST_F(BlockCriteriaTest, ConstructorsKeepTheirParameters) {
  const NbOfEarlyShifts lf(3, 2, 1, 4);
  const NbOfLateShifts ls(3, 2, 2, 5);
  const NbOfFreeShifts lx(3, 2, 2, 3);
  const NbOfNightShifts ln(3, 2, 2, 4);
  EXPECT_EQ(lf.GetType(), Shift::Early);
  EXPECT_EQ(ls.GetType(), Shift::Late);
  EXPECT_EQ(lx.GetType(), Shift::Free);
  EXPECT_EQ(ln.GetType(), Shift::Night);
  EXPECT_EQ(ls.GetMin(), 2);
  EXPECT_EQ(ls.GetMax(), 5);
  EXPECT_EQ(ln.GetId(), 3);
  EXPECT_EQ(ln.GetRank(), 2);
  EXPECT_EQ(ln.GetCount(), 0);
  EXPECT_TRUE(ln.IsFirstBlock());
  EXPECT_EQ(ln.GetRun(), 0);
  const ShiftSequenceLen lg(4, 1, 2, 6);
  EXPECT_EQ(lg.GetMin(), 2);
  EXPECT_EQ(lg.GetMax(), 6);
  EXPECT_FALSE(lg.HasSeenBreak());
  const WeekEndFreeShifts we(5, 0, 3);
  EXPECT_EQ(we.GetN(), 3);
  EXPECT_EQ(we.GetDepth(), 0);
  EXPECT_EQ(we.GetRecord().run, 0);
  EXPECT_EQ(TypeName<NbOfNightShifts>::Get(), "class NbOfNightShifts");
  EXPECT_EQ(TypeName<WeekEndFreeShifts>::Get(), "class WeekEndFreeShifts");
}

TEST_F(BlockCriteriaTest, PlanRatingMarksEachCriterionsDays) {
  // The six criteria in one rating of a finished plan, one id each.
  Plan plan({"F F F F * * N ", "N N N N * S S ", "S . * * * X X "});
  Rating rating;
  const Make makes[] = {Lf(2, 3), Ls(3, 4), Lx(2, 2), Ln(2, 4), Lg(3, 5), We(2)};
  std::vector<Judged> alone;
  int id = 0;
  for (const Make& make : makes) {
    alone.push_back(Rate(*Ref<Condition>(make(0)), plan));
    rating.Add(Ref<Condition>(make(id++)));
  }
  rating.SetBeginAll(plan.RatingBegin());
  VECTOR<VECTOR<bool>> flags;
  int rows = 0;
  rating.ErrorDays(plan.Weeks(), flags, rows);
  ASSERT_EQ(rows, 6);
  int total = 0;
  for (int i = 0; i < rows; ++i) {
    std::vector<bool> marked;
    for (int d = 0; d < plan.Days(); ++d) marked.push_back(flags[i][d]);
    EXPECT_EQ(MarkText(marked), alone[static_cast<std::size_t>(i)].marks) << "criterion " << i;
    total += alone[static_cast<std::size_t>(i)].count;
  }
  EXPECT_GT(total, 0);
}

}  // namespace
