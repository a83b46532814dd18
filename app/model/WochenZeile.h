// The shift codes of one plan week.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Wochenzeit.h"

class CArchive;

// One plan week: the two-character codes of Monday .. Sunday (14 characters).
class CWochenZeile {
 public:
  static constexpr int kZeichen = 2 * kTageProWoche;

  CWochenZeile();
  // The first 14 characters of the text, blank-filled when it is shorter.
  explicit CWochenZeile(std::string_view text);
  CWochenZeile(const CWochenZeile&) = default;
  CWochenZeile& operator=(const CWochenZeile&) = default;
  virtual ~CWochenZeile() = default;

  // The two characters of day d (0 = Monday .. 6 = Sunday).
  std::string GetSchicht(int d) const;
  // Sets day d to the first two characters of the code (blank-filled).
  void SetSchicht(int d, std::string_view code);
  // The 14 characters.
  std::string GetText() const;
  // The engine's 16-character plan row: the 14 characters and two blanks.
  std::string ErzeugePlanString() const;

  void Serialize(CArchive& ar);

 private:
  std::array<char, kZeichen> m_tage;
};
