// Day planning: the start column, the three-day look-ahead, the choice of a
// day, and applying, undoing and clearing a weekday column.

#include <string>
#include <vector>

#include "ErrorReport.h"
#include "ProgressLock.h"
#include "ShiftTableMaking.h"

namespace {

// Matches the kinds of Shift::ShiftType, since GetType() indexes the pools directly.
constexpr int KindCount = 5;

// The kind whose pool holds the most shifts, the lower kind on equal sizes;
// `except` is left out. -1 when every pool considered is empty.
int FullestKind(const std::vector<Shift> (&pools)[KindCount], int except) {
  int kind = -1;
  std::size_t size = 0;
  for (int k = 0; k < KindCount; ++k) {
    if (k != except && pools[k].size() > size) {
      kind = k;
      size = pools[k].size();
    }
  }
  return kind;
}

}  // namespace

// BuildTrees and RateTree both take a day's candidates from m_Distinct, so this must run after the
// demand is set and before the search.
void ShiftTableMaking::AssignDistinct() {
  for (int d = 0; d < m_Distinct.GetSize(); ++d) m_Distinct[d].AssignDistinct(m_Demand[d]);
}

// Neighbouring rows get different kinds where the demand allows. Two Early, one Late and one Night
// over four open rows give Early, Late, Early, Night: each row draws from the fullest pool other
// than the kind above it, and the tie in row 1 goes to the lower kind.
void ShiftTableMaking::InitFirstDay(Week_Day s) {
  {
    TableLock lock(m_Progress);
    CatchAndReport(TypeName<ShiftTableMaking>::Get(), [&] {
      const int weeks = GetWeeks();
      std::vector<Shift> pools[KindCount];
      for (const Shift& shift : m_Demand[s.Value()]) pools[shift.GetType()].push_back(shift);

      // The fixed cells take their shifts first, so that no open row above
      // one of them draws the shift it needs.
      std::vector<bool> reserved(static_cast<std::size_t>(weeks), false);
      for (int w = 0; w < weeks; ++w) {
        const ShiftTableEntry& cell = m_Working.Cell(w, s);
        if (!cell.IsFixed()) continue;
        std::vector<Shift>& pool = pools[cell.GetShift().GetType()];
        for (auto it = pool.begin(); it != pool.end(); ++it) {
          if (*it == cell.GetShift()) {
            pool.erase(it);
            // Each reservation uses up one demanded shift; a second fixed cell with the same shift
            // needs a second copy in the pool, or the next loop throws.
            reserved[static_cast<std::size_t>(w)] = true;
            break;
          }
        }
      }

      // As if a Free stood above row 0, which thus draws a Free shift only when nothing else is
      // left.
      int previous = Shift::Free;
      for (int w = 0; w < weeks; ++w) {
        const ShiftTableEntry& cell = m_Working.Cell(w, s);
        int chosen;
        if (cell.IsFixed()) {
          chosen = cell.GetShift().GetType();
          if (!reserved[static_cast<std::size_t>(w)])
            throw ConditionException(TypeName<ShiftTableMaking>::Get() + ": Schicht nicht gefunden");
        } else {
          const int other = FullestKind(pools, previous);
          const int fullest = FullestKind(pools, -1);
          // With all pools empty the kind is Free and the cell gets an empty shift.
          chosen = other >= 0 ? other : (fullest >= 0 ? fullest : static_cast<int>(Shift::Free));
          Shift shift;
          std::vector<Shift>& pool = pools[chosen];
          if (!pool.empty()) {
            shift = pool.front();
            pool.erase(pool.begin());
          }
          SetCell(w, s, shift);
        }
        previous = chosen;
      }
    });
  }
  NotifyStep();
}

// Each trial day builds on the tentative shifts of the day before. m_LookAheadApplied counts the
// days really placed, so that ChooseDay undoes exactly those even after a cancel.
void ShiftTableMaking::LookAhead(Week_Day d) {
  m_LookAheadApplied = 0;
  VECTOR<Shift> assignment;
  for (int k = 1; k <= LookAheadDays; ++k) {
    if (m_Cancel) break;
    const Week_Day day = d.AddDays(k - 1);
    BuildTrees(m_Trees[k], day);
    SolveDay(m_Trees[k], day, assignment);
    if (!ApplyDay(assignment, true)) break;
    ++m_LookAheadApplied;
  }
}

