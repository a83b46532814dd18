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

}  // namespace

// Collects the first-level candidates of each tree into the map of the tree's row; a shift met
// twice keeps its last rating. With non-negative ratings, maxCost exceeds any total of usable
// ones: ratings 3, 5 and 4 give 13.
void ShiftTableMaking::RateMaps(VECTOR<ShiftRatingTree>& trees, VECTOR<std::map<Shift, RatingValue>>& maps,
                                double& maxCost) {
  const int weeks = GetWeeks();
  maxCost = 0.0;
  double sum = 0.0;
  if (maps.GetSize() != weeks) {
    maps.Alloc(weeks);
  } else {
    for (std::map<Shift, RatingValue>& map : maps) map.clear();
  }

  for (const ShiftRatingTree& tree : trees) {
    // A tree without candidates offers no option for its row.
    if (tree.GetDepth() < 1 || tree.LevelSize(1) < 1) continue;
    const int first = tree.LevelStart(1);
    const int row = tree.Node(first).GetRow();
    if (row < 0 || row >= weeks) continue;
    std::map<Shift, RatingValue>& map = maps[row];
    for (int i = first; i < first + tree.LevelSize(1); ++i) {
      const RatingTreeData& node = tree.Node(i);
      map[node.GetShift()] = node.GetRating();
      if (!IsUnusable(node.GetRating())) sum += node.GetRating().GetValue();
    }
  }

  maxCost = sum + 1.0;
  // Fails when sum is so large that adding 1 is lost to rounding, or is infinite or NaN.
  if (!(maxCost > sum)) ShowError(TypeName<ShiftTableMaking>::Get(), "Rating zu gross");
}

void ShiftTableMaking::SolveDay(VECTOR<ShiftRatingTree>& trees, Week_Day day, VECTOR<Shift>& out) {
  // On cancel, out keeps whatever the caller had in it.
  if (m_Cancel) return;

  const int weeks = GetWeeks();
  out.Resize(weeks);
  for (int w = 0; w < weeks; ++w) out[w].Clear();

  // A day already filled in every row is copied as it stands; a single empty cell sends all rows
  // to the solver. Without rows, filled stays true and out stays empty.
  bool filled = true;
  for (int w = 0; w < weeks && filled; ++w) filled = !m_Working.Cell(w, day).IsEmpty();
  if (filled) {
    for (int w = 0; w < weeks; ++w) out[w] = m_Working.Cell(w, day).GetShift();
    return;
  }

  VECTOR<std::map<Shift, RatingValue>> maps;
  double maxCost = 0.0;
  RateMaps(trees, maps, maxCost);

  const SingleShiftSet& distinct = m_Distinct[day.Value()];
  const ShiftSet& demand = m_Demand[day.Value()];
  const int nShifts = distinct.Size();
  const int m = weeks + nShifts;
  const int n = weeks * nShifts;

  VECTOR<Shift> shifts(nShifts);
  {
    int s = 0;
    for (const Shift& shift : distinct) shifts[s++] = shift;
  }

  SimplexMatrix tableau(m, n);
  for (int j = 1; j <= n + 1; ++j) {
    for (int i = 1; i <= m + 2; ++i) tableau.At(i, j) = 0.0;
  }
  for (int w = 0; w < weeks; ++w) tableau.At(WeekRow(w), 1) = 1.0;
  for (int s = 0; s < nShifts; ++s) tableau.At(ShiftRow(s), 1) = demand.Count(shifts[s]);

  VECTOR<std::pair<int, Shift>> variables(n + 1);
  for (int w = 0; w < weeks; ++w) {
    const std::map<Shift, RatingValue>& map = maps[w];
    for (int s = 0; s < nShifts; ++s) {
      // Column 1 holds the right-hand sides, so variable c - 1 sits in column c. With 3 shifts,
      // row 1 and shift 2 give column 7, variable 6.
      const int c = w * nShifts + s + 2;
      const auto found = map.find(shifts[s]);
      const bool possible = found != map.end() && !IsUnusable(found->second);
      // Ratings enter negated, so the largest objective is the least total. Unusable pairs stay in
      // at maxCost, which keeps a column for every pair.
      tableau.At(1, c) = possible ? -found->second.GetValue() : -maxCost;
      tableau.At(WeekRow(w), c) = -1.0;
      tableau.At(ShiftRow(s), c) = -1.0;
      variables[c - 1] = std::make_pair(w, shifts[s]);
    }
  }

  SimplexAlgorithm solver(tableau, m, n, 0, 0, m);
  solver.Solve();
  // On failure every entry of out is still the cleared shift set above.
  if (solver.GetResult() != SimplexAlgorithm::kOptimal) {
    ShowError(TypeName<ShiftTableMaking>::Get(), "Fehler im Simplex-Algorithmus");
    return;
  }

  // Basic variable i has its value in tableau row i + 1; variables outside the basis are 0.
  // Indices above n belong to no row and shift pair, and the tolerance absorbs rounding while
  // skipping basic variables at 0.
  for (int i = 1; i <= m; ++i) {
    const int v = solver.GetBasicVariable(i);
    const double x = solver.GetTableauValue(i + 1, 1);
    if (v >= 1 && v <= n && std::fabs(x - 1.0) < 0.1) out[variables[v].first] = variables[v].second;
  }
}
