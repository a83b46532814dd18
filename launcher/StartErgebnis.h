// What a start attempt gave: its result code and the German message for it.
#pragma once

#include <string>

// Result codes of a failed start, numbered as the launcher has always reported them.
enum StartCode : int {
  kStartUnspecified = 0,
  kStartFileNotFound = 2,
  kStartPathNotFound = 3,
  kStartAccessDenied = 5,
  kStartOutOfMemory = 8,
  kStartSharingViolation = 26,
  kStartAssociationIncomplete = 27,
  kStartDdeTimeout = 28,
  kStartDdeFail = 29,
  kStartDdeBusy = 30,
  kStartNoAssociation = 31,
  kStartDllNotFound = 32,
};

// Outcome of one start: on failure the system error code and the result code.
struct CStartErgebnis {
  bool ok = true;
  int lastError = 0;
  int resultCode = kStartUnspecified;

  // The German message for a failed start (Windows-1252).
  std::string Meldung() const;
};
