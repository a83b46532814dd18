/*
 * Reads a criterion string by fixed offsets: GetCode looks at the two code letters, GetRank at the
 * two digits behind them, and the other readers at the text from offset 4. GetCode decides which
 * parameter reader fits; the readers don't check it themselves. Nothing is cached, so a call
 * parses the text anew.
 */
#include "ConditionString.h"

#include "InterchangeField.h"
#include "ShiftString.h"
#include "ShiftTypeString.h"

namespace {

constexpr std::size_t NumberWidth = 2;

Shift::ShiftType CriterionKind(char letter) { return ShiftTypeString(&letter).Type(); }

// Calls take(part) for every comma-separated part of text, empty ones too.
template <class F>
void ForEachPart(std::string_view text, F&& take) {
  // A text without a comma is still one part, so an empty text calls take once, with an empty
  // part. When find returns npos, substr takes the whole rest.
  for (;;) {
    const std::size_t comma = text.find(',');
    take(text.substr(0, comma));
    if (comma == std::string_view::npos) return;
    text.remove_prefix(comma + 1);
  }
}

}  // namespace

ConditionString::Code ConditionString::GetCode() const {
  const char kind = InterchangeField::Letter(m_Text, 0);
  const char sub = InterchangeField::Letter(m_Text, 1);
  switch (kind) {
    case 'v':
      return Code::Vs;
    case 'l':
      switch (sub) {
        case 'g':
          return Code::Lg;
        case 'n':
          return Code::Ln;
        case 'x':
          return Code::Lx;
        case 'f':
          return Code::Lf;
        case 's':
          return Code::Ls;
        default:
          return Code::Skipped;
      }
    case 'w':
      return sub == 'e' ? Code::We : sub == 'a' ? Code::Wa : Code::Skipped;
    case 's':
      return sub == 'w' ? Code::Sw : Code::Skipped;
    case 'g':
      return sub == 's' ? Code::Gs : Code::Skipped;
    case 'u':
      return sub == 's' ? Code::Us : Code::Skipped;
    case 'r':
      return sub == 'r' ? Code::Rr : Code::Skipped;
    default:
      return Code::Skipped;
  }
}

int ConditionString::GetRank() const { return InterchangeField::Number(m_Text, RankOffset, NumberWidth); }

std::string_view ConditionString::GetParameters() const {
  const std::string_view text(m_Text);
  return text.size() > ParameterOffset ? text.substr(ParameterOffset) : std::string_view();
}

int ConditionString::GetNumber(int n) const {
  if (n < 1) return 0;
  // In "lg050207" the rank is 05, number 1 is read at offset 4 as 2 and number 2 at offset 6 as 7.
  return InterchangeField::Number(m_Text, ParameterOffset + NumberWidth * static_cast<std::size_t>(n - 1), NumberWidth);
}

std::vector<ConditionString::KindPair> ConditionString::GetPairs() const {
  const std::string_view p = GetParameters();
  std::vector<KindPair> pairs;
  // The step of 3 passes over one separator: "ns,sf" gives (n, s) and (s, f). The loop condition
  // covers only the first letter of a pair, so the second goes through Letter, which returns 0
  // past the end.
  for (std::size_t k = 0; 3 * k < p.size(); ++k)
    pairs.emplace_back(CriterionKind(p[3 * k]), CriterionKind(InterchangeField::Letter(p, 3 * k + 1)));
  return pairs;
}

std::vector<ConditionString::KindSequence> ConditionString::GetSequences() const {
  std::vector<KindSequence> sequences;
  ForEachPart(GetParameters(), [&sequences](std::string_view part) {
    if (part.empty()) return;
    KindSequence& sequence = sequences.emplace_back();
    for (const char letter : part) sequence.push_back(ShiftString::TypeFromLetter(letter));
  });
  return sequences;
}

ConditionString::Successors ConditionString::GetSuccessors() const {
  Successors successors;
  ForEachPart(GetParameters(), [&successors](std::string_view group) {
    // Starts at 1 because a kind needs a predecessor, so a group of one letter adds nothing.
    // "fsn,fn" yields f with s and n, and s with n; n precedes nothing and gets no entry.
    for (std::size_t i = 1; i < group.size(); ++i)
      successors[CriterionKind(group[i - 1])].insert(CriterionKind(group[i]));
  });
  for (auto& [key, allowed] : successors) {
    allowed.insert(key);
    allowed.insert(Shift::Free);
  }
  return successors;
}
