// The input wizard on a document: what it shows, what "Fertig stellen"
// writes back and computes, the cancel question and its loop, and the whole
// road from New in the running application to the plans in the view.
#include <chrono>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "BefehlsIds.h"
#include "BerechnungDlg.h"
#include "BerechnungsTestDokument.h"
#include "FertigPage.h"
#include "Fields.h"
#include "GrunddatenPage.h"
#include "GuiTest.h"
#include "KelvaranApp.h"
#include "KelvaranDoc.h"
#include "KelvaranDocManager.h"
#include "KelvaranTestApp.h"
#include "KelvaranView.h"
#include "KriterienPage.h"
#include "MainFrame.h"
#include "MemoryProfile.h"
#include "RealInput.h"
#include "SchichtSheet.h"
#include "SchichtbedarfPage.h"
#include "Screenshot.h"
#include "ScriptedPrompt.h"
#include "TempFolder.h"
#include "VorbelegungsplanPage.h"
#include "ZeitKonfiguration.h"

wxApp* CreateGuiTestApp() { return new CKelvaranTestApp; }

namespace {

using G = CGrunddatenModell;
using E = CKriterienEdit;

const char* const kAbbrechenFrage = "Die eingegebenen Daten wurde nicht gespeichert. Trotzdem abbrechen?";

// Handler for the dialog that follows a finished wizard. It clicks nothing: the computation has to
// end the modal loop by itself, and the 120000 is only the upper limit for that.
void WarteBisGeschlossen(wxDialog& dialog) {
  EXPECT_NE(dynamic_cast<CBerechnungDlg*>(&dialog), nullptr);
  EXPECT_TRUE(SettleUntil([&dialog] { return !dialog.IsModal(); }, 120000)) << "the run did not end";
}

CSchichtSheet& Sheet(wxDialog& d) {
  auto* sheet = dynamic_cast<CSchichtSheet*>(&d);
  EXPECT_NE(sheet, nullptr);
  return *sheet;
}

// The page is looked up at every call, because Next and Back change it; a reference held across
// Weiter() would still name the page left behind.
wxWindow& Seite(wxDialog& d) { return *Sheet(d).GetCurrentPage(); }
// ChangeValue sets the text without sending wxEVT_TEXT, so nothing bound to typing runs. A test
// that depends on that reaction calls SetValue itself, as the one for the gs field does. The
// literals passed here are UTF-8, hence FromUTF8.
void Setze(wxWindow& seite, int id, const char* utf8) {
  FindControl<wxTextCtrl>(seite, id)->ChangeValue(wxString::FromUTF8(utf8));
}
wxString Knopf(wxDialog& d, int id) { return d.FindWindow(id)->GetLabel(); }

// The selection index is the rank: index 5 reads back as the string "5" in the cancel test, and
// with index 0 the criterion is not counted among the document's criteria.
void Rang(wxWindow& seite, int index, int rang) {
  FindControl<wxChoice>(seite, E::GetZeile(index).rang)->SetSelection(rang);
}

// Next (or on the last page Fertig stellen), as the user clicks it; what the
// page left for after its handler runs too.
void Weiter(wxDialog& d) {
  ClickButton(d, wxID_FORWARD);
  wxTheApp->ProcessPendingEvents();
}

// Next through to the last page, then Fertig stellen.
void BisZumEnde(wxDialog& d) {
  while (d.IsModal() && Sheet(d).GetCurrentPage() != &Sheet(d).GetFertigPage()) Weiter(d);
  EXPECT_EQ(d.GetTitle(), "Schichtplan berechnen");
  EXPECT_EQ(Knopf(d, wxID_FORWARD), "Fertig stellen");
  Weiter(d);
}

void Abbrechen(wxDialog& d) { ClickButton(d, wxID_CANCEL); }

// Document with the test data, the note "alt" and one plan, marked as unmodified, so that a test
// can tell from the note, the plans and the modified flag whether the wizard wrote anything back.
class SchichtSheetTest : public ::testing::Test {
 protected:
  SchichtSheetTest() {
    CZeitKonfiguration::Vergiss();
    FuelleTestDokument(m_doc.GetDaten());
    m_doc.GetDaten().SetHinweise("alt");
    m_doc.GetDaten().AddPlan(CSchichtplan());
    // Has to come last: IsModified() is to report what the wizard does and not the filling above.
    m_doc.Modify(false);
  }
  ~SchichtSheetTest() override { CZeitKonfiguration::Vergiss(); }

