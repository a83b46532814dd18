// A criterion that judges each day by the day before it: the derived class
// Rule supplies the pair test `bool Counts(const Shift& prev, const Shift&
// next) const`, and every day whose pair passes it counts 1, on that day.
// The first push after a reset comes from the restart position and counts
// nothing; WrapUp pushes one more day, the step from the plan's last day
// into its first.
#pragma once

#include "Condition.h"
#include "Shift.h"
#include "VectorStack.h"

template <class Rule>
class TransitionCondition : public Condition {
 public:
  TransitionCondition(const TransitionCondition&) = default;
  TransitionCondition& operator=(const TransitionCondition&) = default;
  ~TransitionCondition() override = default;

  void WrapUp(int& count, VectorStack<bool>& changes) override { WrapUpBy(1, count, changes); }
  void Reset() override {
    m_First = true;
    m_Days = 0;
  }
  void Forward() override {
    const Shift prev = m_Current->Current();
    ++*m_Current;
    m_Last = m_Current->Current();
    if (m_First) {
      m_First = false;
      m_Days = 1;
      return;
    }
    if (m_Days > 0) ++m_Days;
    if (Test(prev, m_Last)) ++m_Count;
  }
  void Backward() override {
    --*m_Current;
    const Shift& s = m_Current->Current();
    if (m_Days == 1) {
      // Taking back the first push, which counted nothing: the next one is
      // the first again.
      m_Days = 0;
      m_First = true;
    } else {
      if (m_Days > 0) --m_Days;
      if (Test(s, m_Last)) --m_Count;
    }
    m_Last = s;
  }

 protected:
  TransitionCondition(int id, int rank) : Condition(id, rank) {}

 private:
  bool Test(const Shift& prev, const Shift& next) const { return static_cast<const Rule&>(*this).Counts(prev, next); }

  bool m_First = false;
  // Days pushed since the first push after a reset; 0 before it, or when
  // no reset came first.
  int m_Days = 0;
};
