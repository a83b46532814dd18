/*
 * Checks the profile kept in a wxWidgets configuration file, the working-time settings stored
 * through it, the recent file list, and the text conversion and file filters at the border to
 * wxWidgets. The fixture redirects the configuration folder to a temporary one, so no test touches
 * the user's real settings. What was stored is proved twice: by searching the raw file and by
 * opening a second CWxProfile on it. The time settings are reached through whichever profile a
 * CProfileScope has put in place.
 */
#include <gtest/gtest.h>
#include <wx/config.h>
#include <wx/filehistory.h>
#include <wx/init.h>

#include "ProfileKeys.h"
#include "ScriptedPrompt.h"
#include "TempFolder.h"
#include "WxProfile.h"
#include "WxPromptService.h"
#include "WxText.h"
#include "ZeitKonfiguration.h"

namespace {

class WxProfileTest : public ::testing::Test {
 protected:
  // CZeitKonfiguration is used through static calls, so anything it holds would outlive a single
  // test. It is reset on both sides, so that neither an earlier nor a later test meets values from
  // another profile.
  WxProfileTest() { CZeitKonfiguration::Vergiss(); }
  ~WxProfileTest() override { CZeitKonfiguration::Vergiss(); }

  // Members are built in this order and destroyed in reverse, so wxWidgets is running for as long
  // as the temporary folder exists.
  wxInitializer m_wx;
  CTempConfigHome m_home;
};

}  // namespace

TEST_F(WxProfileTest, LivesInTheUsersConfigurationFolder) {
  EXPECT_EQ(CWxProfile::DefaultPath(), m_home.Path() / "Zop" / "Turnora.conf");
  CWxProfile profile;
  // Constructing the profile is enough to create the folder; no value has to be written first.
  EXPECT_TRUE(std::filesystem::is_directory(m_home.Path() / "Zop"));
  CProfileScope scope(profile);
  EXPECT_EQ(ProfileKeys::kStartupDialog.Read(), 1);
  EXPECT_EQ(ProfileKeys::kPlanSpeichernWarnung.Read(), 1);
  EXPECT_EQ(ProfileKeys::kPositionY2.Read(), -1);
  EXPECT_EQ(ProfileKeys::kLaufzeitParamFaktor.Read(), "5.00");
  // Every write reaches the file at once.
  ProfileKeys::kPlanSpeichern.Write(-1);
  ProfileKeys::kLaufzeitParamStunden.Write("40.00");
  profile.WriteText("Einstellungen", "Notiz", "L\xE4nge");
  // The file is read while the first profile is still open, so the values cannot have come from
  // its destructor.
  const std::string file = ReadWholeFile(CWxProfile::DefaultPath());
  EXPECT_NE(file.find("[Einstellungen]"), std::string::npos);
  EXPECT_NE(file.find("PlanSpeichern=-1"), std::string::npos);

  CWxProfile again;
  EXPECT_EQ(again.GetInt("Einstellungen", "PlanSpeichern", 1), -1);
  EXPECT_EQ(again.GetText("Einstellungen", "LaufzeitParamStunden", ""), "40.00");
  EXPECT_EQ(again.GetText("Einstellungen", "Notiz", ""), "L\xE4nge");
  // A value that is no number reads as the default.
  again.WriteText("Position", "X1", "links");
  EXPECT_EQ(again.GetInt("Position", "X1", -1), -1);
}

