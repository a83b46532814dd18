/*
 * Hands out shift codes from one block per kind and keeps three linked tables: name to current
 * code, name to the codes held per kind, and code to data. Writers hold the lock exclusively from
 * their first look at the tables to the last store, so the private helpers take none themselves.
 * Codes are never given back, which keeps the data behind older Shift values readable.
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
  // 0 is free to mean unknown because the Early block starts at 1.
  return it == m_ShiftNameRegistry.end() ? 0 : it->second;
}

// Early with its counter at 125 has room for one more (126 < 127), but at 126 it has none.
bool ShiftRegistry::HasRoom(Shift::ShiftType type, int count) const {
  // The codes next .. next + count - 1 must all lie before the block's end.
  return m_NextCode[type] + count < Shift::BlockEnd(type);
}

int ShiftRegistry::TakeCode(Shift::ShiftType type) {
  const int code = m_NextCode[type];
  // A full block stays full and never reaches into the next block.
  if (!HasRoom(type, 1)) {
    m_NextCode[type] = Shift::BlockEnd(type);
    throw ConditionException("Zuviel Schichten");
  }
  m_NextCode[type] = code + 1;
  return code;
}

void ShiftRegistry::Store(int code, Shift::ShiftType type, const ShiftData& data) {
  m_ShiftDataRegistry[static_cast<std::size_t>(code)] = data;
  m_ShiftNameRegistry[data.GetName()] = code;
  // The first access creates an array of zeros, so kinds the name never had read as 0 in HeldCode.
  m_CodesByKind[data.GetName()][type] = code;
}

void ShiftRegistry::AddNew(const ShiftName& name, Shift::ShiftType type, const ShiftTime& start,
                           const ShiftDuration& duration) {
  const int code = TakeCode(type);
  // The entry is made whole before it is stored: a failed split leaves the
  // code used up but registers nothing.
  ShiftData data;
  data.Set(name, start, duration);
  Store(code, type, data);
}

int ShiftRegistry::HeldCode(const ShiftName& name, Shift::ShiftType type) const {
  const auto held = m_CodesByKind.find(name);
  return held == m_CodesByKind.end() ? 0 : held->second[type];
}

void ShiftRegistry::Define(const ShiftName& name, Shift::ShiftType type, const ShiftTime& start,
                           const ShiftDuration& duration) {
  std::unique_lock lock(m_Mutex);
  if (m_ShiftNameRegistry.find(name) != m_ShiftNameRegistry.end()) return;
  AddNew(name, type, start, duration);
}

std::vector<int> ShiftRegistry::RedefineAll(const std::vector<Shift::Definition>& list) {
  std::vector<ShiftData> entries(list.size());
  // The midnight split can throw, so it runs before the lock and before any table changes.
  for (std::size_t i = 0; i < list.size(); ++i) entries[i].Set(list[i].name, list[i].start, list[i].duration);

  std::unique_lock lock(m_Mutex);
  std::vector<int> codes(list.size());
  std::array<int, KindCount> needed{};
  for (std::size_t i = 0; i < list.size(); ++i) {
    codes[i] = HeldCode(list[i].name, list[i].type);
    if (codes[i] == 0) ++needed[list[i].type];
  }
  for (int k = 0; k < KindCount; ++k) {
    if (needed[k] > 0 && !HasRoom(static_cast<Shift::ShiftType>(k), needed[k]))
      throw ConditionException("Zuviel Schichten");
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Cannot meet a full block, as the room was checked under this same lock.
    if (codes[i] == 0) codes[i] = TakeCode(list[i].type);
    Store(codes[i], list[i].type, entries[i]);
  }
  return codes;
}
