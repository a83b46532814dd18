/*
 * Checks the texts first and changes the search object only afterwards. Transfer then resets it
 * and fills in shifts and demand, the number of weeks, fixed cells, the free-day top-up and last
 * the criteria. Refuse is called only before the reset; a later failure, such as a negative
 * working time, leaves the object partly filled. Criteria take two passes, because a dense rank
 * depends on the ranks of the other strings. MakesCriterion and AddConditions switch over the same
 * codes and have to agree on which strings yield an object.
 */
#include "InputTransfer.h"

#include <list>
#include <new>
#include <set>
#include <string>
#include <utility>

#include "ConditionException.h"
#include "ConditionString.h"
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

// Makes the criterion and hands it to the search object at once.
template <class T, class... Args>
void Add(ShiftTableMaking& engine, Args&&... args) {
  // The nothrow form returns null when memory runs out, which becomes a ConditionException that
  // names the criterion class.
  T* object = new (std::nothrow) T(std::forward<Args>(args)...);
  if (!object) throw ConditionException(TypeName<T>::Get() + ": Mem");
  engine.AddCondition(Ref<Condition>(object));
}

unsigned DurationPart(int value) {
  // A number field may carry a sign, so "-5" arrives here as -5; the cast alone would turn it into
  // a huge unsigned value.
  if (value < 0) throw MultipleUnsignedOverflow();
  return static_cast<unsigned>(value);
}

}  // namespace

void InputTransfer::DenseRanks::Note(int given) {
  // The 0 is a placeholder until Number runs. emplace ignores a rank already noted, so criteria
  // with equal given ranks share one dense rank.
  if (given > 0) m_Ranks.emplace(given, 0);
}

void InputTransfer::DenseRanks::Number() {
  int dense = 0;
  // The map is sorted ascending, so walking it backwards numbers the largest first: given ranks
  // 10, 30, 30 and 20 become 3, 1, 1 and 2.
  for (auto it = m_Ranks.rbegin(); it != m_Ranks.rend(); ++it) it->second = ++dense;
}

int InputTransfer::DenseRanks::Of(int given) const {
  // A rank of 0 or below was never stored, so the lookup fails and gives 0.
  const auto it = m_Ranks.find(given);
  return it == m_Ranks.end() ? 0 : it->second;
}

void InputTransfer::Transfer(ShiftTableMaking& engine, int& weeks, const char* shifts, const char* plan,
                             char* const* criteria, int count) {
  if (!shifts || !plan || (count > 0 && !criteria)) Refuse();
  bool anyCriterion = false;
  for (int i = 0; i < count; ++i) {
    // The null check runs for the whole array, even once a usable criterion has been found,
    // because the later passes build a ConditionString from each entry unchecked.
    if (!criteria[i]) Refuse();
    anyCriterion = anyCriterion || MakesCriterion(ConditionString(criteria[i]));
  }
  // Criteria were given, but not one of them can be read.
  if (count > 0 && !anyCriterion) Refuse();
  const std::string_view planText(plan);
  if (planText.size() < PlanString::RowLength) Refuse();

  // A record needs a name, and the free day is the engine's own.
  const std::string_view list(shifts);
  const int records = ShiftString::RecordCount(list);
  // A separate pass over the records, before the reset, so that a bad name in the last record
  // can't leave the first ones already registered.
  for (int r = 0; r < records; ++r) {
    const ShiftString record(list, r);
    if (record.GetName().IsEmpty() || record.GetName() == FreeShiftName) Refuse();
  }

  engine.Reset();
  engine.ClearConditions();

  // Shifts: the first record of a name in this transfer defines it (a later
  // transfer's definition replaces an older one); every record adds demand.
  VECTOR<ShiftSet> demand(Week_Day::DaysPerWeek);
  std::set<ShiftName> defined;
  for (int r = 0; r < records; ++r) {
    const ShiftString record(list, r);
    // insert reports true only for a name not yet seen in this call. The definition has to come
    // before the Shift is built from the name below.
    if (defined.insert(record.GetName()).second)
      Shift::Redefine(record.GetName(), record.GetType(), record.GetStart(), record.GetDuration());
    const Shift shift(record.GetName());
    for (int d = 0; d < Week_Day::DaysPerWeek; ++d) {
      // A demand of 3 inserts the shift three times; 0 or a negative number inserts nothing. Two
      // records with the same name add up.
      for (int n = record.GetDemand(d); n > 0; --n) demand[d].Insert(shift);
    }
  }
  for (int d = 0; d < Week_Day::DaysPerWeek; ++d) engine.SetDemand(Week_Day(d), demand[d]);

  const PlanString rows(planText);
  weeks = rows.GetWeeks();
  engine.SetWeeks(weeks);

  for (int w = 0; w < weeks; ++w) {
    for (int d = 0; d < Week_Day::DaysPerWeek; ++d) {
      // Fixed cells are set after SetWeeks, and w stays below the same week count, so no position
      // lies outside the plan's rows.
      if (rows.IsFixed(w, d)) engine.SetFixed(TablePos(Week_Day(d), w), Shift(rows.GetName(w, d)));
    }
  }

  // Free-day top-up: one shift per week row on every weekday.
  for (int d = 0; d < Week_Day::DaysPerWeek; ++d) {
    // With 5 week rows and a Monday demand of 3 shifts, two free days are added. A weekday that
    // already has as many shifts as rows, or more, is left as it is.
    if (demand[d].Size() < weeks) {
      const Shift free(FreeShiftName);
      while (demand[d].Size() < weeks) demand[d].Insert(free);
    }
    engine.SetDemand(Week_Day(d), demand[d]);
  }

  DenseRanks ranks;
  for (int i = 0; i < count; ++i) {
    const ConditionString text(criteria[i]);
    // Strings that make no criterion are noted too, so their rank still takes a place in the dense
    // numbering.
    if (!text.IsEmpty()) ranks.Note(text.GetRank());
  }
  ranks.Number();

  for (int i = 0; i < count; ++i) {
    const ConditionString text(criteria[i]);
    if (text.IsEmpty()) continue;
    // The id is the position in the caller's array. Skipped or empty strings therefore leave gaps
    // in the ids instead of shifting the later ones.
    AddConditions(engine, text, i, ranks.Of(text.GetRank()));
  }
}

