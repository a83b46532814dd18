// The process-wide table of shift names, codes and data behind Shift.
// Every access takes the registry's lock; lookups never add entries.
#pragma once

#include <array>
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
  // Registers every name of the list (each at most once) or replaces its
  // kind, start and duration, all or none: the entries are made whole and
  // every kind's room is checked before anything changes. A name that
  // changes to a kind it never had takes a new code of that kind; one that
  // returns to a kind it had takes its old code of that kind again, so only
  // a kind new to the name can meet a full block. Returns the codes in list
  // order.
  std::vector<int> RedefineAll(const std::vector<Shift::Definition>& list);

 private:
  static constexpr int KindCount = 5;

  ShiftRegistry();

  // Whether the block of the kind has room for that many new codes (lock held).
  bool HasRoom(Shift::ShiftType type, int count) const;
  // Hands out the next code of the kind (lock held).
  int TakeCode(Shift::ShiftType type);
  // Registers the name under a new code of the kind (lock held).
  void AddNew(const ShiftName& name, Shift::ShiftType type, const ShiftTime& start, const ShiftDuration& duration);
  // The code the name has held in the kind, or 0 (lock held).
  int HeldCode(const ShiftName& name, Shift::ShiftType type) const;
  // Stores the whole entry under the code and points the name at it (lock
  // held).
  void Store(int code, Shift::ShiftType type, const ShiftData& data);

  mutable std::shared_mutex m_Mutex;
  std::map<ShiftName, int> m_ShiftNameRegistry;
  // Every code a name has held, per kind (0 for none): a name that returns
  // to a kind takes its old code of that kind again.
  std::map<ShiftName, std::array<int, KindCount>> m_CodesByKind;
  std::vector<ShiftData> m_ShiftDataRegistry;
  int m_NextCode[KindCount];
  const ShiftData m_Empty;
};
