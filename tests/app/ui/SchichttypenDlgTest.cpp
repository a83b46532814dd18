// The shift-type dialogs under a display: the fields' rules on leaving, the
// OK check, the list of the document's shift types and "Neu...", and the
// document command that opens the list.

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include "BefehlsIds.h"
#include "Fields.h"
#include "GuiTest.h"
#include "KelvaranDoc.h"
#include "KelvaranDocManager.h"
#include "MemoryProfile.h"
#include "SchichttypDlg.h"
#include "SchichttypenDlg.h"
#include "ScriptedPrompt.h"
#include "ZeitKonfiguration.h"

namespace {

// Enters UTF-8 text as a finished entry. ChangeValue sends no wxEVT_TEXT, so what the tests see
// afterwards comes from the rule that runs when LeaveField leaves the field, not from a handler
// for typing.
void Eingeben(wxDialog& d, int id, const char* text) {
  FindControl<wxTextCtrl>(d, id)->ChangeValue(wxString::FromUTF8(text));
  LeaveField(d, id);
}

using Rows = std::vector<std::vector<std::string>>;

// Reads the whole list as UTF-8 strings, row by row and in column order, so that one comparison
// with a literal covers the number of rows, their order and every cell.
Rows Zeilen(wxListCtrl* liste) {
  Rows zeilen;
  for (long i = 0; i < liste->GetItemCount(); ++i) {
    std::vector<std::string> zeile;
    for (int s = 0; s < liste->GetColumnCount(); ++s) zeile.push_back(liste->GetItemText(i, s).utf8_string());
    zeilen.push_back(zeile);
  }
  return zeilen;
}

class SchichttypenDlgTest : public ::testing::Test {
 protected:
  // Vergiss is static and so acts on state that outlives one test; it runs on both sides of a test
  // for that reason. The constructor's body runs after the members are built and the destructor's
  // body before they go, so both calls happen while m_profilScope is in place.
  SchichttypenDlgTest() { CZeitKonfiguration::Vergiss(); }
  ~SchichttypenDlgTest() override { CZeitKonfiguration::Vergiss(); }

