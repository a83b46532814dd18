// The free/extra-shift calculator's dialog, without and with a document, and
// the document's command that opens it.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "BefehlsIds.h"
#include "Fields.h"
#include "FreiBringDlg.h"
#include "GuiTest.h"
#include "KelvaranDoc.h"
#include "MemoryProfile.h"
#include "RealInput.h"
#include "ScriptedPrompt.h"
#include "ZeitKonfiguration.h"

namespace {

using D = CFreiBringDlg;

// The three modes have consecutive ids from IDC_MODUS on: 0 is gross, 1 net and 2 manual entry.
wxRadioButton* Radio(wxDialog& d, int modus) { return FindControl<wxRadioButton>(d, D::IDC_MODUS + modus); }
wxComboBox* Box(wxDialog& d) { return FindControl<wxComboBox>(d, D::IDC_SCHICHTLAENGE); }

// The entries offered in the drop-down, not the text in its edit field, which can differ from all
// of them.
std::vector<std::string> Liste(wxDialog& d) {
  std::vector<std::string> liste;
  for (const wxString& s : Box(d)->GetStrings()) liste.push_back(s.utf8_string());
  return liste;
}

// ChangeValue sends no text event, so leaving the field is what makes the dialog take the value.
void Tippe(wxDialog& d, int id, const wxString& text) {
  FindControl<wxTextCtrl>(d, id)->ChangeValue(text);
  LeaveField(d, id);
}

// SetValue on a radio button sends no event, so the one a click would cause is built and processed
// here. Without it the button would change but the dialog would not hear of it.
void Klicke(wxRadioButton* radio) {
  radio->SetValue(true);
  wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
  event.SetEventObject(radio);
  event.SetInt(1);
  radio->GetEventHandler()->ProcessEvent(event);
}

// Selecting by code sends no event either. The index is read after the selection is set, so that
// the event carries the new entry.
void Waehle(wxComboBox* box, const wxString& eintrag) {
  box->SetStringSelection(eintrag);
  wxCommandEvent event(wxEVT_COMBOBOX, box->GetId());
  event.SetEventObject(box);
  event.SetInt(box->GetSelection());
  box->GetEventHandler()->ProcessEvent(event);
  // The calculation comes with the posted "Berechnen".
  wxTheApp->ProcessPendingEvents();
}

// Gives each test its own profile and prompt. CZeitKonfiguration is reset before and after the
// test, so no state in it passes from one test to the next; both calls run while the profile scope
// exists, since members are built before the constructor's body and destroyed after the
// destructor's.
class FreiBringDlgTest : public ::testing::Test {
 protected:
  FreiBringDlgTest() { CZeitKonfiguration::Vergiss(); }
  ~FreiBringDlgTest() override { CZeitKonfiguration::Vergiss(); }

  // Gross 39.75 h, net 37.50 h a week; "FR" 8.00/7.50 h, "NA" 8.00/7.00 h.
  static void Fuelle(CKelvaranDaten& d) {
    // 6:00 to 14:00 is 8.00 h gross; the last two numbers, 0 h 30 min, are the break that leaves
    // 7.50 h net. The night shift below runs past midnight and loses 1 h 0 min.
    CSchichttyp frueh(CSchichtZeit("FR", "Fr\xFCh", 6, 0, 14, 0, 0, 30));
    for (int t = 0; t < 5; ++t) frueh.SetBedarf(t, 1);
    d.AddSchichttyp(frueh);
    CSchichttyp nacht(CSchichtZeit("NA", "Nacht", 22, 0, 6, 0, 1, 0));
    nacht.SetBedarf(6, 2);
    d.AddSchichttyp(nacht);
    // Two characters for each of the seven days, with "* " for a day off: five early shifts in the
    // first week, two nights at the end of the second.
    const std::string a = "FRFRFRFRFR* * ", b = "* * * * * NANA";
    d.SetWochenZeilen({CWochenZeile(a), CWochenZeile(b)});
    CSchichtplan plan;
    plan.SetTitel("1", 1);
    for (int w = 0; w < 2; ++w) {
      CSchichtplanWoche woche{CWochenZeile(w == 0 ? a : b)};
      // Both weeks carry 37.5 h, so the net mean is 37.50. The gross figure fits the breaks: 5 x
      // 0.5 h and 2 x 1 h make 4.5 h in two weeks, 2.25 h a week, and 37.50 + 2.25 = 39.75.
      woche.GetStatistik().Setze(37.5, 0, 0, 0, 5);
      plan.SetWoche(w, woche);
    }
    d.AddPlan(plan);
    // Comes last, when the shift types, rows and plan it can draw on are all in place.
    d.BerechneMittelwerte();
  }

