// When the plan view's commands are offered, and the questions before plans
// are deleted.

#include <string>

#include <gtest/gtest.h>

#include "AnsichtBefehle.h"
#include "DokumentTestHilfe.h"
#include "StringTable.h"

namespace {

// Drives CAnsichtBefehle with hand-made selections and a prompt that records its messages. Fuelle
// fills a fresh document for each case; the enable rules are compared row by row, while the
// question tests queue answers first and read the recorded messages afterwards. Records add up
// within a test, so the checks for an empty list come before the first question that is really
// asked.
class AnsichtBefehleTest : public DokumentTest {
 protected:
  // Plans with one week each; with a year plan built from plan 0.
  static void Fuelle(CKelvaranDaten& d, int plaene, bool jahresplan) {
    d.AddSchichttyp(CSchichttyp(CSchichtZeit("FR", "Fr\xFCh", 6, 0, 14, 0, 0, 30)));
    for (int p = 0; p < plaene; ++p) {
      CSchichtplan plan;
      plan.SetWoche(0, CSchichtplanWoche(CWochenZeile("FRFRFRFRFR* * ")));
      d.AddPlan(plan);
    }
    if (jahresplan) {
      // A failed ASSERT_TRUE leaves only Fuelle, not the calling test, and it compiles here
      // because Fuelle returns void.
      ASSERT_TRUE(d.ErstelleJahresplan(2012, 2002.0, 166.833, 38.5));
    }
  }
};

// One row of the table: the document's kind and the two selections go in, the last four flags are
// the expected results.
struct CFall {
  const char* name;
  bool jahresplan;
  CPlanAuswahl plan;
  CJahresAuswahl jahr;
  bool einzel, bearbeiten, planAusgewaehlt, freigeben;
};

TEST_F(AnsichtBefehleTest, EnableRulesFollowTheSelections) {
  // Plan indices count from 0, so 1 is plan 2; a title selection has a plan but -1 for the other
  // two values, and a default one selects nothing.
  const CPlanAuswahl zelle{1, 3, 0}, titel{1, -1, -1}, nichts{};
  const CJahresAuswahl jahrZelle{2, 1, 0}, keinJahr{};
  const CFall faelle[] = {
      {"cell of plan 2", false, zelle, keinJahr, true, true, true, true},
      {"title of plan 2", false, titel, keinJahr, false, false, true, true},
      {"above the first plan", false, nichts, keinJahr, false, false, false, false},
      // With a year plan editing follows the year-plan selection only.
      {"year plan, plan cell only", true, zelle, keinJahr, true, false, true, true},
      {"year plan, year cell only", true, nichts, jahrZelle, false, true, false, true},
      {"year plan, both", true, zelle, jahrZelle, true, true, true, true},
      {"year plan, nothing selected", true, nichts, keinJahr, false, false, false, true},
      // A year cell without a year plan does not count.
      {"year cell without a year plan", false, nichts, jahrZelle, false, false, false, false},
  };
  for (const CFall& f : faelle) {
    SCOPED_TRACE(f.name);
    CKelvaranDaten d;
    Fuelle(d, 3, f.jahresplan);
    EXPECT_EQ(CAnsichtBefehle::Einzelschichtbewertung(f.plan), f.einzel);
    EXPECT_EQ(CAnsichtBefehle::SchichttypBearbeiten(d, f.plan, f.jahr), f.bearbeiten);
    EXPECT_EQ(CAnsichtBefehle::PlanAusgewaehlt(f.plan), f.planAusgewaehlt);
    // Freigeben gets no year selection: a year plan in the document suffices even with no plan
    // selected.
    EXPECT_EQ(CAnsichtBefehle::Freigeben(d, f.plan), f.freigeben);
  }
}

TEST_F(AnsichtBefehleTest, SeparateQuestionNamesThePlanFromOne) {
  m_prompt.QueueAnswer(PromptAnswer::Yes);
  m_prompt.QueueAnswer(PromptAnswer::No);
  EXPECT_TRUE(CAnsichtBefehle::FrageSeparieren(2));
  EXPECT_FALSE(CAnsichtBefehle::FrageSeparieren(0));
  // Ends the test when a message is missing, since the lines below index the list.
  ASSERT_EQ(m_prompt.GetMessages().size(), 2u);
  const CPromptRecord& frage = m_prompt.GetMessages()[0];
  // Index 2 is shown as plan 3. The literal is split after \xFC because the "b" that follows would
  // be read as a further hex digit.
  EXPECT_EQ(frage.text,
            "Sie sind im Begriff, Schichtplan 3 zu separieren.\n\nSollen die \xFC"
            "brigen Schichtpl\xE4ne wirklich alle endg\xFCltig gel\xF6scht werden?");
  EXPECT_EQ(frage.buttons, PromptButtons::YesNo);
  EXPECT_EQ(frage.icon, PromptIcon::None);
  EXPECT_NE(m_prompt.GetMessages()[1].text.find("Schichtplan 1 zu"), std::string::npos);
}

TEST_F(AnsichtBefehleTest, ReleaseWarnsOnlyWhenOtherPlansGo) {
  const std::string warnung =
      "Vorsicht: S\xE4mtliche \xFC"
      "brigen Schichtpl\xE4ne werden gel\xF6scht. Fortsetzen?";
  CKelvaranDaten einer;
  Fuelle(einer, 1, false);
  // A single plan has no others to lose, so the result is true with nothing asked.
  EXPECT_TRUE(CAnsichtBefehle::FrageFreigeben(einer, 0));
  EXPECT_TRUE(m_prompt.GetMessages().empty());

  CKelvaranDaten drei;
  Fuelle(drei, 3, true);
  // No plan selected: every plan stays, so there is nothing to warn of.
  EXPECT_TRUE(CAnsichtBefehle::FrageFreigeben(drei, -1));
  EXPECT_TRUE(m_prompt.GetMessages().empty());

  m_prompt.QueueAnswer(PromptAnswer::No);
  m_prompt.QueueAnswer(PromptAnswer::Yes);
  // With one of three plans selected the other two would go, so each call asks and returns the
  // queued answer.
  EXPECT_FALSE(CAnsichtBefehle::FrageFreigeben(drei, 1));
  EXPECT_TRUE(CAnsichtBefehle::FrageFreigeben(drei, 1));
  ASSERT_EQ(m_prompt.GetMessages().size(), 2u);
  EXPECT_EQ(m_prompt.GetMessages()[0].text, warnung);
  EXPECT_EQ(m_prompt.GetMessages()[0].buttons, PromptButtons::YesNo);
  EXPECT_EQ(m_prompt.GetMessages()[0].icon, PromptIcon::None);
}

}  // namespace