  // Runs the menu command on the document directly. ProcessEvent returns only when the wizard and
  // whatever dialog or message follows it are closed, so every ExpectModal handler and every
  // prompt answer has to be queued before this call, in the order in which they are used.
  void Eigenschaften() {
    wxCommandEvent event(wxEVT_MENU, ID_EIGENSCHAFTEN);
    EXPECT_TRUE(m_doc.ProcessEvent(event));
  }

  CMemoryProfile m_profil;
  CProfileScope m_profilScope{m_profil};
  CScriptedPrompt m_prompt;
  CKelvaranDoc m_doc;
};

}  // namespace

// Walks through all pages, changes one value on the first and two on the criteria page, and
// finishes. Two modal handlers are queued: the first serves the wizard, the second the computation
// dialog that opens after it.
TEST_F(SchichtSheetTest, PagesButtonsAndFinishWithComputation) {
  ExpectModal([](wxDialog& d) {
    CSchichtSheet& sheet = Sheet(d);
    EXPECT_EQ(sheet.GetCurrentPage(), &sheet.GetGrunddatenPage());
    EXPECT_EQ(d.GetTitle(), "Grunddaten");
    EXPECT_FALSE(d.FindWindow(wxID_BACKWARD)->IsEnabled());
    EXPECT_EQ(Knopf(d, wxID_BACKWARD), wxString::FromUTF8("\u2039 Zur\u00fcck"));
    EXPECT_EQ(Knopf(d, wxID_FORWARD), "Weiter >");
    EXPECT_EQ(Knopf(d, wxID_CANCEL), "Abbrechen");
    EXPECT_EQ(FieldText(Seite(d), CGrunddatenPage::IDC_NOTIZ), "alt");
    EXPECT_EQ(FieldText(Seite(d), CGrunddatenPage::kFeldIds[2][G::kKurz]), "NA");
    Setze(Seite(d), CGrunddatenPage::IDC_NOTIZ, "Notiz für den Plan");

    const char* titel[] = {"Schichtbedarf", "Vorbelegungsplan", "Kriterien festlegen"};
    for (const char* t : titel) {
      Weiter(d);
      EXPECT_EQ(d.GetTitle(), t);
      EXPECT_TRUE(d.FindWindow(wxID_BACKWARD)->IsEnabled());
      EXPECT_EQ(Knopf(d, wxID_FORWARD), "Weiter >");
    }
    // The criteria page shows the document's set; a rank changed here goes back.
    EXPECT_EQ(FieldText(Seite(d), E::IDC_SCHICHTFOLGEN), "NF,NS,SF");
    Rang(Seite(d), 9, 4);                                           // gs
    FindControl<wxTextCtrl>(Seite(d), E::IDC_GS)->SetValue("fsn");  // as typed: the field turns it to capitals
    BisZumEnde(d);
    EXPECT_FALSE(d.IsModal());
  });
  ExpectModal(WarteBisGeschlossen);
  Eigenschaften();

  const CKelvaranDaten& daten = m_doc.GetDaten();
  // The document holds one byte per character: the ü entered as the UTF-8 bytes C3 BC arrives as
  // FC. In such literals a hex escape runs on over every following hex digit, so it must not be
  // followed directly by a letter from a to f.
  EXPECT_EQ(daten.GetHinweise(), "Notiz f\xFCr den Plan");
  ASSERT_EQ(daten.GetAnzahlSchichttypen(), 3);
  EXPECT_EQ(daten.GetSchichttyp(1).GetKurzbezeichnung(), "SP");
  EXPECT_EQ(daten.GetSchichttyp(1).GetBeginnText(), CSchichtZeit("SP", "", 14, 0, 22, 0, 0, 30).GetBeginnText());
  EXPECT_EQ(daten.GetSchichttyp(2).GetBedarf(6), 1);
  EXPECT_EQ(daten.GetAnzahlWochen(), 4);
  EXPECT_EQ(daten.GetKriterien().Gs().GetRang(), 4);
  EXPECT_EQ(daten.GetKriterien().Gs().GetWert(), "FSN");
  EXPECT_TRUE(m_doc.IsModified());
  // The direct road: no recomputation question; the new plans replace the old one.
  EXPECT_TRUE(m_prompt.GetMessages().empty());
  ASSERT_GE(daten.GetAnzahlPlaene(), 1);
  EXPECT_LE(daten.GetAnzahlPlaene(), 5);
  // The counts above would also hold for the fixture's single plan. That one was added without a
  // title, so a title on plan 0 points to a computed plan.
  EXPECT_FALSE(daten.GetSchichtplan(0).GetTitel().empty());
}

