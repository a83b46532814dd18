// A kind letter of the criterion parameters: f, s and n count as F, S and N.
#pragma once

#include "Shift.h"

class ShiftTypeString {
 public:
  // Keeps the character the pointer points at (a null pointer reads as 0).
  explicit ShiftTypeString(const char* letter) : m_Letter(letter ? *letter : '\0') {}
  virtual ~ShiftTypeString() = default;

  Shift::ShiftType Type() const;

 private:
  char m_Letter;
};
