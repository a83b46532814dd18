/*
 * Stores the pair that Counts tests for each step between days.
 */
#include "ForbiddenNextShiftType.h"

ForbiddenNextShiftType::ForbiddenNextShiftType(int id, int rank, Shift::ShiftType from, Shift::ShiftType to)
    : TransitionCondition(id, rank), m_From(from), m_To(to) {}
