// The starter of programs on this system (posix_spawn).
#pragma once

#include <sys/types.h>

#include <vector>

#include "ProzessStarter.h"

// Starts programs with posix_spawn and collects them once they have ended, so
// that no zombie processes remain while the launcher runs.
class CPosixProzessStarter : public CProzessStarter {
 public:
  int Spawn(const std::string& program, const std::vector<std::string>& args, const std::string& workDir,
            bool searchPath, int* watch) override;
  std::optional<int> TakeExitStatus(int id) override;
  void Unwatch(int id) override;
  std::size_t ReapChildren() override;

 private:
  struct Child {
    pid_t pid;
    bool watched;
  };

  std::vector<Child> m_children;
};
