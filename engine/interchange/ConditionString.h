// A criterion string: code letters, the given rank as two digits, then the
// criterion's parameter text. The readers here work on the text only.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Shift.h"

class ConditionString {
 public:
  enum class Code { Skipped, Vs, Lg, Ln, Lx, Lf, Ls, We, Wa, Sw, Gs, Us, Rr };

  static constexpr std::size_t RankOffset = 2;
  static constexpr std::size_t ParameterOffset = 4;

  using KindPair = std::pair<Shift::ShiftType, Shift::ShiftType>;
  using KindSequence = std::vector<Shift::ShiftType>;
  using Successors = std::map<Shift::ShiftType, std::set<Shift::ShiftType>>;

  explicit ConditionString(std::string_view text) : m_Text(text) {}
  virtual ~ConditionString() = default;

  // An empty string is skipped and counts for nothing.
  bool IsEmpty() const { return m_Text.empty(); }
  // Every string whose kind letter is v is "vs"; unknown codes are skipped.
  Code GetCode() const;
  // The given rank; the smaller the more important.
  int GetRank() const;
  // Everything from offset 4; empty for a string shorter than that.
  std::string_view GetParameters() const;
  // Parameter number n (1, 2, ...): the two-character number field at
  // offset 4 + 2 (n - 1).
  int GetNumber(int n) const;

  // "vs": the pairs (P[3k], P[3k+1]) for every 3k below the length of P,
  // letters f, s, n counting as F, S, N. A last pair cut off by the end of
  // the text pairs with another working shift.
  std::vector<KindPair> GetPairs() const;
  // "us": the comma-separated sequences, every other character one element
  // (only the capitals F, S, N count as such); empty sequences are dropped.
  std::vector<KindSequence> GetSequences() const;
  // "rr": for every kind that precedes another within a comma-separated
  // group, the kinds that may follow it: its successors from every group,
  // itself and the free kind. Keys in ascending kind order.
  Successors GetSuccessors() const;

 private:
  std::string m_Text;
};
