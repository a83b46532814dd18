// The personnel-demand sheet under a display: the document command, both
// pages driven through their controls, the info panel and the files.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include "BedarfIstPage.h"
#include "BedarfSheet.h"
#include "BedarfSollPage.h"
#include "BefehlsIds.h"
#include "Fields.h"
#include "GuiTest.h"
#include "KelvaranDoc.h"
#include "MemoryProfile.h"
#include "RealInput.h"
#include "ScriptedPrompt.h"
#include "StringIds.h"
#include "StringTable.h"
#include "TempFolder.h"
#include "WxText.h"
#include "XWindows.h"
#include "ZeitKonfiguration.h"

namespace {

using S = CBedarfSollModell;
using I = CBedarfIstModell;

// Reads the heading back through a wxListItem. The mask must be set first, because GetColumn fills
// in just the parts that the mask names.
wxString Kopf(wxListCtrl* liste, int spalte) {
  wxListItem kopf;
  kopf.SetMask(wxLIST_MASK_TEXT);
  liste->GetColumn(spalte, kopf);
  return kopf.GetText();
}

// Gives the field's text as CP1252 bytes, so that it compares directly with the document's narrow
// strings, where an umlaut is a single byte.
std::string Text(wxTextCtrl* feld) {
  std::string text;
  ToCp1252(feld->GetValue(), text);
  return text;
}

// Types into a field and leaves it, as a user's click elsewhere would.
void Tippe(wxTextCtrl* feld, const wxString& text) {
  EnterField(*feld);
  feld->SetValue(text);
  LeaveField(*feld);
  Settle();
}

void Klick(wxWindow* seite, int id) {
  ClickButton(*seite, id);
  Settle();
}

CBedarfSheet& Sheet(wxDialog& d) {
  auto* sheet = dynamic_cast<CBedarfSheet*>(&d);
  EXPECT_NE(sheet, nullptr);
  return *sheet;
}

// The constructor body runs after the members are set up and the destructor body before they are
// torn down, so the document lives entirely within the profile scope and the scripted prompt.
class BedarfSheetTest : public ::testing::Test {
 protected:
  BedarfSheetTest() {
    CZeitKonfiguration::Vergiss();
    m_doc = new CKelvaranDoc;
    CKelvaranDaten& d = m_doc->GetDaten();
    // Runs from 6:00 to 14:00 with a break of 0:30, which gives the 07:30 that the actual page
    // shows. The short name is padded to two characters. A hex escape swallows each hex digit that
    // follows it; \xFC ends correctly here because h is not one.
    CSchichttyp frueh(CSchichtZeit("F ", "Fr\xFChschicht", 6, 0, 14, 0, 0, 30));
    for (int t = 0; t < 5; ++t) frueh.SetBedarf(t, 2);
    d.AddSchichttyp(frueh);
    d.SetWochenZeilen(std::vector<CWochenZeile>(4));
    // Operating hours from Monday to Sunday, weeks of absence, weekly hours, gross factor and
    // workplaces. Five days of 16 hours make the sum of 80.00 that the tests expect.
    d.SetBedarfWerte({{16, 16, 16, 16, 16, 0, 0}, 6, 38.5, 2.35, 3});
    d.SetHinweise("Leitstand");
  }
  ~BedarfSheetTest() override {
    // A test that presses OK leaves the document marked as modified, so the flag is cleared before
    // the document goes.
    m_doc->Modify(false);
    delete m_doc;
    CZeitKonfiguration::Vergiss();
  }

  CMemoryProfile m_profil;
  // Must stay below m_profil: members are built in order of declaration and destroyed in reverse,
  // so the scope never outlives the profile it refers to.
  CProfileScope m_profilScope{m_profil};
  CScriptedPrompt m_prompt;
  CTempFolder m_ordner;
  CKelvaranDoc* m_doc;
};

}  // namespace

