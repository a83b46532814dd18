/*
 * Splits one shift record into name, weekday demands, kind letter and times. The constructor reads
 * the fields once and decides between the timed and the timeless layout; GetStart and GetDuration
 * follow that choice and convert the numbers only when asked, so a negative time throws there and
 * not on construction.
 */
#include "ShiftString.h"

#include <string>

#include "InterchangeField.h"
#include "MultipleUnsignedException.h"

namespace {

constexpr std::size_t NameOffset = 0;
constexpr std::size_t DemandOffset = 2;
constexpr std::size_t TimeOffset = 16;
constexpr std::size_t TimelessLetterOffset = 20;
constexpr std::size_t LetterOffset = 24;
constexpr std::size_t Pair = 2;

unsigned Unsigned(int value) {
  if (value < 0) throw MultipleUnsignedOverflow();
  return static_cast<unsigned>(value);
}

}  // namespace

ShiftString::ShiftString(std::string_view record)
    : m_Name(std::string(record.substr(NameOffset, Pair))),
      m_Letter(InterchangeField::Letter(record, LetterOffset)),
      m_Timed(m_Letter != ' ' && m_Letter != '0') {
  // The timeless layout has its letter at offset 20, where a timed record keeps the end hour.
  if (!m_Timed) m_Letter = InterchangeField::Letter(record, TimelessLetterOffset);
  for (std::size_t d = 0; d < m_Demand.size(); ++d)
    m_Demand[d] = InterchangeField::Number(record, DemandOffset + Pair * d, Pair);
  // Timed "06001400" gives 6, 0, 14, 0 as start and end; timeless "0800" gives 8, 0 as the
  // duration itself.
  const std::size_t numbers = m_Timed ? 4 : 2;
  for (std::size_t k = 0; k < numbers; ++k)
    m_Numbers[k] = InterchangeField::Number(record, TimeOffset + Pair * k, Pair);
}

Shift::ShiftType ShiftString::TypeFromLetter(char letter) {
  switch (letter) {
    case 'F':
      return Shift::Early;
    case 'S':
      return Shift::Late;
    case 'N':
      return Shift::Night;
    case '*':
      return Shift::Free;
    default:
      return Shift::Other;
  }
}

ShiftTime ShiftString::GetStart() const {
  // Without times the shift is taken to start at 6:00.
  if (!m_Timed) return ShiftTime(6, 0);
  return ShiftTime(Unsigned(m_Numbers[0]), Unsigned(m_Numbers[1]));
}

ShiftDuration ShiftString::GetDuration() const {
  if (!m_Timed) return ShiftDuration(Unsigned(m_Numbers[0]), Unsigned(m_Numbers[1]));
  const ShiftTime end(Unsigned(m_Numbers[2]), Unsigned(m_Numbers[3]));
  ShiftDuration length;
  end.DurationSince(GetStart(), length);
  return length;
}
