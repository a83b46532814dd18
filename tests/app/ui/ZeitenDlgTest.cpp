/*
 * Drives the dialogs for night and weekend times the way a user would and checks what reaches the
 * controls, the dialog's values, the shared configuration and the profile file. A test hands
 * RunModal or ExpectModal a function that inspects the open dialog and closes it with a button;
 * the checks on the outcome follow once the modal call has returned. The configuration lives in
 * static state, so the fixture clears it around each of its tests and gives each one a temporary
 * home. The last three tests turn to the test harness: unexpected dialogs, real keys and
 * complaints of the toolkit.
 */
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include "GuiTest.h"
#include "RealInput.h"
#include "ScriptedPrompt.h"
#include "TempFolder.h"
#include "ToolkitComplaints.h"
#include "UhrzeitFeld.h"
#include "WxProfile.h"
#include "ZeitKonfiguration.h"
#include "ZeitenAbweichungDlg.h"
#include "ZeitenDlg.h"
#include "ZeitenFelder.h"

namespace {

// What a time field shows, read as hours and minutes; the text is HH:MM.
std::pair<int, int> Zeit(CUhrzeitFeld* feld) {
  // The checks are EXPECT because gtest's fatal assertions compile only in functions returning
  // void. The length check adds what the numbers cannot tell: 6:00 and 06:00 both read as 6 and 0,
  // but just the second has five characters.
  CUhrzeit zeit{-1, -1};
  EXPECT_TRUE(feld->GetUhrzeit(zeit)) << feld->GetValue();
  EXPECT_EQ(feld->GetValue().size(), 5u) << feld->GetValue();
  return {zeit.m_stunden, zeit.m_minuten};
}

// The constructor body runs after the members are built and the destructor body before they go, so
// both calls of Vergiss happen while the temporary home and the profile scope are in place.
class ZeitenDlgTest : public ::testing::Test {
 protected:
  ZeitenDlgTest() { CZeitKonfiguration::Vergiss(); }
  // The callback is static too. Without the reset, the one set by the deviation test would still
  // be installed in the next test.
  ~ZeitenDlgTest() override {
    CZeitKonfiguration::Vergiss();
    CZeitKonfiguration::SetAbweichungsRueckfrage({});
  }

  // Reads the file anew at each call, so a test sees what is on disk at that moment and not what
  // the configuration holds in memory.
  std::string Datei() const { return ReadWholeFile(CWxProfile::DefaultPath()); }

  // The order of these three matters: members are built from top to bottom and destroyed in
  // reverse, and the scope is constructed from the profile.
  CTempConfigHome m_home;
  CWxProfile m_profil;
  CProfileScope m_scope{m_profil};
};

// Real keys for a time: the colon is Shift and the semicolon key, as on the
// display's keyboard.
void TippeZeit(const std::string& text) {
  for (char c : text) {
    if (c == ':') {
      PressKey(';', wxMOD_SHIFT);
    } else {
      TypeKeys(std::string(1, c));
    }
  }
}

// Times are given as hours times 100 plus minutes: 2115 is 21:15 and 530 is 5:30. Write 600, not
// 0600, which C++ reads as octal 384 and which would become 3 hours and 84 minutes. Days are
// indexes into the weekday choice, where 0 is Freitag, 1 Samstag, 2 Sonntag and 3 Montag.
CZeitWerte Werte(int nb, int ne, int wbTag, int wb, int weTag, int we) {
  CZeitWerte w;
  w.nachtBeginn = CZeitWerte::Uhrzeit(nb / 100, nb % 100);
  w.nachtEnde = CZeitWerte::Uhrzeit(ne / 100, ne % 100);
  w.wochenendeBeginnTag = wbTag;
  w.wochenendeBeginn = CZeitWerte::Uhrzeit(wb / 100, wb % 100);
  w.wochenendeEndeTag = weTag;
  w.wochenendeEnde = CZeitWerte::Uhrzeit(we / 100, we % 100);
  return w;
}

}  // namespace

