/*
 * Builds the German text for a failed start from its result code and error number. A code without
 * a reason of its own gets the general text, which leaves the number out.
 */
#include "StartErgebnis.h"

#include <charconv>

namespace {

const char* ReasonFor(int resultCode) {
  switch (resultCode) {
    case kStartFileNotFound:
      return "Datei nicht gefunden.";
    case kStartPathNotFound:
      return "Pfad nicht gefunden.";
    case kStartAccessDenied:
      return "Zugriff verweigert.";
    case kStartOutOfMemory:
      // The literal is split because a hex escape takes in every hex digit that follows, and "b"
      // is one.
      return "Speicher\xFC"
             "berlauf.";
    case kStartSharingViolation:
      return "Datei ist bereits ge\xF6"
             "ffnet.";
    case kStartAssociationIncomplete:
      return "Dateiverkn\xFC"
             "pfung unvollst\xE4"
             "ndig.";
    case kStartDdeTimeout:
      return "DDE timed out.";
    case kStartDdeFail:
      return "DDE failed.";
    case kStartDdeBusy:
      return "DDE busy.";
    case kStartNoAssociation:
      return "Verkn\xFC"
             "pfung nicht verf\xFC"
             "gbar.";
    case kStartDllNotFound:
      return "DLL nicht gefunden.";
    default:
      return nullptr;
  }
}

}  // namespace

std::string CStartErgebnis::Meldung() const {
  const char* reason = ReasonFor(resultCode);
  if (reason == nullptr) return "Nicht spezifizierter Fehler.";

  // Enough for any 32-bit int, at most 11 characters as in -2147483648. to_chars writes no
  // terminator, so the text is appended up to conv.ptr.
  char number[16];
  const auto conv = std::to_chars(number, number + sizeof number, lastError);
  std::string text = "Beim Versuch, das Programm zu starten trat ein Fehler auf. (";
  text.append(number, conv.ptr);
  text += ")\n";
  text += reason;
  return text;
}
