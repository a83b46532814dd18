// Walks n week rows cyclically from a start row; StepsDone() is the index of
// the current visit.
#pragma once

class RowCycle {
 public:
  RowCycle(int startRow, int n) : m_Position(startRow), m_Remaining(n), m_Period(n) {}

  int Row() const { return m_Position; }
  void Next() {
    m_Position = (m_Position + 1) % m_Period;
    --m_Remaining;
  }
  int StepsDone() const { return m_Period - m_Remaining; }
  bool IsDone() const { return m_Remaining < 1; }

 private:
  int m_Position;
  int m_Remaining;
  int m_Period;
};
