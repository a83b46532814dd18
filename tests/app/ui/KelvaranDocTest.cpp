/*
 * Exercises the document from opening a file through its commands to saving, with the modified
 * flag as the main thing observed. The fixture writes sample files to a temporary folder, and the
 * tests read them through the document's own open. Questions and dialogs come up inside the calls
 * under test, so answers, file names and button clicks are set up beforehand. The configured times
 * and the application's plan setting outlive a single document, so the fixture resets them between
 * tests.
 */
#include <fstream>

#include <gtest/gtest.h>
#include <wx/dialog.h>

#include "Archive.h"
#include "BefehlsIds.h"
#include "GuiTest.h"
#include "KelvaranDoc.h"
#include "KelvaranTestApp.h"
#include "MemoryProfile.h"
#include "ScriptedPrompt.h"
#include "TempFolder.h"
#include "ZeitKonfiguration.h"

// The document asks the application object whether plans are stored.
wxApp* CreateGuiTestApp() { return new CKelvaranTestApp; }

namespace {

wxString Wx(const std::filesystem::path& p) { return wxString(p.c_str(), *wxConvFileName); }

class KelvaranDocTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so Vergiss already works under m_profilScope.
  KelvaranDocTest() { CZeitKonfiguration::Vergiss(); }
  ~KelvaranDocTest() override {
    CZeitKonfiguration::Vergiss();
    // The command toggles, so it is sent only if a test left the setting off; sent
    // unconditionally, it would switch plans off for the next test.
    if (!CKelvaranApp::Get()->GetPlanSpeichern()) SchaltePlanSpeichernUm();
  }

  // The file menu's "Schichtpläne in Datei speichern".
  static void SchaltePlanSpeichernUm() {
    wxCommandEvent event(wxEVT_MENU, ID_PLAN_SPEICHERN);
    EXPECT_TRUE(wxTheApp->ProcessEvent(event));
  }

  // A document file whose night begins at the given hour.
  std::filesystem::path Datei(const std::string& name, int nachtStunde) {
    CKelvaranDaten d;
    // 0xFC is ü in Windows-1252, not UTF-8. The escape ends there because h is no hex digit.
    d.AddSchichttyp(CSchichttyp(CSchichtZeit("FR", "Fr\xFCh", 6, 0, 14, 0, 0, 30)));
    // Seven fields of two characters: FR on five days, "* " on the last two.
    d.SetWochenZeilen({CWochenZeile("FRFRFRFRFR* * ")});
    CSchichtplan plan;
    plan.SetTitel("12", 2);
    plan.SetWoche(0, CSchichtplanWoche(CWochenZeile("FRFRFRFRFR* * ")));
    d.AddPlan(plan);
    CZeitWerte z = d.GetZeiten();
    // Only the night's start changes, so the hour alone decides whether opening asks about the
    // times: the tests expect no dialog at 22 and one at 21.
    z.nachtBeginn = CZeitWerte::Uhrzeit(nachtStunde, 0);
    d.SetZeiten(z);
    const auto pfad = m_ordner.Path() / name;
    SchreibeDokumentDatei(pfad, d, {});
    return pfad;
  }

  bool Aktiv(CKelvaranDoc& doc, int id) {
    wxUpdateUIEvent event(id);
    // Without this check a command that has no handler would pass off the event's default state as
    // the document's answer.
    EXPECT_TRUE(doc.ProcessEvent(event));
    return event.GetEnabled();
  }

  void Befehl(CKelvaranDoc& doc, int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    EXPECT_TRUE(doc.ProcessEvent(event));
  }

  CMemoryProfile m_profil;
  // Declared after m_profil, which it refers to, so it is also destroyed first.
  CProfileScope m_profilScope{m_profil};
  CScriptedPrompt m_prompt;
  CTempFolder m_ordner;
};

}  // namespace

