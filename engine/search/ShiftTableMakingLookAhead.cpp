// Look-ahead trees: for every sequence and every candidate shift of a day,
// the best rating the sequence can reach over that day and the next two.

#include <string>

#include "ErrorReport.h"
#include "ProgressLock.h"
#include "ShiftTableMaking.h"

namespace {

// Built once and kept, because RateTree passes the name for every sequence and candidate in its
// innermost loop.
const std::string& SearchName() {
  static const std::string name = TypeName<ShiftTableMaking>::Get();
  return name;
}

}  // namespace

// Shapes every tree with all its levels, but RateTree fills only level 1, where each node gets the
// best rating over its continuations. With four distinct shifts on each of three days that takes 4
// + 16 + 64 = 84 placements per sequence.
void ShiftTableMaking::BuildTrees(VECTOR<ShiftRatingTree>& trees, Week_Day d) {
  const int weeks = GetWeeks();
  const int fanout[LookAheadDays] = {m_Distinct[d.Value()].Size(), m_Distinct[d.AddDays(1).Value()].Size(),
                                     m_Distinct[d.AddDays(2).Value()].Size()};
  trees.Resize(weeks);
  for (int w = 0; w < weeks; ++w) {
    ShiftRatingTree& tree = trees[w];
    tree.Shape(LookAheadDays, fanout);
    Shift previous;
    int row = 0;
    m_Sequences[w].PeekPrevious(previous, row);
    tree.Root() = RatingTreeData(previous, row);
  }

  VECTOR<bool> blocked(weeks);
  for (int w = 0; w < weeks; ++w) blocked[w] = false;
  VECTOR<RatingValue> best(weeks);
  for (int w = 0; w < weeks; ++w) best[w] = RatingValue(RatingValue::AtWorst);
  for (int level = 1; level <= LookAheadDays; ++level) m_LookAheadLevels[level].Size(weeks);

  RateTree(trees, 1, d, blocked, best);
}

void ShiftTableMaking::RateTree(VECTOR<ShiftRatingTree>& trees, int level, Week_Day day, const VECTOR<bool>& blockedIn,
                                VECTOR<RatingValue>& best) {
  const int weeks = GetWeeks();
  // Each level has its own scratch, since the recursive call runs in the middle of this loop and
  // the flags and cells are needed afterwards to take the candidate back.
  LookAheadLevel& scratch = m_LookAheadLevels[level];
  scratch.Size(weeks);
  VECTOR<bool>& blocked = scratch.blocked;
  VECTOR<bool>& open = scratch.open;
  VECTOR<bool>& pushed = scratch.pushed;
  VECTOR<TablePos>& cells = scratch.cells;

  int node = 0;  // index of the candidate among the day's distinct shifts
  for (const Shift& candidate : m_Distinct[day.Value()]) {
    // Checked only between candidates, so a cancel still takes back the candidate already placed.
    if (m_Cancel) break;

    for (int w = 0; w < weeks; ++w) {
      blocked[w] = blockedIn[w];
      SequenceRating& sequence = m_Sequences[w];
      const TablePos& position = sequence.Position();
      cells[w] = position;
      ShiftTableEntry& cell = m_Working.Cell(position);
      open[w] = cell.IsEmpty();
      // A filled cell admits only its own shift. A blocked sequence is still pushed to stay in
      // step with the others, but its leaves do not count.
      if (!open[w] && !(cell.GetShift() == candidate)) blocked[w] = true;
      pushed[w] = false;
      {
        TableLock lock(m_Progress);
        const bool placed = CatchAndReport(SearchName(), [&] {
          if (open[w]) cell.SetTentative(candidate);
          sequence.Push();
          // Set between Push and Sum, so that a throw from Sum still leads to the matching Pop.
          pushed[w] = true;
          sequence.Sum();
        });
        // A sequence that could not take the day is no branch of its own;
        // one that never pushed is not popped and keeps its position.
        if (!placed) {
          blocked[w] = true;
          if (!pushed[w]) sequence.Position() = cells[w];
        }
      }
      if (level == 1) {
        ShiftRatingTree& tree = trees[w];
        tree.Node(tree.LevelStart(1) + node) = RatingTreeData(candidate, cells[w].GetWeek());
      }
    }

    NotifyStep();

    if (level < LookAheadDays) {
      RateTree(trees, level + 1, day.AddDays(1), blocked, best);
    } else {
      for (int w = 0; w < weeks; ++w) {
        if (blocked[w]) continue;
        const RatingValue& value = m_Sequences[w].Value();
        // Lower is better. All levels share best, so it collects the minimum over the whole
        // subtree of one level 1 candidate.
        if (value < best[w]) best[w] = value;
      }
    }

    {
      TableLock lock(m_Progress);
      for (int w = 0; w < weeks; ++w) {
        if (pushed[w]) m_Sequences[w].Pop();
        if (level == 1) {
          ShiftRatingTree& tree = trees[w];
          // If every continuation was blocked, this is still the worst rating, which SolveDay
          // turns into maxCost. The reset below keeps the next candidate from inheriting this
          // one's minimum.
          tree.Node(tree.LevelStart(1) + node).SetRating(best[w]);
          best[w] = RatingValue(RatingValue::AtWorst);
        }
        if (open[w]) m_Working.Cell(cells[w]).Clear();
      }
    }
    ++node;
  }
}
