// The application's windows on a desktop, driven with real input under the
// window manager: the start-up with its splash and welcome dialog, the file
// menu after the menu bar changed, the caption, a document's second window,
// the info panel beside its sheet and a page's message over both, and the
// context menu of the basic-data page's row markers.
#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/eventfilter.h>
#include <wx/mdi.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include "BedarfSheet.h"
#include "BefehlsIds.h"
#include "EventWatch.h"
#include "GrunddatenPage.h"
#include "GtkWidgets.h"
#include "GuiTest.h"
#include "InfoWnd.h"
#include "KelvaranApp.h"
#include "KelvaranDoc.h"
#include "KelvaranDocManager.h"
#include "KelvaranTestApp.h"
#include "MainFrame.h"
#include "MemoryProfile.h"
#include "ProfileKeys.h"
#include "RealInput.h"
#include "RealMenu.h"
#include "SchichtSheet.h"
#include "Schichttyp.h"
#include "Screenshot.h"
#include "ScriptedPrompt.h"
#include "StartDlg.h"
#include "StartbildWnd.h"
#include "TempFolder.h"
#include "WxProfile.h"
#include "XWindows.h"

wxApp* CreateGuiTestApp() { return new CKelvaranTestApp; }

namespace {

const char* const kWillkommen = "Willkommen bei Turnora";

bool IstBlasenBlau(const wxImage& bild, const wxPoint& p) {
  return bild.GetRed(p.x, p.y) == 63 && bild.GetGreen(p.x, p.y) == 63 && bild.GetBlue(p.x, p.y) == 255;
}

class AppFenster : public ::testing::Test {
 protected:
  AppFenster() { App().SetFeiertagDatei(m_ordner.Path() / "Turnora.cal"); }
  ~AppFenster() override {
    if (App().GetMainFrame() != nullptr) Beende();
  }

  // The start-up as the program runs it, with its timers and its wait;
  // welcome: the script for the welcome dialog.
  void Starte(int wartezeitMs, std::function<void(wxDialog&)> welcome) {
    App().SetStartWartezeit(wartezeitMs);
    ExpectModal([welcome](wxDialog& d) {
      EXPECT_EQ(d.GetTitle(), kWillkommen);
      welcome(d);
    });
    ASSERT_TRUE(App().InitInstance());
    ASSERT_TRUE(SettleUntil([] { return App().IstGestartet(); }, 10000));
    // The main window on the screen, the start dialog over it, and the
    // splash gone (it takes the first key or click).
    ASSERT_TRUE(SettleUntil([] {
      return XStackPlace("Turnora") >= 0 && App().GetStartDlg()->IsShown() && CStartbildWnd::GetStartbild() == nullptr;
    }));
  }
  void Starte() {
    Starte(20, [](wxDialog& d) { ClickButton(d, wxID_OK); });
  }

  void Beende() { BeendeAnwendung(); }

  // New: the input wizard comes at once; here it is cancelled and the
  // cancel confirmed, which leaves the new document open and empty.
  void Neu() {
    CScriptedPrompt prompt;
    prompt.QueueAnswer(PromptAnswer::Yes);
    ExpectModal([](wxDialog& d) { ClickButton(d, wxID_CANCEL); });
    const size_t vorher = App().GetDocManager()->GetDocumentsVector().size();
    Befehl(wxID_NEW);
    ASSERT_TRUE(
        SettleUntil([vorher] { return App().GetDocManager()->GetDocumentsVector().size() == vorher + 1; }, 5000));
    // Its window is the active one and has the keyboard.
    wxDocument* neu = App().GetDocManager()->GetDocumentsVector().back();
    ASSERT_TRUE(SettleUntil(
        [this, neu] { return Dokument() == neu && Kind() != nullptr && Kind()->IsDescendant(wxWindow::FindFocus()); }));
  }

  wxMDIChildFrame* Kind() { return App().GetMainFrame()->GetActiveChild(); }
  CKelvaranDoc* Dokument() { return dynamic_cast<CKelvaranDoc*>(App().GetMainFrame()->GetAktivesDokument()); }

