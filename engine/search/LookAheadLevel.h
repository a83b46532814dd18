// Scratch of one level of the look-ahead rating, per sequence: whether the
// branch is blocked, whether the sequence's cell was open (and so got the
// candidate), whether the sequence pushed the day, and the cell it stood on.
// Kept by the search object so that the rating walk allocates nothing.
#pragma once

#include "TablePos.h"
#include "VECTOR.h"

struct LookAheadLevel {
  // Room for `weeks` sequences; storage of that size is kept.
  void Size(int weeks) {
    if (blocked.GetSize() == weeks) return;
    blocked.Alloc(weeks);
    open.Alloc(weeks);
    pushed.Alloc(weeks);
    cells.Alloc(weeks);
  }

  VECTOR<bool> blocked;
  VECTOR<bool> open;
  VECTOR<bool> pushed;
  VECTOR<TablePos> cells;
};
