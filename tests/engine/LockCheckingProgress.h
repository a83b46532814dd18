// A progress object for the interface tests: real mutexes for the two
// locks, a check of every lock rule (no recursion, table before archive,
// unlock by the holder, no lock held while a notice is sent), counts of the
// notices, and the order of the notices of the computing thread.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Dravenkor.h"

class LockCheckingProgress : public ShiftTableMakingProgress {
 public:
  void Start() const override {
    Notice("Start");
    ++starts;
  }
  void Step() const override {
    Notice("Step");
    ++steps;
    if (onStep) onStep();
  }
  void TableFinished() const override {
    Notice("TableFinished");
    ++finished;
    if (onTableFinished) onTableFinished();
  }
  void End() const override {
    Notice("End");
    ++ends;
  }
  void WaitStep() const override {
    Notice("WaitStep");
    ++waits;
  }

  void LockTable() const override {
    const std::thread::id self = std::this_thread::get_id();
    if (m_TableOwner.load() == self) {
      Violation("table lock taken twice");
      return;
    }
    if (m_ArchiveOwner.load() == self) Violation("table lock taken while holding the archive lock");
    m_Table.lock();
    m_TableOwner = self;
    ++tableLocks;
  }
  void UnlockTable() const override {
    if (m_TableOwner.load() != std::this_thread::get_id()) {
      Violation("table lock released by a thread that does not hold it");
      return;
    }
    if (m_ArchiveOwner.load() == std::this_thread::get_id()) Violation("table lock released before the archive lock");
    m_TableOwner = std::thread::id();
    ++tableUnlocks;
    m_Table.unlock();
  }
  void LockArchive() const override {
    if (m_ArchiveOwner.load() == std::this_thread::get_id()) {
      Violation("archive lock taken twice");
      return;
    }
    m_Archive.lock();
    m_ArchiveOwner = std::this_thread::get_id();
    ++archiveLocks;
  }
  void UnlockArchive() const override {
    if (m_ArchiveOwner.load() != std::this_thread::get_id()) {
      Violation("archive lock released by a thread that does not hold it");
      return;
    }
    m_ArchiveOwner = std::thread::id();
    ++archiveUnlocks;
    m_Archive.unlock();
  }

  // Every lock taken was released.
  bool Balanced() const {
    return tableLocks == tableUnlocks && archiveLocks == archiveUnlocks && m_TableOwner.load() == std::thread::id() &&
           m_ArchiveOwner.load() == std::thread::id();
  }
  std::vector<std::string> Violations() const {
    std::lock_guard<std::mutex> lock(m_Log);
    return m_Violations;
  }
  // The notices in the order they came (Start, Step, TableFinished, WaitStep,
  // End); only while logging is on.
  std::vector<std::string> Notices() const {
    std::lock_guard<std::mutex> lock(m_Log);
    return m_Notices;
  }

  bool logNotices = false;
  std::function<void()> onStep;
  std::function<void()> onTableFinished;
  mutable std::atomic<int> starts{0}, steps{0}, finished{0}, ends{0}, waits{0};
  mutable std::atomic<int> tableLocks{0}, tableUnlocks{0}, archiveLocks{0}, archiveUnlocks{0};

 private:
  void Notice(const char* name) const {
    const std::thread::id self = std::this_thread::get_id();
    if (m_TableOwner.load() == self || m_ArchiveOwner.load() == self)
      Violation(std::string(name) + " called with a lock held");
    if (logNotices) {
      std::lock_guard<std::mutex> lock(m_Log);
      m_Notices.emplace_back(name);
    }
  }
  void Violation(const std::string& what) const {
    std::lock_guard<std::mutex> lock(m_Log);
    m_Violations.push_back(what);
  }

  mutable std::mutex m_Table;
  mutable std::mutex m_Archive;
  mutable std::atomic<std::thread::id> m_TableOwner{};
  mutable std::atomic<std::thread::id> m_ArchiveOwner{};
  mutable std::mutex m_Log;
  mutable std::vector<std::string> m_Violations;
  mutable std::vector<std::string> m_Notices;
};
