// The application's start-up, frames, settings, recent files and commands,
// driven on the real application object with a scripted welcome dialog.
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/filehistory.h>
#include <wx/listctrl.h>
#include <wx/mdi.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/print.h>
#include <wx/statusbr.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/weakref.h>

#include "AnsichtImRahmen.h"
#include "BefehlsIds.h"
#include "CommandCheck.h"
#include "DatumFeld.h"
#include "FeiertageDlg.h"
#include "FreiBringDlg.h"
#include "GuiTest.h"
#include "KelvaranApp.h"
#include "KelvaranDoc.h"
#include "KelvaranDocManager.h"
#include "KelvaranTestApp.h"
#include "KelvaranView.h"
#include "MainFrame.h"
#include "MemoryProfile.h"
#include "Menues.h"
#include "PlanSpeichernDlg.h"
#include "ProfileKeys.h"
#include "RealInput.h"
#include "SchichtSheet.h"
#include "Screenshot.h"
#include "ScriptedPrompt.h"
#include "StartDlg.h"
#include "StartbildWnd.h"
#include "TempFolder.h"
#include "ToolkitComplaints.h"
#include "WillkommenDlg.h"
#include "WxProfile.h"
#include "XWindows.h"

wxApp* CreateGuiTestApp() { return new CKelvaranTestApp; }

namespace {

using namespace std::string_literals;

// The settings file while the program is not running.
int Lies(const CProfileInt& key) {
  // Sets up a settings profile of its own for the length of the call, since no running program
  // provides one. The scope is declared after the profile and so ends before it.
  CWxProfile profil;
  CProfileScope scope(profil);
  return key.Read();
}

// Counterpart of Lies. Called between Beende and the next Starte, it plants a value for the
// start-up to read.
void Schreibe(const CProfileInt& key, int value) {
  CWxProfile profil;
  CProfileScope scope(profil);
  key.Write(value);
}

// Each test gets a fresh fixture and starts the program itself with Starte, where it needs it
// running. The temporary folders live as long as the fixture, so a test can call Beende and Starte
// again and find the settings of its first run, while nothing passes over to the next test.
class KelvaranAppTest : public ::testing::Test {
 protected:
  // The holiday file is redirected before any start-up, so that a test can put a file there for
  // Starte to load.
  KelvaranAppTest() { App().SetFeiertagDatei(m_ordner.Path() / "Turnora.cal"); }
  ~KelvaranAppTest() override {
    // A test that has already ended the program, or never started it, has no main frame, and then
    // there is nothing to end. This body runs before the temporary folders are removed.
    if (App().GetMainFrame() != nullptr) Beende();
  }

  // Start-up to its end; welcome: the script for the welcome dialog, or
  // none when it must not come; erzeugt runs once the main frame is made,
  // before it is shown.
  void Starte(std::function<void(wxDialog&)> welcome, const std::function<void()>& erzeugt = {}) {
    App().SetStartWartezeit(20);
    if (welcome) {
      // Announced before InitInstance, because the dialog comes up during start-up. With an empty
      // script nothing is announced, and a welcome dialog that comes all the same fails the test.
      ExpectModal([welcome](wxDialog& d) {
        EXPECT_EQ(d.GetTitle(), "Willkommen bei Turnora");
        welcome(d);
      });
    }
    ASSERT_TRUE(App().InitInstance());
    // The frame exists but the event loop has not run yet: the one moment to attach an observer
    // that sees the frame from its first showing.
    if (erzeugt) erzeugt();
    // InitInstance returns before the start-up is complete; the rest happens in the event loop, so
    // the wait gives it up to five seconds.
    ASSERT_TRUE(SettleUntil([] { return App().IstGestartet(); }, 5000));
    // The result is ignored on purpose: this only gives the start dialog time to appear. Tests
    // that depend on it check it themselves.
    SettleUntil([] { return App().GetStartDlg()->IsShown(); }, 500);
  }

  static void WelcomeOk(wxDialog& d) { ClickButton(d, wxID_OK); }

  void Beende() { BeendeAnwendung(); }

  // Whether the command is enabled, and checked, as the menus show it.
  std::pair<bool, bool> Zustand(int id) {
    // Asks in the way the toolkit does when it refreshes a menu: an update event goes to the main
    // frame and the handlers write their answer into it.
    wxUpdateUIEvent event(id);
    event.SetEventObject(App().GetMainFrame());
    App().GetMainFrame()->ProcessWindowEvent(event);
    // A command for which no handler calls Enable counts as enabled, as in a real menu, but it
    // counts as checked only if a handler said so. An unanswered event therefore gives {true,
    // false}.
    return {!event.GetSetEnabled() || event.GetEnabled(), event.GetSetChecked() && event.GetChecked()};
  }

  bool StartDialogSichtbar() {
    // Pending events run first, since showing and hiding may still be waiting in the queue. The
    // argument true makes a nested Yield return quietly, which matters because this function is
    // also used as a condition inside SettleUntil.
    wxTheApp->Yield(true);
    return App().GetStartDlg() != nullptr && App().GetStartDlg()->IsShown();
  }

  size_t Dokumente() { return App().GetDocManager()->GetDocumentsVector().size(); }

  // New runs the input wizard at once: here it is cancelled and the cancel
  // confirmed, which leaves the new document open and empty.
  void Neu(const std::function<void()>& befehl) {
    // The prompt lives only inside this function. Tests that need a scripted prompt of their own
    // therefore create it after calling Neu.
    CScriptedPrompt prompt;
    prompt.QueueAnswer(PromptAnswer::Yes);
    ExpectModal([](wxDialog& d) {
      EXPECT_NE(dynamic_cast<CSchichtSheet*>(&d), nullptr);
      ClickButton(d, wxID_CANCEL);
    });
    // The answer and the wizard's script must both be in place before the command runs. befehl may
    // be the menu command or a click on the start dialog.
    befehl();
    // The wizard may come up after the command has returned. Waiting for its question keeps the
    // prompt alive until the question has been answered.
    EXPECT_TRUE(SettleUntil([&prompt] { return prompt.GetMessages().size() == 1; }, 5000));
  }
  void Neu() {
    Neu([this] { Befehl(wxID_NEW); });
  }

