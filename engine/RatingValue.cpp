#include "RatingValue.h"

#include <charconv>
#include <cmath>
#include <cstddef>

namespace {

// The powers of the two rating bases, computed once with std::pow so that
// a looked-up power is the very value std::pow gives.
class BasePowers {
public:
  static constexpr int Count = 64;

  BasePowers() {
    for (int k = 0; k < Count; ++k) {
      m_Search[k] = std::pow(static_cast<double>(SearchRatingBase), k);
      m_Plan[k] = std::pow(static_cast<double>(PlanRatingBase), k);
    }
  }

  double Of(double base, int k) const {
    if (k < Count) {
      if (base == SearchRatingBase) return m_Search[k];
      if (base == PlanRatingBase) return m_Plan[k];
    }
    return std::pow(base, k);
  }

private:
  double m_Search[Count];
  double m_Plan[Count];
};

double Power(double base, int k) {
  static const BasePowers powers;
  return powers.Of(base, k);
}

}  // namespace

double RatingValue::Weight(int rank, int count) const {
  if (count <= 0) return 0.0;
  const int power = rank - 1;
  if (power >= 0) return count * Power(m_Base, power);
  // A rank below 1 divides; with no base set there is nothing to divide by.
  if (m_Base == 0.0) return 0.0;
  return count / Power(m_Base, -power);
}

bool RatingValue::operator==(const RatingValue& other) const {
  return std::fabs(m_Value - other.m_Value) < RatingTolerance;
}

std::string RatingText(double value) {
  // Not rated, and anything that is no finite number.
  if (!(value > RatedThreshold) || !std::isfinite(value)) return "???";
  char buffer[256];
  if (value > RatingTextLimit) {
    // "%e"
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 6);
    return std::string(buffer, result.ptr);
  }
  // "%14.0f": whole number, right-aligned in 14 characters.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 0);
  std::string text(buffer, result.ptr);
  constexpr std::size_t width = 14;
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}
