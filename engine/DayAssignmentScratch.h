// Scratch of the day assignment, kept by the search object so that the
// programme of every day reuses its storage: the day's distinct shifts, the
// look-ahead rating of every (row, distinct shift) pair at row x shifts + s,
// and which row and shift each programme variable stands for.
#pragma once

#include <utility>

#include "DayAssignmentTypes.h"
#include "RatingValue.h"
#include "Shift.h"
#include "VECTOR.h"

struct DayAssignmentScratch {
  // Room for weeks rows and nShifts distinct shifts; storage that is large
  // enough is kept.
  void Size(int weeks, int nShifts) {
    const int pairs = weeks * nShifts;
    if (shifts.GetSize() < nShifts) shifts.Alloc(nShifts);
    if (ratings.GetSize() < pairs) ratings.Alloc(pairs);
    if (variables.GetSize() < pairs + 1) variables.Alloc(pairs + 1);
  }

  VECTOR<Shift> shifts;
  VECTOR<RatingValue> ratings;
  VECTOR<std::pair<int, Shift>> variables;
};
