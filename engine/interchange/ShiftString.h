// One 32-character record of the shift list: short name, demand per weekday,
// and either start and end (timed) or a duration (time-less).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "Shift.h"
#include "ShiftDuration.h"
#include "ShiftName.h"
#include "Time.h"
#include "Week_Day.h"

class ShiftString {
 public:
  static constexpr std::size_t RecordLength = 32;

  // Whole records in a shift list; a shorter rest is ignored.
  static int RecordCount(std::string_view list) { return static_cast<int>(list.size() / RecordLength); }

  // Record `index` of a shift list (0 <= index < RecordCount).
  ShiftString(std::string_view list, int index)
      : ShiftString(list.substr(static_cast<std::size_t>(index) * RecordLength, RecordLength)) {}
  // One record; characters beyond its end read as absent.
  explicit ShiftString(std::string_view record);
  virtual ~ShiftString() = default;

  // The kind of a record's type letter: only the capitals F, S, N count,
  // * is the free kind, any other character is another working shift.
  static Shift::ShiftType TypeFromLetter(char letter);

  const ShiftName& GetName() const { return m_Name; }
  char GetLetter() const { return m_Letter; }
  Shift::ShiftType GetType() const { return TypeFromLetter(m_Letter); }
  // A blank or 0 at offset 24 makes the record time-less.
  bool IsTimed() const { return m_Timed; }
  // How many of this shift weekday `day` (0 Monday .. 6 Sunday) demands.
  int GetDemand(int day) const { return m_Demand[static_cast<std::size_t>(day)]; }

  // The start the shift is registered with: the given start of a timed
  // record, 06:00 for a time-less one.
  ShiftTime GetStart() const;
  // Timed: from start to end, across midnight when the end is earlier.
  // Time-less: the given duration.
  ShiftDuration GetDuration() const;
  // Both throw MultipleUnsignedOverflow for a negative hour or minute value,
  // which no duration can hold.

 private:
  ShiftName m_Name;
  char m_Letter;
  bool m_Timed;
  std::array<int, Week_Day::DaysPerWeek> m_Demand{};
  // Timed: start hours, start minutes, end hours, end minutes.
  // Time-less: duration hours and minutes, then unused.
  std::array<int, 4> m_Numbers{};
};
