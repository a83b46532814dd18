// The year-plan dialogs under a display: the release dialog's presets,
// filling in and year check; the year-plan shift dialog on a document with
// its view, moving the view's selection, "Ändern" and "Schichttypen...".

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/datetime.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include "AnsichtImRahmen.h"
#include "Fields.h"
#include "GuiTest.h"
#include "JahresSchichtDlg.h"
#include "JahresplanDlg.h"
#include "KelvaranDoc.h"
#include "KelvaranView.h"
#include "MemoryProfile.h"
#include "RealInput.h"
#include "SchichttypDlg.h"
#include "SchichttypenDlg.h"
#include "ScriptedPrompt.h"
#include "ZeitKonfiguration.h"

namespace {

// Reads the entries in list order, so that comparing with a vector checks the order as well as the
// texts. An empty list gives an empty vector.
std::vector<std::string> Eintraege(wxChoice* liste) {
  std::vector<std::string> eintraege;
  for (unsigned i = 0; i < liste->GetCount(); ++i) eintraege.push_back(liste->GetString(i).utf8_string());
  return eintraege;
}

// A choice as the user makes it.
void Waehle(wxDialog& d, int id, int index) {
  wxChoice* liste = FindControl<wxChoice>(d, id);
  // SetSelection changes the list without sending an event. The dialog would not hear of the
  // choice, so the event is built by hand and goes to the list's own handler, from where it
  // travels up to the dialog as a real one does.
  liste->SetSelection(index);
  wxCommandEvent event(wxEVT_CHOICE, id);
  event.SetInt(index);
  event.SetEventObject(liste);
  liste->GetEventHandler()->ProcessEvent(event);
}

// Base of both test groups. The constructor body runs after the members are built and the
// destructor body before they go, so both calls of Vergiss happen while the memory profile is in
// force, and no time configuration passes from one test to the next.
class JahresplanDlgTest : public ::testing::Test {
 protected:
  JahresplanDlgTest() { CZeitKonfiguration::Vergiss(); }
  ~JahresplanDlgTest() override { CZeitKonfiguration::Vergiss(); }

  // Shift types FR, SP, NA (8 hours each); one plan of three weeks.
  static void Fuelle(CKelvaranDaten& d) {
    // The types go in as SP, FR, NA on purpose: the dialog's list is expected as FR, NA, SP, which
    // shows that it is sorted and not simply copied. The names are Latin-1 bytes, not UTF-8.
    d.AddSchichttyp(CSchichttyp(CSchichtZeit("SP", "Sp\xE4t", 14, 0, 22, 0, 0, 0)));
    d.AddSchichttyp(CSchichttyp(CSchichtZeit("FR", "Fr\xFCh", 6, 0, 14, 0, 0, 0)));
    d.AddSchichttyp(CSchichttyp(CSchichtZeit("NA", "Nacht", 22, 0, 6, 0, 0, 0)));
    // A line holds seven days of two characters each, 14 in all. A free day is an asterisk and a
    // blank, so the blanks count: without the last one the line would be a character short.
    const char* zeilen[] = {"FRFRSPSPNA* * ", "SPNANA* * FRFR", "NA* FRFRSPSP* "};
    d.SetWochenZeilen({CWochenZeile(zeilen[0]), CWochenZeile(zeilen[1]), CWochenZeile(zeilen[2])});
    CSchichtplan plan;
    plan.SetTitel("1200", 4);
    for (int w = 0; w < 3; ++w) plan.SetWoche(w, CSchichtplanWoche(CWochenZeile(zeilen[w])));
    d.AddPlan(plan);
  }

