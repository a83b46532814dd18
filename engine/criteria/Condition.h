// A rating criterion. The base holds what every criterion shares: id and
// rank, the cursors on the first and the last counted day, the running
// violation count, the shift of the day reached last and the optional
// record of the pushes that changed the count. A derived class supplies the
// counting rule: Reset, Forward, Backward, WrapUp and Clone.
//
// Forward advances m_Current one day, sets m_Last to the new day's shift
// and adds what that day completes to m_Count; Backward steps m_Current back
// and takes back exactly what the Forward of the day stepped over added.
#pragma once

#include <new>

#include "ConditionException.h"
#include "Ref.h"
#include "Shift.h"
#include "ShiftIterator.h"
#include "TypeName.h"
#include "VectorStack.h"

class Condition {
 public:
  // No cursors, count 0, recording off, 16 unset change flags, top -1.
  Condition(int id, int rank);
  // Copies share the cursors.
  Condition(const Condition&) = default;
  Condition& operator=(const Condition&) = default;
  virtual ~Condition() = default;

  // Continues past the end of the counted days as far as the rule needs,
  // reports the total count and a copy of the change flags, and returns to
  // where it was (count, position and running state as before).
  virtual void WrapUp(int& count, VectorStack<bool>& changes) = 0;
  // Clears the derived class's running state (not the count).
  virtual void Reset() = 0;
  virtual void Forward() = 0;
  virtual void Backward() = 0;
  // A new object of the same class with every field copied; the cursors
  // are shared with this one.
  virtual Condition* Clone() const = 0;

  int GetId() const { return m_Id; }
  int GetRank() const { return m_Rank; }
  int GetCount() const { return m_Count; }
  VectorStack<bool>& GetChanges() { return m_Changes; }
  const VectorStack<bool>& GetChanges() const { return m_Changes; }
  void SetChanges(const VectorStack<bool>& changes) { m_Changes = changes; }
  // Recording on, room for n + 2 flags, no flags.
  void InitChangeStack(int n);
  // Recording off, no flags.
  void DisableChangeStack();
  bool IsRecording() const { return m_Record; }

  // begin := a copy of the cursor; last := its shift.
  void SetBegin(const ShiftIterator& begin);
  // current := a copy of the cursor; last := its shift.
  void SetCurrent(const ShiftIterator& current);
  // SetCurrent(end), then Recalc: counts from begin up to end.
  void Evaluate(const ShiftIterator& end);
  // No current cursor, count 0, Reset.
  void Detach();
  // Count 0, current := a copy of begin one day back, Reset, no flags. The
  // next Push moves onto begin.
  void Restart();
  // Recounts from begin up to the current day; nothing when the current day
  // lies before begin (or there is none).
  void Recalc();
  // Forward; when recording, one flag telling whether the count changed.
  void Push();
  // Backward; the flags stay.
  void Pop() { Backward(); }

  const Ref<ShiftIterator>& GetBegin() const { return m_Begin; }
  const Ref<ShiftIterator>& GetCurrent() const { return m_Current; }
  const Shift& GetLast() const { return m_Last; }

 protected:
  // The usual WrapUp: k more pushes, report count and flags, k pops.
  void WrapUpBy(int k, int& count, VectorStack<bool>& changes);
  // The end of a WrapUp that pushed `pushed` days itself: reports count and
  // flags, then pops those days.
  void FinishWrapUp(int pushed, int& count, VectorStack<bool>& changes);

  // The WrapUp of a block rule: none when max < 1; else one push, then more
  // while inBlock(the shift of the day reached) holds, max pushes at most.
  template <class InBlock>
  void WrapUpWhile(int max, InBlock&& inBlock, int& count, VectorStack<bool>& changes) {
    count = -1;
    int pushed = 0;
    if (max >= 1) {
      do {
        Push();
        ++pushed;
      } while (pushed < max && inBlock(m_Last));
    }
    FinishWrapUp(pushed, count, changes);
  }

  // The Backward of a rule that keeps its state before every push on a
  // stack: steps back, then hands the top state to restore and pops it;
  // with nothing pushed since the reset it recounts up to the day now
  // current instead.
  template <class Step, class Restore>
  void StepBack(VectorStack<Step>& steps, Restore&& restore) {
    --*m_Current;
    m_Last = m_Current->Current();
    if (steps.GetTop() < 0) {
      Recalc();
      return;
    }
    restore(steps[0]);
    steps.Pop();
  }

  // Holds a wrap-up counter at a value for the life of the scope and sets
  // it back to 0 however the scope is left.
  class CycleScope {
   public:
    CycleScope(int& cycle, int days) : m_Cycle(cycle) { m_Cycle = days; }
    CycleScope(const CycleScope&) = delete;
    CycleScope& operator=(const CycleScope&) = delete;
    ~CycleScope() { m_Cycle = 0; }

   private:
    int& m_Cycle;
  };

  // Clone helper for derived classes: a copy of self, or ": Mem".
  template <class T>
  static T* CloneOf(const T& self) {
    T* copy = new (std::nothrow) T(self);
    if (!copy) throw ConditionException(TypeName<T>::Get() + ": Mem");
    return copy;
  }

  int m_Id;
  int m_Rank;
  Ref<ShiftIterator> m_Begin;
  Ref<ShiftIterator> m_Current;
  int m_Count = 0;
  Shift m_Last;
  bool m_Record = false;
  VectorStack<bool> m_Changes{ChangeChunk};

  static constexpr int ChangeChunk = 16;
};

DRAVENKOR_TYPE_NAME(Condition);
