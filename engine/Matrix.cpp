/*
 * Manages the storage behind Matrix. Acquire chooses the inline array or the heap by element
 * count, and Release returns to the inline array. While m_OnHeap is false, m_Data must point into
 * this very object, so assignment copies inline elements and hands over only heap blocks.
 */
#include "Matrix.h"

#include <climits>
#include <cstring>
#include <new>

#include "ConditionException.h"

Matrix::Matrix(int rows, int cols) { Acquire(rows, cols); }

Matrix::Matrix(const Matrix& other) {
  Acquire(other.m_Rows, other.m_Cols);
  // Byte copy: parts of a tableau may not have been written yet.
  if (m_Count > 0) std::memcpy(m_Data, other.m_Data, sizeof(double) * static_cast<size_t>(m_Count));
}

Matrix& Matrix::operator=(const Matrix& other) {
  if (this == &other) return *this;
  if (other.m_Count != m_Count) {
    // Allocates before Release, so a failure throws with this matrix unchanged.
    Matrix copy(other);
    Release();
    if (copy.m_OnHeap) {
      m_Data = copy.m_Data;
      m_OnHeap = true;
      // The temporary gives up the block here, or its destructor would free it.
      copy.m_Data = copy.m_Inline;
      copy.m_OnHeap = false;
    } else {
      m_Data = m_Inline;
      std::memcpy(m_Inline, copy.m_Inline, sizeof(m_Inline));
    }
    m_Count = copy.m_Count;
  } else if (m_Count > 0) {
    std::memcpy(m_Data, other.m_Data, sizeof(double) * static_cast<size_t>(m_Count));
  }
  m_Rows = other.m_Rows;
  m_Cols = other.m_Cols;
  return *this;
}

Matrix::~Matrix() { Release(); }

void Matrix::Acquire(int rows, int cols) {
  // Computed in long long: 50000 x 50000 gives 2500000000, which a 32-bit int cannot hold.
  const long long count = rows > 0 && cols > 0 ? static_cast<long long>(rows) * cols : 0;
  if (count > INT_MAX) throw ConditionException(TypeName<Matrix>::Get() + ": Mem");
  m_Rows = rows > 0 ? rows : 0;
  m_Cols = cols > 0 ? cols : 0;
  m_Count = static_cast<int>(count);
  m_Data = m_Inline;
  m_OnHeap = false;
  if (m_Count > kInlineSize) {
    double* data = new (std::nothrow) double[static_cast<size_t>(m_Count)];
    if (!data) throw ConditionException(TypeName<Matrix>::Get() + ": Mem");
    m_Data = data;
    m_OnHeap = true;
  }
}

void Matrix::Release() {
  if (m_OnHeap) delete[] m_Data;
  m_Data = m_Inline;
  m_OnHeap = false;
}
