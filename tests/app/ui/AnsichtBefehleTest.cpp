// The plan view's commands on a document with five plans under a display:
// the context menu after a click, the update handlers, sorting, separating,
// releasing into a year plan and the dialogs the commands open.

#include <cmath>
#include <memory>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/choice.h>
#include <wx/datetime.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include "AnsichtImRahmen.h"
#include "BefehlsIds.h"
#include "BerechnungsTestDokument.h"
#include "EinzelschichtbewertungDlg.h"
#include "Fields.h"
#include "GuiTest.h"
#include "JahresSchichtDlg.h"
#include "JahresplanDlg.h"
#include "KelvaranDoc.h"
#include "KelvaranView.h"
#include "MemoryProfile.h"
#include "PlanbewertungDlg.h"
#include "SchichttypBearbeitenDlg.h"
#include "ScriptedPrompt.h"
#include "ZeitKonfiguration.h"

namespace {

// Windows-1252 bytes, as the prompt records them. The literal is split after \xFC because the "b"
// that follows is a hex digit and would be read as part of the escape.
constexpr const char* kVorsicht =
    "Vorsicht: S\xE4mtliche \xFC"
    "brigen Schichtpl\xE4ne werden gel\xF6scht. Fortsetzen?";

// A choice as the user makes it; false when no entry has that text.
bool Waehle(wxDialog& d, int id, const char* text) {
  // SetSelection sends no event, so the event a user's choice would cause is built and processed
  // here. Without it the dialog's handlers would not run, and fields that depend on the choice
  // would keep their old state.
  auto* liste = FindControl<wxChoice>(d, id);
  if (liste == nullptr) return false;
  const int i = liste->FindString(wxString::FromUTF8(text));
  if (i == wxNOT_FOUND) return false;
  liste->SetSelection(i);
  wxCommandEvent event(wxEVT_CHOICE, id);
  event.SetInt(i);
  event.SetEventObject(liste);
  liste->GetEventHandler()->ProcessEvent(event);
  return true;
}

// Weekday d of week w holds code (w + d) mod 4: every weekday has each
// shift once and one free day, as the demand asks.
std::string Zeile(int w) {
  // Every code is two characters wide, the free day with its trailing blank, so day d stands at
  // offset 2 * d of the 14-character row. Zeile(0) gives FR SP NA * FR SP NA, and Zeile(1) starts
  // one code later with SP. The tests rely on this when they cut out Monday with substr(0, 2).
  static const char* const kCodes[] = {"FR", "SP", "NA", "* "};
  std::string zeile;
  for (int d = 0; d < 7; ++d) zeile += kCodes[(w + d) % 4];
  return zeile;
}

// Each test gets a fresh document with five plans in a shown view. A test sets a selection
// directly or through a hit test, queues the answers and dialog scripts it expects, and then runs
// a command. Scripts and answers must be in place before FuehreAus, because the dialogs and
// message boxes come up inside that call.
class AnsichtBefehleTest : public ::testing::Test {
 protected:
  AnsichtBefehleTest() { m_ansicht.Zeige(); }

  // The engine's test document; one four-week plan per title.
  static void Fuelle(CKelvaranDaten& d, std::initializer_list<const char*> titel) {
    // The plans differ in their titles alone, so a title tells which plan is left after sorting or
    // deleting. The averages are computed once, after the last plan is in.
    FuelleTestDokument(d);
    for (const char* t : titel) {
      CSchichtplan plan;
      plan.SetTitel(t, std::char_traits<char>::length(t));
      for (int w = 0; w < 4; ++w) plan.SetWoche(w, CSchichtplanWoche(CWochenZeile(Zeile(w))));
      d.AddPlan(plan);
    }
    d.BerechneMittelwerte();
  }

  CKelvaranDaten& Daten() { return m_doc->GetDaten(); }
  // Titles in the document's current order, which is how the tests see sorting and deletion.
  std::vector<std::string> Titel() {
    std::vector<std::string> titel;
    for (int p = 0; p < Daten().GetAnzahlPlaene(); ++p) titel.push_back(Daten().GetSchichtplan(p).GetTitel());
    return titel;
  }

