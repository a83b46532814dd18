// The wizard pages inside a plain wizard, driven through their handlers.

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/wizard.h>

#include "BitmapDC.h"
#include "Fields.h"
#include "GrunddatenPage.h"
#include "GuiTest.h"
#include "InfoWnd.h"
#include "MemoryProfile.h"
#include "ProgramPath.h"
#include "RealInput.h"
#include "RealMenu.h"
#include "SchichtbedarfPage.h"
#include "Screenshot.h"
#include "ScriptedPrompt.h"
#include "StringIds.h"
#include "StringTable.h"
#include "TempFolder.h"
#include "VorbelegungsplanPage.h"
#include "WxText.h"

namespace {

using M = CGrunddatenModell;

// Returns what a control shows, as Windows-1252, hence the single-byte umlauts in the
// expectations. The text field is tried first because wxTextCtrl is itself a wxControl and would
// otherwise be asked for its label. An id without a control gives an empty string.
std::string Text(wxWindow* seite, int id) {
  std::string text;
  if (auto* feld = dynamic_cast<wxTextCtrl*>(seite->FindWindow(id))) {
    ToCp1252(feld->GetValue(), text);
  } else if (auto* statisch = dynamic_cast<wxControl*>(seite->FindWindow(id))) {
    ToCp1252(statisch->GetLabel(), text);
  }
  return text;
}

// The control that has the focus inside the dialog, whether or not the
// dialog has the display's focus (test binaries share one display): GTK's
// own focus widget of the window.
wxWindow* FokusIn(wxDialog& d) {
  using GetFocus = void* (*)(void*);
  // Looks the GTK function up by name in the libraries already loaded, so no GTK header is needed.
  // The result is kept for later calls; if the symbol is not found, the function reports no focus.
  static const auto getFocus = reinterpret_cast<GetFocus>(dlsym(RTLD_DEFAULT, "gtk_window_get_focus"));
  if (getFocus == nullptr) return nullptr;
  void* widget = getFocus(d.GetHandle());
  if (widget == nullptr) return nullptr;
  wxWindow* treffer = nullptr;
  // A std::function, because the lambda calls itself. It walks the whole window tree to find the
  // wxWindow that belongs to the GTK widget.
  std::function<void(wxWindow*)> suche = [&](wxWindow* w) {
    if (w->GetHandle() == widget) treffer = w;
    for (wxWindow* kind : w->GetChildren()) suche(kind);
  };
  suche(&d);
  return treffer;
}

// Types into a field and leaves it, as a user's click elsewhere would.
void Tippe(wxWindow* seite, int id, const wxString& text) {
  auto* feld = FindControl<wxTextCtrl>(*seite, id);
  EnterField(*feld);
  // SetValue sends wxEVT_TEXT, unlike ChangeValue, so the page's handlers for typing run as well
  // as those for entering and leaving.
  feld->SetValue(text);
  LeaveField(*feld);
  Settle();
}

void Scrolle(wxScrollBar* leiste, wxEventType typ) {
  // The scroll event is made by hand and given straight to the handler, with the thumb position as
  // it stands; the kind of scrolling is carried by the event type alone.
  wxScrollEvent event(typ, leiste->GetId(), leiste->GetThumbPosition(), wxVERTICAL);
  event.SetEventObject(leiste);
  leiste->GetEventHandler()->ProcessEvent(event);
  Settle();
}

// A picture of the wizard with the info panel beside it, when asked for.
void Foto(wxDialog& d, CInfoWnd& info, const std::string& name) {
  // The sheet places the panel when it moves; here the test does.
  info.Positioniere();
  Screenshot(name, {&d, info.GetFenster()});
}

// Builds the three pages as in use: each later page is given the earlier ones it reads from, so
// they must be created in this order. m_info is a member and exists before the constructor's body
// passes its address to them.
class WizardSeiten : public ::testing::Test {
 protected:
  WizardSeiten() {
    m_wizard = new wxWizard(nullptr, wxID_ANY, FromCp1252(LoadString(IDS_SCHICHTPLAN_EINRICHTEN)));
    m_grunddaten = new CGrunddatenPage(m_wizard, &m_info);
    m_bedarf = new CSchichtbedarfPage(m_wizard, *m_grunddaten, &m_info);
    m_vorbelegung = new CVorbelegungsplanPage(m_wizard, *m_grunddaten, *m_bedarf, &m_info);
    wxWizardPageSimple::Chain(m_grunddaten, m_bedarf);
    wxWizardPageSimple::Chain(m_bedarf, m_vorbelegung);
    // The page area's sizer makes the wizard large enough for this page and those chained after
    // it.
    m_wizard->GetPageAreaSizer()->Add(m_grunddaten);
  }
  // The pages are children of the wizard and go with it, so the fixture does not delete them
  // itself.
  ~WizardSeiten() override { m_wizard->Destroy(); }

