/*
 * Answers questions about a shift through the one process-wide registry, since a Shift itself
 * holds just its code. A name must be defined before a Shift can be built from it, and existing
 * shifts read the new data once their code is redefined.
 */
#include "Shift.h"

#include "ConditionException.h"
#include "ShiftRegistry.h"

Shift::Shift(const ShiftName& name) : m_Code(ShiftRegistry::Instance().CodeOf(name)) {
  if (m_Code == 0) throw ConditionException(TypeName<Shift>::Get() + ": Schicht unbekannt");
}

ShiftName Shift::GetName() const {
  // The lambda returns by value, so the name is copied while the registry's lock is held.
  return ShiftRegistry::Instance().Read(m_Code, [](const ShiftData& d) { return d.GetName(); });
}

ShiftDuration Shift::GetDuration() const {
  return ShiftRegistry::Instance().Read(m_Code, [](const ShiftData& d) { return d.GetDuration(); });
}

ShiftDuration Shift::GetPartOnStartDay() const {
  return ShiftRegistry::Instance().Read(m_Code, [](const ShiftData& d) { return d.GetPartOnStartDay(); });
}

ShiftDuration Shift::GetPartOnNextDay() const {
  return ShiftRegistry::Instance().Read(m_Code, [](const ShiftData& d) { return d.GetPartOnNextDay(); });
}

void Shift::Define(const ShiftName& name, ShiftType type, const ShiftTime& start, const ShiftDuration& duration) {
  ShiftRegistry::Instance().Define(name, type, start, duration);
}

void Shift::Define(const ShiftName& name, ShiftType type, const ShiftDuration& duration) {
  Define(name, type, ShiftTime(6, 0), duration);
}

void Shift::Redefine(const ShiftName& name, ShiftType type, const ShiftTime& start, const ShiftDuration& duration) {
  RedefineAll({Definition{name, type, start, duration}});
}

std::vector<Shift> Shift::RedefineAll(const std::vector<Definition>& list) {
  const std::vector<int> codes = ShiftRegistry::Instance().RedefineAll(list);
  // The range constructor makes each Shift from its int code, with no second lookup.
  return std::vector<Shift>(codes.begin(), codes.end());
}
