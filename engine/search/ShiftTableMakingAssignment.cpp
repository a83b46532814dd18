// Day assignment: the day's demanded shifts go to the week rows at the
// least total look-ahead rating, solved as a linear programme.

#include <string>

#include "ErrorReport.h"
#include "ShiftTableMaking.h"
#include "SimplexAlgorithm.h"

namespace {

// A rating that gives no usable cost: never reached, or never rated.
bool IsUnusable(const RatingValue& rating) { return rating.IsWorst() || !rating.IsRated(); }

}  // namespace

void ShiftTableMaking::RateMaps(const VECTOR<ShiftRatingTree>& trees, Week_Day day, DayAssignmentRatings& maps,
                                double& maxCost) const {
  const int weeks = GetWeeks();
  maps.Reset(weeks, m_Distinct[day.Value()]);
  double sum = 0.0;
  int next = 0;
  for (const ShiftRatingTree& tree : trees) {
    // A tree without candidates offers no option for its row.
    if (tree.GetDepth() < 1 || tree.LevelSize(1) < 1) continue;
    const int first = tree.LevelStart(1);
    const int row = tree.Node(first).GetRow();
    if (row < 0 || row >= weeks) continue;
    for (int i = first; i < first + tree.LevelSize(1); ++i) {
      const RatingTreeData& node = tree.Node(i);
      const int s = maps.IndexOf(node.GetShift(), next);
      if (s >= 0) maps.At(row, s) = node.GetRating();
      if (!IsUnusable(node.GetRating())) sum += node.GetRating().GetValue();
    }
  }
  // The cost of an impossible pair, reported when the 1 is lost.
  maxCost = sum + 1.0;
  if (!(maxCost > sum)) ShowError(TypeName<ShiftTableMaking>::Get(), "Rating zu gross");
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

  // A pair the trees give no usable rating for is impossible: it costs maxCost.
  double maxCost = 0.0;
  RateMaps(trees, day, m_RatingMaps, maxCost);
  const int nShifts = m_RatingMaps.Shifts();
  const ShiftSet& demand = m_Demand[day.Value()];
  m_Program.Reset(weeks, nShifts);
  for (int s = 0; s < nShifts; ++s) m_Program.SetDemand(s, demand.Count(m_RatingMaps.ShiftAt(s)));
  for (int w = 0; w < weeks; ++w) {
    for (int s = 0; s < nShifts; ++s) {
      const RatingValue& rating = m_RatingMaps.At(w, s);
      m_Program.SetCost(w, s, IsUnusable(rating) ? maxCost : rating.GetValue());
    }
  }

  if (m_Program.Solve() != SimplexAlgorithm::kOptimal) {
    ShowError(TypeName<ShiftTableMaking>::Get(), "Fehler im Simplex-Algorithmus");
    return;
  }
  for (int w = 0; w < weeks; ++w) {
    const int s = m_Program.AssignedShift(w);
    if (s >= 0) out[w] = m_RatingMaps.ShiftAt(s);
  }
}
