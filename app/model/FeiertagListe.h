// The program's list of holidays, in file order, with the holiday file: the
// records of CFeiertag one after the other, no header, no count.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "Feiertag.h"
#include "TimeValue.h"

class CFeiertagListe {
 public:
  // Empties the list and reads the file; a missing or unreadable file leaves
  // the list empty. Reading ends at the first record that does not fit the
  // bytes left; the complete records before it stay. False when the file
  // could not be read at all.
  bool Lade(const std::filesystem::path& pfad);
  // Writes the list through a temporary file beside pfad; throws
  // CArchiveException (FileError) and leaves the old file when that fails.
  void Speichere(const std::filesystem::path& pfad) const;

  // The file's bytes for the list.
  std::string GetDateiBytes() const;
  void LeseBytes(const std::string& bytes);

  bool IstFeiertag(const CTimeValue& zeit) const;
  void Add(const CFeiertag& feiertag) { m_feiertage.push_back(feiertag); }
  void RemoveAll() { m_feiertage.clear(); }

  std::size_t GetSize() const { return m_feiertage.size(); }
  const CFeiertag& operator[](std::size_t i) const { return m_feiertage[i]; }
  const std::vector<CFeiertag>& GetFeiertage() const { return m_feiertage; }

  // The holiday file of a program: its path with the extension replaced by,
  // or else extended with, ".cal".
  static std::filesystem::path DateiPfad(const std::filesystem::path& programmPfad);

 private:
  std::vector<CFeiertag> m_feiertage;
};
