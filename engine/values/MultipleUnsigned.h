// An unsigned number of N digits in base 2^32 with checked arithmetic.
//
// Digits are assigned from the most significant down: `x = high, low;`
// assigns two digits. Arithmetic refuses a number whose digits are not all
// assigned and refuses to wrap.
#pragma once

#include <cstdint>

#include "MultipleUnsignedException.h"
#include "SORT.h"

template <int N>
class MultipleUnsigned : public SORT<MultipleUnsigned<N>> {
  static_assert(N >= 1, "a number needs at least one digit");

 public:
  constexpr MultipleUnsigned() = default;
  constexpr MultipleUnsigned(const MultipleUnsigned&) = default;
  MultipleUnsigned& operator=(const MultipleUnsigned&) = default;

  int Compare(const MultipleUnsigned& other) const override {
    for (int i = 0; i < N; ++i) {
      if (m_Digits[i] != other.m_Digits[i]) return m_Digits[i] < other.m_Digits[i] ? -1 : 1;
    }
    return 0;
  }
  bool operator==(const MultipleUnsigned& other) const override {
    for (int i = 0; i < N; ++i) {
      if (m_Digits[i] != other.m_Digits[i]) return false;
    }
    return true;
  }
  ~MultipleUnsigned() override = default;

  // Sets the most significant digit; the others wait for the comma.
  MultipleUnsigned& operator=(std::uint32_t mostSignificant) {
    m_Digits[0] = mostSignificant;
    m_Assigned = 1;
    return *this;
  }
  // Sets the next less significant digit.
  MultipleUnsigned& operator,(std::uint32_t next) {
    if (m_Assigned < 1 || m_Assigned >= N) throw MultipleUnsignedOperatorComma();
    m_Digits[m_Assigned++] = next;
    return *this;
  }

  MultipleUnsigned& operator+=(const MultipleUnsigned& other) {
    RequireComplete(other);
    std::uint32_t result[N];
    std::uint64_t carry = 0;
    for (int i = N - 1; i >= 0; --i) {
      const std::uint64_t sum = std::uint64_t{m_Digits[i]} + other.m_Digits[i] + carry;
      result[i] = static_cast<std::uint32_t>(sum);
      carry = sum >> 32;
    }
    if (carry != 0) throw MultipleUnsignedOverflow();
    for (int i = 0; i < N; ++i) m_Digits[i] = result[i];
    return *this;
  }

  // Digit i counted from the most significant (0) down.
  std::uint32_t Digit(int i) const { return m_Digits[i]; }
  int Assigned() const { return m_Assigned; }
  bool IsComplete() const { return m_Assigned == N; }

 protected:
  // A fully assigned number of two digits.
  constexpr MultipleUnsigned(std::uint32_t high, std::uint32_t low) requires(N == 2)
      : m_Digits{high, low}, m_Assigned(2) {}

  void Subtract(const MultipleUnsigned& other) {
    RequireComplete(other);
    std::uint32_t result[N];
    std::uint32_t borrow = 0;
    for (int i = N - 1; i >= 0; --i) {
      const std::uint64_t take = std::uint64_t{other.m_Digits[i]} + borrow;
      result[i] = static_cast<std::uint32_t>(std::uint64_t{m_Digits[i]} - take);
      borrow = m_Digits[i] < take ? 1 : 0;
    }
    if (borrow != 0) throw MultipleUnsignedOverflow();
    for (int i = 0; i < N; ++i) m_Digits[i] = result[i];
  }

  void RequireComplete(const MultipleUnsigned& other) const {
    if (m_Assigned != N || other.m_Assigned != N) throw MultipleUnsignedNotInitialized();
  }

 private:
  std::uint32_t m_Digits[N] = {};
  int m_Assigned = 0;
};
