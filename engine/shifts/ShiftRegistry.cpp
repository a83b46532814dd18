/*
 * Registers shift names under codes drawn from a separate block for each kind. Define and Redefine
 * take the exclusive lock and go through AddNew for a new code, which TakeCode supplies; CodeOf
 * takes the lock shared. A name that changes kind moves to another code, while the entry under its
 * former code stays readable.
 */
#include "ShiftRegistry.h"

#include "ConditionException.h"

ShiftRegistry& ShiftRegistry::Instance() {
  static ShiftRegistry registry;
  return registry;
}

ShiftRegistry::ShiftRegistry()
    : m_ShiftDataRegistry(Shift::CodeCount),
      m_NextCode{Shift::FirstCode(Shift::Early), Shift::FirstCode(Shift::Late), Shift::FirstCode(Shift::Free),
                 Shift::FirstCode(Shift::Night), Shift::FirstCode(Shift::Other)} {}

int ShiftRegistry::CodeOf(const ShiftName& name) const {
  std::shared_lock lock(m_Mutex);
  const auto it = m_ShiftNameRegistry.find(name);
  return it == m_ShiftNameRegistry.end() ? 0 : it->second;
}

int ShiftRegistry::TakeCode(Shift::ShiftType type) {
  // With a block end of 100, 98 is the last code handed out; at 99 the call throws.
  const int code = m_NextCode[type];
  // A full block stays full and never reaches into the next block.
  if (code + 1 >= Shift::BlockEnd(type)) {
    m_NextCode[type] = Shift::BlockEnd(type);
    throw ConditionException("Zuviel Schichten");
  }
  m_NextCode[type] = code + 1;
  return code;
}

void ShiftRegistry::AddNew(const ShiftName& name, Shift::ShiftType type, const ShiftTime& start,
                           const ShiftDuration& duration) {
  const int code = TakeCode(type);
  // The entry is made whole before it is stored: a failed split leaves the
  // code used up but registers nothing.
  ShiftData data;
  data.Set(name, start, duration);
  m_ShiftDataRegistry[static_cast<std::size_t>(code)] = data;
  m_ShiftNameRegistry[name] = code;
  // The first access to a name creates its array filled with zeros, so kinds it never had read as
  // 0.
  m_CodesByKind[name][type] = code;
}

void ShiftRegistry::Define(const ShiftName& name, Shift::ShiftType type, const ShiftTime& start,
                           const ShiftDuration& duration) {
  std::unique_lock lock(m_Mutex);
  // A name already registered keeps its kind and data; only Redefine changes them.
  if (m_ShiftNameRegistry.find(name) != m_ShiftNameRegistry.end()) return;
  AddNew(name, type, start, duration);
}

void ShiftRegistry::Redefine(const ShiftName& name, Shift::ShiftType type, const ShiftTime& start,
                             const ShiftDuration& duration) {
  // Held through AddNew, which must not lock again: the mutex is not recursive.
  std::unique_lock lock(m_Mutex);
  const auto held = m_CodesByKind.find(name);
  const int code = held == m_CodesByKind.end() ? 0 : held->second[type];
  if (code == 0) {
    AddNew(name, type, start, duration);
    return;
  }
  ShiftData data;
  data.Set(name, start, duration);
  m_ShiftDataRegistry[static_cast<std::size_t>(code)] = data;
  m_ShiftNameRegistry[name] = code;
}