TEST_F(ZeitenDlgTest, ShowsTheProfileAndWritesWhatWasChanged) {
  // Only the start of the night is in the profile, and before the dialog is constructed; the other
  // values expected below are the defaults.
  m_profil.WriteInt("Zeiten", "NBeginntStunde", 21);
  m_profil.WriteInt("Zeiten", "NBeginntMinute", 15);
  CZeitenDlg dlg(nullptr);
  const int result = RunModal(dlg, [](wxDialog& d) {
    EXPECT_EQ(d.GetTitle(), "Zeiten festlegen");
    EXPECT_EQ(Zeit(FindControl<CUhrzeitFeld>(d, CZeitenDlg::IDC_NACHT_BEGINN)), std::make_pair(21, 15));
    EXPECT_EQ(Zeit(FindControl<CUhrzeitFeld>(d, CZeitenDlg::IDC_NACHT_ENDE)), std::make_pair(6, 0));
    EXPECT_EQ(Zeit(FindControl<CUhrzeitFeld>(d, CZeitenDlg::IDC_WOCHENENDE_BEGINN)), std::make_pair(0, 0));
    EXPECT_EQ(FindControl<wxChoice>(d, CZeitenDlg::IDC_WOCHENENDE_BEGINN_TAG)->GetStringSelection(), "Samstag");
    EXPECT_EQ(FindControl<wxChoice>(d, CZeitenDlg::IDC_WOCHENENDE_ENDE_TAG)->GetStringSelection(), "Montag");
    EXPECT_EQ(FindControl<wxChoice>(d, CZeitenDlg::IDC_WOCHENENDE_ENDE_TAG)->GetCount(), 7u);
    FindControl<CUhrzeitFeld>(d, CZeitenDlg::IDC_NACHT_ENDE)->SetUhrzeit({5, 30});
    // Index 4 is the entry after Montag, the default at index 3.
    FindControl<wxChoice>(d, CZeitenDlg::IDC_WOCHENENDE_ENDE_TAG)->SetSelection(4);
    ClickButton(d, wxID_OK);
  });
  EXPECT_EQ(result, wxID_OK);
  // Two values were changed, the end of the night and the last day; the other four must come
  // through OK as they were shown.
  EXPECT_EQ(dlg.GetWerte(), Werte(2115, 530, 1, 0, 4, 0));
  EXPECT_EQ(CZeitenDlg::GetNachtEnde(), CZeitWerte::Uhrzeit(5, 30));
  EXPECT_EQ(CZeitenDlg::GetWochenendeEndeTag(), 4);
  // OK writes all ten keys, also those of values that were left at their default.
  const std::string datei = Datei();
  for (const char* key :
       {"WBeginntTag=1", "WBeginntStunde=0", "WBeginntMinute=0", "WEndetTag=4", "WEndetStunde=0", "WEndetMinute=0",
        "NBeginntStunde=21", "NBeginntMinute=15", "NEndetStunde=5", "NEndetMinute=30"}) {
    EXPECT_NE(datei.find(key), std::string::npos) << key << "\n" << datei;
  }
  // A new run reads what was written.
  CZeitKonfiguration::Vergiss();
  EXPECT_EQ(CZeitKonfiguration::Get(), dlg.GetWerte());
}

TEST_F(ZeitenDlgTest, CancelWritesNothing) {
  CZeitenDlg dlg(nullptr);
  const int result = RunModal(dlg, [](wxDialog& d) {
    FindControl<CUhrzeitFeld>(d, CZeitenDlg::IDC_NACHT_BEGINN)->SetUhrzeit({20, 0});
    ClickButton(d, wxID_CANCEL);
  });
  EXPECT_EQ(result, wxID_CANCEL);
  // The prefix covers both keys of the start of the night, hour and minute.
  EXPECT_EQ(Datei().find("NBeginnt"), std::string::npos);
  EXPECT_EQ(CZeitenDlg::GetNachtBeginn(), CZeitWerte::Uhrzeit(22, 0));
}