TEST_F(KelvaranDocTest, OpensAFileAndIsNotModified) {
  const auto pfad = Datei("a.tnd", 22);
  CKelvaranDoc doc;
  ASSERT_TRUE(doc.OnOpenDocument(Wx(pfad)));
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(doc.GetDaten().GetAnzahlPlaene(), 1);
  EXPECT_EQ(doc.GetFilename(), Wx(pfad));
  EXPECT_TRUE(Aktiv(doc, ID_SCHICHTKALENDER));
  EXPECT_TRUE(Aktiv(doc, ID_EIGENSCHAFTEN));
  EXPECT_FALSE(Aktiv(doc, ID_JAHRESPLAN_LOESCHEN));
}

TEST_F(KelvaranDocTest, WrongMarkIsShownAndTheOpenFails) {
  const auto pfad = m_ordner.Path() / "fremd.tnd";
  // As long as the ZopKelvaran030 of a saved file, but with XX in place of "an", so comparing just
  // the first characters would not reject it. The temporary stream closes at the end of the
  // statement, before the file is opened.
  std::ofstream(pfad, std::ios::binary) << "\x0EZopKelvarXX030 and more";
  CKelvaranDoc doc;
  m_prompt.QueueAnswer(PromptAnswer::Ok);
  EXPECT_FALSE(doc.OnOpenDocument(Wx(pfad)));
  EXPECT_EQ(m_prompt.GetLastTextUtf8(), "Fehler: Ungültiges Dateiformat");
  EXPECT_EQ(m_prompt.GetMessages().back().icon, PromptIcon::Stop);
  EXPECT_TRUE(doc.GetFilename().empty());  // never bound to the foreign file
  EXPECT_EQ(doc.GetDaten().GetAnzahlKriterien(), 3);
}

TEST_F(KelvaranDocTest, ConfirmedTimeDeviationMarksTheDocumentModified) {
  const auto pfad = Datei("abweichend.tnd", 21);
  {
    CKelvaranDoc doc;
    ExpectModal([](wxDialog& d) { ClickButton(d, wxID_OK); });
    ASSERT_TRUE(doc.OnOpenDocument(Wx(pfad)));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetDaten().GetZeiten(), CZeitKonfiguration::Get());
  }
  // The first document was never saved, so the file still says 21 and the question comes again.
  // Cancel keeps the file's hour.
  CKelvaranDoc doc;
  ExpectModal([](wxDialog& d) { ClickButton(d, wxID_CANCEL); });
  ASSERT_TRUE(doc.OnOpenDocument(Wx(pfad)));
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(doc.GetDaten().GetZeiten().nachtBeginn, CZeitWerte::Uhrzeit(21, 0));
}

TEST_F(KelvaranDocTest, SaveAsWritesTheFileAndPlansFollowTheSetting) {
  CKelvaranDoc doc;
  ASSERT_TRUE(doc.OnOpenDocument(Wx(Datei("a.tnd", 22))));
  const auto ziel = m_ordner.Path() / "b.tnd";
  // With the setting off the plans are not stored, after the warning.
  SchaltePlanSpeichernUm();
  ExpectModal([](wxDialog& d) {
    EXPECT_EQ(d.GetTitle(), "Wichtiger Hinweis");
    ClickButton(d, wxID_OK);
  });
  m_prompt.QueueFile(ziel);
  ASSERT_TRUE(doc.SaveAs());
  EXPECT_EQ(doc.GetFilename(), Wx(ziel));
  ASSERT_EQ(m_prompt.GetFileRequests().size(), 1u);
  EXPECT_TRUE(m_prompt.GetFileRequests()[0].save);
  EXPECT_EQ(m_prompt.GetFileRequests()[0].fileName, "a.tnd");
  CKelvaranDoc wieder;
  ASSERT_TRUE(wieder.OnOpenDocument(Wx(ziel)));
  // The plan is gone, but the week line set beside it in Datei is still stored.
  EXPECT_EQ(wieder.GetDaten().GetAnzahlPlaene(), 0);
  EXPECT_EQ(wieder.GetDaten().GetAnzahlWochen(), 1);

  m_prompt.QueueFile(std::nullopt);
  EXPECT_FALSE(doc.SaveAs());
}

