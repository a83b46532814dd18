// "wa": the working time of any seven consecutive days must not exceed a
// maximum. The part of a shift after midnight counts on the next day.
// Copies and clones share one cache of the shifts' durations.
#pragma once

#include "Condition.h"
#include "Ref.h"
#include "ShiftDuration.h"
#include "ShiftDurationCache.h"
#include "ShiftDurations.h"
#include "TypeName.h"
#include "VectorStack.h"
#include "Week_Day.h"

class MaxWorkingTimePerWeek : public Condition {
 public:
  MaxWorkingTimePerWeek(int id, int rank, const ShiftDuration& maximum);
  MaxWorkingTimePerWeek(const MaxWorkingTimePerWeek&) = default;
  MaxWorkingTimePerWeek& operator=(const MaxWorkingTimePerWeek&) = default;
  ~MaxWorkingTimePerWeek() override = default;

  // Pushes the first seven days again, now with windows that reach back
  // into the last days of the cycle; a window already over the maximum in
  // the count is not counted a second time.
  void WrapUp(int& count, VectorStack<bool>& changes) override;
  void Reset() override;
  void Forward() override;
  void Backward() override;
  Condition* Clone() const override;

  const ShiftDuration& GetMaximum() const { return m_Maximum; }
  // The working time of the seven days that end on the current day.
  const ShiftDuration& GetSum() const { return m_Sum; }

 private:
  // Zero records standing for the days before the restart position: a
  // window and the day before it.
  static constexpr int LeadDays = Week_Day::DaysPerWeek + 1;
  static constexpr int WrapDays = Week_Day::DaysPerWeek;

  // Days pushed since the last reset.
  int Days() const { return m_Durations.GetTop() + 1 - LeadDays; }
  // Whether the window of pushed day `day` (1-based) was over the maximum.
  bool WasOver(int day) const { return m_Over[day]; }
  // What the push of the current top day added to the count.
  int TopIncrement() const;

  ShiftDuration m_Maximum;
  Ref<ShiftDurationCache> m_Cache;
  VectorStack<ShiftDurations> m_Durations{Week_Day::DaysPerWeek};
  ShiftDuration m_Sum;
  // Per pushed day: its window was over the maximum.
  VectorStack<bool> m_Over{16};
  // While WrapUp runs: the number of days counted before it, whose verdicts
  // the repeated days replace; 0 otherwise.
  int m_Cycle = 0;
};

DRAVENKOR_TYPE_NAME(MaxWorkingTimePerWeek);
