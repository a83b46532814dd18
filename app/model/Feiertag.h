// One work-free day: fixed to a date, or every year on the same day and
// month (year 0).
#pragma once

#include <cstdint>
#include <string>

#include "TimeValue.h"

class CArchiveReader;

class CFeiertag {
 public:
  CFeiertag() = default;
  CFeiertag(std::uint16_t tag, std::uint16_t monat, std::uint16_t jahr, std::string name) {
    Set(tag, monat, jahr, std::move(name));
  }

  void Set(std::uint16_t tag, std::uint16_t monat, std::uint16_t jahr, std::string name);

  // One record of the holiday file: day, month, year (uint16 each), a
  // four-byte name length, the name. False when the record does not fit
  // the bytes left (also for a negative length); the file's reading ends there.
  bool Lese(CArchiveReader& datei);
  void Schreibe(std::string& bytes) const;

  // "TT.MM.JJJJ"; a yearly holiday shows "0000".
  std::string GetDatumText() const;
  bool IstDatum(const CTimeValue& zeit) const;

  std::uint16_t GetTag() const { return m_tag; }
  std::uint16_t GetMonat() const { return m_monat; }
  std::uint16_t GetJahr() const { return m_jahr; }
  const std::string& GetName() const { return m_name; }

  bool operator==(const CFeiertag&) const = default;

 private:
  std::uint16_t m_tag = 0;
  std::uint16_t m_monat = 0;
  std::uint16_t m_jahr = 0;
  std::string m_name;  // Windows-1252
};