  CMemoryProfile m_profil;
  // Built from m_profil and therefore declared after it; members are destroyed in reverse order,
  // so the scope ends before the profile it refers to.
  CProfileScope m_profilScope{m_profil};
  CScriptedPrompt m_prompt;
};

TEST_F(SchichttypenDlgTest, FieldsFollowTheirRulesWhenLeft) {
  CSchichttypDlg dlg(nullptr);
  EXPECT_EQ(dlg.GetTitle(), "Schichttyp festlegen");
  const int ergebnis = RunModal(dlg, [](wxDialog& d) {
    EXPECT_EQ(FieldText(d, CSchichttypDlg::IDC_PAUSE), "00:00");
    EXPECT_FALSE(FindControl<wxTextCtrl>(d, CSchichttypDlg::IDC_DAUER)->IsEditable());
    Eingeben(d, CSchichttypDlg::IDC_KURZ, "S");
    EXPECT_EQ(FieldText(d, CSchichttypDlg::IDC_BESCHREIBUNG), "Spätschicht");
    // A single minute digit counts as tens: "8:3" becomes 08:30, not 08:03.
    Eingeben(d, CSchichttypDlg::IDC_BEGINN, "8:3");
    EXPECT_EQ(FieldText(d, CSchichttypDlg::IDC_BEGINN), "08:30");
    // With a beginning but no end there is nothing to subtract, so the duration stays empty.
    EXPECT_EQ(FieldText(d, CSchichttypDlg::IDC_DAUER), "");
    // Four digits are hours and tens of minutes: 17:50.
    Eingeben(d, CSchichttypDlg::IDC_ENDE, "1715");
    EXPECT_EQ(FieldText(d, CSchichttypDlg::IDC_ENDE), "17:50");
    // 17:50 less 08:30 is 09:20; the break is still 00:00. The break of 0:45 entered next takes
    // this down to 08:35.
    EXPECT_EQ(FieldText(d, CSchichttypDlg::IDC_DAUER), "09:20");
    Eingeben(d, CSchichttypDlg::IDC_PAUSE, "0:45");
    EXPECT_EQ(FieldText(d, CSchichttypDlg::IDC_DAUER), "08:35");
    // A description typed by the user stays when the short name is left again.
    FindControl<wxTextCtrl>(d, CSchichttypDlg::IDC_BESCHREIBUNG)->ChangeValue("Abend");
    Eingeben(d, CSchichttypDlg::IDC_KURZ, "F");
    EXPECT_EQ(FieldText(d, CSchichttypDlg::IDC_BESCHREIBUNG), "Abend");
    ClickButton(d, wxID_OK);
  });
  ASSERT_EQ(ergebnis, wxID_OK);
  const CSchichttyp typ = dlg.GetSchichttyp();
  // The short name is held at a fixed width of two, so a single letter comes back padded with a
  // blank.
  EXPECT_EQ(typ.GetKurzbezeichnung(), "F ");
  EXPECT_EQ(typ.GetBeschreibung(), "Abend");
  EXPECT_EQ(typ.GetBeginn(), (CUhrzeit{8, 30}));
  EXPECT_EQ(typ.GetEnde(), (CUhrzeit{17, 50}));
  EXPECT_EQ(typ.GetPause(), (CUhrzeit{0, 45}));
  EXPECT_TRUE(m_prompt.GetMessages().empty());
}

TEST_F(SchichttypenDlgTest, ShortNameTakesTwoCapitals) {
  CSchichttypDlg dlg(nullptr);
  RunModal(dlg, [](wxDialog& d) {
    wxTextCtrl* kurz = FindControl<wxTextCtrl>(d, CSchichttypDlg::IDC_KURZ);
    // The field is never left in this test, so both the capitals and the limit of two must take
    // effect during typing.
    kurz->SetFocus();
    // Typed one key at a time; a third character is not taken.
    for (const char* taste : {"n", "x", "y"}) {
      // Puts the caret back at the end before each key, so the order of the letters does not
      // depend on where the field's own rewriting to capitals left it.
      kurz->SetInsertionPointEnd();
      kurz->WriteText(taste);
    }
    EXPECT_EQ(kurz->GetValue(), "NX");
    ClickButton(d, wxID_CANCEL);
  });
}

TEST_F(SchichttypenDlgTest, IncompleteEntriesKeepTheDialogOpen) {
  CSchichttypDlg dlg(nullptr);
  const int ergebnis = RunModal(dlg, [this](wxDialog& d) {
    Eingeben(d, CSchichttypDlg::IDC_KURZ, "N");
    Eingeben(d, CSchichttypDlg::IDC_BEGINN, "22");
    // The answer has to be queued before the click, because the message is raised and answered
    // while ClickButton is still running.
    m_prompt.QueueAnswer(PromptAnswer::Ok);
    ClickButton(d, wxID_OK);
    // An ASSERT inside a lambda returns from the lambda alone; the checks after RunModal still
    // run.
    ASSERT_TRUE(d.IsModal());
    ASSERT_EQ(m_prompt.GetMessages().size(), 1u);
    EXPECT_EQ(m_prompt.GetLastTextUtf8(), "Bitte vervollständigen Sie zunächst die Daten in der Dialogmaske.");
    EXPECT_EQ(m_prompt.GetMessages()[0].icon, PromptIcon::Stop);
    // A description that Windows-1252 cannot write is refused as well.
    Eingeben(d, CSchichttypDlg::IDC_ENDE, "6");
    FindControl<wxTextCtrl>(d, CSchichttypDlg::IDC_BESCHREIBUNG)->ChangeValue(wxString::FromUTF8("Nacht \xE2\x98\xBE"));
    m_prompt.QueueAnswer(PromptAnswer::Ok);
    ClickButton(d, wxID_OK);
    ASSERT_TRUE(d.IsModal());
    EXPECT_EQ(m_prompt.GetMessages().size(), 2u);
    FindControl<wxTextCtrl>(d, CSchichttypDlg::IDC_BESCHREIBUNG)->ChangeValue("Nacht");
    // No answer is queued here: with an encodable description the entries are complete and OK
    // closes the dialog without a message.
    ClickButton(d, wxID_OK);
  });
  EXPECT_EQ(ergebnis, wxID_OK);
  EXPECT_EQ(dlg.GetSchichttyp().GetKurzbezeichnung(), "N ");
  // The shift passes midnight: from 22:00 to 06:00 is eight hours, and no break was entered.
  EXPECT_EQ(dlg.GetSchichttyp().GetDauerText(), "08:00");
}

TEST_F(SchichttypenDlgTest, ListShowsTheShiftTypesAndNewOnesAreAppended) {
  CKelvaranDoc doc;
  // The document's strings are Windows-1252, so the umlauts are single bytes here, while the rows
  // read from the list are compared as UTF-8. SP is added before FR on purpose: the list must sort
  // by short name and not follow the document's order.
  doc.GetDaten().AddSchichttyp(CSchichttyp(CSchichtZeit("SP", "Sp\xE4t", 14, 0, 22, 0, 0, 15)));
  doc.GetDaten().AddSchichttyp(CSchichttyp(CSchichtZeit("FR", "Fr\xFChschicht am Morgen", 6, 0, 14, 0, 0, 30)));
  CSchichttypenDlg dlg(nullptr, doc);
  EXPECT_EQ(dlg.GetTitle(), "Schichttypen festlegen");
  RunModal(dlg, [&doc](wxDialog& d) {
    wxListCtrl* liste = FindControl<wxListCtrl>(d, CSchichttypenDlg::IDC_LISTE);
    ASSERT_NE(liste, nullptr);
    EXPECT_TRUE(liste->HasFlag(wxLC_REPORT) && liste->HasFlag(wxLC_SINGLE_SEL));
    // The edit button exists in the dialog but is hidden.
    EXPECT_FALSE(d.FindWindow(CSchichttypenDlg::IDC_BEARBEITEN)->IsShown());
    ASSERT_EQ(liste->GetColumnCount(), 6);
    wxListItem kopf;
    kopf.SetMask(wxLIST_MASK_TEXT);
    liste->GetColumn(5, kopf);
    EXPECT_EQ(kopf.GetText(), "Schichtdauer");
    // The last column is worked out, not stored by the test: 06:00 to 14:00 less 00:30 gives
    // 07:30, and 14:00 to 22:00 less 00:15 gives 07:45.
    EXPECT_EQ(Zeilen(liste), (Rows{{"FR", "Frühschicht am Morgen", "06:00", "14:00", "00:30", "07:30"},
                                   {"SP", "Spät", "14:00", "22:00", "00:15", "07:45"}}));
    // The column must be at least as wide as its longest description, or the text would be cut
    // off.
    EXPECT_GE(liste->GetColumnWidth(1), liste->GetTextExtent(wxString::FromUTF8("Frühschicht am Morgen")).x);

    // "Neu..." with Abbrechen adds nothing.
    ExpectModal([](wxDialog& neu) { ClickButton(neu, wxID_CANCEL); });
    // The click opens a second modal dialog and returns after that one has closed, which is why
    // its script is set with ExpectModal beforehand.
    ClickButton(d, CSchichttypenDlg::IDC_NEU);
    EXPECT_EQ(liste->GetItemCount(), 2);
    EXPECT_FALSE(doc.IsModified());

    // A second "FR" is allowed: it joins the document and the list.
    ExpectModal([](wxDialog& neu) {
      Eingeben(neu, CSchichttypDlg::IDC_KURZ, "FR");
      Eingeben(neu, CSchichttypDlg::IDC_BEGINN, "5");
      Eingeben(neu, CSchichttypDlg::IDC_ENDE, "13");
      ClickButton(neu, wxID_OK);
    });
    ClickButton(d, CSchichttypenDlg::IDC_NEU);
    // The new FR stands after the old one although it begins earlier, so the begin time plays no
    // part in the order. Its description was filled in from the short name, and without a break
    // 05:00 to 13:00 gives the full 08:00.
    EXPECT_EQ(Zeilen(liste), (Rows{{"FR", "Frühschicht am Morgen", "06:00", "14:00", "00:30", "07:30"},
                                   {"FR", "Frühschicht", "05:00", "13:00", "00:00", "08:00"},
                                   {"SP", "Spät", "14:00", "22:00", "00:15", "07:45"}}));
    ClickButton(d, wxID_OK);  // "Fertig"
  });
  ASSERT_EQ(doc.GetDaten().GetAnzahlSchichttypen(), 3);
  // Index 2 is the new type: the document appends and keeps its own order, whatever the list
  // shows.
  EXPECT_EQ(doc.GetDaten().GetSchichttyp(2).GetBeginn(), (CUhrzeit{5, 0}));
  // The dialog has no part in the demand, so a new type starts with none.
  EXPECT_EQ(doc.GetDaten().GetSchichttyp(2).GetBedarf(0), 0);
  EXPECT_TRUE(doc.IsModified());
  // Look-ups find the first of the name.
  CSchichttyp gefunden;
  ASSERT_TRUE(doc.GetDaten().FindeSchichttyp("FR", gefunden));
  EXPECT_EQ(gefunden.GetBeginn(), (CUhrzeit{6, 0}));
  doc.Modify(false);
}

TEST_F(SchichttypenDlgTest, DocumentCommandOpensTheList) {
  EXPECT_FALSE(CKelvaranDocManager::IstOhneHandler(ID_SCHICHTTYPEN));
  CKelvaranDoc doc;
  wxUpdateUIEvent zustand(ID_SCHICHTTYPEN);
  // ProcessEvent returns true when a handler took the event without skipping it, so this shows
  // that the document itself answers for the command.
  EXPECT_TRUE(doc.ProcessEvent(zustand));
  EXPECT_TRUE(zustand.GetEnabled());

  bool geoeffnet = false;
  ExpectModal([&geoeffnet](wxDialog& d) {
    // The type is noted in a flag and checked after the dialog has closed; OK is clicked whatever
    // the type, so the modal loop ends in either case.
    geoeffnet = dynamic_cast<CSchichttypenDlg*>(&d) != nullptr;
    ClickButton(d, wxID_OK);
  });
  wxCommandEvent befehl(wxEVT_MENU, ID_SCHICHTTYPEN);
  EXPECT_TRUE(doc.ProcessEvent(befehl));
  EXPECT_TRUE(geoeffnet);
  // Opening the list and closing it again without a new type must leave the document unmodified.
  EXPECT_FALSE(doc.IsModified());
}

}  // namespace
