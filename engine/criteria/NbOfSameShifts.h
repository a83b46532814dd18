// Length of blocks of one kind of day: a block of early, late, free or night
// days must be min to max days long. Every day beyond the max-th of a block
// counts 1 on that day; a block that ends too short counts the days it
// lacks, on the first day after it. The block that begins on the first day
// after a restart is left to WrapUp, which joins it with the block that runs
// over the end of the cycle.
#pragma once

#include "Condition.h"
#include "Shift.h"
#include "TypeName.h"
#include "VectorStack.h"

class NbOfSameShifts : public Condition {
 public:
  NbOfSameShifts(int id, int rank, int min, int max, Shift::ShiftType type);
  NbOfSameShifts(const NbOfSameShifts&) = default;
  NbOfSameShifts& operator=(const NbOfSameShifts&) = default;
  ~NbOfSameShifts() override = default;

  // Pushes nothing when max < 1; else one day, then more while the day
  // reached is of the kind, max days at most.
  void WrapUp(int& count, VectorStack<bool>& changes) override;
  void Reset() override;
  void Forward() override;
  void Backward() override;

  int GetMin() const { return m_Min; }
  int GetMax() const { return m_Max; }
  Shift::ShiftType GetType() const { return m_Type; }
  // The length of the block that ends on the current day.
  int GetRun() const { return m_Run; }
  // No day of another kind since the last reset.
  bool IsFirstBlock() const { return m_FirstBlock; }

  // The state before one push, so that a step back restores it exactly
  // wherever the cursor stands in the cycle.
  struct Step {
    int run = 0;
    bool firstBlock = true;
    int count = 0;
  };

 private:
  int m_Min;
  int m_Max;
  bool m_FirstBlock = true;
  int m_Run = 0;
  Shift::ShiftType m_Type;
  VectorStack<Step> m_Steps{16};
};

// "lf": blocks of early shifts.
class NbOfEarlyShifts final : public NbOfSameShifts {
 public:
  NbOfEarlyShifts(int id, int rank, int min, int max) : NbOfSameShifts(id, rank, min, max, Shift::Early) {}
  ~NbOfEarlyShifts() override = default;
  Condition* Clone() const override;
};

// "ls": blocks of late shifts.
class NbOfLateShifts final : public NbOfSameShifts {
 public:
  NbOfLateShifts(int id, int rank, int min, int max) : NbOfSameShifts(id, rank, min, max, Shift::Late) {}
  ~NbOfLateShifts() override = default;
  Condition* Clone() const override;
};

// "lx": blocks of free days.
class NbOfFreeShifts final : public NbOfSameShifts {
 public:
  NbOfFreeShifts(int id, int rank, int min, int max) : NbOfSameShifts(id, rank, min, max, Shift::Free) {}
  ~NbOfFreeShifts() override = default;
  Condition* Clone() const override;
};

// "ln": blocks of night shifts.
class NbOfNightShifts final : public NbOfSameShifts {
 public:
  NbOfNightShifts(int id, int rank, int min, int max) : NbOfSameShifts(id, rank, min, max, Shift::Night) {}
  ~NbOfNightShifts() override = default;
  Condition* Clone() const override;
};

DRAVENKOR_TYPE_NAME(NbOfSameShifts);
DRAVENKOR_TYPE_NAME(NbOfSameShifts::Step);
DRAVENKOR_TYPE_NAME(NbOfEarlyShifts);
DRAVENKOR_TYPE_NAME(NbOfLateShifts);
DRAVENKOR_TYPE_NAME(NbOfFreeShifts);
DRAVENKOR_TYPE_NAME(NbOfNightShifts);
