// Two-phase simplex on a SimplexMatrix tableau (layout in SimplexMatrix.h).
//
// Usage: fill rows 1 to m + 1 of a SimplexMatrix, construct the solver on it,
// call Solve once, read GetResult and, on kOptimal, the basic variables and
// column 1 of the solved tableau. The solver works on the caller's tableau,
// which holds the solved tableau afterwards; it must outlive the solver.
//
// Pivoting: the entering column has the largest coefficient in the objective
// (phase 1: the work row); the leaving row passes the minimum-ratio test, two
// ratios within the tie tolerance being broken by the quotients of the
// following columns. The solver gives up after 50 x (m + n) pivots.
#pragma once

#include "SimplexEpsilons.h"
#include "SimplexMatrix.h"
#include "TypeName.h"
#include "VECTOR.h"

class SimplexAlgorithm {
 public:
  // Results of GetResult.
  static constexpr int kNotSolved = -2;   // Solve has not run
  static constexpr int kInfeasible = -1;  // no feasible solution
  static constexpr int kOptimal = 0;      // finite optimum found
  static constexpr int kUnbounded = 1;    // the objective has no upper bound
  static constexpr int kGaveUp = 2;       // pivot limit reached (cycling); a failure like -1 and 1

  // m must equal m1 + m2 + m3 and every right-hand side must be 0 or more.
  // Throws ConditionException (": Mem") when the variable lists cannot be had.
  SimplexAlgorithm(SimplexMatrix& tableau, int m, int n, int m1, int m2, int m3);
  virtual ~SimplexAlgorithm() = default;

  void Solve();

  int GetResult() const { return m_Result; }
  // The variable basic in constraint i (1..m): 1..n a program variable,
  // n + i the slack, surplus or artificial variable of constraint i.
  int GetBasicVariable(int i) const { return m_Iposv[i]; }
  double GetTableauValue(int i, int j) const { return m_Tableau.At(i, j); }

  int PivotLimit() const { return 50 * (m_M + m_N); }

 private:
  // Column of l[1..count] with the largest coefficient in tableau row `row`
  // (by absolute value when `absolute`); column 0 and maximum 0 when count is 0.
  int MaxInRow(int row, const VECTOR<int>& l, int count, bool absolute, double& max) const;
  // Constraint (1..m) that limits the entering column kp; 0 when none does.
  int FindPivotRow(int kp) const;
  // Exchanges the variable basic in constraint ip with the one of column kp,
  // updating tableau rows 1 to lastRow where the pivot row and column are
  // not 0.
  void ExchangePivot(int lastRow, int ip, int kp);
  // Fills row m + 2 with minus the column sums of the constraints after the first m1.
  void AuxiliaryObjective();

  bool PhaseOne(VECTOR<int>& l1, int& nl1);
  void PhaseTwo(const VECTOR<int>& l1, int nl1);
  bool CountPivot();

  int m_Result = kNotSolved;
  SimplexMatrix& m_Tableau;
  int m_M;
  int m_N;
  int m_M1;
  int m_M2;
  int m_M3;
  VECTOR<int> m_Izrov;  // 1..n: variable of each non-basic column
  VECTOR<int> m_Iposv;  // 1..m: variable basic in each constraint
  SimplexEpsilons m_Eps;
  int m_Pivots = 0;
  // Scratch of ExchangePivot: the columns (from 0) in which the pivot row is
  // not 0, and the pivot row's elements there.
  VECTOR<int> m_PivotColumns;
  VECTOR<double> m_PivotFactors;
};

DRAVENKOR_TYPE_NAME(SimplexAlgorithm);
