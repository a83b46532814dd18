// The engine's exported interface: input transfer, computation and rating
// turned into error codes, and the queries that read the archive under the
// caller's locks.

#include <algorithm>
#include <exception>
#include <string>

#include "Dravenkor.h"
#include "ErrorReport.h"
#include "InputTransfer.h"
#include "PlanText.h"
#include "ProgressLock.h"
#include "Shift.h"
#include "ShiftName.h"
#include "ShiftTableMaking.h"
#include "TypeName.h"

DRAVENKOR_TYPE_NAME(CKVDllInterface);

namespace {

// Stands in for a caller that gives no progress object.
class SilentProgress final : public ShiftTableMakingProgress {
 public:
  void Start() const override {}
  void Step() const override {}
  void TableFinished() const override {}
  void End() const override {}
  void LockTable() const override {}
  void UnlockTable() const override {}
  void LockArchive() const override {}
  void UnlockArchive() const override {}
  void WaitStep() const override {}
};

const SilentProgress kSilentProgress;

// Working time of one week row of the table, counted like the archived
// plans' (each shift on the day it starts).
ShiftDuration WeekHours(const ShiftTable& table, int week) {
  ShiftDuration sum;
  if (week < 0 || week >= table.GetRows()) return sum;
  for (int d = 0; d < table.GetCols(); ++d) sum += table(week, d).GetShift().GetDuration();
  return sum;
}

// Runs step; an exception leaves code in error. False when it did.
template <class Step>
bool Guarded(int& error, int code, Step step) {
  try {
    step();
  } catch (...) {
    error = code;
    return false;
  }
  return true;
}

}  // namespace

CKVDllInterface::CKVDllInterface(const ShiftTableMakingProgress* progress)
    : m_Progress(progress ? progress : &kSilentProgress) {
  Shift::Define(ShiftName("*"), Shift::Free, ShiftTime(0, 0), ShiftDuration());
  m_Engine = new ShiftTableMaking(m_Progress);
}

CKVDllInterface::~CKVDllInterface() { delete m_Engine; }

void CKVDllInterface::TransferData(const char* shifts, const char* plan, char* const* const criteria, int count) {
  // Queries read the weeks from other threads: only whole values reach them.
  int weeks = m_Weeks;
  try {
    InputTransfer::Transfer(*m_Engine, weeks, shifts, plan, criteria, count);
  } catch (...) {
    m_Weeks = weeks;
    throw;
  }
  m_Weeks = weeks;
}

void CKVDllInterface::Berechne(const char* shifts, const char* plan, char* const* const criteria, int count,
                               int& error) {
  error = 0;
  // A problem that cannot be planned is refused before the transfer changes
  // anything; null texts are the transfer's to refuse.
  bool plannable = false;
  Guarded(error, 1, [&] { plannable = count <= 0 || !shifts || !plan || InputTransfer::IsPlannable(shifts, plan); });
  if (!plannable) {
    error = 1;
    return;
  }
  if (!Guarded(error, 1, [&] { TransferData(shifts, plan, criteria, count); })) return;
  if (count <= 0) return;
  Guarded(error, 2, [this] {
    m_Progress->Start();
    m_Engine->Reset();
    m_Engine->Compute();
    m_Progress->End();
  });
}

void CKVDllInterface::Bewerte(const char* shifts, const char* plan, char* const* const criteria, int count,
                              int& error) {
  error = 0;
  if (!Guarded(error, 1, [&] { TransferData(shifts, plan, criteria, count); })) return;
  if (!Guarded(error, 2, [this] { m_Engine->Rate(); })) return;
  if (AnzahlPlaene() != 1) error = 3;
}

int CKVDllInterface::AnzahlPlaene() const {
  if (!m_Engine) return 0;
  ArchiveLock lock(m_Progress);
  return m_Engine->GetArchive().Count();
}

void CKVDllInterface::GetPlan(int index, char* buffer, int size) const {
  PlanText text(buffer, size);
  if (!m_Engine) return;
  try {
    if (index == 0) {
      TableLock tableLock(m_Progress);
      ArchiveLock archiveLock(m_Progress);
      text.WriteHead(m_Engine->GetRating().Value());
      const int mode = m_Mode;
      const ShiftTable* shown = mode == 0 ? &m_Engine->WorkingTable() : mode == 1 ? &m_Engine->ResultTable() : nullptr;
      if (!shown) return;
      for (int w = 0; w < m_Weeks; ++w) {
        text.WriteCells(w, *shown);
        text.WriteWeekHours(w, WeekHours(*shown, w));
      }
      return;
    }
    ArchiveLock archiveLock(m_Progress);
    const ShiftTable* plan = m_Engine->GetArchive().Get(index);
    if (plan) text.WritePlan(*plan, m_Weeks);
  } catch (...) {
    // The buffer keeps what was written.
  }
}

void CKVDllInterface::GetBesteBewertung(char* buffer, int size) const {
  if (!buffer || size <= 0 || !m_Engine) return;
  buffer[0] = '\0';
  std::string rating;
  {
    ArchiveLock lock(m_Progress);
    CatchAndReport(TypeName<CKVDllInterface>::Get(), [&] {
      const ShiftTable* best = m_Engine->GetArchive().Get(1);
      if (best) best->GetRating().ToString(rating);
    });
  }
  const std::size_t n = std::min(rating.size(), static_cast<std::size_t>(size - 1));
  std::copy_n(rating.data(), n, buffer);
  buffer[n] = '\0';
}

void CKVDllInterface::BerechnungsStatus(double& done, double& total) const {
  int plans = 0;
  int status = 0;
  if (m_Engine) {
    ArchiveLock lock(m_Progress);
    plans = m_Engine->GetArchive().Count();
    status = m_Engine->GetStatus();
  }
  // The first pass plans every day of the week; every later one replays the
  // days it keeps and plans the look-ahead's days again.
  constexpr double week = Week_Day::DaysPerWeek;
  constexpr double replanned = ShiftTableMaking::LookAheadDays;
  if (plans == 0) {
    done = status / week;
  } else {
    done = plans + std::max(status - ShiftTableMaking::KeptDays, 0) / replanned;
  }
  total = ShiftTableMaking::GetMaxTables();
}

void CKVDllInterface::Abbruch() {
  if (m_Engine) m_Engine->Abort();
}

void CKVDllInterface::Schrittweise(bool on) {
  if (m_Engine) m_Engine->SetStepwise(on);
}

void CKVDllInterface::SetBerechnungsart(int art) {
  // Truncating remainder: the sign follows art - 1 (no overflow at the
  // lowest int).
  m_Mode = static_cast<int>((static_cast<long long>(art) - 1) % 2);
}

void CKVDllInterface::SetMaxTables(int n) { ShiftTableMaking::SetMaxTables(n); }

CDravenkor::CDravenkor() = default;

CDravenkor& CDravenkor::operator=(const CDravenkor&) = default;

int fnDravenkor() { return 42; }

int nDravenkor = 0;