  wxPoint Geraet(int x, int y) const { return m_ansicht.Geraet(x, y); }
  // A screen drawing records the positions the hit test maps points with.
  void Zeichne() {
    wxBitmap bitmap(820, 700, 24);
    wxMemoryDC dc(bitmap);
    m_view->OnDraw(&dc);
  }
  wxPoint Zelle(int plan, int tag, int woche) const {
    // Plan, day and week count from 0, and y grows upward, so going down the page means
    // subtracting. Columns are 32 wide and week rows 25 high; the 10 in each direction puts the
    // point inside the cell. Zelle(1, 2, 3) is x = 131 + 64 + 10 = 205 and y = -250 - 231 - 93 -
    // 75 - 10 = -659: plan 2, Wednesday, week 4.
    return Geraet(131 + 32 * tag + 10, kPlan0 - plan * kPlanHoehe - 93 - 25 * woche - 10);
  }
  wxPoint PlanTitel(int plan) const { return Geraet(45, kPlan0 - plan * kPlanHoehe - 54); }

  // Enabled and checked as the menus show the command.
  std::pair<bool, bool> Zustand(int id) {
    // A handler that never calls Enable leaves the command enabled, hence the test of
    // GetSetEnabled first. A command with no handler therefore also comes out as enabled. The
    // check mark counts only if a handler set it.
    wxUpdateUIEvent event(id);
    m_view->ProcessEvent(event);
    return {!event.GetSetEnabled() || event.GetEnabled(), event.GetSetChecked() && event.GetChecked()};
  }

  struct CMenueZustand {
    std::vector<int> ids;
    std::vector<bool> aktiv;
  };
  // Reads the menu into plain values, since the menu itself is deleted on return. A separator
  // becomes id 0 and inactive, so both vectors keep the menu's positions and can be compared entry
  // by entry with the expected lists.
  CMenueZustand Kontextmenue() {
    const std::unique_ptr<wxMenu> menue = m_view->ErzeugeKontextmenue();
    CMenueZustand z;
    for (wxMenuItem* e : menue->GetMenuItems()) {
      z.ids.push_back(e->IsSeparator() ? 0 : e->GetId());
      z.aktiv.push_back(!e->IsSeparator() && e->IsEnabled());
    }
    return z;
  }

  // Three shift types and three criteria in the header; four weeks a plan.
  static constexpr int kPlan0 = -(34 + 3 * 24 + 24 + 24 + 3 * 24 + 24);
  // With the header above, kPlan0 comes to -250 and a plan of four weeks is 231 high, so plan 2
  // starts at -481. Another number of shift types, criteria or weeks in the test document needs
  // new figures here, or the points miss their cells.
  static constexpr int kPlanHoehe = 131 + 4 * 25;

