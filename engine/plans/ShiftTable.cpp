/*
 * Builds finished plans from another table's cells and keeps the hours of each week row. The hours
 * are stored sums that do not follow later cell changes, so ComputeWeekHours has to run again
 * before they are read or handed to a finished plan.
 */
#include "ShiftTable.h"

ShiftTable::ShiftTable(const RatingValue& rating, const ShiftTable& cells, const VECTOR<VECTOR<bool>>& errorDays,
                       int criterionCount)
    : GenMatrix<ShiftTableEntry>(cells),
      m_Rating(rating),
      m_ErrorDays(errorDays),
      m_CriterionCount(criterionCount),
      m_WeekHours(cells.m_WeekHours) {}

ShiftDuration ShiftTable::GetWeekHours(int week) const {
  if (week < 0 || week >= m_WeekHours.GetSize()) return ShiftDuration();
  return m_WeekHours[week];
}

void ShiftTable::ComputeWeekHours() {
  const int weeks = GetRows();
  if (m_WeekHours.GetSize() != weeks) m_WeekHours.Alloc(weeks);
  m_WeekHours.SetUsed(weeks);
  for (int w = 0; w < weeks; ++w) {
    ShiftDuration sum;
    for (int d = 0; d < GetCols(); ++d) sum += (*this)(w, d).GetShift().GetDuration();
    m_WeekHours[w] = sum;
  }
}
