#include "SimplexAlgorithm.h"

#include <cmath>
#include <new>
#include <string>
#include <utility>

#include "ConditionException.h"

namespace {

VECTOR<int> MakeIndexList(int size) { return VECTOR<int>(size > 0 ? size : 0); }

}  // namespace

SimplexAlgorithm::SimplexAlgorithm(SimplexMatrix& tableau, int m, int n, int m1, int m2, int m3)
    : m_Tableau(tableau),
      m_M(m),
      m_N(n),
      m_M1(m1),
      m_M2(m2),
      m_M3(m3),
      m_Izrov(MakeIndexList(n + 1)),
      m_Iposv(MakeIndexList(m + 1)),
      m_PivotColumns(MakeIndexList(n + 1)),
      m_PivotFactors(n + 1) {}

int SimplexAlgorithm::MaxInRow(int row, const VECTOR<int>& l, int count, bool absolute, double& max) const {
  if (count <= 0) {
    max = 0.0;
    return 0;
  }
  const double* a = m_Tableau.Row(row);  // a[k]: column k + 1, variable k
  int best = l[1];
  max = a[best];
  for (int k = 2; k <= count; ++k) {
    const double value = a[l[k]];
    const bool larger = absolute ? std::fabs(value) > std::fabs(max) : value > max;
    if (larger) {
      max = value;
      best = l[k];
    }
  }
  return best;
}

int SimplexAlgorithm::FindPivotRow(int kp) const {
  const int col = kp + 1;
  int ip = 0;
  double best = 0.0;
  for (int i = 1; i <= m_M; ++i) {
    const double pivot = m_Tableau.At(i + 1, col);
    if (!(pivot < -m_Eps.eps)) continue;
    const double q = -m_Tableau.At(i + 1, 1) / pivot;
    if (ip == 0) {
      ip = i;
      best = q;
    } else if (std::fabs(q - best) < m_Eps.tie) {
      // Tie: the first following column whose quotients differ decides.
      const double held = m_Tableau.At(ip + 1, col);
      double qHeld = 0.0;
      double qNew = 0.0;
      for (int k = 1; k <= m_N; ++k) {
        qHeld = -m_Tableau.At(ip + 1, k + 1) / held;
        qNew = -m_Tableau.At(i + 1, k + 1) / pivot;
        if (qNew != qHeld) break;
      }
      if (qNew < qHeld) ip = i;
    } else if (q < best) {
      ip = i;
      best = q;
    }
  }
  return ip;
}

void SimplexAlgorithm::ExchangePivot(int lastRow, int ip, int kp) {
  const int pr = ip + 1;
  double* pivotRow = m_Tableau.Row(pr);
  // Columns from 0 here; the pivot column is column kp. The tableaux of the
  // day assignment are sparse: only the rows in which the pivot column is
  // not 0 change, and in them only the columns in which the pivot row is not 0.
  const int cols = m_N + 1;
  const double piv = 1.0 / pivotRow[kp];
  int* columns = m_PivotColumns.Elements();
  double* factors = m_PivotFactors.Elements();
  // One pass over the pivot row notes its elements that are not 0 (without a
  // branch: about every other one is not) and gives each its new value.
  pivotRow[kp] = 0.0;
  int nonZero = 0;
  for (int c = 0; c < cols; ++c) {
    const double factor = pivotRow[c];
    columns[nonZero] = c;
    factors[nonZero] = factor;
    nonZero += factor != 0.0 ? 1 : 0;
    pivotRow[c] = -factor * piv;
  }
  pivotRow[kp] = piv;
  for (int r = 1; r <= lastRow; ++r) {
    double* row = m_Tableau.Row(r);
    if (r == pr || row[kp] == 0.0) continue;
    const double scaled = row[kp] * piv;
    row[kp] = scaled;
    for (int k = 0; k < nonZero; ++k) row[columns[k]] -= factors[k] * scaled;
  }
  std::swap(m_Izrov[kp], m_Iposv[ip]);
}

void SimplexAlgorithm::AuxiliaryObjective() {
  const int cols = m_N + 1;
  double* work = m_Tableau.Row(m_M + 2);
  for (int c = 0; c < cols; ++c) work[c] = 0.0;
  // Row by row; each column's sum still adds its rows from the top.
  for (int i = m_M1 + 1; i <= m_M; ++i) {
    const double* row = m_Tableau.Row(i + 1);
    for (int c = 0; c < cols; ++c) work[c] += row[c];
  }
  for (int c = 0; c < cols; ++c) work[c] = -work[c];
}

