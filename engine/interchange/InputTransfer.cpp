/*
 * Translates the shift, plan and criterion texts into engine state in two phases: reading, which
 * may refuse the input, then filling, which relies on what was read. Transfer validates the texts,
 * collects shift definitions, resolves names into a map and builds the criterion objects through
 * AddConditions. Only then does it register the shifts and overwrite the engine, so a new check
 * belongs before the RedefineAll call. MakesCriterion must agree with AddConditions on which
 * strings yield an object, and IsPlannable repeats the demand and top-up arithmetic on the bare
 * texts.
 */
#include "InputTransfer.h"

#include <algorithm>
#include <array>
#include <list>
#include <map>
#include <new>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ConditionException.h"
#include "ConditionString.h"
#include "ErrorReport.h"
#include "ForbiddenNextShiftType.h"
#include "GoodNextShiftTypes.h"
#include "MaxWorkingTimePerWeek.h"
#include "MultipleUnsignedException.h"
#include "NbOfSameShifts.h"
#include "NbOfShiftChange.h"
#include "PlanString.h"
#include "Ref.h"
#include "Shift.h"
#include "ShiftDistribution.h"
#include "ShiftDuration.h"
#include "ShiftSequenceLen.h"
#include "ShiftSet.h"
#include "ShiftString.h"
#include "ShiftTableMaking.h"
#include "ShiftTypeSet.h"
#include "UnfavourableShiftSequence.h"
#include "WeekEndFreeShifts.h"

namespace {

const ShiftName FreeShiftName("*");

[[noreturn]] void Refuse() { throw ConditionException(TypeName<InputTransfer>::Get() + ": Eingabe unlesbar"); }

// Makes the criterion and keeps it for the search object.
template <class T, class... Args>
void Add(std::vector<Ref<Condition>>& criteria, Args&&... args) {
  // The nothrow form yields null when the object itself cannot be allocated, which becomes the
  // engine's own exception type carrying the criterion's class name.
  T* object = new (std::nothrow) T(std::forward<Args>(args)...);
  if (!object) throw ConditionException(TypeName<T>::Get() + ": Mem");
  criteria.push_back(Ref<Condition>(object));
}

// A plain cast would turn -1 into a huge unsigned value, so negatives are rejected first.
unsigned DurationPart(int value) {
  if (value < 0) throw MultipleUnsignedOverflow();
  return static_cast<unsigned>(value);
}

}  // namespace

void InputTransfer::DenseRanks::Note(int given) {
  // An existing entry is kept, so equal given ranks share one dense rank; the 0 is a placeholder
  // until Number runs.
  if (given > 0) m_Ranks.emplace(given, 0);
}

void InputTransfer::DenseRanks::Number() {
  int dense = 0;
  // The map is sorted ascending, so walking it backwards numbers the largest first: given 2, 5, 5
  // and 9, rank 9 becomes 1, 5 becomes 2 and 2 becomes 3.
  for (auto it = m_Ranks.rbegin(); it != m_Ranks.rend(); ++it) it->second = ++dense;
}

int InputTransfer::DenseRanks::Of(int given) const {
  const auto it = m_Ranks.find(given);
  return it == m_Ranks.end() ? 0 : it->second;
}

