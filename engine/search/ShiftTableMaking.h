// The search object: it owns the result table (pre-assignments, then the
// last finished plan) and the working table the search fills, the demand,
// the criteria, the rating sequences, the look-ahead trees and the archive
// of finished plans, and steps positions along the cycle of the plan's days.
#pragma once

#include <atomic>
#include <list>

#include "Condition.h"
#include "DayAssignmentProgram.h"
#include "DayAssignmentRatings.h"
#include "Dravenkor.h"
#include "LookAheadLevel.h"
#include "Rating.h"
#include "Ref.h"
#include "RowCycle.h"
#include "SequenceRating.h"
#include "Shift.h"
#include "ShiftRatingTree.h"
#include "ShiftSet.h"
#include "ShiftTable.h"
#include "TableArchive.h"
#include "TablePos.h"
#include "TypeName.h"
#include "VECTOR.h"
#include "Week_Day.h"

class ShiftTableMaking {
 public:
  class RatingIterator;
  class TestIterator;

  // Days planned ahead of the current day, and days re-planned per pass.
  static constexpr int LookAheadDays = 3;
  // Days a pass after the first keeps from the plan before it.
  static constexpr int KeptDays = Week_Day::DaysPerWeek - LookAheadDays;

  // Empty tables, seven empty demand and distinct sets, seven empty tree
  // vectors. The progress object is the caller's; a search object without
  // one (null) takes no locks and sends no notices.
  explicit ShiftTableMaking(const ShiftTableMakingProgress* progress = nullptr);
  ShiftTableMaking(const ShiftTableMaking&) = delete;
  ShiftTableMaking& operator=(const ShiftTableMaking&) = delete;
  // Never calls the progress object.
  virtual ~ShiftTableMaking() = default;

  // Both tables resized to max(weeks, 1) x 7 under the table lock (cells the
  // storage keeps are not cleared), the overall rating detached, the
  // archive emptied under the archive lock.
  void Reset();

  // Input setters of the transfer.
  // Drops every criterion from the list and from the overall rating.
  void ClearConditions();
  // The weekday's demand := a copy of the set.
  void SetDemand(Week_Day day, const ShiftSet& demand);
  // Both tables emptied (no cell fixed) and sized weeks x 7, under the
  // table lock.
  void SetWeeks(int weeks);
  // The result cell gets the shift, fixed, under the table lock.
  void SetFixed(const TablePos& pos, const Shift& shift);
  // Appends the criterion and gives the overall rating a clone of it.
  void AddCondition(const Ref<Condition>& condition);

  // The computation: every pass fills the working table day by day from
  // the start column and archives its finished plan; duplicates are
  // removed after the last pass. Failures the steps do not catch leave with
  // every lock released.
  void Compute();
  // Rates a completely pre-assigned plan and archives it; a plan with an
  // open cell leaves the archive empty.
  void Rate();
  // The pass loop from start weekday s.
  void Search(Week_Day s);
  // Rates the working table as a finished plan (base 100, with its
  // violation days) and archives it; nothing when cancelled.
  void FinishTable();

  // Whether the transferred problem can be planned: no weekday demands more
  // shifts than there are weeks, and no weekday has a shift fixed more
  // often than its demand holds it.
  bool CheckPlannable() const;

  // Controls, safe from another thread.
  void Abort() { m_Cancel = true; }
  bool IsCancelled() const { return m_Cancel; }
  void SetStepwise(bool on) { m_Stepwise = on; }
  bool IsStepwise() const { return m_Stepwise; }
  // The number of passes of every later search, process-wide.
  static void SetMaxTables(int n) { s_MaxTables = n; }
  static int GetMaxTables() { return s_MaxTables; }

  // Progress Step, then WaitStep while step-wise. Call with no lock held.
  void NotifyStep();

  TableArchive& GetArchive() { return m_Archive; }
  const TableArchive& GetArchive() const { return m_Archive; }
  Rating& GetRating() { return m_Rating; }
  const Rating& GetRating() const { return m_Rating; }
  // Days pushed or planned in the current pass, 0 .. Week_Day::DaysPerWeek.
  int GetStatus() const { return m_Status; }
  // The number of week rows: the rows of the result table.
  int GetWeeks() const { return m_Result.GetRows(); }

  const std::list<Ref<Condition>>& GetConditions() const { return m_Conditions; }
  const ShiftSet& GetDemand(Week_Day day) const { return m_Demand[day.Value()]; }
  const SingleShiftSet& GetDistinct(Week_Day day) const { return m_Distinct[day.Value()]; }
  const ShiftTableMakingProgress* GetProgress() const { return m_Progress; }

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

