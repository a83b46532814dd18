// A dense matrix of doubles with 1-based access, stored row by row: the
// elements of a row follow one another. Matrices of at most 12 elements live
// in the object itself; larger ones use storage on the heap, which Reshape
// keeps as long as it is large enough. Elements are not initialised.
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

  // Makes the matrix rows x cols; its elements are then undefined. Heap
  // storage that holds them is kept, so a matrix reshaped again and again
  // allocates only when it grows beyond what it ever held. Throws as the
  // constructor does.
  void Reshape(int rows, int cols);

  // Element (i, j), 1-based; no range test.
  double& At(int i, int j) { return m_Data[(i - 1) * m_Cols + (j - 1)]; }
  double At(int i, int j) const { return m_Data[(i - 1) * m_Cols + (j - 1)]; }
  // Element (i, 1); the row's other elements follow it.
  double* Row(int i) { return m_Data + (i - 1) * m_Cols; }
  const double* Row(int i) const { return m_Data + (i - 1) * m_Cols; }

  int Rows() const { return m_Rows; }
  int Cols() const { return m_Cols; }
  int Count() const { return m_Count; }
  bool OnHeap() const { return m_Data != m_Inline; }

 private:
  void Release();

  double m_Inline[kInlineSize];
  double* m_Data = m_Inline;
  int m_Rows = 0;
  int m_Cols = 0;
  int m_Count = 0;
  // Heap storage, used when the elements do not fit the inline store.
  double* m_Heap = nullptr;
  int m_HeapSize = 0;
};

DRAVENKOR_TYPE_NAME(Matrix);
