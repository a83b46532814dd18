/*
 * Checks two-digit unsigned arithmetic and the millisecond durations, clock times and shift
 * lengths built on it. The first tests set the high and low 32-bit digits directly to hit carries,
 * borrows, overflow and digits that were never assigned. The later ones flatten a result into a
 * single 64-bit count and compare it with a sum done in plain integers. Most tests walk a local
 * table of cases and then try the throwing inputs separately.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "Duration.h"
#include "ShiftDuration.h"
#include "Time.h"

namespace {

constexpr std::uint32_t Max = std::numeric_limits<std::uint32_t>::max();

// The high digit is widened before the shift, because shifting a 32-bit value by 32 is undefined.
// High 1 and low 3,432,704 give 4,294,967,296 + 3,432,704 = 4,298,400,000.
std::uint64_t Ms(const Duration& d) { return (std::uint64_t{d.High()} << 32) | d.Low(); }

// 64-bit factors keep the expected products from wrapping: 1194 * H is already above the 32-bit
// maximum.
constexpr std::uint64_t H = 3'600'000;
constexpr std::uint64_t Min = 60'000;

TEST(MultipleUnsignedTest, AdditionCarriesAndOverflows) {
  struct Case {
    std::uint32_t ah, al, bh, bl;
    std::uint32_t rh, rl;
  };
  // In the second case Max + Max is 2 * 2^32 - 2, which leaves a carry of 1 and a low digit of Max
  // - 1.
  const Case cases[] = {
      {0, Max, 0, 1, 1, 0},          // carry into the high digit
      {0, Max, 0, Max, 1, Max - 1},  // carry with the other digit taken once
      {0, Max, 5, Max, 6, Max - 1},  // carry added to a high digit
      {7, 100, 2, 50, 9, 150},       // no carry
      {Max - 1, Max, 0, 1, Max, 0},  // carry fills the top digit
  };
  for (const Case& c : cases) {
    Duration a(c.ah, c.al);
    a += Duration(c.bh, c.bl);
    EXPECT_EQ(a.High(), c.rh) << c.ah << "," << c.al << " + " << c.bh << "," << c.bl;
    EXPECT_EQ(a.Low(), c.rl) << c.ah << "," << c.al << " + " << c.bh << "," << c.bl;
  }

  Duration top(Max, Max);
  EXPECT_THROW(top += Duration(0, 1), MultipleUnsignedOverflow);
  // Here the high digits overflow by themselves, with no carry from the low ones.
  Duration high(Max, 0);
  EXPECT_THROW(high += Duration(1, 0), MultipleUnsignedOverflow);
  EXPECT_EQ(high, Duration(Max, 0)) << "a failed addition leaves the target";
}

TEST(MultipleUnsignedTest, SubtractionBorrowsAndNeverGoesBelowZero) {
  struct Case {
    std::uint32_t ah, al, bh, bl;
    std::uint32_t rh, rl;
  };
  // In the third case 3 - 7 wraps to 2^32 - 4, which is Max - 3, and the borrow makes the high
  // digit 5 - 2 - 1 = 2.
  const Case cases[] = {
      {1, 0, 0, 1, 0, Max},      // borrow from the high digit
      {1, 0, 0, Max, 0, 1},      // borrow with the other digit taken once
      {5, 3, 2, 7, 2, Max - 3},  // borrow and a high digit
      {9, 150, 2, 50, 7, 100},   // no borrow
      {3, 3, 3, 3, 0, 0},        // to zero
  };
  for (const Case& c : cases) {
    Duration a(c.ah, c.al);
    a -= Duration(c.bh, c.bl);
    EXPECT_EQ(a.High(), c.rh) << c.ah << "," << c.al << " - " << c.bh << "," << c.bl;
    EXPECT_EQ(a.Low(), c.rl) << c.ah << "," << c.al << " - " << c.bh << "," << c.bl;
  }

  Duration halfHour = MakeDuration(0, 30);
  EXPECT_THROW(halfHour -= Duration::Hour, MultipleUnsignedOverflow);
  Duration zero;
  EXPECT_THROW(zero -= Duration::Millisecond, MultipleUnsignedOverflow);
  // The high digits cancel to 0, so the borrow needed for 0 - 1 in the low digit has nothing left
  // to take from.
  Duration one(1, 0);
  EXPECT_THROW(one -= Duration(1, 1), MultipleUnsignedOverflow);
}

TEST(MultipleUnsignedTest, CommaProtocolAssignsFromTheTop) {
  Duration d;
  // Assignment binds tighter than the comma, so 0 goes to the high digit first and the comma then
  // supplies the low one.
  d = 0u, 3'600'000u;
  EXPECT_TRUE(d.IsComplete());
  EXPECT_EQ(d, Duration::Hour);

  Duration half;
  half = 4u;  // only the high digit
  EXPECT_EQ(half.Assigned(), 1);
  EXPECT_FALSE(half.IsComplete());
  Duration sum;
  // An incomplete value is refused on either side of an addition or subtraction, and also when
  // split.
  EXPECT_THROW(sum += half, MultipleUnsignedNotInitialized);
  EXPECT_THROW(half += sum, MultipleUnsignedNotInitialized);
  EXPECT_THROW(half -= sum, MultipleUnsignedNotInitialized);
  EXPECT_THROW(sum -= half, MultipleUnsignedNotInitialized);
  int h = -1, m = -1;
  EXPECT_THROW(half.SplitHoursMinutes(h, m), MultipleUnsignedNotInitialized);

  Duration full;
  full = 1u, 2u;
  // The inner parentheses keep the comma inside one macro argument; without them the preprocessor
  // would see two.
  EXPECT_THROW((full, 3u), MultipleUnsignedOperatorComma);

  // Copies carry the assigned count.
  Duration copy = half;
  EXPECT_EQ(copy.Assigned(), 1);
  // The comma resumes at the first unassigned digit, so 9 lands in the low digit beneath the
  // earlier 4.
  half, 9u;
  EXPECT_TRUE(half.IsComplete());
  EXPECT_EQ(half, Duration(4, 9));
}

TEST(MultipleUnsignedTest, CompareGoesFromTheTopDigit) {
  EXPECT_EQ(Duration(1, 0).Compare(Duration(0, Max)), 1);
  EXPECT_EQ(Duration(0, Max).Compare(Duration(1, 0)), -1);
  EXPECT_EQ(Duration(2, 5).Compare(Duration(2, 5)), 0);
  EXPECT_EQ(Duration(2, 4).Compare(Duration(2, 5)), -1);
  // Neither compare nor equality looks at how many digits were assigned.
  Duration partly(3, 7);
  // This overwrites the high digit only; the low digit keeps its 7 from the constructor.
  partly = 3u;
  EXPECT_TRUE(partly == Duration(3, 7));
}

TEST(DurationTest, ConstantsAndMakeDuration) {
  EXPECT_EQ(Ms(Duration::Hour), H);
  EXPECT_EQ(Ms(Duration::Minute), Min);
  EXPECT_EQ(Ms(Duration::Second), 1000u);
  EXPECT_EQ(Ms(Duration::Millisecond), 1u);

  struct Case {
    unsigned h, m, s, ms;
    std::uint64_t expected;
  };
  // The larger rows sit just past one digit for each unit: 71,582 minutes still fit in 32 bits
  // while 71,583 do not, and 4,294,968 seconds exceed 2^32 milliseconds by 704. The last row needs
  // both digits and the sum of all four products.
  const Case cases[] = {
      {0, 0, 0, 0, 0},
      {0, 99, 0, 0, 99 * Min},
      {7, 59, 59, 999, 7 * H + 59 * Min + 59'999},
      {1193, 0, 0, 0, 1193 * H},          // the last count of one digit
      {1194, 0, 0, 0, 4'298'400'000ull},  // beyond: high 1, low 3,432,704
      {0, 71'583, 0, 0, 71'583 * Min},
      {0, 0, 4'294'968, 0, 4'294'968'000ull},
      {0, 0, 0, Max, Max},
      {Max, Max, Max, Max, std::uint64_t{Max} * (H + Min + 1000 + 1)},
  };
  for (const Case& c : cases) {
    const Duration d = MakeDuration(c.h, c.m, c.s, c.ms);
    EXPECT_EQ(Ms(d), c.expected) << c.h << ":" << c.m << ":" << c.s << "." << c.ms;
    EXPECT_TRUE(d.IsComplete());
  }
  const Duration big = MakeDuration(1194, 0);
  EXPECT_EQ(big.High(), 1u);
  EXPECT_EQ(big.Low(), 3'432'704u);
}

TEST(DurationTest, FromHoursAndSplit) {
  EXPECT_EQ(Ms(Duration::FromHours(0)), 0u);
  EXPECT_EQ(Ms(Duration::FromHours(1)), H);
  EXPECT_EQ(Ms(Duration::FromHours(24)), 24 * H);
  EXPECT_EQ(Ms(Duration::FromHours(5000)), 5000 * H);

  struct Case {
    Duration d;
    int hours, minutes;
  };
  // The 1194:01 case has a nonzero high digit, so the division has to span both digits. Minutes
  // above 59 move into the hours, as 135 becomes 2:15.
  const Case cases[] = {
      {MakeDuration(7, 59, 59, 999), 7, 59},  // truncates, never rounds
      {Duration(), 0, 0},
      {MakeDuration(0, 0, 59, 999), 0, 0},
      {MakeDuration(40, 0), 40, 0},
      {MakeDuration(0, 135), 2, 15},
      {MakeDuration(1194, 1), 1194, 1},
  };
  for (const Case& c : cases) {
    int hours = -1, minutes = -1;
    c.d.SplitHoursMinutes(hours, minutes);
    EXPECT_EQ(hours, c.hours) << Ms(c.d);
    EXPECT_EQ(minutes, c.minutes) << Ms(c.d);
  }
}

TEST(DurationTest, TimesAndShiftDurationsFromHoursAndMinutes) {
  // Hours past 24 are kept rather than wrapped to the next day.
  EXPECT_EQ(Ms(Time(25, 0)), 25 * H);
  EXPECT_EQ(Ms(ShiftTime(25, 0)), 25 * H);
  EXPECT_EQ(Ms(ShiftTime(7, 75)), 7 * H + 75 * Min);
  EXPECT_EQ(Ms(ShiftTime()), 0u);
  EXPECT_EQ(Ms(ShiftDuration(90u)), 90 * Min);
  EXPECT_EQ(Ms(ShiftDuration(8, 30)), 8 * H + 30 * Min);
  ShiftDuration d(8, 0);
  // A plain number assigned to a shift duration means minutes and replaces the whole value, unlike
  // the digit-wise assignment of the base duration.
  d = 45u;
  EXPECT_EQ(Ms(d), 45 * Min);
  EXPECT_TRUE(d.IsComplete());
}

TEST(DurationTest, DurationSince) {
  struct Case {
    unsigned sh, sm, eh, em;
    std::uint64_t expected;
  };
  // When the end lies before the start, the end counts as the next day: 22:00 to 6:00 is 2 h up to
  // midnight plus 6 h.
  const Case cases[] = {
      {6, 0, 6, 0, 0},       // equal times are no length, not 24 h
      {22, 0, 6, 0, 8 * H},  // across midnight
      {0, 0, 24, 0, 24 * H}, {6, 0, 14, 0, 8 * H}, {23, 30, 0, 15, 45 * Min}, {14, 0, 24, 0, 10 * H},
  };
  for (const Case& c : cases) {
    ShiftDuration out;
    ShiftTime(c.eh, c.em).DurationSince(ShiftTime(c.sh, c.sm), out);
    EXPECT_EQ(Ms(out), c.expected) << c.sh << ":" << c.sm << " - " << c.eh << ":" << c.em;
  }
  // A start after both the end and 24:00 cannot be measured.
  ShiftDuration out;
  EXPECT_THROW(ShiftTime(6, 0).DurationSince(ShiftTime(25, 0), out), MultipleUnsignedOverflow);
  // A start beyond 24:00 before a later end is a plain difference.
  ShiftTime(26, 0).DurationSince(ShiftTime(25, 0), out);
  EXPECT_EQ(Ms(out), H);
}

TEST(DurationTest, MidnightSplit) {
  struct Case {
    unsigned sh, sm, dh, dm;
    std::uint64_t onStart, onNext;
  };
  // The start-day share is the smaller of the length and the time left until 24:00; the rest goes
  // to the next day. For 22:00 plus 8 h that is 2 h and 6 h.
  const Case cases[] = {
      {22, 0, 8, 0, 2 * H, 6 * H},  {14, 0, 10, 0, 10 * H, 0},  // ends exactly at 24:00
      {6, 0, 8, 0, 8 * H, 0},       {23, 0, 1, 0, H, 0},       {6, 0, 20, 0, 18 * H, 2 * H}, {0, 0, 0, 0, 0, 0},
      {0, 0, 30, 0, 24 * H, 6 * H}, {24, 0, 0, 0, 0, 0},  // starts at midnight, takes no time
      {23, 59, 0, 2, Min, Min},
  };
  for (const Case& c : cases) {
    // Both outputs start at 99 minutes, so an expected zero passes only if it is really written.
    ShiftDuration onStart(99u), onNext(99u);
    SplitAtMidnight(ShiftTime(c.sh, c.sm), ShiftDuration(c.dh, c.dm), onStart, onNext);
    EXPECT_EQ(Ms(onStart), c.onStart) << c.sh << ":" << c.sm << " + " << c.dh << ":" << c.dm;
    EXPECT_EQ(Ms(onNext), c.onNext) << c.sh << ":" << c.sm << " + " << c.dh << ":" << c.dm;
  }
  ShiftDuration onStart, onNext;
  // A start past 24:00 leaves less than nothing before midnight, which an unsigned duration cannot
  // hold.
  EXPECT_THROW(SplitAtMidnight(ShiftTime(25, 0), ShiftDuration(1, 0), onStart, onNext), MultipleUnsignedOverflow);
}

}  // namespace
