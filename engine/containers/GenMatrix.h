// Two-dimensional array stored row by row: cell (r, c) is element cols * r + c.
// No range tests: callers keep indices within rows and cols.
#pragma once

#include <algorithm>
#include <climits>
#include <new>
#include <stdexcept>
#include <string>

#include "ConditionException.h"
#include "TypeName.h"

template <class T>
class GenMatrix;

template <class T>
struct TypeName<GenMatrix<T>> {
  static std::string Get() { return "class GenMatrix<" + TypeName<T>::Get() + ">"; }
};

template <class T>
class GenMatrix {
 public:
  GenMatrix() = default;
  GenMatrix(const GenMatrix& other) { *this = other; }
  virtual ~GenMatrix() { delete[] m_Cells; }
  // Same rows, same cols and every cell equal.
  virtual bool operator==(const GenMatrix& other) const {
    if (m_Rows != other.m_Rows || m_Cols != other.m_Cols) return false;
    return std::equal(m_Cells, m_Cells + CellCount(), other.m_Cells);
  }

  GenMatrix& operator=(const GenMatrix& other) {
    if (&other == this) return *this;
    Resize(other.m_Rows, other.m_Cols);
    std::copy(other.m_Cells, other.m_Cells + other.CellCount(), m_Cells);
    return *this;
  }

  // A size that fits the storage keeps the old cell contents; a larger one
  // gets fresh default-made cells. When the memory cannot be had the matrix
  // is left 0 x 0 without storage and ConditionException ": Mem" is thrown.
  void Resize(int rows, int cols) {
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    const long long cells = static_cast<long long>(rows) * cols;
    if (cells > m_Allocated) Free();
    if (cells > INT_MAX) OutOfMemory();
    m_Rows = rows;
    m_Cols = cols;
    if (!m_Cells && cells > 0) {
      try {
        m_Cells = new T[static_cast<std::size_t>(cells)]();
      } catch (const std::bad_alloc&) {
        OutOfMemory();
      } catch (const std::length_error&) {
        OutOfMemory();
      }
      m_Allocated = static_cast<int>(cells);
    }
  }

  T& operator()(int r, int c) { return m_Cells[m_Cols * r + c]; }
  const T& operator()(int r, int c) const { return m_Cells[m_Cols * r + c]; }

  int GetRows() const { return m_Rows; }
  int GetCols() const { return m_Cols; }
  // The number of cells the storage holds.
  int GetAllocated() const { return m_Allocated; }

 private:
  int CellCount() const { return m_Rows * m_Cols; }

  void Free() {
    delete[] m_Cells;
    m_Cells = nullptr;
    m_Allocated = 0;
  }

  [[noreturn]] void OutOfMemory() {
    Free();
    m_Rows = 0;
    m_Cols = 0;
    throw ConditionException(TypeName<GenMatrix>::Get() + ": Mem");
  }

  T* m_Cells = nullptr;
  int m_Rows = 0;
  int m_Cols = 0;
  int m_Allocated = 0;
};
