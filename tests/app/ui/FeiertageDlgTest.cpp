/*
 * Checks that a modal dialog edits a list of holidays row by row and hands the result back on OK
 * only. The tests build a list with Start, open the dialog on it through RunModal and work it from
 * the callback, where the helpers select rows, fill the fields and read the rows back as text. The
 * callback ends with OK or Cancel, which closes the dialog and lets the test go on to look at the
 * list. The last test types with real keys, as it is about the date field's text, focus and
 * selection.
 */
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "DatumFeld.h"
#include "FeiertagListe.h"
#include "FeiertageDlg.h"
#include "GuiTest.h"
#include "RealInput.h"
#include "ScriptedPrompt.h"

namespace {

wxListCtrl* Liste(wxDialog& d) { return FindControl<wxListCtrl>(d, CFeiertageDlg::IDC_LISTE); }
CDatumFeld* Datum(wxDialog& d) { return FindControl<CDatumFeld>(d, CFeiertageDlg::IDC_DATUM); }
wxCheckBox* JedesJahr(wxDialog& d) { return FindControl<wxCheckBox>(d, CFeiertageDlg::IDC_JEDES_JAHR); }
wxTextCtrl* Name(wxDialog& d) { return FindControl<wxTextCtrl>(d, CFeiertageDlg::IDC_NAME); }

// Date and name of each row from top to bottom, in UTF-8, so a whole table can be compared with
// plain literals.
std::vector<std::pair<std::string, std::string>> Zeilen(wxDialog& d) {
  std::vector<std::pair<std::string, std::string>> zeilen;
  wxListCtrl* liste = Liste(d);
  for (long i = 0; i < liste->GetItemCount(); ++i) {
    zeilen.emplace_back(liste->GetItemText(i, 0).utf8_string(), liste->GetItemText(i, 1).utf8_string());
  }
  return zeilen;
}

// Takes the date as day, month, year, as the dialog shows it, while CCivilDate wants the year
// first. The name is UTF-8. Nothing is added until a button is clicked.
void Eingeben(wxDialog& d, int tag, int monat, int jahr, bool jedesJahr, const char* name) {
  Datum(d)->SetDatum(CCivilDate(jahr, monat, tag));
  JedesJahr(d)->SetValue(jedesJahr);
  Name(d)->SetValue(wxString::FromUTF8(name));
}

// Leaves at most one row selected: all rows are cleared first, and a negative zeile stops there
// without sending an event.
void Waehle(wxDialog& d, long zeile) {
  wxListCtrl* liste = Liste(d);
  for (long i = 0; i < liste->GetItemCount(); ++i) liste->SetItemState(i, 0, wxLIST_STATE_SELECTED);
  if (zeile < 0) return;
  liste->SetItemState(zeile, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  // As a click reports it.
  wxListEvent event(wxEVT_LIST_ITEM_SELECTED, CFeiertageDlg::IDC_LISTE);
  event.m_itemIndex = zeile;
  event.SetEventObject(liste);
  liste->GetEventHandler()->ProcessEvent(event);
}

// Year 0 marks a holiday that comes every year; the other row is bound to 2024. Tests count on
// these two rows in this order.
CFeiertagListe Start() {
  CFeiertagListe liste;
  liste.Add({1, 1, 0, "Neujahr"});
  liste.Add({3, 10, 2024, "Tag der Deutschen Einheit"});
  return liste;
}

using Rows = std::vector<std::pair<std::string, std::string>>;

TEST(FeiertageDlg, AddChangeRemoveAndConfirm) {
  CFeiertagListe liste = Start();
  CFeiertageDlg dlg(nullptr, liste);
  EXPECT_EQ(dlg.GetTitle(), "Feiertage festlegen");
  const int result = RunModal(dlg, [](wxDialog& d) {
    // The yearly row shows its year 0 as "0000".
    EXPECT_EQ(Zeilen(d), (Rows{{"01.01.0000", "Neujahr"}, {"03.10.2024", "Tag der Deutschen Einheit"}}));
    EXPECT_TRUE(Name(d)->GetValue().empty());
    EXPECT_FALSE(JedesJahr(d)->GetValue());
    EXPECT_EQ(Datum(d)->GetValue(), wxDateTime::Today().Format("%d.%m.%Y"));

    // Without a selection a new row goes to the top.
    Eingeben(d, 25, 12, 2025, true, "1. Weihnachtstag");
    ClickButton(d, CFeiertageDlg::IDC_HINZU);
    // Before the selected row.
    Waehle(d, 2);
    // Filled in after the selection, because selecting a row loads that row into the fields and
    // would overwrite the input. The new row takes index 2 and pushes the 2024 row to 3.
    Eingeben(d, 18, 4, 2025, false, "Karfreitag");
    ClickButton(d, CFeiertageDlg::IDC_HINZU);
    EXPECT_EQ(Zeilen(d), (Rows{{"25.12.0000", "1. Weihnachtstag"},
                               {"01.01.0000", "Neujahr"},
                               {"18.04.2025", "Karfreitag"},
                               {"03.10.2024", "Tag der Deutschen Einheit"}}));
    // A click on a yearly row shows it in the current year.
    Waehle(d, 1);
    EXPECT_EQ(Name(d)->GetValue(), "Neujahr");
    EXPECT_TRUE(JedesJahr(d)->GetValue());
    // Only %Y is replaced here; "01.01." is literal text, so the expected date is New Year's Day
    // of the running year.
    EXPECT_EQ(Datum(d)->GetValue(), wxDateTime::Today().Format("01.01.%Y"));
    Waehle(d, 3);
    EXPECT_FALSE(JedesJahr(d)->GetValue());
    EXPECT_EQ(Datum(d)->GetValue(), "03.10.2024");
    // The temporary UTF-8 buffer lives until the call returns, which is long enough for Eingeben
    // to copy it into the field.
    Eingeben(d, 3, 10, 2025, false, wxString::FromUTF8("Einheit (geändert)").utf8_str());
    ClickButton(d, CFeiertageDlg::IDC_ANPASSEN);
    Waehle(d, 2);
    ClickButton(d, CFeiertageDlg::IDC_ENTFERNEN);
    EXPECT_EQ(
        Zeilen(d),
        (Rows{{"25.12.0000", "1. Weihnachtstag"}, {"01.01.0000", "Neujahr"}, {"03.10.2025", "Einheit (geändert)"}}));
    ClickButton(d, wxID_OK);
  });
  EXPECT_EQ(result, wxID_OK);
  ASSERT_EQ(liste.GetSize(), 3u);
  // Entered as 25.12.2025 with the yearly box ticked, so the year is dropped and 0 is stored.
  EXPECT_EQ(liste[0], CFeiertag(25, 12, 0, "1. Weihnachtstag"));
  EXPECT_EQ(liste[1], CFeiertag(1, 1, 0, "Neujahr"));
  // The list holds names in Windows-1252, where "ä" is the single byte E4; the dialog's rows above
  // were compared in UTF-8.
  EXPECT_EQ(liste[2], CFeiertag(3, 10, 2025, "Einheit (ge\xE4ndert)"));
}

// Index of the first selected row, or -1 if there is none.
long Ausgewaehlt(wxDialog& d) { return Liste(d)->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); }

// The selection follows the row, not the index: each insertion in front of "Heiligabend" moves it
// down by one, from 2 to 3 to 4. Rows added one after another therefore stand in the order they
// were entered.
TEST(FeiertageDlg, HinzuKeepsTheSelectedRowSelectedAndTheInput) {
  CFeiertagListe liste = Start();
  liste.Add({24, 12, 0, "Heiligabend"});
  CFeiertageDlg dlg(nullptr, liste);
  RunModal(dlg, [](wxDialog& d) {
    Waehle(d, 2);
    Eingeben(d, 1, 5, 2025, true, "neu1");
    ClickButton(d, CFeiertageDlg::IDC_HINZU);
    EXPECT_EQ(Ausgewaehlt(d), 3);
    // The input is not replaced by the selected row's.
    EXPECT_EQ(Name(d)->GetValue(), "neu1");
    Eingeben(d, 2, 5, 2025, false, "neu2");
    ClickButton(d, CFeiertageDlg::IDC_HINZU);
    EXPECT_EQ(Ausgewaehlt(d), 4);
    EXPECT_EQ(Zeilen(d), (Rows{{"01.01.0000", "Neujahr"},
                               {"03.10.2024", "Tag der Deutschen Einheit"},
                               {"01.05.0000", "neu1"},
                               {"02.05.2025", "neu2"},
                               {"24.12.0000", "Heiligabend"}}));
    // Without a selection: at the top each time, and nothing selected.
    Waehle(d, -1);
    Eingeben(d, 3, 5, 2025, false, "neu3");
    ClickButton(d, CFeiertageDlg::IDC_HINZU);
    EXPECT_EQ(Ausgewaehlt(d), -1);
    Eingeben(d, 4, 5, 2025, false, "neu4");
    ClickButton(d, CFeiertageDlg::IDC_HINZU);
    EXPECT_EQ(Ausgewaehlt(d), -1);
    // Without a selection each new row goes to index 0, so here the order is reversed: "neu4"
    // stands above "neu3".
    EXPECT_EQ(Zeilen(d)[0].second, "neu4");
    EXPECT_EQ(Zeilen(d)[1].second, "neu3");
    ClickButton(d, wxID_CANCEL);
  });
}

TEST(FeiertageDlg, WithoutSelectionRemoveAndChangeActOnTheFirstRow) {
  CFeiertagListe liste = Start();
  CFeiertageDlg dlg(nullptr, liste);
  RunModal(dlg, [](wxDialog& d) {
    Waehle(d, -1);
    Eingeben(d, 2, 1, 2026, false, "Zweiter");
    ClickButton(d, CFeiertageDlg::IDC_ANPASSEN);
    EXPECT_EQ(Zeilen(d)[0], (std::pair<std::string, std::string>{"02.01.2026", "Zweiter"}));
    // Cleared again before each click, so the step does not depend on the selection the button
    // before has left.
    Waehle(d, -1);
    ClickButton(d, CFeiertageDlg::IDC_ENTFERNEN);
    Waehle(d, -1);
    ClickButton(d, CFeiertageDlg::IDC_ENTFERNEN);
    EXPECT_TRUE(Zeilen(d).empty());
    ClickButton(d, CFeiertageDlg::IDC_ENTFERNEN);  // nothing left: nothing happens
    ClickButton(d, wxID_CANCEL);
  });
  // Cancel keeps the list.
  EXPECT_EQ(liste.GetSize(), 2u);
}

TEST(FeiertageDlg, NameOutsideWindows1252IsRefusedAndHelpIsCalled) {
  CFeiertagListe liste = Start();
  int hilfe = 0;
  CFeiertageDlg dlg(nullptr, liste, [&hilfe](int id) { hilfe = id; });
  CScriptedPrompt prompt;
  prompt.QueueAnswer(PromptAnswer::Ok);
  RunModal(dlg, [](wxDialog& d) {
    // The last three bytes are the star U+2605, which Windows-1252 has no code for. The row is
    // refused with one message and the two rows stay as they were.
    Eingeben(d, 1, 5, 2025, true, "Tag der Arbeit \xE2\x98\x85");
    ClickButton(d, CFeiertageDlg::IDC_HINZU);
    EXPECT_EQ(Zeilen(d).size(), 2u);
    ClickButton(d, wxID_HELP);
    ClickButton(d, wxID_OK);
  });
  EXPECT_EQ(prompt.GetMessages().size(), 1u);
  // Starts at 0, so this also proves that the callback ran; it gets the dialog's own id.
  EXPECT_EQ(hilfe, CFeiertageDlg::IDD);
}

TEST(FeiertageDlg, TheDateIsTypedAsDayMonthYear) {
  CFeiertagListe liste = Start();
  CFeiertageDlg dlg(nullptr, liste);
  CScriptedPrompt prompt;
  prompt.QueueAnswer(PromptAnswer::Ok);
  RunModal(dlg, [&prompt](wxDialog& d) {
    ASSERT_TRUE(ShowActive(d));
    CDatumFeld& datum = *Datum(d);
    // Typed with real keys over the whole text; leaving writes it in full.
    ClickAt(datum);
    PressKey('a', wxMOD_CONTROL);
    TypeKeys("6.1.2027");
    // Typing into the name takes the focus from the date, and that is what turns "6.1.2027" into
    // "06.01.2027".
    TypeInto(*Name(d), "dreik");
    EXPECT_EQ(datum.GetValue().utf8_string(), "06.01.2027");
    // Up and Down step by a day, across the month's end too.
    ClickAt(datum);
    // Six days back from 06.01.2027: five lead to 01.01.2027, the sixth to 31.12.2026.
    for (int i = 0; i < 6; ++i) PressKey(WXK_DOWN);
    EXPECT_EQ(datum.GetValue().utf8_string(), "31.12.2026");
    PressKey(WXK_UP);
    EXPECT_EQ(datum.GetValue().utf8_string(), "01.01.2027");
    ClickButton(d, CFeiertageDlg::IDC_HINZU);
    EXPECT_EQ(Zeilen(d)[0], (std::pair<std::string, std::string>{"01.01.2027", "dreik"}));

    // A text that is no date: a German message, nothing added, the field
    // focused with its text selected.
    ClickAt(datum);
    PressKey('a', wxMOD_CONTROL);
    TypeKeys("12/19/2026");
    ClickButton(d, CFeiertageDlg::IDC_HINZU);
    // Lets outstanding events run first, so that message, focus and selection are in their final
    // state when checked.
    Settle();
    ASSERT_EQ(prompt.GetMessages().size(), 1u);
    EXPECT_EQ(prompt.GetLastTextUtf8(),
              "Das Datum ist ungültig. Bitte geben Sie es in der Form TT.MM.JJJJ ein, zum Beispiel 24.12.2026.");
    // The two rows from Start and "dreik"; the refused date added none.
    EXPECT_EQ(Zeilen(d).size(), 3u);
    EXPECT_EQ(wxWindow::FindFocus(), &datum);
    EXPECT_EQ(datum.GetValue(), "12/19/2026");
    EXPECT_EQ(datum.GetStringSelection(), "12/19/2026");
    ClickButton(d, wxID_CANCEL);
  });
  EXPECT_EQ(liste.GetSize(), 2u);
}

}  // namespace
