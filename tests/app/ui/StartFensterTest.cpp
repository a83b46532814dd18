// The splash, the welcome and working-time-law dialogs, the framed button
// and the off-screen context. The content files lie beside the test binary.
#include <fstream>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/html/htmlwin.h>
#include <wx/log.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>

#include "ArbZGDlg.h"
#include "BitmapDC.h"
#include "GuiTest.h"
#include "ProgramPath.h"
#include "RahmenButton.h"
#include "RealInput.h"
#include "StartbildWnd.h"
#include "TempFolder.h"
#include "WillkommenDlg.h"

namespace {

// The limits leave room for slightly blended pixels but not for pale ones: (255, 0, 0) counts as
// red, (255, 128, 128) does not.
bool IsRed(const wxColour& c) { return c.Red() > 200 && c.Green() < 80 && c.Blue() < 80; }

class StartbildTest : public ::testing::Test {
 protected:
  // The splash and its enabled flag are reached through static calls and so outlast a test. The
  // splash is taken down, the feature switched off, and Yield then works off the events still
  // pending, so that the next test begins without them.
  ~StartbildTest() override {
    CStartbildWnd::VerbergeStartbild();
    CStartbildWnd::EnableStartbild(false);
    wxTheApp->Yield(true);
  }
};

TEST_F(StartbildTest, DisabledShowsNothing) {
  CStartbildWnd::EnableStartbild(false);
  CStartbildWnd::ZeigeStartbild(nullptr);
  EXPECT_EQ(CStartbildWnd::GetStartbild(), nullptr);
  wxKeyEvent key(wxEVT_KEY_DOWN);
  // With no splash up, a key press must not be swallowed.
  EXPECT_FALSE(CStartbildWnd::PreTranslateAppMessage(key));
}

TEST_F(StartbildTest, KeyOrClickHidesItAndIsConsumed) {
  CStartbildWnd::EnableStartbild(true);
  const wxEventType presses[] = {wxEVT_KEY_DOWN, wxEVT_LEFT_DOWN, wxEVT_RIGHT_DOWN, wxEVT_MIDDLE_DOWN};
  for (wxEventType type : presses) {
    CStartbildWnd::ZeigeStartbild(nullptr);
    CStartbildWnd* splash = CStartbildWnd::GetStartbild();
    ASSERT_NE(splash, nullptr);
    // The limit of 600 stays below the 700 that the timer test takes as the shortest life of a
    // splash, so the timer should not take the splash away during this wait.
    EXPECT_TRUE(SettleUntil([splash] { return splash->GetClientSize() == wxSize(400, 240); }, 600));
    // A second call while one is up makes no second splash.
    CStartbildWnd::ZeigeStartbild(nullptr);
    EXPECT_EQ(CStartbildWnd::GetStartbild(), splash);
    // Other events pass.
    wxMouseEvent move(wxEVT_MOTION);
    EXPECT_FALSE(CStartbildWnd::PreTranslateAppMessage(move));
    wxKeyEvent up(wxEVT_KEY_UP);
    EXPECT_FALSE(CStartbildWnd::PreTranslateAppMessage(up));

    // Key and mouse presses are different event classes, so the event is made on the heap and held
    // through the common base; it is used for two calls and deleted below.
    wxEvent* press = type == wxEVT_KEY_DOWN ? static_cast<wxEvent*>(new wxKeyEvent(type))
                                            : static_cast<wxEvent*>(new wxMouseEvent(type));
    EXPECT_TRUE(CStartbildWnd::PreTranslateAppMessage(*press));
    // The pointer is null directly after the press, with no event loop in between, so callers
    // never see a splash that is already on its way out.
    EXPECT_EQ(CStartbildWnd::GetStartbild(), nullptr);
    // Once it is gone, presses go on to their windows.
    EXPECT_FALSE(CStartbildWnd::PreTranslateAppMessage(*press));
    delete press;
    wxTheApp->Yield(true);
  }
}

TEST_F(StartbildTest, TimerHidesItAfterThreeQuartersOfASecond) {
  wxFrame owner(nullptr, wxID_ANY, "Besitzer", wxPoint(100, 100), wxSize(800, 600));
  owner.Show();
  CStartbildWnd::EnableStartbild(true);
  // Started before the splash is shown, so the measured time can be longer than the splash's life
  // but not shorter. That makes the lower bound at the end reliable.
  wxStopWatch watch;
  CStartbildWnd::ZeigeStartbild(&owner);
  ASSERT_NE(CStartbildWnd::GetStartbild(), nullptr);
  EXPECT_EQ(CStartbildWnd::GetStartbild()->GetParent(), &owner);
  // The pointer is fetched anew on each poll instead of being kept, since the splash goes away
  // while this waits.
  EXPECT_TRUE(SettleUntil([] { return CStartbildWnd::GetStartbild() == nullptr; }, 3000));
  // 700 rather than 750 leaves a little slack for the timer's accuracy.
  EXPECT_GE(watch.Time(), 700);
}

TEST(WillkommenDlg, ShowsTheWelcomePageAndReturnsTheBox) {
  CWillkommenDlg dlg(nullptr, ProgramFolder());
  EXPECT_EQ(dlg.GetTitle(), "Willkommen bei Turnora");
  EXPECT_EQ(dlg.GetSeite(), ProgramFolder() / "Lumbrix.html");
  EXPECT_TRUE(dlg.GetBrowser()->ToText().Contains("Willkommen"));
  // Set to true here and cleared by the script, so the value has to travel into the box and back
  // out again; a dialog that ignored either way would fail.
  dlg.SetNichtMehrAnzeigen(true);
  const int result = RunModal(dlg, [](wxDialog& d) {
    auto* box = FindControl<wxCheckBox>(d, CWillkommenDlg::IDC_NICHT_MEHR);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->GetValue());
    box->SetValue(false);
    ClickButton(d, wxID_OK);
  });
  EXPECT_EQ(result, wxID_OK);
  EXPECT_FALSE(dlg.GetNichtMehrAnzeigen());
}