  // Runs the wizard from page 1 with script inside; the script ends it.
  void Starte(std::function<void(wxDialog&)> script) {
    // Set before RunWizard, which does not return until the wizard has ended. The pages outlive
    // the run, so tests can still read their data after Starte, even when the script ended with
    // Cancel.
    ExpectModal(std::move(script));
    m_wizard->RunWizard(m_grunddaten);
  }

  CMemoryProfile m_profil;
  CProfileScope m_profilScope{m_profil};
  CScriptedPrompt m_prompt;
  CInfoWnd m_info;
  wxWizard* m_wizard;
  CGrunddatenPage* m_grunddaten;
  CSchichtbedarfPage* m_bedarf;
  CVorbelegungsplanPage* m_vorbelegung;
};

}  // namespace

TEST_F(WizardSeiten, BasicDataPageChecksACodeWhenItIsLeft) {
  m_grunddaten->AddZeile(CSchichttyp(CSchichtZeit("F1", "Fr\xFChschicht", 6, 0, 14, 0, 0, 30)));
  m_grunddaten->SetNotiz("Station 3");
  Starte([&](wxDialog& d) {
    wxWindow* s = m_grunddaten;
    EXPECT_EQ(m_info.GetNummer(), 1);
    ASSERT_NE(m_info.GetFenster(), nullptr);
    EXPECT_TRUE(m_info.GetFenster()->IsShown());
    EXPECT_EQ(Text(s, CGrunddatenPage::IDC_NOTIZ), "Station 3");
    EXPECT_EQ(Text(s, 1050), "F1");
    // The duration of the first row: 06:00 to 14:00 less half an hour.
    EXPECT_EQ(Text(s, 1085), "7:30");
    // The second row has no code yet, so its description is locked, while its code field is open
    // for entry.
    EXPECT_FALSE(FindControl<wxTextCtrl>(*s, 1057)->IsEnabled());
    EXPECT_TRUE(FindControl<wxTextCtrl>(*s, 1051)->IsEnabled());

    // Leaving the field turns the letter into a capital, pads it to two characters, fills in the
    // matching description and times of "00", and unlocks the row.
    Tippe(s, 1051, "s");
    EXPECT_EQ(Text(s, 1051), "S ");
    EXPECT_EQ(Text(s, 1057), "Sp\xE4tschicht");
    EXPECT_TRUE(FindControl<wxTextCtrl>(*s, 1057)->IsEnabled());
    EXPECT_EQ(Text(s, 1062), "00");
    // Left otherwise than by Tab or Enter: the focus is not moved.
    EXPECT_NE(FokusIn(d), s->FindWindow(1057));
    Tippe(s, 1062, "6");
    Tippe(s, 1070, "14");
    Tippe(s, 1066, "45");
    Tippe(s, 1079, "30");
    EXPECT_EQ(Text(s, 1062), "06");
    // 06:45 to 14:00 is 7:15, and less the break of 0:30 that is 6:45. That it looks like the
    // starting time is chance.
    EXPECT_EQ(Text(s, 1086), "6:45");

    Tippe(s, 1052, "Z1");
    // This code is not taken: the field is emptied and the rest of the row stays locked.
    EXPECT_EQ(Text(s, 1052), "");
    EXPECT_FALSE(FindControl<wxTextCtrl>(*s, 1058)->IsEnabled());
    Foto(d, m_info, "grunddaten");

    // The context menu of the second row: everything but "Nach unten".
    std::unique_ptr<wxMenu> menue(m_grunddaten->ErzeugeMenue(1));
    ASSERT_NE(menue, nullptr);
    EXPECT_TRUE(menue->IsEnabled(CGrunddatenPage::ID_NACH_OBEN));
    EXPECT_FALSE(menue->IsEnabled(CGrunddatenPage::ID_NACH_UNTEN));
    // Rows count from 0, so this is the third one; it is empty and gets no menu.
    EXPECT_EQ(m_grunddaten->ErzeugeMenue(2), nullptr);
    // The command carries no row number. Row 1 is the one that moves, so the page remembers it
    // from the menu made above, and the call for the empty row in between did not change that.
    wxCommandEvent befehl(wxEVT_MENU, CGrunddatenPage::ID_NACH_OBEN);
    m_grunddaten->GetEventHandler()->ProcessEvent(befehl);
    Settle();
    EXPECT_EQ(Text(s, 1050), "S ");
    EXPECT_EQ(Text(s, 1051), "F1");

    // A duplicate code keeps the wizard on the page.
    Tippe(s, 1052, "f1");
    m_prompt.QueueAnswer(PromptAnswer::Ok);
    // The comparison is made after capitals are applied, so "f1" clashes with "F1". The answer is
    // queued between typing and this click, as the check for duplicates comes with the page
    // change.
    ClickButton(d, wxID_FORWARD);
    EXPECT_EQ(m_wizard->GetCurrentPage(), m_grunddaten);
    EXPECT_NE(m_prompt.GetLastTextUtf8().find("\"F1\""), std::string::npos);
    Tippe(s, 1052, "");
    ClickButton(d, wxID_FORWARD);
    EXPECT_EQ(m_wizard->GetCurrentPage(), m_bedarf);
    d.EndModal(wxID_CANCEL);
  });
  // The third row was emptied again and does not count.
  ASSERT_EQ(m_grunddaten->GetAnzahlZeilen(), 2);
  EXPECT_EQ(m_grunddaten->GetKurzbezeichnung(0), "S ");
  // The six numbers are hour and minute of the beginning, the end and the break. The row typed
  // second now stands first.
  EXPECT_EQ(m_grunddaten->GetModell().GetZeilen()[0].zeiten, (std::array<std::int32_t, 6>{6, 45, 14, 0, 0, 30}));
}

