// A small document computed and re-rated through the real engine: plans
// taken best first with titles and masks, the masks' criteria, stops.

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "BerechnungsTestDokument.h"
#include "Berechnungsdaten.h"
#include "Berechnungslauf.h"
#include "DokumentTestHilfe.h"
#include "Neubewertung.h"
#include "Planuebernahme.h"

namespace {

class BerechnungslaufTest : public DokumentTest {
 protected:
  BerechnungslaufTest() { FuelleTestDokument(m_daten); }
  CKelvaranDaten m_daten;
};

// Stops the run from inside the engine: at the first step or after the
// first finished plan.
class CStoppenderFortschritt : public CBerechnungFortschritt {
 public:
  explicit CStoppenderFortschritt(bool beimErstenSchritt) : m_beimSchritt(beimErstenSchritt) {}
  void SetLauf(CBerechnungslauf* lauf) { m_lauf = lauf; }
  void Step() const override {
    CBerechnungFortschritt::Step();
    if (m_beimSchritt) m_lauf->Abbruch();
  }
  void TableFinished() const override {
    ++m_fertig;
    if (!m_beimSchritt) m_lauf->Abbruch();
  }
  int GetFertig() const { return m_fertig; }

 private:
  bool m_beimSchritt;
  CBerechnungslauf* m_lauf = nullptr;
  mutable int m_fertig = 0;
};

double Wert(const std::string& titel) { return std::strtod(titel.c_str(), nullptr); }

TEST_F(BerechnungslaufTest, WorkerRunGivesAtMostFiveBestPlansFirst) {
  m_daten.AddPlan(Plan("alt", {"FRFRFRFRFR* * "}));
  CBerechnungslauf lauf(ErzeugeBerechnungsdaten(m_daten));
  lauf.Starte();
  double erledigt = 0, gesamt = 0;
  while (!lauf.IstFertig()) {
    lauf.Status(erledigt, gesamt);
    EXPECT_GE(erledigt, 0);
    EXPECT_EQ(gesamt, 20);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  lauf.Warte();
  EXPECT_EQ(lauf.GetFehler(), 0);
  ASSERT_TRUE(lauf.HolePlaene(m_daten));
  EXPECT_FALSE(lauf.HatEngine());
  EXPECT_FALSE(lauf.HolePlaene(m_daten));  // taken once only

  const int n = m_daten.GetAnzahlPlaene();
  ASSERT_GE(n, 1);
  ASSERT_LE(n, 5);
  for (int i = 0; i < n; ++i) {
    const CSchichtplan plan = m_daten.GetSchichtplan(i);
    EXPECT_FALSE(plan.GetTitel().empty());
    EXPECT_EQ(plan.GetTitel().find(' '), std::string::npos);
    if (i > 0) {
      EXPECT_LE(Wert(m_daten.GetSchichtplan(i - 1).GetTitel()), Wert(plan.GetTitel()));
    }
    ASSERT_EQ(plan.GetAnzahlWochen(), 4);
    // Every day has each shift once, and statistics from the document's types.
    for (int d = 0; d < 7; ++d) {
      std::string tag;
      for (int w = 0; w < 4; ++w) tag += plan.GetWoche(w).GetSchicht(d);
      for (const char* kurz : {"FR", "SP", "NA", "* "}) EXPECT_NE(tag.find(kurz), std::string::npos) << tag;
    }
    double stunden = 0;
    for (int w = 0; w < 4; ++w) {
      stunden += plan.GetWoche(w).GetStatistik().GetArbeitsstunden();
      // Three criteria in use: masks 0-2 come from the engine, the rest stay 0.
      for (int k = 0; k < 3; ++k) EXPECT_NE(plan.GetWoche(w).GetFehler().GetMaske(k) & CWochenFehler::kGesetzt, 0u);
      EXPECT_EQ(plan.GetWoche(w).GetFehler().GetMaske(3), 0u);
    }
    EXPECT_DOUBLE_EQ(stunden, 3 * 7 * 7.5);
  }
}

// Night shifts followed by early shifts, single free days and many shift
// changes in weeks 0 and 1.
CSchichtplan MitVerletzungen(CSchichtplan plan) {
  CSchichtplanWoche w0 = plan.GetWoche(0);
  CSchichtplanWoche w1 = plan.GetWoche(1);
  const char* tage0[] = {"NA", "FR", "* ", "NA", "FR", "* ", "NA"};
  for (int d = 0; d < 7; ++d) {
    w0.SetSchicht(d, tage0[d]);
    w1.SetSchicht(d, d % 2 == 0 ? "FR" : "NA");
  }
  plan.SetWoche(0, w0);
  plan.SetWoche(1, w1);
  return plan;
}

// The k-th criterion string gives mask k: the masks of a plan equal those of
// a re-rating with that one criterion alone.
TEST_F(BerechnungslaufTest, MaskRowsBelongToTheUsedCriteriaInOrder) {
  CBerechnungslauf lauf(ErzeugeBerechnungsdaten(m_daten));
  lauf.Berechne();
  ASSERT_TRUE(lauf.HolePlaene(m_daten));
  ASSERT_GE(m_daten.GetAnzahlPlaene(), 1);
  // A computed plan, and one with violations rated with all three criteria.
  m_daten.AddPlan(MitVerletzungen(m_daten.GetSchichtplan(0)));
  const int letzter = m_daten.GetAnzahlPlaene() - 1;
  ASSERT_TRUE(BewertePlanNeu(m_daten, letzter).IstErfolgreich());

  const int kriterien[] = {CKriterien::vs, CKriterien::lx, CKriterien::sw};  // ranks 1, 3, 7
  int verletzt[3] = {0, 0, 0};
  for (const int p : {0, letzter}) {
    const CSchichtplan plan = m_daten.GetSchichtplan(p);
    for (int k = 0; k < 3; ++k) {
      CKelvaranDaten einzeln;
      FuelleTestDokument(einzeln);
      for (int i = 0; i < CKriterien::kAnzahl; ++i)
        if (i != kriterien[k]) einzeln.GetKriterien().GetKriterium(i)->SetRang(0);
      einzeln.AddPlan(plan);
      const CNeubewertung r = BewertePlanNeu(einzeln, 0);
      ASSERT_TRUE(r.IstErfolgreich()) << r.fehler << " / " << r.anzahl;
      for (int w = 0; w < 4; ++w) {
        const std::uint32_t maske = einzeln.GetSchichtplan(0).GetWoche(w).GetFehler().GetMaske(0);
        EXPECT_EQ(plan.GetWoche(w).GetFehler().GetMaske(k), maske)
            << "plan " << p << " criterion " << k << " week " << w;
        if (maske != CWochenFehler::kGesetzt) ++verletzt[k];
      }
    }
  }
  // Each criterion marks something, or the comparison would show nothing.
  for (int k = 0; k < 3; ++k) EXPECT_GT(verletzt[k], 0) << "criterion " << k;
}

TEST_F(BerechnungslaufTest, ReRatingRenewsTitleAndMarksOrKeepsThePlan) {
  CBerechnungslauf lauf(ErzeugeBerechnungsdaten(m_daten));
  lauf.Berechne();
  ASSERT_TRUE(lauf.HolePlaene(m_daten));
  const CSchichtplan vorher = m_daten.GetSchichtplan(0);

  m_daten.SetSchichtplan(0, MitVerletzungen(vorher));
  const CNeubewertung r = BewertePlanNeu(m_daten, 0);
  ASSERT_TRUE(r.IstErfolgreich()) << r.fehler << " / " << r.anzahl;
  const CSchichtplan neu = m_daten.GetSchichtplan(0);
  EXPECT_FALSE(neu.GetTitel().empty());
  EXPECT_GT(Wert(neu.GetTitel()), Wert(vorher.GetTitel()));
  EXPECT_EQ(neu.GetWoche(0).GetText(), "NAFR* NAFR* NA");
  // Night then early on Monday-Tuesday of week 0 is marked for "vs".
  EXPECT_NE(neu.GetWoche(0).GetFehler().GetMaske(0) & ~CWochenFehler::kGesetzt, 0u);

  // A blank cell: the engine rates nothing (error 3) and the plan stays.
  CSchichtplan luecke = neu;
  CSchichtplanWoche w = luecke.GetWoche(2);
  w.SetSchicht(3, "  ");
  luecke.SetWoche(2, w);
  m_daten.SetSchichtplan(0, luecke);
  const CNeubewertung f = BewertePlanNeu(m_daten, 0);
  EXPECT_EQ(f.fehler, 3);
  EXPECT_EQ(f.anzahl, 0);
  EXPECT_EQ(m_daten.GetSchichtplan(0).GetTitel(), neu.GetTitel());
  // Nothing to send: no engine call.
  EXPECT_EQ(BewertePlanNeu(m_daten, 5).fehler, 1);
}

// New criteria for the plans of the test document: "ln" from 2 to 3 added
// with rank 2 (single night shifts violate it), "sw" dropped.
CKriterien NeueKriterien(const CKelvaranDaten& daten) {
  CKriterien neu = daten.GetKriterien();
  neu.Ln().SetBereich(2, 3);
  neu.Ln().SetRang(2);
  neu.Sw().SetRang(0);
  return neu;
}

// Plans kept across a change of the criteria are rated with the new ones:
// titles and marks as a fresh rating of the same rows gives them.
TEST_F(BerechnungslaufTest, PlansKeptAcrossNewCriteriaAreRatedWithThem) {
  CBerechnungslauf lauf(ErzeugeBerechnungsdaten(m_daten));
  lauf.Berechne();
  ASSERT_TRUE(lauf.HolePlaene(m_daten));
  m_daten.AddPlan(MitVerletzungen(m_daten.GetSchichtplan(0)));
  const int n = m_daten.GetAnzahlPlaene();
  ASSERT_TRUE(BewertePlanNeu(m_daten, n - 1).IstErfolgreich());
  std::vector<CSchichtplan> alt;
  for (int p = 0; p < n; ++p) alt.push_back(m_daten.GetSchichtplan(p));

  const CKriterien neu = NeueKriterien(m_daten);
  m_daten.SetKriterien(neu);
  for (int p = 0; p < n; ++p) ASSERT_FALSE(m_daten.GetSchichtplan(p).IstBewertet()) << p;
  const CNeubewertung r = BewerteUnbewertetePlaene(m_daten);
  EXPECT_TRUE(r.IstErfolgreich()) << r.fehler << " / " << r.anzahl;

  ASSERT_EQ(m_daten.GetAnzahlPlaene(), n);
  for (int p = 0; p < n; ++p) {
    CKelvaranDaten frisch;
    FuelleTestDokument(frisch);
    frisch.SetKriterien(neu);
    frisch.AddPlan(alt[static_cast<std::size_t>(p)]);
    ASSERT_TRUE(BewertePlanNeu(frisch, 0).IstErfolgreich());
    const CSchichtplan erwartet = frisch.GetSchichtplan(0);
    const CSchichtplan plan = m_daten.GetSchichtplan(p);
    EXPECT_TRUE(plan.IstBewertet()) << p;
    EXPECT_EQ(plan.GetTitel(), erwartet.GetTitel()) << p;
    for (int w = 0; w < 4; ++w) {
      EXPECT_EQ(plan.GetWoche(w).GetText(), alt[static_cast<std::size_t>(p)].GetWoche(w).GetText());
      for (int k = 0; k < CWochenFehler::kMasken; ++k)
        EXPECT_EQ(plan.GetWoche(w).GetFehler().GetMaske(k), erwartet.GetWoche(w).GetFehler().GetMaske(k))
            << "plan " << p << " week " << w << " mask " << k;
    }
  }
  // The single night shifts of the plan with violations break the new "ln"
  // (mask 1), and its rating is another than before.
  const CSchichtplan verletzt = m_daten.GetSchichtplan(n - 1);
  EXPECT_NE(verletzt.GetWoche(0).GetFehler().GetMaske(1) & ~CWochenFehler::kGesetzt, 0u);
  EXPECT_NE(verletzt.GetTitel(), alt.back().GetTitel());
  // Rated plans are not sent again.
  m_daten.SetSchichtplan(0, Plan("42", {"FRFRFRFRFR* * "}));
  EXPECT_TRUE(BewerteUnbewertetePlaene(m_daten).IstErfolgreich());
  EXPECT_EQ(m_daten.GetSchichtplan(0).GetTitel(), "42");
}

// A plan the engine cannot rate stays without rating and without marks; the
// others are rated all the same, and the first failure is the result.
// Without a criterion in use or with a short name the engine would misread,
// nothing is sent.
TEST_F(BerechnungslaufTest, PlansThatCannotBeRatedAgainStayWithoutRating) {
  CBerechnungslauf lauf(ErzeugeBerechnungsdaten(m_daten));
  lauf.Berechne();
  ASSERT_TRUE(lauf.HolePlaene(m_daten));
  const CSchichtplan gut = m_daten.GetSchichtplan(0);
  CSchichtplan luecke = gut;
  CSchichtplanWoche w = luecke.GetWoche(2);
  w.SetSchicht(3, "  ");
  luecke.SetWoche(2, w);
  m_daten.LoeschePlaene();
  m_daten.AddPlan(luecke);
  m_daten.AddPlan(gut);

  m_daten.SetKriterien(NeueKriterien(m_daten));
  const CNeubewertung r = BewerteUnbewertetePlaene(m_daten);
  EXPECT_EQ(r.fehler, 3);
  EXPECT_EQ(r.anzahl, 0);
  const CSchichtplan ohne = m_daten.GetSchichtplan(0);
  EXPECT_FALSE(ohne.IstBewertet());
  EXPECT_EQ(ohne.GetTitel(), "???");
  for (int woche = 0; woche < 4; ++woche)
    for (int k = 0; k < CWochenFehler::kMasken; ++k) EXPECT_EQ(ohne.GetWoche(woche).GetFehler().GetMaske(k), 0u);
  EXPECT_TRUE(m_daten.GetSchichtplan(1).IstBewertet());

  // Each case with one plan without rating, of the rows the engine rated above.
  struct Fall {
    const char* was;
    void (*aendere)(CKelvaranDaten&);
  };
  const Fall faelle[] = {
      {"no criterion in use",
       [](CKelvaranDaten& d) {
         for (int i = 0; i < CKriterien::kAnzahl; ++i) d.GetKriterien().GetKriterium(i)->SetRang(0);
       }},
      // Its first character is the type letter: "0" makes a record without
      // times, which the engine would rate with other shift lengths.
      {"a short name the engine would misread",
       [](CKelvaranDaten& d) {
         std::vector<CSchichttyp> typen = d.GetSchichttypen();
         typen[0].SetKurzbezeichnung("0R");
         d.SetSchichttypen(typen);
         CSchichtplan plan = d.GetSchichtplan(0);
         for (int woche = 0; woche < plan.GetAnzahlWochen(); ++woche) {
           CSchichtplanWoche zeile = plan.GetWoche(woche);
           for (int tag = 0; tag < 7; ++tag)
             if (zeile.GetSchicht(tag) == "FR") zeile.SetSchicht(tag, "0R");
           plan.SetWoche(woche, zeile);
         }
         d.SetSchichtplan(0, plan);
       }},
  };
  for (const Fall& f : faelle) {
    CKelvaranDaten d;
    FuelleTestDokument(d);
    CSchichtplan ohneBewertung = gut;
    ohneBewertung.SetzeOhneBewertung();
    d.AddPlan(ohneBewertung);
    f.aendere(d);
    const CNeubewertung e = BewerteUnbewertetePlaene(d);
    EXPECT_EQ(e.fehler, 1) << f.was;
    EXPECT_EQ(e.anzahl, 0) << f.was;
    EXPECT_EQ(d.GetSchichtplan(0).GetTitel(), "???") << f.was;
  }
}

TEST_F(BerechnungslaufTest, StopFromTheProgressObjectKeepsThePlansFinished) {
  auto fortschritt = std::make_unique<CStoppenderFortschritt>(false);
  CStoppenderFortschritt* f = fortschritt.get();
  CBerechnungslauf lauf(ErzeugeBerechnungsdaten(m_daten), std::move(fortschritt));
  f->SetLauf(&lauf);
  lauf.Starte();
  lauf.Warte();
  EXPECT_TRUE(lauf.IstFertig());
  EXPECT_EQ(lauf.GetFehler(), 0);
  EXPECT_EQ(f->GetFertig(), 1);
  ASSERT_TRUE(lauf.HolePlaene(m_daten));
  EXPECT_EQ(m_daten.GetAnzahlPlaene(), 1);
}

TEST_F(BerechnungslaufTest, StopInTheFirstPassLeavesNoPlans) {
  m_daten.AddPlan(Plan("alt", {"FRFRFRFRFR* * "}));
  auto fortschritt = std::make_unique<CStoppenderFortschritt>(true);
  CStoppenderFortschritt* f = fortschritt.get();
  CBerechnungslauf lauf(ErzeugeBerechnungsdaten(m_daten), std::move(fortschritt));
  f->SetLauf(&lauf);
  lauf.Berechne();
  EXPECT_EQ(lauf.GetFehler(), 0);
  EXPECT_EQ(f->GetFertig(), 0);
  ASSERT_TRUE(lauf.HolePlaene(m_daten));
  EXPECT_EQ(m_daten.GetAnzahlPlaene(), 0);
}

TEST_F(BerechnungslaufTest, RefusedInputEndsWithErrorOneAndNoPlans) {
  // A fixed cell naming a shift that no record defines.
  CBerechnungsdaten daten = ErzeugeBerechnungsdaten(m_daten);
  daten.planZeilen.replace(0, 2, "QQ");
  m_daten.AddPlan(Plan("alt", {"FRFRFRFRFR* * "}));
  CBerechnungslauf lauf(std::move(daten));
  lauf.Berechne();
  EXPECT_EQ(lauf.GetFehler(), 1);
  ASSERT_TRUE(lauf.HolePlaene(m_daten));
  EXPECT_EQ(m_daten.GetAnzahlPlaene(), 0);

  // No weeks: the engine is not called.
  CBerechnungsdaten leer = ErzeugeBerechnungsdaten(m_daten);
  leer.planZeilen.clear();
  CBerechnungslauf ohneWochen(std::move(leer));
  ohneWochen.Berechne();
  EXPECT_EQ(ohneWochen.GetFehler(), 1);
}

// A stop asked for before the search has begun still stops it.
TEST_F(BerechnungslaufTest, StopBeforeTheSearchBeganIsKept) {
  auto fortschritt = std::make_unique<CStoppenderFortschritt>(false);
  CStoppenderFortschritt* f = fortschritt.get();
  CBerechnungslauf lauf(ErzeugeBerechnungsdaten(m_daten), std::move(fortschritt));
  f->SetLauf(&lauf);
  lauf.Abbruch();
  lauf.Berechne();
  EXPECT_EQ(f->GetFertig(), 0);
  ASSERT_TRUE(lauf.HolePlaene(m_daten));
  EXPECT_EQ(m_daten.GetAnzahlPlaene(), 0);
  // Destroying a run that was started waits for its end.
  CBerechnungslauf zweiter(ErzeugeBerechnungsdaten(m_daten));
  zweiter.Starte();
}

}  // namespace