  CMemoryProfile m_profil;
  // Must stand after m_profil, because it is bound to that object: members are built in this order
  // and destroyed in the reverse one.
  CProfileScope m_profilScope{m_profil};
  CScriptedPrompt m_prompt;
};

// The data are empty here, so the presets cannot come from a year plan: the year is the next one,
// the yearly target 2002 and the other two 0. Only leaving a field fills the zeros, 2002 / 52 =
// 38.5 for the week and 2002 / 12 = 166.833 for the month.
TEST_F(JahresplanDlgTest, ReleaseDialogPresetsAndFillsInTheTargets) {
  CKelvaranDaten daten;
  CJahresplanDlg dlg(nullptr);
  EXPECT_EQ(dlg.GetTitle(), "Schichtplan freigeben / Jahresschichtplan erstellen");
  dlg.Vorbelegen(daten);
  const int naechstes = wxDateTime::Today().GetYear() + 1;
  const int ergebnis = RunModal(dlg, [naechstes](wxDialog& d) {
    EXPECT_EQ(FieldText(d, CJahresplanDlg::IDC_JAHR), std::to_string(naechstes));
    EXPECT_EQ(FieldText(d, CJahresplanDlg::IDC_JAHRES_SOLL), "2002");
    EXPECT_EQ(FieldText(d, CJahresplanDlg::IDC_WOCHEN_SOLL), "0");
    EXPECT_EQ(FieldText(d, CJahresplanDlg::IDC_MONATS_SOLL), "0");
    LeaveField(d, CJahresplanDlg::IDC_JAHRES_SOLL);
    EXPECT_EQ(FieldText(d, CJahresplanDlg::IDC_WOCHEN_SOLL), "38.5");
    EXPECT_EQ(FieldText(d, CJahresplanDlg::IDC_MONATS_SOLL), "166.833");
    // Now that the others hold values, leaving another target changes nothing.
    FindControl<wxTextCtrl>(d, CJahresplanDlg::IDC_MONATS_SOLL)->ChangeValue("160");
    // The targets may disagree from here on: 160 * 12 is 1920, yet the year stays at 2002, because
    // filling in only happens while the others are 0.
    LeaveField(d, CJahresplanDlg::IDC_MONATS_SOLL);
    EXPECT_EQ(FieldText(d, CJahresplanDlg::IDC_JAHRES_SOLL), "2002");
    EXPECT_EQ(FieldText(d, CJahresplanDlg::IDC_WOCHEN_SOLL), "38.5");
    ClickButton(d, wxID_OK);
  });
  ASSERT_EQ(ergebnis, wxID_OK);
  // The order is year, yearly, monthly, weekly target. The month comes before the week, unlike in
  // the checks above.
  EXPECT_EQ(dlg.GetWerte(), (CJahresplanWerte{naechstes, 2002.0, 160.0, 38.5}));
  EXPECT_TRUE(m_prompt.GetMessages().empty());
}

TEST_F(JahresplanDlgTest, ReleaseDialogRefusesAYearOutsideItsRange) {
  CKelvaranDaten daten;
  Fuelle(daten);
  // This time a year plan exists, and the dialog takes its presets from it (2031, 1800, 150)
  // instead of the next year and 2002.
  ASSERT_TRUE(daten.ErstelleJahresplan(2031, 1800.0, 150.0, 0.0));
  CJahresplanDlg dlg(nullptr);
  dlg.Vorbelegen(daten);
  const int ergebnis = RunModal(dlg, [this](wxDialog& d) {
    EXPECT_EQ(FieldText(d, CJahresplanDlg::IDC_JAHR), "2031");
    EXPECT_EQ(FieldText(d, CJahresplanDlg::IDC_JAHRES_SOLL), "1800");
    EXPECT_EQ(FieldText(d, CJahresplanDlg::IDC_MONATS_SOLL), "150");
    // The two years just outside the range, one at each end. The upper edge itself, 2099, is
    // accepted further down.
    for (const char* jahr : {"1999", "2100"}) {
      FindControl<wxTextCtrl>(d, CJahresplanDlg::IDC_JAHR)->ChangeValue(jahr);
      // The answer has to be queued before the click, since the message box asks for it while the
      // click is still being handled.
      m_prompt.QueueAnswer(PromptAnswer::Ok);
      ClickButton(d, wxID_OK);
      ASSERT_TRUE(d.IsModal());
      EXPECT_EQ(m_prompt.GetLastTextUtf8(), "Geben Sie bitte eine ganze Zahl zwischen 2000 und 2099 ein.");
    }
    // Leaving a target edit already shows it.
    m_prompt.QueueAnswer(PromptAnswer::Ok);
    // The year field still reads 2100 from the loop. The third message therefore comes from the
    // year, although the field being left is the weekly target.
    dynamic_cast<CJahresplanDlg&>(d).VerlasseFeld(CJahresplanDlg::IDC_WOCHEN_SOLL);
    EXPECT_EQ(m_prompt.GetMessages().size(), 3u);
    FindControl<wxTextCtrl>(d, CJahresplanDlg::IDC_JAHR)->ChangeValue("2099");
    ClickButton(d, wxID_OK);
  });
  ASSERT_EQ(ergebnis, wxID_OK);
  // The weekly target is still 0: the refused year kept VerlasseFeld from filling it in, and OK
  // does not fill it in either.
  EXPECT_EQ(dlg.GetWerte(), (CJahresplanWerte{2099, 1800.0, 150.0, 0.0}));
}

TEST_F(JahresplanDlgTest, TargetsTakeADecimalCommaAndRefuseAWord) {
  CJahresplanDlg dlg(nullptr);
  // All three targets start at 0, so that the first one typed fills in the other two.
  dlg.SetWerte({2030, 0.0, 0.0, 0.0});
  const int ergebnis = RunModal(dlg, [this](wxDialog& d) {
    ASSERT_TRUE(ShowActive(d));
    const auto tippe = [](wxDialog& dialog, int id, const char* text) {
      TypeOver(*FindControl<wxTextCtrl>(dialog, id), text);
    };
    tippe(d, CJahresplanDlg::IDC_WOCHEN_SOLL, "38,5");
    // Worked from the week: 38.5 * 52 = 2002 for the year, then 2002 / 12 for the month. The typed
    // comma comes back as a point.
    EXPECT_EQ(FieldText(d, CJahresplanDlg::IDC_JAHRES_SOLL), "2002");
    EXPECT_EQ(FieldText(d, CJahresplanDlg::IDC_WOCHEN_SOLL), "38.5");
    EXPECT_EQ(FieldText(d, CJahresplanDlg::IDC_MONATS_SOLL), "166.833333333333");
    EXPECT_TRUE(m_prompt.GetMessages().empty());

    // A word: a message on leaving, and OK refuses it with the field selected.
    m_prompt.QueueAnswer(PromptAnswer::Ok);
    tippe(d, CJahresplanDlg::IDC_MONATS_SOLL, "viel");
    // The message is raised out of the event loop when the field loses the focus, so the test
    // waits for it instead of checking at once.
    ASSERT_TRUE(SettleUntil([this] { return m_prompt.GetMessages().size() == 1; }));
    EXPECT_EQ(m_prompt.GetLastTextUtf8(), "Geben Sie bitte eine Zahl ein, zum Beispiel 38,5.");
    m_prompt.QueueAnswer(PromptAnswer::Ok);
    ClickAt(*d.FindWindow(wxID_OK));
    ASSERT_TRUE(SettleUntil([this] { return m_prompt.GetMessages().size() == 2; }));
    EXPECT_TRUE(d.IsModal());
    auto& monat = *FindControl<wxTextCtrl>(d, CJahresplanDlg::IDC_MONATS_SOLL);
    EXPECT_TRUE(SettleUntil([&] { return wxWindow::FindFocus() == &monat; }));
    // The whole word is selected, so the keys typed next replace it. Without the selection they
    // would be added to "viel" and OK would refuse the field again.
    EXPECT_EQ(monat.GetStringSelection(), "viel");
    TypeKeys("160,5");
    ClickButton(d, wxID_OK);
  });
  ASSERT_EQ(ergebnis, wxID_OK);
  EXPECT_EQ(dlg.GetWerte(), (CJahresplanWerte{2030, 2002.0, 160.5, 38.5}));
}

// The year-plan shift dialog on a document with a view in a frame.
class JahresSchichtDlgTest : public JahresplanDlgTest {
 protected:
  // Runs after all members are built, so the document already has its plan and year plan when the
  // view is first shown.
  JahresSchichtDlgTest() { m_ansicht.Zeige(); }

