// "rr": the rotation direction of one key kind. After a day of the key kind
// only the allowed kinds may follow; any other successor is a violation,
// marked on that day. An empty predecessor is never judged.
#pragma once

#include "Shift.h"
#include "ShiftTypeSet.h"
#include "TransitionCondition.h"
#include "TypeName.h"

class GoodNextShiftTypes : public TransitionCondition<GoodNextShiftTypes> {
 public:
  // The input transfer always puts the key kind and the free kind into
  // `allowed`.
  GoodNextShiftTypes(int id, int rank, const Shift::ShiftType& key, const ShiftTypeSet& allowed);
  GoodNextShiftTypes(const GoodNextShiftTypes&) = default;
  GoodNextShiftTypes& operator=(const GoodNextShiftTypes&) = default;
  ~GoodNextShiftTypes() override = default;

  Condition* Clone() const override { return CloneOf(*this); }

  Shift::ShiftType GetKey() const { return m_Key; }
  const ShiftTypeSet& GetAllowed() const { return m_Allowed; }

  // A day of the key kind followed by a kind that is not allowed.
  bool Counts(const Shift& prev, const Shift& next) const {
    return !prev.IsEmpty() && prev.GetType() == m_Key && !m_Allowed.Contains(next.GetType());
  }

 private:
  Shift::ShiftType m_Key;
  ShiftTypeSet m_Allowed;
};

DRAVENKOR_TYPE_NAME(GoodNextShiftTypes);