void ShiftTableMaking::ChooseDay(Week_Day d, VECTOR<Shift>& out) {
  const int weeks = GetWeeks();
  const VECTOR<ShiftRatingTree>& dayTrees = m_Trees[1];
  if (m_ChoiceTrees.GetSize() != dayTrees.GetSize()) m_ChoiceTrees.Alloc(dayTrees.GetSize());
  m_ChoiceTrees = dayTrees;
  VECTOR<ShiftRatingTree>& trees = m_ChoiceTrees;

  if (m_LookAheadApplied == LookAheadDays && weeks > 0) {
    RatingValue average = m_Sequences[0].Value();
    average.Clear();
    for (int w = 0; w < weeks; ++w) average += m_Sequences[w].Value();
    average /= weeks;

    for (int w = 0; w < weeks && w < trees.GetSize(); ++w) {
      if (m_Cancel) break;
      TablePos p = m_Sequences[w].Position();
      // After the full look-ahead the sequences stand LookAheadDays past d, so stepping back gives
      // the cell on d itself.
      PrevPos(p, LookAheadDays);
      const Shift& placed = m_Working.ShiftAt(p);
      ShiftRatingTree& tree = trees[w];
      if (tree.GetDepth() < 1) continue;
      const int first = tree.LevelStart(1);
      for (int i = first; i < first + tree.LevelSize(1); ++i) {
        RatingTreeData& node = tree.Node(i);
        if (!(node.GetShift() == placed)) continue;
        // Lower ratings are better. With an average of 12 over all sequences, a placed shift rated
        // 10 is raised to 12, while one rated 15 keeps its rating.
        if (average > node.GetRating()) node.SetRating(average);
        break;
      }
    }
  }

  // Only the days the look-ahead placed are taken back.
  for (; m_LookAheadApplied > 0; --m_LookAheadApplied) UndoDay();

  // Has to follow the undo: SolveDay returns a column without empty cells as it stands, so with
  // the trial shifts still in place it would hand them back without solving again.
  SolveDay(trees, d, out);
}

bool ShiftTableMaking::ApplyDay(const VECTOR<Shift>& a, bool tentative) {
  // A day is placed for every sequence or for none.
  if (m_Cancel) return false;
  {
    TableLock lock(m_Progress);
    for (RowCycle rows = SequenceRows(); !rows.IsDone(); rows.Next()) {
      SequenceRating& sequence = m_Sequences[rows.StepsDone()];
      ShiftTableEntry& cell = m_Working.Cell(sequence.Position());
      const int row = rows.Row();
      // A filled cell keeps its shift, yet its sequence is still pushed, so that all sequences
      // stay on the same day.
      if (cell.IsEmpty() && row < a.GetSize() && !a[row].IsEmpty()) {
        if (tentative) {
          cell.SetTentative(a[row]);
        } else {
          cell.Set(a[row]);
        }
      }
      sequence.Push();
      sequence.Sum();
    }
  }
  NotifyStep();
  return true;
}

// The column comes from where the sequences stand, not from the day argument, so the look-ahead
// must be undone first.
bool ShiftTableMaking::CommitDay(Week_Day /*d*/, const VECTOR<Shift>& a) { return ApplyDay(a, false); }

void ShiftTableMaking::UndoDay() {
  {
    TableLock lock(m_Progress);
    for (int w = 0; w < GetWeeks(); ++w) {
      SequenceRating& sequence = m_Sequences[w];
      // Pop comes first: it moves the sequence back onto the cell that the matching ApplyDay
      // handled.
      sequence.Pop();
      sequence.Sum();
      ShiftTableEntry& cell = m_Working.Cell(sequence.Position());
      if (cell.IsTentative()) cell.Clear();
    }
  }
  NotifyStep();
}

void ShiftTableMaking::ClearDay(Week_Day d) {
  {
    TableLock lock(m_Progress);
    for (int w = 0; w < GetWeeks(); ++w) {
      ShiftTableEntry& cell = m_Working.Cell(w, d);
      if (!cell.IsFixed()) cell.Clear();
    }
  }
  NotifyStep();
}
