// The computation under its progress dialog, started by the document's
// command; the re-rating of one plan and the engine's error reports.

#include <chrono>
#include <regex>
#include <thread>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "BefehlsIds.h"
#include "BerechnungDlg.h"
#include "BerechnungsTestDokument.h"
#include "FehlerMeldung.h"
#include "GuiTest.h"
#include "KelvaranDoc.h"
#include "MemoryProfile.h"
#include "ScriptedPrompt.h"
#include "ZeitKonfiguration.h"

namespace {

// Drives the computation through CKelvaranDoc, by menu command or direct call, and checks both the
// progress dialog and what is left in the document afterwards. A call that opens the dialog blocks
// until the dialog has ended, so the tests register the ExpectModal handler and queue the prompt
// answers before making it. Inside the handler WarteBisGeschlossen pumps events until the run
// closes the dialog. The last test leaves the document aside and sends engine reports from a
// second thread.
class BerechnungDlgTest : public ::testing::Test {
 protected:
  BerechnungDlgTest() {
    CZeitKonfiguration::Vergiss();
    FuelleTestDokument(m_doc.GetDaten());
  }
  // Runs before the members are destroyed, so the memory profile is still in scope here, as it is
  // in the constructor's body.
  ~BerechnungDlgTest() override { CZeitKonfiguration::Vergiss(); }

  void Befehl(int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    EXPECT_TRUE(m_doc.ProcessEvent(event));
  }

