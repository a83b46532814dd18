// The progress and lock object of one engine run: the two locks are real
// mutual exclusions between the computing thread and the user-interface
// thread's queries; the notices do nothing, so a step costs nothing.
#pragma once

#include <mutex>

#include "Dravenkor.h"

class CBerechnungFortschritt : public ShiftTableMakingProgress {
 public:
  CBerechnungFortschritt() = default;
  CBerechnungFortschritt(const CBerechnungFortschritt&) = delete;
  CBerechnungFortschritt& operator=(const CBerechnungFortschritt&) = delete;

  void Start() const override {}
  void Step() const override {}
  void TableFinished() const override {}
  void End() const override {}
  void LockTable() const override { m_tabelle.lock(); }
  void UnlockTable() const override { m_tabelle.unlock(); }
  void LockArchive() const override { m_archiv.lock(); }
  void UnlockArchive() const override { m_archiv.unlock(); }
  // Step-wise mode is never switched on.
  void WaitStep() const override {}

 private:
  mutable std::mutex m_tabelle;
  mutable std::mutex m_archiv;
};