TEST_F(KelvaranDocTest, FailedSaveSaysSoAndStaysModified) {
  CKelvaranDoc doc;
  doc.Modify(true);
  m_prompt.QueueAnswer(PromptAnswer::Ok);
  // The folder "fehlt" is never created, so the file cannot be written.
  EXPECT_FALSE(doc.OnSaveDocument(Wx(m_ordner.Path() / "fehlt" / "x.tnd")));
  EXPECT_NE(m_prompt.GetLastTextUtf8().find("Speichern"), std::string::npos);
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(KelvaranDocTest, SaveChangesQuestion) {
  CKelvaranDoc doc;
  EXPECT_TRUE(doc.OnSaveModified());  // not modified: nothing asked
  doc.Modify(true);
  m_prompt.QueueAnswer(PromptAnswer::Cancel);
  EXPECT_FALSE(doc.OnSaveModified());
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(m_prompt.GetMessages().back().buttons, PromptButtons::YesNoCancel);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(m_prompt.GetLastTextUtf8().rfind("Änderungen in ", 0), 0u);
  m_prompt.QueueAnswer(PromptAnswer::No);
  EXPECT_TRUE(doc.OnSaveModified());
  EXPECT_FALSE(doc.IsModified());

  const auto ziel = m_ordner.Path() / "neu.tnd";
  doc.Modify(true);
  m_prompt.QueueAnswer(PromptAnswer::Yes);
  m_prompt.QueueFile(ziel);  // no path yet: save as
  EXPECT_TRUE(doc.OnSaveModified());
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(ReadWholeFile(ziel).substr(1, 14), "ZopKelvaran030");
}

TEST_F(KelvaranDocTest, OperationsMarkTheDocumentModified) {
  CKelvaranDoc doc;
  ASSERT_TRUE(doc.OnOpenDocument(Wx(Datei("a.tnd", 22))));
  // The file's single plan has index 0, so index 1 names no plan and nothing changes.
  doc.SeparierePlan(1);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_FALSE(doc.SortierePlaene());
  EXPECT_FALSE(doc.IsModified());

  doc.ErstelleJahresplan(2024, 1600, 140, 37.5);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_FALSE(Aktiv(doc, ID_EIGENSCHAFTEN));
  EXPECT_TRUE(Aktiv(doc, ID_JAHRESPLAN_LOESCHEN));

  // Cleared so that the next checks show the effect of the delete command alone.
  doc.Modify(false);
  m_prompt.QueueAnswer(PromptAnswer::No);
  Befehl(doc, ID_JAHRESPLAN_LOESCHEN);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_TRUE(doc.GetDaten().HatJahresplan());
  m_prompt.QueueAnswer(PromptAnswer::Yes);
  Befehl(doc, ID_JAHRESPLAN_LOESCHEN);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_FALSE(doc.GetDaten().HatJahresplan());

  doc.Modify(false);
  doc.SeparierePlan(0);
  EXPECT_TRUE(doc.IsModified());

  // Recompute with plans: the question first.
  m_prompt.QueueAnswer(PromptAnswer::No);
  Befehl(doc, ID_BERECHNEN);
  EXPECT_EQ(m_prompt.GetMessages().back().buttons, PromptButtons::YesNo);
}

TEST_F(KelvaranDocTest, OptionsTakeTheDialogsTimes) {
  CKelvaranDoc doc;
  ExpectModal([](wxDialog& d) { ClickButton(d, wxID_CANCEL); });
  Befehl(doc, ID_OPTIONEN);
  EXPECT_FALSE(doc.IsModified());
  ExpectModal([](wxDialog& d) { ClickButton(d, wxID_OK); });
  Befehl(doc, ID_OPTIONEN);
  // OK counts as a change even though the test edits nothing in the dialog.
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.GetDaten().GetZeiten(), CZeitKonfiguration::Get());
}
