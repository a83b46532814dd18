// A shift as its registry code. Codes come in one block per kind, so the
// kind is read from the code and ordering by code groups shifts by kind.
#pragma once

#include <vector>

#include "SORT.h"
#include "ShiftDuration.h"
#include "ShiftName.h"
#include "Time.h"
#include "TypeName.h"

class Shift : public SORT<Shift> {
 public:
  enum ShiftType { Early = 0, Late = 1, Free = 2, Night = 3, Other = 4 };

  Shift() = default;
  // The registered code of the name; an unknown name throws
  // ConditionException "class Shift: Schicht unbekannt".
  explicit Shift(const ShiftName& name);
  explicit Shift(int code) : m_Code(code) {}
  Shift(const Shift&) = default;
  Shift& operator=(const Shift&) = default;

  int Compare(const Shift& other) const override {
    return m_Code < other.m_Code ? -1 : (m_Code > other.m_Code ? 1 : 0);
  }
  bool operator==(const Shift& other) const override { return m_Code == other.m_Code; }
  ~Shift() override = default;

  int GetCode() const { return m_Code; }
  bool IsEmpty() const { return m_Code == 0; }
  void Clear() { m_Code = 0; }

  bool IsEarly() const { return IsType(Early); }
  bool IsLate() const { return IsType(Late); }
  bool IsFree() const { return IsType(Free); }
  bool IsNight() const { return IsType(Night); }
  bool IsOther() const { return IsType(Other); }

  // The block test of the kind; the empty shift is of no kind here.
  bool IsType(ShiftType type) const { return InBlock(m_Code, type); }
  // The kind of the block; the empty shift and codes outside every block
  // read as Other.
  ShiftType GetType() const {
    const int block = m_Code / BlockSize;
    if (m_Code > 0 && block < 5 && m_Code % BlockSize <= BlockSize - 2) return static_cast<ShiftType>(block);
    return Other;
  }

  // Registered data; a code never handed out reads as an empty name and
  // zero durations.
  ShiftName GetName() const;
  ShiftDuration GetDuration() const;
  ShiftDuration GetPartOnStartDay() const;
  ShiftDuration GetPartOnNextDay() const;

  // Registers a new shift; a name already registered keeps its first
  // definition. A full block throws ConditionException "Zuviel Schichten".
  static void Define(const ShiftName& name, ShiftType type, const ShiftTime& start, const ShiftDuration& duration);
  // The same with the start 06:00.
  static void Define(const ShiftName& name, ShiftType type, const ShiftDuration& duration);
  // Registers the name or replaces its kind, start and duration. A change of
  // kind moves the name to its code of the new kind (a new one the first
  // time); the old code keeps its data.
  static void Redefine(const ShiftName& name, ShiftType type, const ShiftTime& start, const ShiftDuration& duration);

  // One shift of a list given to RedefineAll.
  struct Definition {
    ShiftName name;
    ShiftType type;
    ShiftTime start;
    ShiftDuration duration;
  };
  // Redefines every shift of the list as Redefine does, all or none: a list
  // that needs more new codes of a kind than its block has left throws
  // ConditionException "Zuviel Schichten", a start after 24:00 the midnight
  // split's MultipleUnsignedOverflow, and the registry stays as it was.
  // Each name at most once. Returns the shifts in list order.
  static std::vector<Shift> RedefineAll(const std::vector<Definition>& list);

  // Code blocks of the kinds.
  static constexpr int BlockSize = 128;
  static constexpr int CodeCount = 5 * BlockSize;
  static constexpr int FirstCode(ShiftType type) { return type == Early ? 1 : type * BlockSize; }
  // The last code the block tests accept; it is never handed out.
  static constexpr int LastCode(ShiftType type) { return type * BlockSize + BlockSize - 2; }
  // The counter value at which the block is full.
  static constexpr int BlockEnd(ShiftType type) { return type * BlockSize + BlockSize - 1; }
  static constexpr bool InBlock(int code, ShiftType type) { return code >= FirstCode(type) && code <= LastCode(type); }

 private:
  int m_Code = 0;
};

DRAVENKOR_TYPE_NAME(Shift);
template <>
struct TypeName<Shift::ShiftType> {
  static std::string Get() { return "enum Shift::ShiftType"; }
};
