// The rows of the rating dialogs: slots of the criteria in use, counts over
// the plan and the state of single cells.

#include <gtest/gtest.h>

#include "Bewertungsliste.h"
#include "DokumentTestHilfe.h"

namespace {

class BewertungslisteTest : public DokumentTest {
 protected:
  BewertungslisteTest() {
    for (int k = 0; k < CKriterien::kAnzahl; ++k) m_daten.GetKriterium(k)->SetRang(0);
    // Slots: vs 0, lx 1, we 2 (lx and we share a rank).
    m_daten.GetKriterien().Vs().SetRang(1);
    m_daten.GetKriterien().Lx().SetRang(2);
    m_daten.GetKriterien().We().SetRang(2);
  }

  // Four weeks; slot 1 violated Monday and Tuesday of week 1 and Monday of
  // week 3, slot 2 on Sunday of week 2; slot 5 (no criterion) everywhere.
  static CSchichtplan MarkierterPlan(const std::string& titel) {
    CSchichtplan plan = Plan(titel, {"FRFR* * * * * ", "* FRFRFR* * * ", "FRFR* FR* * * ", "* * FRFRFR* * "});
    auto markiere = [&plan](int w, int slot, const char* tage) {
      // The week is a local copy, so the marks reach the plan only through SetWoche. In tage,
      // position 0 is Monday and a star marks a violation on that day.
      CSchichtplanWoche woche = plan.GetWoche(w);
      woche.GetFehler().Setze(slot, tage);
      plan.SetWoche(w, woche);
    };
    markiere(0, 1, "**     ");
    markiere(2, 1, "*      ");
    markiere(1, 2, "      *");
    // Marking a slot without a criterion on all days, 4 * 7 = 28 violations, makes a row that
    // reads the wrong slot stand out.
    for (int w = 0; w < 4; ++w) markiere(w, 5, "*******");
    return plan;
  }

  // Taking the value column in row order lets one comparison cover a whole list.
  static std::vector<std::string> Werte(const std::vector<CBewertungsZeile>& zeilen) {
    std::vector<std::string> werte;
    for (const auto& z : zeilen) werte.push_back(z.wert);
    return werte;
  }

