// The version of the document file being read, for nested records whose
// layout depends on it; -1 while no document file is being read.
#pragma once

int GetCurrentLoadVersion();
void SetCurrentLoadVersion(int version);

// Sets the version for a read and puts -1 back when the read ends, also when
// it fails.
class CLoadVersionScope {
 public:
  explicit CLoadVersionScope(int version) { SetCurrentLoadVersion(version); }
  ~CLoadVersionScope() { SetCurrentLoadVersion(-1); }
  CLoadVersionScope(const CLoadVersionScope&) = delete;
  CLoadVersionScope& operator=(const CLoadVersionScope&) = delete;
};
