// Plans written as week rows of two-character shift names, for criterion
// tests: {"F F S S N N * ", ...}. "  " is an empty cell.
//
// Shifts: F early 06:00 8 h, L early 06:00 12 h, S late 14:00 8 h,
// N night 22:00 8 h (2 h, then 6 h after midnight), M night 20:00 10:30
// (4 h, then 6:30), X other 09:00 4 h, * free.
#pragma once

#include <string>
#include <vector>

#include "Condition.h"
#include "Shift.h"
#include "ShiftDuration.h"
#include "ShiftTableMaking.h"
#include "TableIterators.h"
#include "Time.h"
#include "VectorStack.h"

namespace weekrows {

struct ShiftDef {
  const char* name;
  Shift::ShiftType type;
  int startMinute;
  int minutes;
};

inline const std::vector<ShiftDef>& Defs() {
  static const std::vector<ShiftDef> defs = {
      {"F", Shift::Early, 6 * 60, 8 * 60},
      {"L", Shift::Early, 6 * 60, 12 * 60},
      {"S", Shift::Late, 14 * 60, 8 * 60},
      {"N", Shift::Night, 22 * 60, 8 * 60},
      {"M", Shift::Night, 20 * 60, 10 * 60 + 30},
      {"X", Shift::Other, 9 * 60, 4 * 60},
      {"*", Shift::Free, 0, 0},
  };
  return defs;
}

inline void DefineShifts() {
  for (const ShiftDef& d : Defs()) {
    Shift::Define(d.name, d.type,
                  ShiftTime(static_cast<unsigned>(d.startMinute / 60), static_cast<unsigned>(d.startMinute % 60)),
                  ShiftDuration(static_cast<unsigned>(d.minutes / 60), static_cast<unsigned>(d.minutes % 60)));
  }
}

// The shift of a two-character name; "  " is the empty cell.
inline Shift Of(const std::string& name) {
  if (name == "  ") return Shift();
  return Shift(ShiftName(name));
}

// The days of the plan in order, each as its two-character name.
inline std::vector<std::string> Days(const std::vector<std::string>& rows) {
  std::vector<std::string> days;
  for (const std::string& row : rows) {
    for (std::size_t i = 0; i + 1 < row.size(); i += 2) days.push_back(row.substr(i, 2));
  }
  return days;
}

// Rows from a list of day names; the count is a multiple of seven.
inline std::vector<std::string> Rows(const std::vector<std::string>& days) {
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < days.size(); ++i) {
    if (i % 7 == 0) rows.emplace_back();
    rows.back() += days[i];
  }
  return rows;
}

// The plan's days started `by` days later (the day `by` comes first).
inline std::vector<std::string> Rotated(const std::vector<std::string>& rows, int by) {
  const std::vector<std::string> days = Days(rows);
  std::vector<std::string> out;
  const std::size_t n = days.size();
  for (std::size_t i = 0; i < n; ++i) out.push_back(days[(i + static_cast<std::size_t>(by)) % n]);
  return Rows(out);
}

// A violation-day mask as text: one character a day, 'x' marked, '.' not,
// week rows separated by a blank.
inline std::string MaskText(const std::vector<bool>& marks) {
  std::string text;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    if (i > 0 && i % 7 == 0) text += ' ';
    text += marks[i] ? 'x' : '.';
  }
  return text;
}

// What the rating of a finished plan gives for one criterion.
struct Outcome {
  int counted = 0;  // the count of the plan's days, before the wrap-up
  int total = 0;    // the count including the wrap-up
  std::string marks;
};

// A search object holding one plan in its result and working tables.
class Plan {
 public:
  explicit Plan(const std::vector<std::string>& rows) { Set(rows); }
  Plan(const Plan&) = delete;
  Plan& operator=(const Plan&) = delete;

  void Set(const std::vector<std::string>& rows) {
    const std::vector<std::string> days = Days(rows);
    const int weeks = static_cast<int>(rows.size());
    m_Search.ResultTable().Resize(weeks, 7);
    m_Search.WorkingTable().Resize(weeks, 7);
    for (int i = 0; i < weeks * 7; ++i) SetDay(i, Of(days[static_cast<std::size_t>(i)]));
  }
  // Day i of the plan (0 is Monday of row 0) in both tables.
  void SetDay(int i, const Shift& shift) {
    m_Search.ResultTable().Cell(i / 7, Week_Day(i % 7)).Set(shift);
    m_Search.WorkingTable().Cell(i / 7, Week_Day(i % 7)).Set(shift);
  }
  Shift DayShift(int i) const { return m_Search.ResultTable().Cell(i / 7, Week_Day(i % 7)).GetShift(); }

  int Weeks() const { return m_Search.GetWeeks(); }
  int DayCount() const { return Weeks() * 7; }

  // The plan rating's cursor: Monday of row 0, cycle 1.
  ShiftTableMaking::RatingIterator Start() { return {&m_Search, TablePos(Week_Day(0), 0), 1}; }
  ShiftTableMaking::RatingIterator Last() {
    ShiftTableMaking::RatingIterator it = Start();
    for (int i = 1; i < DayCount(); ++i) ++it;
    return it;
  }
  // A search cursor on the working table.
  ShiftTableMaking::TestIterator SearchCursor(int day, int row) { return {&m_Search, Week_Day(day), row}; }

  // Rates the plan with the criterion the way the plan rating does:
  // restart with recording, count every day, wrap up, read the marks.
  Outcome Rate(Condition& c) {
    const int days = DayCount();
    c.SetBegin(Start());
    c.Restart();
    c.InitChangeStack(2 * days);
    c.Evaluate(Last());
    Outcome out;
    out.counted = c.GetCount();
    VectorStack<bool> flags(16);
    flags.Push(false);  // the wrap-up must replace what is there
    c.WrapUp(out.total, flags);
    c.SetChanges(flags);
    std::vector<bool> marks(static_cast<std::size_t>(days), false);
    for (int j = 1; j <= flags.GetTop() + 1; ++j) {
      if (flags[j]) marks[static_cast<std::size_t>((j - 1) % days)] = true;
    }
    out.marks = MaskText(marks);
    c.DisableChangeStack();
    return out;
  }

 private:
  ShiftTableMaking m_Search;
};

}  // namespace weekrows
