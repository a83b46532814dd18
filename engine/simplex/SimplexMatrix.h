// The tableau of a linear program with m constraints and n variables:
// (m + 2) x (n + 1) elements, 1-based.
//   row 1        the objective to maximise: (1, 1) constant, (1, k + 1) coefficient of variable k
//   rows 2..m+1  constraint i in row i + 1: (i + 1, 1) right-hand side (0 or more),
//                (i + 1, k + 1) coefficient of variable k with its sign reversed;
//                first the "<=" constraints, then the ">=", then the equalities
//   row m + 2    work row of phase 1, filled by the solver
// After solving, (1, 1) is the optimum and (i + 1, 1) the value of the
// variable basic in constraint i.
#pragma once

#include "Matrix.h"

class SimplexMatrix : public Matrix {
 public:
  SimplexMatrix(int m, int n) : Matrix(m + 2, n + 1), m_M(m), m_N(n) {}
  ~SimplexMatrix() override = default;

  // The tableau of another program, in the storage held where it fits
  // (Matrix::Reshape); its elements are then undefined.
  void Reshape(int m, int n) {
    Matrix::Reshape(m + 2, n + 1);
    m_M = m;
    m_N = n;
  }

  int M() const { return m_M; }
  int N() const { return m_N; }

 private:
  int m_M;
  int m_N;
};

DRAVENKOR_TYPE_NAME(SimplexMatrix);