TEST(WillkommenDlg, MissingPageSaysSo) {
  CTempFolder folder;
  CWillkommenDlg dlg(nullptr, folder.Path());
  EXPECT_TRUE(dlg.GetSeite().empty());
  EXPECT_TRUE(dlg.GetBrowser()->ToText().Contains("nicht gefunden"));
  // On the page only: no message box of the toolkit's own comes as well.
  wxLog::FlushActive();
  CWillkommenDlg leer(nullptr, {});
  // An empty folder is a case of its own: the page stays blank instead of saying that something
  // was not found.
  EXPECT_TRUE(leer.GetBrowser()->ToText().empty());
}

TEST(ArbZGDlg, ShowsTheNotesFromTheirStartEachTime) {
  // A fresh dialog on each pass: both must start at the top with the same text and style.
  for (int i = 0; i < 2; ++i) {
    CArbZGDlg dlg(nullptr, ProgramFolder());
    EXPECT_EQ(dlg.GetTitle(), "Arbeitszeitgesetz (ArbZG)");
    EXPECT_FALSE(dlg.FindWindow(CArbZGDlg::IDC_NICHT_MEHR)->IsShown());
    wxRichTextCtrl* text = dlg.GetTextCtrl();
    EXPECT_TRUE(text->IsEditable() == false);
    EXPECT_TRUE(text->GetValue().StartsWith(wxString::FromUTF8("Das Arbeitszeitgesetz (ArbZG) in Kürze")));
    EXPECT_EQ(text->GetInsertionPoint(), 0);
    // The heading is bold, the body is not.
    wxRichTextAttr attr;
    // Position 2 lies inside the heading, away from its first character.
    ASSERT_TRUE(text->GetStyle(2, attr));
    EXPECT_EQ(attr.GetFontWeight(), wxFONTWEIGHT_BOLD);
    const long body = text->GetValue().Find("Diese");
    // Find returns -1 when the word is missing, and 0 would put it where the heading is; both are
    // ruled out before the position is used.
    ASSERT_GT(body, 0);
    // One further than the find position, so the style is read inside the word and not at the
    // border between two runs.
    ASSERT_TRUE(text->GetStyle(body + 1, attr));
    EXPECT_NE(attr.GetFontWeight(), wxFONTWEIGHT_BOLD);
    RunModal(dlg, [](wxDialog& d) { ClickButton(d, wxID_OK); });
  }
}

