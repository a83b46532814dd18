// A set of criteria driven in step (restart, push, pop, evaluate, wrap up)
// and their combined rank-weighted value.
#pragma once

#include <list>
#include <vector>

#include "Condition.h"
#include "RatingValue.h"
#include "Ref.h"
#include "ShiftIterator.h"
#include "TypeName.h"
#include "VECTOR.h"
#include "VectorStack.h"

class Rating {
 public:
  Rating() = default;
  // Copies share the criterion objects.
  Rating(const Rating&) = default;
  Rating& operator=(const Rating&) = default;
  virtual ~Rating() = default;

  // Detaches the criterion and appends it.
  void Add(Ref<Condition> criterion);
  void Clear() {
    m_Criteria.clear();
    m_Weights.clear();
  }
  // Value not rated, every criterion detached.
  void DetachAll();
  void SetBase(int base);
  int GetBase() const { return m_Base; }

  void SetBeginAll(const ShiftIterator& begin);
  void RestartAll();
  // Restart with change recording, room for n + 2 flags each.
  void RestartAndRecord(int n);
  // Every criterion or none: when one fails, those before it are popped
  // again and the failure passes on.
  void PushAll();
  void PopAll();
  // The weighted sum of the counts with the base of SetBase; the weight of
  // each criterion's rank is computed when the criterion or the base is set.
  void Sum();
  // Every criterion counts from its begin up to end; the value is summed
  // with the given base (the base of SetBase stays).
  void EvaluateAll(int base, const ShiftIterator& end);
  // Every criterion continues across the end of the cycle; the value is the
  // weighted sum of those totals.
  void WrapUpAll();
  // Rates a finished plan of weeks rows from its first day and marks, per
  // criterion id, the days whose push changed that criterion's count.
  // rows := largest id + 1, the number of rows of flags.
  void ErrorDays(int weeks, VECTOR<VECTOR<bool>>& flags, int& rows);

  // The begin cursor of the first criterion (null before SetBeginAll);
  // throws ConditionException "class Rating: keine Bedingungen" when there
  // is no criterion.
  ShiftIterator* FirstIterator() const;
  RatingValue& Value() { return m_Value; }
  const RatingValue& Value() const { return m_Value; }
  const std::list<Ref<Condition>>& Criteria() const { return m_Criteria; }

 private:
  int m_Base = 0;
  RatingValue m_Value;
  std::list<Ref<Condition>> m_Criteria;
  // Per criterion, in list order: the weight of its rank with m_Base.
  std::vector<RankWeight> m_Weights;
};

DRAVENKOR_TYPE_NAME(Rating);
