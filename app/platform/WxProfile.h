// The settings profile as a wxFileConfig file "Zop/Turnora.conf" in the
// user's configuration folder ($XDG_CONFIG_HOME, else ~/.config). Every
// write goes to the file at once.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "Profile.h"

class wxConfigBase;
class wxFileConfig;
class wxFileHistory;

class CWxProfile : public CProfile {
 public:
  // The file at DefaultPath(); its folder is created when missing.
  CWxProfile();
  explicit CWxProfile(const std::filesystem::path& file);
  ~CWxProfile() override;
  CWxProfile(const CWxProfile&) = delete;
  CWxProfile& operator=(const CWxProfile&) = delete;

  static std::filesystem::path DefaultPath();

  int GetInt(const std::string& section, const std::string& key, int defaultValue) const override;
  void WriteInt(const std::string& section, const std::string& key, int value) override;
  std::string GetText(const std::string& section, const std::string& key,
                      const std::string& defaultValue) const override;
  void WriteText(const std::string& section, const std::string& key, const std::string& value) override;

  // The recent-file list in its own section.
  void LoadRecentFiles(wxFileHistory& history);
  void SaveRecentFiles(wxFileHistory& history);

  wxConfigBase& GetConfig();

 private:
  std::unique_ptr<wxFileConfig> m_config;
};