  CTempConfigHome m_home;
  CTempFolder m_ordner;
  wxRect m_gemerkt;  // the main window's position and size as kept
};

std::string Text(const wxRect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
         std::to_string(r.height);
}

// ---------------------------------------------------------------------------
// Start-up

TEST_F(AppFenster, WelcomeDialogComesUpActiveOverTheMainWindowAndTheSplashBridgesTheWait) {
  // The second start finds the window position kept by the first.
  const wxRect gemerkt(150, 110, 900, 640);
  for (const char* start : {"erster-start", "zweiter-start"}) {
    const bool zweiter = std::string(start) == "zweiter-start";
    SCOPED_TRACE(start);
    // Sampled until the welcome dialog is up: every moment shows the splash
    // or the main window.
    int leer = 0;
    int proben = 0;
    bool willkommenDa = false;
    wxTimer probe;
    probe.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      if (willkommenDa) return;
      ++proben;
      if (CStartbildWnd::GetStartbild() == nullptr && XStackPlace("Turnora") < 0) ++leer;
    });
    probe.Start(40);
    Starte(2000, [&](wxDialog& d) {
      willkommenDa = true;
      EXPECT_TRUE(SettleUntil([&d] { return d.IsActive() && XActiveWindow() == kWillkommen; }, 3000));
      EXPECT_TRUE(SettleUntil([] { return XStackPlace("Turnora") >= 0; }));
      // And so it stays: time for a main window that the window manager
      // raises late.
      Settle(500);
      EXPECT_TRUE(d.IsActive());
      EXPECT_FALSE(App().GetMainFrame()->IsActive());
      EXPECT_EQ(XActiveWindow(), kWillkommen);
      EXPECT_GT(XStackPlace(kWillkommen), XStackPlace("Turnora"));
      EXPECT_GE(XStackPlace("Turnora"), 0);
      // The splash went when the main window came.
      EXPECT_EQ(CStartbildWnd::GetStartbild(), nullptr);
      Screenshot(start);
      // A click on OK where the person sees it ends the dialog.
      ClickAt(*d.FindWindow(wxID_OK));
      EXPECT_TRUE(SettleUntil([&d] { return !d.IsModal(); }, 2000));
    });
    probe.Stop();
    EXPECT_GT(proben, 30);
    EXPECT_EQ(leer, 0) << "of " << proben << " samples showed neither the splash nor the main window";
    if (zweiter) {
      // The window manager shows the main window, with its frame, where it
      // was kept.
      EXPECT_TRUE(SettleUntil([this] { return XWindowTitled("Turnora").outer == m_gemerkt; }))
          << Text(XWindowTitled("Turnora").outer) << " instead of " << Text(m_gemerkt);
    } else {
      // Put there by the program, within its frame's decorations.
      App().GetMainFrame()->SetSize(gemerkt);
      EXPECT_TRUE(SettleUntil([&gemerkt] {
        const wxRect f = XWindowTitled("Turnora").outer;
        return std::abs(f.x - gemerkt.x) <= 10 && std::abs(f.y - gemerkt.y) <= 40 && f.GetSize() == gemerkt.GetSize();
      })) << Text(XWindowTitled("Turnora").outer);
    }
    Beende();
    if (!zweiter) {
      CWxProfile profil;
      CProfileScope scope(profil);
      m_gemerkt = wxRect(wxPoint(ProfileKeys::kPositionX1.Read(), ProfileKeys::kPositionY1.Read()),
                         wxPoint(ProfileKeys::kPositionX2.Read() - 1, ProfileKeys::kPositionY2.Read() - 1));
    }
  }
}

// ---------------------------------------------------------------------------
// The file menu

// Opens the file menu of the frame's menu bar with a click on its title and
// checks what a person meets: every enabled item highlights in its order,
// from the top of the menu's window down to "Beenden" in its last row; a
// click on that row runs "Beenden".
void PruefeDateiMenue(wxFrame& rahmen) {
  wxMenuBar* leiste = rahmen.GetMenuBar();
  ASSERT_NE(leiste, nullptr);
  // The frame's menu bar is the one shown (the main frame switches at idle
  // time).
  ASSERT_TRUE(SettleUntil([leiste] {
    const wxRect ort = GtkOnScreen(*leiste);
    return leiste->IsShown() && !ort.IsEmpty() && ort.GetPosition() == leiste->ClientToScreen(wxPoint(0, 0));
  }));
  CMenuWatch watch({wxID_EXIT});
  ClickAt(*leiste, wxPoint(20, GtkOnScreen(*leiste).height / 2));
  ASSERT_TRUE(SettleUntil([&watch] { return watch.IsOpen(); }));
  ASSERT_TRUE(SettleUntil([] { return XPopups().size() == 1; }));
  const wxRect fenster = XPopups()[0];

  std::vector<int> erwartet;
  for (wxMenuItem* item : leiste->GetMenu(0)->GetMenuItems()) {
    if (!item->IsSeparator() && item->IsEnabled()) erwartet.push_back(item->GetId());
  }
  ASSERT_EQ(erwartet.back(), wxID_EXIT);
  const std::vector<CMenuRow> zeilen = SweepMenu(watch, fenster.x + 40, fenster.y, fenster.GetBottom());
  std::vector<int> gesehen;
  for (const CMenuRow& z : zeilen) gesehen.push_back(z.id);
  EXPECT_EQ(gesehen, erwartet);
  ASSERT_FALSE(zeilen.empty());
  // No band above the first item: it starts within the menu's padding.
  const int rand = zeilen.front().top - fenster.y;
  EXPECT_LE(rand, 8);

  // The last row of the menu's window, one item high above its padding.
  const int hoehe = zeilen.front().bottom - zeilen.front().top;
  ClickAt(rahmen, rahmen.ScreenToClient(wxPoint(fenster.x + 40, fenster.GetBottom() - rand - hoehe / 2)));
  SettleUntil([&watch] { return !watch.IsOpen() && !watch.Commands().empty(); }, 2000);
  EXPECT_EQ(watch.Commands(), std::vector<int>{wxID_EXIT});
}