  CMemoryProfile m_profil;
  // Initialised from m_profil, so it has to be declared after it; it is also destroyed first.
  CProfileScope m_profilScope{m_profil};
  CScriptedPrompt m_prompt;
};

}  // namespace

TEST_F(FreiBringDlgTest, WithoutADocumentOnlyManualEntry) {
  CFreiBringDlg dlg(nullptr);
  const int result = RunModal(dlg, [](wxDialog& d) {
    EXPECT_EQ(d.GetTitle(), "Frei-/Bringschichtenrechner");
    EXPECT_FALSE(Radio(d, 0)->IsEnabled());
    EXPECT_FALSE(Radio(d, 1)->IsEnabled());
    EXPECT_TRUE(Radio(d, 2)->IsEnabled());
    EXPECT_TRUE(Radio(d, 2)->GetValue());
    EXPECT_TRUE(FindControl<wxTextCtrl>(d, D::IDC_PLAN_STUNDEN)->IsEnabled());
    EXPECT_EQ(FieldText(d, D::IDC_PLAN_STUNDEN), "");
    EXPECT_EQ(FieldText(d, D::IDC_TARIF_STUNDEN), "38.00");
    EXPECT_EQ(FieldText(d, D::IDC_WOCHEN), "52.18");
    EXPECT_TRUE(Liste(d).empty());
    EXPECT_EQ(FieldText(d, D::IDC_ZEILE1), "");
    EXPECT_EQ(FieldText(d, D::IDC_ZEILE2), "");
    EXPECT_FALSE(FindControl<wxTextCtrl>(d, D::IDC_ZEILE1)->IsEditable());
    EXPECT_FALSE(d.FindWindow(D::IDC_BERECHNEN)->IsShown());

    // Leaving a field calculates.
    Tippe(d, D::IDC_PLAN_STUNDEN, "38,5");
    // Hours a week times weeks: 38.5 x 52.18 = 2008.93 against 38 x 52.18 = 1982.84. The second
    // line stays empty as long as no shift length is given.
    EXPECT_EQ(FieldText(d, D::IDC_ZEILE1), "Ist: 2008.93 Std. - Soll: 1982.84 Std. -> 26.09 Std.");
    EXPECT_EQ(FieldText(d, D::IDC_ZEILE2), "");
    Box(d)->ChangeValue("8");
    LeaveField(*Box(d));
    // The difference divided by the shift length, rounded to the nearest whole number: 26.09 / 8 =
    // 3.26 gives 3. With 40 h below it is -78.27 / 8 = -9.78, so 10 shifts, and the negative sign
    // turns them into "Bringschichten".
    EXPECT_EQ(FieldText(d, D::IDC_ZEILE2), "Anzahl Freischichten: 3");
    Tippe(d, D::IDC_TARIF_STUNDEN, "40");
    EXPECT_EQ(FieldText(d, D::IDC_ZEILE2), "Anzahl Bringschichten: 10");
    Tippe(d, D::IDC_WOCHEN, "0");
    EXPECT_EQ(FieldText(d, D::IDC_ZEILE1), "");
    EXPECT_EQ(FieldText(d, D::IDC_ZEILE2), "");
    // "Berechnen" does the same; the weeks take a decimal comma too.
    FindControl<wxTextCtrl>(d, D::IDC_WOCHEN)->ChangeValue("52,18");
    // The button is hidden, so its event is sent straight to the dialog. ChangeValue alone has not
    // calculated anything.
    wxCommandEvent berechnen(wxEVT_BUTTON, D::IDC_BERECHNEN);
    d.ProcessWindowEvent(berechnen);
    EXPECT_EQ(FieldText(d, D::IDC_ZEILE1), "Ist: 2008.93 Std. - Soll: 2087.20 Std. -> -78.27 Std.");
    ClickButton(d, wxID_OK);
  });
  EXPECT_EQ(result, wxID_OK);
  EXPECT_EQ(dlg.GetWerte().modus, CFreiBringRechner::kManuell);
}

