#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DayAssignmentProgram.h"
#include "Matrix.h"
#include "SimplexAlgorithm.h"
#include "SimplexMatrix.h"

namespace {

// ---------------------------------------------------------------------------
// Matrix

TEST(MatrixTest, SmallMatricesLiveInlineLargerOnesOnTheHeap) {
  EXPECT_FALSE(Matrix(3, 4).OnHeap());
  EXPECT_FALSE(Matrix(12, 1).OnHeap());
  EXPECT_TRUE(Matrix(13, 1).OnHeap());
  EXPECT_TRUE(Matrix(5, 5).OnHeap());
  EXPECT_FALSE(SimplexMatrix(1, 1).OnHeap());  // 3 x 2
  EXPECT_FALSE(SimplexMatrix(2, 2).OnHeap());  // 4 x 3
  EXPECT_TRUE(SimplexMatrix(2, 3).OnHeap());   // 4 x 4
  EXPECT_EQ(SimplexMatrix(2, 3).Count(), 16);
}

TEST(MatrixTest, ElementsAreStoredRowByRow) {
  for (int rows : {2, 5}) {
    Matrix a(rows, 3);
    for (int i = 1; i <= rows; ++i)
      for (int j = 1; j <= 3; ++j) a.At(i, j) = 10 * i + j;
    const double* base = &a.At(1, 1);
    for (int i = 1; i <= rows; ++i) {
      EXPECT_EQ(a.Row(i), base + (i - 1) * 3);
      for (int j = 1; j <= 3; ++j) EXPECT_EQ(base[(i - 1) * 3 + (j - 1)], 10 * i + j);
    }
  }
}

TEST(MatrixTest, ReshapeKeepsHeapStorageThatIsLargeEnough) {
  Matrix a(10, 10);
  const double* storage = &a.At(1, 1);
  a.Reshape(5, 20);  // as many elements
  EXPECT_EQ(&a.At(1, 1), storage);
  a.Reshape(3, 7);  // fewer
  EXPECT_EQ(&a.At(1, 1), storage);
  EXPECT_EQ(a.Rows(), 3);
  EXPECT_EQ(a.Cols(), 7);
  EXPECT_EQ(a.Count(), 21);
  EXPECT_EQ(&a.At(2, 1), storage + 7);
  a.Reshape(2, 2);  // small enough for the inline store
  EXPECT_FALSE(a.OnHeap());
  a.Reshape(10, 10);  // the heap storage is still there
  EXPECT_EQ(&a.At(1, 1), storage);
  a.Reshape(11, 10);  // more than it ever held
  EXPECT_TRUE(a.OnHeap());
  EXPECT_EQ(a.Count(), 110);
  for (int i = 1; i <= 11; ++i)
    for (int j = 1; j <= 10; ++j) a.At(i, j) = i * 100 + j;
  EXPECT_EQ(a.At(11, 10), 1110);

  SimplexMatrix t(3, 4);
  t.Reshape(6, 2);
  EXPECT_EQ(t.M(), 6);
  EXPECT_EQ(t.N(), 2);
  EXPECT_EQ(t.Rows(), 8);
  EXPECT_EQ(t.Cols(), 3);
}

TEST(MatrixTest, CopiesAreIndependent) {
  for (int rows : {3, 6}) {
    Matrix a(rows, 3);
    for (int j = 1; j <= 3; ++j)
      for (int i = 1; i <= rows; ++i) a.At(i, j) = i * j;
    Matrix b(a);
    Matrix c(1, 1);
    c = a;
    Matrix d(rows, 3);
    d = a;
    a.At(2, 2) = -1;
    for (const Matrix* m : {&b, &c, &d}) {
      ASSERT_EQ(m->Rows(), rows);
      ASSERT_EQ(m->Cols(), 3);
      EXPECT_EQ(m->OnHeap(), rows * 3 > Matrix::kInlineSize);
      for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= rows; ++i) EXPECT_EQ(m->At(i, j), i * j);
    }
    c = Matrix(2, 2);  // back to the inline store
    EXPECT_FALSE(c.OnHeap());
    EXPECT_EQ(c.Count(), 4);
  }
}