  CTempConfigHome m_home;
  CTempFolder m_ordner;
};

TEST_F(KelvaranAppTest, FirstStartShowsWelcomeAndStartDialogWithBarsAndMenus) {
  Starte(WelcomeOk);
  CMainFrame* frame = App().GetMainFrame();
  EXPECT_TRUE(frame->IsShown());
  EXPECT_EQ(frame->GetTitle(), "Turnora");
  EXPECT_TRUE(App().GetPlanSpeichern());
  EXPECT_EQ(Dokumente(), 0u);
  EXPECT_TRUE(StartDialogSichtbar());
  // Opened nothing, and the first start keeps no position yet.
  EXPECT_EQ(ProfileKeys::kPositionX1.Read(), -1);

  wxMenuBar* menue = frame->GetMenuBar();
  // Four menus without a document; a document window brings a bar of its own with seven.
  ASSERT_EQ(menue->GetMenuCount(), 4u);
  EXPECT_EQ(menue->GetMenuLabel(0), "&Datei");
  EXPECT_EQ(menue->GetMenuLabel(3), "&?");
  EXPECT_NE(menue->FindItem(ID_FEIERTAGE), nullptr);
  // "Berechnen" is missing from the main frame's menu but present on the tool bar, where it is
  // disabled as long as there is no document.
  EXPECT_EQ(menue->FindItem(ID_BERECHNEN), nullptr);

  wxToolBar* werkzeuge = frame->GetToolBar();
  ASSERT_NE(werkzeuge, nullptr);
  ASSERT_EQ(werkzeuge->GetToolsCount(), 25u);
  int knoepfe = 0;
  for (size_t i = 0; i < werkzeuge->GetToolsCount(); ++i) {
    const wxToolBarToolBase* tool = werkzeuge->GetToolByPos(static_cast<int>(i));
    // Tool i must match entry i of the table, where id 0 marks a separator. Of the 25 entries 19
    // are buttons, which leaves 6 separators.
    EXPECT_EQ(tool->IsSeparator(), CMainFrame::GetWerkzeuge()[i].id == 0) << i;
    if (!tool->IsSeparator()) ++knoepfe;
  }
  EXPECT_EQ(knoepfe, 19);
  EXPECT_EQ(werkzeuge->GetToolShortHelp(ID_BERECHNEN), "Berechnen");
  EXPECT_EQ(werkzeuge->GetToolLongHelp(ID_BERECHNEN), wxString::FromUTF8("Startet die Berechnung der Schichtpläne."));
  ASSERT_NE(frame->GetStatusBar(), nullptr);
  EXPECT_EQ(frame->GetStatusBar()->GetFieldsCount(), 4);
  // The three flags go to status fields 1 to 3 in this order; a flag that is not set empties its
  // field.
  frame->AktualisiereTastenstatus(true, false, true);
  EXPECT_EQ(frame->GetStatusBar()->GetStatusText(1), "UF");
  EXPECT_EQ(frame->GetStatusBar()->GetStatusText(2), "");
  EXPECT_EQ(frame->GetStatusBar()->GetStatusText(3), "RF");

  Beende();
  // The welcome box stayed unticked: it comes again.
  Starte(WelcomeOk);
}

TEST_F(KelvaranAppTest, TickedWelcomeBoxStopsItAtStartButTheMenuStillShowsIt) {
  Starte([](wxDialog& d) {
    FindControl<wxCheckBox>(d, CWillkommenDlg::IDC_NICHT_MEHR)->SetValue(true);
    ClickButton(d, wxID_OK);
  });
  // The stored value is the reverse of the box: ticked is stored as 0, unticked as 1.
  EXPECT_EQ(ProfileKeys::kStartupDialog.Read(), 0);
  Beende();
  Starte({});  // no welcome dialog this time
  // Called from the menu, the dialog ignores the stored 0 and only shows it as a ticked box.
  // Clearing the box here stores 1 again.
  ExpectModal([](wxDialog& d) {
    auto* box = FindControl<wxCheckBox>(d, CWillkommenDlg::IDC_NICHT_MEHR);
    EXPECT_TRUE(box->GetValue());
    box->SetValue(false);
    ClickButton(d, wxID_OK);
  });
  Befehl(ID_WILLKOMMEN);
  EXPECT_EQ(ProfileKeys::kStartupDialog.Read(), 1);
}

TEST_F(KelvaranAppTest, NewHidesTheStartDialogAndClosingTheLastShowsIt) {
  Starte(WelcomeOk);
  ASSERT_TRUE(StartDialogSichtbar());
  // The start dialog's button runs New like the menu.
  Neu([] { ClickButton(*App().GetStartDlg(), wxID_NEW); });
  // Both the new document and the hiding of the start dialog may need further passes of the event
  // loop, hence the two waits.
  ASSERT_TRUE(SettleUntil([this] { return Dokumente() == 1; }, 5000));
  EXPECT_TRUE(SettleUntil([this] { return !StartDialogSichtbar(); }, 5000));
  Neu();
  ASSERT_EQ(Dokumente(), 2u);
  // A copy of the list, so the indices stay valid while documents are being closed. The documents
  // stand in the order of their creation.
  const auto docs = App().GetDocManager()->GetDocumentsVector();
  EXPECT_EQ(docs[0]->GetUserReadableName(), "Plan1");
  EXPECT_EQ(docs[1]->GetUserReadableName(), "Plan2");
  EXPECT_FALSE(StartDialogSichtbar());

  docs[1]->Close();
  // Deleting the last view also deletes the document, so docs[1] must not be used after this line.
  docs[1]->DeleteAllViews();
  wxTheApp->Yield(true);
  // One document is still open, so the start dialog has to stay hidden; only closing the last one
  // brings it back.
  EXPECT_EQ(Dokumente(), 1u);
  EXPECT_FALSE(StartDialogSichtbar());
  docs[0]->Close();
  docs[0]->DeleteAllViews();
  EXPECT_TRUE(SettleUntil([this] { return Dokumente() == 0 && StartDialogSichtbar(); }, 5000));

  // Minimising hides it, restoring shows it again: the window manager
  // minimises, and the frame follows what it did.
  App().GetMainFrame()->Iconize(true);
  // Iconize is only a request to the window manager. Without one the state never changes, and the
  // message tells that apart from a fault in the frame.
  ASSERT_TRUE(SettleUntil([] { return App().GetMainFrame()->IsIconized(); }, 3000)) << "no window manager minimised";
  EXPECT_TRUE(SettleUntil([this] { return !StartDialogSichtbar(); }, 2000));
  App().GetMainFrame()->Iconize(false);
  ASSERT_TRUE(SettleUntil([] { return !App().GetMainFrame()->IsIconized(); }, 3000));
  EXPECT_TRUE(SettleUntil([this] { return StartDialogSichtbar(); }, 2000));
}

// Asks for the same commands without and with a document: the update event enters at the main
// frame, but the answer may come from the application, the document or the view. "Berechnen", for
// example, turns from disabled to enabled once a document is open.
TEST_F(KelvaranAppTest, CommandStatesFollowTheirHandlers) {
  Starte(WelcomeOk);
  // Without a document.
  EXPECT_TRUE(Zustand(ID_FEIERTAGE).first);
  EXPECT_TRUE(Zustand(ID_OPTIONEN).first);
  EXPECT_TRUE(Zustand(wxID_NEW).first);
  EXPECT_FALSE(Zustand(ID_BEDARF_ERMITTELN).first);
  EXPECT_FALSE(Zustand(ID_SCHICHTKALENDER).first);
  EXPECT_TRUE(Zustand(wxID_PRINT_SETUP).first);  // the application's
  EXPECT_FALSE(Zustand(wxID_PRINT).first);
  EXPECT_FALSE(Zustand(wxID_PREVIEW).first);
  EXPECT_FALSE(Zustand(ID_BERECHNEN).first);  // on the tool bar, the document's
  EXPECT_TRUE(Zustand(ID_FREI_BRING_RECHNER).first);
  EXPECT_TRUE(Zustand(ID_SYMBOLLEISTE).second);
  EXPECT_TRUE(Zustand(ID_STATUSLEISTE).second);
  EXPECT_FALSE(Zustand(ID_NEUES_FENSTER).first);
  // The plan view's commands (on the tool bar) need a document window.
  for (int id : std::initializer_list<int>{ID_EINZELSCHICHTBEWERTUNG, ID_SCHICHTTYP_BEARBEITEN, ID_PLANBEWERTUNG,
                                           ID_PLAENE_SORTIEREN, ID_PLAN_SEPARIEREN, ID_PLAN_FREIGEBEN, ID_BERICHT}) {
    EXPECT_FALSE(Zustand(id).first) << id;
    // These commands are disabled because no view is there to answer, not because they lack a
    // handler. The second check keeps the two reasons apart.
    EXPECT_FALSE(CKelvaranDocManager::IstOhneHandler(id)) << id;
  }
  Befehl(ID_PLAENE_SORTIEREN);  // nothing to do, and nothing asked

  Neu();
  ASSERT_EQ(Dokumente(), 1u);
  // Lets the new document window become the active one, since the states asked for below depend on
  // it.
  wxTheApp->Yield(true);
  EXPECT_TRUE(Zustand(ID_BERECHNEN).first);  // the document's
  EXPECT_TRUE(Zustand(ID_BEDARF_ERMITTELN).first);
  EXPECT_TRUE(Zustand(ID_PLAN_SPEICHERN).first);
  // Storing plans is switched on by default, so the command is checked from the start.
  EXPECT_TRUE(Zustand(ID_PLAN_SPEICHERN).second);
  EXPECT_TRUE(Zustand(ID_NEUES_FENSTER).first);
  EXPECT_TRUE(Zustand(ID_EXPORTIEREN).first);  // the document's, always
  EXPECT_TRUE(Zustand(wxID_PRINT).first);      // the view's
  EXPECT_TRUE(Zustand(wxID_PREVIEW).first);
  EXPECT_TRUE(Zustand(wxID_PRINT_SETUP).first);
  for (int id : std::initializer_list<int>{wxID_UNDO, wxID_CUT, wxID_COPY, wxID_PASTE, ID_PLANBEWERTUNG,
                                           wxID_MDI_WINDOW_CASCADE, ID_SCHICHTKALENDER}) {
    EXPECT_FALSE(Zustand(id).first) << id;
  }
  // The view's: sorting always, the report always and checked.
  EXPECT_TRUE(Zustand(ID_PLAENE_SORTIEREN).first);
  EXPECT_EQ(Zustand(ID_BERICHT), std::make_pair(true, true));

  // The tool bar hides and shows.
  Befehl(ID_SYMBOLLEISTE);
  EXPECT_FALSE(Zustand(ID_SYMBOLLEISTE).second);
  Befehl(ID_SYMBOLLEISTE);
  EXPECT_TRUE(Zustand(ID_SYMBOLLEISTE).second);
}

// Answers the toolkit's print and page set-up dialogs with Abbrechen
// before they are shown, and notes their classes.
class CDruckDialogHook : public wxModalDialogHook {
 public:
  // Registers itself for its own lifetime, so only dialogs opened while the hook object exists are
  // noted. The toolkit asks the hook registered last first.
  CDruckDialogHook() { Register(); }
  ~CDruckDialogHook() override { Unregister(); }
  std::vector<std::string> gesehen;

