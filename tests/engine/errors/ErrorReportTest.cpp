/*
 * Turns exceptions into reports and checks the heading and text that reach the installed sink.
 * SetErrorMsg sets the one sink that CatchAndReport, ReportException, ShowError and ReportError
 * report to, and a null pointer switches reporting off. The fixture installs its recording sink
 * before each test and removes it afterwards, so no pointer to a destroyed sink stays behind.
 */
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Dravenkor.h"
#include "ErrorReport.h"

namespace {

struct RecordingSink : ErrorMsg {
  // Mutable because Show is const in the interface but has to record.
  mutable std::vector<std::pair<std::string, std::string>> reports;
  void Show(const char* heading, const char* text) const override { reports.emplace_back(heading, text); }
};

class ErrorReportTest : public ::testing::Test {
 protected:
  void SetUp() override { SetErrorMsg(&sink); }
  void TearDown() override { SetErrorMsg(nullptr); }
  RecordingSink sink;
};

TEST_F(ErrorReportTest, CatchFormsGiveTheirTexts) {
  const std::string T = "class ShiftTableMaking";
  EXPECT_FALSE(CatchAndReport(T, [] { throw std::runtime_error("boom"); }));
  EXPECT_FALSE(CatchAndReport(T, [] { throw ConditionException("class ShiftTableMaking: Schicht nicht gefunden"); }));
  EXPECT_FALSE(CatchAndReport(T, [] { throw 42; }));
  EXPECT_TRUE(CatchAndReport(T, [] {}));
  ASSERT_EQ(sink.reports.size(), 3u);
  for (const auto& r : sink.reports) EXPECT_EQ(r.first, "Interner Fehler");
  EXPECT_EQ(sink.reports[0].second, "class ShiftTableMaking: boom");
  // The context is put in front even if the message already starts with it, so it appears twice.
  EXPECT_EQ(sink.reports[1].second, "class ShiftTableMaking: class ShiftTableMaking: Schicht nicht gefunden");
  // A thrown int carries no message, so a fixed sentence names the context instead.
  EXPECT_EQ(sink.reports[2].second, "Unexpected Error in 'class ShiftTableMaking'");
}

TEST_F(ErrorReportTest, ReportExceptionOnceAndBareAndNull) {
  ConditionException e("class Shift: Schicht unbekannt");
  ReportException("class X", &e);
  // Reporting the same exception object again adds nothing: four calls leave three reports.
  ReportException("class X", &e);
  ConditionException bare("Zuviel Schichten");
  // With an empty context the message stands alone, without a leading colon.
  ReportException("", &bare);
  ReportException("class X", nullptr);
  ASSERT_EQ(sink.reports.size(), 3u);
  EXPECT_EQ(sink.reports[0].second, "class X: class Shift: Schicht unbekannt");
  EXPECT_EQ(sink.reports[1].second, "Zuviel Schichten");
  EXPECT_EQ(sink.reports[2].second, "Unbekannter Fehler!");
}

// Switching the sink off drops every later report: the sink that was
// installed before hears nothing more, and the reporting code goes on.
TEST(ErrorReportNoSink, ReportsAreDropped) {
  // A local sink, as this test runs without the fixture.
  RecordingSink sink;
  SetErrorMsg(&sink);
  ShowError("a", "b");
  ASSERT_EQ(sink.reports.size(), 1u);
  SetErrorMsg(nullptr);
  EXPECT_FALSE(CatchAndReport("class X", [] { throw 1; }));
  EXPECT_FALSE(CatchAndReport("class X", [] { throw std::runtime_error("boom"); }));
  ShowError("c", "d");
  ReportError("e");
  ConditionException e("class Shift: Schicht unbekannt");
  ReportException("class X", &e);
  EXPECT_EQ(sink.reports.size(), 1u);
}

}  // namespace
