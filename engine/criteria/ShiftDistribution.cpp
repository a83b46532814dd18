/*
 * Compares a day with the same weekday in nearby week rows and adds a weight for each match.
 * Forward judges the day under the cursor before moving on, so the last day needs the extra push
 * from WrapUp. Backward takes the earlier count from m_Saved instead of comparing again.
 */
#include "ShiftDistribution.h"

#include "Shift.h"

ShiftDistribution::ShiftDistribution(int id, int rank, int distance) : Condition(id, rank), m_Distance(distance) {
  ShiftDistribution::Reset();
}

void ShiftDistribution::Reset() {
  m_Saved.Clear();
  m_First = true;
}

void ShiftDistribution::Forward() {
  m_Saved.Push(m_Count);
  if (m_First) {
    m_First = false;
  } else {
    const Shift& day = m_Current->Current();
    if (!day.IsEmpty()) {
      const Shift::ShiftType type = day.GetType();
      for (int k = 1; k <= m_Distance; ++k) {
        // Nearer rows weigh more: with a distance of 3, rows 1, 2 and 3 away add 3, 2 and 1 per
        // match, on either side.
        const int weight = m_Distance - k + 1;
        if (m_Current->At(-k).GetType() == type) m_Count += weight;
        if (m_Current->At(k).GetType() == type) m_Count += weight;
      }
    }
  }
  ++*m_Current;
  m_Last = m_Current->Current();
}

void ShiftDistribution::Backward() {
  --*m_Current;
  m_Last = m_Current->Current();
  if (m_Saved.GetTop() >= 0) {
    m_Count = m_Saved[0];
    m_Saved.Pop();
  }
  // Taking back the first push makes the next one the first again.
  m_First = m_Saved.GetTop() < 0;
}

void ShiftDistribution::WrapUp(int& count, VectorStack<bool>& changes) { WrapUpBy(1, count, changes); }

Condition* ShiftDistribution::Clone() const { return CloneOf(*this); }
