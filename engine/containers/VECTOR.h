// Counted array on the heap: size element slots, the first used of them in use.
// No range tests: callers keep indices below the size.
#pragma once

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>

#include "ALLOC_PTR.h"
#include "ConditionException.h"
#include "TypeName.h"

class VECTOR_Base {
 public:
  int GetSize() const { return m_Size; }
  int GetUsed() const { return m_Used; }
  // Kept within 0..size.
  void SetUsed(int used) { m_Used = std::clamp(used, 0, m_Size); }

 protected:
  VECTOR_Base() = default;
  VECTOR_Base(const VECTOR_Base&) = default;
  VECTOR_Base& operator=(const VECTOR_Base&) = default;
  ~VECTOR_Base() = default;

  int m_Size = 0;
  int m_Used = 0;
};

template <class T>
class VECTOR;

template <class T>
struct TypeName<VECTOR<T>> {
  static std::string Get() { return "class VECTOR<" + TypeName<T>::Get() + ">"; }
};

template <class T>
class VECTOR : public VECTOR_Base {
 public:
  VECTOR() = default;
  // n default-made elements (none for n < 1); used 0.
  explicit VECTOR(int n) { Alloc(n); }
  VECTOR(const VECTOR& other) { *this = other; }
  virtual ~VECTOR() { delete[] m_Elements; }

  // Keeps a larger array than needed; used := min(other used, other size).
  VECTOR& operator=(const VECTOR& other) {
    if (&other == this) return *this;
    if (other.m_Size > m_Size) Free();
    m_Used = 0;
    if (other.m_Size >= 1) {
      if (!m_Elements) {
        m_Elements = Make(other.m_Size);
        m_Size = other.m_Size;
      }
      std::copy(other.m_Elements, other.m_Elements + other.m_Size, m_Elements);
      m_Used = std::min(other.m_Used, other.m_Size);
    }
    return *this;
  }

  // A fresh array of n default-made elements (none for n < 1); used is kept
  // within the new size.
  void Alloc(int n) {
    const int used = m_Used;
    Free();
    if (n < 1) return;
    m_Elements = Make(n);
    m_Size = n;
    m_Used = std::min(used, n);
  }

  // Keeps the first min(n, size) elements; n < 1 empties the vector.
  void Resize(int n) {
    if (n == m_Size) return;
    if (n < 1) {
      Free();
      return;
    }
    T* fresh = nullptr;
    try {
      fresh = Make(n);
    } catch (...) {
      Free();
      throw;
    }
    const int kept = std::min(n, m_Size);
    try {
      std::copy(m_Elements, m_Elements + kept, fresh);
    } catch (...) {
      delete[] fresh;
      throw;
    }
    const int used = std::min({m_Used, n, m_Size});
    delete[] m_Elements;
    m_Elements = fresh;
    m_Size = n;
    m_Used = used;
  }

  // Assigns the first n elements of another array; used := min(n, otherUsed).
  void CopyElements(int n, int otherUsed, const T* otherElements) {
    if (n > 0) std::copy(otherElements, otherElements + n, m_Elements);
    m_Used = std::clamp(std::min(n, otherUsed), 0, m_Size);
  }

  T& operator[](int i) { return m_Elements[i]; }
  const T& operator[](int i) const { return m_Elements[i]; }

  T* Elements() { return m_Elements; }
  const T* Elements() const { return m_Elements; }
  T* begin() { return m_Elements; }
  T* end() { return m_Elements + m_Size; }
  const T* begin() const { return m_Elements; }
  const T* end() const { return m_Elements + m_Size; }

 private:
  static T* Make(int n) {
    try {
      return new T[n]();
    } catch (const std::bad_alloc&) {
      throw ConditionException(TypeName<VECTOR>::Get() + ": Mem");
    } catch (const std::length_error&) {
      throw ConditionException(TypeName<VECTOR>::Get() + ": Mem");
    }
  }

  void Free() {
    delete[] m_Elements;
    m_Elements = nullptr;
    m_Size = 0;
    m_Used = 0;
  }

  SPTR::ALLOC_PTR<T> m_Owned;
  T* m_Elements = nullptr;
};
