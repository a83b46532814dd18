// The search driver: the computation with its pass loop, the rating of a
// given plan, and the completion of a finished plan.

#include "ProgressLock.h"
#include "ShiftDistribution.h"
#include "ShiftTableMaking.h"
#include "TableIterators.h"

// Takes over only the fixed cells; the other working cells stay as they are.
void ShiftTableMaking::CopyFixedCells() {
  TableLock lock(m_Progress);
  const int weeks = GetWeeks();
  for (int w = 0; w < weeks; ++w) {
    for (int d = 0; d < Week_Day::DaysPerWeek; ++d) {
      const ShiftTableEntry& cell = m_Result(w, d);
      if (cell.IsFixed()) m_Working(w, d) = cell;
    }
  }
}

void ShiftTableMaking::BeginRun() {
  m_Cancel = false;
  {
    TableLock lock(m_Progress);
    m_Rating.DetachAll();
  }
  {
    ArchiveLock lock(m_Progress);
    m_Archive.Clear();
  }
  CopyFixedCells();
}

// Puts sequence w on row w at the given day. It takes no lock itself: both callers already hold
// the table lock.
void ShiftTableMaking::InitSequences(Week_Day first) {
  const int weeks = GetWeeks();
  for (int w = 0; w < weeks; ++w) {
    SequenceRating& sequence = m_Sequences[w];
    sequence.Init(SearchRatingBase, m_Conditions, new TestIterator(this, first, w), TablePos(first, w), this);
    sequence.Restart();
  }
}

void ShiftTableMaking::Compute() {
  BeginRun();
  AssignDistinct();
  {
    TableLock lock(m_Progress);
    const int weeks = GetWeeks();
    if (m_Sequences.GetSize() < weeks) m_Sequences.Resize(weeks);
    m_Sequences.SetUsed(weeks);
    InitSequences(Week_Day(Week_Day::First));
    if (m_Trees.GetSize() < Week_Day::DaysPerWeek) m_Trees.Resize(Week_Day::DaysPerWeek);
    m_Trees.SetUsed(Week_Day::DaysPerWeek);
  }
  Search(Week_Day(Week_Day::First));
  ArchiveLock lock(m_Progress);
  // Different passes can end in the same plan, since each later one starts from columns of the one
  // before.
  m_Archive.RemoveDuplicates();
}

// One open cell ends the call with nothing rated, and BeginRun has already emptied the archive by
// then.
void ShiftTableMaking::Rate() {
  BeginRun();
  const int weeks = GetWeeks();
  for (int w = 0; w < weeks; ++w) {
    for (int d = 0; d < Week_Day::DaysPerWeek; ++d) {
      if (!m_Working(w, d).IsFixed()) return;
    }
  }
  FinishTable();
}

// Pass 0 starts from the filled column s, say Monday, and plans Tuesday to Sunday. Then the start
// moves to Tuesday, and Monday, Sunday and Saturday are cleared except for fixed cells; the next
// pass pushes the kept columns and plans on from there.
void ShiftTableMaking::Search(Week_Day s) {
  InitFirstDay(s);
  const int weeks = GetWeeks();
  Week_Day firstDay = s;
  Week_Day stopDay = s;
  // One day's assignment, reused for every planned day.
  VECTOR<Shift> assignment(weeks);
  for (int pass = 0; pass < s_MaxTables && !m_Cancel; ++pass) {
    Week_Day d = firstDay;
    m_Status = 0;
    {
      TableLock lock(m_Progress);
      InitSequences(firstDay);
      // The kept columns are pushed again without planning them.
      for (; d != stopDay; d.Inc()) {
        for (int w = 0; w < weeks; ++w) m_Sequences[w].Push();
        ++m_Status;
      }
      // One Sum after the last kept column is enough, as no value is read between the earlier
      // pushes.
      for (int w = 0; w < weeks; ++w) {
        m_Sequences[w].Push();
        m_Sequences[w].Sum();
      }
    }
    d.Inc();
    ++m_Status;

    do {
      LookAhead(d);
      for (int w = 0; w < weeks; ++w) assignment[w] = Shift();
      assignment.SetUsed(weeks);
      ChooseDay(d, assignment);
      CommitDay(d, assignment);
      d.Inc();
      ++m_Status;
    } while (d != firstDay && !m_Cancel);

    FinishTable();

    m_Status = 0;
    for (int w = 0; w < weeks; ++w) m_Sequences[w].Clear();
    firstDay.Inc();
    // KeptDays and LookAheadDays have to add up to the week: with more kept days, a cleared column
    // would be pushed without being planned.
    stopDay = firstDay.AddDays(KeptDays - 1);
    for (int k = 1; k <= LookAheadDays; ++k) ClearDay(firstDay.SubDays(k));
  }
}

void ShiftTableMaking::FinishTable() {
  if (m_Cancel) return;
  {
    TableLock tableLock(m_Progress);
    // The rating iterators read the result table, so the ratings are detached before its cells
    // change and started anew afterwards.
    m_Rating.DetachAll();
    m_Result.AssignCells(m_Working);
    m_Rating.SetBeginAll(RatingIterator(this, TablePos(Week_Day(Week_Day::First), 0), 1));

    VECTOR<VECTOR<bool>> marks;
    int markRows = 0;
    m_Rating.ErrorDays(GetWeeks(), marks, markRows);

    // The even distribution is rated but shows no days: only the first such
    // criterion loses its marks.
    for (const Ref<Condition>& c : m_Conditions) {
      if (dynamic_cast<const ShiftDistribution*>(c.Get()) == nullptr) continue;
      const int id = c->GetId();
      if (id >= 0 && id < marks.GetSize()) {
        VECTOR<bool>& row = marks[id];
        for (bool& mark : row) mark = false;
      }
      break;
    }

    m_Result.ComputeWeekHours();
    // Taken inside the table lock; code that needs both locks has to keep this order to avoid a
    // deadlock.
    ArchiveLock archiveLock(m_Progress);
    m_Archive.Add(ShiftTable(m_Rating.Value(), m_Result, marks, markRows));
  }
  if (!m_Progress) return;
  // Both locks are released by now, so waiting for the next step does not hold up other users of
  // the tables.
  m_Progress->TableFinished();
  if (m_Stepwise) m_Progress->WaitStep();
}