 protected:
  int Enter(wxDialog* dialog) override {
    const std::string name = wxString(dialog->GetClassInfo()->GetClassName()).utf8_string();
    // wxID_NONE passes the dialog on to the other hooks and to normal display. Any other value
    // becomes the dialog's result without it being shown. The class names are compared in part
    // only, because they differ between platforms.
    if (name.find("Print") == std::string::npos && name.find("PageSetup") == std::string::npos) return wxID_NONE;
    gesehen.push_back(name);
    return wxID_CANCEL;
  }
  // Pure virtual in the base class, so it has to be here although nothing needs undoing.
  void Exit(wxDialog*) override {}
};

TEST_F(KelvaranAppTest, PrintCommandsOpenTheirDialogsAndThePreview) {
  Starte(WelcomeOk);
  // Created after the start-up, so the counts below begin at zero with the first print command.
  CDruckDialogHook hook;
  // Printer set-up needs no document.
  Befehl(wxID_PRINT_SETUP);
  // The list grows by one with each dialog: page set-up first, then the print dialog. It still
  // holds two at the end, which shows that the preview asks nothing.
  ASSERT_EQ(hook.gesehen.size(), 1u);
  EXPECT_NE(hook.gesehen[0].find("PageSetup"), std::string::npos) << hook.gesehen[0];

  Neu();
  ASSERT_EQ(Dokumente(), 1u);
  wxTheApp->Yield(true);
  auto* view = dynamic_cast<CKelvaranView*>(App().GetDocManager()->GetCurrentView());
  ASSERT_NE(view, nullptr);

  // Printing asks the print dialog first; Abbrechen ends it.
  Befehl(wxID_PRINT);
  ASSERT_EQ(hook.gesehen.size(), 2u);
  EXPECT_NE(hook.gesehen[1].find("PrintDialog"), std::string::npos) << hook.gesehen[1];

  // The preview of the document: header page and one plan page.
  Befehl(wxID_PREVIEW);
  // A weak reference turns null when the frame is destroyed. The wait after closing the document
  // relies on that; a plain pointer would be left dangling.
  wxWeakRef<wxFrame> vorschau = view->GetSeitenansicht();
  ASSERT_TRUE(vorschau);
  EXPECT_TRUE(vorschau->IsShown());
  auto* rahmen = dynamic_cast<wxPreviewFrame*>(vorschau.get());
  ASSERT_NE(rahmen, nullptr);
  wxPrintPreviewBase* preview = rahmen->GetControlBar()->GetPrintPreview();
  // The wait allows for the page count being settled only after the frame is shown; on failure the
  // count reached is printed.
  EXPECT_TRUE(SettleUntil([preview] { return preview->GetMaxPage() == 2; }, 2000)) << preview->GetMaxPage();

  // Closing the document closes its preview.
  for (wxDocument* doc : App().GetDocManager()->GetDocumentsVector()) doc->Modify(false);
  ASSERT_TRUE(App().GetDocManager()->CloseDocuments(true));
  EXPECT_TRUE(SettleUntil([&vorschau] { return !vorschau; }, 5000));
  EXPECT_EQ(hook.gesehen.size(), 2u);
}

TEST_F(KelvaranAppTest, PlanSpeichernIsToggledAndSurvivesARestart) {
  Starte(WelcomeOk);
  Neu();
  Befehl(ID_PLAN_SPEICHERN);
  EXPECT_FALSE(App().GetPlanSpeichern());
  // The setting is written when it is toggled, not only when the program ends.
  EXPECT_EQ(ProfileKeys::kPlanSpeichern.Read(), 0);
  EXPECT_FALSE(Zustand(ID_PLAN_SPEICHERN).second);
  Beende();
  Starte(WelcomeOk);
  EXPECT_FALSE(App().GetPlanSpeichern());
  Beende();
  // Written between Beende and Starte, so the next start-up is what reads it.
  Schreibe(ProfileKeys::kPlanSpeichern, -1);  // any value but 0 stores plans
  Starte(WelcomeOk);
  EXPECT_TRUE(App().GetPlanSpeichern());
}

// The main window's frame as the window manager shows it, once it is there.
wxRect AufDemSchirm() {
  wxRect rahmen;
  // The wait may run out. Then the last reading is returned, an empty rectangle, so the callers
  // can print it in their failure message.
  SettleUntil([&rahmen] {
    rahmen = XWindowTitled("Turnora").outer;
    return !rahmen.IsEmpty();
  });
  return rahmen;
}

TEST_F(KelvaranAppTest, WindowPositionSurvivesARestartAndComesBackOnScreen) {
  Starte(WelcomeOk);
  const wxRect gemerkt(120, 90, 700, 500);
  App().GetMainFrame()->SetSize(gemerkt);
  // Compares with the outer frame that the window manager reports, not with the size the toolkit
  // believes it has set.
  EXPECT_TRUE(SettleUntil([&gemerkt] { return XWindowTitled("Turnora").outer == gemerkt; }))
      << "the window manager shows " << AufDemSchirm().x << "," << AufDemSchirm().y << " " << AufDemSchirm().width
      << "x" << AufDemSchirm().height;
  Beende();
  EXPECT_EQ(Lies(ProfileKeys::kPositionShow), 1);
  EXPECT_EQ(Lies(ProfileKeys::kPositionX1), 120);
  EXPECT_EQ(Lies(ProfileKeys::kPositionY1), 90);
  // The second corner is stored, not the size: 120 + 700 = 820 and 90 + 500 = 590.
  EXPECT_EQ(Lies(ProfileKeys::kPositionX2), 820);
  EXPECT_EQ(Lies(ProfileKeys::kPositionY2), 590);

  // Every size the window takes from the moment it is shown: the kept one,
  // whether or not (or when) the window manager makes it active.
  std::vector<wxSize> groessen;
  // Attached before the frame is shown, so that a short-lived wrong size is caught too. Skip
  // passes the event on, as the frame still has to lay itself out.
  auto beobachte = [&groessen] {
    App().GetMainFrame()->Bind(wxEVT_SIZE, [&groessen](wxSizeEvent& e) {
      groessen.push_back(e.GetSize());
      e.Skip();
    });
  };
  Starte(WelcomeOk, beobachte);
  EXPECT_TRUE(SettleUntil([&gemerkt] { return XWindowTitled("Turnora").outer == gemerkt; }))
      << "the window manager shows " << AufDemSchirm().x << "," << AufDemSchirm().y << " " << AufDemSchirm().width
      << "x" << AufDemSchirm().height;
  EXPECT_EQ(App().GetMainFrame()->GetPosition(), wxPoint(120, 90));
  EXPECT_EQ(App().GetMainFrame()->GetSize(), wxSize(700, 500));
  // Checks the sizes on the way, not just the last one: a frame that opened with another size and
  // was corrected later would fail here.
  for (const wxSize& g : groessen) EXPECT_EQ(g, wxSize(700, 500));
  Beende();

  // Kept on a display that is no longer there: on the primary one, as wide.
  Schreibe(ProfileKeys::kPositionX1, 5000);
  // The left edge is now 5000, so the width is 5600 - 5000 = 600, while the height stays 590 - 90
  // = 500. The size must survive although the position cannot.
  Schreibe(ProfileKeys::kPositionX2, 5600);
  // Drops the 700 by 500 entries of the previous start, which would fail the last loop.
  groessen.clear();
  Starte(WelcomeOk, beobachte);
  EXPECT_TRUE(SettleUntil([] { return XWindowTitled("Turnora").outer.GetSize() == wxSize(600, 500); }))
      << "the window manager shows " << AufDemSchirm().width << "x" << AufDemSchirm().height;
  const wxRect rect = App().GetMainFrame()->GetRect();
  EXPECT_LT(rect.x, 1280);
  EXPECT_EQ(rect.width, 600);
  EXPECT_LT(AufDemSchirm().x, 1280);
  for (const wxSize& g : groessen) EXPECT_EQ(g, wxSize(600, 500));
}

// Calls the placement rule directly with two made-up displays side by side, the primary from x = 0
// to 1280 and the second from 1280 to 3200. No real window is needed.
TEST(MainFramePlacement, OffEveryDisplayMovesOntoThePrimary) {
  const std::vector<wxRect> anzeigen = {wxRect(0, 0, 1280, 1024), wxRect(1280, 0, 1920, 1080)};
  EXPECT_EQ(CMainFrame::AufBildschirm(wxRect(100, 100, 800, 600), anzeigen), wxRect(100, 100, 800, 600));
  // Reaches from x = 2000 to 2800 and so lies on the second display: it is left alone, even though
  // it is off the primary one.
  EXPECT_EQ(CMainFrame::AufBildschirm(wxRect(2000, 50, 800, 600), anzeigen), wxRect(2000, 50, 800, 600));
  // The right edge is at -900 + 800 = -100, left of every display. The window moves to the corner
  // of the primary one and keeps its size.
  EXPECT_EQ(CMainFrame::AufBildschirm(wxRect(-900, 50, 800, 600), anzeigen), wxRect(0, 0, 800, 600));
  // x = 4000 lies beyond both displays. The width of 3000 is cut to the primary display's 1280,
  // while the height of 600 fits and stays.
  EXPECT_EQ(CMainFrame::AufBildschirm(wxRect(4000, 4000, 3000, 600), anzeigen), wxRect(0, 0, 1280, 600));
}

TEST(KelvaranAppSchalter, EmbeddingAndAutomationSuppressTheSplash) {
  // One or two hyphens or a slash may lead, and upper or lower case does not matter.
  for (const char* ja : {"-Embedding", "/Embedding", "-automation", "/AUTOMATION", "--embedding"}) {
    EXPECT_TRUE(CKelvaranApp::IstEinbettungsSchalter(ja)) << ja;
  }
  // The word needs its lead and must match as a whole: "embedding" has no lead, "-Embeddings" has
  // a letter too many, and "/tmp/Embedding" begins with a slash but is a path.
  for (const char* nein : {"Plan.tnd", "-p", "/tmp/Embedding", "embedding", "-Embeddings"}) {
    EXPECT_FALSE(CKelvaranApp::IstEinbettungsSchalter(nein)) << nein;
  }
}

// Works without Starte: there is no main frame, so the fixture's destructor has nothing to end.
// The key is handed straight to the application's filter.
TEST_F(KelvaranAppTest, KeyWhileTheSplashIsUpIsTakenByTheFilter) {
  CStartbildWnd::EnableStartbild(true);
  CStartbildWnd::ZeigeStartbild(nullptr);
  ASSERT_NE(CStartbildWnd::GetStartbild(), nullptr);
  wxKeyEvent key(wxEVT_KEY_DOWN);
  // The first key is used up by taking the splash away and must not reach any window. The same key
  // passes through once the splash is gone.
  EXPECT_EQ(App().FilterEvent(key), wxApp::Event_Processed);
  EXPECT_EQ(CStartbildWnd::GetStartbild(), nullptr);
  EXPECT_EQ(App().FilterEvent(key), wxApp::Event_Skip);
  // Lets events left over from the closed splash run inside this test instead of the next one.
  wxTheApp->Yield(true);
}

TEST_F(KelvaranAppTest, HolidayDialogStoresTheFileAndAFailureKeepsTheList) {
  const auto datei = m_ordner.Path() / "Turnora.cal";
  // Has to be in place before Starte, which loads it. The s suffix is needed because the content
  // holds zero bytes: as a plain C string it would end at the first one.
  std::ofstream(datei, std::ios::binary) << "\x06\x00\x01\x00\x00\x00\x0E\x00\x00\x00Heilige K\xF6nige"s;
  Starte(WelcomeOk);
  ASSERT_EQ(App().GetFeiertage().GetSize(), 1u);
  ExpectModal([](wxDialog& d) {
    EXPECT_EQ(d.GetTitle(), "Feiertage festlegen");
    auto* liste = FindControl<wxListCtrl>(d, CFeiertageDlg::IDC_LISTE);
    EXPECT_EQ(liste->GetItemCount(), 1);
    FindControl<CDatumFeld>(d, CFeiertageDlg::IDC_DATUM)->SetDatum(CCivilDate(2030, 1, 1));
    FindControl<wxCheckBox>(d, CFeiertageDlg::IDC_JEDES_JAHR)->SetValue(true);
    FindControl<wxTextCtrl>(d, CFeiertageDlg::IDC_NAME)->SetValue("Neujahr");
    ClickButton(d, CFeiertageDlg::IDC_HINZU);
    ClickButton(d, wxID_OK);
  });
  Befehl(ID_FEIERTAGE);
  // The new entry stands in front of the old one, so the file is not simply appended to.
  EXPECT_EQ(ReadWholeFile(datei), "\x01\x00\x01\x00\x00\x00\x07\x00\x00\x00Neujahr"s +
                                      "\x06\x00\x01\x00\x00\x00\x0E\x00\x00\x00Heilige K\xF6nige"s);

  // A file that cannot be written: a message, the edited list stays.
  App().SetFeiertagDatei(m_ordner.Path() / "fehlt" / "Turnora.cal");
  // The folder "fehlt" does not exist, so storing fails. The answer is queued beforehand, because
  // the message comes while the command is still running.
  CScriptedPrompt prompt;
  prompt.QueueAnswer(PromptAnswer::Ok);
  ExpectModal([](wxDialog& d) {
    ClickButton(d, CFeiertageDlg::IDC_ENTFERNEN);
    ClickButton(d, wxID_OK);
  });
  Befehl(ID_FEIERTAGE);
  ASSERT_EQ(prompt.GetMessages().size(), 1u);
  EXPECT_NE(prompt.GetLastTextUtf8().find("konnten nicht"), std::string::npos);
  // The entry "Neujahr" is gone from the list in memory although it could not be stored: a failed
  // write does not roll the edit back.
  EXPECT_EQ(App().GetFeiertage().GetSize(), 1u);
  EXPECT_EQ(App().GetFeiertage()[0].GetName(), "Heilige K\xF6nige");
  // Back to a path that can be written, before the fixture ends the program.
  App().SetFeiertagDatei(datei);
}

TEST_F(KelvaranAppTest, RecentFilesSurviveARestartAndStandInTheFileMenu) {
  Starte(WelcomeOk);
  const auto datei = m_ordner.Path() / "Schicht & Dienst.tnd";
  Neu();
  wxDocument* doc = App().GetDocManager()->GetCurrentDocument();
  ASSERT_NE(doc, nullptr);
  // Called directly, so no file dialog comes up. The recent list is filled by the explicit call on
  // the next line.
  ASSERT_TRUE(doc->OnSaveDocument(wxString(datei.string())));
  App().GetDocManager()->AddFileToHistory(wxString(datei.string()));
  Beende();
  Starte(WelcomeOk);
  wxFileHistory* verlauf = App().GetDocManager()->GetFileHistory();
  // The list has gone through the settings file here: the program was ended and started again in
  // between.
  ASSERT_EQ(verlauf->GetCount(), 1u);
  EXPECT_EQ(verlauf->GetHistoryFile(0), wxString(datei.string()));
  wxMenuBar* menue = App().GetMainFrame()->GetMenuBar();
  // The menu's recent entries are brought up to date by this call before they are read.
  AktualisiereLetzteDateien(menue);
  wxMenuItem* eintrag = menue->FindItem(wxID_FILE1);
  ASSERT_NE(eintrag, nullptr);
  EXPECT_TRUE(eintrag->GetItemLabel().StartsWith("&1 "));
  // In a menu label a single & marks the access key. The one in the file name has to be doubled to
  // be shown as a character, while "&1" at the front really is an access key.
  EXPECT_TRUE(eintrag->GetItemLabel().Contains("Schicht && Dienst.tnd"));
  // Opening it from the menu makes a document of it.
  Befehl(wxID_FILE1);
  ASSERT_TRUE(SettleUntil([this] { return Dokumente() == 1; }, 5000));
  EXPECT_EQ(App().GetDocManager()->GetCurrentDocument()->GetFilename(), wxString(datei.string()));
}

TEST_F(KelvaranAppTest, SaveAsPutsTheNewNameAtOnceInTheFileMenuOfEveryWindow) {
  Starte(WelcomeOk);
  Neu();
  Neu();
  // Plan2 in two windows.
  Befehl(ID_NEUES_FENSTER);
  // Index 1 is Plan2, the document that was active when the second window was opened.
  ASSERT_EQ(App().GetDocManager()->GetDocumentsVector()[1]->GetViewsVector().size(), 2u);
  std::vector<wxMDIChildFrame*> fenster;
  for (wxWindow* kind : App().GetMainFrame()->GetClientWindow()->GetChildren()) {
    if (auto* rahmen = dynamic_cast<wxMDIChildFrame*>(kind)) fenster.push_back(rahmen);
  }
  // One window of Plan1 and two of Plan2.
  ASSERT_EQ(fenster.size(), 3u);

  // Save As on Plan1 (not the active window).
  const auto datei = m_ordner.Path() / "Nachtdienst.tnd";
  CScriptedPrompt prompt;
  prompt.QueueFile(datei);
  // Index 0 is Plan1. The file dialog is answered with the queued path.
  ASSERT_TRUE(dynamic_cast<CKelvaranDoc*>(App().GetDocManager()->GetDocumentsVector()[0])->SaveAs());
  // Gives an empty label when the bar or the entry is missing, so that the checks below fail with
  // a readable text instead of crashing.
  auto ersteDatei = [](wxMenuBar* leiste) {
    wxMenuItem* eintrag = leiste != nullptr ? leiste->FindItem(wxID_FILE1) : nullptr;
    return eintrag != nullptr ? eintrag->GetItemLabel() : wxString();
  };
  // AktualisiereLetzteDateien is not called here, unlike in the test before: SaveAs itself has to
  // have renewed the menus of all windows.
  for (wxMDIChildFrame* rahmen : fenster) {
    SCOPED_TRACE(rahmen->GetTitle().utf8_string());
    EXPECT_TRUE(ersteDatei(rahmen->GetMenuBar()).StartsWith("&1 ")) << ersteDatei(rahmen->GetMenuBar());
    EXPECT_TRUE(ersteDatei(rahmen->GetMenuBar()).EndsWith("Nachtdienst.tnd")) << ersteDatei(rahmen->GetMenuBar());
  }
  EXPECT_TRUE(ersteDatei(App().GetMainFrame()->GetMenuBar()).EndsWith("Nachtdienst.tnd"));
}

TEST_F(KelvaranAppTest, OpenAsksThroughThePromptService) {
  Starte(WelcomeOk);
  const auto datei = m_ordner.Path() / "Offen.tnd";
  Neu();
  ASSERT_TRUE(App().GetDocManager()->GetCurrentDocument()->OnSaveDocument(wxString(datei.string())));
  // An unmodified document closes without asking whether to save it. The question would find no
  // prepared answer here.
  for (wxDocument* doc : App().GetDocManager()->GetDocumentsVector()) doc->Modify(false);
  ASSERT_TRUE(App().GetDocManager()->CloseDocuments(true));
  ASSERT_EQ(Dokumente(), 0u);

  CScriptedPrompt prompt;
  // An empty path stands for a cancelled file dialog. The request is still recorded, which is why
  // there are two at the end and the second one is looked at.
  prompt.QueueFile(std::nullopt);  // Abbrechen opens nothing
  Befehl(wxID_OPEN);
  EXPECT_EQ(Dokumente(), 0u);
  prompt.QueueFile(datei);
  Befehl(wxID_OPEN);
  ASSERT_TRUE(SettleUntil([this] { return Dokumente() == 1; }, 5000));
  EXPECT_EQ(App().GetDocManager()->GetCurrentDocument()->GetFilename(), wxString(datei.string()));
  ASSERT_EQ(prompt.GetFileRequests().size(), 2u);
  const CFileDialogRequest& anfrage = prompt.GetFileRequests()[1];
  EXPECT_FALSE(anfrage.save);
  // rfind with position 0 can only match at the beginning, so this tests how the filter starts and
  // leaves the rest of it open.
  EXPECT_EQ(anfrage.filter.rfind("Dateityp Turnora (*.tnd)|*.tnd|", 0), 0u) << anfrage.filter;
  EXPECT_TRUE(prompt.GetMessages().empty());
  // The opened file heads the recent files.
  ASSERT_GE(App().GetDocManager()->GetFileHistory()->GetCount(), 1u);
  EXPECT_EQ(App().GetDocManager()->GetFileHistory()->GetHistoryFile(0), wxString(datei.string()));
}

// A document whose report needs both scroll bars (52 weeks and their year
// plan) opens in a document window of its own without a complaint of the
// toolkit: the window's canvas is never laid out too small for its bars.
TEST_F(KelvaranAppTest, AWideDocumentOpensWithoutAToolkitComplaint) {
  Starte(WelcomeOk);
  const auto datei = m_ordner.Path() / "Jahr.tnd";
  Neu();
  auto* doc = dynamic_cast<CKelvaranDoc*>(App().GetDocManager()->GetCurrentDocument());
  ASSERT_NE(doc, nullptr);
  // Prepared in a first document and saved, so that the wide content is already there when the
  // window of the second one is laid out.
  FuelleBeispielplaene(doc->GetDaten(), 1, 52);
  ASSERT_TRUE(doc->GetDaten().ErstelleJahresplan(2012, 2002.0, 160.0, 38.5));
  ASSERT_TRUE(doc->OnSaveDocument(wxString(datei.string())));
  doc->Modify(false);
  ASSERT_TRUE(App().GetDocManager()->CloseDocuments(true));
  ASSERT_EQ(Dokumente(), 0u);

  // Called for its side effect: it takes away the complaints gathered so far, so that the later
  // call returns only those caused by opening the file.
  NewToolkitComplaints();
  CScriptedPrompt prompt;
  prompt.QueueFile(datei);
  Befehl(wxID_OPEN);
  ASSERT_TRUE(SettleUntil([this] { return Dokumente() == 1; }, 5000));
  auto* ansicht = dynamic_cast<CKelvaranView*>(App().GetDocManager()->GetCurrentView());
  ASSERT_NE(ansicht, nullptr);
  wxWindow& fenster = *ansicht->GetFenster();
  EXPECT_TRUE(SettleUntil([&fenster] { return fenster.IsShownOnScreen(); }));
  // Showing, layout and painting have to be over before the complaints are counted, or one that
  // comes late would be missed.
  EXPECT_TRUE(SettleDrawn(fenster));
  const std::vector<std::string> klagen = NewToolkitComplaints();
  // The text after << is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(klagen.empty()) << klagen.front();
}

TEST_F(KelvaranAppTest, RecentFileThatIsGoneIsReportedAndLeavesTheList) {
  Starte(WelcomeOk);
  const auto bleibt = m_ordner.Path() / "Bleibt.tnd";
  const auto weg = m_ordner.Path() / "Weg.tnd";
  Neu();
  wxDocument* doc = App().GetDocManager()->GetCurrentDocument();
  ASSERT_TRUE(doc->OnSaveDocument(wxString(bleibt.string())));
  ASSERT_TRUE(doc->OnSaveDocument(wxString(weg.string())));
  for (wxDocument* d : App().GetDocManager()->GetDocumentsVector()) d->Modify(false);
  ASSERT_TRUE(App().GetDocManager()->CloseDocuments(true));
  wxFileHistory* verlauf = App().GetDocManager()->GetFileHistory();
  while (verlauf->GetCount() > 0) verlauf->RemoveFileFromHistory(0);
  App().GetDocManager()->AddFileToHistory(wxString(bleibt.string()));
  // The file added last comes first, so "Weg" is what wxID_FILE1 stands for, with "Bleibt" below
  // it.
  App().GetDocManager()->AddFileToHistory(wxString(weg.string()));  // first entry
  // Deleted only now, so the list still names a file that is no longer on disk.
  std::filesystem::remove(weg);

  CScriptedPrompt prompt;
  prompt.QueueAnswer(PromptAnswer::Ok);
  Befehl(wxID_FILE1);
  ASSERT_EQ(prompt.GetMessages().size(), 1u);
  EXPECT_EQ(prompt.GetLastTextUtf8(), "Die Datei " + weg.string() + " wurde nicht gefunden.");
  EXPECT_EQ(prompt.GetMessages()[0].buttons, PromptButtons::Ok);
  EXPECT_EQ(Dokumente(), 0u);
  // Only the missing file is dropped; the other one moves up to the first place, and the second
  // menu entry disappears.
  ASSERT_EQ(verlauf->GetCount(), 1u);
  EXPECT_EQ(verlauf->GetHistoryFile(0), wxString(bleibt.string()));
  wxMenuBar* menue = App().GetMainFrame()->GetMenuBar();
  AktualisiereLetzteDateien(menue);
  EXPECT_TRUE(menue->FindItem(wxID_FILE1)->GetItemLabel().Contains("Bleibt.tnd"));
  EXPECT_EQ(menue->FindItem(wxID_FILE2), nullptr);
}

// Answers every message box and file dialog as a user who wants out:
// Abbrechen, Nein, OK; only the question whether to cancel gets Ja.
class CAbbrechenderPrompt : public CPromptService {
 public:
  // Makes itself the prompt service for as long as it exists; a test only has to keep it in a
  // block.
  CAbbrechenderPrompt() : m_scope(*this) {}
  PromptAnswer MessageBox(const std::string& text, PromptButtons buttons, PromptIcon) override {
    switch (buttons) {
      case PromptButtons::Ok:
        return PromptAnswer::Ok;
      case PromptButtons::YesNo:
        // Told apart by the wording, since the kind of buttons is the same. A changed question
        // text would turn this answer into Nein.
        return text.find("abbrechen?") != std::string::npos ? PromptAnswer::Yes : PromptAnswer::No;
      default:
        // Covers the kinds of box other than plain OK and Ja/Nein.
        return PromptAnswer::Cancel;
    }
  }
  // False means cancelled; the path is left as it was.
  bool FileDialog(const CFileDialogRequest&, std::filesystem::path&) override { return false; }

