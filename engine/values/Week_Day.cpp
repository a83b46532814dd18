/*
 * Steps a weekday through the end mark, which the wrapping steps then replace by the first or last
 * day.
 */
#include "Week_Day.h"

#include "ConditionException.h"

namespace {
[[noreturn]] void ThrowRange() { throw ConditionException(TypeName<Week_Day>::Get() + ": m_WT"); }
}  // namespace

Week_Day& Week_Day::operator++() {
  if (m_WT >= End) ThrowRange();
  ++m_WT;
  return *this;
}

Week_Day& Week_Day::operator--() {
  if (m_WT > End) ThrowRange();
  m_WT = m_WT == First ? End : m_WT - 1;
  return *this;
}

void Week_Day::NextWrap(bool& wrapped) {
  ++*this;
  wrapped = m_WT == End;
  if (wrapped) m_WT = First;
}

void Week_Day::PrevWrap(bool& wrapped) {
  --*this;
  // Only a step back from Monday lands on the end mark.
  wrapped = m_WT == End;
  if (wrapped) m_WT = Last;
}
