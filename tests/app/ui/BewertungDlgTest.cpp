// The rating dialogs and the single-shift edit dialog, driven through their
// controls with scripted prompts; the rating dialogs after the criteria were
// changed in the input wizard.

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include "BefehlsIds.h"
#include "Bewertungsliste.h"
#include "EinzelschichtbewertungDlg.h"
#include "GuiTest.h"
#include "KelvaranDaten.h"
#include "KelvaranDoc.h"
#include "KriterienEdit.h"
#include "MemoryProfile.h"
#include "PlanbewertungDlg.h"
#include "SchichtSheet.h"
#include "SchichttypBearbeitenDlg.h"
#include "ScriptedPrompt.h"
#include "StringIds.h"
#include "StringTable.h"
#include "ZeitKonfiguration.h"

namespace {

// Compares what the rating dialogs and the shift edit dialog show with plans whose violations are
// known. The helpers turn controls into plain strings and rows, so a test can compare a whole
// column at once. BewertungDlgTest builds its data by hand, while KriterienwechselTest copies the
// shift types into a CKelvaranDoc, has a plan rated there and then walks the wizard with new
// criteria. Handlers given to RunModal work on the open dialog and must end it. The lists keep
// twelve rows in a fixed order, whereas the error slots of a plan follow the criteria in use, so
// slot 1 is row 3 in one fixture and row 2 in the other.
std::string Text(wxDialog& d, int id) {
  auto* feld = FindControl<wxTextCtrl>(d, id);
  return feld != nullptr ? feld->GetValue().utf8_string() : std::string();
}

// Takes the entries in the order shown; c must point to an existing control.
std::vector<std::string> Eintraege(wxChoice* c) {
  std::vector<std::string> texte;
  for (unsigned i = 0; i < c->GetCount(); ++i) texte.push_back(c->GetString(i).utf8_string());
  return texte;
}

// As the user's choice reports it.
void Waehle(wxChoice* c, int i) {
  // SetSelection sends no event of its own, so the dialog would not notice the choice. It comes
  // first, so that a handler asking the control already finds the new selection.
  c->SetSelection(i);
  wxCommandEvent event(wxEVT_CHOICE, c->GetId());
  event.SetInt(i);
  event.SetEventObject(c);
  c->GetEventHandler()->ProcessEvent(event);
}

// The texts of a list control: one heading per column, and one vector of cells per row.
struct Liste {
  std::vector<std::string> koepfe;
  std::vector<std::vector<std::string>> zeilen;
};

// Reads headings and cells as UTF-8, and along the way expects each column to have a width above
// 0. A missing control gives an empty Liste.
Liste Lies(wxDialog& d, int id) {
  auto* liste = FindControl<wxListCtrl>(d, id);
  Liste l;
  if (liste == nullptr) return l;
  for (int s = 0; s < liste->GetColumnCount(); ++s) {
    wxListItem spalte;
    // The mask tells GetColumn which fields to fill; without it the text would not be fetched.
    spalte.SetMask(wxLIST_MASK_TEXT);
    liste->GetColumn(s, spalte);
    l.koepfe.push_back(spalte.GetText().utf8_string());
    EXPECT_GT(liste->GetColumnWidth(s), 0) << "column " << s;
  }
  for (long i = 0; i < liste->GetItemCount(); ++i) {
    std::vector<std::string> zeile;
    for (int s = 0; s < liste->GetColumnCount(); ++s) zeile.push_back(liste->GetItemText(i, s).utf8_string());
    l.zeilen.push_back(zeile);
  }
  return l;
}

// Column s counts from 0, so 3 is the error count or the status. at() throws on a row that is too
// short, instead of reading past its end.
std::vector<std::string> Spalte(const Liste& l, int s) {
  std::vector<std::string> werte;
  for (const auto& z : l.zeilen) werte.push_back(z.at(static_cast<std::size_t>(s)));
  return werte;
}

class BewertungDlgTest : public ::testing::Test {
 protected:
  BewertungDlgTest() {
    CZeitKonfiguration::Vergiss();
    // Made here and not in the member list, so that the data come into being after Vergiss and
    // with the memory profile in scope.
    m_daten = std::make_unique<CKelvaranDaten>();
    // Clears all ranks first, so the tests do not depend on the ranks that new data start with.
    // Rank 0 takes a criterion out of use.
    for (int k = 0; k < CKriterien::kAnzahl; ++k) m_daten->GetKriterium(k)->SetRang(0);
    m_daten->GetKriterien().Vs().SetRang(1);  // slot 0
    m_daten->GetKriterien().Lx().SetRang(2);  // slot 1

    // The names are stored in one byte per character, \xFC for "ü", while the controls are read as
    // UTF-8. The edit dialog's test therefore expects "Frühschicht" in the two-byte form.
    CSchichttyp frueh(CSchichtZeit("FR", "Fr\xFChschicht", 6, 0, 14, 0, 0, 30));
    m_daten->AddSchichttyp(frueh);
    m_daten->AddSchichttyp(CSchichttyp(CSchichtZeit("SP", "Sp\xE4tschicht", 14, 0, 22, 0, 0, 30)));
    m_daten->AddSchichttyp(CSchichttyp(CSchichtZeit("NA", "Nacht", 22, 0, 6, 0, 0, 30)));

    // Each line is one week of seven cells, two characters each, Monday first: "FRSP* * * * * " is
    // FR, SP and five free days. The blank after the asterisk belongs to the cell.
    m_daten->AddPlan(Plan({"FRSP* * * * * ", "SPFR* * * * * "}));
    std::vector<std::string> zwoelf(12, "FRFR* * * * * ");
    // Weeks 2 and 10 are the ones with SP on Tuesday, and so the possible partners when the FR on
    // a Tuesday is to become SP.
    zwoelf[1] = "FRSP* * * * * ";
    zwoelf[9] = "FRSP* * * * * ";
    CSchichtplan zweiter = Plan(zwoelf);
    // Slot 1 violated on Monday and Tuesday of week 1 and Monday of week 3.
    for (auto [w, tage] : {std::pair{0, "**     "}, std::pair{2, "*      "}}) {
      CSchichtplanWoche woche = zweiter.GetWoche(w);
      // The marks hold one character per day. "**     " gives two violations and "*      " one,
      // which makes the 3 that the plan's list must show.
      woche.GetFehler().Setze(1, tage);
      // woche is a copy, so the marks count only once it is put back into the plan.
      zweiter.SetWoche(w, woche);
    }
    m_daten->AddPlan(zweiter);
  }
  ~BewertungDlgTest() override { CZeitKonfiguration::Vergiss(); }