TEST_F(WizardSeiten, AfterARowCommandTheFocusGoesWhereThePlannerClicks) {
  for (const char* c : {"F1 Frueh", "S1 Spaet", "N1 Nacht"})
    m_grunddaten->AddZeile(CSchichttyp(CSchichtZeit(std::string(c, 2), c + 3, 6, 0, 14, 0, 0, 30)));
  Starte([&](wxDialog& d) {
    // The checks below use FindFocus and real keys, which need an active window; FokusIn would
    // not.
    ASSERT_TRUE(SettleUntil([&d] { return d.IsActive(); }));
    wxWindow& seite = *m_grunddaten;
    // Finds a field by row and column, both counted from 0, rather than by a bare id.
    auto feld = [&seite](int zeile, int spalte) {
      return FindControl<wxTextCtrl>(seite, CGrunddatenPage::kFeldIds[zeile][spalte]);
    };
    // Polls, because a focus change caused by real input is not complete when the click returns.
    auto fokus = [](wxWindow* w) { return SettleUntil([w] { return wxWindow::FindFocus() == w; }); };
    ASSERT_EQ(Text(&seite, CGrunddatenPage::kFeldIds[1][M::kBeschreibung]), "Spaet");

    // "Nach oben" on the second row, through its real context menu.
    wxWindow* marke = seite.FindWindow(CGrunddatenPage::kMarkerIds[1]);
    ASSERT_NE(marke, nullptr);
    CMenuWatch watch;
    // The middle of the marker in screen coordinates, where the right click lands and the menu
    // opens.
    const wxPoint zeiger = marke->ClientToScreen(wxPoint(marke->GetClientSize().x / 2, marke->GetClientSize().y / 2));
    const bool offen = WithPopupMenu(
        watch, [marke] { RightClickAt(*marke); },
        [&] {
          // The rows' places depend on font and theme, so the open menu is swept downwards and the
          // row is picked by its command id. If it is not found, Escape closes the menu so that
          // the test can go on and fail on the checks below.
          for (const CMenuRow& z : SweepMenu(watch, zeiger.x + 30, zeiger.y + 2, zeiger.y + 200)) {
            if (z.id == CGrunddatenPage::ID_NACH_OBEN) {
              ClickAt(seite, seite.ScreenToClient(wxPoint(zeiger.x + 30, z.Middle())));
              return;
            }
          }
          PressKey(WXK_ESCAPE);
        });
    ASSERT_TRUE(offen) << "no menu opened";
    // Exactly one command, so the sweep over the other rows has not set any of them off.
    ASSERT_EQ(watch.Commands(), std::vector<int>{CGrunddatenPage::ID_NACH_OBEN});
    ASSERT_EQ(Text(&seite, CGrunddatenPage::kFeldIds[0][M::kKurz]), "S1");
    // After the move the focus is on the second row, where the menu was opened, not on the first,
    // to which its contents went.
    ASSERT_TRUE(fokus(feld(1, M::kKurz)));

    // A click into the third row's code field: the typing lands there.
    ClickAt(*feld(2, M::kKurz));
    EXPECT_TRUE(fokus(feld(2, M::kKurz)));
    // Selects the old code, so the typing replaces it instead of adding to it.
    PressKey('a', wxMOD_CONTROL);
    TypeKeys("t2");
    EXPECT_EQ(Text(&seite, CGrunddatenPage::kFeldIds[2][M::kKurz]), "T2");
    // The second row must be untouched: a focus set late would have sent the keys there.
    EXPECT_EQ(Text(&seite, CGrunddatenPage::kFeldIds[1][M::kBeschreibung]), "Frueh");
    EXPECT_EQ(Text(&seite, CGrunddatenPage::kFeldIds[1][M::kKurz]), "F1");
    // The third row had a description already, so the new code does not replace it.
    EXPECT_EQ(Text(&seite, CGrunddatenPage::kFeldIds[2][M::kBeschreibung]), "Nacht");

    // Tab from a new row's code goes on to its description, once enabled.
    ClickAt(*feld(3, M::kKurz));
    ASSERT_TRUE(fokus(feld(3, M::kKurz)));
    TypeKeys("s");
    PressKey(WXK_TAB);
    // The description is still locked when Tab is pressed. The page has to check the code and
    // unlock the field before it can move the focus there.
    EXPECT_TRUE(fokus(feld(3, M::kBeschreibung)));
    EXPECT_EQ(Text(&seite, CGrunddatenPage::kFeldIds[3][M::kKurz]), "S ");
    // The proposed description is selected as a whole, so typing at once would replace it.
    EXPECT_EQ(feld(3, M::kBeschreibung)->GetStringSelection(), wxString::FromUTF8("Spätschicht"));
    // Enter does the same, and the wizard stays on its page.
    ClickAt(*feld(4, M::kKurz));
    ASSERT_TRUE(fokus(feld(4, M::kKurz)));
    TypeKeys("m");
    PressKey(WXK_RETURN);
    EXPECT_TRUE(fokus(feld(4, M::kBeschreibung)));
    EXPECT_EQ(Text(&seite, CGrunddatenPage::kFeldIds[4][M::kKurz]), "M ");
    EXPECT_EQ(m_wizard->GetCurrentPage(), m_grunddaten);
    // Clicking from a valid code into another row's time field keeps the
    // focus there.
    ClickAt(*feld(3, M::kKurz));
    ASSERT_TRUE(fokus(feld(3, M::kKurz)));
    ClickAt(*feld(4, M::kZeit));
    EXPECT_TRUE(fokus(feld(4, M::kZeit)));
    // Waits on and looks again: a focus change the page had put off would show up now and take the
    // focus from the clicked field.
    Settle(100);
    EXPECT_EQ(wxWindow::FindFocus(), feld(4, M::kZeit));
    d.EndModal(wxID_CANCEL);
  });
}

