// The name of a shift, without trailing white space.
#pragma once

#include <cstddef>
#include <string>

class ShiftName {
 public:
  ShiftName() { TrimRight(); }
  ShiftName(const char* text) : m_Text(text ? text : "") { TrimRight(); }
  ShiftName(std::string text) : m_Text(std::move(text)) { TrimRight(); }
  ShiftName(const ShiftName&) = default;
  ShiftName& operator=(const ShiftName&) = default;
  virtual ~ShiftName() = default;

  // Removes trailing blanks, tabs and line breaks; bytes from 0x80 up stay.
  virtual void TrimRight();

  // Byte order as unsigned values; a prefix comes first.
  bool operator<(const ShiftName& other) const;
  bool operator==(const ShiftName& other) const { return m_Text == other.m_Text; }

  // The character at pos, or 0 past the end.
  char operator[](std::size_t pos) const { return pos < m_Text.size() ? m_Text[pos] : '\0'; }

  const std::string& Text() const { return m_Text; }
  bool IsEmpty() const { return m_Text.empty(); }

 private:
  std::string m_Text;
};
