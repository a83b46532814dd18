/*
 * Checks the small services that other code reaches without passing an object along: texts by
 * number, the load version, the prompt and the profile. The last three are put in place by a scope
 * object and hold until it is destroyed, so each test sets up its own. CScriptedPrompt stands in
 * for the user: answers are queued first, then asked for, and afterwards the recorded messages can
 * be read.
 */
#include <stdexcept>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "Cp1252.h"
#include "LoadVersion.h"
#include "MemoryProfile.h"
#include "ProfileKeys.h"
#include "PromptService.h"
#include "ScriptedPrompt.h"
#include "StringIds.h"
#include "StringTable.h"

TEST(StringTable, GivesWindows1252TextsByNumber) {
  EXPECT_EQ(LoadString(IDS_NICHT_VERWENDET), "n.v.");
  EXPECT_EQ(Cp1252ToUtf8(LoadString(IDS_LAENGE_N_BLOECKE)), "Länge N-Blöcke");
  EXPECT_EQ(LoadString(IDS_LAENGE_N_BLOECKE),
            "L\xE4nge N-Bl\xF6"
            "cke");
  EXPECT_EQ(Cp1252ToUtf8(LoadString(IDS_BEWERTUNG_MITTEL)), "Bewertung / Ø");
  EXPECT_EQ(LoadString(IDS_PROGRAMMNAME), "Turnora");
  EXPECT_EQ(LoadString(IDS_NEUBEWERTUNG_FEHLER),
            "Bei der Neubewertung trat ein Fehler auf.\n(Anzahl=%d / ErrorCode=%d)");
  // A number without a text gives an empty string and no error.
  EXPECT_EQ(LoadString(1), "");
  // Names of the twelve criteria are consecutive.
  for (int id = IDS_VERBOTENE_SCHICHTFOLGEN; id <= IDS_LAENGE_S_BLOECKE; ++id)
    EXPECT_FALSE(LoadString(id).empty()) << id;
  // The loop relies on the weekday ids being consecutive from Monday to Sunday; an id inserted
  // between them would be tested as a weekday too.
  for (int id = IDS_MO; id <= IDS_SO; ++id) EXPECT_EQ(LoadString(id).size(), 2u) << id;
}

TEST(LoadVersion, IsMinusOneOutsideAReadAlsoAfterAFailure) {
  EXPECT_EQ(GetCurrentLoadVersion(), -1);
  try {
    CLoadVersionScope scope(30);
    EXPECT_EQ(GetCurrentLoadVersion(), 30);
    // Leaving by an exception still runs the scope's destructor, which must reset the version to
    // -1. Otherwise a failed read would leave 30 behind for whatever runs next.
    throw std::runtime_error("cut short");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(GetCurrentLoadVersion(), -1);
}

TEST(PromptService, ScriptedAnswersAndRecordedTexts) {
  EXPECT_THROW(Prompt(), std::logic_error);
  {
    CScriptedPrompt prompt;
    prompt.QueueAnswer(PromptAnswer::Yes);
    prompt.QueueFile(std::filesystem::path("/tmp/a.TNK"));
    // An empty optional plays the user cancelling the file dialog. The queue is served in order,
    // so the first dialog returns the path and the second returns false.
    prompt.QueueFile(std::nullopt);
    EXPECT_EQ(Prompt().MessageBox("Fortsetzen?", PromptButtons::YesNo, PromptIcon::Question), PromptAnswer::Yes);
    std::filesystem::path chosen;
    EXPECT_TRUE(Prompt().FileDialog({false, "TNK", "", LoadString(IDS_KRITERIENDATEI_FILTER), false}, chosen));
    EXPECT_EQ(chosen, "/tmp/a.TNK");
    EXPECT_FALSE(Prompt().FileDialog({true, "TNK", "", LoadString(IDS_KRITERIENDATEI_FILTER), true}, chosen));
    ASSERT_EQ(prompt.GetMessages().size(), 1u);
    EXPECT_EQ(prompt.GetMessages()[0].text, "Fortsetzen?");
    EXPECT_EQ(prompt.GetMessages()[0].icon, PromptIcon::Question);
    EXPECT_EQ(prompt.GetFileRequests().size(), 2u);
  }
  // Once the scripted prompt is gone, nothing may answer any more, and asking is a logic error
  // again.
  EXPECT_THROW(Prompt(), std::logic_error);
}

TEST(PromptService, UnexpectedPromptFailsTheTest) {
  // The macro passes only if the block raises exactly one non-fatal failure containing the given
  // text. The first block asks without a queued answer; the second queues an answer nobody takes,
  // which is reported when the prompt is destroyed.
  EXPECT_NONFATAL_FAILURE(
      {
        CScriptedPrompt prompt;
        EXPECT_EQ(prompt.MessageBox("?", PromptButtons::YesNo, PromptIcon::None), PromptAnswer::No);
      },
      "unexpected message box");
  EXPECT_NONFATAL_FAILURE(
      {
        CScriptedPrompt prompt;
        prompt.QueueAnswer(PromptAnswer::Ok);
      },
      "were not asked for");
}

TEST(Profile, KeysCarryTheirDefaults) {
  CMemoryProfile memory;
  // Declared after the profile it points to, so it is destroyed first and the keys never refer to
  // a dead object.
  CProfileScope scope(memory);
  EXPECT_EQ(ProfileKeys::kStartupDialog.Read(), 1);
  EXPECT_EQ(ProfileKeys::kPositionX1.Read(), -1);
  EXPECT_EQ(ProfileKeys::kLaufzeitParamStunden.Read(), "38.50");
  EXPECT_EQ(ProfileKeys::kWEndetTag.Read(), 3);
  ProfileKeys::kPlanSpeichern.Write(-1);
  EXPECT_EQ(ProfileKeys::kPlanSpeichern.Read(), -1);
  // Only the written key is listed: reading a default must not store it.
  EXPECT_EQ(memory.GetWrites(), std::vector<std::string>{"Einstellungen/PlanSpeichern"});
}
