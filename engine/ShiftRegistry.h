// The process-wide table of shift names, codes and data behind Shift.
// Every access takes the registry's lock; lookups never add entries.
#pragma once

#include <map>
#include <mutex>
#include <shared_mutex>
#include <vector>

#include "Shift.h"
#include "ShiftData.h"

class ShiftRegistry {
public:
  static ShiftRegistry& Instance();

  ShiftRegistry(const ShiftRegistry&) = delete;
  ShiftRegistry& operator=(const ShiftRegistry&) = delete;

  // The code of a registered name, or 0.
  int CodeOf(const ShiftName& name) const;

  // Calls read(const ShiftData&) under the lock with the entry of the code;
  // a code never handed out gives an empty entry.
  template <class F>
  auto Read(int code, F&& read) const {
    std::shared_lock lock(m_Mutex);
    if (code < 0 || code >= Shift::CodeCount) return read(m_Empty);
    return read(m_ShiftDataRegistry[static_cast<std::size_t>(code)]);
  }

  void Define(const ShiftName& name, Shift::ShiftType type, const ShiftTime& start, const ShiftDuration& duration);
  void Redefine(const ShiftName& name, Shift::ShiftType type, const ShiftTime& start, const ShiftDuration& duration);

private:
  ShiftRegistry();

  // Hands out the next code of the kind (lock held).
  int TakeCode(Shift::ShiftType type);
  // Registers the name under a new code of the kind (lock held).
  void AddNew(const ShiftName& name, Shift::ShiftType type, const ShiftTime& start, const ShiftDuration& duration);

  mutable std::shared_mutex m_Mutex;
  std::map<ShiftName, int> m_ShiftNameRegistry;
  std::vector<ShiftData> m_ShiftDataRegistry;
  int m_NextCode[5];
  const ShiftData m_Empty;
};
