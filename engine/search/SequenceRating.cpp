/*
 * Rates one sequence on its own criterion clones, while the owner steps the position around the
 * cycle. Push and Pop move position and criteria together, so Init must have set the owner before
 * either is called.
 */
#include "SequenceRating.h"

#include "ShiftTableMaking.h"

void SequenceRating::Init(int base, const std::list<Ref<Condition>>& criteria, ShiftIterator* cursor,
                          const TablePos& position, ShiftTableMaking* owner) {
  // Ownership is taken before any cloning, so the cursor is released even if a clone throws.
  Ref<ShiftIterator> taken(cursor);
  m_Rating.Clear();
  for (const Ref<Condition>& c : criteria) m_Rating.Add(Ref<Condition>(c->Clone()));
  m_Cursor = taken;
  m_Rating.SetBase(base);
  m_Rating.SetBeginAll(*m_Cursor);
  m_Position = position;
  m_Owner = owner;
}

void SequenceRating::Push() {
  m_Owner->NextPos(m_Position);
  try {
    m_Rating.PushAll();
  } catch (...) {
    // The day was not taken: the position stays with the criteria.
    m_Owner->PrevPos(m_Position);
    throw;
  }
}

void SequenceRating::Pop() {
  m_Rating.PopAll();
  m_Owner->PrevPos(m_Position);
}

void SequenceRating::PeekPrevious(Shift& shift, int& row) {
  // Cursor and position are both stepped back, read and stepped forward again. From Monday of row
  // 0 in a 4-row plan, the row read is 3.
  --*m_Cursor;
  m_Owner->PrevPos(m_Position);
  shift = m_Cursor->Current();
  row = m_Position.GetWeek();
  m_Owner->NextPos(m_Position);
  ++*m_Cursor;
}

::RowCycle SequenceRating::RowCycle() const {
  return ::RowCycle(m_Position.GetWeek(), m_Owner ? m_Owner->GetWeeks() : 0);
}
