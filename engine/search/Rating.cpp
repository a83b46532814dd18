/*
 * Drives a list of criteria through the same calls and adds up their counts weighted by rank. The
 * weights run parallel to the criteria, so both lists must change together. Step-by-step rating
 * restarts, pushes and pops days and reads the counts with Sum; a finished plan goes through
 * EvaluateAll and then WrapUpAll, whose totals replace the earlier value.
 */
#include "Rating.h"

#include <algorithm>
#include <new>
#include <utility>

#include "ConditionException.h"
#include "Week_Day.h"

namespace {

// Scratch flags of a wrap-up: one chunk of 16 unset entries.
VectorStack<bool> ScratchFlags() {
  VectorStack<bool> scratch(16);
  scratch.Reserve(16);
  return scratch;
}

}  // namespace

void Rating::Add(Ref<Condition> criterion) {
  criterion->Detach();
  try {
    // The weight goes in first and is taken out again if appending the criterion fails, so both
    // lists keep the same length.
    m_Weights.emplace_back(m_Base, criterion->GetRank());
    try {
      m_Criteria.push_back(std::move(criterion));
    } catch (...) {
      m_Weights.pop_back();
      throw;
    }
  } catch (const std::bad_alloc&) {
    throw ConditionException(TypeName<Rating>::Get() + ": Mem");
  }
}

void Rating::DetachAll() {
  m_Value.Unrate();
  for (const Ref<Condition>& c : m_Criteria) c->Detach();
}

void Rating::SetBase(int base) {
  m_Base = base;
  m_Value.SetBase(base);
  auto weight = m_Weights.begin();
  // The stored weights depend on the base, so they are all renewed here; Sum would otherwise mix
  // the new base with old weights.
  for (const Ref<Condition>& c : m_Criteria) *weight++ = RankWeight(base, c->GetRank());
}

void Rating::SetBeginAll(const ShiftIterator& begin) {
  for (const Ref<Condition>& c : m_Criteria) c->SetBegin(begin);
}

void Rating::RestartAll() {
  for (const Ref<Condition>& c : m_Criteria) c->Restart();
}

void Rating::RestartAndRecord(int n) {
  for (const Ref<Condition>& c : m_Criteria) {
    c->Restart();
    c->InitChangeStack(n);
  }
}

void Rating::PushAll() {
  auto it = m_Criteria.begin();
  try {
    for (; it != m_Criteria.end(); ++it) (*it)->Push();
  } catch (...) {
    // All or nothing: the criteria that took the day give it back, last first.
    while (it != m_Criteria.begin()) {
      // The iterator stands on the criterion whose Push threw, so stepping back first skips it:
      // when the third fails, the second and then the first are popped.
      --it;
      (*it)->Pop();
    }
    throw;
  }
}

void Rating::PopAll() {
  for (const Ref<Condition>& c : m_Criteria) c->Pop();
}

void Rating::Sum() {
  m_Value.SetBase(m_Base);
  m_Value.Clear();
  auto weight = m_Weights.cbegin();
  for (const Ref<Condition>& c : m_Criteria) m_Value.Add(*weight++, c->GetCount());
}

void Rating::EvaluateAll(int base, const ShiftIterator& end) {
  m_Value.SetBase(base);
  m_Value.Clear();
  for (const Ref<Condition>& c : m_Criteria) {
    c->Evaluate(end);
    m_Value.Add(c->GetRank(), c->GetCount());
  }
}

void Rating::WrapUpAll() {
  // Sets no base of its own, so the one set last, for example by EvaluateAll, applies.
  m_Value.Clear();
  VectorStack<bool> scratch = ScratchFlags();
  for (const Ref<Condition>& c : m_Criteria) {
    int count = 0;
    c->WrapUp(count, scratch);
    c->SetChanges(scratch);
    m_Value.Add(c->GetRank(), count);
  }
}

void Rating::ErrorDays(int weeks, VECTOR<VECTOR<bool>>& flags, int& rows) {
  const int days = weeks * Week_Day::DaysPerWeek;
  // Room for two runs through the cycle: one for the evaluation and one for the wrap-up.
  RestartAndRecord(2 * days);
  Ref<ShiftIterator> end = FirstIterator()->Clone();
  // The clone leaves the criterion's begin cursor in place. For 2 weeks, 13 steps lead from the
  // first day to the 14th.
  for (int i = 1; i < days; ++i) ++*end;
  EvaluateAll(PlanRatingBase, *end);
  WrapUpAll();

  int largest = 0;
  for (const Ref<Condition>& c : m_Criteria) largest = std::max(largest, c->GetId());
  // Rows are indexed by criterion id, so a largest id of 4 gives 5 rows, and rows of unused ids
  // stay false.
  const int n = largest + 1;
  flags.Resize(n);
  flags.SetUsed(n);
  for (int id = 0; id < n; ++id) {
    VECTOR<bool>& row = flags[id];
    row.Resize(days);
    row.SetUsed(days);
    std::fill(row.begin(), row.end(), false);
  }
  rows = n;

  for (const Ref<Condition>& c : m_Criteria) {
    const VectorStack<bool>& changes = c->GetChanges();
    const int recorded = changes.GetTop() + 1;
    VECTOR<bool>& row = flags[c->GetId()];
    if (days > 0) {
      for (int j = 1; j <= recorded; ++j) {
        // Flags count from 1 and may run past the plan's end; the remainder folds them back. With
        // 14 days, flag 15 marks day index 0.
        if (changes[j]) row[(j - 1) % days] = true;
      }
    }
    c->DisableChangeStack();
  }
}

ShiftIterator* Rating::FirstIterator() const {
  if (m_Criteria.empty()) throw ConditionException(TypeName<Rating>::Get() + ": keine Bedingungen");
  return m_Criteria.front()->GetBegin().Get();
}