TEST_F(WizardSeiten, DemandPageFixesTheWeeks) {
  for (const char* c : {"F1", "S1", "N1"}) m_grunddaten->AddZeile(CSchichttyp(CSchichtZeit(c, "", 6, 0, 14, 0, 0, 30)));
  // A starting value that differs from the one expected below, so the change can be seen.
  m_bedarf->SetGruppenzahl(2);
  Starte([&](wxDialog& d) {
    ClickButton(d, wxID_FORWARD);
    ASSERT_EQ(m_wizard->GetCurrentPage(), m_bedarf);
    wxWindow* s = m_bedarf;
    EXPECT_EQ(m_info.GetNummer(), 2);
    EXPECT_EQ(Text(s, 1089), " (F1)");
    // Three codes were given, so this row has no shift type behind it and is locked.
    EXPECT_FALSE(FindControl<wxTextCtrl>(*s, 1122)->IsEnabled());
    Tippe(s, 1094, "3");
    Tippe(s, 1110, "2");
    Tippe(s, 1116, "1");
    // The demands 3, 2 and 1 add up to six, which takes the place of the two groups set before.
    EXPECT_EQ(m_bedarf->GetGruppenzahl(), 6);
    EXPECT_EQ(FindControl<wxRadioButton>(*s, 1048)->GetLabel(), "4 Wochen");
    // The ids follow the number of weeks: 1048 stands for four, so 1050 is six and 1051, used
    // below, is seven.
    EXPECT_TRUE(FindControl<wxRadioButton>(*s, 1050)->GetValue());
    EXPECT_EQ(Text(s, 1087), "  7.50 h");
    EXPECT_EQ(Text(s, 1245), "0.00 (0.00 %)");  // no night hours

    // A candidate above: manual, seven weeks.
    auto* radio = FindControl<wxRadioButton>(*s, 1051);
    // SetValue on a radio button sends no event, so the click is sent to the handler by hand.
    radio->SetValue(true);
    wxCommandEvent klick(wxEVT_RADIOBUTTON, 1051);
    klick.SetEventObject(radio);
    radio->GetEventHandler()->ProcessEvent(klick);
    EXPECT_EQ(m_bedarf->GetGruppenzahl(), 7);

    // Scrolling the candidates away marks none.
    auto* leiste = FindControl<wxScrollBar>(*s, CSchichtbedarfPage::IDC_KANDIDATEN_SCROLL);
    Scrolle(leiste, wxEVT_SCROLL_BOTTOM);
    for (int id : CSchichtbedarfPage::kRadioIds) EXPECT_FALSE(FindControl<wxRadioButton>(*s, id)->GetValue());

    // A demand above 99 is refused after the handler, the field gets it back.
    m_prompt.QueueAnswer(PromptAnswer::Ok);
    Tippe(s, 1095, "120");
    // The earlier value comes back, not the largest one allowed.
    EXPECT_EQ(Text(s, 1095), "0");
    EXPECT_EQ(m_prompt.GetMessages().size(), 1u);
    Foto(d, m_info, "schichtbedarf");
    d.EndModal(wxID_CANCEL);
  });
  std::array<std::int32_t, 7> bedarf;
  // The array is filled by this call and read only if it succeeds. The 2 is what was typed into
  // field 1110.
  ASSERT_TRUE(m_bedarf->GetBedarf("S1", bedarf));
  EXPECT_EQ(bedarf[0], 2);
}