// ---------------------------------------------------------------------------
// Linear programs in readable form

enum class Kind { Le, Ge, Eq };

struct Constraint {
  std::vector<double> a;
  Kind kind;
  double b;
};

struct Program {
  std::vector<double> c;  // maximise c x (+ constant 0)
  std::vector<Constraint> rows;
};

struct Outcome {
  int result = SimplexAlgorithm::kNotSolved;
  double value = 0.0;
  std::vector<double> x;
  std::vector<int> basic;  // variable basic in constraint i (index i - 1), in tableau order
};

// Rows in tableau order: "<=", then ">=", then equalities.
std::vector<Constraint> Ordered(const Program& p) {
  std::vector<Constraint> rows;
  for (Kind k : {Kind::Le, Kind::Ge, Kind::Eq})
    for (const Constraint& r : p.rows)
      if (r.kind == k) rows.push_back(r);
  return rows;
}

Outcome SolveProgram(const Program& p) {
  const int n = static_cast<int>(p.c.size());
  const std::vector<Constraint> rows = Ordered(p);
  const int m = static_cast<int>(rows.size());
  int m1 = 0, m2 = 0, m3 = 0;
  for (const Constraint& r : rows) (r.kind == Kind::Le ? m1 : r.kind == Kind::Ge ? m2 : m3)++;

  SimplexMatrix t(m, n);
  t.At(1, 1) = 0.0;
  for (int k = 1; k <= n; ++k) t.At(1, k + 1) = p.c[k - 1];
  for (int i = 1; i <= m; ++i) {
    t.At(i + 1, 1) = rows[i - 1].b;
    for (int k = 1; k <= n; ++k) t.At(i + 1, k + 1) = -rows[i - 1].a[k - 1];
  }
  SimplexAlgorithm s(t, m, n, m1, m2, m3);
  s.Solve();
  Outcome out;
  out.result = s.GetResult();
  out.value = s.GetTableauValue(1, 1);
  out.x.assign(n, 0.0);
  for (int i = 1; i <= m; ++i) {
    const int v = s.GetBasicVariable(i);
    out.basic.push_back(v);
    if (v >= 1 && v <= n) out.x[v - 1] = s.GetTableauValue(i + 1, 1);
  }
  return out;
}

double Dot(const std::vector<double>& a, const std::vector<double>& x) {
  double s = 0.0;
  for (size_t k = 0; k < a.size(); ++k) s += a[k] * x[k];
  return s;
}

bool Satisfies(const Constraint& r, const std::vector<double>& x, double tol) {
  const double lhs = Dot(r.a, x);
  switch (r.kind) {
    case Kind::Le:
      return lhs <= r.b + tol;
    case Kind::Ge:
      return lhs >= r.b - tol;
    case Kind::Eq:
      return std::fabs(lhs - r.b) <= tol;
  }
  return false;
}

// An optimal outcome must be a feasible point whose objective is the reported value.
void ExpectConsistentOptimum(const Program& p, const Outcome& o) {
  for (double v : o.x) EXPECT_GE(v, -1e-9);
  for (const Constraint& r : p.rows) EXPECT_TRUE(Satisfies(r, o.x, 1e-7));
  EXPECT_NEAR(Dot(p.c, o.x), o.value, 1e-7);
}

// ---------------------------------------------------------------------------
// Table of small programs

struct Case {
  std::string name;
  Program program;
  int result;
  double value;           // for optimal programs
  std::vector<double> x;  // expected optimum, empty when not unique
};

