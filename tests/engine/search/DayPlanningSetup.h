// A search object prepared the way a computation starts: weeks rows, a
// demand per weekday, criteria, fixed cells in both tables, the distinct
// shifts and one sequence per row starting at Monday of its row.
#pragma once

#include <string>
#include <vector>

#include "CountingConditions.h"
#include "Dravenkor.h"
#include "ErrorReport.h"
#include "RecordingProgress.h"
#include "ShiftSet.h"
#include "ShiftTableMaking.h"
#include "TableIterators.h"

namespace dayplan {

struct RecordingSink : ErrorMsg {
  mutable std::vector<std::pair<std::string, std::string>> reports;
  void Show(const char* heading, const char* text) const override { reports.emplace_back(heading, text); }
};

// Installs the sink for the lifetime of the object.
struct SinkScope {
  SinkScope() { SetErrorMsg(&sink); }
  ~SinkScope() { SetErrorMsg(nullptr); }
  SinkScope(const SinkScope&) = delete;
  SinkScope& operator=(const SinkScope&) = delete;
  RecordingSink sink;
};

inline ShiftSet Demand(const std::string& letters) {
  ShiftSet set;
  for (char c : letters) set.Insert(testplan::Of(c));
  return set;
}

// The letters of a working column, top row first ('.' for an empty cell).
inline std::string Column(const ShiftTableMaking& search, Week_Day day) {
  std::string out;
  for (int w = 0; w < search.GetWeeks(); ++w) {
    const Shift s = search.WorkingTable().Cell(w, day).GetShift();
    if (s.IsEmpty())
      out += '.';
    else if (s.IsFree())
      out += '-';
    else if (s.IsEarly())
      out += 'F';
    else if (s.IsLate())
      out += 'S';
    else if (s.IsNight())
      out += 'N';
    else
      out += 'X';
  }
  return out;
}

inline std::string Letters(const VECTOR<Shift>& shifts) {
  std::string out;
  for (int i = 0; i < shifts.GetSize(); ++i) {
    const Shift& s = shifts[i];
    out += s.IsEmpty() ? '.' : s.IsFree() ? '-' : s.IsEarly() ? 'F' : s.IsLate() ? 'S' : s.IsNight() ? 'N' : 'X';
  }
  return out;
}

// Sets up `search`: every weekday demands `demand[d]`; `fixed` holds
// weeks x 7 letters ('.' open) fixed in the result and the working table.
inline void Prepare(ShiftTableMaking& search, int weeks, const std::vector<std::string>& demand,
                    const std::vector<Ref<Condition>>& criteria, const std::string& fixed = "") {
  search.SetWeeks(weeks);
  for (int d = 0; d < 7; ++d)
    search.SetDemand(Week_Day(d), Demand(demand[static_cast<std::size_t>(d % demand.size())]));
  search.ClearConditions();
  for (const Ref<Condition>& c : criteria) search.AddCondition(c);
  for (std::size_t i = 0; i < fixed.size(); ++i) {
    const Shift s = testplan::Of(fixed[i]);
    if (s.IsEmpty()) continue;
    const TablePos pos(Week_Day(static_cast<int>(i % 7)), static_cast<int>(i / 7));
    search.SetFixed(pos, s);
    search.WorkingTable().Cell(pos).SetFixed(s);
  }
  search.AssignDistinct();
  VECTOR<SequenceRating>& sequences = search.Sequences();
  if (sequences.GetSize() < weeks) sequences.Resize(weeks);
  for (int w = 0; w < weeks; ++w) {
    sequences[w].Init(SearchRatingBase, search.GetConditions(),
                      new ShiftTableMaking::TestIterator(&search, Week_Day(0), w), TablePos(Week_Day(0), w), &search);
    sequences[w].Restart();
  }
}

// Every sequence pushes the day at its position (the replay of a pass).
inline void PushAll(ShiftTableMaking& search) {
  for (int w = 0; w < search.GetWeeks(); ++w) {
    search.Sequences()[w].Push();
    search.Sequences()[w].Sum();
  }
}

}  // namespace dayplan