TEST_F(WxProfileTest, FreshProfileGivesTheDefaultTimesAndOkWritesAllTenKeys) {
  {
    CWxProfile profile;
    CProfileScope scope(profile);
    const CZeitWerte w = CZeitKonfiguration::Get();
    EXPECT_EQ(w.nachtBeginn, CZeitWerte::Uhrzeit(22, 0));
    EXPECT_EQ(w.nachtEnde, CZeitWerte::Uhrzeit(6, 0));
    // Weekday numbers here start at Saturday, not Monday: the keys checked below store 1 for
    // Samstag and 3 for Montag. With both times at 0:00 the weekend runs from the start of
    // Saturday to the start of Monday.
    EXPECT_EQ(GetWochentagName(w.wochenendeBeginnTag), "Samstag");
    EXPECT_EQ(GetWochentagName(w.wochenendeEndeTag), "Montag");
    EXPECT_EQ(w.wochenendeBeginn, CZeitWerte::Uhrzeit(0, 0));
    EXPECT_EQ(w.wochenendeEnde, CZeitWerte::Uhrzeit(0, 0));
    // Saving writes values even if they equal the defaults, so the file shows all ten keys after
    // an unchanged OK.
    CZeitKonfiguration::Speichere(w);
  }
  const std::string file = ReadWholeFile(CWxProfile::DefaultPath());
  for (const char* key :
       {"WBeginntTag=1", "WBeginntStunde=0", "WBeginntMinute=0", "WEndetTag=3", "WEndetStunde=0", "WEndetMinute=0",
        "NBeginntStunde=22", "NBeginntMinute=0", "NEndetStunde=6", "NEndetMinute=0"}) {
    EXPECT_NE(file.find(key), std::string::npos) << key << "\n" << file;
  }
}

TEST_F(WxProfileTest, RecentFileList) {
  {
    CWxProfile profile;
    wxFileHistory history(ProfileKeys::kRecentFileCount);
    history.AddFileToHistory("/tmp/a.tnd");
    history.AddFileToHistory("/tmp/b.tnd");
    profile.SaveRecentFiles(history);
  }
  // The newest file comes first in the history, so b, added last, is stored as file1 and is entry
  // 0 after loading.
  EXPECT_NE(ReadWholeFile(CWxProfile::DefaultPath()).find("file1=/tmp/b.tnd"), std::string::npos)
      << ReadWholeFile(CWxProfile::DefaultPath());
  CWxProfile profile;
  wxFileHistory history(ProfileKeys::kRecentFileCount);
  profile.LoadRecentFiles(history);
  ASSERT_EQ(history.GetCount(), 2u);
  EXPECT_EQ(history.GetHistoryFile(0), "/tmp/b.tnd");
  // Loading must leave the configuration at its root group. If it stayed in a subgroup, later
  // relative keys would be looked up there.
  EXPECT_EQ(profile.GetConfig().GetPath(), "");
}

TEST(WxText, Windows1252AtTheWindowEdge) {
  std::string all;
  // Starts at 1, so the zero byte is left out of this round trip.
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  std::string back;
  ASSERT_TRUE(ToCp1252(FromCp1252(all), back));
  EXPECT_EQ(back, all);
  EXPECT_EQ(FromCp1252("Sp\xE4tschicht \x80"), wxString::FromUTF8("Spätschicht €"));

  CScriptedPrompt prompt;
  std::string out = "alt";
  // ToCp1252 only reports failure and keeps the old text. TakeCp1252 also tells the user, so an
  // answer is queued just before it; the single recorded message shows that the first call stayed
  // silent.
  EXPECT_FALSE(ToCp1252(wxString::FromUTF8("Schicht 日本"), out));
  EXPECT_EQ(out, "alt");
  prompt.QueueAnswer(PromptAnswer::Ok);
  EXPECT_FALSE(TakeCp1252(wxString::FromUTF8("Ω"), out));
  ASSERT_EQ(prompt.GetMessages().size(), 1u);
  EXPECT_EQ(prompt.GetMessages()[0].buttons, PromptButtons::Ok);
  EXPECT_TRUE(TakeCp1252(wxString::FromUTF8("Größe"), out));
  EXPECT_EQ(out,
            "Gr\xF6\xDF"
            "e");
}

TEST(WxPromptService, FilterBecomesAWildcard) {
  // The filter text ends in a double bar, which has to go; the single bars between description and
  // pattern already have the form wxWidgets expects.
  EXPECT_EQ(CWxPromptService::ToWxWildcard("Turnora-Kriterien-Datei (*.TNK)|*.TNK|Alle Dateien (*.*)|*.*||"),
            "Turnora-Kriterien-Datei (*.TNK)|*.TNK|Alle Dateien (*.*)|*.*");
  EXPECT_EQ(CWxPromptService::ToWxWildcard(""), "");
}
