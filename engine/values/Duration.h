// A length of time in milliseconds, as a checked two-digit number.
#pragma once

#include <cstdint>

#include "MultipleUnsigned.h"

class Duration : public MultipleUnsigned<2> {
 public:
  static const Duration Hour;
  static const Duration Minute;
  static const Duration Second;
  static const Duration Millisecond;

  constexpr Duration() : MultipleUnsigned<2>(0, 0) {}
  constexpr Duration(std::uint32_t high, std::uint32_t low) : MultipleUnsigned<2>(high, low) {}
  constexpr Duration(const Duration&) = default;
  Duration& operator=(const Duration&) = default;
  ~Duration() override = default;

  // Starts the digit-by-digit assignment with the high digit.
  Duration& operator=(std::uint32_t high) {
    MultipleUnsigned<2>::operator=(high);
    return *this;
  }

  // Checked: a duration never goes below 0.
  Duration& operator-=(const Duration& other) {
    Subtract(other);
    return *this;
  }

  static Duration FromHours(unsigned n);

  // Whole hours and the whole minutes left over; seconds are dropped.
  void SplitHoursMinutes(int& hours, int& minutes) const;

  std::uint32_t High() const { return Digit(0); }
  std::uint32_t Low() const { return Digit(1); }
};

// hours * 1 h + minutes * 1 min + seconds * 1 s + milliseconds, exact.
Duration MakeDuration(unsigned hours, unsigned minutes, unsigned seconds = 0, unsigned milliseconds = 0);
