// "sw": a working day whose shift type differs from the previous working
// day's is a shift change; a change counts when more than `max` changes lie
// within the seven days before it.
#pragma once

#include "Condition.h"
#include "Shift.h"
#include "TypeName.h"
#include "VectorStack.h"
#include "Week_Day.h"

// One recorded change: the new working type, the number of the day it
// happened on, and the criterion's count before that day.
struct ShiftChangeInfo {
  Shift::ShiftType type = Shift::Free;
  int day = -1;
  int countBefore = -1;
};

DRAVENKOR_TYPE_NAME(ShiftChangeInfo);

// What NbOfShiftChange::Backward needs to undo the push of one day.
struct ShiftChangeDay {
  Shift::ShiftType lastTypeBefore = Shift::Free;
  int countBefore = 0;
  // The day was a change that counted.
  bool over = false;
  // The day was compared without a known previous working type.
  bool blind = false;
};

DRAVENKOR_TYPE_NAME(ShiftChangeDay);

class NbOfShiftChange : public Condition {
 public:
  NbOfShiftChange(int id, int rank, int max);
  NbOfShiftChange(const NbOfShiftChange&) = default;
  NbOfShiftChange& operator=(const NbOfShiftChange&) = default;
  ~NbOfShiftChange() override = default;

  // Pushes the first days again, now with the changes of the cycle's last
  // days in their windows; a change already counted in the count is not
  // counted a second time.
  void WrapUp(int& count, VectorStack<bool>& changes) override;
  void Reset() override;
  void Forward() override;
  void Backward() override;
  Condition* Clone() const override;

  int GetMax() const { return m_Max; }
  // The type of the most recent working day before the current one;
  // Shift::Free for none yet.
  Shift::ShiftType GetLastType() const { return m_LastType; }
  // Days pushed since the last reset.
  int GetDay() const { return m_Day; }
  // The recorded changes, oldest first.
  const VectorStack<ShiftChangeInfo>& GetShiftChanges() const { return m_ShiftChanges; }

 private:
  // Changes within this many days before a change are in its window.
  static constexpr int WindowDays = Week_Day::DaysPerWeek;

  // The number of recorded changes before the newest one whose day number
  // is at least `from`.
  int ChangesSince(int from) const;

  int m_Max;
  Shift::ShiftType m_LastType = Shift::Free;
  int m_Day = 0;
  VectorStack<ShiftChangeInfo> m_ShiftChanges{16};
  VectorStack<ShiftChangeDay> m_Days{16};
  // Pushed days compared without a known previous working type; they are a
  // prefix of the pushed days.
  int m_BlindDays = 0;
  // While WrapUp runs: the number of days counted before it, whose verdicts
  // the repeated days replace; 0 otherwise.
  int m_Cycle = 0;
};

DRAVENKOR_TYPE_NAME(NbOfShiftChange);