TEST_F(ZeitenDlgTest, DocumentValuesStayInTheDocument) {
  // Differs from the defaults in everything but the last day, so a dialog showing the
  // configuration instead would be noticed.
  const CZeitWerte dokument = Werte(2300, 700, 0, 1800, 3, 600);
  CZeitenDlg dlg(nullptr, dokument, "Plan1");
  const int result = RunModal(dlg, [](wxDialog& d) {
    // FromUTF8 is needed for the umlaut: a plain char literal would be converted by the current
    // locale.
    EXPECT_EQ(d.GetTitle(), wxString::FromUTF8("Zeiten festlegen für Plan1"));
    EXPECT_EQ(Zeit(FindControl<CUhrzeitFeld>(d, CZeitenDlg::IDC_NACHT_BEGINN)), std::make_pair(23, 0));
    EXPECT_EQ(Zeit(FindControl<CUhrzeitFeld>(d, CZeitenDlg::IDC_WOCHENENDE_BEGINN)), std::make_pair(18, 0));
    EXPECT_EQ(FindControl<wxChoice>(d, CZeitenDlg::IDC_WOCHENENDE_BEGINN_TAG)->GetStringSelection(), "Freitag");
    FindControl<CUhrzeitFeld>(d, CZeitenDlg::IDC_WOCHENENDE_ENDE)->SetUhrzeit({8, 0});
    ClickButton(d, wxID_OK);
  });
  EXPECT_EQ(result, wxID_OK);
  EXPECT_EQ(dlg.GetWerte(), Werte(2300, 700, 0, 1800, 3, 800));
  // Times are of 1 January 2001, never of today.
  EXPECT_EQ(dlg.GetWerte().wochenendeEnde.GetYear(), 2001);
  EXPECT_EQ(Datei().find("Zeiten"), std::string::npos);
  EXPECT_EQ(CZeitenDlg::GetWochenendeEnde(), CZeitWerte::Uhrzeit(0, 0));
}

TEST_F(ZeitenDlgTest, DeviationDialogShowsBothSetsAndDecides) {
  // PruefeAbweichung asks through this callback when the two sets differ.
  CZeitKonfiguration::SetAbweichungsRueckfrage(&CZeitenAbweichungDlg::Frage);
  const CZeitWerte datei = Werte(2100, 500, 2, 1200, 3, 0);
  for (const bool ok : {false, true}) {
    // A fresh copy for each round, because an accepted deviation overwrites the document's values.
    CZeitWerte dokument = datei;
    // Has to be announced before PruefeAbweichung is called, since that call does not return until
    // the dialog is closed.
    ExpectModal([ok](wxDialog& d) {
      auto* picker = FindControl<CUhrzeitFeld>(d, CZeitenAbweichungDlg::IDC_KONFIG_NACHT_BEGINN);
      ASSERT_NE(picker, nullptr);
      EXPECT_EQ(Zeit(picker), std::make_pair(22, 0));
      EXPECT_FALSE(picker->IsEnabled());
      EXPECT_EQ(Zeit(FindControl<CUhrzeitFeld>(d, CZeitenAbweichungDlg::IDC_DATEI_NACHT_BEGINN)),
                std::make_pair(21, 0));
      EXPECT_EQ(Zeit(FindControl<CUhrzeitFeld>(d, CZeitenAbweichungDlg::IDC_DATEI_WOCHENENDE_BEGINN)),
                std::make_pair(12, 0));
      EXPECT_EQ(FindControl<wxChoice>(d, CZeitenAbweichungDlg::IDC_DATEI_WOCHENENDE_BEGINN_TAG)->GetStringSelection(),
                "Sonntag");
      EXPECT_EQ(FindControl<wxChoice>(d, CZeitenAbweichungDlg::IDC_KONFIG_WOCHENENDE_BEGINN_TAG)->GetStringSelection(),
                "Samstag");
      // Walks the ids as numbers, so they must stay contiguous from the first to the last name; an
      // id in between without a window fails the test.
      for (int id = CZeitenAbweichungDlg::IDC_KONFIG_NACHT_BEGINN;
           id <= CZeitenAbweichungDlg::IDC_DATEI_WOCHENENDE_ENDE_TAG; ++id) {
        ASSERT_NE(d.FindWindow(id), nullptr) << id;
        EXPECT_FALSE(d.FindWindow(id)->IsEnabled()) << id;
      }
      ClickButton(d, ok ? wxID_OK : wxID_CANCEL);
    });
    EXPECT_EQ(CZeitKonfiguration::PruefeAbweichung(dokument), ok);
    // OK replaces the document's values by the configured ones, for example 21:00 by 22:00; Cancel
    // leaves them alone.
    EXPECT_EQ(dokument, ok ? CZeitKonfiguration::Get() : datei);
  }
  // Equal values open no dialog.
  CZeitWerte gleich = CZeitKonfiguration::Get();
  EXPECT_FALSE(CZeitKonfiguration::PruefeAbweichung(gleich));
}

