/*
 * Holds the search object's setup, input and plannability check. Table changes are made under the
 * table lock and the archive is emptied under the archive lock. SetWeeks has to precede SetFixed,
 * because it empties the result table that holds the fixed cells.
 */
#include "ShiftTableMaking.h"

#include <map>

#include "ProgressLock.h"

std::atomic<int> ShiftTableMaking::s_MaxTables{20};

namespace {

void EmptyCells(ShiftTable& table) {
  for (int w = 0; w < table.GetRows(); ++w) {
    for (int d = 0; d < table.GetCols(); ++d) table(w, d) = ShiftTableEntry();
  }
}

}  // namespace

ShiftTableMaking::ShiftTableMaking(const ShiftTableMakingProgress* progress)
    : m_Demand(Week_Day::DaysPerWeek),
      m_Distinct(Week_Day::DaysPerWeek),
      m_Progress(progress),
      m_Trees(Week_Day::DaysPerWeek) {
  m_Demand.SetUsed(Week_Day::DaysPerWeek);
  m_Distinct.SetUsed(Week_Day::DaysPerWeek);
  m_Trees.SetUsed(Week_Day::DaysPerWeek);
}

void ShiftTableMaking::Reset() {
  {
    // This lock ends with the block, so the table lock is released before the archive lock is
    // taken.
    TableLock lock(m_Progress);
    const int rows = GetWeeks() < 1 ? 1 : GetWeeks();
    m_Result.Resize(rows, Week_Day::DaysPerWeek);
    m_Working.Resize(rows, Week_Day::DaysPerWeek);
    // GetPlan reads the overall rating under the table lock.
    m_Rating.DetachAll();
  }
  ArchiveLock lock(m_Progress);
  m_Archive.Clear();
}

void ShiftTableMaking::ClearConditions() {
  m_Conditions.clear();
  m_Rating.Clear();
}

void ShiftTableMaking::SetDemand(Week_Day day, const ShiftSet& demand) { m_Demand[day.Value()] = demand; }

void ShiftTableMaking::SetWeeks(int weeks) {
  TableLock lock(m_Progress);
  // Assigning a new table also resets the rating, violation days and weekly hours, which emptying
  // the cells would leave behind.
  for (ShiftTable* table : {&m_Result, &m_Working}) {
    *table = ShiftTable();
    table->Resize(weeks, Week_Day::DaysPerWeek);
    EmptyCells(*table);
  }
}

void ShiftTableMaking::SetFixed(const TablePos& pos, const Shift& shift) {
  TableLock lock(m_Progress);
  m_Result.Cell(pos).SetFixed(shift);
}

void ShiftTableMaking::AddCondition(const Ref<Condition>& condition) {
  // The list keeps the given object as prototype, while the overall rating drives its own clone.
  // Cloning comes first, so a failure there changes neither.
  Ref<Condition> clone(condition->Clone());
  m_Conditions.push_back(condition);
  m_Rating.Add(clone);
}

bool ShiftTableMaking::CheckPlannable() const {
  const int weeks = GetWeeks();
  std::map<Shift, int> fixed;
  for (int d = 0; d < Week_Day::DaysPerWeek; ++d) {
    const ShiftSet& demand = m_Demand[d];
    if (demand.Size() > weeks) return false;
    // The counts are per weekday, so those of the day before must go.
    fixed.clear();
    for (int w = 0; w < weeks; ++w) {
      const ShiftTableEntry& cell = m_Result(w, d);
      if (cell.IsFixed()) ++fixed[cell.GetShift()];
    }
    for (const auto& [shift, count] : fixed) {
      // A shift fixed in two rows of a weekday whose demand holds it once makes the problem
      // unplannable.
      if (count > demand.Count(shift)) return false;
    }
  }
  return true;
}

RowCycle ShiftTableMaking::SequenceRows() const {
  // With 4 weeks and sequence 0 in row 2, the rows run 2, 3, 0, 1.
  const int start = m_Sequences.GetSize() > 0 ? m_Sequences[0].Position().GetWeek() : 0;
  return RowCycle(start, GetWeeks());
}

void ShiftTableMaking::NotifyStep() {
  if (!m_Progress) return;
  m_Progress->Step();
  // The wait follows the notice, so the caller learns of the step before the search pauses on it.
  if (m_Stepwise) m_Progress->WaitStep();
}