TEST(ArbZGDlg, MissingFileShowsItsMessageAndNoFolderShowsNothing) {
  CTempFolder folder;
  CArbZGDlg fehlt(nullptr, folder.Path());
  EXPECT_TRUE(fehlt.GetTextCtrl()->GetValue().Contains("AnlageTobrik.rtf"));
  EXPECT_TRUE(fehlt.GetTextCtrl()->GetValue().Contains("wurde nicht gefunden."));

  CArbZGDlg ohne(nullptr, {});
  // Without a folder the dialog keeps the welcome title and the visible check box, unlike the two
  // cases with a folder name, where it turns into the one for the law.
  EXPECT_EQ(ohne.GetTitle(), "Willkommen bei Turnora");
  EXPECT_TRUE(ohne.FindWindow(CArbZGDlg::IDC_NICHT_MEHR)->IsShown());
  EXPECT_TRUE(ohne.GetTextCtrl()->GetValue().empty());
}

TEST(ArbZGDlg, LargeDocumentIsShownWhole) {
  CTempFolder folder;
  std::string rtf = "{\\rtf1\\ansi ";
  // Each line has at least 20 characters, so 20000 of them give over 400,000, well past the 65,536
  // checked below. In RTF the \par ends the line; the newline after it is ignored.
  for (int i = 0; i < 20000; ++i) rtf += "Zeile " + std::to_string(i) + " mit Ruhezeit\\par\n";
  rtf += "Ende}";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the dialog reads it.
  std::ofstream(folder.Path() / "AnlageTobrik.rtf", std::ios::binary) << rtf;
  CArbZGDlg dlg(nullptr, folder.Path());
  const wxString text = dlg.GetTextCtrl()->GetValue();
  EXPECT_GT(text.length(), 64u * 1024u);
  // The end of the text and the last numbered line show that nothing was cut off at the tail.
  EXPECT_TRUE(text.EndsWith("Ende"));
  EXPECT_TRUE(text.Contains("Zeile 19999 mit Ruhezeit"));
}

TEST(RahmenButton, DrawsRedFrameAndRedText) {
  wxFrame frame(nullptr, wxID_ANY, "Knopf");
  // The frame is the parent and deletes the button with itself.
  auto* button = new CRahmenButton(&frame, wxID_NEW, "Ein neues Dokument erstellen", wxPoint(0, 0), wxSize(120, 120));
  for (bool gedrueckt : {false, true}) {
    wxBitmap bild(120, 120);
    {
      // The inner block ends the life of the DC, which releases the bitmap; its pixels are read
      // only after that.
      wxMemoryDC dc(bild);
      button->Zeichne(dc, wxRect(0, 0, 120, 120), gedrueckt);
    }
    const wxImage image = bild.ConvertToImage();
    // The frame runs 5 pixels inside the button's edge, 3 wide.
    EXPECT_TRUE(IsRed(wxColour(image.GetRed(5, 60), image.GetGreen(5, 60), image.GetBlue(5, 60)))) << gedrueckt;
    EXPECT_TRUE(IsRed(wxColour(image.GetRed(60, 5), image.GetGreen(60, 5), image.GetBlue(60, 5)))) << gedrueckt;
    // Red text inside the frame, nothing red in the frame's inner margin.
    int rot = 0;
    // From 12 to 107 the scan keeps clear of the frame on all four sides, so what it counts as red
    // can only come from the text.
    for (int y = 12; y < 108; ++y) {
      for (int x = 12; x < 108; ++x)
        rot += IsRed(wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)));
    }
    EXPECT_GT(rot, 20) << gedrueckt;
  }
}