// Two clicks on Next lead to the third page, so the note has already left its page when the wizard
// is cancelled, and still must not reach the document. No handler for a computation dialog is
// queued, since none may open.
TEST_F(SchichtSheetTest, CancelYesKeepsTheDocument) {
  ExpectModal([](wxDialog& d) {
    Setze(Seite(d), CGrunddatenPage::IDC_NOTIZ, "neu");
    Weiter(d);
    Weiter(d);
    Abbrechen(d);
  });
  m_prompt.QueueAnswer(PromptAnswer::Yes);
  Eigenschaften();
  ASSERT_EQ(m_prompt.GetMessages().size(), 1u);
  EXPECT_EQ(m_prompt.GetMessages()[0].text, kAbbrechenFrage);
  EXPECT_EQ(m_prompt.GetMessages()[0].buttons, PromptButtons::YesNo);
  EXPECT_EQ(m_prompt.GetMessages()[0].icon, PromptIcon::None);
  EXPECT_EQ(m_doc.GetDaten().GetHinweise(), "alt");
  EXPECT_EQ(m_doc.GetDaten().GetAnzahlPlaene(), 1);
  EXPECT_FALSE(m_doc.IsModified());
}

// Each No starts the wizard again, which gives the sequence wizard, No, wizard, No, wizard,
// computation dialog. The values are checked twice: in the fields when the wizard comes up again,
// and in the document after the last run.
TEST_F(SchichtSheetTest, CancelNoRunsAgainFromPageOneWithEveryValueKept) {
  // First run: values on pages 1, 3 and 4; cancelled on page 4.
  ExpectModal([](wxDialog& d) {
    Setze(Seite(d), CGrunddatenPage::IDC_NOTIZ, "erster Lauf");
    Setze(Seite(d), CGrunddatenPage::kFeldIds[0][G::kBeschreibung], "Früh");
    Weiter(d);
    Weiter(d);
    Setze(Seite(d), CVorbelegungsplanPage::kZellenIds[1][2], "SP");
    Weiter(d);
    Rang(Seite(d), 1, 5);  // lg
    Setze(Seite(d), E::IDC_LG_VON, "2");
    Setze(Seite(d), E::IDC_LG_BIS, "6");
    // The rank and the two limits were entered on the page that is now cancelled, without a Next
    // after them, so cancelling has to take over the current page too if No is to keep every
    // value.
    Abbrechen(d);
  });
  m_prompt.QueueAnswer(PromptAnswer::No);
  // Second run: page 1 again with what was entered; cancelled on page 2,
  // where a value was entered too.
  ExpectModal([](wxDialog& d) {
    EXPECT_EQ(Sheet(d).GetCurrentPage(), &Sheet(d).GetGrunddatenPage());
    EXPECT_EQ(d.GetTitle(), "Grunddaten");
    EXPECT_EQ(FieldText(Seite(d), CGrunddatenPage::IDC_NOTIZ), "erster Lauf");
    EXPECT_EQ(FieldText(Seite(d), CGrunddatenPage::kFeldIds[0][G::kBeschreibung]), "Früh");
    Weiter(d);
    Setze(Seite(d), CSchichtbedarfPage::kBedarfIds[0][5], "2");
    Abbrechen(d);
  });
  m_prompt.QueueAnswer(PromptAnswer::No);
  // Third run: every value is still there; finished.
  ExpectModal([](wxDialog& d) {
    EXPECT_EQ(Sheet(d).GetCurrentPage(), &Sheet(d).GetGrunddatenPage());
    Weiter(d);
    EXPECT_EQ(FieldText(Seite(d), CSchichtbedarfPage::kBedarfIds[0][5]), "2");
    Weiter(d);
    EXPECT_EQ(FieldText(Seite(d), CVorbelegungsplanPage::kZellenIds[1][2]), "SP");
    Weiter(d);
    EXPECT_EQ(FindControl<wxChoice>(Seite(d), E::GetZeile(1).rang)->GetStringSelection(), "5");
    EXPECT_EQ(FieldText(Seite(d), E::IDC_LG_VON), "2");
    EXPECT_EQ(FieldText(Seite(d), E::IDC_LG_BIS), "6");
    BisZumEnde(d);
  });
  ExpectModal(WarteBisGeschlossen);
  Eigenschaften();

  ASSERT_EQ(m_prompt.GetMessages().size(), 2u);
  const CKelvaranDaten& daten = m_doc.GetDaten();
  EXPECT_EQ(daten.GetHinweise(), "erster Lauf");
  EXPECT_EQ(daten.GetSchichttyp(0).GetBeschreibung(), "Fr\xFCh");
  EXPECT_EQ(daten.GetSchichttyp(0).GetBedarf(5), 2);
  // A week's text has two characters per day: cell [1][2] is day 2 of the second week and starts
  // at 2 * 2 = 4.
  EXPECT_EQ(daten.GetWochenZeile(1).GetText().substr(4, 2), "SP");
  EXPECT_EQ(daten.GetKriterien().Lg().GetRang(), 5);
  EXPECT_EQ(daten.GetKriterien().Lg().GetText(), "von 2 bis 6");
}

