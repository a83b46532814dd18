#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "RatingValue.h"

namespace {

// A rated value built from weights: the sum of count x base^(rank - 1).
RatingValue Weighted(int base, std::vector<std::pair<int, int>> rankCounts) {
  RatingValue r;
  // A new value holds -100, so without this a single {1, 7} would end at -93 instead of 7.
  r.Clear();
  // Has to precede Add, which weighs with the base: under the initial base 0, a count of rank 2
  // would add nothing.
  r.SetBase(base);
  for (auto [rank, count] : rankCounts) r.Add(rank, count);
  return r;
}

std::string Text(const RatingValue& r) {
  // Filled beforehand to show that ToString replaces the text instead of appending to it or
  // leaving it alone.
  std::string out = "old";
  r.ToString(out);
  return out;
}

// The expectations below are written out for these values, so a changed constant stops the build
// here first.
static_assert(NotRated == -100.0 && WorstRating == std::numeric_limits<double>::max());
static_assert(SearchRatingBase == 10 && PlanRatingBase == 100 && RatingTolerance == 0.001);

TEST(RatingValue, NewAndUnratedValuesAreNotRated) {
  RatingValue fresh;
  EXPECT_FALSE(fresh.IsRated());
  EXPECT_EQ(fresh.GetValue(), NotRated);
  EXPECT_EQ(fresh.GetBase(), 0.0);
  EXPECT_EQ(Text(fresh), "???");

  RatingValue r = Weighted(10, {{2, 3}});
  EXPECT_TRUE(r.IsRated());
  // Unrate drops the base as well, unlike Clear, which keeps it.
  r.Unrate();
  EXPECT_FALSE(r.IsRated());
  EXPECT_EQ(r.GetBase(), 0.0);
  EXPECT_EQ(Text(r), "???");
}

// The margin for being rated is much smaller than RatingTolerance: 2 x 10^-4 above NotRated is
// enough, 5 x 10^-5 is not.
TEST(RatingValue, RatedOnlyAboveTheThreshold) {
  RatingValue nearlyNotRated;  // -100 + 0.0002
  nearlyNotRated += Weighted(10, {{-3, 2}});
  EXPECT_NEAR(nearlyNotRated.GetValue(), -99.9998, 1e-9);
  EXPECT_TRUE(nearlyNotRated.IsRated());

  RatingValue belowThreshold;  // -100 + 0.00005
  belowThreshold += Weighted(10, {{-4, 5}});
  EXPECT_FALSE(belowThreshold.IsRated());
}

TEST(RatingValue, WorstRating) {
  const RatingValue worst(RatingValue::AtWorst);
  EXPECT_EQ(worst.GetValue(), WorstRating);
  EXPECT_EQ(worst.GetBase(), 0.0);
  EXPECT_TRUE(worst.IsWorst());
  EXPECT_TRUE(worst.IsRated());
  EXPECT_EQ(Text(worst), "1.797693e+308");

  // The highest rank a double can hold in base 10: 10^308 still lies below WorstRating, about 1.8
  // x 10^308, so a huge sum is not taken for the worst.
  const RatingValue huge = Weighted(10, {{309, 1}});  // 10^308
  EXPECT_FALSE(huge.IsWorst());

  RatingValue r = Weighted(100, {{1, 1}});
  r.SetWorst();
  EXPECT_TRUE(r.IsWorst());
  EXPECT_EQ(r.GetBase(), 100.0);
}

TEST(RatingValue, WeightIsCountTimesBaseToRankMinusOne) {
  struct Case {
    int base, rank, count;
    double weight;
  };
  // Counts of zero or less weigh nothing. With base 0, rank 1 still gives the count, since the
  // power is 0^0 = 1, and the other ranks give 0, even those below 1, where the power alone would
  // be infinite.
  const Case cases[] = {
      {10, 1, 7, 7.0},   {10, 3, 2, 200.0}, {10, 0, 5, 0.5}, {100, 3, 2, 20000.0}, {10, -1, 3, 0.03},
      {100, 0, 1, 0.01}, {10, 1, 0, 0.0},   {10, 0, 0, 0.0}, {10, 5, -3, 0.0},     {10, 0, -3, 0.0},
      {100, 1, 1, 1.0},  {0, 1, 4, 4.0},    {0, 2, 4, 0.0},  {0, 0, 4, 0.0},       {0, -2, 4, 0.0},
  };
  for (const Case& c : cases) {
    RatingValue r;
    r.SetBase(c.base);
    EXPECT_DOUBLE_EQ(r.Weight(c.rank, c.count), c.weight) << c.base << " " << c.rank << " " << c.count;
  }
  // One violation weighs as much as base violations of the next lighter rank.
  const RatingValue base10 = Weighted(10, {});
  EXPECT_EQ(base10.Weight(3, 1), base10.Weight(2, 10));
}

TEST(RatingValue, AddSumsTheWeights) {
  // 7 x 1 + 2 x 100 + 5 x 0.1 + 0 = 207.5.
  const RatingValue r = Weighted(10, {{1, 7}, {3, 2}, {0, 5}, {2, 0}});
  EXPECT_DOUBLE_EQ(r.GetValue(), 207.5);
  EXPECT_EQ(r.GetBase(), 10.0);
}

TEST(RatingValue, ComparisonHasAnAbsoluteToleranceOfAThousandth) {
  const RatingValue five = Weighted(10, {{1, 5}});
  const RatingValue fivePlusTiny = Weighted(10, {{1, 5}, {-3, 4}});   // 5.0004
  const RatingValue fivePlusMore = Weighted(10, {{1, 5}, {-3, 11}});  // 5.0011
  EXPECT_TRUE(five == fivePlusTiny);
  EXPECT_FALSE(five != fivePlusTiny);
  EXPECT_FALSE(five < fivePlusTiny);
  EXPECT_FALSE(fivePlusTiny < five);
  EXPECT_FALSE(five > fivePlusTiny);
  EXPECT_TRUE(five < fivePlusMore);
  EXPECT_TRUE(fivePlusMore > five);
  EXPECT_TRUE(five != fivePlusMore);

  // Absolute, also for large values: 10^12 and 10^12 + 0.01 differ.
  const RatingValue big = Weighted(10, {{13, 1}});
  // Near 10^12 neighbouring doubles lie about 0.0001 apart, so the added 0.01 survives. A
  // tolerance relative to the size would swallow it.
  const RatingValue bigPlus = Weighted(10, {{13, 1}, {-1, 1}});
  EXPECT_TRUE(big < bigPlus);
  EXPECT_FALSE(big == bigPlus);
}

TEST(RatingValue, SumsAndAveragesKeepTheBase) {
  RatingValue ten = Weighted(10, {{2, 1}});
  const RatingValue quarter = ten.Average(4);
  EXPECT_DOUBLE_EQ(quarter.GetValue(), 2.5);
  EXPECT_EQ(quarter.GetBase(), 10.0);
  EXPECT_DOUBLE_EQ(ten.GetValue(), 10.0);

  // The right side has already weighed its count, 1 x 100^1 = 100; just that number is added, and
  // base 10 stays.
  ten += Weighted(100, {{2, 1}});
  EXPECT_DOUBLE_EQ(ten.GetValue(), 110.0);
  EXPECT_EQ(ten.GetBase(), 10.0);
  ten /= 2;
  EXPECT_DOUBLE_EQ(ten.GetValue(), 55.0);
  ten.Clear();
  EXPECT_EQ(ten.GetValue(), 0.0);
  EXPECT_EQ(ten.GetBase(), 10.0);
}

TEST(RatingValue, DivisionByZeroLeavesTheValue) {
  RatingValue r = Weighted(10, {{2, 1}});
  const RatingValue average = r.Average(0);
  EXPECT_DOUBLE_EQ(average.GetValue(), 10.0);
  r /= 0;
  EXPECT_DOUBLE_EQ(r.GetValue(), 10.0);
  RatingValue zero = Weighted(10, {});
  // A plain 0 / 0 would give NaN here, and dividing -100 by 0 an infinity; an unrated value has to
  // stay recognisable as such.
  EXPECT_EQ(zero.Average(0).GetValue(), 0.0);
  EXPECT_EQ(RatingValue().Average(0).GetValue(), NotRated);
}

TEST(RatingText, FixedFormUpToTheLimitAndExponentFormAbove) {
  struct Case {
    double value;
    const char* text;
  };
  // 99999999999999 fills the 14 places exactly, and 1e14 would need a fifteenth. Infinity reads as
  // not rated, whereas WorstRating, the largest finite double, is printed as a number.
  const Case cases[] = {
      {99999999999999.0, "99999999999999"},
      {1e14, "1.000000e+14"},
      {0.0, "             0"},
      {12.4, "            12"},
      {207.5, "           208"},
      {-50.0, "           -50"},
      {1.5e20, "1.500000e+20"},
      {NotRated, "???"},
      {-99.99995, "???"},
      {std::numeric_limits<double>::quiet_NaN(), "???"},
      {std::numeric_limits<double>::infinity(), "???"},
  };
  for (const Case& c : cases) EXPECT_EQ(RatingText(c.value), c.text) << c.value;
}

// The text is that of the C library's "%14.0f" and "%e" in the C locale.
TEST(RatingText, MatchesTheStandardFormats) {
  // The halves test rounding to the even neighbour, 0.5 to 0 and 2.5 to 2; -0.4 keeps its sign as
  // "-0".
  const double values[] = {0.4,  0.5,   1.5,      2.5,  12.5,           123456.789, 99999999999998.5,
                           -0.4, -99.9, 1e14 + 2, 5e15, 1.234567891e30, WorstRating};
  for (double v : values) {
    // Ample, because values above the limit use "%e"; in fixed form WorstRating would take 309
    // digits.
    char expected[256];
    std::snprintf(expected, sizeof expected, v > RatingTextLimit ? "%e" : "%14.0f", v);
    EXPECT_EQ(RatingText(v), expected) << v;
  }
}

// Padding on the left makes the texts sort like numbers, because a space comes before the digits.
// This holds from 0 up to the limit, not for negative values, whose minus sign sorts after a
// space.
TEST(RatingText, FixedTextsOrderAsTheirValues) {
  std::vector<double> values = {0, 3, 12.4, 99, 100, 2500, 70000, 123456789, 99999999999999.0};
  std::vector<std::string> texts;
  for (double v : values) texts.push_back(RatingText(v));
  for (const std::string& t : texts) EXPECT_EQ(t.size(), 14u) << t;
  EXPECT_TRUE(std::is_sorted(texts.begin(), texts.end()));
}

TEST(RatingText, IgnoresTheProcessLocale) {
  const char* german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  if (!german) german = std::setlocale(LC_NUMERIC, "de_DE");
  // Both attempts failed and so left the locale unchanged; there is nothing to restore before
  // skipping.
  if (!german) GTEST_SKIP() << "no German locale installed";
  const std::string text = RatingText(1.5e20);
  // The locale belongs to the whole process, so it is put back before the check and the tests that
  // follow.
  std::setlocale(LC_NUMERIC, "C");
  EXPECT_EQ(text, "1.500000e+20");
}

}  // namespace
