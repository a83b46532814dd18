// A cell of a plan: week row and weekday. The days of a plan form a cycle:
// after Sunday of the last row comes Monday of row 0.
#pragma once

#include "SORT.h"
#include "TypeName.h"
#include "Week_Day.h"

class TablePos : public SORT<TablePos> {
 public:
  TablePos() = default;
  TablePos(Week_Day day, int week) : m_Week(week), m_Day(day) {}
  TablePos(const TablePos&) = default;
  TablePos& operator=(const TablePos&) = default;

  // By week first, then by day.
  int Compare(const TablePos& other) const override {
    if (m_Week != other.m_Week) return m_Week < other.m_Week ? -1 : 1;
    if (m_Day != other.m_Day) return m_Day < other.m_Day ? -1 : 1;
    return 0;
  }
  bool operator==(const TablePos& other) const override { return m_Week == other.m_Week && m_Day == other.m_Day; }
  ~TablePos() override = default;

  Week_Day GetDay() const { return m_Day; }
  int GetWeek() const { return m_Week; }
  void SetDay(Week_Day day) { m_Day = day; }
  void SetWeek(int week) { m_Week = week; }

  // One day forward or back along the cycle of a plan of `weeks` rows.
  void Next(int weeks) {
    // Within the week: no wrap to check.
    const int d = m_Day.Value();
    if (d >= Week_Day::First && d < Week_Day::Last) {
      m_Day = Week_Day(d + 1);
      return;
    }
    bool wrapped = false;
    m_Day.NextWrap(wrapped);
    if (wrapped) m_Week = (m_Week + 1) % weeks;
  }
  void Prev(int weeks) {
    const int d = m_Day.Value();
    if (d > Week_Day::First && d <= Week_Day::Last) {
      m_Day = Week_Day(d - 1);
      return;
    }
    bool wrapped = false;
    m_Day.PrevWrap(wrapped);
    if (wrapped && --m_Week < 0) m_Week = weeks - 1;
  }

 private:
  int m_Week = 0;
  Week_Day m_Day;
};

DRAVENKOR_TYPE_NAME(TablePos);
