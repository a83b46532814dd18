/*
 * Builds the sequence-to-row mapping afresh from sequence 0's current week.
 */
#include "ShiftTableMaking.h"

RowCycle ShiftTableMaking::SequenceRows() const {
  const int start = m_Sequences.GetSize() > 0 ? m_Sequences[0].Position().GetWeek() : 0;
  return RowCycle(start, GetWeeks());
}
