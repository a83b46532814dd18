// The search object's two cursors: RatingIterator walks the result table
// and counts the cycles through the plan; TestIterator walks the working
// table and counts its steps. Neither owns the search object.
#pragma once

#include "Ref.h"
#include "Shift.h"
#include "ShiftIterator.h"
#include "ShiftTableMaking.h"
#include "TablePos.h"
#include "TypeName.h"
#include "Week_Day.h"

class ShiftTableMaking::RatingIterator final : public ShiftIterator {
 public:
  // The rating of a finished plan starts at Monday of row 0 with counter 1.
  RatingIterator(ShiftTableMaking* owner, const TablePos& start, int counter)
      : m_Position(start), m_Counter(counter), m_Owner(owner) {}
  RatingIterator(const RatingIterator&) = default;
  RatingIterator& operator=(const RatingIterator&) = default;
  ~RatingIterator() override = default;

  const Shift& Current() const override { return m_Owner->GetResultShift(m_Position); }
  // Leaving the last row for row 0 starts the next cycle.
  RatingIterator& operator++() override;
  RatingIterator& operator--() override;
  // Different positions or cycles.
  bool operator!=(const ShiftIterator& other) const override;
  // Cycle, row and weekday each at least the other's.
  bool operator>=(const ShiftIterator& other) const override;
  Shift At(int k) const override;
  Week_Day GetDay() const override { return m_Position.GetDay(); }
  int GetWeek() const override { return m_Position.GetWeek(); }
  Ref<ShiftIterator> Clone() const override;

  int GetCounter() const { return m_Counter; }
  const TablePos& GetPosition() const { return m_Position; }

 private:
  TablePos m_Position;
  int m_Counter;
  ShiftTableMaking* m_Owner;
};

class ShiftTableMaking::TestIterator final : public ShiftIterator {
 public:
  // Counter 0.
  TestIterator(ShiftTableMaking* owner, Week_Day day, int row) : m_Position(day, row), m_Owner(owner) {}
  TestIterator(const TestIterator&) = default;
  TestIterator& operator=(const TestIterator&) = default;
  ~TestIterator() override = default;

  const Shift& Current() const override { return m_Owner->GetWorkingShift(m_Position); }
  TestIterator& operator++() override;
  TestIterator& operator--() override;
  // Different step counts; positions are not compared.
  bool operator!=(const ShiftIterator& other) const override;
  bool operator>=(const ShiftIterator& other) const override;
  Shift At(int k) const override;
  Week_Day GetDay() const override { return m_Position.GetDay(); }
  int GetWeek() const override { return m_Position.GetWeek(); }
  Ref<ShiftIterator> Clone() const override;

  int GetCounter() const { return m_Counter; }
  const TablePos& GetPosition() const { return m_Position; }

 private:
  TablePos m_Position;
  int m_Counter = 0;
  ShiftTableMaking* m_Owner;
};

DRAVENKOR_TYPE_NAME(ShiftTableMaking::RatingIterator);
DRAVENKOR_TYPE_NAME(ShiftTableMaking::TestIterator);