TEST_F(AppFenster, FileMenuAfterTheMenuBarChangedShowsEveryItemWhereItBelongs) {
  Starte();
  {
    SCOPED_TRACE("recent files added to the main frame's menu");
    App().GetDocManager()->AddFileToHistory((m_ordner.Path() / "Eins.tnd").string());
    App().GetDocManager()->AddFileToHistory((m_ordner.Path() / "Zwei.tnd").string());
    PruefeDateiMenue(*App().GetMainFrame());
  }
  Neu();
  {
    SCOPED_TRACE("right after New");
    ASSERT_NE(Kind(), nullptr);
    PruefeDateiMenue(*Kind());
  }
  {
    SCOPED_TRACE("after a save under another name");
    App().GetDocManager()->AddFileToHistory((m_ordner.Path() / "Drei.tnd").string());
    PruefeDateiMenue(*Kind());
  }
  Neu();
  {
    SCOPED_TRACE("after switching back to the first window");
    wxMDIChildFrame* zweites = Kind();
    PressKey(WXK_F6);
    ASSERT_TRUE(SettleUntil([this, zweites] { return Kind() != zweites; }));
    PruefeDateiMenue(*Kind());
  }
  {
    SCOPED_TRACE("after closing the documents");
    ASSERT_TRUE(App().GetDocManager()->CloseDocuments(true));
    PruefeDateiMenue(*App().GetMainFrame());
  }
}

// ---------------------------------------------------------------------------
// Caption and document windows

TEST_F(AppFenster, TheCaptionNamesTheActiveDocument) {
  Starte();
  EXPECT_GE(XStackPlace("Turnora"), 0);
  Neu();
  EXPECT_TRUE(SettleUntil([] { return XStackPlace("Turnora - Plan1") >= 0; }));
  Neu();
  EXPECT_TRUE(SettleUntil([] { return XStackPlace("Turnora - Plan2") >= 0; }));
  // The next window with the key F6.
  PressKey(WXK_F6);
  EXPECT_TRUE(SettleUntil([] { return XStackPlace("Turnora - Plan1") >= 0; }));
  // A document saved under a name takes that name.
  CScriptedPrompt prompt;
  prompt.QueueFile(m_ordner.Path() / "Fruehdienst.tnd");
  ASSERT_TRUE(Dokument()->SaveAs());
  EXPECT_TRUE(SettleUntil([] { return XStackPlace("Turnora - Fruehdienst.tnd") >= 0; }));
  ASSERT_TRUE(App().GetDocManager()->CloseDocuments(true));
  EXPECT_TRUE(SettleUntil([] { return XStackPlace("Turnora") >= 0; }));
}

TEST_F(AppFenster, ClosingOneOfTwoWindowsAsksNothingAndTheDocumentLivesOnModified) {
  Starte();
  Neu();
  CKelvaranDoc* doc = Dokument();
  ASSERT_NE(doc, nullptr);
  doc->Modify(true);
  wxMDIChildFrame* erstes = Kind();
  Befehl(ID_NEUES_FENSTER);
  ASSERT_EQ(doc->GetViewsVector().size(), 2u);
  ASSERT_TRUE(SettleUntil([this, erstes] { return Kind() != erstes; }));
  wxMDIChildFrame* zweites = Kind();
  ASSERT_NE(zweites, erstes);
  // Both windows show the modified mark.
  EXPECT_EQ(erstes->GetTitle(), "Plan1*");
  EXPECT_EQ(zweites->GetTitle(), "Plan1*");
  doc->Modify(false);
  EXPECT_EQ(zweites->GetTitle(), "Plan1");
  doc->Modify(true);
  EXPECT_EQ(zweites->GetTitle(), "Plan1*");

  {
    // No message may come (the scripted prompt has no answer queued).
    CScriptedPrompt prompt;
    zweites->Close();
    EXPECT_TRUE(SettleUntil([doc] { return doc->GetViewsVector().size() == 1; }));
    EXPECT_TRUE(prompt.GetMessages().empty());
  }
  ASSERT_EQ(App().GetDocManager()->GetDocumentsVector().size(), 1u);
  EXPECT_EQ(doc->GetViewsVector().size(), 1u);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(Kind(), erstes);
  EXPECT_EQ(erstes->GetTitle(), "Plan1*");

  // The last window asks; Abbrechen keeps it, Nein closes the document.
  CScriptedPrompt prompt;
  prompt.QueueAnswer(PromptAnswer::Cancel);
  prompt.QueueAnswer(PromptAnswer::No);
  erstes->Close();
  ASSERT_TRUE(SettleUntil([&prompt] { return prompt.GetMessages().size() == 1; }));
  EXPECT_EQ(prompt.GetLastTextUtf8(), "\xC3\x84nderungen in Plan1 speichern?");
  EXPECT_EQ(App().GetDocManager()->GetDocumentsVector().size(), 1u);
  erstes->Close();
  EXPECT_TRUE(SettleUntil([] { return App().GetDocManager()->GetDocumentsVector().empty(); }));
  EXPECT_EQ(prompt.GetMessages().size(), 2u);
}