TEST_F(WizardSeiten, PreAssignmentPageRefusesUndefinedCodes) {
  CSchichttyp f1(CSchichtZeit("F1", "Fr\xFChschicht", 6, 0, 14, 0, 0, 30));
  CSchichttyp s1(CSchichtZeit("S1", "Sp\xE4tschicht", 14, 0, 22, 0, 0, 30));
  for (int tag = 0; tag < 7; ++tag) {
    f1.SetBedarf(tag, 1);
    s1.SetBedarf(tag, 1);
  }
  for (const CSchichttyp& typ : {f1, s1}) {
    m_grunddaten->AddZeile(typ);
    // The code and times go to the first page and the demand to the second; the third page needs
    // both.
    m_bedarf->AddSchichttyp(typ);
  }
  m_bedarf->SetGruppenzahl(3);
  // A week is one string with two characters for each day, so this one has F1 on the first day and
  // blanks for the other six.
  m_vorbelegung->AddWoche(CWochenZeile("F1            "));
  Starte([&](wxDialog& d) {
    ClickButton(d, wxID_FORWARD);
    ClickButton(d, wxID_FORWARD);
    ASSERT_EQ(m_wizard->GetCurrentPage(), m_vorbelegung);
    wxWindow* s = m_vorbelegung;
    EXPECT_EQ(m_info.GetNummer(), 3);
    EXPECT_EQ(Text(s, 1000), "1. Woche");
    EXPECT_EQ(Text(s, 1129), "F1");
    EXPECT_EQ(Text(s, 1146), "");
    EXPECT_FALSE(FindControl<wxTextCtrl>(*s, 1026)->IsEnabled());
    EXPECT_EQ(Text(s, 1157), "Freischicht (* )");
    EXPECT_EQ(Text(s, 1094), "0");  // F1 on Monday used up

    Tippe(s, 1142, "s1");
    EXPECT_EQ(Text(s, 1142), "S1");
    // The S1 just entered uses up the demand of one for that day.
    EXPECT_EQ(Text(s, 1110), "0");

    m_prompt.QueueAnswer(PromptAnswer::Ok);
    // "1F" has the characters of a known code in the wrong order. It is refused with a message,
    // the cell is emptied, and the focus returns to it.
    Tippe(s, 1141, "1F");
    EXPECT_EQ(Text(s, 1141), "");
    EXPECT_EQ(m_prompt.GetMessages().back().text, LoadString(IDS_SCHICHTTYP_NICHT_DEFINIERT));
    EXPECT_EQ(FokusIn(d), s->FindWindow(1141));

    // Enter in a cell still being typed in: the check runs and keeps the page.
    auto* zelle = FindControl<wxTextCtrl>(*s, 1143);
    EnterField(*zelle);
    zelle->SetValue("f1");
    m_prompt.QueueAnswer(PromptAnswer::Ok);
    // LeaveField is not called before this, so the cell's entry has not been checked yet; the
    // click has to check it before the page may change.
    ClickButton(d, wxID_FORWARD);
    EXPECT_EQ(m_wizard->GetCurrentPage(), m_vorbelegung);
    // The first week already uses the one F1 that Monday needs, so a second one is too many.
    EXPECT_EQ(m_prompt.GetMessages().back().text, LoadString(IDS_UEBERBELEGUNG));
    EXPECT_EQ(Text(s, 1143), "");
    Settle();
    // After all pending events there are still two messages, so leaving the cell afterwards does
    // not report the same entry again.
    EXPECT_EQ(m_prompt.GetMessages().size(), 2u);
    Foto(d, m_info, "vorbelegungsplan");
    d.EndModal(wxID_CANCEL);
  });
  ASSERT_GE(m_vorbelegung->GetWochen().size(), 3u);
  // What was typed into field 1142 is the first day of the second week.
  EXPECT_EQ(m_vorbelegung->GetWochen()[1].GetText(), "S1            ");
}