TEST_F(FreiBringDlgTest, ADocumentOffersItsHoursAndShiftLengths) {
  CKelvaranDoc doc;
  Fuelle(doc.GetDaten());
  CFreiBringDlg dlg(nullptr);
  // Set before the dialog is run; with a document it starts in gross mode instead of manual.
  dlg.SetDokument(&doc);
  RunModal(dlg, [](wxDialog& d) {
    EXPECT_TRUE(Radio(d, 0)->GetValue());
    EXPECT_TRUE(Radio(d, 1)->IsEnabled());
    EXPECT_FALSE(FindControl<wxTextCtrl>(d, D::IDC_PLAN_STUNDEN)->IsEnabled());
    EXPECT_EQ(FieldText(d, D::IDC_PLAN_STUNDEN), "39.75");
    EXPECT_EQ(Liste(d), (std::vector<std::string>{"8.00 (FR)", "8.00 (NA)"}));
    EXPECT_EQ(FieldText(d, D::IDC_ZEILE1), "Ist: 2074.16 Std. - Soll: 1982.84 Std. -> 91.32 Std.");
    EXPECT_EQ(FieldText(d, D::IDC_ZEILE2), "");

    // Choosing a length calculates with it.
    Waehle(Box(d), "8.00 (NA)");
    EXPECT_EQ(Box(d)->GetValue(), "8.00 (NA)");
    // 91.32 / 8 = 11.4, so 11.
    EXPECT_EQ(FieldText(d, D::IDC_ZEILE2), "Anzahl Freischichten: 11");

    // Netto: the net hours and lengths; the chosen text stays.
    Klicke(Radio(d, 1));
    EXPECT_EQ(FieldText(d, D::IDC_PLAN_STUNDEN), "37.50");
    EXPECT_FALSE(FindControl<wxTextCtrl>(d, D::IDC_PLAN_STUNDEN)->IsEnabled());
    // In order of length, so "NA" now stands before "FR", although it was added second.
    EXPECT_EQ(Liste(d), (std::vector<std::string>{"7.00 (NA)", "7.50 (FR)"}));
    EXPECT_EQ(Box(d)->GetValue(), "8.00 (NA)");
    // The kept text still counts with its 8.00 h, although the list no longer offers it: 26.09 / 8
    // = 3.26. Choosing 7.00 h below gives 3.73, hence 4.
    EXPECT_EQ(FieldText(d, D::IDC_ZEILE2), "Anzahl Bringschichten: 3");
    Waehle(Box(d), "7.00 (NA)");
    EXPECT_EQ(FieldText(d, D::IDC_ZEILE2), "Anzahl Bringschichten: 4");

    // Manuell: the hours can be typed, the list is gone.
    Klicke(Radio(d, 2));
    EXPECT_TRUE(FindControl<wxTextCtrl>(d, D::IDC_PLAN_STUNDEN)->IsEnabled());
    EXPECT_TRUE(Liste(d).empty());
    Tippe(d, D::IDC_PLAN_STUNDEN, "40");
    // Emptying the list leaves the chosen 7.00 h in force: 40 x 52.18 - 1982.84 = 104.36, and
    // 104.36 / 7 = 14.9.
    EXPECT_EQ(FieldText(d, D::IDC_ZEILE2), "Anzahl Freischichten: 15");

    // Back to Brutto: the document's hours again.
    Klicke(Radio(d, 0));
    EXPECT_EQ(FieldText(d, D::IDC_PLAN_STUNDEN), "39.75");
    EXPECT_EQ(FieldText(d, D::IDC_ZEILE2), "Anzahl Freischichten: 13");
    ClickButton(d, wxID_OK);
  });
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(FreiBringDlgTest, TextWindows1252CannotHoldIsRefusedAndTheValueKept) {
  CFreiBringDlg dlg(nullptr);
  RunModal(dlg, [this](wxDialog& d) {
    // A valid value first, so that the result line at the end shows the calculation going on with
    // the kept 38.00.
    Tippe(d, D::IDC_PLAN_STUNDEN, "36");
    Tippe(d, D::IDC_TARIF_STUNDEN, wxString::FromUTF8("38\xCE\xA9"));  // a Greek capital omega
    EXPECT_TRUE(m_prompt.GetMessages().empty());                       // not inside the focus change
    // The answer has to be queued before the pending events run, as the message appears during
    // that call.
    m_prompt.QueueAnswer(PromptAnswer::Ok);
    wxTheApp->ProcessPendingEvents();
    ASSERT_EQ(m_prompt.GetMessages().size(), 1u);
    EXPECT_EQ(m_prompt.GetLastTextUtf8(), "Der Text enthält Zeichen, die nicht gespeichert werden können.");
    EXPECT_EQ(FieldText(d, D::IDC_TARIF_STUNDEN), "38.00");
    EXPECT_EQ(FieldText(d, D::IDC_ZEILE1), "Ist: 1878.48 Std. - Soll: 1982.84 Std. -> -104.36 Std.");
    ClickButton(d, wxID_OK);
  });
}

TEST_F(FreiBringDlgTest, TheDocumentsCommandOpensItWithTheDocument) {
  CKelvaranDoc doc;
  Fuelle(doc.GetDaten());
  // Registered before the command is sent, because ProcessEvent returns only after the modal
  // dialog has been closed.
  ExpectModal([](wxDialog& d) {
    EXPECT_EQ(d.GetTitle(), "Frei-/Bringschichtenrechner");
    EXPECT_TRUE(Radio(d, 0)->GetValue());
    EXPECT_EQ(FieldText(d, D::IDC_PLAN_STUNDEN), "39.75");
    ClickButton(d, wxID_OK);
  });
  wxCommandEvent event(wxEVT_MENU, ID_FREI_BRING_RECHNER);
  EXPECT_TRUE(doc.ProcessEvent(event));
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(FreiBringDlgTest, TypedDecimalCommasCountAndAWordIsRefused) {
  CFreiBringDlg dlg(nullptr);
  RunModal(dlg, [this](wxDialog& d) {
    ASSERT_TRUE(ShowActive(d));
    auto& plan = *FindControl<wxTextCtrl>(d, D::IDC_PLAN_STUNDEN);
    auto& tarif = *FindControl<wxTextCtrl>(d, D::IDC_TARIF_STUNDEN);
    auto& wochen = *FindControl<wxTextCtrl>(d, D::IDC_WOCHEN);
    TypeOver(plan, "38,5");
    EXPECT_EQ(FieldText(d, D::IDC_ZEILE1), "Ist: 2008.93 Std. - Soll: 1982.84 Std. -> 26.09 Std.");
    TypeOver(tarif, "36,5");
    EXPECT_EQ(FieldText(d, D::IDC_ZEILE1), "Ist: 2008.93 Std. - Soll: 1904.57 Std. -> 104.36 Std.");
    // The same number as the default, but with a comma. The field keeps the text as typed, which
    // is how the checks below can tell that it is this entry that comes back.
    TypeOver(wochen, "52,18");
    TypeOver(*Box(d), "8,5");
    EXPECT_EQ(FieldText(d, D::IDC_ZEILE2), "Anzahl Freischichten: 12");  // 104.36 / 8.5 = 12.28
    EXPECT_TRUE(m_prompt.GetMessages().empty());

    // A word in the weeks: the message, the weeks before, the focus back.
    m_prompt.QueueAnswer(PromptAnswer::Ok);
    TypeOver(wochen, "viele");
    // The message comes some time after the keys, so the test waits for it; the focus is waited
    // for in the same way.
    ASSERT_TRUE(SettleUntil([this] { return m_prompt.GetMessages().size() == 1; }));
    EXPECT_EQ(m_prompt.GetLastTextUtf8(), "Geben Sie bitte eine Zahl ein, zum Beispiel 38,5.");
    EXPECT_EQ(FieldText(d, D::IDC_WOCHEN), "52,18");
    EXPECT_TRUE(SettleUntil([&] { return wxWindow::FindFocus() == &wochen; }));
    EXPECT_EQ(wochen.GetStringSelection(), "52,18");
    EXPECT_EQ(FieldText(d, D::IDC_ZEILE1), "Ist: 2008.93 Std. - Soll: 1904.57 Std. -> 104.36 Std.");
    ClickButton(d, wxID_OK);
  });
  // The values hold the field's text, comma included, and not a converted number.
  EXPECT_EQ(dlg.GetWerte().wochen, "52,18");
}
