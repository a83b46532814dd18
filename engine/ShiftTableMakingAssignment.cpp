// Day assignment: the day's demanded shifts go to the week rows at the
// least total look-ahead rating, solved as a linear programme.

#include <cmath>
#include <string>
#include <utility>

#include "ErrorReport.h"
#include "SimplexAlgorithm.h"
#include "SimplexMatrix.h"
#include "ShiftTableMaking.h"

namespace {

// A rating that gives no usable cost: never reached, or never rated.
bool IsUnusable(const RatingValue& rating) { return rating.IsWorst() || !rating.IsRated(); }

// Visits, tree by tree, every level-1 node of each tree whose first node
// names a row below weeks, as put(row, node); returns the sum of the
// usable ratings met.
template <class Put>
double VisitCandidates(const VECTOR<ShiftRatingTree>& trees, int weeks, Put&& put) {
  double sum = 0.0;
  for (const ShiftRatingTree& tree : trees) {
    // A tree without candidates offers no option for its row.
    if (tree.GetDepth() < 1 || tree.LevelSize(1) < 1) continue;
    const int first = tree.LevelStart(1);
    const int row = tree.Node(first).GetRow();
    if (row < 0 || row >= weeks) continue;
    for (int i = first; i < first + tree.LevelSize(1); ++i) {
      const RatingTreeData& node = tree.Node(i);
      put(row, node);
      if (!IsUnusable(node.GetRating())) sum += node.GetRating().GetValue();
    }
  }
  return sum;
}

// The cost of an impossible pair: the sum of the usable ratings plus 1,
// reported when the 1 is lost.
double ImpossibleCost(double sum) {
  const double maxCost = sum + 1.0;
  if (!(maxCost > sum)) ShowError(TypeName<ShiftTableMaking>::Get(), "Rating zu gross");
  return maxCost;
}

// The index of the shift among the first n distinct shifts, -1 for none;
// `next` is tried first and afterwards follows the index found.
int DistinctIndex(const VECTOR<Shift>& shifts, int n, const Shift& shift, int& next) {
  int s = next < n && shifts[next] == shift ? next : -1;
  for (int i = 0; i < n && s < 0; ++i) {
    if (shifts[i] == shift) s = i;
  }
  if (s >= 0) next = s + 1;
  return s;
}

}  // namespace

void ShiftTableMaking::RateMaps(VECTOR<ShiftRatingTree>& trees, VECTOR<std::map<Shift, RatingValue>>& maps,
                                double& maxCost) {
  const int weeks = GetWeeks();
  maxCost = 0.0;
  if (maps.GetSize() != weeks) {
    maps.Alloc(weeks);
  } else {
    for (std::map<Shift, RatingValue>& map : maps) map.clear();
  }
  const double sum = VisitCandidates(trees, weeks, [&](int row, const RatingTreeData& node) {
    maps[row][node.GetShift()] = node.GetRating();
  });
  maxCost = ImpossibleCost(sum);
}

void ShiftTableMaking::SolveDay(VECTOR<ShiftRatingTree>& trees, Week_Day day, VECTOR<Shift>& out) {
  if (m_Cancel) return;

  const int weeks = GetWeeks();
  out.Resize(weeks);
  for (int w = 0; w < weeks; ++w) out[w].Clear();

  bool filled = true;
  for (int w = 0; w < weeks && filled; ++w) filled = !m_Working.Cell(w, day).IsEmpty();
  if (filled) {
    for (int w = 0; w < weeks; ++w) out[w] = m_Working.Cell(w, day).GetShift();
    return;
  }

  const SingleShiftSet& distinct = m_Distinct[day.Value()];
  const ShiftSet& demand = m_Demand[day.Value()];
  const int nShifts = distinct.Size();
  const int m = weeks + nShifts;
  const int n = weeks * nShifts;

  // The ratings of the trees by row and distinct shift; a pair the trees
  // give no rating for is as impossible as one rated worst.
  m_Assignment.Size(weeks, nShifts);
  VECTOR<Shift>& shifts = m_Assignment.shifts;
  VECTOR<RatingValue>& ratings = m_Assignment.ratings;
  VECTOR<std::pair<int, Shift>>& variables = m_Assignment.variables;
  {
    int s = 0;
    for (const Shift& shift : distinct) shifts[s++] = shift;
  }
  for (int k = 0; k < n; ++k) ratings[k].SetWorst();
  int next = 0;
  const double maxCost = ImpossibleCost(VisitCandidates(trees, weeks, [&](int row, const RatingTreeData& node) {
    const int s = DistinctIndex(shifts, nShifts, node.GetShift(), next);
    if (s >= 0) ratings[row * nShifts + s] = node.GetRating();
  }));

  SimplexMatrix tableau(m, n);
  for (int j = 1; j <= n + 1; ++j) {
    for (int i = 1; i <= m + 2; ++i) tableau.At(i, j) = 0.0;
  }
  for (int w = 0; w < weeks; ++w) tableau.At(WeekRow(w), 1) = 1.0;
  for (int s = 0; s < nShifts; ++s) tableau.At(ShiftRow(s), 1) = demand.Count(shifts[s]);

  for (int w = 0; w < weeks; ++w) {
    for (int s = 0; s < nShifts; ++s) {
      const int c = w * nShifts + s + 2;
      const RatingValue& rating = ratings[w * nShifts + s];
      tableau.At(1, c) = IsUnusable(rating) ? -maxCost : -rating.GetValue();
      tableau.At(WeekRow(w), c) = -1.0;
      tableau.At(ShiftRow(s), c) = -1.0;
      variables[c - 1] = std::make_pair(w, shifts[s]);
    }
  }

  SimplexAlgorithm solver(tableau, m, n, 0, 0, m);
  solver.Solve();
  if (solver.GetResult() != SimplexAlgorithm::kOptimal) {
    ShowError(TypeName<ShiftTableMaking>::Get(), "Fehler im Simplex-Algorithmus");
    return;
  }

  for (int i = 1; i <= m; ++i) {
    const int v = solver.GetBasicVariable(i);
    const double x = solver.GetTableauValue(i + 1, 1);
    if (v >= 1 && v <= n && std::fabs(x - 1.0) < 0.1) out[variables[v].first] = variables[v].second;
  }
}