TEST_F(WizardSeiten, InfoPanelDrawsTheBubble) {
  CTempFolder ordner;
  std::ofstream(ordner.Path() / "info001.txt") << "40;6\nEine Zeile\n";
  std::ofstream(ordner.Path() / "info002.txt") << "40\nOhne Trenner\n";
  // A panel of its own instead of m_info, so that it reads the two files written above.
  CInfoWnd info(ordner.Path());
  info.ErzeugeInfo(1, m_wizard);
  ASSERT_NE(info.GetBild(), nullptr);
  // The control line gives the text area in characters and lines. The bubble adds 3 character
  // widths and 2 line heights around it: 40 + 3 and 6 + 2.
  EXPECT_EQ(info.GetBild()->GetBreite(), 43 * info.GetZeichenBreite());
  EXPECT_EQ(info.GetBild()->GetHoehe(), 8 * info.GetZeichenHoehe());
  ASSERT_NE(info.GetFenster(), nullptr);
  EXPECT_EQ(info.GetFenster()->GetClientSize(), wxSize(info.GetBild()->GetBreite(), info.GetBild()->GetHoehe()));
  // The bubble's blue.
  wxImage bild = info.GetBild()->GetBitmap().ConvertToImage();
  EXPECT_EQ(wxColour(bild.GetRed(1, 1), bild.GetGreen(1, 1), bild.GetBlue(1, 1)), wxColour(63, 63, 255));
  SavePicture(bild, "info");

  // The panel comes with its sheet.
  m_wizard->Show();
  m_prompt.QueueAnswer(PromptAnswer::Ok);
  info.ZeigeInfo(2);
  EXPECT_EQ(m_prompt.GetMessages().back().text,
            "Fehler in Steuerzeile der Infodatei " + (ordner.Path() / "info002.txt").string());
  // Without its separator the control line is reported but the panel is still drawn. Less the same
  // two line heights, room for one line of text is left.
  EXPECT_EQ(info.GetBild()->GetHoehe(), 3 * info.GetZeichenHoehe());
  EXPECT_TRUE(info.GetFenster()->IsShown());
  info.ZeigeInfo(3);  // no such file: hidden, no message
  EXPECT_FALSE(info.GetFenster()->IsShown());
}

