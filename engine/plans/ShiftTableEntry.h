// One cell of a plan: its shift, whether the caller fixed it, and whether
// the look-ahead placed it tentatively.
#pragma once

#include "Shift.h"
#include "TypeName.h"

class ShiftTableEntry {
 public:
  ShiftTableEntry() = default;
  ShiftTableEntry(const ShiftTableEntry&) = default;
  ShiftTableEntry& operator=(const ShiftTableEntry&) = default;
  virtual ~ShiftTableEntry() = default;

  void Set(const Shift& shift) {
    m_Shift = shift;
    m_Tentative = false;
  }
  void SetTentative(const Shift& shift) {
    m_Shift = shift;
    m_Tentative = true;
  }
  void SetFixed(const Shift& shift) {
    m_Shift = shift;
    m_Fixed = true;
    m_Tentative = false;
  }
  // Empties the cell; a fixed cell stays fixed.
  void Clear() {
    m_Shift.Clear();
    m_Tentative = false;
  }

  const Shift& GetShift() const { return m_Shift; }
  bool IsFixed() const { return m_Fixed; }
  bool IsTentative() const { return m_Tentative; }
  bool IsEmpty() const { return m_Shift.IsEmpty(); }

  // Cells compare by their shifts only.
  bool operator==(const ShiftTableEntry& other) const { return m_Shift == other.m_Shift; }
  bool operator!=(const ShiftTableEntry& other) const { return !(m_Shift == other.m_Shift); }

 private:
  Shift m_Shift;
  bool m_Fixed = false;
  bool m_Tentative = false;
};

DRAVENKOR_TYPE_NAME(ShiftTableEntry);
