// The linear programme of one day's assignment: the week rows take the
// day's distinct shifts, each row exactly one shift and each shift exactly
// as many rows as the day demands it, at the least total cost.
//   variable Variable(w, s) = w x shifts + s + 1 (row w, distinct shift s,
//     both from 0): 1 when row w takes shift s; its tableau column is one more
//   tableau row WeekRow(w): row w takes one shift (right-hand side 1)
//   tableau row ShiftRow(s): shift s fills its demand of rows
//   all constraints are equalities; the objective maximises minus the cost
// The tableau keeps its storage from one programme to the next, and the
// solver works on it in place.
#pragma once

#include "SimplexMatrix.h"
#include "TypeName.h"
#include "VECTOR.h"

class DayAssignmentProgram {
 public:
  // A variable whose value lies within this of 1 gives its row its shift.
  static constexpr double kAssignedTolerance = 0.1;

  // Tableau rows and columns, 1-based.
  static constexpr int kObjectiveRow = 1;
  static constexpr int kValueColumn = 1;
  static int WeekRow(int w) { return w + 2; }
  static int ShiftRow(int weeks, int s) { return weeks + s + 2; }
  int ShiftRow(int s) const { return ShiftRow(m_Weeks, s); }
  int Variable(int w, int s) const { return w * m_Shifts + s + 1; }
  int Column(int w, int s) const { return Variable(w, s) + 1; }

  // A programme of weeks rows and shifts distinct shifts, every cost and
  // every demand 0. Throws ConditionException (": Mem") when the tableau
  // cannot be had.
  void Reset(int weeks, int shifts);
  // Shift s is demanded count times.
  void SetDemand(int s, int count) { m_Tableau.At(ShiftRow(s), kValueColumn) = count; }
  // Row w costs `cost` when it takes shift s.
  void SetCost(int w, int s, double cost) { m_Tableau.At(kObjectiveRow, Column(w, s)) = -cost; }

  // Solves the programme; the solver's result (SimplexAlgorithm::kOptimal
  // when an assignment was found). Throws as the solver does.
  int Solve();
  // After an optimal Solve: the distinct shift (from 0) that row w takes,
  // -1 when the solution gives it none.
  int AssignedShift(int w) const { return m_Assigned[w]; }
  // After Solve: the solved tableau; (1, 1) is minus the least total cost.
  const SimplexMatrix& Tableau() const { return m_Tableau; }

  int Weeks() const { return m_Weeks; }
  int Shifts() const { return m_Shifts; }
  int Constraints() const { return m_Weeks + m_Shifts; }
  int Variables() const { return m_Weeks * m_Shifts; }

 private:
  int m_Weeks = 0;
  int m_Shifts = 0;
  SimplexMatrix m_Tableau{0, 0};
  VECTOR<int> m_Assigned;
};

DRAVENKOR_TYPE_NAME(DayAssignmentProgram);