// The centre of a screen rectangle, in a window's client coordinates.
wxPoint Mitte(wxWindow& fenster, const wxRect& schirm) {
  return fenster.ScreenToClient(wxPoint(schirm.x + schirm.width / 2, schirm.y + schirm.height / 2));
}

TEST_F(AppFenster, EachDocumentWindowClosesOnItsOwnWithCtrlF4OrTheCloseControlOnItsTab) {
  Starte();
  Neu();
  CKelvaranDoc* doc = Dokument();
  ASSERT_NE(doc, nullptr);
  doc->Modify(true);
  wxMDIChildFrame* erstes = Kind();
  wxFrame& haupt = *App().GetMainFrame();
  // A second window of the document, with the keyboard in its view.
  auto zweitesFenster = [&]() -> wxMDIChildFrame* {
    Befehl(ID_NEUES_FENSTER);
    EXPECT_TRUE(SettleUntil([&] { return Kind() != nullptr && Kind() != erstes; }));
    wxMDIChildFrame* zweites = Kind();
    EXPECT_TRUE(SettleUntil([zweites] { return zweites->IsDescendant(wxWindow::FindFocus()); }))
        << (wxWindow::FindFocus() ? wxString(wxWindow::FindFocus()->GetClassInfo()->GetClassName()).utf8_string()
                                  : "none");
    EXPECT_EQ(doc->GetViewsVector().size(), 2u);
    return zweites;
  };
  // The second window went alone: no question, the document open and still
  // modified in its first window.
  auto alleinGeschlossen = [&](CScriptedPrompt& prompt) {
    EXPECT_TRUE(SettleUntil([&] { return doc->GetViewsVector().size() == 1 && Kind() == erstes; }));
    EXPECT_TRUE(prompt.GetMessages().empty());
    EXPECT_EQ(App().GetDocManager()->GetDocumentsVector().size(), 1u);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(erstes->GetTitle(), "Plan1*");
  };

  {
    SCOPED_TRACE("Ctrl+F4 in the second window");
    zweitesFenster();
    CScriptedPrompt prompt;  // nothing may be asked
    PressKey(WXK_F4, wxMOD_CONTROL);
    alleinGeschlossen(prompt);
  }
  {
    SCOPED_TRACE("a click on the second window's tab's close control");
    wxMDIChildFrame* zweites = zweitesFenster();
    // Each tab has its close control, beside the document's name.
    const wxRect knopf = GtkTabButton(*zweites);
    ASSERT_FALSE(knopf.IsEmpty()) << "no close control on the tab";
    EXPECT_FALSE(GtkTabButton(*erstes).IsEmpty());
    EXPECT_GT(knopf.x, GtkTabButton(*erstes).x);
    CScriptedPrompt prompt;
    ClickAt(haupt, Mitte(haupt, knopf));
    alleinGeschlossen(prompt);
    Screenshot("zweites-fenster-geschlossen", {&haupt});
  }
  {
    SCOPED_TRACE("the document's last window asks");
    ASSERT_TRUE(SettleUntil([erstes] { return erstes->IsDescendant(wxWindow::FindFocus()); }));
    CScriptedPrompt prompt;
    prompt.QueueAnswer(PromptAnswer::Cancel);
    PressKey(WXK_F4, wxMOD_CONTROL);
    ASSERT_TRUE(SettleUntil([&prompt] { return prompt.GetMessages().size() == 1; }));
    EXPECT_EQ(prompt.GetLastTextUtf8(), "\xC3\x84nderungen in Plan1 speichern?");
    EXPECT_EQ(Kind(), erstes);
    EXPECT_EQ(App().GetDocManager()->GetDocumentsVector().size(), 1u);
    // Nein closes it.
    prompt.QueueAnswer(PromptAnswer::No);
    ClickAt(haupt, Mitte(haupt, GtkTabButton(*erstes)));
    EXPECT_TRUE(SettleUntil([] { return App().GetDocManager()->GetDocumentsVector().empty(); }));
    EXPECT_EQ(prompt.GetMessages().size(), 2u);
  }
}

// ---------------------------------------------------------------------------
// The keys of the accelerator table

// Notes the commands that keys send to the main frame, and stops them there
// (so that Ctrl+N starts no wizard): those made in the main frame (by its
// accelerators or its menus' shortcuts), and those the start dialog passes
// on to it.
class CBefehlsFalle : public CEventWatch {
 public:
  int FilterEvent(wxEvent& event) override {
    if (event.GetEventType() != wxEVT_MENU) return Event_Skip;
    wxWindow* haupt = App().GetMainFrame();
    wxWindow* fokus = wxWindow::FindFocus();
    const bool imHauptfenster = fokus != nullptr && wxGetTopLevelParent(fokus) == haupt;
    if (event.GetEventObject() != haupt && dynamic_cast<wxMenu*>(event.GetEventObject()) == nullptr &&
        !imHauptfenster) {
      return Event_Skip;
    }
    befehle.push_back(event.GetId());
    return Event_Processed;
  }