bool SimplexAlgorithm::CountPivot() {
  if (m_Pivots >= PivotLimit()) {
    m_Result = kGaveUp;
    return false;
  }
  ++m_Pivots;
  return true;
}

void SimplexAlgorithm::Solve() {
  m_Pivots = 0;
  VECTOR<int> l1 = MakeIndexList(m_N + 1);  // admissible columns, 1..nl1
  int nl1 = m_N;
  for (int k = 1; k <= m_N; ++k) {
    l1[k] = k;
    m_Izrov[k] = k;
  }
  for (int i = 1; i <= m_M; ++i) m_Iposv[i] = m_N + i;

  if (m_M2 + m_M3 > 0 && !PhaseOne(l1, nl1)) return;
  PhaseTwo(l1, nl1);
}

// Minimises the sum of the artificial variables; false when the program is
// infeasible or the solver gave up (result set).
bool SimplexAlgorithm::PhaseOne(VECTOR<int>& l1, int& nl1) {
  // Flags of the ">=" constraints whose artificial variable is still in the basis.
  VECTOR<int> l3 = MakeIndexList(m_M2 + 1);
  for (int k = 1; k <= m_M2; ++k) l3[k] = 1;
  AuxiliaryObjective();

  const int work = m_M + 2;
  for (;;) {
    double max = 0.0;
    int kp = MaxInRow(work, l1, nl1, false, max);
    int ip = 0;
    if (max <= m_Eps.eps) {
      if (m_Tableau.At(work, 1) < -m_Eps.eps) {
        m_Result = kInfeasible;
        return false;
      }
      // Feasible. An equality's artificial variable still basic (at level
      // zero) is exchanged against the column of its row with the largest
      // coefficient by absolute value, whatever its sign: the pivot is
      // degenerate, and a positive coefficient left in place would let
      // phase 2 raise the artificial variable above zero.
      for (int i = m_M1 + m_M2 + 1; i <= m_M && ip == 0; ++i) {
        if (m_Iposv[i] != m_N + i) continue;
        const int k = MaxInRow(i + 1, l1, nl1, true, max);
        if (std::fabs(max) > m_Eps.eps) {
          ip = i;
          kp = k;
        }
      }
      if (ip == 0) {
        // Constraints whose artificial never left: the surplus takes its place.
        for (int i = m_M1 + 1; i <= m_M1 + m_M2; ++i) {
          if (l3[i - m_M1] != 1) continue;
          double* row = m_Tableau.Row(i + 1);
          for (int c = 0; c <= m_N; ++c) row[c] = -row[c];
        }
        return true;
      }
    } else {
      ip = FindPivotRow(kp);
      if (ip == 0) {
        m_Result = kInfeasible;
        return false;
      }
    }

    if (!CountPivot()) return false;
    const int leaving = m_Iposv[ip];
    ExchangePivot(work, ip, kp);
    if (leaving >= m_N + m_M1 + m_M2 + 1) {
      // An equality's artificial variable left: its column is not used again.
      int k = 1;
      while (k <= nl1 && l1[k] != kp) ++k;
      if (k <= nl1) {
        for (; k < nl1; ++k) l1[k] = l1[k + 1];
        --nl1;
      }
    } else {
      const int kh = leaving - m_M1 - m_N;
      if (kh >= 1 && l3[kh] == 1) {
        // First exit of a ">=" artificial: its column becomes the surplus variable.
        l3[kh] = 0;
        m_Tableau.At(work, kp + 1) += 1.0;
        for (int r = 1; r <= work; ++r) m_Tableau.At(r, kp + 1) = -m_Tableau.At(r, kp + 1);
      }
    }
  }
}

void SimplexAlgorithm::PhaseTwo(const VECTOR<int>& l1, int nl1) {
  for (;;) {
    double max = 0.0;
    const int kp = MaxInRow(1, l1, nl1, false, max);
    if (max <= m_Eps.eps) {
      m_Result = kOptimal;
      return;
    }
    const int ip = FindPivotRow(kp);
    if (ip == 0) {
      m_Result = kUnbounded;
      return;
    }
    if (!CountPivot()) return;
    ExchangePivot(m_M + 1, ip, kp);
  }
}
