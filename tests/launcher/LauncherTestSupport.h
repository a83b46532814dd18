// What the launcher tests share: a launcher folder, a recording starter and
// recorded message boxes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "LauncherPromptService.h"
#include "ProzessStarter.h"
#include "TempFolder.h"

// A fresh folder (CTempFolder), named as the launcher names its own folder:
// with a trailing "/".
class TempFolder : public CTempFolder {
 public:
  std::string WithSlash() const { return Path().string() + "/"; }
};

// Records every start and answers with a chosen error code; a watched
// program ends with `exitStatus` (runs on while that is empty).
class FakeSpawner : public CProzessStarter {
 public:
  struct Call {
    std::string program;
    std::vector<std::string> args;
    std::string workDir;
    bool searchPath = false;
    bool watched = false;
  };

  int Spawn(const std::string& program, const std::vector<std::string>& args, const std::string& workDir,
            bool searchPath, int* watch) override {
    calls.push_back({program, args, workDir, searchPath, watch != nullptr});
    if (error == 0 && watch != nullptr) {
      *watch = ++lastId;
      watched.push_back(lastId);
    }
    return error;
  }
  std::optional<int> TakeExitStatus(int id) override {
    if (!exitStatus || std::erase(watched, id) == 0) return std::nullopt;
    return exitStatus;
  }
  void Unwatch(int id) override {
    std::erase(watched, id);
    unwatched.push_back(id);
  }
  std::size_t ReapChildren() override {
    ++reaps;
    return 0;
  }

  int error = 0;
  std::optional<int> exitStatus = 0;
  int reaps = 0;
  int lastId = 0;
  std::vector<Call> calls;
  std::vector<int> watched;
  std::vector<int> unwatched;
};

// Records the messages instead of showing them.
class RecordingMessages : public CLauncherPromptService {
 public:
  void MessageBox(const std::string& text) override { messages.push_back(text); }

  std::vector<std::string> messages;
};