void InputTransfer::Transfer(ShiftTableMaking& engine, int& weeks, const char* shifts, const char* plan,
                             char* const* criteria, int count) {
  if (!shifts || !plan || (count > 0 && !criteria)) Refuse();
  bool anyCriterion = false;
  for (int i = 0; i < count; ++i) {
    if (!criteria[i]) Refuse();
    anyCriterion = anyCriterion || MakesCriterion(ConditionString(criteria[i]));
  }
  // Criteria were given, but not one of them can be read.
  if (count > 0 && !anyCriterion) Refuse();
  const std::string_view planText(plan);
  // Guarantees at least one row below: 15 characters are refused, while 35 give two rows.
  if (planText.size() < PlanString::RowLength) Refuse();

  // Everything is read and checked before the registry or the search object
  // changes. Shifts: a record needs a name, and the free day is the
  // engine's own; the first record of a name in this transfer defines it (a
  // later transfer's definition replaces an older one).
  const std::string_view list(shifts);
  const int records = ShiftString::RecordCount(list);
  std::vector<Shift::Definition> definitions;
  std::set<ShiftName> defined;
  std::array<int, Week_Day::DaysPerWeek> demanded{};
  for (int r = 0; r < records; ++r) {
    const ShiftString record(list, r);
    if (record.GetName().IsEmpty() || record.GetName() == FreeShiftName) Refuse();
    if (defined.insert(record.GetName()).second)
      definitions.push_back({record.GetName(), record.GetType(), record.GetStart(), record.GetDuration()});
    // Demand is summed over all records, even those whose definition lost to an earlier record of
    // the same name. A negative number counts as 0, so it cannot reduce another record's demand.
    for (int d = 0; d < Week_Day::DaysPerWeek; ++d) demanded[d] += std::max(record.GetDemand(d), 0);
  }

  // The shifts of the fixed cells and of the free-day top-up that the list
  // does not define must be registered already.
  const PlanString rows(planText);
  const int rowCount = rows.GetWeeks();
  std::map<ShiftName, Shift> known;
  // Names from the list are left out because their codes exist only after RedefineAll. Looking up
  // the others now makes an unregistered name throw while nothing has changed yet.
  const auto lookUp = [&](const ShiftName& name) {
    if (defined.count(name) == 0 && known.count(name) == 0) known.emplace(name, Shift(name));
  };
  for (int w = 0; w < rowCount; ++w) {
    for (int d = 0; d < Week_Day::DaysPerWeek; ++d) {
      if (rows.IsFixed(w, d)) lookUp(rows.GetName(w, d));
    }
  }
  // The same test as the top-up below: the free shift is needed only when some weekday demands
  // fewer shifts than there are rows, for example 3 shifts in 4 weeks.
  if (std::any_of(demanded.begin(), demanded.end(), [&](int n) { return n < rowCount; })) lookUp(FreeShiftName);

  DenseRanks ranks;
  for (int i = 0; i < count; ++i) {
    const ConditionString text(criteria[i]);
    if (!text.IsEmpty()) ranks.Note(text.GetRank());
  }
  ranks.Number();
  std::vector<Ref<Condition>> conditions;
  for (int i = 0; i < count; ++i) {
    const ConditionString text(criteria[i]);
    if (text.IsEmpty()) continue;
    // The id is the string's index in the caller's array, so skipped empty strings leave gaps, and
    // all objects made from one string share an id.
    AddConditions(conditions, text, i, ranks.Of(text.GetRank()));
  }

  // All of the input is accepted but the room in the registry, which is
  // checked and taken at once.
  std::vector<Shift> codes;
  try {
    codes = Shift::RedefineAll(definitions);
  } catch (ConditionException& e) {
    // A full block of codes: the caller learns why through the error sink.
    ReportException(TypeName<InputTransfer>::Get(), &e);
    throw;
  }
  // The codes run parallel to the definitions. From here on the map holds every name the filling
  // steps look up, so their at calls find an entry.
  for (std::size_t i = 0; i < definitions.size(); ++i) known.insert_or_assign(definitions[i].name, codes[i]);

  engine.Reset();
  engine.ClearConditions();

  VECTOR<ShiftSet> demand(Week_Day::DaysPerWeek);
  for (int r = 0; r < records; ++r) {
    const ShiftString record(list, r);
    const Shift& shift = known.at(record.GetName());
    for (int d = 0; d < Week_Day::DaysPerWeek; ++d) {
      for (int n = record.GetDemand(d); n > 0; --n) demand[d].Insert(shift);
    }
  }
  for (int d = 0; d < Week_Day::DaysPerWeek; ++d) engine.SetDemand(Week_Day(d), demand[d]);

  weeks = rowCount;
  engine.SetWeeks(weeks);

  for (int w = 0; w < weeks; ++w) {
    for (int d = 0; d < Week_Day::DaysPerWeek; ++d) {
      if (rows.IsFixed(w, d)) engine.SetFixed(TablePos(Week_Day(d), w), known.at(rows.GetName(w, d)));
    }
  }

  // Free-day top-up: one shift per week row on every weekday.
  for (int d = 0; d < Week_Day::DaysPerWeek; ++d) {
    // A weekday demanding 3 shifts in 4 weeks gets one free shift; one demanding 4 or more stays
    // as it is.
    if (demand[d].Size() < weeks) {
      const Shift& free = known.at(FreeShiftName);
      while (demand[d].Size() < weeks) demand[d].Insert(free);
    }
    engine.SetDemand(Week_Day(d), demand[d]);
  }

  for (const Ref<Condition>& condition : conditions) engine.AddCondition(condition);
}

