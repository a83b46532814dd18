#include "RatingValue.h"

#include <charconv>
#include <cmath>
#include <cstddef>

RankWeight::RankWeight(double base, int rank) {
  const int power = rank - 1;
  if (power >= 0) {
    m_Power = std::pow(base, power);
  } else if (base != 0.0) {
    // A rank below 1 divides; with no base set there is nothing to divide
    // by and every count weighs 0.
    m_Power = std::pow(base, -power);
    m_Divides = true;
  }
}

double RatingValue::Weight(int rank, int count) const {
  if (count <= 0) return 0.0;
  return RankWeight(m_Base, rank).Of(count);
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
