// The search object: it owns the result table (pre-assignments, then the
// last finished plan) and the working table the search fills, and steps
// positions along the cycle of the plan's days; one rating sequence per
// week row follows the cycle from its row.
#pragma once

#include "RowCycle.h"
#include "SequenceRating.h"
#include "ShiftTable.h"
#include "VECTOR.h"
#include "TablePos.h"
#include "TypeName.h"

class ShiftTableMaking {
public:
  class RatingIterator;
  class TestIterator;

  ShiftTableMaking() = default;
  ShiftTableMaking(const ShiftTableMaking&) = delete;
  ShiftTableMaking& operator=(const ShiftTableMaking&) = delete;
  virtual ~ShiftTableMaking() = default;

  // The number of week rows: the rows of the result table.
  int GetWeeks() const { return m_Result.GetRows(); }

  ShiftTable& ResultTable() { return m_Result; }
  const ShiftTable& ResultTable() const { return m_Result; }
  ShiftTable& WorkingTable() { return m_Working; }
  const ShiftTable& WorkingTable() const { return m_Working; }

  const Shift& GetResultShift(const TablePos& pos) const { return m_Result.ShiftAt(pos); }
  const Shift& GetWorkingShift(const TablePos& pos) const { return m_Working.ShiftAt(pos); }

  // One day forward or back along the cycle: after Sunday of the last row
  // comes Monday of row 0. A plan without rows counts as one row here.
  void NextPos(TablePos& pos) const { pos.Next(CycleWeeks()); }
  void PrevPos(TablePos& pos) const { pos.Prev(CycleWeeks()); }
  // n steps back; none for n <= 0.
  void PrevPos(TablePos& pos, int n) const {
    for (int i = 0; i < n; ++i) PrevPos(pos);
  }

  // One rating sequence per week row.
  VECTOR<SequenceRating>& Sequences() { return m_Sequences; }
  const VECTOR<SequenceRating>& Sequences() const { return m_Sequences; }
  // The rows of the sequences in order: sequence i lies in row
  // (r0 + i) mod weeks, r0 the row of sequence 0's position (0 without
  // sequences).
  RowCycle SequenceRows() const;

private:
  int CycleWeeks() const { return GetWeeks() < 1 ? 1 : GetWeeks(); }

  ShiftTable m_Result;
  ShiftTable m_Working;
  VECTOR<SequenceRating> m_Sequences;
};

DRAVENKOR_TYPE_NAME(ShiftTableMaking);
