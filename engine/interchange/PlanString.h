// The pre-assignment rows: 16 characters per week row, two per weekday.
// A cell whose first character is not blank is fixed to the shift it names.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "ShiftName.h"

class PlanString {
 public:
  static constexpr std::size_t RowLength = 16;

  explicit PlanString(std::string_view text) : m_Text(text) {}
  virtual ~PlanString() = default;

  // Whole rows; a shorter rest is ignored.
  int GetWeeks() const { return static_cast<int>(m_Text.size() / RowLength); }

  // Cell (week, day), week < GetWeeks(), day 0 Monday .. 6 Sunday.
  bool IsFixed(int week, int day) const { return m_Text[Offset(week, day)] != ' '; }
  // The cell's two characters without trailing white space.
  ShiftName GetName(int week, int day) const { return ShiftName(m_Text.substr(Offset(week, day), 2)); }

 private:
  static std::size_t Offset(int week, int day) {
    return RowLength * static_cast<std::size_t>(week) + 2 * static_cast<std::size_t>(day);
  }

  std::string m_Text;
};