TEST_F(ZeitenDlgTest, TimesAreShownAndTypedAsHoursAndMinutes) {
  CScriptedPrompt prompt;
  CZeitenDlg dlg(nullptr);
  const int result = RunModal(dlg, [&prompt](wxDialog& d) {
    ASSERT_TRUE(ShowActive(d));
    CUhrzeitFeld& beginn = *FindControl<CUhrzeitFeld>(d, CZeitenDlg::IDC_NACHT_BEGINN);
    CUhrzeitFeld& ende = *FindControl<CUhrzeitFeld>(d, CZeitenDlg::IDC_NACHT_ENDE);
    CUhrzeitFeld& wochenende = *FindControl<CUhrzeitFeld>(d, CZeitenDlg::IDC_WOCHENENDE_BEGINN);
    EXPECT_EQ(beginn.GetValue(), "22:00");
    EXPECT_EQ(ende.GetValue(), "06:00");
    // Replaces a field's whole text with real input: Ctrl+A selects the old text and the first key
    // overwrites it. Keys go to whichever window has the focus, hence the wait after the click.
    const auto tippe = [](CUhrzeitFeld& feld, const std::string& text) {
      ClickAt(feld);
      ASSERT_TRUE(SettleUntil([&] { return wxWindow::FindFocus() == &feld; }));
      PressKey('a', wxMOD_CONTROL);
      TippeZeit(text);
    };
    tippe(beginn, "21:45");
    PressKey(WXK_TAB);
    EXPECT_EQ(beginn.GetValue(), "21:45");
    tippe(beginn, "7:5");  // typed short: written in full when left
    // Typed without selecting first, so it is appended: 7:5 becomes 7:50, and leaving the field
    // pads it to 07:50.
    TippeZeit("0");
    PressKey(WXK_TAB);
    EXPECT_EQ(beginn.GetValue(), "07:50");
    tippe(beginn, "21:45");

    // Up and Down step the part the caret stands in, round the clock.
    ClickAt(ende);
    ASSERT_TRUE(SettleUntil([&] { return wxWindow::FindFocus() == &ende; }));
    // Home puts the caret into the hours, so Up turns 06:00 into 07:00. End puts it into the
    // minutes, where Down goes from 00 to 59 and Up back to 00 without touching the hour.
    PressKey(WXK_HOME);
    PressKey(WXK_UP);
    EXPECT_EQ(ende.GetValue(), "07:00");
    PressKey(WXK_END);
    PressKey(WXK_DOWN);
    EXPECT_EQ(ende.GetValue(), "07:59");
    PressKey(WXK_UP);
    EXPECT_EQ(ende.GetValue(), "07:00");

    // A time that does not exist: a German message, the dialog stays, the
    // field is focused with its text selected.
    tippe(wochenende, "24:00");
    // Queued before the click, because the message is modal and needs its answer as soon as it
    // opens.
    prompt.QueueAnswer(PromptAnswer::Ok);
    ClickAt(*d.FindWindow(wxID_OK));
    ASSERT_TRUE(SettleUntil([&prompt] { return prompt.GetMessages().size() == 1; }));
    EXPECT_EQ(prompt.GetLastTextUtf8(),
              "Die Uhrzeit ist ungültig. Bitte geben Sie sie in der Form HH:MM ein, zum Beispiel 22:00.");
    EXPECT_TRUE(d.IsModal());
    EXPECT_TRUE(SettleUntil([&] { return wxWindow::FindFocus() == &wochenende; }));
    EXPECT_EQ(wochenende.GetStringSelection(), "24:00");
    // The rejected text is still selected, so this one key replaces it; a lone hour is accepted
    // and completed to 06:00.
    TippeZeit("6");
    PressKey(WXK_TAB);
    EXPECT_EQ(wochenende.GetValue(), "06:00");
    ClickAt(*d.FindWindow(wxID_OK));
  });
  EXPECT_EQ(result, wxID_OK);
  EXPECT_EQ(dlg.GetWerte(), Werte(2145, 700, 1, 600, 3, 0));
  EXPECT_EQ(CZeitenDlg::GetNachtBeginn(), CZeitWerte::Uhrzeit(21, 45));
}

