/*
 * Stores settings in a wxFileConfig file, addressed by section and key, with text converted
 * between the program's Windows-1252 and wxString. The read functions fall back to the caller's
 * default, and the write functions flush before they return. The recent-file functions move the
 * config's current path for the length of the call and put it back through CConfigPath.
 */
#include "WxProfile.h"

#include <cstdlib>
#include <system_error>

#include <wx/fileconf.h>
#include <wx/filehistory.h>

#include "ProfileKeys.h"
#include "WxText.h"

namespace {

// The leading slash makes the path absolute, so reads and writes do not depend on the config's
// current path: "A" and "b" give "/A/b".
wxString Entry(const std::string& section, const std::string& key) {
  return "/" + wxString::FromUTF8(section) + "/" + wxString::FromUTF8(key);
}

// Restores the config's current path when it goes.
class CConfigPath {
 public:
  // The old path is saved in the initializer list, before the body changes it.
  CConfigPath(wxConfigBase& config, const wxString& path) : m_config(config), m_old(config.GetPath()) {
    m_config.SetPath(path);
  }
  ~CConfigPath() { m_config.SetPath(m_old); }
  CConfigPath(const CConfigPath&) = delete;
  CConfigPath& operator=(const CConfigPath&) = delete;

 private:
  wxConfigBase& m_config;
  wxString m_old;
};

}  // namespace

std::filesystem::path CWxProfile::DefaultPath() {
  std::filesystem::path base;
  // A relative XDG_CONFIG_HOME counts as not set.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".config";
  } else {
    base = std::filesystem::temp_directory_path();
  }
  return base / "Zop" / "Turnora.conf";
}

CWxProfile::CWxProfile() : CWxProfile(DefaultPath()) {}

CWxProfile::CWxProfile(const std::filesystem::path& file) {
  // A folder that cannot be created raises no exception here.
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  m_config = std::make_unique<wxFileConfig>("Turnora", "Zop", wxString(file.c_str(), *wxConvFileName), wxString(),
                                            wxCONFIG_USE_LOCAL_FILE);
}

CWxProfile::~CWxProfile() {
  // Also writes out changes made directly through GetConfig.
  if (m_config) m_config->Flush();
}

wxConfigBase& CWxProfile::GetConfig() { return *m_config; }

int CWxProfile::GetInt(const std::string& section, const std::string& key, int defaultValue) const {
  long value = defaultValue;
  if (!m_config->Read(Entry(section, key), &value, defaultValue)) return defaultValue;
  return static_cast<int>(value);
}

void CWxProfile::WriteInt(const std::string& section, const std::string& key, int value) {
  m_config->Write(Entry(section, key), static_cast<long>(value));
  m_config->Flush();
}

std::string CWxProfile::GetText(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
  wxString value;
  if (!m_config->Read(Entry(section, key), &value)) return defaultValue;
  std::string out;
  // Stored text that ToCp1252 reports as not convertible counts as missing.
  return ToCp1252(value, out) ? out : defaultValue;
}

void CWxProfile::WriteText(const std::string& section, const std::string& key, const std::string& value) {
  m_config->Write(Entry(section, key), FromCp1252(value));
  m_config->Flush();
}

void CWxProfile::LoadRecentFiles(wxFileHistory& history) {
  CConfigPath path(*m_config, wxString("/") + ProfileKeys::kRecentFileList);
  history.Load(*m_config);
}

void CWxProfile::SaveRecentFiles(wxFileHistory& history) {
  {
    // The inner block restores the path before the flush.
    CConfigPath path(*m_config, wxString("/") + ProfileKeys::kRecentFileList);
    history.Save(*m_config);
  }
  m_config->Flush();
}