 private:
  CPromptServiceScope m_scope;
};

// The command check on the main frame. What reaches the document manager's
// own table and is one of its swallowed commands ends in its catch-all and
// counts as unhandled; a failure names the command's number.
void Beobachte(CCommandCheck& pruefer) {
  // Without this the manager's catch-all would make its swallowed commands look handled. The
  // predicate names the two kinds for which ending there counts as a failure.
  pruefer.WatchCatchAll(*App().GetDocManager(), wxID_LOWEST, WxBefehl(59999), [](int id) {
    return CKelvaranDocManager::IstOhneHandler(id) || CKelvaranDocManager::IstAnsichtsBefehl(id);
  });
  pruefer.describe = [](int id) { return "number " + std::to_string(BefehlsNummer(id)); };
}

// Runs through the menus and the tool bar twice, without and with a document, and checks the three
// excluded commands singly at points where their effect does no harm to the others. Closing and
// ending therefore come last.
TEST_F(KelvaranAppTest, EveryEnabledCommandHasAHandler) {
  Starte(WelcomeOk);
  // A person's first key or click takes the splash away: commands come after it.
  ASSERT_TRUE(SettleUntil([] { return CStartbildWnd::GetStartbild() == nullptr; }, 5000));
  // Runs after each command of the first round, so that every command again finds the program
  // without documents. Modify(false) keeps the save question away.
  auto schliesseAlle = [this] {
    for (wxDocument* doc : App().GetDocManager()->GetDocumentsVector()) doc->Modify(false);
    ASSERT_TRUE(App().GetDocManager()->CloseDocuments(true));
    wxTheApp->Yield(true);
    ASSERT_EQ(Dokumente(), 0u);
  };
  // Context help waits for a click: a key press ends it.
  wxTimer taste;
  // While context help waits, the call that started it does not return, so nothing after it could
  // end it. The timer fires from within that wait and delivers the Escape key.
  taste.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = WXK_ESCAPE;
    App().GetMainFrame()->GetEventHandler()->ProcessEvent(key);
  });
  // Beenden ends the program: it comes last.
  const std::set<int> auslassen = {wxID_EXIT, wxID_CLOSE, wxID_CONTEXT_HELP};
  {
    // Prompt, hook and checker live in a block of their own. They must be gone before Neu, which
    // brings its own prompt and needs to see the wizard that this hook would cancel.
    CAbbrechenderPrompt prompt;
    CCancelEveryDialog hook;
    CCommandCheck pruefer(*App().GetMainFrame());
    Beobachte(pruefer);
    // Without a document: what a command opens is closed again.
    pruefer.RememberWindows();
    pruefer.afterEach = schliesseAlle;
    AktualisiereLetzteDateien(App().GetMainFrame()->GetMenuBar());
    pruefer.CheckMenuBar(*App().GetMainFrame()->GetMenuBar(), auslassen);
    pruefer.CheckToolBar(auslassen);
    // Started just before the check, which would otherwise not come back.
    taste.StartOnce(100);
    pruefer.Check(wxID_CONTEXT_HELP, true, App().GetMainFrame());
    taste.Stop();
    // Guards against a check that passes because nothing was sent: "Öffnen" is enabled without a
    // document and so must be among the commands sent.
    EXPECT_NE(std::find(pruefer.Sent().begin(), pruefer.Sent().end(), wxID_OPEN), pruefer.Sent().end());
  }

  Neu();
  ASSERT_EQ(Dokumente(), 1u);
  wxTheApp->Yield(true);
  {
    CAbbrechenderPrompt prompt;
    CCancelEveryDialog hook;
    CCommandCheck pruefer(*App().GetMainFrame());
    Beobachte(pruefer);
    pruefer.RememberWindows();
    wxMDIChildFrame* kind = App().GetMainFrame()->GetActiveChild();
    ASSERT_NE(kind, nullptr);
    ASSERT_NE(kind->GetMenuBar(), nullptr);
    // The document window has its own menu bar, so the recent entries are renewed on that one too.
    AktualisiereLetzteDateien(kind->GetMenuBar());
    pruefer.CheckMenuBar(*kind->GetMenuBar(), auslassen);
    // Takes the windows left open by the menu round as the new starting point for the tool bar
    // round. No afterEach is set here, because the document has to stay open.
    pruefer.RememberWindows();
    pruefer.CheckToolBar(auslassen);
    EXPECT_NE(std::find(pruefer.Sent().begin(), pruefer.Sent().end(), ID_BERECHNEN), pruefer.Sent().end());
    ASSERT_GE(Dokumente(), 1u);
    for (wxDocument* doc : App().GetDocManager()->GetDocumentsVector()) doc->Modify(false);
    // Commands of this round may have opened further documents, so the check is on one fewer than
    // before, not on none.
    const size_t vorher = Dokumente();
    pruefer.Check(wxID_CLOSE, true, nullptr);
    EXPECT_EQ(Dokumente(), vorher - 1);
    for (wxDocument* doc : App().GetDocManager()->GetDocumentsVector()) doc->Modify(false);
    pruefer.Check(wxID_EXIT, true, App().GetMainFrame());
  }
  // Ending the program takes more passes of the event loop; the main frame's pointer is null once
  // it is done.
  ASSERT_TRUE(SettleUntil([] { return App().GetMainFrame() == nullptr; }, 5000));
  wxTheApp->Yield(true);
  // Done here by hand, because the fixture's destructor skips Beende when there is no main frame.
  App().ExitInstance();
}