TEST(GuiTestHarness, UnexpectedDialogFailsTheTest) {
  // Passes if the block produces exactly one nonfatal failure containing the text. A result other
  // than wxID_CANCEL would be a second failure and break the test.
  EXPECT_NONFATAL_FAILURE(
      {
        wxMessageDialog box(nullptr, "Frage?", "Turnora", wxYES_NO);
        EXPECT_EQ(box.ShowModal(), wxID_CANCEL);
      },
      "unexpected modal dialog");
}

TEST(GuiTestHarness, RealKeysReachAFocusedField) {
  wxFrame frame(nullptr, wxID_ANY, "Eingabe", wxDefaultPosition, wxSize(300, 120));
  // The frame owns the control and deletes it.
  auto* field = new wxTextCtrl(&frame, wxID_ANY);
  ASSERT_TRUE(ShowActive(frame));
  TypeInto(*field, "ab,1");
  EXPECT_EQ(field->GetValue(), "ab,1");
  PressKey(WXK_HOME);
  TypeKeys("x");
  EXPECT_EQ(field->GetValue(), "xab,1");
}

// The check on the toolkit's complaints hears GLib's criticals and pixman's
// bug reports where the libraries send them.
TEST(GuiTestHarness, TheToolkitsComplaintsAreHeard) {
  const char* setting = std::getenv("TURNORA_TOOLKIT_COMPLAINTS");
  if (setting != nullptr && std::strcmp(setting, "off") == 0) GTEST_SKIP() << "the check is off";
  // Discards what was collected earlier, so that the final comparison sees just the two reports
  // made here.
  NewToolkitComplaints();
  using GLog = void (*)(const char*, int, const char*, ...);
  // Looked up at run time in the global symbol order, the same search that serves the libraries'
  // own calls.
  const auto glog = reinterpret_cast<GLog>(dlsym(RTLD_DEFAULT, "g_log"));
  ASSERT_NE(glog, nullptr);
  glog("Gtk", 1 << 3 /* G_LOG_LEVEL_CRITICAL */, "%s", "a critical of the test");
  // pixman's report goes through the fortified fprintf the library finds.
  using FprintfChk = int (*)(FILE*, int, const char*, ...);
  const auto fprintfChk = reinterpret_cast<FprintfChk>(dlsym(RTLD_DEFAULT, "__fprintf_chk"));
  ASSERT_NE(fprintfChk, nullptr);
  fprintfChk(stderr, 1, "*** BUG ***\nIn %s: %s\n", "pixman_region32_init_rect", "Invalid rectangle passed");
  EXPECT_EQ(NewToolkitComplaints(),
            (std::vector<std::string>{"Gtk-CRITICAL: a critical of the test",
                                      "pixman: pixman_region32_init_rect: Invalid rectangle passed"}));
}
