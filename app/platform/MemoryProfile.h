// A profile held in memory that keeps the order of its writes; for tests and
// for runs without a settings file.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Profile.h"

class CMemoryProfile : public CProfile {
 public:
  int GetInt(const std::string& section, const std::string& key, int defaultValue) const override;
  void WriteInt(const std::string& section, const std::string& key, int value) override;
  std::string GetText(const std::string& section, const std::string& key,
                      const std::string& defaultValue) const override;
  void WriteText(const std::string& section, const std::string& key, const std::string& value) override;

  // "section/key" of every write, in order.
  const std::vector<std::string>& GetWrites() const { return m_writes; }
  void ClearWrites() { m_writes.clear(); }

 private:
  std::map<std::pair<std::string, std::string>, std::string> m_values;
  std::vector<std::string> m_writes;
};
