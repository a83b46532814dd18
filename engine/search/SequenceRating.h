// The rating of one week row's sequence of days while the search fills the
// working table: private clones of all criteria, the cursor they started
// from, and the table position of the sequence's next day.
#pragma once

#include <list>

#include "Condition.h"
#include "Rating.h"
#include "RatingValue.h"
#include "Ref.h"
#include "RowCycle.h"
#include "Shift.h"
#include "ShiftIterator.h"
#include "TablePos.h"
#include "TypeName.h"

class ShiftTableMaking;

class SequenceRating {
 public:
  // No criteria, no cursor, position Monday of row 0.
  SequenceRating() = default;
  // Copies share the criterion objects and the cursor.
  SequenceRating(const SequenceRating&) = default;
  SequenceRating& operator=(const SequenceRating&) = default;
  virtual ~SequenceRating() = default;

  // Clones every criterion of the list, takes ownership of the cursor and
  // starts every clone at a copy of it. Call Restart before pushing.
  void Init(int base, const std::list<Ref<Condition>>& criteria, ShiftIterator* cursor, const TablePos& position,
            ShiftTableMaking* owner);
  void Restart() { m_Rating.RestartAll(); }
  // Advances the position, then pushes the day on every criterion. A push
  // that fails leaves the position and every criterion as they were.
  void Push();
  // Pops the day, then steps the position back.
  void Pop();
  void Sum() { m_Rating.Sum(); }
  void Clear() { m_Rating.Clear(); }

  RatingValue& Value() { return m_Rating.Value(); }
  const RatingValue& Value() const { return m_Rating.Value(); }
  TablePos& Position() { return m_Position; }
  const TablePos& Position() const { return m_Position; }
  const Rating& GetRating() const { return m_Rating; }
  // The shift before the cursor's day and the row before the next day.
  void PeekPrevious(Shift& shift, int& row);
  // The rows from the position's row, cyclic over the owner's rows.
  ::RowCycle RowCycle() const;

 private:
  Rating m_Rating;
  Ref<ShiftIterator> m_Cursor;
  TablePos m_Position;
  ShiftTableMaking* m_Owner = nullptr;
};

DRAVENKOR_TYPE_NAME(SequenceRating);