  // Dereferences without a check: valid only because the lambda below creates the year plan for
  // each test.
  CJahresschichtplan& Jahr() { return *m_doc->GetDaten().GetJahresplan(); }

  // Has to be declared before m_doc and m_view, which are fetched from it. Fuelle is static, so
  // the lambda needs nothing of the half-built fixture. 2024 begins on a Monday and is a leap
  // year; the day numbers and the 29 days of February in the tests rest on that.
  CAnsichtImRahmen m_ansicht{[](CKelvaranDoc& doc) {
    Fuelle(doc.GetDaten());
    EXPECT_TRUE(doc.GetDaten().ErstelleJahresplan(2024, 2002.0, 166.833, 38.5));
  }};
  CKelvaranDoc* const m_doc = m_ansicht.GetDoc();
  CKelvaranView* const m_view = m_ansicht.GetView();
};

TEST_F(JahresSchichtDlgTest, OpensOnTheSelectedDayAndMovesTheViewsSelection) {
  CJahresSchichtDlg dlg(nullptr);
  EXPECT_EQ(dlg.GetTitle(), wxString::FromUTF8("Schicht ändern / Jahresschichtplan"));
  // Thursday 1 February 2024, group B, as the view selects it: the week
  // record that began on Monday 29 January, its fourth day row.
  const int woche = Jahr().GetWocheVonTag(31);
  // Week record, day row and group all count from 0: row 3 is the Thursday, group 1 is B. Day 31
  // is 1 February, because day 0 is 1 January.
  dlg.SetAuswahl(m_view, m_doc, woche, 3, 1);
  RunModal(dlg, [this, woche](wxDialog& d) {
    wxChoice* datum = FindControl<wxChoice>(d, CJahresSchichtDlg::IDC_DATUM);
    // The date list holds just the month of the selected day.
    ASSERT_EQ(datum->GetCount(), 29u);
    EXPECT_EQ(datum->GetString(0), "01.02.2024");
    EXPECT_EQ(datum->GetString(28), "29.02.2024");
    EXPECT_EQ(datum->GetSelection(), 0);
    EXPECT_EQ(Eintraege(FindControl<wxChoice>(d, CJahresSchichtDlg::IDC_GRUPPE)),
              (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(FindControl<wxChoice>(d, CJahresSchichtDlg::IDC_GRUPPE)->GetSelection(), 1);
    EXPECT_EQ(FieldText(d, CJahresSchichtDlg::IDC_AKTUELL), "FR");
    EXPECT_EQ(FieldText(d, CJahresSchichtDlg::IDC_ORIGINAL), "FR");
    EXPECT_FALSE(FindControl<wxTextCtrl>(d, CJahresSchichtDlg::IDC_AKTUELL)->IsEditable());
    EXPECT_FALSE(FindControl<wxTextCtrl>(d, CJahresSchichtDlg::IDC_ORIGINAL)->IsEditable());
    wxChoice* neu = FindControl<wxChoice>(d, CJahresSchichtDlg::IDC_NEUER_WERT);
    EXPECT_EQ(Eintraege(neu), (std::vector<std::string>{"* ", "FR", "NA", "SP"}));
    EXPECT_EQ(neu->GetStringSelection(), "FR");
    // Opening does not move the view's selection.
    EXPECT_EQ(m_view->GetJahresAuswahl(), CJahresAuswahl{});

    // 5 February (a Monday: the next week record's first row), group C.
    Waehle(d, CJahresSchichtDlg::IDC_DATUM, 4);
    Waehle(d, CJahresSchichtDlg::IDC_GRUPPE, 2);
    // Day 35 is the 31 days of January plus index 4, that is 5 February. The shift expected for it
    // is read from the year plan instead of being written out.
    const int tag = 35;
    EXPECT_EQ(FieldText(d, CJahresSchichtDlg::IDC_AKTUELL), Jahr().GetSchicht(2, tag));
    EXPECT_EQ(neu->GetStringSelection(), wxString(Jahr().GetSchicht(2, tag)));
    EXPECT_EQ(m_view->GetJahresAuswahl(), (CJahresAuswahl{woche + 1, 0, 2}));
    ClickButton(d, wxID_CANCEL);
  });
  // Moving through days and groups moves the view's selection but must not mark the document as
  // changed.
  EXPECT_FALSE(m_doc->IsModified());
}

TEST_F(JahresSchichtDlgTest, ChangeAppliesAtOnceAndTheDialogStaysOpen) {
  CJahresSchichtDlg dlg(nullptr);
  dlg.SetAuswahl(m_view, m_doc, 0, 0, 0);  // Monday 1 January, group A: FR
  // Taken before the change and captured by value: replacing the 8-hour FR by a free day must
  // lower group A's January hours by exactly 8.
  const double januarVorher = Jahr().GetMonat(0).GetStunden(0);
  const int ergebnis = RunModal(dlg, [this, januarVorher](wxDialog& d) {
    EXPECT_EQ(FieldText(d, CJahresSchichtDlg::IDC_AKTUELL), "FR");
    wxChoice* neu = FindControl<wxChoice>(d, CJahresSchichtDlg::IDC_NEUER_WERT);
    // No event is sent here, and none is needed: the dialog reads the chosen entry when "Ändern"
    // is clicked.
    neu->SetStringSelection("* ");
    ClickButton(d, wxID_OK);  // "Ändern"
    ASSERT_TRUE(d.IsModal());
    EXPECT_EQ(FieldText(d, CJahresSchichtDlg::IDC_AKTUELL), "* ");
    EXPECT_EQ(FieldText(d, CJahresSchichtDlg::IDC_ORIGINAL), "FR");
    EXPECT_EQ(Jahr().GetSchicht(0, 0), "* ");
    EXPECT_DOUBLE_EQ(Jahr().GetMonat(0).GetStunden(0), januarVorher - 8.0);
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_EQ(m_view->GetJahresAuswahl(), (CJahresAuswahl{0, 0, 0}));

    // "Schichttypen..." adds a shift type; it joins the new-value list.
    ExpectModal([](wxDialog& typen) {
      // The scripts are nested because ExpectModal speaks for the next modal dialog only: the
      // inner one is announced while the list dialog is already open, right before the click that
      // opens the dialog for a single type.
      ExpectModal([](wxDialog& typ) {
        FindControl<wxTextCtrl>(typ, CSchichttypDlg::IDC_KURZ)->ChangeValue("BA");
        FindControl<wxTextCtrl>(typ, CSchichttypDlg::IDC_BEGINN)->ChangeValue("08:00");
        FindControl<wxTextCtrl>(typ, CSchichttypDlg::IDC_ENDE)->ChangeValue("12:00");
        ClickButton(typ, wxID_OK);
      });
      ClickButton(typen, CSchichttypenDlg::IDC_NEU);
      ClickButton(typen, wxID_OK);
    });
    ClickButton(d, CJahresSchichtDlg::IDC_SCHICHTTYPEN);
    // The same list control is refilled, so the pointer stays valid. BA is sorted in between, and
    // the earlier choice survives although its neighbours moved.
    EXPECT_EQ(Eintraege(neu), (std::vector<std::string>{"* ", "BA", "FR", "NA", "SP"}));
    EXPECT_EQ(neu->GetStringSelection(), "* ");
    neu->SetStringSelection("BA");
    ClickButton(d, wxID_OK);
    EXPECT_EQ(Jahr().GetSchicht(0, 0), "BA");
    // BA runs from 08:00 to 12:00, hence 4 hours.
    EXPECT_DOUBLE_EQ(Jahr().GetZeile(0).GetStunden(0), 4.0);

    // Without a chosen entry "Ändern" changes nothing.
    neu->SetSelection(wxNOT_FOUND);
    ClickButton(d, wxID_OK);
    EXPECT_EQ(Jahr().GetSchicht(0, 0), "BA");
    ClickButton(d, wxID_CANCEL);  // "Fertig"
  });
  // "Ändern" carries wxID_OK but never ends the dialog; "Fertig" is the way out, so the result is
  // wxID_CANCEL even after applied changes.
  EXPECT_EQ(ergebnis, wxID_CANCEL);
  // "Fertig" undoes nothing.
  EXPECT_EQ(Jahr().GetSchicht(0, 0), "BA");
  EXPECT_EQ(m_doc->GetDaten().GetAnzahlSchichttypen(), 4);
  EXPECT_TRUE(m_prompt.GetMessages().empty());
}

TEST_F(JahresSchichtDlgTest, ASelectionOutsideTheYearPlanLeavesTheListsEmpty) {
  CJahresSchichtDlg dlg(nullptr);
  // Week -1 stands for no valid selection, and there is no view either. The dialog must open with
  // empty lists, and "Ändern" must then do nothing and leave it open.
  dlg.SetAuswahl(nullptr, m_doc, -1, 0, 0);
  RunModal(dlg, [this](wxDialog& d) {
    EXPECT_EQ(FindControl<wxChoice>(d, CJahresSchichtDlg::IDC_DATUM)->GetCount(), 0u);
    EXPECT_EQ(FindControl<wxChoice>(d, CJahresSchichtDlg::IDC_NEUER_WERT)->GetCount(), 0u);
    ClickButton(d, wxID_OK);
    EXPECT_TRUE(d.IsModal());
    EXPECT_FALSE(m_doc->IsModified());
    ClickButton(d, wxID_CANCEL);
  });
}

}  // namespace
