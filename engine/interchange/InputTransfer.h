// Turns the three input texts of a computation or rating (shift list,
// pre-assignment rows, criterion strings) into the state of the search
// object: registered shifts, weekday demand topped up with free days, the
// plan's size, fixed cells and criterion objects with dense ranks.
#pragma once

#include <map>
#include <string_view>

#include "TypeName.h"

class ShiftTableMaking;
class ConditionString;

class InputTransfer {
 public:
  // Fills the search object. weeks := the number of week rows, set as soon
  // as the pre-assignment rows are measured. Catches nothing: a failure
  // leaves at once and what was done before stays done. Refused before
  // anything changes (ConditionException): null texts, a null criterion
  // entry, criterion strings of which none makes a criterion, a
  // pre-assignment text without one whole week row, and a shift record
  // whose name is blank or that of the free day "*".
  static void Transfer(ShiftTableMaking& engine, int& weeks, const char* shifts, const char* plan,
                       char* const* criteria, int count);

  // Dense ranks of the given ranks above 0: the largest gets 1, the next
  // smaller 2, and so on; ranks of 0 and below map to 0.
  class DenseRanks {
   public:
    void Note(int given);
    // Numbers the noted ranks; call once after the last Note.
    void Number();
    int Of(int given) const;

   private:
    std::map<int, int> m_Ranks;
  };

  // Whether the string makes at least one criterion object: empty strings,
  // unknown codes and "vs", "us" or "rr" strings without a pair, sequence
  // or successor make none.
  static bool MakesCriterion(const ConditionString& text);

 private:
  static void AddConditions(ShiftTableMaking& engine, const ConditionString& text, int id, int rank);
};

DRAVENKOR_TYPE_NAME(InputTransfer);