  std::vector<int> befehle;
};

struct CTaste {
  int code;
  int modifiers;
  int befehl;
};

// Table 128, and Ctrl+F4.
const CTaste kTasten[] = {
    {'N', wxMOD_CONTROL, wxID_NEW},
    {'O', wxMOD_CONTROL, wxID_OPEN},
    {'S', wxMOD_CONTROL, wxID_SAVE},
    {'P', wxMOD_CONTROL, wxID_PRINT},
    {'Z', wxMOD_CONTROL, wxID_UNDO},
    {WXK_BACK, wxMOD_ALT, wxID_UNDO},
    {'X', wxMOD_CONTROL, wxID_CUT},
    {WXK_DELETE, wxMOD_SHIFT, wxID_CUT},
    {'C', wxMOD_CONTROL, wxID_COPY},
    {WXK_INSERT, wxMOD_CONTROL, wxID_COPY},
    {'V', wxMOD_CONTROL, wxID_PASTE},
    {WXK_INSERT, wxMOD_SHIFT, wxID_PASTE},
    {WXK_F6, 0, wxID_MDI_WINDOW_NEXT},
    {WXK_F6, wxMOD_SHIFT, wxID_MDI_WINDOW_PREV},
    {WXK_F1, wxMOD_SHIFT, wxID_CONTEXT_HELP},
    {WXK_F1, 0, wxID_HELP},
    {WXK_F4, wxMOD_CONTROL, wxID_CLOSE_FRAME},
};

// Each key of the table, pressed where the keyboard is, reaches the main
// frame as its command; and F1 opens the help book's window.
void PruefeTasten() {
  {
    CBefehlsFalle falle;
    for (const CTaste& t : kTasten) {
      SCOPED_TRACE(t.befehl);
      const std::size_t vorher = falle.befehle.size();
      PressKey(t.code, t.modifiers);
      ASSERT_TRUE(SettleUntil([&] { return falle.befehle.size() > vorher; }, 2000)) << "the key sent nothing";
      EXPECT_EQ(falle.befehle.back(), t.befehl);
    }
  }
  const std::size_t fenster = wxTopLevelWindows.GetCount();
  PressKey(WXK_F1);
  ASSERT_TRUE(SettleUntil([fenster] { return wxTopLevelWindows.GetCount() > fenster; })) << "no help window";
  wxWindow* hilfe = wxTopLevelWindows.GetLast()->GetData();
  EXPECT_TRUE(SettleUntil([hilfe] { return hilfe->IsShown(); }));
  hilfe->Close(true);
  EXPECT_TRUE(SettleUntil([fenster] { return wxTopLevelWindows.GetCount() == fenster; }));
}

TEST_F(AppFenster, TheKeysOfTheAcceleratorTableWorkInEveryStateOfTheMainWindow) {
  Starte();
  CMainFrame& haupt = *App().GetMainFrame();
  wxDialog* start = App().GetStartDlg();
  ASSERT_TRUE(SettleUntil([start] { return start->IsShown(); }));
  {
    SCOPED_TRACE("no document, the start dialog has the keyboard");
    ClickAt(*start, wxPoint(4, 4));
    ASSERT_TRUE(SettleUntil([start] { return start->IsActive(); }));
    PruefeTasten();
    // New, for real: the input wizard comes.
    ClickAt(*start, wxPoint(4, 4));
    ASSERT_TRUE(SettleUntil([start] { return start->IsActive(); }));
    CScriptedPrompt prompt;
    prompt.QueueAnswer(PromptAnswer::Yes);
    ExpectModal([](wxDialog& d) {
      EXPECT_NE(dynamic_cast<CSchichtSheet*>(&d), nullptr);
      ClickButton(d, wxID_CANCEL);
    });
    PressKey('N', wxMOD_CONTROL);
    EXPECT_TRUE(SettleUntil([] { return App().GetDocManager()->GetDocumentsVector().size() == 1; }));
    EXPECT_EQ(PendingModals(), 0u);
    ASSERT_TRUE(App().GetDocManager()->CloseDocuments(true));
  }
  {
    SCOPED_TRACE("no document, the main window has the keyboard");
    ASSERT_TRUE(SettleUntil([start] { return start->IsShown(); }));
    ClickAt(haupt, haupt.ScreenToClient(haupt.GetClientWindow()->GetScreenRect().GetBottomRight() - wxSize(20, 20)));
    ASSERT_TRUE(SettleUntil([&haupt] { return haupt.IsActive(); }));
    PruefeTasten();
  }
  {
    SCOPED_TRACE("a document");
    Neu();
    ASSERT_NE(Kind(), nullptr);
    ASSERT_TRUE(SettleUntil([this] { return Kind()->IsDescendant(wxWindow::FindFocus()); }));
    PruefeTasten();
  }
}

// ---------------------------------------------------------------------------
// The info panel beside its sheet

