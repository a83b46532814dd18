/*
 * Stores the key kind and the set that Counts checks successors against.
 */
#include "GoodNextShiftTypes.h"

GoodNextShiftTypes::GoodNextShiftTypes(int id, int rank, const Shift::ShiftType& key, const ShiftTypeSet& allowed)
    : TransitionCondition(id, rank), m_Key(key), m_Allowed(allowed) {}
