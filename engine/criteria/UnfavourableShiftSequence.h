// "us": one unfavourable sequence of shift kinds on consecutive days. Every
// occurrence counts, overlapping ones separately, and is marked on the day
// that completes it. An empty cell reads as another working shift.
#pragma once

#include <list>
#include <vector>

#include "Condition.h"
#include "Shift.h"
#include "TypeName.h"
#include "VECTOR.h"
#include "VectorStack.h"

class UnfavourableShiftSequence : public Condition {
 public:
  UnfavourableShiftSequence(int id, int rank, const std::list<Shift::ShiftType>& sequence);
  UnfavourableShiftSequence(const UnfavourableShiftSequence&) = default;
  UnfavourableShiftSequence& operator=(const UnfavourableShiftSequence&) = default;
  ~UnfavourableShiftSequence() override = default;

  // length - 1 more days: completes the occurrences that begin in the
  // plan's last days.
  void WrapUp(int& count, VectorStack<bool>& changes) override;
  // Only the initial state: no partial matches, count 0.
  void Reset() override;
  void Forward() override;
  // Drops the state of the day stepped over.
  void Backward() override;
  Condition* Clone() const override { return CloneOf(*this); }

  int GetLength() const { return m_Length; }
  Shift::ShiftType GetType(int i) const { return m_Types[i]; }
  // The number of states held: one per pushed day plus the initial one.
  int GetStateCount() const { return static_cast<int>(m_States.size()) / Stride(); }

 private:
  // One state per slot of Stride() ints: the count after the day, the
  // number of partial matches, then the elements matched so far of every
  // occurrence begun and not yet complete, oldest first.
  int Stride() const { return (m_Length > 1 ? m_Length : 1) + 1; }

  VECTOR<Shift::ShiftType> m_Types;
  int m_Length;
  std::vector<int> m_States;
};

DRAVENKOR_TYPE_NAME(UnfavourableShiftSequence);