// What a person sees of a sheet and its panel: side by side, both on the
// screen, the panel drawn and over the main window, nothing of it on the
// sheet.
// The bubble's blue at the panel's left and right margins, along its height:
// how many samples show it, and how many should.
std::pair<int, int> BlauAmRand(const wxImage& bild, const wxRect& p) {
  int blau = 0;
  for (int y = p.y + p.height / 8; y < p.y + p.height * 3 / 4; y += 8) {
    blau += IstBlasenBlau(bild, wxPoint(p.x + 2, y)) + IstBlasenBlau(bild, wxPoint(p.GetRight() - 2, y));
  }
  return {blau, 2 * ((p.height * 5 / 8) / 8)};
}

void PruefeSheetUndPanel(wxDialog& sheet, CInfoWnd& info, const char* foto) {
  // The sheet with the keyboard in its first field, its panel shown.
  ASSERT_TRUE(SettleUntil([&] {
    return sheet.IsActive() && sheet.IsDescendant(wxWindow::FindFocus()) && info.GetFenster() != nullptr &&
           info.GetFenster()->IsShown();
  }));
  // Once the window manager and GTK are done: the panel over the main window
  // and drawn.
  const std::string haupt = App().GetMainFrame()->GetTitle().utf8_string();
  SettleUntil([&] {
    const auto [blau, soll] = BlauAmRand(XScreenImage(), info.GetFenster()->GetScreenRect());
    return XStackPlace("Info") > XStackPlace(haupt) && blau >= soll;
  });
  const wxRect s = sheet.GetScreenRect();
  const wxRect p = info.GetFenster()->GetScreenRect();
  const wxRect schirm = wxDisplay(0u).GetGeometry();
  EXPECT_FALSE(s.Intersects(p)) << "sheet " << s.x << "," << s.y << " " << s.width << "x" << s.height << ", panel "
                                << p.x << "," << p.y << " " << p.width << "x" << p.height;
  EXPECT_TRUE(schirm.Contains(s));
  EXPECT_TRUE(schirm.Contains(p));
  EXPECT_GT(XStackPlace("Info"), XStackPlace(haupt));

  const wxImage bild = XScreenImage();
  const auto [blau, soll] = BlauAmRand(bild, p);
  EXPECT_GE(blau, soll) << "the panel is not drawn";
  int aufDemSheet = 0;
  for (int y = s.y; y < s.GetBottom(); y += 10) {
    for (int x = s.x; x < s.GetRight(); x += 10) aufDemSheet += IstBlasenBlau(bild, wxPoint(x, y));
  }
  EXPECT_EQ(aufDemSheet, 0);
  Screenshot(foto);
}

