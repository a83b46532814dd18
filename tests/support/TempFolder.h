// A fresh folder under the system's temporary folder, removed with its
// contents at the end of its scope.
#pragma once

#include <filesystem>
#include <string>

// The file's bytes; empty when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

class CTempFolder {
 public:
  CTempFolder();
  ~CTempFolder();
  CTempFolder(const CTempFolder&) = delete;
  CTempFolder& operator=(const CTempFolder&) = delete;

  const std::filesystem::path& Path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

// Points XDG_CONFIG_HOME at a fresh folder for its lifetime (and restores
// the old value), so that tests never touch the user's settings.
class CTempConfigHome {
 public:
  CTempConfigHome();
  ~CTempConfigHome();
  CTempConfigHome(const CTempConfigHome&) = delete;
  CTempConfigHome& operator=(const CTempConfigHome&) = delete;

  const std::filesystem::path& Path() const { return m_folder.Path(); }

 private:
  CTempFolder m_folder;
  bool m_hadOld = false;
  std::string m_old;
};
