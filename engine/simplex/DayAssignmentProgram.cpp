/*
 * Builds one day's assignment as a linear programme and reads the chosen shifts from the solved
 * tableau. Reset comes first, then demands and costs, then Solve, which overwrites the tableau, so
 * another programme needs another Reset.
 */
#include "DayAssignmentProgram.h"

#include <algorithm>
#include <cmath>

#include "SimplexAlgorithm.h"

void DayAssignmentProgram::Reset(int weeks, int shifts) {
  m_Tableau.Reshape(weeks + shifts, weeks * shifts);
  m_Weeks = weeks;
  m_Shifts = shifts;
  if (m_Assigned.GetSize() < weeks) m_Assigned.Alloc(weeks);
  // Rows 1 to m + 1 from zero; the solver fills the work row itself.
  std::fill_n(m_Tableau.Row(1), (m_Tableau.Rows() - 1) * m_Tableau.Cols(), 0.0);
  for (int w = 0; w < weeks; ++w) {
    m_Tableau.At(WeekRow(w), kValueColumn) = 1.0;
    for (int s = 0; s < shifts; ++s) {
      // Coefficients are stored with their sign reversed, so -1 means the variable counts once in
      // both rows.
      m_Tableau.At(WeekRow(w), Column(w, s)) = -1.0;
      m_Tableau.At(ShiftRow(s), Column(w, s)) = -1.0;
    }
  }
}

int DayAssignmentProgram::Solve() {
  const int m = Constraints();
  const int n = Variables();
  SimplexAlgorithm solver(m_Tableau, m, n, 0, 0, m);
  solver.Solve();
  // Cleared before the result is tested, so a failed solve leaves no earlier assignment behind.
  std::fill_n(m_Assigned.Elements(), m_Weeks, -1);
  if (solver.GetResult() != SimplexAlgorithm::kOptimal) return solver.GetResult();
  for (int i = 1; i <= m; ++i) {
    const int v = solver.GetBasicVariable(i);
    const double x = solver.GetTableauValue(i + 1, kValueColumn);
    if (v >= 1 && v <= n && std::fabs(x - 1.0) < kAssignedTolerance) {
      // With 3 shifts, variable 5 gives row 1 shift 1.
      m_Assigned[(v - 1) / m_Shifts] = (v - 1) % m_Shifts;
    }
  }
  return SimplexAlgorithm::kOptimal;
}