  CKelvaranDaten m_daten;
};

TEST_F(BewertungslisteTest, Koepfe) {
  EXPECT_EQ(CBewertungsliste::PlanKoepfe(), (CBewertungsliste::Koepfe{"Rang", "Kriterium", "Parameter", "Fehlerzahl"}));
  EXPECT_EQ(CBewertungsliste::SchichtKoepfe(), (CBewertungsliste::Koepfe{"Rang", "Kriterium", "Parameter", "Status"}));
}

TEST_F(BewertungslisteTest, PlanZaehltJedenSlotUeberAlleWochen) {
  m_daten.AddPlan(MarkierterPlan("100"));
  const auto zeilen = CBewertungsliste::FuerPlan(m_daten, 0);
  ASSERT_EQ(zeilen.size(), 12u);
  EXPECT_EQ(Werte(zeilen), (std::vector<std::string>{"0", "0", "0", "3", "1", "0", "0", "0", "0", "0", "0", "0"}));
  // Fixed order, not by rank; rank 0 shows "n.v." and no count.
  EXPECT_EQ(zeilen[0].rang, "1");
  EXPECT_EQ(zeilen[0].kriterium, "Verbotene Schichtfolgen");
  EXPECT_EQ(zeilen[3].rang, "2");
  EXPECT_EQ(zeilen[3].kriterium,
            "L\xE4nge Freischichtbl\xF6"
            "cke");
  EXPECT_EQ(zeilen[3].parameter, m_daten.GetKriterien().Lx().GetAnzeige());
  EXPECT_EQ(zeilen[4].rang, "2");
  EXPECT_EQ(zeilen[5].rang, "0");
  EXPECT_EQ(zeilen[5].parameter, "n.v.");
  EXPECT_EQ(zeilen[11].kriterium,
            "L\xE4nge S-Bl\xF6"
            "cke");

  const auto counts = CBewertungsliste::ZaehleFehler(m_daten.GetSchichtplan(0));
  EXPECT_EQ(counts[1], 3);
  EXPECT_EQ(counts[2], 1);
  EXPECT_EQ(counts[5], 28);
}

TEST_F(BewertungslisteTest, EinzelschichtJeZelle) {
  m_daten.AddPlan(MarkierterPlan("100"));
  struct Fall {
    int tag, woche;
    const char* lx;  // row 3
    const char* we;  // row 4
  };
  // Both indexes count from 0: {0, 2} is Monday of week 3, marked in slot 1, while {1, 2} is the
  // unmarked Tuesday after it.
  const Fall faelle[] = {
      {1, 0, "Fehler", "ok"}, {1, 2, "ok", "ok"}, {0, 2, "Fehler", "ok"},
      {6, 1, "ok", "Fehler"}, {0, 9, "ok", "ok"},  // beyond the last week: a blank week
      {7, 0, "ok", "ok"},                          // no weekday
      {-1, 0, "ok", "ok"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "tag " << f.tag << " woche " << f.woche);
    const auto zeilen = CBewertungsliste::FuerSchicht(m_daten, 0, f.tag, f.woche);
    ASSERT_EQ(zeilen.size(), 12u);
    for (int k = 0; k < 12; ++k) {
      // The ten other rows must stay ok even though slot 5 is marked on each day of the plan.
      const std::string erwartet = k == 3 ? f.lx : k == 4 ? f.we : "ok";
      EXPECT_EQ(zeilen[static_cast<std::size_t>(k)].wert, erwartet) << "row " << k;
    }
  }
}

TEST_F(BewertungslisteTest, OhneVerletzungUndOhnePlan) {
  m_daten.AddPlan(Plan("5", {"FRFR* * * * * ", "* FRFRFR* * * "}));
  const std::vector<std::string> nullen(12, "0");
  const std::vector<std::string> oks(12, "ok");
  EXPECT_EQ(Werte(CBewertungsliste::FuerPlan(m_daten, 0)), nullen);
  EXPECT_EQ(Werte(CBewertungsliste::FuerSchicht(m_daten, 0, 0, 0)), oks);
  // A plan index outside the plans reads as a plan without weeks.
  for (int plan : {-1, 1, 7}) {
    // With one plan loaded, 0 is the only valid index; the lists still come with 12 rows.
    EXPECT_EQ(Werte(CBewertungsliste::FuerPlan(m_daten, plan)), nullen);
    EXPECT_EQ(Werte(CBewertungsliste::FuerSchicht(m_daten, plan, 0, 0)), oks);
  }
}

// A plan kept across a change of the criteria has no rating ("???"): where
// its marks are gone, the lists say so instead of a count of 0 or "ok";
// marks that a change of ranks alone kept still count.
TEST_F(BewertungslisteTest, OhneBewertungKeinOkOhneAngabe) {
  const std::string nb = CBewertungsliste::kNichtBewertet;
  EXPECT_EQ(nb, "nicht bewertet");
  struct Fall {
    const char* was;
    void (*aendere)(CKriterien&);
    std::vector<std::string> plan;     // the plan's counts
    std::vector<std::string> schicht;  // Tuesday of week 1
  };
  const Fall faelle[] = {
      {"new parameter",
       [](CKriterien& k) { k.Vs().SetWert("NF"); },
       {nb, "0", "0", nb, nb, "0", "0", "0", "0", "0", "0", "0"},
       {nb, "ok", "ok", nb, nb, "ok", "ok", "ok", "ok", "ok", "ok", "ok"}},
      {"new ranks",
       [](CKriterien& k) { k.Vs().SetRang(3); },
       {"0", "0", "0", "3", "1", "0", "0", "0", "0", "0", "0", "0"},
       {"ok", "ok", "ok", "Fehler", "ok", "ok", "ok", "ok", "ok", "ok", "ok", "ok"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    m_daten.LoeschePlaene();
    CSchichtplan plan = MarkierterPlan("100");
    // Marks of every slot in use, as a rating sets them.
    for (int w = 0; w < 4; ++w) {
      CSchichtplanWoche woche = plan.GetWoche(w);
      for (int slot = 0; slot < 3; ++slot)
        if (woche.GetFehler().GetMaske(slot) == 0) woche.GetFehler().Setze(slot, "       ");
      plan.SetWoche(w, woche);
    }
    m_daten.AddPlan(plan);
    CKriterien neu = m_daten.GetKriterien();
    f.aendere(neu);
    m_daten.SetKriterien(neu);
    ASSERT_EQ(m_daten.GetSchichtplan(0).GetTitel(), "???");
    EXPECT_EQ(Werte(CBewertungsliste::FuerPlan(m_daten, 0)), f.plan);
    EXPECT_EQ(Werte(CBewertungsliste::FuerSchicht(m_daten, 0, 1, 0)), f.schicht);
  }
  // Beyond the last week no marks say anything either; a rated plan's
  // blank week and a plan index outside the plans stay "ok" and 0.
  EXPECT_EQ(Werte(CBewertungsliste::FuerSchicht(m_daten, 0, 0, 9))[0], nb);
  m_daten.AddPlan(Plan("5", {"FRFR* * * * * "}));
  EXPECT_EQ(Werte(CBewertungsliste::FuerSchicht(m_daten, 1, 0, 9))[0], "ok");
  EXPECT_EQ(Werte(CBewertungsliste::FuerPlan(m_daten, 7))[0], "0");
}

TEST_F(BewertungslisteTest, NachDemSortierenGiltDiePosition) {
  m_daten.AddPlan(MarkierterPlan("200"));
  m_daten.AddPlan(Plan("100", {"FRFR* * * * * "}));
  ASSERT_TRUE(m_daten.SortierePlaene());
  // Sorting puts 100 before 200, so index 0 now means the unmarked plan, and the marked one, added
  // first, is read at index 1.
  EXPECT_EQ(CBewertungsliste::FuerPlan(m_daten, 0)[3].wert, "0");
  EXPECT_EQ(CBewertungsliste::FuerPlan(m_daten, 1)[3].wert, "3");
}

TEST_F(BewertungslisteTest, TexteDerFelder) {
  EXPECT_EQ(CBewertungsliste::Wochentag(0), "Montag");
  EXPECT_EQ(CBewertungsliste::Wochentag(6), "Sonntag");
  // Values outside 0 to 6 give an empty text instead of wrapping round to another day.
  EXPECT_EQ(CBewertungsliste::Wochentag(7), "");
  EXPECT_EQ(CBewertungsliste::Wochentag(-1), "");
  EXPECT_EQ(CBewertungsliste::Nummer(0), "1");
  EXPECT_EQ(CBewertungsliste::Nummer(11), "12");
}

}  // namespace