TEST(SimplexTest, SmallProgramsGiveTheirKnownResults) {
  const std::vector<Case> cases = {
      {"only <=", {{3, 2}, {{{1, 1}, Kind::Le, 4}, {{1, 3}, Kind::Le, 6}, {{1, 0}, Kind::Le, 3}}}, 0, 11, {3, 1}},
      {"mixed <= >= =",
       {{1, 1}, {{{1, 2}, Kind::Le, 10}, {{1, 0}, Kind::Ge, 2}, {{1, -1}, Kind::Eq, 1}}},
       0,
       7,
       {4, 3}},
      {"minimum through >=", {{-1, -2}, {{{1, 1}, Kind::Ge, 3}, {{0, 1}, Kind::Ge, 1}}}, 0, -4, {2, 1}},
      {"contradicting equalities", {{1, 1}, {{{1, 1}, Kind::Eq, 1}, {{1, 1}, Kind::Eq, 2}}}, -1, 0, {}},
      {"contradicting bounds", {{1}, {{{1}, Kind::Le, 1}, {{1}, Kind::Ge, 2}}}, -1, 0, {}},
      {"no upper bound", {{1, 0}, {{{1, -1}, Kind::Le, 1}}}, 1, 0, {}},
      {"no upper bound on an equality", {{1, 1}, {{{1, -1}, Kind::Eq, 0}}}, 1, 0, {}},
      {"degenerate vertex",
       {{2, 1}, {{{1, 1}, Kind::Le, 2}, {{1, 0}, Kind::Le, 2}, {{1, -1}, Kind::Le, 2}}},
       0,
       4,
       {2, 0}},
      {"degenerate at zero",
       {{1, 1}, {{{1, -1}, Kind::Le, 0}, {{-1, 1}, Kind::Le, 0}, {{1, 1}, Kind::Le, 2}}},
       0,
       2,
       {1, 1}},
      {"redundant equality stays basic", {{1, 0}, {{{1, 1}, Kind::Eq, 2}, {{2, 2}, Kind::Eq, 4}}}, 0, 2, {2, 0}},
      // The equality's artificial variable is still basic at zero after phase 1, and
      // the largest coefficient of its row is negative: it must still be exchanged.
      {"artificial at zero, negative coefficient",
       {{2, 2}, {{{3, 2}, Kind::Le, 1}, {{-2, 0}, Kind::Ge, 0}, {{2, -2}, Kind::Eq, 0}}},
       0,
       0,
       {0, 0}},
      {"equality with zero right side", {{-1, -1}, {{{1, -1}, Kind::Eq, 0}, {{1, 1}, Kind::Ge, 2}}}, 0, -2, {1, 1}},
      {"no constraints, bounded", {{-1, -2}, {}}, 0, 0, {0, 0}},
      {"no constraints, unbounded", {{-1, 2}, {}}, 1, 0, {}},
      {"all coefficients zero", {{0, 0}, {{{1, 1}, Kind::Eq, 1}}}, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome o = SolveProgram(c.program);
    ASSERT_EQ(o.result, c.result);
    if (c.result != 0) continue;
    EXPECT_NEAR(o.value, c.value, 1e-9);
    ExpectConsistentOptimum(c.program, o);
    for (size_t k = 0; k < c.x.size(); ++k) EXPECT_NEAR(o.x[k], c.x[k], 1e-9);
  }
}

TEST(SimplexTest, OneVariableEqualToOne) {
  SimplexMatrix t(1, 1);
  t.At(1, 1) = 0.0;
  t.At(1, 2) = -2.5;  // maximise -2.5 x
  t.At(2, 1) = 1.0;
  t.At(2, 2) = -1.0;  // x = 1
  SimplexAlgorithm s(t, 1, 1, 0, 0, 1);
  s.Solve();
  EXPECT_EQ(s.GetResult(), 0);
  EXPECT_EQ(s.GetBasicVariable(1), 1);
  EXPECT_DOUBLE_EQ(s.GetTableauValue(2, 1), 1.0);
  EXPECT_DOUBLE_EQ(s.GetTableauValue(1, 1), -2.5);
}

TEST(SimplexTest, ResultBeforeSolvingAndTheSolvedTableauIsTheCallers) {
  SimplexMatrix t(2, 2);
  const double values[4][3] = {{0, 3, 2}, {4, -1, -1}, {6, -1, -3}, {0, 0, 0}};
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 3; ++j) t.At(i, j) = values[i - 1][j - 1];
  SimplexAlgorithm s(t, 2, 2, 2, 0, 0);
  EXPECT_EQ(s.GetResult(), SimplexAlgorithm::kNotSolved);
  EXPECT_EQ(s.GetResult(), -2);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(t.At(i, j), values[i - 1][j - 1]);
  s.Solve();
  EXPECT_EQ(s.GetResult(), 0);
  EXPECT_DOUBLE_EQ(s.GetTableauValue(1, 1), 12.0);  // x1 = 4
  // Solved in place: no copy of the tableau.
  EXPECT_EQ(t.At(1, 1), s.GetTableauValue(1, 1));
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(t.At(i, 1), s.GetTableauValue(i, 1));
}

