// A dense matrix of doubles with 1-based access, stored column by column.
// Matrices of at most 12 elements live in the object itself; larger ones
// allocate their storage once. Elements are not initialised.
#pragma once

#include "TypeName.h"

class Matrix {
public:
  static constexpr int kInlineSize = 12;

  // Throws ConditionException ("class Matrix: Mem") when the storage cannot be had.
  Matrix(int rows, int cols);
  Matrix(const Matrix& other);
  Matrix& operator=(const Matrix& other);
  virtual ~Matrix();

  // Element (i, j), 1-based; no range test.
  double& At(int i, int j) { return m_Data[(j - 1) * m_Rows + (i - 1)]; }
  double At(int i, int j) const { return m_Data[(j - 1) * m_Rows + (i - 1)]; }

  int Rows() const { return m_Rows; }
  int Cols() const { return m_Cols; }
  int Count() const { return m_Count; }
  bool OnHeap() const { return m_OnHeap; }

private:
  void Acquire(int rows, int cols);
  void Release();

  double m_Inline[kInlineSize];
  double* m_Data = m_Inline;
  int m_Rows = 0;
  int m_Cols = 0;
  int m_Count = 0;
  bool m_OnHeap = false;
};

DRAVENKOR_TYPE_NAME(Matrix);
