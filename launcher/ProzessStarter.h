// How the launcher starts a program; tests give their own starter.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Starts a program without a shell and without waiting for it.
class CProzessStarter {
 public:
  virtual ~CProzessStarter() = default;

  // Starts `program` with the argument vector `args` (args[0] included) in
  // `workDir`. With `searchPath` a program name without "/" is looked up in
  // PATH. Returns 0 when the program runs, else the errno of the failure.
  // With `watch` the program is watched: `*watch` receives its id, and its
  // exit status waits for TakeExitStatus.
  virtual int Spawn(const std::string& program, const std::vector<std::string>& args, const std::string& workDir,
                    bool searchPath, int* watch) = 0;

  // The exit status of a watched program once it has ended (128 + the
  // signal's number when a signal ended it); nothing while it runs. A
  // status is handed out once; the program is no longer watched after it.
  virtual std::optional<int> TakeExitStatus(int id) = 0;

  // Stops watching a program: it is collected like any other once it ends.
  virtual void Unwatch(int id) = 0;

  // Collects the started programs that have ended, watched ones excepted;
  // returns how many still run.
  virtual std::size_t ReapChildren() = 0;
};