TEST_F(KelvaranAppTest, MainFrameWithADocument) {
  Starte(WelcomeOk);
  Neu();
  ASSERT_EQ(Dokumente(), 1u);
  EXPECT_TRUE(SettleUntil([this] { return !StartDialogSichtbar(); }, 5000));
  // The document window carries menu 129.
  wxMDIChildFrame* kind = App().GetMainFrame()->GetActiveChild();
  ASSERT_NE(kind, nullptr);
  ASSERT_NE(kind->GetMenuBar(), nullptr);
  // Seven menus, against the four of the main frame without a document.
  EXPECT_EQ(kind->GetMenuBar()->GetMenuCount(), 7u);
  EXPECT_NE(kind->GetMenuBar()->FindItem(ID_BERECHNEN), nullptr);
  // The tool bar follows the same handlers.
  wxToolBar* werkzeuge = App().GetMainFrame()->GetToolBar();
  // Refreshes the tool states at once instead of waiting for the next idle time; the checks below
  // read the buttons themselves.
  App().GetMainFrame()->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  EXPECT_TRUE(werkzeuge->GetToolEnabled(ID_BERECHNEN));
  EXPECT_TRUE(werkzeuge->GetToolEnabled(wxID_SAVE));
  EXPECT_TRUE(werkzeuge->GetToolEnabled(wxID_PRINT));
  EXPECT_TRUE(werkzeuge->GetToolEnabled(wxID_PREVIEW));
  EXPECT_TRUE(werkzeuge->GetToolEnabled(ID_BEDARF_ERMITTELN));
  for (int id : std::initializer_list<int>{ID_PLANBEWERTUNG, ID_PLAN_FREIGEBEN, wxID_CUT}) {
    EXPECT_FALSE(werkzeuge->GetToolEnabled(id)) << id;
  }

  // Only takes a picture of the window; nothing about it is checked here.
  Screenshot("hauptfenster", {App().GetMainFrame()});
}

}  // namespace