// Covers two things at once: a smaller number of weeks shortens the planning rows while the plan
// stored earlier keeps its own four, and with every rank at 0 a message takes the place of the
// computation, so no second modal handler is queued.
TEST_F(SchichtSheetTest, FewerWeeksDropTheLaterRowsAndNoRankedCriterionComputesNothing) {
  // The plan computed before: four weeks, 40 hours each, marked by the old criteria.
  CSchichtplan alt;
  for (int w = 0; w < 4; ++w) {
    CSchichtplanWoche woche(m_doc.GetDaten().GetWochenZeile(w));
    woche.GetStatistik().Setze(40.0, 0.0, 0.0, 0.0, 5.0);
    woche.GetFehler().Setze(0, "X      ");
    alt.SetWoche(w, woche);
  }
  m_doc.GetDaten().SetSchichtplan(0, alt);
  ExpectModal([](wxDialog& d) {
    Weiter(d);
    // The first candidate: three weeks (the day demand is three) instead of four.
    auto* radio = FindControl<wxRadioButton>(Seite(d), CSchichtbedarfPage::kRadioIds[0]);
    ASSERT_NE(radio, nullptr);
    radio->SetValue(true);
    // SetValue on a radio button sends no event, so the click is built by hand and given to the
    // control's handler; without it the page would not learn of the new choice.
    wxCommandEvent klick(wxEVT_RADIOBUTTON, radio->GetId());
    klick.SetEventObject(radio);
    klick.SetInt(1);
    radio->GetEventHandler()->ProcessEvent(klick);
    EXPECT_EQ(Sheet(d).GetSchichtbedarfPage().GetGruppenzahl(), 3);
    Weiter(d);
    Weiter(d);
    for (int i = 0; i < CKriterien::kAnzahl; ++i) Rang(Seite(d), i, 0);
    BisZumEnde(d);
  });
  m_prompt.QueueAnswer(PromptAnswer::Ok);
  Eigenschaften();
  const CKelvaranDaten& daten = m_doc.GetDaten();
  EXPECT_EQ(daten.GetAnzahlWochen(), 3);
  EXPECT_EQ(daten.GetAnzahlKriterien(), 0);
  ASSERT_EQ(m_prompt.GetMessages().size(), 1u);
  EXPECT_EQ(m_prompt.GetMessages()[0].text,
            "Sie haben keine Schichtplankriterien definiert.\nEine Berechnung ist daher nicht m\xF6glich.");
  EXPECT_TRUE(m_doc.IsModified());
  EXPECT_EQ(daten.GetAnzahlPlaene(), 1);  // nothing was computed
  // The kept plan keeps its four weeks and its averages; the marks of
  // criteria that are gone are gone with them.
  const CSchichtplan plan = daten.GetSchichtplan(0);
  ASSERT_EQ(plan.GetAnzahlWochen(), 4);
  EXPECT_EQ(daten.GetMittelwerte().GetArbeitsstundenText(), "40.00");
  for (int w = 0; w < 4; ++w) EXPECT_FALSE(plan.GetWoche(w).GetFehler().IstTagVerletzt(0)) << w;
}

