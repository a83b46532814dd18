// One look-ahead tree of a week row's sequence (built and rated by the
// search's look-ahead).
#pragma once

#include "RatingTreeData.h"
#include "SAME_ORDER_TREE.h"
#include "TypeName.h"

class ShiftRatingTree : public SAME_ORDER_TREE<RatingTreeData> {
 public:
  ShiftRatingTree() = default;
  ShiftRatingTree(const ShiftRatingTree&) = default;
  ShiftRatingTree& operator=(const ShiftRatingTree&) = default;
  ~ShiftRatingTree() override = default;
};

DRAVENKOR_TYPE_NAME(ShiftRatingTree);
