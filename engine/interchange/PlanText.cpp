/*
 * Lays the plan text out at fixed offsets in a buffer the constructor has filled with blanks, so
 * whatever a writer leaves out stays blank. The writers compute an offset and pass their text to
 * Put, which alone copies into the buffer and cuts at its end. WritePlan runs them for a whole
 * plan; the order doesn't matter, since their areas don't overlap.
 */
#include "PlanText.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>

#include "RatingValue.h"
#include "ShiftDuration.h"
#include "ShiftTable.h"
#include "Week_Day.h"

namespace {

// "%02d" of a value that is never negative.
void AppendTwoDigits(std::string& out, int value) {
  char digits[16];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  const std::size_t length = static_cast<std::size_t>(result.ptr - digits);
  // 7 becomes "07", while 120 keeps its three digits.
  if (length < 2) out.push_back('0');
  out.append(digits, length);
}

}  // namespace

PlanText::PlanText(char* buffer, int size)
    : m_Buffer(size > 0 ? buffer : nullptr), m_Size(buffer && size > 0 ? static_cast<std::size_t>(size) : 0) {
  if (m_Size > 0) std::memset(m_Buffer, ' ', m_Size);
}

void PlanText::Put(std::size_t offset, std::string_view text) {
  // Has to come before the subtraction, which is unsigned and would wrap to a huge length for an
  // offset past the end.
  if (offset >= m_Size) return;
  const std::size_t length = std::min(text.size(), m_Size - offset);
  std::memcpy(m_Buffer + offset, text.data(), length);
}

void PlanText::WriteHead(const RatingValue& rating) {
  if (!rating.IsRated()) return;
  std::string text;
  rating.ToString(text);
  Put(0, std::string_view(text).substr(0, HeadLength));
}

void PlanText::WriteCells(int week, const ShiftTable& table) {
  if (week < 0 || week >= table.GetRows()) return;
  const std::size_t start = WeekStart(week);
  if (start >= m_Size) return;
  char cells[2 * Week_Day::DaysPerWeek];
  std::memset(cells, ' ', sizeof cells);
  // The local row holds two characters for 7 days, so a table with more columns must not write
  // beyond it; with fewer, the rest stays blank.
  const int days = std::min(table.GetCols(), static_cast<int>(Week_Day::DaysPerWeek));
  for (int d = 0; d < days; ++d) {
    const Shift& shift = table.Cell(week, Week_Day(d)).GetShift();
    if (shift.IsEmpty()) continue;
    const ShiftName name = shift.GetName();
    const std::string& text = name.Text();
    std::memcpy(cells + 2 * d, text.data(), std::min<std::size_t>(text.size(), 2));
  }
  Put(start, std::string_view(cells, sizeof cells));
}

void PlanText::WriteWeekHours(int week, const ShiftDuration& hours) {
  if (week < 0) return;
  int h = 0;
  int m = 0;
  hours.SplitHoursMinutes(h, m);
  std::string text;
  AppendTwoDigits(text, h);
  AppendTwoDigits(text, m);
  // 8 hours and 5 minutes give "0805", at offset 64 + 16 = 80 for week 0.
  Put(WeekStart(week) + HoursOffset, std::string_view(text).substr(0, 4));
}

void PlanText::WriteMarks(int week, const ShiftTable& plan) {
  if (week < 0) return;
  const VECTOR<VECTOR<bool>>& errorDays = plan.GetErrorDays();
  const int groups = std::min({plan.GetCriterionCount(), errorDays.GetSize(), MarkGroups});
  const std::size_t start = WeekStart(week) + MarkOffset;
  for (int j = 0; j < groups; ++j) {
    const VECTOR<bool>& days = errorDays[j];
    for (int d = 0; d < Week_Day::DaysPerWeek; ++d) {
      const int flag = Week_Day::DaysPerWeek * week + d;
      // The flags run through the plan day by day: week 2, day 2 is flag 7 * 2 + 2 = 16. For
      // criterion 1 its mark goes to 64 + 1024 + 64 + 8 + 2 = 1162. The size check treats days
      // without a flag as unmarked.
      if (flag < days.GetSize() && days[flag]) Put(start + MarkGroupLength * static_cast<std::size_t>(j) + d, "*");
    }
  }
}

void PlanText::WritePlan(const ShiftTable& plan, int weeks) {
  WriteHead(plan.GetRating());
  for (int w = 0; w < weeks && WeekStart(w) < m_Size; ++w) {
    WriteCells(w, plan);
    WriteWeekHours(w, plan.GetWeekHours(w));
    WriteMarks(w, plan);
  }
}
