/*
 * Checks ShiftTable as a grid of weeks by seven days: storage reuse on resize, hours per week,
 * construction of a rated plan, copying and equality. The fixture registers its shifts once, and
 * the tests then fill cells as plain, fixed or tentative and read them back. Week hours are a
 * computed result, so the tests call ComputeWeekHours after filling the cells and again after a
 * resize. Rated plans are built from a separate working table, which supplies the cells.
 */
#include <gtest/gtest.h>

#include "RatingValue.h"
#include "Shift.h"
#include "ShiftTable.h"

namespace {

// The high half is widened to 64 bits before the shift, because shifting a 32-bit value by 32 is
// undefined.
std::uint64_t Ms(const Duration& d) { return (std::uint64_t{d.High()} << 32) | d.Low(); }
constexpr std::uint64_t H = 3'600'000;

// rank-1 count 1 plus rank-0 count `fraction`, so the value is 1 + fraction / base.
RatingValue Rated(int base, int fraction) {
  RatingValue r;
  r.SetBase(base);
  r.Clear();
  r.Add(1, 1);
  r.Add(0, fraction);
  return r;
}

class ShiftTableTest : public ::testing::Test {
 protected:
  // Runs once before the first test. The fixture's Shift members are built anew for each test by
  // name, so the names must be defined by then.
  static void SetUpTestSuite() {
    Shift::Define("*", Shift::Free, ShiftTime(0, 0), ShiftDuration(0, 0));
    Shift::Define("TF", Shift::Early, ShiftTime(6, 0), ShiftDuration(8, 0));
    Shift::Define("TN", Shift::Night, ShiftTime(22, 0), ShiftDuration(8, 0));
    Shift::Define("TX", Shift::Other, ShiftTime(9, 30), ShiftDuration(4, 15));
  }
  const Shift free_{ShiftName("*")};
  const Shift early{ShiftName("TF")};
  const Shift night{ShiftName("TN")};
  const Shift other{ShiftName("TX")};
};

TEST_F(ShiftTableTest, NewTableIsEmptyAndUnrated) {
  const ShiftTable t;
  EXPECT_EQ(t.GetRows(), 0);
  EXPECT_EQ(t.GetCols(), 0);
  EXPECT_EQ(t.GetAllocated(), 0);
  EXPECT_FALSE(t.GetRating().IsRated());
  EXPECT_EQ(t.GetCriterionCount(), 0);
  EXPECT_EQ(t.GetErrorDays().GetSize(), 0);
  EXPECT_EQ(Ms(t.GetWeekHours(0)), 0u);

  ShiftTable sized;
  sized.Resize(3, 7);
  for (int w = 0; w < 3; ++w) {
    for (int d = 0; d < 7; ++d) {
      const ShiftTableEntry& e = sized.Cell(w, d);
      EXPECT_TRUE(e.IsEmpty());
      EXPECT_FALSE(e.IsFixed());
      EXPECT_FALSE(e.IsTentative());
    }
  }
}

TEST_F(ShiftTableTest, ResizeKeepsCellsWhileTheStorageSuffices) {
  ShiftTable t;
  t.Resize(4, 7);
  // Each row gets a different shift, so a row that came back in the wrong place would show.
  for (int w = 0; w < 4; ++w) t.Cell(w, 0).Set(Shift(w + 1));
  t.Cell(3, 6).SetFixed(night);

  t.Resize(2, 7);
  EXPECT_EQ(t.GetRows(), 2);
  EXPECT_EQ(t.GetAllocated(), 28);
  t.Resize(4, 7);  // old rows 2 and 3 show again
  for (int w = 0; w < 4; ++w) EXPECT_EQ(t.Cell(w, 0).GetShift(), Shift(w + 1)) << w;
  EXPECT_TRUE(t.Cell(3, 6).IsFixed());
  // TablePos takes the day first and Cell(w, d) the row first, so TablePos(6, 3) is Cell(3, 6).
  EXPECT_EQ(t.ShiftAt(TablePos(6, 3)), night);

  t.Resize(4, 7);  // its own size keeps everything
  EXPECT_TRUE(t.Cell(TablePos(6, 3)).IsFixed());
  EXPECT_EQ(t.Cell(2, 0).GetShift(), Shift(3));

  t.Resize(5, 7);  // more than the storage holds: fresh cells
  EXPECT_EQ(t.GetAllocated(), 35);
  for (int w = 0; w < 5; ++w) {
    for (int d = 0; d < 7; ++d) {
      EXPECT_TRUE(t.Cell(w, d).IsEmpty());
      EXPECT_FALSE(t.Cell(w, d).IsFixed());
    }
  }
}

TEST_F(ShiftTableTest, WeekHoursCountWholeShiftsOnTheirStartDay) {
  ShiftTable t;
  t.Resize(3, 7);
  // Row 0: nights Monday to Friday, free weekend.
  for (int d = 0; d < 5; ++d) t.Cell(0, d).Set(night);
  t.Cell(0, 5).Set(free_);
  t.Cell(0, 6).Set(free_);
  // Row 1: a night on Sunday running into row 2's Monday, an early and an
  // empty rest.
  t.Cell(1, 6).Set(night);
  t.Cell(1, 2).SetTentative(early);
  // Row 2: an odd length and empty cells.
  t.Cell(2, 0).SetFixed(other);
  t.Cell(2, 1).Set(other);

  t.ComputeWeekHours();
  EXPECT_EQ(Ms(t.GetWeekHours(0)), 40 * H);
  EXPECT_EQ(Ms(t.GetWeekHours(1)), 16 * H);
  EXPECT_EQ(Ms(t.GetWeekHours(2)), 8 * H + 30 * 60'000);
  int hours = 0, minutes = 0;
  t.GetWeekHours(2).SplitHoursMinutes(hours, minutes);
  EXPECT_EQ(hours, 8);
  EXPECT_EQ(minutes, 30);

  // Recomputed after the table changed size.
  t.Resize(1, 7);
  t.ComputeWeekHours();
  EXPECT_EQ(Ms(t.GetWeekHours(0)), 40 * H);
  EXPECT_EQ(Ms(t.GetWeekHours(1)), 0u);
}

TEST_F(ShiftTableTest, ArchiveConstructorAndCopies) {
  ShiftTable work;
  work.Resize(2, 7);
  work.Cell(0, 0).SetFixed(early);
  work.Cell(1, 3).SetTentative(night);
  work.ComputeWeekHours();

  VECTOR<VECTOR<bool>> marks(2);
  for (VECTOR<bool>& row : marks) {
    row.Alloc(14);
    for (bool& b : row) b = false;
  }
  // Flags are indexed by 7 * row + day, so this is flag 10, the cell of the tentative night.
  marks[1][7 * 1 + 3] = true;

  const ShiftTable plan(Rated(100, 0), work, marks, 2);
  EXPECT_EQ(plan.GetRows(), 2);
  EXPECT_TRUE(plan.Cell(0, 0).IsFixed());
  EXPECT_EQ(plan.ShiftAt(TablePos(3, 1)), night);
  EXPECT_NEAR(plan.GetRating().GetValue(), 1.0, 1e-12);
  EXPECT_EQ(plan.GetCriterionCount(), 2);
  EXPECT_TRUE(plan.GetErrorDays()[1][10]);
  EXPECT_FALSE(plan.GetErrorDays()[0][10]);
  EXPECT_EQ(Ms(plan.GetWeekHours(0)), 8 * H);
  EXPECT_EQ(Ms(plan.GetWeekHours(1)), 8 * H);

  // A full copy carries every field; a cell assignment only the cells.
  ShiftTable copy;
  copy = plan;
  // Equality looks at rating and shifts only, so the remaining fields are checked one by one.
  EXPECT_TRUE(copy == plan);
  EXPECT_EQ(copy.GetCriterionCount(), 2);
  EXPECT_TRUE(copy.GetErrorDays()[1][10]);
  EXPECT_EQ(Ms(copy.GetWeekHours(1)), 8 * H);

  ShiftTable cells;
  cells.AssignCells(plan);
  EXPECT_EQ(cells.GetRows(), 2);
  EXPECT_TRUE(cells.Cell(0, 0).IsFixed());
  EXPECT_TRUE(cells.Cell(1, 3).IsTentative());
  EXPECT_FALSE(cells.GetRating().IsRated());
  EXPECT_EQ(cells.GetCriterionCount(), 0);
}

TEST_F(ShiftTableTest, EqualityUsesTheRatingToleranceAndShiftsOnly) {
  ShiftTable cells;
  cells.Resize(1, 7);
  cells.Cell(0, 0).Set(early);
  ShiftTable flagged;
  flagged.Resize(1, 7);
  // Same shift as in `cells`, but fixed: the equal cases below hold only if the flag is ignored.
  flagged.Cell(0, 0).SetFixed(early);
  const VECTOR<VECTOR<bool>> none;

  struct Case {
    int baseA, fracA, baseB, fracB;
    bool equal;
  };
  // Values are compared across different bases. The differences are 0.0005, 0.002 and 0.0005, so
  // the tolerance must lie between the first two.
  const Case cases[] = {
      {10000, 0, 10000, 5, true},  // 1.0000 and 1.0005
      {1000, 0, 1000, 2, false},   // 1.000 and 1.002
      {1000, 1, 10000, 5, true},   // 1.001 and 1.0005
  };
  for (const Case& c : cases) {
    const ShiftTable a(Rated(c.baseA, c.fracA), cells, none, 0);
    const ShiftTable b(Rated(c.baseB, c.fracB), flagged, none, 0);
    EXPECT_EQ(a == b, c.equal) << c.fracA << "/" << c.baseA << " vs " << c.fracB << "/" << c.baseB;
  }

  const ShiftTable a(Rated(100, 0), cells, none, 0);
  ShiftTable other = a;
  // The ratings stay identical, so this one added shift alone must make the tables unequal.
  other.Cell(0, 1).Set(night);
  EXPECT_FALSE(a == other);
  ShiftTable taller = a;
  taller.Resize(2, 7);
  EXPECT_FALSE(a == taller);
  // Two unrated tables with the same cells are equal.
  EXPECT_TRUE(ShiftTable(RatingValue(), cells, none, 0) == ShiftTable(RatingValue(), flagged, none, 0));
}

}  // namespace