bool InputTransfer::IsPlannable(std::string_view shifts, std::string_view plan) {
  const PlanString rows(plan);
  const int weeks = rows.GetWeeks();
  const int records = ShiftString::RecordCount(shifts);
  std::map<ShiftName, int> demand;
  std::map<ShiftName, int> fixed;
  for (int d = 0; d < Week_Day::DaysPerWeek; ++d) {
    demand.clear();
    int size = 0;
    for (int r = 0; r < records; ++r) {
      const ShiftString record(shifts, r);
      const int n = std::max(record.GetDemand(d), 0);
      demand[record.GetName()] += n;
      size += n;
    }
    // This return also keeps the number of free days added below from going negative.
    if (size > weeks) return false;
    // The top-up's free days.
    demand[FreeShiftName] += weeks - size;
    fixed.clear();
    for (int w = 0; w < weeks; ++w) {
      if (rows.IsFixed(w, d)) ++fixed[rows.GetName(w, d)];
    }
    for (const auto& [name, n] : fixed) {
      // A name without demand on this weekday reads as 0, so fixing it even once fails. With 3
      // weeks and a demand of 2 there is one free day, and fixing the free shift twice fails
      // because 2 > 1.
      if (n > demand[name]) return false;
    }
  }
  return true;
}

bool InputTransfer::MakesCriterion(const ConditionString& text) {
  using Code = ConditionString::Code;
  switch (text.GetCode()) {
    case Code::Skipped:
      return false;
    case Code::Vs:
      return !text.GetPairs().empty();
    case Code::Us:
      return !text.GetSequences().empty();
    case Code::Rr:
      return !text.GetSuccessors().empty();
    // The remaining codes add one object each in AddConditions, whatever their numbers; a new code
    // that can add none needs its own case here.
    default:
      return true;
  }
}

void InputTransfer::AddConditions(std::vector<Ref<Condition>>& criteria, const ConditionString& text, int id,
                                  int rank) {
  using Code = ConditionString::Code;
  switch (text.GetCode()) {
    case Code::Vs:
      for (const auto& [from, to] : text.GetPairs()) Add<ForbiddenNextShiftType>(criteria, id, rank, from, to);
      break;
    case Code::Lg:
      Add<ShiftSequenceLen>(criteria, id, rank, text.GetNumber(1), text.GetNumber(2));
      break;
    case Code::Ln:
      Add<NbOfNightShifts>(criteria, id, rank, text.GetNumber(1), text.GetNumber(2));
      break;
    case Code::Lx:
      Add<NbOfFreeShifts>(criteria, id, rank, text.GetNumber(1), text.GetNumber(2));
      break;
    case Code::Lf:
      Add<NbOfEarlyShifts>(criteria, id, rank, text.GetNumber(1), text.GetNumber(2));
      break;
    case Code::Ls:
      Add<NbOfLateShifts>(criteria, id, rank, text.GetNumber(1), text.GetNumber(2));
      break;
    case Code::We:
      Add<WeekEndFreeShifts>(criteria, id, rank, text.GetNumber(1));
      break;
    case Code::Wa:
      // A refused duration throws while the objects are still in the caller's local vector, before
      // the registry or the engine is touched.
      Add<MaxWorkingTimePerWeek>(criteria, id, rank,
                                 ShiftDuration(DurationPart(text.GetNumber(1)), DurationPart(text.GetNumber(2))));
      break;
    case Code::Sw:
      Add<NbOfShiftChange>(criteria, id, rank, text.GetNumber(1));
      break;
    case Code::Gs:
      Add<ShiftDistribution>(criteria, id, rank, 1);
      break;
    case Code::Us:
      for (const auto& sequence : text.GetSequences())
        Add<UnfavourableShiftSequence>(criteria, id, rank,
                                       std::list<Shift::ShiftType>(sequence.begin(), sequence.end()));
      break;
    case Code::Rr:
      for (const auto& [key, successors] : text.GetSuccessors()) {
        // A fresh set for each key keeps one kind's successors out of the next object.
        ShiftTypeSet allowed;
        for (Shift::ShiftType kind : successors) allowed.Insert(kind);
        Add<GoodNextShiftTypes>(criteria, id, rank, key, allowed);
      }
      break;
    case Code::Skipped:
      break;
  }
}