TEST_F(SchichtSheetTest, FieldErrorOnTheCriteriaPageKeepsThePage) {
  ExpectModal([](wxDialog& d) {
    for (int i = 0; i < 3; ++i) Weiter(d);
    // "NF" takes positions 1 and 2, and position 3 has to be a comma before the next pair. The S
    // there gives the message with position 3, and Next stays on the page.
    Setze(Seite(d), E::IDC_SCHICHTFOLGEN, "NFS");
    FindControl<wxTextCtrl>(Seite(d), E::IDC_SCHICHTFOLGEN)->SetFocus();
    Weiter(d);
    EXPECT_EQ(d.GetTitle(), "Kriterien festlegen");
    Setze(Seite(d), E::IDC_SCHICHTFOLGEN, "NF");
    Weiter(d);
    EXPECT_EQ(d.GetTitle(), "Schichtplan berechnen");
    // Back and forth keeps the stored state.
    ClickButton(d, wxID_BACKWARD);
    EXPECT_EQ(FieldText(Seite(d), E::IDC_SCHICHTFOLGEN), "NF");
    Abbrechen(d);
  });
  // Ok answers the field error, Yes the question on cancelling at the end; the order has to match.
  m_prompt.QueueAnswer(PromptAnswer::Ok);
  m_prompt.QueueAnswer(PromptAnswer::Yes);
  Eigenschaften();
  ASSERT_EQ(m_prompt.GetMessages().size(), 2u);
  EXPECT_EQ(m_prompt.GetMessages()[0].text, "Ung\xFCltiges Zeichen an Position 3.\nKomma erwartet.");
}

// ---- the whole road in the running application ----------------------------

namespace {

// Starts the real application for each test and takes it down again. The two folder members
// outlive the shutdown, because they are destroyed after the destructor's body.
class WizardAnwendungTest : public ::testing::Test {
 protected:
  WizardAnwendungTest() {
    App().SetFeiertagDatei(m_ordner.Path() / "Turnora.cal");
    App().SetStartWartezeit(20);
    // Queued before InitInstance(), because the welcome dialog comes up during the start and would
    // find no handler otherwise.
    ExpectModal([](wxDialog& d) { ClickButton(d, wxID_OK); });  // welcome
    EXPECT_TRUE(App().InitInstance());
    EXPECT_TRUE(SettleUntil([] { return App().IstGestartet(); }, 5000));
  }
  ~WizardAnwendungTest() override {
    // An unmodified document is closed without the question about saving, for which no answer is
    // queued.
    for (wxDocument* doc : App().GetDocManager()->GetDocumentsVector()) doc->Modify(false);
    App().GetMainFrame()->Close(true);
    // wxWidgets deletes a closed top-level window later, from the event loop, so ExitInstance()
    // has to wait until the frame is gone.
    EXPECT_TRUE(SettleUntil([] { return App().GetMainFrame() == nullptr; }, 5000));
    wxTheApp->Yield(true);
    App().ExitInstance();
  }

  CTempConfigHome m_home;
  CTempFolder m_ordner;
};

void Schicht(wxWindow& seite, int zeile, const char* kurz, const char* text, int von, int bis) {
  const int* ids = CGrunddatenPage::kFeldIds[zeile];
  Setze(seite, ids[G::kKurz], kurz);
  Setze(seite, ids[G::kBeschreibung], text);
  // One value per time field: Schicht(..., 22, 6) writes 22, 0, 6, 0, 0, 30, a shift that runs
  // past midnight.
  const int zeiten[] = {von, 0, bis, 0, 0, 30};
  for (int t = 0; t < 6; ++t) Setze(seite, ids[G::ZeitFeld(t)], std::to_string(zeiten[t]).c_str());
}

}  // namespace

