// A plan: week rows by the seven weekdays. Used as the search's result and
// working tables and for every archived plan, which also carries its rating,
// the days each criterion counted a violation on, and the weekly hours.
#pragma once

#include "GenMatrix.h"
#include "RatingValue.h"
#include "ShiftDuration.h"
#include "ShiftTableEntry.h"
#include "TablePos.h"
#include "VECTOR.h"
#include "Week_Day.h"

class ShiftTable : public GenMatrix<ShiftTableEntry> {
 public:
  ShiftTable() = default;
  // A finished plan: the cells and weekly hours of `cells`, with its rating
  // and violation days.
  ShiftTable(const RatingValue& rating, const ShiftTable& cells, const VECTOR<VECTOR<bool>>& errorDays,
             int criterionCount);
  ShiftTable(const ShiftTable&) = default;
  ShiftTable& operator=(const ShiftTable&) = default;
  ~ShiftTable() override = default;

  // Resizes to the other's size and copies every cell with its flags; the
  // other fields stay.
  void AssignCells(const ShiftTable& other) { GenMatrix<ShiftTableEntry>::operator=(other); }

  // Cells are not range-checked.
  ShiftTableEntry& Cell(const TablePos& pos) { return (*this)(pos.GetWeek(), pos.GetDay().Value()); }
  const ShiftTableEntry& Cell(const TablePos& pos) const { return (*this)(pos.GetWeek(), pos.GetDay().Value()); }
  ShiftTableEntry& Cell(int week, Week_Day day) { return (*this)(week, day.Value()); }
  const ShiftTableEntry& Cell(int week, Week_Day day) const { return (*this)(week, day.Value()); }
  const Shift& ShiftAt(const TablePos& pos) const { return Cell(pos).GetShift(); }

  const RatingValue& GetRating() const { return m_Rating; }
  const VECTOR<VECTOR<bool>>& GetErrorDays() const { return m_ErrorDays; }
  int GetCriterionCount() const { return m_CriterionCount; }
  // The working time of a week row; 0 for a row not computed.
  ShiftDuration GetWeekHours(int week) const;

  // Sums each row's registered shift durations, counted on the day a shift
  // starts.
  void ComputeWeekHours();

  // Equal ratings (within the rating tolerance) and equal shifts in every
  // cell; the cell flags are not compared.
  bool operator==(const ShiftTable& other) const {
    return m_Rating == other.m_Rating && GenMatrix<ShiftTableEntry>::operator==(other);
  }

 private:
  RatingValue m_Rating;
  VECTOR<VECTOR<bool>> m_ErrorDays;
  int m_CriterionCount = 0;
  VECTOR<ShiftDuration> m_WeekHours;
};
