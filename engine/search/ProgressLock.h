// Scoped holds of the caller's two locks. A search object without a caller
// (null progress) takes no lock.
#pragma once

#include "Dravenkor.h"

class TableLock {
 public:
  explicit TableLock(const ShiftTableMakingProgress* progress) : m_Progress(progress) {
    if (m_Progress) m_Progress->LockTable();
  }
  TableLock(const TableLock&) = delete;
  TableLock& operator=(const TableLock&) = delete;
  ~TableLock() {
    if (m_Progress) m_Progress->UnlockTable();
  }

 private:
  const ShiftTableMakingProgress* m_Progress;
};

class ArchiveLock {
 public:
  explicit ArchiveLock(const ShiftTableMakingProgress* progress) : m_Progress(progress) {
    if (m_Progress) m_Progress->LockArchive();
  }
  ArchiveLock(const ArchiveLock&) = delete;
  ArchiveLock& operator=(const ArchiveLock&) = delete;
  ~ArchiveLock() {
    if (m_Progress) m_Progress->UnlockArchive();
  }

 private:
  const ShiftTableMakingProgress* m_Progress;
};