  // The order of these members matters. The profile and the prompt exist before the view is made
  // and outlive it, and m_doc and m_view are read from m_ansicht, so they must follow it.
  CMemoryProfile m_profil;
  CProfileScope m_profilScope{m_profil};
  CScriptedPrompt m_prompt;
  CAnsichtImRahmen m_ansicht{[](CKelvaranDoc& doc) { Fuelle(doc.GetDaten(), {"300", "100", "200", "500", "400"}); }};
  CKelvaranDoc* const m_doc = m_ansicht.GetDoc();
  CKelvaranView* const m_view = m_ansicht.GetView();
};

TEST_F(AnsichtBefehleTest, ContextMenuAndMenusFollowTheClickedPoint) {
  // Has to come before TrefferTest, which looks points up in the positions recorded by this
  // drawing.
  Zeichne();
  const std::vector<int> ids = {ID_EINZELSCHICHTBEWERTUNG, ID_SCHICHTTYP_BEARBEITEN, 0,
                                ID_PLANBEWERTUNG,          ID_PLAENE_SORTIEREN,      ID_PLAN_SEPARIEREN,
                                ID_PLAN_FREIGEBEN};
  struct CFall {
    const char* name;
    wxPoint punkt;
    std::vector<bool> aktiv;
  };
  const CFall faelle[] = {
      {"week cell of plan 2", Zelle(1, 2, 3), {true, true, false, true, true, true, true}},
      {"title of plan 2", PlanTitel(1), {false, false, false, true, true, true, true}},
      {"above the first plan", Geraet(200, kPlan0 + 30), {false, false, false, false, true, false, false}},
  };
  for (const CFall& f : faelle) {
    SCOPED_TRACE(f.name);
    m_view->TrefferTest(f.punkt);
    const CMenueZustand menue = Kontextmenue();
    EXPECT_EQ(menue.ids, ids);
    EXPECT_EQ(menue.aktiv, f.aktiv);
    // The menus and the tool bar apply the same rules.
    for (std::size_t i = 0; i < ids.size(); ++i) {
      if (ids[i] != 0) {
        EXPECT_EQ(Zustand(ids[i]).first, f.aktiv[i]) << ids[i];
      }
    }
  }
  // The last case clicked above the first plan, and that click has cleared the selection made by
  // the two before it.
  EXPECT_EQ(m_view->GetPlanAuswahl(), CPlanAuswahl{});

  // With a year plan, releasing is offered without a selected plan.
  ASSERT_TRUE(Daten().ErstelleJahresplan(2012, 2002.0, 166.833, 38.5));
  // The year plan was added to the data directly, so the view is updated and drawn again before
  // the next hit test uses its positions.
  m_view->OnUpdate(nullptr);
  Zeichne();
  m_view->TrefferTest(Geraet(200, kPlan0 + 30));
  EXPECT_EQ(Kontextmenue().aktiv, (std::vector<bool>{false, false, false, false, true, false, true}));
  // Editing follows the year-plan selection, not the plan cell.
  m_view->TrefferTest(Zelle(1, 2, 3));
  EXPECT_EQ(Kontextmenue().aktiv, (std::vector<bool>{true, false, false, true, true, true, true}));
  // Turns editing on through the year plan. LoescheAuswahl(false) below then drops the plan
  // selection, as the single-shift rating shows, but leaves this one, so editing stays offered.
  m_view->GetBericht().SetJahresAuswahl({3, 1, 2});
  EXPECT_TRUE(Zustand(ID_SCHICHTTYP_BEARBEITEN).first);
  m_view->LoescheAuswahl(false);
  EXPECT_TRUE(Zustand(ID_SCHICHTTYP_BEARBEITEN).first);
  EXPECT_FALSE(Zustand(ID_EINZELSCHICHTBEWERTUNG).first);

  // The report: always offered and checked; sorting is the document's.
  EXPECT_EQ(Zustand(ID_BERICHT), std::make_pair(true, true));
  m_view->FuehreAus(ID_BERICHT);
  EXPECT_EQ(Zustand(ID_PLAENE_SORTIEREN).first, true);
}

TEST_F(AnsichtBefehleTest, SortingKeepsTheSelectionAndMarksOnlyAChange) {
  // The selection is kept as an index and does not follow the plan: index 3 is "500" before
  // sorting and "400" after it.
  m_view->GetBericht().SetPlanAuswahl({3, 1, 2});
  m_view->FuehreAus(ID_PLAENE_SORTIEREN);
  EXPECT_EQ(Titel(), (std::vector<std::string>{"100", "200", "300", "400", "500"}));
  EXPECT_TRUE(m_doc->IsModified());
  EXPECT_EQ(m_view->GetPlanAuswahl(), (CPlanAuswahl{3, 1, 2}));

  // Clears the mark left by the first sort, so that a second sort of plans already in order can
  // show that it sets none.
  m_doc->Modify(false);
  m_view->FuehreAus(ID_PLAENE_SORTIEREN);
  EXPECT_FALSE(m_doc->IsModified());
  EXPECT_TRUE(m_prompt.GetMessages().empty());
}

TEST_F(AnsichtBefehleTest, SeparatingAsksAndKeepsOnlyTheSelectedPlan) {
  // The -1 entries mean that no day and no week is selected, just the plan. Index 2 is titled
  // "200", while the question names it by position, as plan 3.
  m_view->GetBericht().SetPlanAuswahl({2, -1, -1});  // plan 3 of 5
  m_prompt.QueueAnswer(PromptAnswer::No);
  m_view->FuehreAus(ID_PLAN_SEPARIEREN);
  ASSERT_EQ(m_prompt.GetMessages().size(), 1u);
  EXPECT_EQ(m_prompt.GetLastTextUtf8(),
            "Sie sind im Begriff, Schichtplan 3 zu separieren.\n\nSollen die übrigen Schichtpläne wirklich alle "
            "endgültig gelöscht werden?");
  EXPECT_EQ(m_prompt.GetMessages()[0].buttons, PromptButtons::YesNo);
  EXPECT_EQ(m_prompt.GetMessages()[0].icon, PromptIcon::None);
  EXPECT_EQ(Daten().GetAnzahlPlaene(), 5);
  EXPECT_FALSE(m_doc->IsModified());
  EXPECT_EQ(m_view->GetPlanAuswahl(), (CPlanAuswahl{2, -1, -1}));

  m_prompt.QueueAnswer(PromptAnswer::Yes);
  m_view->FuehreAus(ID_PLAN_SEPARIEREN);
  EXPECT_EQ(Titel(), std::vector<std::string>{"200"});
  EXPECT_TRUE(m_doc->IsModified());
  EXPECT_EQ(m_view->GetPlanAuswahl(), CPlanAuswahl{});

  // Without a selected plan nothing happens.
  m_view->FuehreAus(ID_PLAN_SEPARIEREN);
  EXPECT_EQ(m_prompt.GetMessages().size(), 2u);
}

TEST_F(AnsichtBefehleTest, RatingDialogsOpenOnTheSelection) {
  // Indices from 0 appear in the dialog as a person reads them: 1 becomes plan 2, 2 becomes
  // Wednesday and 3 becomes week 4.
  m_view->GetBericht().SetPlanAuswahl({1, 2, 3});
  ExpectModal([](wxDialog& d) {
    EXPECT_NE(dynamic_cast<CEinzelschichtbewertungDlg*>(&d), nullptr);
    EXPECT_EQ(FieldText(d, CEinzelschichtbewertungDlg::IDC_PLAN), "2");
    EXPECT_EQ(FieldText(d, CEinzelschichtbewertungDlg::IDC_TAG), "Mittwoch");
    EXPECT_EQ(FieldText(d, CEinzelschichtbewertungDlg::IDC_WOCHE), "4");
    ClickButton(d, wxID_OK);
  });
  m_view->FuehreAus(ID_EINZELSCHICHTBEWERTUNG);

  ExpectModal([](wxDialog& d) {
    EXPECT_NE(dynamic_cast<CPlanbewertungDlg*>(&d), nullptr);
    EXPECT_EQ(FieldText(d, CPlanbewertungDlg::IDC_PLAN), "2");
    ClickButton(d, wxID_OK);
  });
  m_view->FuehreAus(ID_PLANBEWERTUNG);
  EXPECT_FALSE(m_doc->IsModified());

  // A command reached while it is not offered opens nothing.
  m_view->GetBericht().SetPlanAuswahl({1, -1, -1});
  m_view->FuehreAus(ID_EINZELSCHICHTBEWERTUNG);
  m_view->LoescheAuswahl(false);
  m_view->FuehreAus(ID_PLANBEWERTUNG);
}

TEST_F(AnsichtBefehleTest, ShiftEditExchangesTwoCellsAndRatesThePlanAgain) {
  // Plan 2, Monday of week 1 holds FR; week 2 holds SP on Monday.
  m_view->GetBericht().SetPlanAuswahl({1, 0, 0});
  ExpectModal([](wxDialog& d) { ClickButton(d, wxID_CANCEL); });
  m_view->FuehreAus(ID_SCHICHTTYP_BEARBEITEN);
  EXPECT_EQ(Daten().GetSchichtplan(1).GetWoche(0).GetText(), Zeile(0));
  EXPECT_FALSE(m_doc->IsModified());

  ExpectModal([](wxDialog& d) {
    EXPECT_NE(dynamic_cast<CSchichttypBearbeitenDlg*>(&d), nullptr);
    EXPECT_EQ(FieldText(d, CSchichttypBearbeitenDlg::IDC_PLAN), "2");
    // Choosing SP makes the dialog look for a week whose Monday holds SP to trade with. That is
    // week 2, since Zeile(1) starts with SP. Trading within one weekday keeps the number of each
    // shift on that day.
    EXPECT_TRUE(Waehle(d, CSchichttypBearbeitenDlg::IDC_NEUER_WERT, "Schicht (SP)"));
    EXPECT_EQ(FindControl<wxChoice>(d, CSchichttypBearbeitenDlg::IDC_AUSGLEICHSWOCHE)->GetStringSelection(), "2");
    ClickButton(d, wxID_OK);
  });
  m_view->FuehreAus(ID_SCHICHTTYP_BEARBEITEN);
  EXPECT_TRUE(m_prompt.GetMessages().empty());
  const CSchichtplan plan = Daten().GetSchichtplan(1);
  EXPECT_EQ(plan.GetWoche(0).GetText().substr(0, 2), "SP");
  EXPECT_EQ(plan.GetWoche(1).GetText().substr(0, 2), "FR");
  // The other six days of the row must be untouched; the exchange concerns Monday alone.
  EXPECT_EQ(plan.GetWoche(0).GetText().substr(2), Zeile(0).substr(2));
  // The engine rated it again: the title is its rating text now.
  EXPECT_NE(plan.GetTitel(), "100");
  EXPECT_FALSE(plan.GetTitel().empty());
  EXPECT_EQ(plan.GetTitel().find_first_not_of("0123456789"), std::string::npos) << plan.GetTitel();
  EXPECT_TRUE(m_doc->IsModified());
  EXPECT_EQ(Daten().GetSchichtplan(0).GetTitel(), "300");
  EXPECT_EQ(m_view->GetPlanAuswahl(), (CPlanAuswahl{1, 0, 0}));

  // OK without a compensation week exchanges nothing: with no NA on any
  // Monday the dialog offers none (IDS_NICHT_BENOETIGT).
  m_doc->Modify(false);
  // After the exchange the Mondays read SP, FR, NA and free, so week index 2 holds the last NA.
  // Plan and week are copies, so the change must be written back through both SetWoche and
  // SetSchichtplan. Writing to the data this way does not mark the document modified, which the
  // last check depends on.
  CSchichtplan ohneNacht = Daten().GetSchichtplan(1);
  CSchichtplanWoche w = ohneNacht.GetWoche(2);
  w.SetSchicht(0, "* ");
  ohneNacht.SetWoche(2, w);
  Daten().SetSchichtplan(1, ohneNacht);
  ExpectModal([this](wxDialog& d) {
    // Clicking OK without a compensation week brings up a message box, so its answer is queued
    // before the click.
    m_prompt.QueueAnswer(PromptAnswer::Ok);
    EXPECT_TRUE(Waehle(d, CSchichttypBearbeitenDlg::IDC_NEUER_WERT, "Schicht (NA)"));
    ClickButton(d, wxID_OK);
  });
  m_view->FuehreAus(ID_SCHICHTTYP_BEARBEITEN);
  EXPECT_EQ(m_prompt.GetMessages().size(), 1u);
  for (int woche = 0; woche < 4; ++woche)
    EXPECT_EQ(Daten().GetSchichtplan(1).GetWoche(woche).GetText(), ohneNacht.GetWoche(woche).GetText());
  EXPECT_FALSE(m_doc->IsModified());
}

TEST_F(AnsichtBefehleTest, ShiftEditWithAYearPlanOpensTheYearPlanDialog) {
  ASSERT_TRUE(Daten().ErstelleJahresplan(2012, 2002.0, 166.833, 38.5));
  m_view->OnUpdate(nullptr);
  m_view->GetBericht().SetPlanAuswahl({1, 0, 0});
  // Index 1 is the week from Monday 2 January 2012, 2 is Wednesday and 3 is group D counted from A
  // = 0. A plan cell is selected as well, to show that the year plan's cell decides which dialog
  // opens.
  m_view->GetBericht().SetJahresAuswahl({1, 2, 3});  // Wednesday 4 January, group D
  ExpectModal([](wxDialog& d) {
    ASSERT_NE(dynamic_cast<CJahresSchichtDlg*>(&d), nullptr);
    auto* datum = FindControl<wxChoice>(d, CJahresSchichtDlg::IDC_DATUM);
    EXPECT_EQ(datum->GetStringSelection(), "04.01.2012");
    EXPECT_EQ(FindControl<wxChoice>(d, CJahresSchichtDlg::IDC_GRUPPE)->GetStringSelection(), "D");
    ClickButton(d, wxID_CANCEL);
  });
  m_view->FuehreAus(ID_SCHICHTTYP_BEARBEITEN);
  EXPECT_EQ(Daten().GetSchichtplan(1).GetWoche(0).GetText(), Zeile(0));
}

TEST_F(AnsichtBefehleTest, ReleaseBuildsTheYearPlanFromTheSelectedPlan) {
  // The dialog proposes the year after the current one, so the expected value is worked out from
  // today's date.
  const int naechstes = wxDateTime::Today().GetYear() + 1;
  auto ok = [naechstes](wxDialog& d) {
    EXPECT_NE(dynamic_cast<CJahresplanDlg*>(&d), nullptr);
    EXPECT_EQ(FieldText(d, CJahresplanDlg::IDC_JAHR), std::to_string(naechstes));
    EXPECT_EQ(FieldText(d, CJahresplanDlg::IDC_JAHRES_SOLL), "2002");
    ClickButton(d, wxID_OK);
  };
  m_view->GetBericht().SetPlanAuswahl({3, -1, -1});

  // Cancelled dialog, then No to the warning: nothing changes.
  ExpectModal([](wxDialog& d) { ClickButton(d, wxID_CANCEL); });
  m_view->FuehreAus(ID_PLAN_FREIGEBEN);
  ExpectModal(ok);
  m_prompt.QueueAnswer(PromptAnswer::No);
  m_view->FuehreAus(ID_PLAN_FREIGEBEN);
  ASSERT_EQ(m_prompt.GetMessages().size(), 1u);
  EXPECT_EQ(m_prompt.GetMessages()[0].text, kVorsicht);
  EXPECT_EQ(m_prompt.GetMessages()[0].icon, PromptIcon::None);
  EXPECT_EQ(Daten().GetAnzahlPlaene(), 5);
  EXPECT_FALSE(Daten().HatJahresplan());
  EXPECT_FALSE(m_doc->IsModified());

  ExpectModal(ok);
  m_prompt.QueueAnswer(PromptAnswer::Yes);
  m_view->FuehreAus(ID_PLAN_FREIGEBEN);
  // Releasing keeps the selected plan, index 3 with the title "500", and deletes the other four.
  // That is why the warning comes before anything is changed.
  EXPECT_EQ(Titel(), std::vector<std::string>{"500"});
  ASSERT_TRUE(Daten().HatJahresplan());
  EXPECT_EQ(Daten().GetJahresplan()->GetJahr(), naechstes);
  EXPECT_EQ(Daten().GetJahresplan()->GetJahresSoll(), 2002.0);
  EXPECT_TRUE(m_doc->IsModified());
  EXPECT_EQ(m_view->GetPlanAuswahl(), CPlanAuswahl{});

  // Again with the year plan's values and the one plan: no warning, but the
  // question whether to build the year plan again.
  m_view->GetBericht().SetPlanAuswahl({0, -1, -1});
  ExpectModal([naechstes](wxDialog& d) {
    EXPECT_EQ(FieldText(d, CJahresplanDlg::IDC_JAHR), std::to_string(naechstes));
    EXPECT_EQ(FieldText(d, CJahresplanDlg::IDC_JAHRES_SOLL), "2002");
    EXPECT_EQ(FieldText(d, CJahresplanDlg::IDC_MONATS_SOLL), "0");
    // ChangeValue sets the text without sending a text event, so the dialog has to read the field
    // itself when OK is pressed.
    FindControl<wxTextCtrl>(d, CJahresplanDlg::IDC_MONATS_SOLL)->ChangeValue("150");
    ClickButton(d, wxID_OK);
  });
  m_prompt.QueueAnswer(PromptAnswer::Yes);
  m_view->FuehreAus(ID_PLAN_FREIGEBEN);
  // The count runs over the whole test: the warning answered No, the warning answered Yes, and now
  // this question.
  ASSERT_EQ(m_prompt.GetMessages().size(), 3u);
  EXPECT_EQ(m_prompt.GetMessages()[2].text,
            "Es wurde bereits ein Jahresplan erstellt. Soll dieser erneut initialisiert werden?");
  EXPECT_EQ(Daten().GetAnzahlPlaene(), 1);
  EXPECT_EQ(Daten().GetJahresplan()->GetMonatsSoll(), 150.0);
}

TEST_F(AnsichtBefehleTest, ReleaseWithoutASelectedPlanKeepsEveryPlan) {
  // Releasing without a selected plan is offered only while a year plan exists, so one is made
  // first.
  ASSERT_TRUE(Daten().ErstelleJahresplan(2030, 2002.0, 166.833, 38.5));
  m_view->OnUpdate(nullptr);
  ExpectModal([](wxDialog& d) {
    EXPECT_EQ(FieldText(d, CJahresplanDlg::IDC_JAHR), "2030");
    FindControl<wxTextCtrl>(d, CJahresplanDlg::IDC_JAHR)->ChangeValue("2031");
    ClickButton(d, wxID_OK);
  });
  m_prompt.QueueAnswer(PromptAnswer::Yes);  // the changed year
  m_view->FuehreAus(ID_PLAN_FREIGEBEN);
  ASSERT_EQ(m_prompt.GetMessages().size(), 1u);
  // With no plan selected there is no warning about deletion. The one question is about the
  // changed period, and after Yes the year plan moves from 2030 to 2031 while all five plans stay.
  EXPECT_NE(m_prompt.GetMessages()[0].text.find("Zeitraum"), std::string::npos);
  EXPECT_EQ(Daten().GetAnzahlPlaene(), 5);
  EXPECT_EQ(Daten().GetJahresplan()->GetJahr(), 2031);
  EXPECT_TRUE(m_doc->IsModified());
}

}  // namespace