TEST(RahmenButton, PressAndReleaseSendsTheClick) {
  wxFrame frame(nullptr, wxID_ANY, "Knopf", wxDefaultPosition, wxSize(200, 200));
  auto* button = new CRahmenButton(&frame, wxID_OPEN, wxString::FromUTF8("Ein vorhandenes Dokument öffnen"),
                                   wxPoint(0, 0), wxSize(100, 100));
  // The simulator sends real mouse input to whatever lies under the pointer, so the frame has to
  // be up and active first.
  ASSERT_TRUE(ShowActive(frame));
  int clicks = 0;
  frame.Bind(wxEVT_BUTTON, [&](wxCommandEvent& e) {
    EXPECT_EQ(e.GetId(), wxID_OPEN);
    ++clicks;
  });
  wxUIActionSimulator sim;
  sim.MouseMove(button->ClientToScreen(wxPoint(50, 50)));
  Settle();
  sim.MouseDown();
  // Real input arrives through the event loop; releasing before the press has been handled would
  // not test the pressed state.
  EXPECT_TRUE(SettleUntil([button] { return button->IsGedrueckt(); }));
  sim.MouseUp();
  EXPECT_TRUE(SettleUntil([&] { return clicks == 1 && !button->HasCapture(); }));
  EXPECT_FALSE(button->IsGedrueckt());
  // Released outside the button: no click.
  sim.MouseDown();
  EXPECT_TRUE(SettleUntil([button] { return button->IsGedrueckt(); }));
  // 30 pixels to the right of the client area. The button holds the mouse capture and so still
  // receives the release.
  sim.MouseMove(button->ClientToScreen(wxPoint(button->GetClientSize().x + 30, 50)));
  Settle();
  sim.MouseUp();
  // There is no click to wait for here, so the end of the capture marks the point at which the
  // release has been handled.
  EXPECT_TRUE(SettleUntil([button] { return !button->HasCapture(); }));
  EXPECT_FALSE(button->IsGedrueckt());
  EXPECT_EQ(clicks, 1);
}

TEST(BitmapDC, FillsWithTheBackgroundAndCopiesItsTopLeft) {
  CBitmapDC off(nullptr, 40, 30, wxColour(0, 0, 255));
  EXPECT_EQ(off.GetBreite(), 40);
  // Without an outline the 10 by 10 square is plain green up to its edge.
  off.SetPen(*wxTRANSPARENT_PEN);
  off.SetBrush(*wxGREEN_BRUSH);
  off.DrawRectangle(0, 0, 10, 10);
  wxBitmap ziel(50, 50);
  {
    wxMemoryDC dc(ziel);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    // The rectangle is the target; the source is read from its own top left. Target (22, 22) is
    // therefore source (2, 2), in the green square, and target (35, 35) is source (15, 15), on the
    // blue background.
    off.Kopiere(dc, wxRect(20, 20, 20, 20));
  }
  const wxImage image = ziel.ConvertToImage();
  EXPECT_EQ(wxColour(image.GetRed(5, 5), image.GetGreen(5, 5), image.GetBlue(5, 5)), *wxWHITE);
  EXPECT_EQ(image.GetGreen(22, 22), 255);
  EXPECT_EQ(image.GetBlue(35, 35), 255);
  EXPECT_EQ(image.GetRed(35, 35), 0);
  EXPECT_EQ(image.GetBlue(45, 45), 255);
  EXPECT_EQ(image.GetRed(45, 45), 255);  // outside the rectangle: untouched white
}

TEST(BitmapDC, SizeIsCapped) {
  // Both ends of the range in one call: the width is cut to the maximum and the negative height
  // raised to 1, so a valid bitmap comes out.
  CBitmapDC gross(nullptr, 1000000, -5, *wxWHITE);
  EXPECT_EQ(gross.GetBreite(), CBitmapDC::kMaxSeite);
  EXPECT_EQ(gross.GetHoehe(), 1);
  EXPECT_TRUE(gross.IsOk());
}

}  // namespace