TEST_F(BedarfSheetTest, CommandShowsTheDocumentAndOkTakesTheTargetValues) {
  wxUpdateUIEvent zustand(ID_BEDARF_ERMITTELN);
  ASSERT_TRUE(m_doc->ProcessEvent(zustand));
  EXPECT_TRUE(zustand.GetEnabled());

  // The lambda has to be in place before the command is sent, because the command returns only
  // once the dialog has closed.
  ExpectModal([](wxDialog& d) {
    CBedarfSheet& sheet = Sheet(d);
    std::string titel;
    ToCp1252(d.GetTitle(), titel);
    EXPECT_EQ(titel, "\"Bedarfsermittlung\"");
    CBedarfSollPage& soll = sheet.GetSollPage();
    EXPECT_EQ(sheet.GetAktiveSeite(), &soll);
    EXPECT_EQ(sheet.GetInfo().GetNummer(), 6);
    EXPECT_EQ(Text(soll.GetFeld(S::kBeschreibung)), "Leitstand");
    EXPECT_EQ(Text(soll.GetFeld(S::kSumme)), "80.00");
    EXPECT_EQ(Text(soll.GetFeld(S::kBrutto)), "2.35");
    // Net is the sum over the weekly hours: 80 / 38.5 = 2.08.
    EXPECT_EQ(Text(soll.GetFeld(S::kNetto)), "2.08");
    // The gross factor times the workplaces, rounded to a whole number: 2.35 * 3 = 7.05 gives 7.
    // The hours per employee follow from that: 80 * 3 / 7 = 34.29.
    EXPECT_EQ(Text(soll.GetFeld(S::kMitarbeiter)), "7");
    EXPECT_EQ(Text(soll.GetFeld(S::kStunden)), "34.29");
    wxListCtrl* liste = soll.GetVarianten();
    ASSERT_EQ(liste->GetColumnCount(), 3);
    EXPECT_EQ(Kopf(liste, 1), wxString::FromUTF8("Arbeitspl\xC3\xA4tze"));
    ASSERT_GE(liste->GetItemCount(), 4);
    EXPECT_EQ(liste->GetItemText(2, 0), "5");
    // The hours fit two workplaces shared by five employees: 80 * 2 / 5 = 32.
    EXPECT_EQ(liste->GetItemText(2, 2), "32.00");
    EXPECT_FALSE(soll.GetFeld(S::kSumme)->IsEditable());
    // The print button exists on the page but is hidden, so FindWindow still finds it.
    EXPECT_FALSE(soll.FindWindow(CBedarfSollPage::IDC_DRUCKEN)->IsShown());

    // Offset 5 from Monday is Saturday. The minus sign is dropped, so the sum rises from 80 to 88.
    Tippe(soll.GetFeld(S::kMontag + 5), "-8");
    EXPECT_EQ(Text(soll.GetFeld(S::kMontag + 5)), "8.00");
    EXPECT_EQ(Text(soll.GetFeld(S::kSumme)), "88.00");
    Tippe(soll.GetFeld(S::kArbeitsplaetze), "4");
    // The gross factor stays at 2.35 although the hours have changed: 2.35 * 4 = 9.4 gives 9.
    EXPECT_EQ(Text(soll.GetFeld(S::kMitarbeiter)), "9");
    Tippe(soll.GetFeld(S::kBeschreibung), wxString::FromUTF8("Pf\xC3\xB6rtner"));
    ClickButton(d, wxID_OK);
  });
  wxCommandEvent befehl(wxEVT_MENU, ID_BEDARF_ERMITTELN);
  ASSERT_TRUE(m_doc->ProcessEvent(befehl));

  const CBedarfWerte& werte = m_doc->GetDaten().GetBedarfWerte();
  EXPECT_DOUBLE_EQ(werte.betriebsstunden[5], 8.0);
  EXPECT_EQ(werte.arbeitsplaetze, 4);
  EXPECT_DOUBLE_EQ(werte.wochenstunden, 38.5);
  // The text typed as UTF-8 reaches the document as CP1252, with the umlaut as one byte.
  EXPECT_EQ(m_doc->GetDaten().GetHinweise(), "Pf\xF6rtner");
  EXPECT_TRUE(m_doc->IsModified());
  // The shift types and weeks stay the document's.
  EXPECT_EQ(m_doc->GetDaten().GetAnzahlSchichttypen(), 1);
  EXPECT_EQ(m_doc->GetDaten().GetAnzahlWochen(), 4);
}

TEST_F(BedarfSheetTest, CancelLeavesTheDocumentAlone) {
  // A copy, not a reference: a reference would follow the document and the comparison below could
  // not fail.
  const CBedarfWerte vorher = m_doc->GetDaten().GetBedarfWerte();
  ExpectModal([](wxDialog& d) {
    // Tippe also leaves the field, so the page has already taken the 12 when Cancel is pressed.
    // Even so, nothing may reach the document.
    Tippe(Sheet(d).GetSollPage().GetFeld(S::kFehlwochen), "12");
    ClickButton(d, wxID_CANCEL);
  });
  m_doc->BedarfErmitteln();
  EXPECT_EQ(m_doc->GetDaten().GetBedarfWerte(), vorher);
  EXPECT_EQ(m_doc->GetDaten().GetHinweise(), "Leitstand");
  EXPECT_FALSE(m_doc->IsModified());
}