  // Rows of the day assignment's linear programme.
  static int WeekRow(int w) { return DayAssignmentProgram::WeekRow(w); }
  int ShiftRow(int s) const { return DayAssignmentProgram::ShiftRow(GetWeeks(), s); }

  // Distinct shifts of every weekday := each shift of its demand once.
  void AssignDistinct();

  // Look-ahead trees. BuildTrees sizes one tree per sequence for day d and
  // rates, for each candidate of d, the best rating the sequence reaches
  // over d, d + 1 and d + 2 (level 1 of the tree; WorstRating when every
  // branch is blocked). RateTree is one level of that walk.
  void BuildTrees(VECTOR<ShiftRatingTree>& trees, Week_Day d);
  void RateTree(VECTOR<ShiftRatingTree>& trees, int level, Week_Day day, const VECTOR<bool>& blocked,
                VECTOR<RatingValue>& best);

  // Day assignment. RateMaps gives, per week row, the level-1 rating of each
  // of the day's distinct shifts and the cost of an impossible pair (the sum of
  // the finite ratings plus 1). SolveDay leaves in out[w] the shift of row w
  // (an empty shift for none); a cancelled search leaves out untouched.
  void RateMaps(const VECTOR<ShiftRatingTree>& trees, Week_Day day, DayAssignmentRatings& maps, double& maxCost) const;
  void SolveDay(VECTOR<ShiftRatingTree>& trees, Week_Day day, VECTOR<Shift>& out);

  // Day planning. A day is placed for every sequence at once, into empty
  // cells only.
  // Fills column s: fixed cells keep their shift, the open rows alternate
  // kinds from the day's demand.
  void InitFirstDay(Week_Day s);
  // Tentatively plans days d, d + 1 and d + 2.
  void LookAhead(Week_Day d);
  // Decides day d from the look-ahead's trees and takes the look-ahead back.
  void ChooseDay(Week_Day d, VECTOR<Shift>& out);
  // Places a[row] into every empty cell of the sequences' day and pushes the
  // day on every sequence. A cancelled search places nothing (false).
  bool ApplyDay(const VECTOR<Shift>& a, bool tentative);
  bool CommitDay(Week_Day d, const VECTOR<Shift>& a);
  // Pops the last day of every sequence; tentative cells of it are cleared.
  void UndoDay();
  // Empties column d except its fixed cells.
  void ClearDay(Week_Day d);
  // Working cell (row, d) := the shift, definite.
  void SetCell(int row, Week_Day d, const Shift& shift) { m_Working.Cell(row, d).Set(shift); }
  // Look-ahead days placed by the last LookAhead and not yet taken back.
  int GetLookAheadApplied() const { return m_LookAheadApplied; }

 private:
  // Every fixed cell of the result table into the working table.
  void CopyFixedCells();
  // A run's start: not cancelled, nothing rated or archived, the fixed cells copied.
  void BeginRun();
  // Sequence w := a fresh rating of seven days from (first, w), restarted.
  void InitSequences(Week_Day first);

  int CycleWeeks() const { return GetWeeks() < 1 ? 1 : GetWeeks(); }

  ShiftTable m_Result;
  ShiftTable m_Working;
  // A clone of every criterion; rates each finished plan.
  Rating m_Rating;
  // The criteria in transfer order; the prototypes of every sequence's clones.
  std::list<Ref<Condition>> m_Conditions;
  // Per weekday every shift to be placed, one per week row.
  VECTOR<ShiftSet> m_Demand;
  // Per weekday each shift of the demand once, in code order.
  VECTOR<SingleShiftSet> m_Distinct;
  TableArchive m_Archive;
  const ShiftTableMakingProgress* m_Progress;
  std::atomic<bool> m_Cancel{false};
  std::atomic<bool> m_Stepwise{false};
  // One per week row; only grows.
  VECTOR<SequenceRating> m_Sequences;
  // Entry k (1 .. LookAheadDays): one tree per week row for the k-th day of
  // the look-ahead.
  VECTOR<VECTOR<ShiftRatingTree>> m_Trees;
  // ChooseDay's copy of the trees of the day it decides; its storage stays
  // from day to day.
  VECTOR<ShiftRatingTree> m_ChoiceTrees;
  std::atomic<int> m_Status{0};

  // Look-ahead scratch per level (1 .. LookAheadDays).
  LookAheadLevel m_LookAheadLevels[LookAheadDays + 1];
  int m_LookAheadApplied = 0;
  // The day assignment's ratings and programme; their storage stays from
  // day to day.
  DayAssignmentRatings m_RatingMaps;
  DayAssignmentProgram m_Program;

  static std::atomic<int> s_MaxTables;
};

DRAVENKOR_TYPE_NAME(ShiftTableMaking);
