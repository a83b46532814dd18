/*
 * Manages the matrix's storage, with m_Data pointing at either the inline array or the heap block.
 * Constructors and assignment get their size through Reshape and then copy elements if needed.
 * Copies are written by hand because a memberwise one would share the other object's pointers.
 */
#include "Matrix.h"

#include <climits>
#include <cstring>
#include <new>

#include "ConditionException.h"

Matrix::Matrix(int rows, int cols) { Reshape(rows, cols); }

Matrix::Matrix(const Matrix& other) : Matrix(other.m_Rows, other.m_Cols) {
  // Byte copy: parts of a tableau may not have been written yet.
  if (m_Count > 0) std::memcpy(m_Data, other.m_Data, sizeof(double) * static_cast<size_t>(m_Count));
}

Matrix& Matrix::operator=(const Matrix& other) {
  if (this == &other) return *this;
  Reshape(other.m_Rows, other.m_Cols);
  if (m_Count > 0) std::memcpy(m_Data, other.m_Data, sizeof(double) * static_cast<size_t>(m_Count));
  return *this;
}

Matrix::~Matrix() { Release(); }

void Matrix::Reshape(int rows, int cols) {
  // Widened before multiplying: 50000 x 50000 would overflow an int.
  const long long count = rows > 0 && cols > 0 ? static_cast<long long>(rows) * cols : 0;
  if (count > INT_MAX) throw ConditionException(TypeName<Matrix>::Get() + ": Mem");
  const int n = static_cast<int>(count);
  if (n <= kInlineSize) {
    // A heap block already held is kept for a later, larger shape.
    m_Data = m_Inline;
  } else {
    if (n > m_HeapSize) {
      double* heap = new (std::nothrow) double[static_cast<size_t>(n)];
      if (!heap) throw ConditionException(TypeName<Matrix>::Get() + ": Mem");
      // The old block goes only once the new one exists, so a failed allocation leaves the matrix
      // unchanged.
      Release();
      m_Heap = heap;
      m_HeapSize = n;
    }
    m_Data = m_Heap;
  }
  m_Rows = rows > 0 ? rows : 0;
  m_Cols = cols > 0 ? cols : 0;
  m_Count = n;
}

void Matrix::Release() {
  delete[] m_Heap;
  m_Heap = nullptr;
  m_HeapSize = 0;
  m_Data = m_Inline;
}