TEST_F(BedarfSheetTest, ActualPageShowsTheDocumentsShiftsReadOnly) {
  ExpectModal([](wxDialog& d) {
    CBedarfSheet& sheet = Sheet(d);
    CBedarfIstPage& ist = sheet.GetIstPage();
    // The page is set up only when it is first shown, so its controls are not read before the
    // switch.
    EXPECT_FALSE(ist.IstInitialisiert());
    // SetSelection sends the page-change events, which ChangeSelection would not. The info panel's
    // number, 6 for the target page and 7 for this one, changes with the page.
    sheet.GetBookCtrl()->SetSelection(1);
    Settle();
    EXPECT_EQ(sheet.GetAktiveSeite(), &ist);
    EXPECT_EQ(sheet.GetInfo().GetNummer(), 7);
    ASSERT_TRUE(ist.IstInitialisiert());
    wxListCtrl* liste = ist.GetListe();
    ASSERT_EQ(liste->GetColumnCount(), 12);
    EXPECT_EQ(Kopf(liste, 4), "Dauer");
    // One row for the document's shift type and one blank entry row after it.
    ASSERT_EQ(liste->GetItemCount(), 2);
    EXPECT_EQ(liste->GetItemText(0, 0), "F ");
    EXPECT_EQ(liste->GetItemText(0, 4), "07:30");
    EXPECT_EQ(liste->GetItemText(1, 0), " ");
    EXPECT_NE(liste->GetItemState(0, wxLIST_STATE_SELECTED), 0);
    EXPECT_EQ(Text(ist.GetFeld(I::kSchicht)), "F ");
    EXPECT_FALSE(ist.GetFeld(I::kSchicht)->IsEditable());
    EXPECT_FALSE(ist.GetFeld(I::kMontag)->IsEditable());
    // The number of weeks stays editable even when the shifts come from the document.
    EXPECT_TRUE(ist.GetFeld(I::kWochen)->IsEditable());
    EXPECT_EQ(Text(ist.GetFeld(I::kWochen)), "4");
    EXPECT_EQ(Text(ist.GetBetriebszeit()), "37.50");
    // Five shifts of 7.5 hours with two people each make 75 hours, spread over 4 weeks: 18.75.
    EXPECT_EQ(Text(ist.GetWochenarbeitszeit()), "18.75");
    Tippe(ist.GetFeld(I::kWochen), "0");
    // With zero weeks there is nothing to divide by, so the field stays empty.
    EXPECT_EQ(Text(ist.GetWochenarbeitszeit()), "");

    // Back to the target page: the rows became the page's shift types.
    sheet.GetBookCtrl()->SetSelection(0);
    Settle();
    EXPECT_EQ(sheet.GetInfo().GetNummer(), 6);
    // The blank entry row does not become a shift type.
    ASSERT_EQ(ist.GetModell().GetSchichttypen().size(), 1u);
    EXPECT_EQ(ist.GetModell().GetSchichttypen()[0].GetKurzbezeichnung(), "F ");
    ClickButton(d, wxID_OK);
  });
  m_doc->BedarfErmitteln();
  // The 0 typed on the actual page stays there: OK leaves the document's weeks as they were.
  EXPECT_EQ(m_doc->GetDaten().GetAnzahlWochen(), 4);
}