  CMemoryProfile m_profil;
  // Must stay below m_profil, which it refers to, and above m_doc, so that the document is built
  // and destroyed while the profile is in scope.
  CProfileScope m_profilScope{m_profil};
  CScriptedPrompt m_prompt;
  CKelvaranDoc m_doc;
};

// Lets the dialog's timer run until the dialog has closed itself.
void WarteBisGeschlossen(wxDialog& dialog) {
  // A run that hangs ends the loop after 120 seconds and fails the expectation below. The steady
  // clock does not jump when the system time is set.
  const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (dialog.IsModal() && std::chrono::steady_clock::now() < ende) {
    // The argument true makes a nested Yield return quietly instead of raising an assertion.
    wxTheApp->Yield(true);
    wxMilliSleep(5);
  }
  EXPECT_FALSE(dialog.IsModal()) << "the run did not end";
}

std::string Text(wxDialog& dialog, int id) {
  auto* text = FindControl<wxStaticText>(dialog, id);
  return text ? text->GetLabel().utf8_string() : "<none>";
}

TEST_F(BerechnungDlgTest, CommandComputesUnderTheDialogAndTakesThePlans) {
  // With a plan already present the command asks before replacing it, hence the queued answer.
  m_doc.GetDaten().AddPlan(CSchichtplan());
  m_prompt.QueueAnswer(PromptAnswer::Yes);  // recompute?
  std::string titel, gesamt, bisher, verbleibend;
  int balken = -1;
  ExpectModal([&](wxDialog& dialog) {
    titel = dialog.GetTitle().utf8_string();
    WarteBisGeschlossen(dialog);
    // The labels are copied while the handler still runs, after the end of the run, so they hold
    // its final values.
    gesamt = Text(dialog, CBerechnungDlg::IDC_GESAMT);
    bisher = Text(dialog, CBerechnungDlg::IDC_BISHER);
    verbleibend = Text(dialog, CBerechnungDlg::IDC_VERBLEIBEND);
    if (auto* g = FindControl<wxGauge>(dialog, CBerechnungDlg::IDC_FORTSCHRITT)) balken = g->GetValue();
  });
  Befehl(ID_BERECHNEN);

  EXPECT_EQ(titel, "Schichtpl\xC3\xA4ne werden berechnet...");
  EXPECT_EQ(gesamt, "20");
  // Matches for example "12:05 (  7.50 %)": at least two digits before the colon, and a percentage
  // that may be padded with blanks.
  const std::regex zeit(R"(\d\d+:\d\d \( *\d+\.\d\d %\))");
  EXPECT_TRUE(std::regex_match(bisher, zeit)) << bisher;
  EXPECT_TRUE(std::regex_match(verbleibend, zeit)) << verbleibend;
  EXPECT_GT(balken, 0);
  EXPECT_LE(balken, 100);

  const CKelvaranDaten& daten = m_doc.GetDaten();
  // Fatal, because the lines below read plan 0.
  ASSERT_GE(daten.GetAnzahlPlaene(), 1);
  EXPECT_LE(daten.GetAnzahlPlaene(), 5);
  EXPECT_FALSE(daten.GetSchichtplan(0).GetTitel().empty());
  EXPECT_EQ(daten.GetSchichtplan(0).GetAnzahlWochen(), 4);
  EXPECT_TRUE(m_doc.IsModified());
  EXPECT_GT(daten.GetMittelwerte().GetArbeitsstunden(), 0.0);
}

TEST_F(BerechnungDlgTest, AbbrechenStopsTheRunAndTheDialogClosesAfterIt) {
  m_doc.GetDaten().AddPlan(CSchichtplan());
  m_prompt.QueueAnswer(PromptAnswer::Yes);  // recompute?
  bool offenNachKlick = false;
  ExpectModal([&](wxDialog& dialog) {
    ClickButton(dialog, wxID_CANCEL);
    // The click only asks for the stop; the run's end closes the dialog.
    offenNachKlick = dialog.IsModal();
    WarteBisGeschlossen(dialog);
  });
  // A stopped run still returns true, so the result alone does not say that plans exist.
  EXPECT_TRUE(m_doc.BerechnePlaene());
  EXPECT_TRUE(offenNachKlick);
  // Stopped in the first pass: the old plans are gone, no new one came.
  EXPECT_EQ(m_doc.GetDaten().GetAnzahlPlaene(), 0);
}

TEST_F(BerechnungDlgTest, UnreadableShortNameIsRefusedBeforeTheRun) {
  m_doc.GetDaten().AddSchichttyp(TestSchicht("0X", 8, 16));
  m_prompt.QueueAnswer(PromptAnswer::Ok);
  EXPECT_FALSE(m_doc.BerechnePlaene());
  EXPECT_NE(m_prompt.GetLastTextUtf8().find("\"0X\""), std::string::npos);
  EXPECT_EQ(m_prompt.GetMessages().back().icon, PromptIcon::Stop);
}

TEST_F(BerechnungDlgTest, ReRatingRenewsThePlanOrRestoresIt) {
  // No answer is queued, as no plan was added that the run would ask about.
  ExpectModal([](wxDialog& dialog) { WarteBisGeschlossen(dialog); });
  ASSERT_TRUE(m_doc.BerechnePlaene());
  const CSchichtplan vorher = m_doc.GetDaten().GetSchichtplan(0);

  // Exchanged cells: the plan is rated again and the document modified.
  CSchichtplan geaendert = vorher;
  CSchichtplanWoche w = geaendert.GetWoche(0);
  // Kept before the cell is overwritten, so that Monday and Tuesday really change places.
  const std::string montag = w.GetSchicht(0);
  w.SetSchicht(0, w.GetSchicht(1));
  w.SetSchicht(1, montag);
  geaendert.SetWoche(0, w);
  m_doc.GetDaten().SetSchichtplan(0, geaendert);
  // Cleared after the exchange, so that the flag checked below comes from BewertePlan.
  m_doc.Modify(false);
  EXPECT_TRUE(m_doc.BewertePlan(0, &vorher));
  EXPECT_TRUE(m_doc.IsModified());
  EXPECT_EQ(m_doc.GetDaten().GetSchichtplan(0).GetWoche(0).GetText(), w.GetText());
  EXPECT_FALSE(m_doc.GetDaten().GetSchichtplan(0).GetTitel().empty());

  // A blank cell cannot be rated: IDS_NEUBEWERTUNG_FEHLER, and the plan is set back.
  CSchichtplan luecke = vorher;
  w = luecke.GetWoche(1);
  w.SetSchicht(2, "  ");
  luecke.SetWoche(1, w);
  m_doc.GetDaten().SetSchichtplan(0, luecke);
  m_prompt.QueueAnswer(PromptAnswer::Ok);
  // The second argument is the plan to go back to when the rating fails.
  EXPECT_FALSE(m_doc.BewertePlan(0, &vorher));
  EXPECT_EQ(m_prompt.GetLastTextUtf8(), "Bei der Neubewertung trat ein Fehler auf.\n(Anzahl=0 / ErrorCode=3)");
  EXPECT_EQ(m_doc.GetDaten().GetSchichtplan(0).GetWoche(1).GetText(), vorher.GetWoche(1).GetText());
  EXPECT_EQ(m_doc.GetDaten().GetSchichtplan(0).GetTitel(), vorher.GetTitel());
}

TEST_F(BerechnungDlgTest, EngineReportsAreShownOnTheInterfaceThreadOnce) {
  const CFehlerMeldung& meldung = CFehlerMeldung::Installiere();
  meldung.NeuerLauf();
  std::thread rechner([&] {
    for (int i = 0; i < 50; ++i) meldung.Show("class ShiftTableMaking", "Rating zu gross");
  });
  // Joined before the messages are read, so the two threads never touch the prompt at the same
  // time.
  rechner.join();
  EXPECT_TRUE(m_prompt.GetMessages().empty());  // nothing shown on the computing thread
  m_prompt.QueueAnswer(PromptAnswer::Ok);
  // Several rounds, so that a second message out of the 50 reports would have the chance to
  // appear.
  for (int i = 0; i < 20; ++i) wxTheApp->Yield(true);
  ASSERT_EQ(m_prompt.GetMessages().size(), 1u);
  EXPECT_EQ(m_prompt.GetLastTextUtf8(), "Rating zu gross");
}

}  // namespace
