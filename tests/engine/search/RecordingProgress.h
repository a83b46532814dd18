// A progress object that records every call by name, for checking the
// order of notices and locks, and which lock is held.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Dravenkor.h"

class RecordingProgress : public ShiftTableMakingProgress {
 public:
  void Start() const override { Note("Start"); }
  void Step() const override {
    Note("Step");
    if (onStep) onStep();
  }
  void TableFinished() const override { Note("TableFinished"); }
  void End() const override { Note("End"); }
  void LockTable() const override {
    Note("LockTable");
    ++tableDepth;
  }
  void UnlockTable() const override {
    Note("UnlockTable");
    --tableDepth;
  }
  void LockArchive() const override {
    Note("LockArchive");
    ++archiveDepth;
  }
  void UnlockArchive() const override {
    Note("UnlockArchive");
    --archiveDepth;
  }
  void WaitStep() const override { Note("WaitStep"); }

  void Note(const std::string& call) const { calls.push_back(call); }

  mutable std::vector<std::string> calls;
  mutable int tableDepth = 0;
  mutable int archiveDepth = 0;
  std::function<void()> onStep;
};
