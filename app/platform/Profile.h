// The program's settings profile: integer and text values under a section
// and a key; a missing value reads as the default given. The application
// installs the file-backed profile at start-up; tests install their own.
#pragma once

#include <string>

class CProfile {
 public:
  virtual ~CProfile() = default;

  virtual int GetInt(const std::string& section, const std::string& key, int defaultValue) const = 0;
  virtual void WriteInt(const std::string& section, const std::string& key, int value) = 0;
  // Texts are Windows-1252.
  virtual std::string GetText(const std::string& section, const std::string& key,
                              const std::string& defaultValue) const = 0;
  virtual void WriteText(const std::string& section, const std::string& key, const std::string& value) = 0;
};

// The installed profile; throws std::logic_error when none is installed.
CProfile& Profile();
// Installs a profile (not owned); null removes it. Returns the previous one.
CProfile* SetProfile(CProfile* profile);

class CProfileScope {
 public:
  explicit CProfileScope(CProfile& profile) : m_previous(SetProfile(&profile)) {}
  ~CProfileScope() { SetProfile(m_previous); }
  CProfileScope(const CProfileScope&) = delete;
  CProfileScope& operator=(const CProfileScope&) = delete;

 private:
  CProfile* m_previous;
};
