// Dravenkor: the shift-plan computation engine. This is all a caller includes.
#pragma once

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