TEST_F(BedarfSheetTest, ActualPageEntersRowsAndKeepsThemInAFile) {
  CBedarfSheet sheet(LoadString(IDS_BEDARFSERMITTLUNG), nullptr, 1);
  // Default data holds no shift types, so here the rows can be entered by hand.
  sheet.LadeAusDokument(CKelvaranDaten());
  const auto pfad = m_ordner.Path() / "ist.BID";
  m_prompt.QueueFile(pfad);
  // The same path is queued twice, once for saving and once for loading; each file dialog uses up
  // one entry.
  m_prompt.QueueFile(pfad);
  RunModal(sheet, [&pfad](wxDialog& d) {
    CBedarfSheet& s = Sheet(d);
    Settle();  // the sheet opens on the actual page
    CBedarfIstPage& ist = s.GetIstPage();
    EXPECT_EQ(s.GetAktiveSeite(), &ist);
    EXPECT_EQ(s.GetInfo().GetNummer(), 7);
    EXPECT_TRUE(ist.GetFeld(I::kSchicht)->IsEditable());
    // A single small letter is turned into a capital and padded to two characters.
    Tippe(ist.GetFeld(I::kSchicht), "f");
    EXPECT_EQ(Text(ist.GetFeld(I::kSchicht)), "F ");
    Tippe(ist.GetFeld(I::kBeginn), "6");
    Tippe(ist.GetFeld(I::kEnde), "14");
    // Times may be typed short: a bare number counts as hours, and a leading colon means minutes
    // only.
    Tippe(ist.GetFeld(I::kPause), ":30");
    EXPECT_EQ(Text(ist.GetFeld(I::kDauer)), "07:30");
    for (int t = 0; t < 5; ++t) Tippe(ist.GetFeld(I::kMontag + t), "2");
    Tippe(ist.GetFeld(I::kWochen), "4");
    wxListCtrl* liste = ist.GetListe();
    // Filling the entry row adds a new blank one below it.
    ASSERT_EQ(liste->GetItemCount(), 2);
    EXPECT_EQ(liste->GetItemText(0, 4), "07:30");
    EXPECT_EQ(liste->GetItemText(0, 9), "2");
    EXPECT_EQ(Text(ist.GetWochenarbeitszeit()), "18.75");

    Klick(&ist, CBedarfIstPage::IDC_SPEICHERN);
    // New empties the list and the weeks, so what appears after loading can only have come from
    // the file.
    Klick(&ist, CBedarfIstPage::IDC_NEU);
    EXPECT_EQ(liste->GetItemCount(), 1);
    EXPECT_EQ(Text(ist.GetFeld(I::kWochen)), "0");
    Klick(&ist, CBedarfIstPage::IDC_LADEN);
    ASSERT_EQ(liste->GetItemCount(), 2);
    EXPECT_EQ(liste->GetItemText(0, 0), "F ");
    EXPECT_EQ(Text(ist.GetFeld(I::kWochen)), "4");
    EXPECT_EQ(Text(ist.GetWochenarbeitszeit()), "18.75");

    // A click on the entry row shows it.
    ist.KlickeZeile(1);
    EXPECT_EQ(Text(ist.GetFeld(I::kSchicht)), " ");
    EXPECT_NE(liste->GetItemState(1, wxLIST_STATE_SELECTED), 0);
    EXPECT_TRUE(std::filesystem::exists(pfad));
    ClickButton(d, wxID_CANCEL);
  });
  ASSERT_EQ(m_prompt.GetFileRequests().size(), 2u);
  EXPECT_EQ(m_prompt.GetFileRequests()[0].defaultExtension, "BID");
}

TEST_F(BedarfSheetTest, TargetPageLoadsAFileAndRefusesAForeignOne) {
  CTempFolder ordner;
  {
    CBedarfSollModell quelle;
    quelle.LadeAusDokument(m_doc->GetDaten());
    ASSERT_TRUE(quelle.SpeichereDatei(ordner.Path() / "a.BSD"));
    CBedarfIstModell ist;
    // An empty model is enough, since the file only has to be of the other page's format.
    ASSERT_TRUE(ist.SpeichereDatei(ordner.Path() / "b.BID"));
  }
  CBedarfSheet sheet(LoadString(IDS_BEDARFSERMITTLUNG), nullptr);
  m_prompt.QueueFile(ordner.Path() / "a.BSD");
  m_prompt.QueueFile(ordner.Path() / "b.BID");
  // Answers the message that the second file raises.
  m_prompt.QueueAnswer(PromptAnswer::Ok);
  RunModal(sheet, [](wxDialog& d) {
    CBedarfSollPage& soll = Sheet(d).GetSollPage();
    EXPECT_EQ(Text(soll.GetFeld(S::kSumme)), "0.00");
    Klick(&soll, CBedarfSollPage::IDC_LADEN);
    EXPECT_EQ(Text(soll.GetFeld(S::kSumme)), "80.00");
    EXPECT_EQ(Text(soll.GetFeld(S::kMitarbeiter)), "7");
    EXPECT_GE(soll.GetVarianten()->GetItemCount(), 4);
    Klick(&soll, CBedarfSollPage::IDC_LADEN);
    // The refused file leaves the values of the first one in place.
    EXPECT_EQ(Text(soll.GetFeld(S::kSumme)), "80.00");
    Klick(&soll, CBedarfSollPage::IDC_NEU);
    // After New the sum is empty, unlike the 0.00 of a freshly opened sheet.
    EXPECT_EQ(Text(soll.GetFeld(S::kSumme)), "");
    EXPECT_EQ(soll.GetVarianten()->GetItemCount(), 0);
    EXPECT_EQ(Text(soll.GetFeld(S::kNetto)), "0.00");
    ClickButton(d, wxID_CANCEL);
  });
  ASSERT_EQ(m_prompt.GetMessages().size(), 1u);
  EXPECT_EQ(m_prompt.GetMessages()[0].text, "Ung\xFCltiges Dateiformat.");
  EXPECT_EQ(m_prompt.GetMessages()[0].icon, PromptIcon::Stop);
}

