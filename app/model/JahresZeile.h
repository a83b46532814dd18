// One shift group's row of the year plan.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

class CArchive;
class CSchichttyp;

// One shift group's year: the current and the generated code of every day
// (two characters each) and the hours of the current code.
class CJahresZeile {
 public:
  static constexpr int kTage = 366;
  static constexpr int kZeichen = 2 * kTage;

  explicit CJahresZeile(const std::vector<CSchichttyp>* typen = nullptr);

  // Fills current and generated codes from the code text, starting at
  // character `start` and wrapping round to its beginning, and computes
  // every day's hours. Returns the number of days whose code has no shift type.
  int Erzeuge(std::string_view codeText, std::size_t start);

  std::string GetSchicht(int tag) const;
  std::string GetOriginalSchicht(int tag) const;
  // Sets the current code of the day and its hours. False when the code
  // names no shift type (the day then counts 0 hours) or the day is outside
  // the year.
  bool SetSchicht(int tag, std::string_view code);
  double GetStunden(int tag) const;
  // The hours of `anzahl` days from `erster` on.
  double SummeStunden(int erster, int anzahl) const;

  void SetTypen(const std::vector<CSchichttyp>* typen) { m_typen = typen; }

  // Current codes, generated codes, hours: 4392 bytes without length.
  void Serialize(CArchive& ar);

  static constexpr std::size_t kBytes = 2 * kZeichen + 8 * kTage;

 private:
  // Hours of a code: 0 for the free day; false when it names no shift type.
  bool Dauer(std::string_view code, double& stunden) const;

  std::array<char, kZeichen> m_aktuell;
  std::array<char, kZeichen> m_original;
  std::array<double, kTage> m_stunden{};
  const std::vector<CSchichttyp>* m_typen;
};
