// A weekday of a plan: 0 Monday .. 6 Sunday, and 7 the end mark past Sunday.
#pragma once

#include "TypeName.h"

class Week_Day {
 public:
  // The days of a week: the one count of them in the engine.
  static constexpr int DaysPerWeek = 7;
  enum : int { First = 0, Last = DaysPerWeek - 1, End = DaysPerWeek };

  Week_Day(int day = First) : m_WT(day) {}

  int Value() const { return m_WT; }

  // Sunday steps to the end mark; the end mark throws
  // ConditionException "class Week_Day: m_WT".
  Week_Day& operator++();
  // Monday steps to the end mark and the end mark to Sunday; above the end
  // mark it throws.
  Week_Day& operator--();

  // Steps and wraps at the end of the week, telling whether it wrapped.
  void NextWrap(bool& wrapped);
  void PrevWrap(bool& wrapped);

  // Cyclic steps; never throw.
  void Inc() { m_WT = (m_WT + 1) % DaysPerWeek; }
  void Dec() { m_WT = (m_WT + Last) % DaysPerWeek; }
  // n >= 0.
  Week_Day AddDays(int n) const { return Week_Day((m_WT + n) % DaysPerWeek); }
  // 0 <= n <= DaysPerWeek.
  Week_Day SubDays(int n) const { return Week_Day((m_WT - n + DaysPerWeek) % DaysPerWeek); }

  bool operator==(const Week_Day& other) const { return m_WT == other.m_WT; }
  bool operator!=(const Week_Day& other) const { return m_WT != other.m_WT; }
  bool operator<(const Week_Day& other) const { return m_WT < other.m_WT; }
  bool operator>(const Week_Day& other) const { return m_WT > other.m_WT; }

 private:
  int m_WT;
};

DRAVENKOR_TYPE_NAME(Week_Day);
