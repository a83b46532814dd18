/*
 * Checks the fixed-width text that PlanText writes for a shift plan: a 64-byte head with the
 * rating, then 512 bytes per week with cell names, week hours and one 8-byte group of day marks
 * per criterion. Each test builds a ShiftTable from the fixture's helpers, lets PlanText fill a
 * buffer and compares bytes at computed offsets. Buffers are pre-filled with 'x', so a byte the
 * writer left alone can be told from one it blanked.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlanText.h"
#include "RatingValue.h"
#include "Shift.h"
#include "ShiftTable.h"

namespace {

class PlanTextTest : public ::testing::Test {
 protected:
  // The durations are picked for the hour sums: S brings in half hours, L pushes a full week past
  // 99 hours, Q gives a sum below one hour, and * adds nothing although its name is printed.
  static void SetUpTestSuite() {
    Shift::Define(ShiftName("*"), Shift::Free, ShiftTime(0, 0), ShiftDuration());
    Shift::Define(ShiftName("F"), Shift::Early, ShiftDuration(8, 0));
    Shift::Define(ShiftName("S"), Shift::Late, ShiftDuration(7, 30));
    Shift::Define(ShiftName("N1"), Shift::Night, ShiftTime(22, 0), ShiftDuration(8, 0));
    Shift::Define(ShiftName("L"), Shift::Other, ShiftDuration(15, 0));
    Shift::Define(ShiftName("Q"), Shift::Other, ShiftDuration(0, 5));
  }

  // A plan from rows of cell names ("" for an empty cell).
  static ShiftTable Cells(const std::vector<std::vector<std::string>>& rows) {
    ShiftTable table;
    table.Resize(static_cast<int>(rows.size()), 7);
    // Each row needs seven entries, since rows[w][d] is read unchecked. An empty name leaves the
    // cell unset, which differs from "*", a free shift that is set.
    for (int w = 0; w < static_cast<int>(rows.size()); ++w)
      for (int d = 0; d < 7; ++d)
        if (!rows[w][d].empty()) table.Cell(w, Week_Day(d)).Set(Shift(ShiftName(rows[w][d])));
    // Has to follow the loop, because the expected hours are sums over the cells set there.
    table.ComputeWeekHours();
    return table;
  }

  // A default RatingValue is unrated and prints a blank head, so the base is set and the sum
  // cleared before adding. Place 1 has weight base^0, so Rated(1234) is worth 1234 whatever the
  // base.
  static RatingValue Rated(int value) {
    RatingValue r;
    r.SetBase(PlanRatingBase);
    r.Clear();
    r.Add(1, value);
    return r;
  }

  // Violation days: for each criterion index its (week, day) marks.
  static VECTOR<VECTOR<bool>> Marks(int weeks, const std::vector<std::vector<std::pair<int, int>>>& marks) {
    VECTOR<VECTOR<bool>> days(static_cast<int>(marks.size()));
    for (int j = 0; j < static_cast<int>(marks.size()); ++j) {
      days[j].Alloc(7 * weeks);
      // Days are numbered through the whole plan: week 1, day 2 becomes flag 7 * 1 + 2 = 9.
      for (const auto& [w, d] : marks[j]) days[j][7 * w + d] = true;
    }
    return days;
  }

  // A buffer of `total` bytes of 'x' of which the writer is given `size`.
  static std::string Write(const ShiftTable& plan, int weeks, int size, int total) {
    // total must not be less than size, or the writer would be told of room the string lacks. Any
    // surplus keeps its 'x' and exposes an overrun.
    std::string buffer(static_cast<std::size_t>(total), 'x');
    PlanText text(buffer.data(), size);
    text.WritePlan(plan, weeks);
    return buffer;
  }
};

TEST_F(PlanTextTest, LayoutOfAnArchivedPlan) {
  const ShiftTable cells = Cells({{"F", "S", "N1", "", "*", "F", "F"}, {"L", "L", "L", "L", "L", "L", "L"}});
  const ShiftTable plan(Rated(1234), cells, Marks(2, {{{1, 2}}, {}, {{0, 6}, {1, 0}}}), 3);
  const int size = static_cast<int>(PlanText::Length(2));
  const std::string out = Write(plan, 2, size, size + 8);

  std::string expected(static_cast<std::size_t>(size), ' ');
  expected.replace(0, 14, "          1234");
  const std::size_t w0 = 64, w1 = 64 + 512;
  expected.replace(w0, 14, "F S N1  * F F ");
  // 8:00 + 7:30 + 8:00 + 0 + 0 + 8:00 + 8:00, the empty and the free day adding nothing.
  expected.replace(w0 + 16, 4, "3930");  // 39:30
  expected.replace(w1, 14, "L L L L L L L ");
  expected.replace(w1 + 16, 4, "1050");  // 105:00, the first four of five digits
  // A mark sits at week start + 64 + 8 * criterion + day, here 576 + 64 + 0 + 2 = 642.
  expected[w1 + 64 + 8 * 0 + 2] = '*';
  expected[w0 + 64 + 8 * 2 + 6] = '*';
  expected[w1 + 64 + 8 * 2 + 0] = '*';
  expected += "xxxxxxxx";  // nothing beyond the given size
  EXPECT_EQ(out, expected);
}

TEST_F(PlanTextTest, UnratedHeadStaysBlankAndHoursArePadded) {
  const ShiftTable cells = Cells({{"Q", "", "", "", "", "", ""}});
  const ShiftTable plan(RatingValue(), cells, Marks(1, {}), 0);
  const std::string out = Write(plan, 1, static_cast<int>(PlanText::Length(1)), static_cast<int>(PlanText::Length(1)));
  EXPECT_EQ(out.substr(0, 64), std::string(64, ' '));
  EXPECT_EQ(out.substr(64, 20), "Q               0005");
}

TEST_F(PlanTextTest, RatingTextFormsInTheHead) {
  const ShiftTable cells = Cells({{"F", "F", "F", "F", "F", "*", "*"}});
  RatingValue worst(RatingValue::AtWorst);
  const ShiftTable plan(worst, cells, Marks(1, {}), 0);
  const std::string out = Write(plan, 1, static_cast<int>(PlanText::Length(1)), static_cast<int>(PlanText::Length(1)));
  std::string text;
  worst.ToString(text);
  EXPECT_EQ(out.substr(0, text.size()), text);
  EXPECT_EQ(out.substr(text.size(), 64 - text.size()), std::string(64 - text.size(), ' '));
  // With 64 bytes the output ends with the head. A rating of zero still prints its digit in column
  // 13, unlike an unrated plan.
  EXPECT_EQ(Write(ShiftTable(Rated(0), cells, Marks(1, {}), 0), 1, 64, 64),
            std::string(13, ' ') + "0" + std::string(50, ' '));
}

TEST_F(PlanTextTest, MarksOnlyForGroupsThatFitTheWeekBlock) {
  const ShiftTable cells = Cells({{"", "", "", "", "", "", ""}, {"", "", "", "", "", "", ""}});
  std::vector<std::vector<std::pair<int, int>>> marks(60);
  // Group 55 is the last that fits: it starts at 64 + 8 * 55 = 504 and ends the 512-byte block
  // exactly.
  marks[55] = {{0, 0}, {1, 6}};
  marks[56] = {{0, 0}, {1, 0}};  // would land on the next block's cells and past the layout
  marks[59] = {{0, 3}};
  const ShiftTable plan(Rated(1), cells, Marks(2, marks), 60);
  const int size = static_cast<int>(PlanText::Length(2));
  const std::string out = Write(plan, 2, size + 16, size + 16);
  // The 16 bytes beyond the layout belong to the given size, so they are expected blank, not 'x'.
  std::string expected(static_cast<std::size_t>(size + 16), ' ');
  expected[13] = '1';
  expected.replace(64 + 16, 4, "0000");
  expected.replace(64 + 512 + 16, 4, "0000");
  expected[64 + 64 + 8 * 55] = '*';
  expected[64 + 512 + 64 + 8 * 55 + 6] = '*';
  EXPECT_EQ(out, expected);
}

TEST_F(PlanTextTest, MarksStopAtTheCriterionCountAndTheStoredDays) {
  const ShiftTable cells = Cells({{"", "", "", "", "", "", ""}});
  // Three rows of days held, the count says two; a row shorter than the week is read as far as it goes.
  VECTOR<VECTOR<bool>> days = Marks(1, {{{0, 1}}, {{0, 2}}, {{0, 3}}});
  days[1].Resize(3);
  const ShiftTable plan(Rated(1), cells, days, 2);
  const std::string out = Write(plan, 1, static_cast<int>(PlanText::Length(1)), static_cast<int>(PlanText::Length(1)));
  // Criterion 0 marks byte 1 and criterion 1 byte 8 + 2 = 10; its shortened row still holds day 2.
  // Byte 16 + 3 = 19 stays blank because the third row is beyond the count.
  EXPECT_EQ(out.substr(128, 24), " *        *             ");
}

TEST_F(PlanTextTest, NeverWritesPastTheBuffer) {
  const ShiftTable cells = Cells({{"F", "S", "N1", "", "*", "F", "F"}, {"L", "L", "L", "L", "L", "L", "L"}});
  const ShiftTable plan(Rated(1234), cells, Marks(2, {{{0, 0}}}), 1);
  // The sizes cut inside the rating (1, 10), after the head (64), inside the cells (70) and the
  // hours (82), just before and just after the mark at byte 128, and inside week 1 (600).
  for (const int size : {0, 1, 10, 64, 70, 82, 128, 129, 600}) {
    const std::string out = Write(plan, 2, size, 1300);
    const std::string full = Write(plan, 2, 1300, 1300);
    EXPECT_EQ(out.substr(0, static_cast<std::size_t>(size)), full.substr(0, static_cast<std::size_t>(size))) << size;
    EXPECT_EQ(out.substr(static_cast<std::size_t>(size)), std::string(1300 - static_cast<std::size_t>(size), 'x'))
        << size;
  }
  // A null buffer with a positive size and a real buffer with a negative size must both end in no
  // write at all.
  PlanText none(nullptr, 100);
  none.WritePlan(plan, 2);
  std::string buffer(10, 'x');
  PlanText negative(buffer.data(), -5);
  negative.WritePlan(plan, 2);
  EXPECT_EQ(buffer, std::string(10, 'x'));
}

TEST_F(PlanTextTest, PiecesForTheCurrentTables) {
  // Cells of one table, hours of another, no marks: rows the table lacks stay blank.
  const ShiftTable working = Cells({{"S", "S", "", "", "", "", ""}});
  std::string buffer(PlanText::Length(2), 'x');
  PlanText text(buffer.data(), static_cast<int>(buffer.size()));
  text.WriteHead(Rated(7));
  for (int w = 0; w < 2; ++w) {
    text.WriteCells(w, working);
    text.WriteWeekHours(w, ShiftDuration(40, 0));
  }
  EXPECT_EQ(buffer.substr(0, 14), "             7");
  EXPECT_EQ(buffer.substr(64, 20), "S S             4000");
  EXPECT_EQ(buffer.substr(64 + 512, 20), "                4000");
  // The buffer began as 'x', so this also shows that bytes without content were blanked even
  // though no marks were written.
  EXPECT_EQ(buffer.find_first_not_of(" 0147S"), std::string::npos);
}

}  // namespace