// Two "<=" rows limit x1 with ratios 1e-13 apart: they are tied, and the
// quotients of x2's column decide. Without the tie rule the smaller ratio
// would always win.
TEST(SimplexTest, RatiosWithin1e12AreTiedAndBrokenByTheNextColumn) {
  struct TieCase {
    double secondRhs;  // first row: x1 <= 1
    double secondX2;   // second row: x1 + secondX2 * x2 <= secondRhs
    int rowOfX1;
  };
  const TieCase cases[] = {
      {1.0 - 1e-13, -1.0, 1},  // smaller ratio in row 2, but its x2 quotient is larger: row 1 stays
      {1.0 + 1e-13, 1.0, 2},   // larger ratio in row 2, but its x2 quotient is smaller: row 2 taken
      {1.0 - 1e-11, 1.0, 2},   // no tie: the smaller ratio wins
      {1.0, 0.0, 1},           // exact tie with equal quotients: the first row stays
  };
  for (const TieCase& c : cases) {
    SCOPED_TRACE(c.secondRhs);
    SimplexMatrix t(2, 2);
    t.At(1, 1) = 0.0;
    t.At(1, 2) = 1.0;
    t.At(1, 3) = 0.0;
    t.At(2, 1) = 1.0;
    t.At(2, 2) = -1.0;
    t.At(2, 3) = 0.0;
    t.At(3, 1) = c.secondRhs;
    t.At(3, 2) = -1.0;
    t.At(3, 3) = -c.secondX2;
    SimplexAlgorithm s(t, 2, 2, 2, 0, 0);
    s.Solve();
    ASSERT_EQ(s.GetResult(), 0);
    EXPECT_EQ(s.GetBasicVariable(c.rowOfX1), 1);
    EXPECT_EQ(s.GetBasicVariable(3 - c.rowOfX1), 2 + (3 - c.rowOfX1));
  }
}

bool BestVertex(const Program& p, double& best);

// A classic program on which the largest-coefficient rule with a naive tie
// rule cycles; these pivot rules reach the optimum.
TEST(SimplexTest, ClassicCyclingExampleReachesTheOptimum) {
  const Program p = {
      {0.75, -20, 0.5, -6},
      {{{0.25, -8, -1, 9}, Kind::Le, 0}, {{0.5, -12, -0.5, 3}, Kind::Le, 0}, {{0, 0, 1, 0}, Kind::Le, 1}}};
  double best = 0.0;
  ASSERT_TRUE(BestVertex(p, best));
  const Outcome o = SolveProgram(p);
  ASSERT_EQ(o.result, 0);
  EXPECT_NEAR(o.value, best, 1e-9);
  ExpectConsistentOptimum(p, o);
}

// A degenerate program (optimum -8 at x6 = 1) on which these pivot rules cycle
// in phase 1: the solver gives up after its pivot limit instead of running on.
TEST(SimplexTest, DegenerateCycleEndsWithTheGiveUpResult) {
  const double values[6][7] = {{0, 1, 0.5, 3, 3, -0.5, -8},         {0, -1, -20, -12, -6, -12, 0},
                               {0, -20, 0.75, 0.25, -6, -12, -0.5}, {0, 1, -12, -0.5, -12, -0.5, -6},
                               {0, -6, -6, -12, -6, -6, -12},       {1, 0.25, 9, 0.5, 0.5, -6, -1}};
  SimplexMatrix t(5, 6);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 7; ++j) t.At(i, j) = values[i - 1][j - 1];
  SimplexAlgorithm s(t, 5, 6, 1, 4, 0);
  EXPECT_EQ(s.PivotLimit(), 550);
  s.Solve();
  EXPECT_EQ(s.GetResult(), SimplexAlgorithm::kGaveUp);
}

