/*
 * Makes and removes the throwaway folders that tests write to, and redirects the configuration
 * variable while an object lives.
 */
#include "TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

CTempFolder::CTempFolder() {
  // mkdtemp overwrites the six X in place, so pattern holds the real folder name afterwards.
  std::string pattern = (std::filesystem::temp_directory_path() / "turnora-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  m_path = pattern;
}

CTempFolder::~CTempFolder() {
  // With an error_code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

CTempConfigHome::CTempConfigHome() {
  if (const char* old = std::getenv("XDG_CONFIG_HOME")) {
    m_hadOld = true;
    m_old = old;
  }
  ::setenv("XDG_CONFIG_HOME", m_folder.Path().c_str(), 1);
}

// m_folder is destroyed after this body, so the variable stops naming the folder before it
// vanishes.
CTempConfigHome::~CTempConfigHome() {
  if (m_hadOld) {
    ::setenv("XDG_CONFIG_HOME", m_old.c_str(), 1);
  } else {
    ::unsetenv("XDG_CONFIG_HOME");
  }
}
