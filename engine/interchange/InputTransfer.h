// Turns the three input texts of a computation or rating (shift list,
// pre-assignment rows, criterion strings) into the state of the search
// object: registered shifts, weekday demand topped up with free days, the
// plan's size, fixed cells and criterion objects with dense ranks.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "Condition.h"
#include "Ref.h"
#include "TypeName.h"

class ShiftTableMaking;
class ConditionString;

class InputTransfer {
 public:
  // Reads and checks all of the input, then registers its shifts and fills
  // the search object; weeks := the number of week rows. A refused input
  // changes nothing: neither the shift registry, nor the search object, nor
  // weeks. Refused (ConditionException): null texts, a null criterion
  // entry, criterion strings of which none makes a criterion, a
  // pre-assignment text without one whole week row, a shift record whose
  // name is blank or that of the free day "*", a fixed cell naming a shift
  // that neither the list defines nor the registry holds ("class Shift:
  // Schicht unbekannt"), and more new shifts of a kind than its block of
  // codes has room for ("Zuviel Schichten", also reported to the error
  // sink). Refused (MultipleUnsignedException): a negative hour or minute
  // value, a start after 24:00. Only a lack of memory can leave a transfer
  // half done.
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

  // Whether a search can plan the problem of the shift list and the
  // pre-assignment rows, judged on the texts alone: no weekday demands more
  // shifts than there are weeks, and no weekday has a shift fixed more often
  // than its demand (after the free-day top-up) holds it.
  static bool IsPlannable(std::string_view shifts, std::string_view plan);

 private:
  // The criterion objects of one string, appended to criteria.
  static void AddConditions(std::vector<Ref<Condition>>& criteria, const ConditionString& text, int id, int rank);
};

DRAVENKOR_TYPE_NAME(InputTransfer);