namespace {

// Needs no running program, only a profile in memory. With plan storing on, the function returns
// true without a dialog; with it off it returns false each time, and the stored flag decides only
// whether the warning is shown.
TEST(PlanSpeichernDlg, WarnsUntilSwitchedOffAndNeverStoresPlans) {
  CMemoryProfile profil;
  CProfileScope scope(profil);
  EXPECT_TRUE(CPlanSpeichernDlg::PlaeneSpeichern(true, nullptr));  // no dialog
  ExpectModal([](wxDialog& d) {
    EXPECT_EQ(d.GetTitle(), "Wichtiger Hinweis");
    ClickButton(d, wxID_OK);
  });
  EXPECT_FALSE(CPlanSpeichernDlg::PlaeneSpeichern(false, nullptr));
  EXPECT_EQ(ProfileKeys::kPlanSpeichernWarnung.Read(), 1);
  ExpectModal([](wxDialog& d) {
    FindControl<wxCheckBox>(d, CPlanSpeichernDlg::IDC_NICHT_MEHR_WARNEN)->SetValue(true);
    ClickButton(d, wxID_OK);
  });
  EXPECT_FALSE(CPlanSpeichernDlg::PlaeneSpeichern(false, nullptr));
  EXPECT_EQ(ProfileKeys::kPlanSpeichernWarnung.Read(), 0);
  // No dialog is announced any more, so a warning that still came would fail the test.
  EXPECT_FALSE(CPlanSpeichernDlg::PlaeneSpeichern(false, nullptr));  // silent now
}

TEST_F(KelvaranAppTest, HelpAboutAndWorkingTimeLawCommands) {
  Starte(WelcomeOk);
  ExpectModal([](wxDialog& d) {
    EXPECT_EQ(d.GetTitle(), "Arbeitszeitgesetz (ArbZG)");
    ClickButton(d, wxID_OK);
  });
  Befehl(ID_ARBEITSZEITGESETZ);
  ExpectModal([](wxDialog& d) {
    EXPECT_EQ(d.GetTitle(), wxString::FromUTF8("Info über Turnora"));
    ClickButton(d, wxID_OK);
  });
  Befehl(wxID_ABOUT);

  // Help opens the help book's window, at a context or at its contents.
  // The closed dialogs are gone first, so that the count sees only the help.
  EXPECT_TRUE(SettleUntil([] { return wxPendingDelete.IsEmpty(); }, 2000));
  // Counts the windows before help is opened; the checks below expect exactly one more.
  const size_t vorher = wxTopLevelWindows.GetCount();
  // The help context is a fixed base plus the dialog's resource number, here that of the holiday
  // dialog, so its page must come up.
  App().WinHelp(CKelvaranApp::kHilfeKontextBasis + CFeiertageDlg::IDD, CKelvaranApp::kHilfeKontext);
  // Under load the window may take more than one pass of the event loop.
  EXPECT_TRUE(SettleUntil([vorher] { return wxTopLevelWindows.GetCount() == vorher + 1; }, 2000));
  // New top-level windows are added at the end of the toolkit's list, so the last one is the help
  // window.
  wxWindow* hilfe = wxTopLevelWindows.GetLast()->GetData();
  EXPECT_TRUE(hilfe->GetLabel().Contains("Feiertage")) << hilfe->GetLabel().utf8_string();
  Befehl(wxID_HELP_CONTENTS);
  App().WinHelp(0, 99);  // any other command does nothing
  // The contents command reuses the open help window, and the unknown command opens nothing, so
  // there is still just one more than before.
  EXPECT_EQ(wxTopLevelWindows.GetCount(), vorher + 1);
  // Forced, so the window cannot refuse; it must not stay behind for the next test.
  hilfe->Close(true);
  wxTheApp->Yield(true);
}

TEST_F(KelvaranAppTest, FreeShiftCalculatorWithoutAndWithADocument) {
  Starte(WelcomeOk);
  // The main frame's: manual entry only.
  ExpectModal([](wxDialog& d) {
    EXPECT_EQ(d.GetTitle(), "Frei-/Bringschichtenrechner");
    // Without a document there are no plan hours to take over, so the mode is locked and the hours
    // are typed in. With a document it is the other way round.
    EXPECT_FALSE(d.FindWindow(CFreiBringDlg::IDC_MODUS)->IsEnabled());
    EXPECT_TRUE(d.FindWindow(CFreiBringDlg::IDC_PLAN_STUNDEN)->IsEnabled());
    ClickButton(d, wxID_OK);
  });
  Befehl(ID_FREI_BRING_RECHNER);
  // With a document its own: Brutto with the document's hours.
  Neu();
  ASSERT_EQ(Dokumente(), 1u);
  wxTheApp->Yield(true);
  EXPECT_TRUE(Zustand(ID_FREI_BRING_RECHNER).first);
  ExpectModal([](wxDialog& d) {
    EXPECT_TRUE(d.FindWindow(CFreiBringDlg::IDC_MODUS)->IsEnabled());
    EXPECT_FALSE(d.FindWindow(CFreiBringDlg::IDC_PLAN_STUNDEN)->IsEnabled());
    // The new document is empty because the input wizard was cancelled, hence zero hours.
    EXPECT_EQ(FindControl<wxTextCtrl>(d, CFreiBringDlg::IDC_PLAN_STUNDEN)->GetValue(), "0.00");
    ClickButton(d, wxID_OK);
  });
  Befehl(ID_FREI_BRING_RECHNER);
}

}  // namespace
