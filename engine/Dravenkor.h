// Dravenkor: the shift-plan computation engine. This is all a caller includes.
#pragma once

#include <atomic>

#define DRAVENKOR_API __attribute__((visibility("default")))

// The caller's error sink. The engine calls it from the thread that runs the
// failing call.
class DRAVENKOR_API ErrorMsg {
 public:
  virtual ~ErrorMsg() = default;
  virtual void Show(const char* heading, const char* text) const = 0;
};

// The caller's progress and lock object. The engine never owns it.
class DRAVENKOR_API ShiftTableMakingProgress {
 public:
  virtual ~ShiftTableMakingProgress() = default;
  virtual void Start() const = 0;
  virtual void Step() const = 0;
  virtual void TableFinished() const = 0;
  virtual void End() const = 0;
  virtual void LockTable() const = 0;
  virtual void UnlockTable() const = 0;
  virtual void LockArchive() const = 0;
  virtual void UnlockArchive() const = 0;
  virtual void WaitStep() const = 0;
};

// Installs the process-wide error sink (null drops every report).
DRAVENKOR_API void SetErrorMsg(const ErrorMsg* sink);

class ShiftTableMaking;

// One computation or rating: hands the problem over as interchange text,
// runs the search on the calling thread, and gives back the plans as plan
// text, best first. Progress, locks and pauses go through the caller's
// progress object, which must outlive this object. Queries, Abbruch,
// Schrittweise and SetBerechnungsart may come from another thread while
// Berechne runs. No exception leaves any member.
class DRAVENKOR_API CKVDllInterface {
 public:
  // A null progress object is replaced by one that does nothing.
  explicit CKVDllInterface(const ShiftTableMakingProgress* progress);
  CKVDllInterface(const CKVDllInterface&) = delete;
  CKVDllInterface& operator=(const CKVDllInterface&) = delete;
  virtual ~CKVDllInterface();

  // error: 0 done (also after Abbruch), 1 the input was refused, 2 the
  // computation failed. Input is refused before anything of it is kept: a
  // refused call leaves the process's shift names and times as they were.
  // With count > 0 a demand that cannot be planned is refused as well; with
  // count <= 0 nothing is computed, and accepted input still defines its
  // shifts.
  void Berechne(const char* shifts, const char* plan, char* const* const criteria, int count, int& error);
  // Rates the plan given completely as plan rows, whatever the demand. error
  // as for Berechne, and 3 when the rows leave a cell open. With count <= 0
  // there is nothing to rate by: a complete plan gives 2, one with an open
  // cell 3, no plan is archived, and the shifts of the accepted input are
  // defined all the same.
  void Bewerte(const char* shifts, const char* plan, char* const* const criteria, int count, int& error);

  int AnzahlPlaene() const;
  int AnzahlWochen() const { return m_Weeks; }
  // Plan text of plan `index` (1 the best; 0 the search's current state)
  // into `size` bytes of buffer; nothing is written at or past size.
  void GetPlan(int index, char* buffer, int size) const;
  // The best plan's rating text, NUL-terminated, cut to size - 1.
  void GetBesteBewertung(char* buffer, int size) const;
  // Plans done so far (with the share of the running pass) and planned.
  void BerechnungsStatus(double& done, double& total) const;

  void Abbruch();
  void Schrittweise(bool on);
  // What GetPlan shows for index 0: odd art the working table, even art
  // above 0 the last finished plan, else blank cells.
  void SetBerechnungsart(int art);
  // Number of passes of every later computation, process-wide.
  void SetMaxTables(int n);

 protected:
  void TransferData(const char* shifts, const char* plan, char* const* const criteria, int count);

 private:
  std::atomic<int> m_Weeks{0};
  ShiftTableMaking* m_Engine = nullptr;
  const ShiftTableMakingProgress* m_Progress = nullptr;
  std::atomic<int> m_Mode{0};
};

// Project skeleton exports; nothing in the system uses them.
class DRAVENKOR_API CDravenkor {
 public:
  CDravenkor();
  CDravenkor& operator=(const CDravenkor&);
};
DRAVENKOR_API int fnDravenkor();
extern DRAVENKOR_API int nDravenkor;
