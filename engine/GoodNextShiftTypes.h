// "rr": the rotation direction of one key kind. After a day of the key kind
// only the allowed kinds may follow; any other successor is a violation,
// marked on that day. An empty predecessor is never judged.
#pragma once

#include "Condition.h"
#include "Shift.h"
#include "ShiftTypeSet.h"
#include "TypeName.h"
#include "VectorStack.h"

class GoodNextShiftTypes : public Condition {
public:
  // The input transfer always puts the key kind and the free kind into
  // `allowed`.
  GoodNextShiftTypes(int id, int rank, const Shift::ShiftType& key, const ShiftTypeSet& allowed);
  GoodNextShiftTypes(const GoodNextShiftTypes&) = default;
  GoodNextShiftTypes& operator=(const GoodNextShiftTypes&) = default;
  ~GoodNextShiftTypes() override = default;

  // One more day: the transition from the plan's last day into its first.
  void WrapUp(int& count, VectorStack<bool>& changes) override;
  void Reset() override {
    m_First = true;
    m_Days = 0;
  }
  // The first step after a reset comes from the restart position and is
  // left to WrapUp.
  void Forward() override;
  void Backward() override;
  Condition* Clone() const override { return CloneOf(*this); }

  Shift::ShiftType GetKey() const { return m_Key; }
  const ShiftTypeSet& GetAllowed() const { return m_Allowed; }

private:
  bool Wrong(const Shift& prev, const Shift& next) const {
    return !prev.IsEmpty() && prev.GetType() == m_Key && !m_Allowed.Contains(next.GetType());
  }

  Shift::ShiftType m_Key;
  ShiftTypeSet m_Allowed;
  bool m_First = false;
  // Days pushed since the first push after a reset; 0 before it, or when
  // no reset came first.
  int m_Days = 0;
};

DRAVENKOR_TYPE_NAME(GoodNextShiftTypes);
