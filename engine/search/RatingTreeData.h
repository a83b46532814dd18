// A node of a look-ahead tree: a candidate shift, the table row of the cell
// it stands for, and the best rating reachable with it.
#pragma once

#include "RatingValue.h"
#include "Shift.h"
#include "TypeName.h"

class RatingTreeData {
 public:
  // No shift, row 0, the worst rating.
  RatingTreeData() = default;
  RatingTreeData(const Shift& shift, int row) : m_Shift(shift), m_Row(row) {}
  RatingTreeData(const RatingTreeData&) = default;
  RatingTreeData& operator=(const RatingTreeData&) = default;
  virtual ~RatingTreeData() = default;

  // Copies value and base.
  void SetRating(const RatingValue& rating) { m_Rating = rating; }
  const RatingValue& GetRating() const { return m_Rating; }
  const Shift& GetShift() const { return m_Shift; }
  int GetRow() const { return m_Row; }

 private:
  Shift m_Shift;
  RatingValue m_Rating{RatingValue::AtWorst};
  int m_Row = 0;
};

DRAVENKOR_TYPE_NAME(RatingTreeData);
