// How bad a plan or a partial plan is: violation counts weighted by powers of
// a base. Lower is better; ratings compare with an absolute tolerance.
#pragma once

#include <limits>
#include <string>

#include "TypeName.h"

// Value of a rating that was never computed.
inline constexpr double NotRated = -100.0;
// IsRated holds only above it.
inline constexpr double RatedThreshold = NotRated + 0.0001;
// Marks a choice as impossible.
inline constexpr double WorstRating = std::numeric_limits<double>::max();
// IsWorst holds only above it.
inline constexpr double WorstThreshold = 1e308;
// Absolute tolerance of every comparison of two ratings.
inline constexpr double RatingTolerance = 0.001;
// Base of the interim ratings of the search.
inline constexpr int SearchRatingBase = 10;
// Base of the rating of a finished plan.
inline constexpr int PlanRatingBase = 100;
// Largest value the rating text writes in fixed-point form.
inline constexpr double RatingTextLimit = 99999999999999.0;

// "???" when not rated, "%e" above the limit, else "%14.0f"; C locale.
std::string RatingText(double value);

// The weight of one violation for a fixed base and rank, base^(rank - 1),
// computed once: weighing a count then gives exactly RatingValue::Weight.
class RankWeight {
 public:
  // Weighs every count as 0.
  RankWeight() = default;
  RankWeight(double base, int rank);

  // count x base^(rank - 1); 0 when count <= 0.
  double Of(int count) const {
    if (count <= 0) return 0.0;
    return m_Divides ? count / m_Power : count * m_Power;
  }

 private:
  // base^|rank - 1|; a rank below 1 divides by it.
  double m_Power = 0.0;
  bool m_Divides = false;
};

class RatingValue {
 public:
  struct WorstTag {
    explicit WorstTag() = default;
  };
  static constexpr WorstTag AtWorst{};

  RatingValue() = default;
  // Value WorstRating, base 0.
  explicit RatingValue(WorstTag) : m_Value(WorstRating) {}
  RatingValue(const RatingValue&) = default;
  RatingValue& operator=(const RatingValue&) = default;
  virtual ~RatingValue() = default;

  void SetBase(int base) { m_Base = base; }
  void Clear() { m_Value = 0.0; }
  void Unrate() {
    m_Value = NotRated;
    m_Base = 0.0;
  }
  void SetWorst() { m_Value = WorstRating; }

  // count x base^(rank - 1); 0 when count <= 0.
  double Weight(int rank, int count) const;
  void Add(int rank, int count) { m_Value += Weight(rank, count); }
  // The same with the weight of the rank computed beforehand.
  void Add(const RankWeight& weight, int count) { m_Value += weight.Of(count); }
  RatingValue& operator+=(const RatingValue& other) {
    m_Value += other.m_Value;
    return *this;
  }
  // Division by 0 leaves the value as it is.
  RatingValue& operator/=(int n) {
    if (n != 0) m_Value /= n;
    return *this;
  }
  RatingValue Average(int n) const {
    RatingValue average(*this);
    average /= n;
    return average;
  }

  double GetValue() const { return m_Value; }
  double GetBase() const { return m_Base; }
  bool IsRated() const { return m_Value > RatedThreshold; }
  bool IsWorst() const { return m_Value > WorstThreshold; }

  bool operator<(const RatingValue& other) const { return m_Value < other.m_Value - RatingTolerance; }
  bool operator>(const RatingValue& other) const { return other < *this; }
  bool operator==(const RatingValue& other) const;
  bool operator!=(const RatingValue& other) const { return !(*this == other); }

  // Replaces out by the rating text of the value.
  void ToString(std::string& out) const { out = RatingText(m_Value); }

 private:
  double m_Value = NotRated;
  double m_Base = 0.0;
};

DRAVENKOR_TYPE_NAME(RankWeight);
DRAVENKOR_TYPE_NAME(RatingValue);