TEST(Zeilenmarke, AMissingOrBrokenPictureGivesAnEmptyOneWithoutAMessage) {
  // Everything the toolkit would report (a message box at the next idle time).
  struct CMitschrift : wxLog {
    std::vector<wxString> meldungen;
    // Takes the finished text of messages at any level that reach the target and shows nothing.
    void DoLogTextAtLevel(wxLogLevel, const wxString& text) override { meldungen.push_back(text); }
  };
  CMitschrift mitschrift;
  // The earlier target is kept and put back at the end, because this one lives on the stack and
  // must not stay active after the test.
  wxLog* vorher = wxLog::SetActiveTarget(&mitschrift);

  CTempFolder ordner;
  std::ofstream(ordner.Path() / "kaputt.png") << "kein Bild";
  const std::filesystem::path echt = ProgramFolder() / "res" / "Zauberstab.png";
  // Three ways to fail: no such file, a file that is not a picture, and a folder in place of a
  // file.
  for (const std::filesystem::path& pfad : {ordner.Path() / "fehlt.png", ordner.Path() / "kaputt.png", ordner.Path()}) {
    SCOPED_TRACE(pfad.string());
    const wxBitmap bild = CGrunddatenPage::LadeZeilenmarke(pfad);
    ASSERT_TRUE(bild.IsOk());
    EXPECT_EQ(bild.GetSize(), wxSize(16, 16));
    const wxImage pixel = bild.ConvertToImage();
    // GetAlpha may only be asked of an image that has an alpha channel.
    ASSERT_TRUE(pixel.HasAlpha());
    EXPECT_EQ(pixel.GetAlpha(8, 8), 0);  // see-through
  }
  // The program's own picture is read.
  const wxImage stab = CGrunddatenPage::LadeZeilenmarke(echt).ConvertToImage();
  // One pixel that is not fully transparent is enough; a picture without an alpha channel counts
  // as visible. This tells the real picture from the empty replacement.
  bool sichtbar = false;
  for (int y = 0; y < stab.GetHeight(); ++y)
    for (int x = 0; x < stab.GetWidth(); ++x) sichtbar = sichtbar || !stab.HasAlpha() || stab.GetAlpha(x, y) > 0;
  EXPECT_TRUE(sichtbar);

  // Flushed while the recording target is still active, so that anything held back is caught by it
  // and not by the restored one.
  wxLog::FlushActive();
  wxLog::SetActiveTarget(vorher);
  // The text after << is evaluated only when the check fails, and then the list has a first entry.
  EXPECT_TRUE(mitschrift.meldungen.empty()) << mitschrift.meldungen.front();
}