// ---------------------------------------------------------------------------
// Random bounded programs against vertex enumeration

// Solves the n x n system a x = b; false when singular.
bool SolveSquare(std::vector<std::vector<double>> a, std::vector<double> b, std::vector<double>& x) {
  const size_t n = b.size();
  for (size_t col = 0; col < n; ++col) {
    size_t piv = col;
    for (size_t r = col + 1; r < n; ++r)
      if (std::fabs(a[r][col]) > std::fabs(a[piv][col])) piv = r;
    if (std::fabs(a[piv][col]) < 1e-9) return false;
    std::swap(a[piv], a[col]);
    std::swap(b[piv], b[col]);
    for (size_t r = 0; r < n; ++r) {
      if (r == col) continue;
      const double f = a[r][col] / a[col][col];
      for (size_t k = col; k < n; ++k) a[r][k] -= f * a[col][k];
      b[r] -= f * b[col];
    }
  }
  x.resize(n);
  for (size_t r = 0; r < n; ++r) x[r] = b[r] / a[r][r];
  return true;
}

// Best objective over all vertices of {x >= 0, rows}; false when there is none.
bool BestVertex(const Program& p, double& best) {
  const size_t n = p.c.size();
  std::vector<Constraint> all = p.rows;
  for (size_t j = 0; j < n; ++j) {
    Constraint r{std::vector<double>(n, 0.0), Kind::Ge, 0.0};
    r.a[j] = 1.0;
    all.push_back(r);
  }
  bool found = false;
  std::vector<size_t> pick;
  std::function<void(size_t)> choose = [&](size_t from) {
    if (pick.size() == n) {
      std::vector<std::vector<double>> a;
      std::vector<double> b;
      for (size_t i : pick) {
        a.push_back(all[i].a);
        b.push_back(all[i].b);
      }
      std::vector<double> x;
      if (!SolveSquare(a, b, x)) return;
      for (const Constraint& r : all)
        if (!Satisfies(r, x, 1e-9)) return;
      const double v = Dot(p.c, x);
      if (!found || v > best) best = v;
      found = true;
      return;
    }
    for (size_t i = from; i < all.size(); ++i) {
      pick.push_back(i);
      choose(i + 1);
      pick.pop_back();
    }
  };
  choose(0);
  return found;
}

TEST(SimplexTest, RandomMixedProgramsMatchVertexEnumeration) {
  std::mt19937 rng(20240611);
  auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  int optimal = 0, infeasible = 0;
  for (int round = 0; round < 600; ++round) {
    const int n = uniform(1, 3);
    const int extra = uniform(1, 4);
    const int box = 4;
    Program p;
    std::vector<double> x0(n);
    for (double& v : x0) v = uniform(0, box);
    for (int j = 0; j < n; ++j) p.c.push_back(uniform(-3, 3));
    const bool anyRhs = uniform(0, 4) == 0;  // sometimes ignore x0: often infeasible
    for (int i = 0; i < extra; ++i) {
      Constraint r{{}, static_cast<Kind>(uniform(0, 2)), 0.0};
      for (int j = 0; j < n; ++j) r.a.push_back(uniform(-3, 3));
      const double slack = uniform(0, 2);
      r.b = anyRhs ? uniform(0, 6) : Dot(r.a, x0) + (r.kind == Kind::Le ? slack : r.kind == Kind::Ge ? -slack : 0);
      if (r.b < 0) {
        for (double& v : r.a) v = -v;
        r.b = -r.b;
        if (r.kind != Kind::Eq) r.kind = r.kind == Kind::Le ? Kind::Ge : Kind::Le;
      }
      p.rows.push_back(r);
    }
    for (int j = 0; j < n; ++j) {
      Constraint r{std::vector<double>(n, 0.0), Kind::Le, static_cast<double>(box)};
      r.a[j] = 1.0;
      p.rows.push_back(r);
    }
    std::shuffle(p.rows.begin(), p.rows.end(), rng);

    SCOPED_TRACE("round " + std::to_string(round));
    double best = 0.0;
    const bool feasible = BestVertex(p, best);
    const Outcome o = SolveProgram(p);
    if (feasible) {
      ++optimal;
      ASSERT_EQ(o.result, 0);
      EXPECT_NEAR(o.value, best, 1e-7);
      ExpectConsistentOptimum(p, o);
    } else {
      ++infeasible;
      ASSERT_EQ(o.result, -1);
    }
  }
  EXPECT_GT(optimal, 100);
  EXPECT_GT(infeasible, 20);
}

