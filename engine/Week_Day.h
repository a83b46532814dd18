// A weekday of a plan: 0 Monday .. 6 Sunday, and 7 the end mark past Sunday.
#pragma once

#include "TypeName.h"

class Week_Day {
public:
  enum : int { First = 0, Last = 6, End = 7 };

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
  void Inc() { m_WT = (m_WT + 1) % 7; }
  void Dec() { m_WT = (m_WT + 6) % 7; }
  // n >= 0.
  Week_Day AddDays(int n) const { return Week_Day((m_WT + n) % 7); }
  // 0 <= n <= 7.
  Week_Day SubDays(int n) const { return Week_Day((m_WT - n + 7) % 7); }

  bool operator==(const Week_Day& other) const { return m_WT == other.m_WT; }
  bool operator!=(const Week_Day& other) const { return m_WT != other.m_WT; }
  bool operator<(const Week_Day& other) const { return m_WT < other.m_WT; }
  bool operator>(const Week_Day& other) const { return m_WT > other.m_WT; }

private:
  int m_WT;
};

DRAVENKOR_TYPE_NAME(Week_Day);
