// "we": a free block that contains a Sunday should also contain the
// Saturday and be at least n days long. When such a block ends, a missing
// Saturday counts 1 and each day it lacks to n counts 1, on the first day
// after the block. One record per pushed day makes a step back constant.
#pragma once

#include "Condition.h"
#include "Shift.h"
#include "TypeName.h"
#include "VectorStack.h"

class WeekEndFreeShifts final : public Condition {
 public:
  WeekEndFreeShifts(int id, int rank, int n);
  WeekEndFreeShifts(const WeekEndFreeShifts&) = default;
  WeekEndFreeShifts& operator=(const WeekEndFreeShifts&) = default;
  ~WeekEndFreeShifts() override = default;

  // While the current day is free, pushes one more day, so that the free
  // block running over the end of the cycle is judged whole, joined with the
  // first block of the counted days, whose own judgement is then taken back;
  // on a plan free on every day it stops after one full cycle.
  void WrapUp(int& count, VectorStack<bool>& changes) override;
  void Reset() override;
  void Forward() override;
  void Backward() override;
  Condition* Clone() const override;

  int GetN() const { return m_N; }

  // The state after one day.
  struct Record {
    int run = 0;  // length of the free block that ends on the day
    bool hasSunday = false;
    bool hasSaturday = false;
    int count = 0;  // the criterion's count after the day
  };
  // The record of the current day (the initial one after a reset).
  const Record& GetRecord() const { return m_Records[0]; }
  // The pushes since the last reset.
  int GetDepth() const { return m_Records.GetTop(); }

 private:
  int m_N;
  VectorStack<Record> m_Records{16};
};

DRAVENKOR_TYPE_NAME(WeekEndFreeShifts);
DRAVENKOR_TYPE_NAME(WeekEndFreeShifts::Record);