  // Builds a plan with one week per line. The violations are left to the caller: the fixture sets
  // them by hand, KriterienwechselTest gets them from BewertePlan.
  static CSchichtplan Plan(const std::vector<std::string>& zeilen) {
    CSchichtplan plan;
    plan.SetTitel("42", 2);
    for (std::size_t w = 0; w < zeilen.size(); ++w)
      plan.SetWoche(static_cast<int>(w), CSchichtplanWoche(CWochenZeile(zeilen[w])));
    return plan;
  }

  CMemoryProfile m_profil;
  CProfileScope m_profilScope{m_profil};
  CScriptedPrompt m_prompt;
  // The dialogs get the bare pointer; the fixture owns the data and outlives the dialogs, which
  // are local to the tests.
  std::unique_ptr<CKelvaranDaten> m_daten;
};

TEST_F(BewertungDlgTest, PlanbewertungZeigtFehlerzahlen) {
  CPlanbewertungDlg dlg(nullptr);
  // Plan indexes count from 0 and the dialog shows them from 1, so index 1 appears as "2". The
  // plan is set after construction here, while other tests pass it to the constructor.
  dlg.SetPlan(m_daten.get(), 1);
  EXPECT_EQ(dlg.GetTitle(), "Schichtplanbewertung");
  const int ergebnis = RunModal(dlg, [](wxDialog& d) {
    EXPECT_EQ(Text(d, CPlanbewertungDlg::IDC_PLAN), "2");
    const Liste l = Lies(d, CPlanbewertungDlg::IDC_LISTE);
    EXPECT_EQ(l.koepfe, (std::vector<std::string>{"Rang", "Kriterium", "Parameter", "Fehlerzahl"}));
    ASSERT_EQ(l.zeilen.size(), 12u);
    // "vs" has row 0 and "Lx" row 3; the ten rows at rank 0 are listed all the same.
    EXPECT_EQ(Spalte(l, 0), (std::vector<std::string>{"1", "0", "0", "2", "0", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(Spalte(l, 3), (std::vector<std::string>{"0", "0", "0", "3", "0", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(l.zeilen[3][1], "Länge Freischichtblöcke");
    EXPECT_EQ(l.zeilen[1][2], "n.v.");
    ClickButton(d, wxID_OK);
  });
  EXPECT_EQ(ergebnis, wxID_OK);
}

// A dialog that never got any data must still open, with empty fields and without rows.
TEST_F(BewertungDlgTest, OhneDokumentLeer) {
  CPlanbewertungDlg plan(nullptr);
  RunModal(plan, [](wxDialog& d) {
    EXPECT_EQ(Text(d, CPlanbewertungDlg::IDC_PLAN), "");
    const Liste l = Lies(d, CPlanbewertungDlg::IDC_LISTE);
    EXPECT_TRUE(l.koepfe.empty());
    EXPECT_TRUE(l.zeilen.empty());
    ClickButton(d, wxID_OK);
  });
  CEinzelschichtbewertungDlg schicht(nullptr);
  RunModal(schicht, [](wxDialog& d) {
    for (int id : {CEinzelschichtbewertungDlg::IDC_PLAN, CEinzelschichtbewertungDlg::IDC_TAG,
                   CEinzelschichtbewertungDlg::IDC_WOCHE})
      EXPECT_EQ(Text(d, id), "");
    EXPECT_TRUE(Lies(d, CEinzelschichtbewertungDlg::IDC_LISTE).zeilen.empty());
    // Ends the modal loop without a button, so the handler can see at once that the dialog is no
    // longer modal.
    d.Close();  // the close box ends it as well
    EXPECT_FALSE(d.IsModal());
  });
}

// Checks single cells of plan 2 against the marks set in the fixture. Tuesday of week 3 is "ok"
// because only the Monday of that week is marked. Week index 20 lies beyond the twelve weeks of
// the plan and must read as "ok" too.
TEST_F(BewertungDlgTest, EinzelschichtbewertungJeZelle) {
  struct Fall {
    int tag, woche;
    const char* tagText;
    const char* status;
  };
  for (const Fall& f : {Fall{1, 0, "Dienstag", "Fehler"}, Fall{1, 2, "Dienstag", "ok"}, Fall{0, 2, "Montag", "Fehler"},
                        Fall{6, 20, "Sonntag", "ok"}}) {
    CEinzelschichtbewertungDlg dlg(nullptr, m_daten.get(), 1, f.tag, f.woche);
    EXPECT_EQ(dlg.GetTitle(), "Einzelschichtbewertung");
    RunModal(dlg, [&f](wxDialog& d) {
      EXPECT_EQ(Text(d, CEinzelschichtbewertungDlg::IDC_PLAN), "2");
      EXPECT_EQ(Text(d, CEinzelschichtbewertungDlg::IDC_TAG), f.tagText);
      EXPECT_EQ(Text(d, CEinzelschichtbewertungDlg::IDC_WOCHE), std::to_string(f.woche + 1));
      const Liste l = Lies(d, CEinzelschichtbewertungDlg::IDC_LISTE);
      EXPECT_EQ(l.koepfe, (std::vector<std::string>{"Rang", "Kriterium", "Parameter", "Status"}));
      std::vector<std::string> erwartet(12, "ok");
      // Slot 1 belongs to "Lx", so row 3 is the one row whose status depends on the cell.
      erwartet[3] = f.status;
      EXPECT_EQ(Spalte(l, 3), erwartet);
      ClickButton(d, wxID_OK);
    });
  }
}

// A plan kept across a change of the criteria that could not be rated again
// says so in both lists: no count of 0, no "ok" for the criteria in use.
TEST_F(BewertungDlgTest, OhneBewertungNachKriterienwechselKeinOk) {
  CKriterien neu = m_daten->GetKriterien();
  neu.Lx().SetBereich(2, 4);
  m_daten->SetKriterien(neu);
  ASSERT_EQ(m_daten->GetSchichtplan(1).GetTitel(), "???");
  const std::string nb = "nicht bewertet";

  CPlanbewertungDlg plan(nullptr, m_daten.get(), 1);
  RunModal(plan, [&nb](wxDialog& d) {
    const Liste l = Lies(d, CPlanbewertungDlg::IDC_LISTE);
    // Rows 0 and 3 are the criteria in use and lose their counts. The unused ones keep "0", since
    // there is nothing to rate for them.
    EXPECT_EQ(Spalte(l, 3), (std::vector<std::string>{nb, "0", "0", nb, "0", "0", "0", "0", "0", "0", "0", "0"}));
    // The column is as wide as its longest text.
    auto* liste = FindControl<wxListCtrl>(d, CPlanbewertungDlg::IDC_LISTE);
    EXPECT_GE(liste->GetColumnWidth(3), liste->GetTextExtent(wxString::FromUTF8(nb)).GetWidth());
    ClickButton(d, wxID_OK);
  });
  // Tuesday of week 1, the cell that read "Fehler" before the criteria changed.
  CEinzelschichtbewertungDlg schicht(nullptr, m_daten.get(), 1, 1, 0);
  RunModal(schicht, [&nb](wxDialog& d) {
    std::vector<std::string> erwartet(12, "ok");
    erwartet[0] = erwartet[3] = nb;
    EXPECT_EQ(Spalte(Lies(d, CEinzelschichtbewertungDlg::IDC_LISTE), 3), erwartet);
    ClickButton(d, wxID_OK);
  });
}

// ---- the criteria changed in the input wizard ------------------------------

// A document whose plan was rated with "vs" alone and whose planning data
// then lost every week (the shift types have no demand), so the wizard's
// end computes nothing and keeps the plan.
class KriterienwechselTest : public BewertungDlgTest {
 protected:
  KriterienwechselTest() {
    CKelvaranDaten& d = m_doc.GetDaten();
    // The base class has been built by now, so its data can supply the three shift types to this
    // document.
    for (const CSchichttyp& typ : m_daten->GetSchichttypen()) d.AddSchichttyp(typ);
    for (int k = 0; k < CKriterien::kAnzahl; ++k) d.GetKriterium(k)->SetRang(0);
    d.GetKriterien().Vs().SetWert("NF,NS,SF");
    d.GetKriterien().Vs().SetRang(1);
    // Night then early shifts and single nights in week 1.
    d.AddPlan(Plan({"NAFR* NAFR* NA", "FRFRSPSP* * * ", "SPSP* * NANA* ", "* * FRFRSPSP* "}));
    // Rates the plan while "vs" is the sole criterion in use, so the copy taken next holds the
    // title and counts to compare with.
    EXPECT_TRUE(m_doc.BewertePlan(0));
    m_vorher = d.GetSchichtplan(0);
    // Cleared so that a set flag after the wizard comes from the wizard's own work.
    m_doc.Modify(false);
  }

  // The wizard through to its end, with "ln" from 2 to 3 added at rank 2 on
  // the criteria page.
  void NeueKriterienImAssistenten() {
    // Registered before the event is sent, because ProcessEvent returns only after the wizard has
    // ended.
    ExpectModal([](wxDialog& d) {
      auto* sheet = dynamic_cast<CSchichtSheet*>(&d);
      ASSERT_NE(sheet, nullptr);
      while (d.IsModal() && d.GetTitle() != "Kriterien festlegen") Weiter(d);
      // Fetched after the loop, since the current page changes with each step.
      wxWindow& seite = *sheet->GetCurrentPage();
      FindControl<wxChoice>(seite, CKriterienEdit::GetZeile(2).rang)->SetSelection(2);
      // ChangeValue sends no text event, and SetSelection above no choice event, so the new
      // criterion reaches the document by being read from the controls.
      FindControl<wxTextCtrl>(seite, CKriterienEdit::IDC_LN_VON)->ChangeValue("2");
      FindControl<wxTextCtrl>(seite, CKriterienEdit::IDC_LN_BIS)->ChangeValue("3");
      while (d.IsModal()) Weiter(d);
    });
    wxCommandEvent event(wxEVT_MENU, ID_EIGENSCHAFTEN);
    EXPECT_TRUE(m_doc.ProcessEvent(event));
  }

  static void Weiter(wxDialog& d) {
    ClickButton(d, wxID_FORWARD);
    // Delivers what the click has queued, so the title and the modal state are up to date when the
    // caller's loop tests them again.
    wxTheApp->ProcessPendingEvents();
  }

  // The document of the wizard, separate from m_daten of the base class.
  CKelvaranDoc m_doc;
  // A copy of the plan as it was rated with "vs" alone.
  CSchichtplan m_vorher;
};

// In one byte per character, as the text member of a recorded message holds it; GetLastTextUtf8 is
// compared with UTF-8 instead.
const char* const kKeineWochen = "Der Schichtplan hat keine Wochen.\nEine Berechnung ist daher nicht m\xF6glich.";

TEST_F(KriterienwechselTest, BehaltenerPlanWirdNeuBewertet) {
  const std::array<int, 12> vorher = CBewertungsliste::ZaehleFehler(m_vorher);
  // Without a violation to begin with, equal counts before and after would show nothing.
  ASSERT_GT(vorher[0], 0);
  // One answer, for the message about the missing weeks. The re-rating succeeds and asks nothing.
  m_prompt.QueueAnswer(PromptAnswer::Ok);
  NeueKriterienImAssistenten();
  ASSERT_EQ(m_prompt.GetMessages().size(), 1u);
  EXPECT_EQ(m_prompt.GetMessages()[0].text, kKeineWochen);

  const CKelvaranDaten& d = m_doc.GetDaten();
  ASSERT_EQ(d.GetAnzahlKriterien(), 2);
  ASSERT_EQ(d.GetAnzahlPlaene(), 1);
  const CSchichtplan plan = d.GetSchichtplan(0);
  EXPECT_TRUE(plan.IstBewertet());
  // A different title shows that the plan was rated anew and did not just keep its old result.
  EXPECT_NE(plan.GetTitel(), m_vorher.GetTitel());
  EXPECT_TRUE(m_doc.IsModified());
  const std::array<int, 12> nachher = CBewertungsliste::ZaehleFehler(plan);
  EXPECT_EQ(nachher[0], vorher[0]);  // "vs" as before
  EXPECT_GT(nachher[1], 0);          // "ln": the single nights

  CPlanbewertungDlg dlg(nullptr, &d, 0);
  RunModal(dlg, [&vorher, &nachher](wxDialog& fenster) {
    std::vector<std::string> erwartet(12, "0");
    erwartet[0] = std::to_string(vorher[0]);
    // The count from slot 1 is expected in row 2, the row of "ln", because slots number the
    // criteria in use and rows all twelve.
    erwartet[2] = std::to_string(nachher[1]);
    EXPECT_EQ(Spalte(Lies(fenster, CPlanbewertungDlg::IDC_LISTE), 3), erwartet);
    ClickButton(fenster, wxID_OK);
  });
}

// A shift that the document no longer has: the engine refuses the plan, the
// re-rating's message says so, and the lists show the plan as not rated.
TEST_F(KriterienwechselTest, NichtBewertbarerPlanBleibtOhneBewertung) {
  CSchichtplan plan = m_doc.GetDaten().GetSchichtplan(0);
  CSchichtplanWoche woche = plan.GetWoche(2);
  // Replaces the Monday cell of week 3, "SP" before, by a code that none of the document's shift
  // types has.
  woche.SetSchicht(0, "XY");
  plan.SetWoche(2, woche);
  m_doc.GetDaten().SetSchichtplan(0, plan);
  // Two answers in the order of the messages: first the missing weeks, then the failed re-rating.
  m_prompt.QueueAnswer(PromptAnswer::Ok);
  m_prompt.QueueAnswer(PromptAnswer::Ok);
  NeueKriterienImAssistenten();
  ASSERT_EQ(m_prompt.GetMessages().size(), 2u);
  EXPECT_EQ(m_prompt.GetMessages()[0].text, kKeineWochen);
  EXPECT_EQ(m_prompt.GetLastTextUtf8(), "Bei der Neubewertung trat ein Fehler auf.\n(Anzahl=0 / ErrorCode=1)");
  EXPECT_EQ(m_prompt.GetMessages()[1].icon, PromptIcon::Exclamation);
  EXPECT_EQ(m_doc.GetDaten().GetSchichtplan(0).GetTitel(), "???");

  const std::string nb = "nicht bewertet";
  CPlanbewertungDlg dlg(nullptr, &m_doc.GetDaten(), 0);
  RunModal(dlg, [&nb](wxDialog& fenster) {
    std::vector<std::string> erwartet(12, "0");
    // The new criteria are in force although the rating failed, so the rows of "vs" and "ln" are
    // the ones without a result.
    erwartet[0] = erwartet[2] = nb;
    EXPECT_EQ(Spalte(Lies(fenster, CPlanbewertungDlg::IDC_LISTE), 3), erwartet);
    ClickButton(fenster, wxID_OK);
  });
  CEinzelschichtbewertungDlg schicht(nullptr, &m_doc.GetDaten(), 0, 1, 0);
  RunModal(schicht, [&nb](wxDialog& fenster) {
    std::vector<std::string> erwartet(12, "ok");
    erwartet[0] = erwartet[2] = nb;
    EXPECT_EQ(Spalte(Lies(fenster, CEinzelschichtbewertungDlg::IDC_LISTE), 3), erwartet);
    ClickButton(fenster, wxID_OK);
  });
}

TEST_F(BewertungDlgTest, SchichttypBearbeitenMitAusgleichswoche) {
  CSchichttypBearbeitenDlg dlg(nullptr);
  dlg.SetAuswahl(m_daten.get(), 1, 1, 0);  // FR on Tuesday of week 1
  EXPECT_EQ(dlg.GetTitle(), "Schichttyp bearbeiten");
  const int ergebnis = RunModal(dlg, [](wxDialog& d) {
    EXPECT_EQ(Text(d, CSchichttypBearbeitenDlg::IDC_PLAN), "2");
    EXPECT_EQ(Text(d, CSchichttypBearbeitenDlg::IDC_TAG), "Dienstag");
    EXPECT_EQ(Text(d, CSchichttypBearbeitenDlg::IDC_WOCHE), "1");
    EXPECT_EQ(Text(d, CSchichttypBearbeitenDlg::IDC_ALTER_WERT), "Frühschicht (FR)");
    wxChoice* neu = FindControl<wxChoice>(d, CSchichttypBearbeitenDlg::IDC_NEUER_WERT);
    wxChoice* ausgleich = FindControl<wxChoice>(d, CSchichttypBearbeitenDlg::IDC_AUSGLEICHSWOCHE);
    // The cell's present type, FR, is not offered, but the free shift is.
    EXPECT_EQ(Eintraege(neu), (std::vector<std::string>{"Freischicht (* )", "Nacht (NA)", "Spätschicht (SP)"}));
    EXPECT_EQ(neu->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(ausgleich->GetCount(), 0u);
    Waehle(neu, 2);
    // The weeks with SP on that Tuesday, sorted as text, which puts "10" before "2".
    EXPECT_EQ(Eintraege(ausgleich), (std::vector<std::string>{"10", "2"}));
    EXPECT_EQ(ausgleich->GetSelection(), 0);
    ausgleich->SetSelection(1);
    ClickButton(d, wxID_OK);
  });
  EXPECT_EQ(ergebnis, wxID_OK);
  EXPECT_TRUE(m_prompt.GetMessages().empty());
  EXPECT_EQ(dlg.GetNeuerCode(), "SP");
  // The week's index from 0: the chosen entry "2" is week index 1. That it equals the position in
  // the list is a coincidence; entry 0 would stand for week index 9.
  EXPECT_EQ(dlg.GetAusgleichswoche(), 1);
  // The dialog only read the document; the caller applies the exchange.
  EXPECT_EQ(m_daten->GetSchichtplan(1).GetWoche(0).GetText(), "FRFR* * * * * ");
  // The two Tuesday cells change places: week 1 gets the SP of week 2, and week 2 gets the FR.
  ASSERT_TRUE(dlg.GetTausch().Anwenden(*m_daten));
  EXPECT_EQ(m_daten->GetSchichtplan(1).GetWoche(0).GetText(), "FRSP* * * * * ");
  EXPECT_EQ(m_daten->GetSchichtplan(1).GetWoche(1).GetText(), "FRFR* * * * * ");
}

TEST_F(BewertungDlgTest, NichtBenoetigterTypGibtKeineWoche) {
  CSchichttypBearbeitenDlg dlg(nullptr, m_daten.get(), 1, 1, 0);
  const int ergebnis = RunModal(dlg, [this](wxDialog& d) {
    wxChoice* neu = FindControl<wxChoice>(d, CSchichttypBearbeitenDlg::IDC_NEUER_WERT);
    // Queued before the choice is made, because the message comes up while the choice event is
    // being handled.
    m_prompt.QueueAnswer(PromptAnswer::Ok);
    Waehle(neu, 1);  // "Nacht (NA)": no week holds it on Tuesday
    ASSERT_EQ(m_prompt.GetMessages().size(), 1u);
    EXPECT_EQ(m_prompt.GetMessages()[0].text, LoadString(IDS_NICHT_BENOETIGT));
    EXPECT_EQ(m_prompt.GetMessages()[0].icon, PromptIcon::Stop);
    EXPECT_EQ(FindControl<wxChoice>(d, CSchichttypBearbeitenDlg::IDC_AUSGLEICHSWOCHE)->GetCount(), 0u);
    ClickButton(d, wxID_OK);
  });
  EXPECT_EQ(ergebnis, wxID_OK);
  EXPECT_EQ(dlg.GetNeuerCode(), "NA");
  // OK is accepted without a partner week, but -1 marks the missing week and the exchange then
  // refuses to change the data.
  EXPECT_EQ(dlg.GetAusgleichswoche(), -1);
  EXPECT_FALSE(dlg.GetTausch().Anwenden(*m_daten));
}

// A choice already made must leave no trace after cancelling, neither in the dialog's results nor
// in the plan.
TEST_F(BewertungDlgTest, AbbrechenOhneErgebnis) {
  CSchichttypBearbeitenDlg dlg(nullptr, m_daten.get(), 1, 1, 0);
  const int ergebnis = RunModal(dlg, [](wxDialog& d) {
    Waehle(FindControl<wxChoice>(d, CSchichttypBearbeitenDlg::IDC_NEUER_WERT), 2);
    ClickButton(d, wxID_CANCEL);
  });
  EXPECT_EQ(ergebnis, wxID_CANCEL);
  EXPECT_EQ(dlg.GetNeuerCode(), "");
  EXPECT_EQ(dlg.GetAusgleichswoche(), -1);
  EXPECT_FALSE(dlg.GetTausch().Anwenden(*m_daten));
  EXPECT_EQ(m_daten->GetSchichtplan(1).GetWoche(0).GetText(), "FRFR* * * * * ");
}

TEST_F(BewertungDlgTest, UnbekannterSchichttypBeendetDenDialog) {
  CSchichtplan plan = m_daten->GetSchichtplan(0);
  CSchichtplanWoche woche = plan.GetWoche(0);
  // Thursday of week 1, a free cell before, gets a code without a shift type; the dialog below is
  // opened on just that cell.
  woche.SetSchicht(3, "XY");
  plan.SetWoche(0, woche);
  m_daten->SetSchichtplan(0, plan);

  m_prompt.QueueAnswer(PromptAnswer::Ok);
  CSchichttypBearbeitenDlg dlg(nullptr, m_daten.get(), 0, 3, 0);
  // Ends before it is shown: no modal dialog is announced.
  EXPECT_EQ(dlg.ShowModal(), wxID_CANCEL);
  ASSERT_EQ(m_prompt.GetMessages().size(), 1u);
  EXPECT_EQ(m_prompt.GetLastTextUtf8(), "Fehler: Schichttyp der selektierten Schicht nicht gefunden!");
  EXPECT_EQ(m_prompt.GetMessages()[0].icon, PromptIcon::Stop);
  EXPECT_EQ(dlg.GetAusgleichswoche(), -1);
  EXPECT_EQ(dlg.GetNeuerCode(), "");
}

// Without data there is no old value and nothing to choose, and OK then gives an empty code and
// week -1.
TEST_F(BewertungDlgTest, SchichttypBearbeitenOhneDokument) {
  CSchichttypBearbeitenDlg dlg(nullptr);
  const int ergebnis = RunModal(dlg, [](wxDialog& d) {
    EXPECT_EQ(Text(d, CSchichttypBearbeitenDlg::IDC_ALTER_WERT), "");
    EXPECT_EQ(FindControl<wxChoice>(d, CSchichttypBearbeitenDlg::IDC_NEUER_WERT)->GetCount(), 0u);
    ClickButton(d, wxID_OK);
  });
  EXPECT_EQ(ergebnis, wxID_OK);
  EXPECT_EQ(dlg.GetNeuerCode(), "");
  EXPECT_EQ(dlg.GetAusgleichswoche(), -1);
}

}  // namespace
