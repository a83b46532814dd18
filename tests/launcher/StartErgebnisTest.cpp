#include <string>

#include <gtest/gtest.h>

#include "StartErgebnis.h"

namespace {

const std::string kHead = "Beim Versuch, das Programm zu starten trat ein Fehler auf. (";

struct ReasonCase {
  int resultCode;
  const char* reason;  // Windows-1252
};

TEST(StartErgebnis, MessageCarriesErrorCodeAndReasonOfEachKnownResult) {
  // A hex escape swallows every hex digit that follows it, so the literals are split there: in one
  // piece, "\xFC" and the "be" of "berlauf" would form a single escape.
  const ReasonCase cases[] = {
      {2, "Datei nicht gefunden."},
      {3, "Pfad nicht gefunden."},
      {5, "Zugriff verweigert."},
      {8,
       "Speicher\xFC"
       "berlauf."},
      {26,
       "Datei ist bereits ge\xF6"
       "ffnet."},
      {27,
       "Dateiverkn\xFC"
       "pfung unvollst\xE4"
       "ndig."},
      {28, "DDE timed out."},
      {29, "DDE failed."},
      {30, "DDE busy."},
      {31,
       "Verkn\xFC"
       "pfung nicht verf\xFC"
       "gbar."},
      {32, "DLL nicht gefunden."},
  };
  for (const ReasonCase& c : cases) {
    CStartErgebnis result;
    result.ok = false;
    // 13 is none of the result codes above, so a mix-up of the two numbers would show.
    result.lastError = 13;
    result.resultCode = c.resultCode;
    EXPECT_EQ(result.Meldung(), kHead + "13)\n" + c.reason) << "result code " << c.resultCode;
  }
}

TEST(StartErgebnis, AnyOtherResultGivesOnlyTheUnspecifiedText) {
  for (int code : {0, 1, 4, 7, 25, 33, -1}) {
    CStartErgebnis result;
    result.ok = false;
    // 8 is itself a known result code; the bare text proves that lastError does not choose the
    // reason.
    result.lastError = 8;
    result.resultCode = code;
    EXPECT_EQ(result.Meldung(), "Nicht spezifizierter Fehler.") << "result code " << code;
  }
}

TEST(StartErgebnis, ErrorCodeIsWrittenInFull) {
  CStartErgebnis result;
  result.ok = false;
  result.lastError = -2147483647 - 1;
  result.resultCode = kStartFileNotFound;
  EXPECT_EQ(result.Meldung(), kHead + "-2147483648)\nDatei nicht gefunden.");
}

}  // namespace