TEST(InfoPanelPlatz, BesideTheSheetAndNeverOverIt) {
  const wxRect schirm(0, 0, 1280, 1024);
  const wxSize panel(468, 400);
  struct Fall {
    const char* was;
    wxRect sheet;
    bool verschieben;
    wxRect sheetDanach;
    wxPoint panelOrt;
  };
  const Fall faelle[] = {
      {"room on the right", {100, 200, 700, 580}, true, {100, 200, 700, 580}, {808, 200}},
      {"room only on the left", {700, 200, 500, 580}, true, {700, 200, 500, 580}, {224, 200}},
      {"no room: the pair is centred", {258, 216, 764, 588}, true, {20, 216, 764, 588}, {792, 216}},
      {"the user's place: the side with more room", {300, 216, 764, 588}, false, {300, 216, 764, 588}, {-176, 216}},
      {"a pair wider than the screen: the sheet at the left edge",
       {200, 100, 1000, 500},
       true,
       {0, 100, 1000, 500},
       {1008, 100}},
      {"a low sheet: the panel stays on the screen", {100, 800, 700, 200}, true, {100, 800, 700, 200}, {808, 624}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    const CInfoWnd::CPlatz platz = CInfoWnd::BerechnePlatz(f.sheet, panel, schirm, f.verschieben);
    EXPECT_EQ(platz.sheet, f.sheetDanach);
    EXPECT_EQ(platz.panel, wxRect(f.panelOrt, panel));
    EXPECT_FALSE(platz.sheet.Intersects(platz.panel));
  }
}

TEST_F(AppFenster, WizardAndItsPanelStandSideBySideAndThePanelComesBackWithTheSheet) {
  Starte();
  CScriptedPrompt prompt;
  prompt.QueueAnswer(PromptAnswer::No);   // not cancelled: the wizard again
  prompt.QueueAnswer(PromptAnswer::Yes);  // cancelled
  for (const char* runde : {"assistent", "assistent-nochmals"}) {
    ExpectModal([runde](wxDialog& d) {
      SCOPED_TRACE(runde);
      auto& sheet = dynamic_cast<CSchichtSheet&>(d);
      PruefeSheetUndPanel(sheet, sheet.GetInfo(), runde);
      // A click on Abbrechen where the person sees it.
      ClickAt(*d.FindWindow(wxID_CANCEL));
      EXPECT_TRUE(SettleUntil([&d] { return !d.IsModal(); }, 2000));
    });
  }
  Befehl(wxID_NEW);
  EXPECT_EQ(prompt.GetMessages().size(), 2u);
}

// The showing and hiding of sheets and their info panels, in order.
class CZeigeProtokoll : public CEventWatch {
 public:
  int FilterEvent(wxEvent& event) override {
    if (event.GetEventType() != wxEVT_SHOW) return Event_Skip;
    auto* fenster = dynamic_cast<wxTopLevelWindow*>(event.GetEventObject());
    const bool an = static_cast<wxShowEvent&>(event).IsShown();
    if (dynamic_cast<CSchichtSheet*>(fenster) != nullptr || dynamic_cast<CBedarfSheet*>(fenster) != nullptr) {
      eintraege.push_back(an ? "sheet an" : "sheet aus");
    } else if (fenster != nullptr && fenster->GetTitle() == "Info") {
      eintraege.push_back(an ? "panel an" : "panel aus");
    }
    return Event_Skip;
  }

  std::vector<std::string> eintraege;
};

TEST_F(AppFenster, OnASecondStartWithTheKeptWindowMaximisedTheWizardsPanelComesToo) {
  Starte();
  App().GetMainFrame()->Maximize(true);
  ASSERT_TRUE(SettleUntil([] { return App().GetMainFrame()->IsMaximized(); })) << "no window manager maximised";
  Beende();
  {
    CWxProfile profil;
    CProfileScope scope(profil);
    ASSERT_EQ(ProfileKeys::kPositionShow.Read(), 3);
  }
  Starte();
  ASSERT_TRUE(SettleUntil([] { return App().GetMainFrame()->IsMaximized(); }));
  CScriptedPrompt prompt;
  prompt.QueueAnswer(PromptAnswer::No);   // not cancelled: the wizard again
  prompt.QueueAnswer(PromptAnswer::Yes);  // cancelled
  CZeigeProtokoll protokoll;
  for (const char* runde : {"assistent-maximiert", "assistent-maximiert-nochmals"}) {
    ExpectModal([runde, &protokoll](wxDialog& d) {
      SCOPED_TRACE(runde);
      auto& sheet = dynamic_cast<CSchichtSheet&>(d);
      PruefeSheetUndPanel(sheet, sheet.GetInfo(), runde);
      EXPECT_GE(XStackPlace("Info"), 0) << "the panel is not on the screen";
      // The panel went on the screen once, after its sheet: a window that is
      // hidden and shown again at once the window manager may lose.
      const auto& e = protokoll.eintraege;
      const auto sheetAn = std::find(e.begin(), e.end(), "sheet an");
      ASSERT_NE(sheetAn, e.end());
      EXPECT_EQ(std::count(e.begin(), sheetAn, "panel an"), 0) << "the panel came before its sheet";
      EXPECT_EQ(std::vector<std::string>(sheetAn + 1, e.end()), std::vector<std::string>{"panel an"});
      ClickAt(*d.FindWindow(wxID_CANCEL));
      EXPECT_TRUE(SettleUntil([&d] { return !d.IsModal(); }, 2000));
      protokoll.eintraege.clear();
    });
  }
  Befehl(wxID_NEW);
  EXPECT_EQ(prompt.GetMessages().size(), 2u);
}

TEST_F(AppFenster, DemandSheetAndItsPanelStandSideBySide) {
  Starte();
  Neu();
  ExpectModal([](wxDialog& d) {
    auto& sheet = dynamic_cast<CBedarfSheet&>(d);
    PruefeSheetUndPanel(sheet, sheet.GetInfo(), "bedarf");
    ClickButton(d, wxID_CANCEL);
  });
  Befehl(ID_BEDARF_ERMITTELN);
}

TEST_F(AppFenster, APagesMessageComesUpOnTopOfTheSheetAndItsPanel) {
  Starte();
  Neu();
  // Two shift types with one code: leaving the first page refuses with a
  // message, through the program's own message boxes.
  const CSchichttyp typ(CSchichtZeit("F1", "Schicht", 6, 0, 14, 0, 0, 30));
  Dokument()->GetDaten().AddSchichttyp(typ);
  Dokument()->GetDaten().AddSchichttyp(typ);
  // The box (GTK's own window, titled "Turnora") is active and on top, and
  // stays on top when the person clicks the window beneath it.
  auto obenUndAktiv = [](wxWindow& darunter, const char* foto) {
    auto oben = [] {
      const std::vector<CXWindow> stapel = XStack();
      return XActiveWindow() == "Turnora" && !stapel.empty() && stapel.back().title == "Turnora";
    };
    EXPECT_TRUE(SettleUntil([&oben] { return oben() && XStackPlace("Turnora") > XStackPlace("Info"); }, 3000));
    EXPECT_GT(XStackPlace("Turnora"), XStackPlace("Info"));
    ClickAt(darunter, wxPoint(10, darunter.GetClientSize().y - 10));
    // And so it stays: time for the window manager to raise what was clicked.
    Settle(300);
    EXPECT_TRUE(oben());
    Screenshot(foto);
    // The person confirms with Enter: the box has the keyboard (it goes
    // once this script has returned to the box's own loop).
    PressKey(WXK_RETURN);
  };
  ExpectModal([&](wxDialog& d) {
    auto& sheet = dynamic_cast<CSchichtSheet&>(d);
    ASSERT_TRUE(SettleUntil(
        [&] { return sheet.IsActive() && sheet.GetInfo().GetFenster() != nullptr && XStackPlace("Info") >= 0; }));
    ExpectModal([&](wxDialog&) { obenUndAktiv(sheet, "seitenmeldung"); });
    ClickAt(*d.FindWindow(wxID_FORWARD));
    EXPECT_TRUE(SettleUntil([] { return XStackPlace("Turnora") < 0; }, 2000));
    EXPECT_EQ(sheet.GetCurrentPage(), &sheet.GetGrunddatenPage());
    // The cancel question comes on top too; Enter answers Ja.
    ExpectModal([&](wxDialog&) { obenUndAktiv(*App().GetMainFrame(), "abbrechen-frage"); });
    ClickAt(*d.FindWindow(wxID_CANCEL));
    EXPECT_TRUE(SettleUntil([&d] { return !d.IsModal(); }, 3000));
  });
  Befehl(ID_EIGENSCHAFTEN);
  EXPECT_TRUE(SettleUntil([] { return XStackPlace("Turnora") < 0; }, 2000));
}

// ---------------------------------------------------------------------------
// The row markers of the basic-data page

TEST(GrunddatenZeilenmarke, RightClickOpensTheRowsMenuAndTheChosenItemActs) {
  wxFrame haupt(nullptr, wxID_ANY, "Hauptfenster", wxDefaultPosition, wxSize(900, 650));
  ASSERT_TRUE(ShowActive(haupt));
  CMemoryProfile profil;
  CProfileScope profilScope(profil);
  CScriptedPrompt prompt;
  CKelvaranDaten daten;
  daten.AddSchichttyp(CSchichttyp(CSchichtZeit("F1", "Frueh", 6, 0, 14, 0, 0, 30)));
  daten.AddSchichttyp(CSchichttyp(CSchichtZeit("S1", "Spaet", 14, 0, 22, 0, 0, 30)));
  CSchichtSheet sheet("Schichtplan einrichten", &haupt);
  sheet.LadeAusDokument(daten);
  ExpectModal([](wxDialog& d) {
    auto& sheet = dynamic_cast<CSchichtSheet&>(d);
    wxWindow& seite = sheet.GetGrunddatenPage();
    ASSERT_TRUE(SettleUntil([&] {
      const wxWindow* marke = seite.FindWindow(CGrunddatenPage::kMarkerIds[0]);
      return sheet.IsActive() && marke != nullptr && marke->IsShownOnScreen();
    }));
    auto code = [&seite](int zeile) {
      return FindControl<wxTextCtrl>(seite, CGrunddatenPage::kFeldIds[zeile][0])->GetValue();
    };
    ASSERT_EQ(code(0), "F1");
    wxWindow* marke = seite.FindWindow(CGrunddatenPage::kMarkerIds[0]);
    ASSERT_NE(marke, nullptr);

    CMenuWatch watch;
    std::vector<CMenuRow> zeilen;
    const wxPoint zeiger = marke->ClientToScreen(wxPoint(marke->GetClientSize().x / 2, marke->GetClientSize().y / 2));
    const bool offen = WithPopupMenu(
        watch, [marke] { RightClickAt(*marke); },
        [&] {
          zeilen = SweepMenu(watch, zeiger.x + 30, zeiger.y + 2, zeiger.y + 200);
          for (const CMenuRow& z : zeilen) {
            if (z.id == CGrunddatenPage::ID_NACH_UNTEN) {
              ClickAt(seite, seite.ScreenToClient(wxPoint(zeiger.x + 30, z.Middle())));
              return;
            }
          }
          PressKey(WXK_ESCAPE);
        });
    ASSERT_TRUE(offen) << "no menu opened";
    // Row 1 cannot move up: four items highlight, in order.
    std::vector<int> gesehen;
    for (const CMenuRow& z : zeilen) gesehen.push_back(z.id);
    EXPECT_EQ(gesehen, (std::vector<int>{CGrunddatenPage::ID_NACH_UNTEN, CGrunddatenPage::ID_LEEREN,
                                         CGrunddatenPage::ID_AUSSCHNEIDEN, CGrunddatenPage::ID_EINFUEGEN}));
    EXPECT_TRUE(SettleUntil([&watch] { return !watch.Commands().empty(); }));
    EXPECT_EQ(watch.Commands(), std::vector<int>{CGrunddatenPage::ID_NACH_UNTEN});
    EXPECT_EQ(code(0), "S1");
    EXPECT_EQ(code(1), "F1");
    ClickButton(d, wxID_CANCEL);
  });
  EXPECT_NE(sheet.DoModal(), CSchichtSheet::ID_WIZFINISH);
}

}  // namespace
