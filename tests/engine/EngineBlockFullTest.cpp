// Needs a process of its own: it fills the block of codes of the other
// working shifts. Through the chief header only.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Dravenkor.h"
#include "EngineProblems.h"

namespace {

struct RecordingSink : ErrorMsg {
  mutable std::vector<std::pair<std::string, std::string>> reports;
  void Show(const char* heading, const char* text) const override { reports.emplace_back(heading, text); }
};

// n records of other working shifts, each name starting with `first`.
std::string OtherShifts(char first, int n) {
  std::string list;
  for (int i = 0; i < n; ++i) {
    const char name[] = {static_cast<char>(first + i / 26), static_cast<char>('a' + i % 26), '\0'};
    list += ShiftRecord(name, 0, 8, 16, 'M');
  }
  return list;
}

int Transfer(const std::string& shifts) {
  CKVDllInterface engine(nullptr);
  const std::string row(16, ' ');
  int error = -1;
  engine.Berechne(shifts.c_str(), row.c_str(), nullptr, 0, error);
  return error;
}

// The block holds 126 other shifts. A transfer that needs more is refused
// whole, says why through the error sink, and takes no code.
TEST(EngineBlockFullTest, ATransferBeyondTheBlockIsReportedAndTakesNoCode) {
  RecordingSink sink;
  SetErrorMsg(&sink);
  const std::vector<std::pair<std::string, std::string>> report{
      {"Interner Fehler", "class InputTransfer: Zuviel Schichten"}};

  EXPECT_EQ(Transfer(OtherShifts('A', 127)), 1);
  EXPECT_EQ(sink.reports, report);
  // Not one of the 127 was registered: 126 others still find their codes,
  // and the names of the refused transfer are unknown.
  sink.reports.clear();
  EXPECT_EQ(Transfer(OtherShifts('P', 126)), 0);
  EXPECT_TRUE(sink.reports.empty());
  CKVDllInterface engine(nullptr);
  int error = -1;
  engine.Bewerte("", "AaAaAaAaAaAaAa  ", nullptr, 0, error);
  EXPECT_EQ(error, 1);
  EXPECT_TRUE(sink.reports.empty());

  // Now the block is full: one more is refused the same way, names it
  // already holds are not.
  EXPECT_EQ(Transfer(OtherShifts('P', 126) + ShiftRecord("Zz", 0, 8, 16, 'M')), 1);
  EXPECT_EQ(sink.reports, report);
  sink.reports.clear();
  EXPECT_EQ(Transfer(OtherShifts('P', 126)), 0);
  EXPECT_TRUE(sink.reports.empty());
  SetErrorMsg(nullptr);
}

}  // namespace