TEST_F(BedarfSheetTest, OnItsFirstShowThePanelStandsBesideTheSheet) {
  CBedarfSheet sheet(LoadString(IDS_BEDARFSERMITTLUNG), nullptr);
  sheet.LadeAusDokument(m_doc->GetDaten());
  RunModal(sheet, [](wxDialog& d) {
    ASSERT_TRUE(ShowActive(d));
    wxWindow* panel = Sheet(d).GetInfo().GetFenster();
    ASSERT_NE(panel, nullptr);
    // Where the window manager shows both, once both are mapped at their size.
    const auto frei = [&] {
      const CXWindow s = XWindowTitled(d.GetTitle().utf8_string());
      const CXWindow p = XWindowTitled("Info");
      // An id of 0 means that the window was not found. The width check keeps a sheet that has not
      // reached its size from passing as free of overlap.
      return s.id != 0 && p.id != 0 && s.area.width > 100 && !s.outer.Intersects(p.outer);
    };
    EXPECT_TRUE(SettleUntil(frei));
    // Looked up again because the lambda keeps its own copies, and a failure should print the
    // actual positions.
    const CXWindow s = XWindowTitled(d.GetTitle().utf8_string());
    const CXWindow p = XWindowTitled("Info");
    EXPECT_FALSE(s.outer.Intersects(p.outer)) << "sheet " << s.outer.x << "," << s.outer.y << " " << s.outer.width
                                              << "x" << s.outer.height << ", panel " << p.outer.x << "," << p.outer.y;
    ClickButton(d, wxID_CANCEL);
  });
}

TEST_F(BedarfSheetTest, AGermanCommaIsTakenAndAWordIsRefusedWithAMessage) {
  CBedarfSheet sheet(LoadString(IDS_BEDARFSERMITTLUNG), nullptr);
  sheet.LadeAusDokument(m_doc->GetDaten());
  RunModal(sheet, [this](wxDialog& d) {
    ASSERT_TRUE(ShowActive(d));
    CBedarfSollPage& soll = Sheet(d).GetSollPage();
    wxTextCtrl& stunden = *soll.GetFeld(S::kWochenstunden);
    wxTextCtrl& fehlwochen = *soll.GetFeld(S::kFehlwochen);
    EXPECT_EQ(Text(&stunden), "38.50");
    TypeOver(stunden, "40");
    EXPECT_EQ(Text(&stunden), "40.00");
    // 80 / 40 = 2.00, so the net value follows as soon as the field is left.
    EXPECT_EQ(Text(soll.GetFeld(S::kNetto)), "2.00");
    // 38,5 as a German planner types it.
    TypeOver(stunden, "38,5");
    EXPECT_TRUE(SettleUntil([&] { return Text(&stunden) == "38.50"; }));
    EXPECT_EQ(Text(soll.GetFeld(S::kNetto)), "2.08");
    EXPECT_TRUE(m_prompt.GetMessages().empty());
    TypeOver(fehlwochen, "6,5");
    EXPECT_EQ(Text(&fehlwochen), "6.50");

    // A word: the message, the value before, the focus back in the field.
    m_prompt.QueueAnswer(PromptAnswer::Ok);
    TypeOver(stunden, "viel");
    ASSERT_TRUE(SettleUntil([this] { return m_prompt.GetMessages().size() == 1; }));
    EXPECT_EQ(m_prompt.GetLastTextUtf8(), "Geben Sie bitte eine Zahl ein, zum Beispiel 38,5.");
    EXPECT_EQ(Text(&stunden), "38.50");
    // The focus may return only after the message has closed, so the test waits for it.
    EXPECT_TRUE(SettleUntil([&] { return wxWindow::FindFocus() == &stunden; }));
    // The whole value is selected, so the next input replaces it.
    EXPECT_EQ(stunden.GetStringSelection(), "38.50");
    EXPECT_EQ(Text(soll.GetFeld(S::kNetto)), "2.08");
    ClickButton(d, wxID_OK);
  });
  // This sheet was opened without the document's command, so the test hands the values over
  // itself.
  sheet.GetSollPage().UebergibDokument(m_doc->GetDaten());
  EXPECT_DOUBLE_EQ(m_doc->GetDaten().GetBedarfWerte().wochenstunden, 38.5);
  EXPECT_DOUBLE_EQ(m_doc->GetDaten().GetBedarfWerte().fehlwochen, 6.5);
}
