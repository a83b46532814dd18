// The progress and lock object of one engine run: the two locks are real
// mutual exclusions between the computing thread and the user-interface
// thread's queries. A step only passes on a stop request that came before
// the search had begun (the engine clears its stop flag when it starts);
// the other notices do nothing.
#pragma once

#include <atomic>
#include <mutex>

#include "Dravenkor.h"

class CBerechnungFortschritt : public ShiftTableMakingProgress {
 public:
  CBerechnungFortschritt() = default;
  CBerechnungFortschritt(const CBerechnungFortschritt&) = delete;
  CBerechnungFortschritt& operator=(const CBerechnungFortschritt&) = delete;

  // The engine that a stop request goes to; the run sets it.
  void SetEngine(CKVDllInterface* engine) { m_engine = engine; }
  // Asks the engine to stop now and at every later step.
  void VerlangeAbbruch();

  void Start() const override {}
  void Step() const override {
    if (m_abbruch.load(std::memory_order_relaxed)) m_engine->Abbruch();
  }
  void TableFinished() const override {}
  void End() const override {}
  void LockTable() const override { m_tabelle.lock(); }
  void UnlockTable() const override { m_tabelle.unlock(); }
  void LockArchive() const override { m_archiv.lock(); }
  void UnlockArchive() const override { m_archiv.unlock(); }
  // Step-wise mode is never switched on.
  void WaitStep() const override {}

 private:
  CKVDllInterface* m_engine = nullptr;
  std::atomic<bool> m_abbruch{false};
  mutable std::mutex m_tabelle;
  mutable std::mutex m_archiv;
};