bool InputTransfer::MakesCriterion(const ConditionString& text) {
  using Code = ConditionString::Code;
  // Only codes whose parameters are lists can come out empty. The others make one object whatever
  // their numbers are, since a missing number reads as 0. A new code whose list may be empty needs
  // its own case here.
  switch (text.GetCode()) {
    case Code::Skipped:
      return false;
    case Code::Vs:
      return !text.GetPairs().empty();
    case Code::Us:
      return !text.GetSequences().empty();
    case Code::Rr:
      return !text.GetSuccessors().empty();
    default:
      return true;
  }
}

void InputTransfer::AddConditions(ShiftTableMaking& engine, const ConditionString& text, int id, int rank) {
  using Code = ConditionString::Code;
  switch (text.GetCode()) {
    case Code::Vs:
      // One string may make several objects, one per pair, and they share its id and rank. The
      // same holds for the sequences and successor keys below.
      for (const auto& [from, to] : text.GetPairs()) Add<ForbiddenNextShiftType>(engine, id, rank, from, to);
      break;
    case Code::Lg:
      Add<ShiftSequenceLen>(engine, id, rank, text.GetNumber(1), text.GetNumber(2));
      break;
    case Code::Ln:
      Add<NbOfNightShifts>(engine, id, rank, text.GetNumber(1), text.GetNumber(2));
      break;
    case Code::Lx:
      Add<NbOfFreeShifts>(engine, id, rank, text.GetNumber(1), text.GetNumber(2));
      break;
    case Code::Lf:
      Add<NbOfEarlyShifts>(engine, id, rank, text.GetNumber(1), text.GetNumber(2));
      break;
    case Code::Ls:
      Add<NbOfLateShifts>(engine, id, rank, text.GetNumber(1), text.GetNumber(2));
      break;
    case Code::We:
      Add<WeekEndFreeShifts>(engine, id, rank, text.GetNumber(1));
      break;
    case Code::Wa:
      // Number 1 is the hours and number 2 the minutes. A negative one throws before the object is
      // made, but criteria added earlier stay.
      Add<MaxWorkingTimePerWeek>(engine, id, rank,
                                 ShiftDuration(DurationPart(text.GetNumber(1)), DurationPart(text.GetNumber(2))));
      break;
    case Code::Sw:
      Add<NbOfShiftChange>(engine, id, rank, text.GetNumber(1));
      break;
    case Code::Gs:
      Add<ShiftDistribution>(engine, id, rank, 1);
      break;
    case Code::Us:
      for (const auto& sequence : text.GetSequences())
        Add<UnfavourableShiftSequence>(engine, id, rank, std::list<Shift::ShiftType>(sequence.begin(), sequence.end()));
      break;
    case Code::Rr:
      for (const auto& [key, successors] : text.GetSuccessors()) {
        ShiftTypeSet allowed;
        for (Shift::ShiftType kind : successors) allowed.Insert(kind);
        Add<GoodNextShiftTypes>(engine, id, rank, key, allowed);
      }
      break;
    case Code::Skipped:
      break;
  }
}