TEST_F(WizardAnwendungTest, NewRunsTheWizardAndTheViewShowsThePlans) {
  CKelvaranView* ansicht = nullptr;
  int hoeheVorher = 0;
  ExpectModal([&](wxDialog& d) {
    CSchichtSheet& sheet = Sheet(d);
    // The new document's view is there while the wizard runs.
    auto* doc = dynamic_cast<CKelvaranDoc*>(App().GetDocManager()->GetCurrentDocument());
    ASSERT_NE(doc, nullptr);
    ansicht = dynamic_cast<CKelvaranView*>(doc->GetFirstView());
    ASSERT_NE(ansicht, nullptr);
    hoeheVorher = ansicht->GetFenster()->GetVirtualSize().GetHeight();
    EXPECT_EQ(FieldText(Seite(d), CGrunddatenPage::kFeldIds[0][G::kKurz]), "");

    Setze(Seite(d), CGrunddatenPage::IDC_NOTIZ, "Drei Schichten, vier Wochen");
    Schicht(Seite(d), 0, "F1", "Frühschicht", 6, 14);
    Schicht(Seite(d), 1, "S1", "Spätschicht", 14, 22);
    Schicht(Seite(d), 2, "N1", "Nachtschicht", 22, 6);
    Weiter(d);
    ASSERT_EQ(sheet.GetSchichtbedarfPage().GetZeilen().size(), 3u);
    for (int z = 0; z < 3; ++z)
      for (int t = 0; t < 7; ++t) Setze(Seite(d), CSchichtbedarfPage::kBedarfIds[z][t], "1");
    auto* vier = FindControl<wxRadioButton>(Seite(d), CSchichtbedarfPage::kRadioIds[3]);
    vier->SetValue(true);
    wxCommandEvent klick(wxEVT_RADIOBUTTON, vier->GetId());
    klick.SetEventObject(vier);
    vier->GetEventHandler()->ProcessEvent(klick);
    EXPECT_EQ(sheet.GetSchichtbedarfPage().GetGruppenzahl(), 4);
    Weiter(d);
    // Cell [0][0] is the first day of the first week; every computed plan has to begin with this
    // F1.
    Setze(Seite(d), CVorbelegungsplanPage::kZellenIds[0][0], "F1");
    Weiter(d);
    for (int i = 0; i < CKriterien::kAnzahl; ++i) Rang(Seite(d), i, 0);
    Rang(Seite(d), 0, 1);
    Setze(Seite(d), E::IDC_SCHICHTFOLGEN, "NF,NS,SF");
    Rang(Seite(d), 2, 2);  // ln
    Setze(Seite(d), E::IDC_LN_VON, "2");
    Setze(Seite(d), E::IDC_LN_BIS, "3");
    Rang(Seite(d), 3, 3);  // lx
    Setze(Seite(d), E::IDC_LX_VON, "1");
    Setze(Seite(d), E::IDC_LX_BIS, "3");
    BisZumEnde(d);
  });
  ExpectModal(WarteBisGeschlossen);
  wxCommandEvent neu(wxEVT_MENU, wxID_NEW);
  App().GetMainFrame()->ProcessWindowEvent(neu);

  auto* doc = dynamic_cast<CKelvaranDoc*>(App().GetDocManager()->GetCurrentDocument());
  ASSERT_NE(doc, nullptr);
  const CKelvaranDaten& daten = doc->GetDaten();
  EXPECT_EQ(daten.GetHinweise(), "Drei Schichten, vier Wochen");
  ASSERT_EQ(daten.GetAnzahlSchichttypen(), 3);
  EXPECT_EQ(daten.GetSchichttyp(0).GetBeschreibung(), "Fr\xFChschicht");
  EXPECT_EQ(daten.GetAnzahlWochen(), 4);
  EXPECT_EQ(daten.GetWochenZeile(0).GetText().substr(0, 2), "F1");
  EXPECT_EQ(daten.GetAnzahlKriterien(), 3);
  ASSERT_GE(daten.GetAnzahlPlaene(), 1);
  EXPECT_LE(daten.GetAnzahlPlaene(), 5);
  for (int p = 0; p < daten.GetAnzahlPlaene(); ++p) {
    const CSchichtplan plan = daten.GetSchichtplan(p);
    ASSERT_EQ(plan.GetAnzahlWochen(), 4);
    EXPECT_EQ(plan.GetWoche(0).GetText().substr(0, 2), "F1") << p;  // the pre-assigned cell
  }
  EXPECT_TRUE(doc->IsModified());

  // The view has grown by the plans.
  ASSERT_EQ(doc->GetFirstView(), ansicht);
  // Pending events have to run before the size is read, or the view might still report its old
  // height.
  wxTheApp->Yield(true);
  EXPECT_GT(ansicht->GetFenster()->GetVirtualSize().GetHeight(), hoeheVorher);
  EXPECT_GT(CPlanBericht::GetGroesse(daten).hoehe, 0);
  Screenshot("wizard-plaene", {App().GetMainFrame()});
}