// ---------------------------------------------------------------------------
// Assignment programs as the day assignment builds them

struct Assignment {
  int weeks;
  int shifts;
  std::vector<int> demand;                // per shift, sums to weeks
  std::vector<std::vector<double>> cost;  // [row][shift]
};

double BruteForceMinimum(const Assignment& a) {
  double best = std::numeric_limits<double>::infinity();
  std::vector<int> left = a.demand;
  std::function<void(int, double)> go = [&](int row, double sum) {
    if (row == a.weeks) {
      best = std::min(best, sum);
      return;
    }
    for (int s = 0; s < a.shifts; ++s) {
      if (left[s] == 0) continue;
      --left[s];
      go(row + 1, sum + a.cost[row][s]);
      ++left[s];
    }
  };
  go(0, 0.0);
  return best;
}

// The programme of a random day: cost ranges, demand and impossible pairs.
Assignment RandomAssignment(std::mt19937& rng, int round, int maxWeeks) {
  auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  Assignment a;
  a.weeks = uniform(1, maxWeeks);
  a.shifts = uniform(1, std::min(4, a.weeks));
  a.demand.assign(a.shifts, 1);
  for (int extra = a.weeks - a.shifts; extra > 0; --extra) ++a.demand[uniform(0, a.shifts - 1)];
  // Narrow cost ranges give many ties and degenerate pivots; some pairs are impossible.
  const int top = round % 2 == 0 ? 3 : 50;
  double sum = 0.0;
  std::vector<std::vector<bool>> impossible(a.weeks, std::vector<bool>(a.shifts, false));
  a.cost.assign(a.weeks, std::vector<double>(a.shifts, 0.0));
  for (int w = 0; w < a.weeks; ++w)
    for (int s = 0; s < a.shifts; ++s) {
      impossible[w][s] = uniform(0, 5) == 0;
      a.cost[w][s] = uniform(0, top);
      if (!impossible[w][s]) sum += a.cost[w][s];
    }
  const double maxCost = sum + 1.0;
  for (int w = 0; w < a.weeks; ++w)
    for (int s = 0; s < a.shifts; ++s)
      if (impossible[w][s]) a.cost[w][s] = maxCost;
  return a;
}

void Fill(DayAssignmentProgram& program, const Assignment& a) {
  program.Reset(a.weeks, a.shifts);
  for (int s = 0; s < a.shifts; ++s) program.SetDemand(s, a.demand[s]);
  for (int w = 0; w < a.weeks; ++w)
    for (int s = 0; s < a.shifts; ++s) program.SetCost(w, s, a.cost[w][s]);
}

TEST(DayAssignmentProgramTest, TheTableauHoldsTheProgrammeAtItsNamedPlaces) {
  DayAssignmentProgram program;
  // A larger programme first: the next one reuses its storage.
  Fill(program, {5, 3, {1, 2, 2}, std::vector<std::vector<double>>(5, {7, 8, 9})});
  ASSERT_EQ(program.Solve(), SimplexAlgorithm::kOptimal);

  program.Reset(2, 2);
  program.SetDemand(0, 1);
  program.SetDemand(1, 1);
  program.SetCost(0, 0, 3);
  program.SetCost(0, 1, 4);
  program.SetCost(1, 0, 5);
  program.SetCost(1, 1, 6.5);
  EXPECT_EQ(program.Constraints(), 4);
  EXPECT_EQ(program.Variables(), 4);
  EXPECT_EQ(DayAssignmentProgram::WeekRow(1), 3);
  EXPECT_EQ(program.ShiftRow(0), 4);
  EXPECT_EQ(DayAssignmentProgram::ShiftRow(2, 1), 5);
  EXPECT_EQ(program.Variable(1, 0), 3);
  EXPECT_EQ(program.Column(1, 0), 4);
  // Rows 1 to m + 1; the solver fills the work row.
  const double expected[5][5] = {{0, -3, -4, -5, -6.5},  // objective: minus the costs
                                 {1, -1, -1, 0, 0},      // row 0 takes one shift
                                 {1, 0, 0, -1, -1},      // row 1 takes one shift
                                 {1, -1, 0, -1, 0},      // shift 0 once
                                 {1, 0, -1, 0, -1}};     // shift 1 once
  const SimplexMatrix& t = program.Tableau();
  ASSERT_EQ(t.M(), 4);
  ASSERT_EQ(t.N(), 4);
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(t.At(i, j), expected[i - 1][j - 1]) << i << ", " << j;

  ASSERT_EQ(program.Solve(), SimplexAlgorithm::kOptimal);
  EXPECT_EQ(program.AssignedShift(0), 1);
  EXPECT_EQ(program.AssignedShift(1), 0);
  EXPECT_DOUBLE_EQ(program.Tableau().At(DayAssignmentProgram::kObjectiveRow, DayAssignmentProgram::kValueColumn), -9.0);
}

TEST(DayAssignmentProgramTest, RandomProgrammesFindTheBruteForceOptimum) {
  std::mt19937 rng(7);
  DayAssignmentProgram reused;
  int heapTableaus = 0;
  for (int round = 0; round < 400; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Now and then a large programme, whose storage the small ones reuse.
    const Assignment a = RandomAssignment(rng, round, round % 25 == 0 ? 40 : 7);
    DayAssignmentProgram fresh;
    Fill(fresh, a);
    Fill(reused, a);
    heapTableaus += fresh.Tableau().OnHeap() ? 1 : 0;
    ASSERT_EQ(fresh.Solve(), SimplexAlgorithm::kOptimal);
    ASSERT_EQ(reused.Solve(), SimplexAlgorithm::kOptimal);

    // The basic solution is whole: every constraint's variable is 0 or 1.
    for (int i = 1; i <= fresh.Constraints(); ++i) {
      const double x = fresh.Tableau().At(i + 1, DayAssignmentProgram::kValueColumn);
      EXPECT_TRUE(std::fabs(x) < 1e-9 || std::fabs(x - 1.0) < 1e-9) << x;
    }
    std::vector<int> count(a.shifts, 0);
    double total = 0.0;
    for (int w = 0; w < a.weeks; ++w) {
      const int s = fresh.AssignedShift(w);
      ASSERT_GE(s, 0) << "row " << w << " left empty";
      EXPECT_EQ(reused.AssignedShift(w), s);
      ++count[s];
      total += a.cost[w][s];
    }
    EXPECT_EQ(count, a.demand);
    // The assignment costs what the programme's optimum says: no assignment costs less.
    EXPECT_NEAR(fresh.Tableau().At(1, 1), -total, 1e-6 * (1.0 + total));
    if (a.weeks <= 8) {
      EXPECT_DOUBLE_EQ(total, BruteForceMinimum(a));
    }
  }
  EXPECT_GT(heapTableaus, 300);
}

TEST(DayAssignmentProgramTest, MoreDemandThanRowsIsInfeasibleAndAssignsNothing) {
  // Two rows, one shift demanded three times.
  DayAssignmentProgram program;
  program.Reset(2, 1);
  program.SetDemand(0, 3);
  program.SetCost(0, 0, 1);
  program.SetCost(1, 0, 2);
  EXPECT_EQ(program.Solve(), SimplexAlgorithm::kInfeasible);
  EXPECT_EQ(program.AssignedShift(0), -1);
  EXPECT_EQ(program.AssignedShift(1), -1);
}

}  // namespace
