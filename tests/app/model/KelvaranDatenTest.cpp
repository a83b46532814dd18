/*
 * Tests the document object itself: its starting state, the lookup of shift types, the sorting and
 * reducing of plans, the weekly averages, new criteria and the year plan. Plan 0 is the reference
 * throughout, since averages, gross time and the year plan are taken from it, so an operation that
 * changes which plan comes first must also refresh the averages. Questions to the user go through
 * a scripted prompt, and their answers have to be queued before the call that asks. Later tests
 * use a fixture with one shift type, two weeks and one plan.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Archive.h"
#include "DokumentTestHilfe.h"
#include "KelvaranDaten.h"

namespace {

std::vector<std::string> Titel(const CKelvaranDaten& d) {
  std::vector<std::string> t;
  for (int i = 0; i < d.GetAnzahlPlaene(); ++i) t.push_back(d.GetSchichtplan(i).GetTitel());
  return t;
}

// Week row text of plan i's first week, to tell plans with equal titles apart.
std::string ErsteZeile(const CKelvaranDaten& d, int i) { return d.GetSchichtplan(i).GetWoche(0).GetText(); }

// Row A works Monday to Friday and row B Wednesday to Sunday. They differ on the first day, which
// tells apart plans with equal titles and also the two groups of the year plan.
const std::string kZeileA = "FRFRFRFRFR* * ";
const std::string kZeileB = "* * FRFRFRFRFR";

}  // namespace

TEST_F(DokumentTest, NewDocumentHasConfiguredTimesAndDefaultCriteria) {
  m_profil.WriteInt("Zeiten", "NBeginntStunde", 21);
  // Drops the times already held, so that the document made next sees the hour just written to the
  // profile.
  CZeitKonfiguration::Vergiss();
  CKelvaranDaten d;
  EXPECT_EQ(d.GetZeiten(), CZeitKonfiguration::Get());
  EXPECT_EQ(d.GetZeiten().nachtBeginn.GetHour(), 21);
  EXPECT_EQ(d.GetAnzahlKriterien(), 3);
  EXPECT_EQ(d.GetKriterium(CKriterien::vs)->GetCode(), "vs");
  EXPECT_EQ(d.GetKriterium(CKriterien::vs)->GetRang(), 1);
  EXPECT_EQ(d.GetKriterium(CKriterien::ls)->GetCode(), "ls");
  // Valid indexes run from 0 to 11, one for each of the twelve criteria. Anything outside gives a
  // null pointer.
  EXPECT_EQ(d.GetKriterium(-1), nullptr);
  EXPECT_EQ(d.GetKriterium(12), nullptr);
  EXPECT_EQ(d.GetAnzahlSchichttypen(), 0);
  EXPECT_EQ(d.GetAnzahlWochen(), 0);
  EXPECT_EQ(d.GetAnzahlPlaene(), 0);
  EXPECT_FALSE(d.HatJahresplan());
  EXPECT_EQ(d.GetHinweise(), "");
  EXPECT_EQ(d.GetBedarfWerte(), CBedarfWerte{});
}

TEST_F(DokumentTest, FindeSchichttyp) {
  CKelvaranDaten d;
  d.AddSchichttyp(Fruehschicht());
  CSchichttyp zweite(CSchichtZeit("FR", "zweite", 7, 0, 15, 0, 0, 0));
  d.AddSchichttyp(zweite);

  CSchichttyp frei(CSchichtZeit("XY", "alt", 1, 2, 3, 4, 0, 5));
  // The free shift is found although the document has no such type. Only its short name and
  // description are filled in, so the caller's other values remain.
  ASSERT_TRUE(d.FindeSchichttyp("* ", frei));
  EXPECT_EQ(frei.GetKurzbezeichnung(), "* ");
  EXPECT_EQ(frei.GetBeschreibung(), "Freischicht");
  EXPECT_EQ(frei.GetBeginn(), (CUhrzeit{1, 2}));  // the rest as passed
  EXPECT_EQ(frei.GetPause(), (CUhrzeit{0, 5}));

  CSchichttyp gefunden;
  ASSERT_TRUE(d.FindeSchichttyp("FR", gefunden));
  EXPECT_EQ(gefunden.GetBeschreibung(), "Fr\xFChschicht");  // the first of that name
  EXPECT_EQ(gefunden.GetBedarf(0), 1);
  EXPECT_EQ(gefunden.GetBedarf(6), 0);

  CSchichttyp unveraendert(CSchichtZeit("AB", "bleibt", 0, 0, 0, 0, 0, 0));
  EXPECT_FALSE(d.FindeSchichttyp("SP", unveraendert));
  // A star without its blank is not the free shift's code. A failed search leaves the caller's
  // object as it was.
  EXPECT_FALSE(d.FindeSchichttyp("*", unveraendert));
  EXPECT_EQ(unveraendert.GetBeschreibung(), "bleibt");
}

TEST_F(DokumentTest, SortTable) {
  struct Fall {
    std::vector<std::string> vorher;
    std::vector<std::string> nachher;
    bool bewegt;
  };
  const Fall faelle[] = {
      {{"1200", "300", "???"}, {"300", "???", "1200"}, true},
      // Very large ratings in "%e" form sort by value, not before shorter ones.
      {{"1.000000e+15", "99999999999999", "5"}, {"5", "99999999999999", "1.000000e+15"}, true},
      {{"2.500000e+14", "1.000000e+15"}, {"2.500000e+14", "1.000000e+15"}, false},
      {{"???", "12"}, {"12", "???"}, true},
      {{"12", "???"}, {"12", "???"}, false},
      {{"10", "9", "100", "0"}, {"0", "9", "10", "100"}, true},
      {{}, {}, false},
      {{"7"}, {"7"}, false},
  };
  for (const Fall& f : faelle) {
    CKelvaranDaten d;
    for (const std::string& t : f.vorher) d.AddPlan(Plan(t, {kZeileA}));
    EXPECT_EQ(d.SortierePlaene(), f.bewegt) << testing::PrintToString(f.vorher);
    EXPECT_EQ(Titel(d), f.nachher) << testing::PrintToString(f.vorher);
  }
}

TEST_F(DokumentTest, SortKeepsTheOrderOfEqualTitles) {
  CKelvaranDaten d;
  d.AddPlan(Plan("500", {kZeileA}));
  d.AddPlan(Plan("40", {kZeileA}));
  d.AddPlan(Plan("500", {kZeileB}));
  d.AddPlan(Plan("???", {kZeileA}));
  d.AddPlan(Plan("???", {kZeileB}));
  // The sort must be stable. The two 500 plans and the two unrated ones each keep row A before row
  // B, which the titles alone could not show.
  EXPECT_TRUE(d.SortierePlaene());
  EXPECT_EQ(Titel(d), (std::vector<std::string>{"40", "500", "500", "???", "???"}));
  EXPECT_EQ(ErsteZeile(d, 1), kZeileA);
  EXPECT_EQ(ErsteZeile(d, 2), kZeileB);
  EXPECT_EQ(ErsteZeile(d, 3), kZeileA);
  EXPECT_EQ(ErsteZeile(d, 4), kZeileB);
}

TEST_F(DokumentTest, SeparierePlanAtTheEnds) {
  // Each case needs a new document, because a successful SeparierePlan removes the other plans.
  const auto drei = [] {
    auto d = std::make_unique<CKelvaranDaten>();
    for (const char* t : {"1", "2", "3"}) d->AddPlan(Plan(t, {kZeileA}));
    return d;
  };
  struct Fall {
    int index;
    bool geaendert;
    std::vector<std::string> nachher;
  };
  // A valid index leaves just that plan. Index 3 is one past the end and, like -1, must change
  // nothing and return false.
  const Fall faelle[] = {
      {0, true, {"1"}}, {2, true, {"3"}}, {1, true, {"2"}}, {3, false, {"1", "2", "3"}}, {-1, false, {"1", "2", "3"}},
  };
  for (const Fall& f : faelle) {
    auto d = drei();
    EXPECT_EQ(d->SeparierePlan(f.index), f.geaendert) << f.index;
    EXPECT_EQ(Titel(*d), f.nachher) << f.index;
  }
  CKelvaranDaten leer;
  EXPECT_FALSE(leer.SeparierePlan(0));
}

TEST_F(DokumentTest, AveragesOverPlanZerosOwnWeeks) {
  CKelvaranDaten d;
  d.BerechneMittelwerte();
  EXPECT_EQ(d.GetMittelwerte().GetArbeitsstunden(), 0.0);
  EXPECT_EQ(d.GetNettoWochenarbeitszeit(), "0.00");

  // The week hours 40 and 30 average to 35. The expected night, weekend and Sunday values are a
  // half, a quarter and an eighth of that, and the count is 5 in each week.
  d.AddPlan(Plan("1", {kZeileA, kZeileB}, {40.0, 30.0}));
  d.AddPlan(Plan("2", {kZeileA, kZeileB}, {10.0, 10.0}));  // not plan 0
  // The document's weeks play no part: plans kept after the number of
  // weeks changed still show their own averages.
  for (std::size_t wochen : {0u, 1u, 2u, 4u}) {
    // The divisor must be the plan's own two weeks. With the document's four weeks the 70 hours
    // would come out as 17.5 instead of 35.
    d.SetWochenZeilen(std::vector<CWochenZeile>(wochen, CWochenZeile(kZeileA)));
    d.BerechneMittelwerte();
    const CWochenStatistik& m = d.GetMittelwerte();
    EXPECT_DOUBLE_EQ(m.GetArbeitsstunden(), 35.0) << wochen;
    EXPECT_DOUBLE_EQ(m.GetNachtstunden(), 17.5) << wochen;
    EXPECT_DOUBLE_EQ(m.GetWochenendstunden(), 8.75) << wochen;
    EXPECT_DOUBLE_EQ(m.GetSonntagsstunden(), 4.375) << wochen;
    EXPECT_DOUBLE_EQ(m.GetAnzahl(), 5.0) << wochen;
    EXPECT_EQ(d.GetNettoWochenarbeitszeit(), "35.00") << wochen;
  }

  // A plan without weeks: 0, never a division by 0.
  d.SetSchichtplan(0, Plan("1", {}));
  // No call to BerechneMittelwerte is needed here: replacing plan 0 refreshes the averages by
  // itself.
  EXPECT_EQ(d.GetMittelwerte().GetArbeitsstunden(), 0.0);
  EXPECT_EQ(d.GetMittelwerte().GetAnzahlText(), "0.00");
  EXPECT_EQ(d.GetBruttoWochenarbeitszeit(), "0.00");
}

TEST_F(DokumentTest, AveragesFollowPlanZeroThroughEveryChange) {
  CKelvaranDaten d;
  d.SetWochenZeilen({CWochenZeile(kZeileA), CWochenZeile(kZeileB)});
  const auto arbeit = [&d] { return d.GetMittelwerte().GetArbeitsstundenText(); };
  // Rebuilds the same three plans before each step, since sorting and separating change the list.
  // Plan 0 is then "500" with 40 hours.
  const auto drei = [&d] {
    d.LoeschePlaene();
    d.AddPlan(Plan("500", {kZeileA, kZeileB}, {40.0, 40.0}));
    d.AddPlan(Plan("20", {kZeileA, kZeileB}, {20.0, 20.0}));
    d.AddPlan(Plan("300", {kZeileA, kZeileB}, {30.0, 34.0}));
  };

  drei();
  EXPECT_EQ(arbeit(), "40.00");  // the first plan taken
  // Sorting brings "20" to the front, so the averages must switch from 40 to 20 hours.
  ASSERT_TRUE(d.SortierePlaene());
  EXPECT_EQ(arbeit(), "20.00");
  EXPECT_EQ(d.GetMittelwerte().GetNachtstundenText(), "10.00");
  // A second sort moves nothing, and the averages must stay as they are.
  EXPECT_FALSE(d.SortierePlaene());
  EXPECT_EQ(arbeit(), "20.00");

  // What the view shows after sorting is what the stored file shows.
  CArchiveWriter writer;
  d.Schreibe(writer, [] { return true; });
  CArchiveReader reader(writer.GetBytes());
  bool uebernommen = false;
  // Reading recomputes the averages from the first stored plan, so they agree only if the sorted
  // order was written and the view was refreshed after sorting.
  const auto gelesen = CKelvaranDaten::Lese(reader, {}, uebernommen);
  EXPECT_EQ(gelesen->GetMittelwerte().GetArbeitsstundenText(), arbeit());

  drei();
  // The plan at index 2 becomes plan 0, and its weeks of 30 and 34 hours average to 32.
  ASSERT_TRUE(d.SeparierePlan(2));
  EXPECT_EQ(arbeit(), "32.00");

  drei();
  ASSERT_TRUE(d.SeparierePlan(0));
  EXPECT_EQ(arbeit(), "40.00");

  drei();
  d.SetSchichtplan(1, Plan("1", {kZeileA, kZeileB}, {1.0, 1.0}));  // not plan 0
  EXPECT_EQ(arbeit(), "40.00");
  // Replacing plan 0 counts at once: 36 and 38 give 37. The change to plan 1 before it had no
  // effect.
  d.SetSchichtplan(0, Plan("1", {kZeileA, kZeileB}, {36.0, 38.0}));
  EXPECT_EQ(arbeit(), "37.00");

  d.LoeschePlaene();
  EXPECT_EQ(arbeit(), "0.00");
}

TEST_F(DokumentTest, GrossWeeklyTimeSpreadsThePausesOverPlanZerosWeeks) {
  CKelvaranDaten d;
  d.AddSchichttyp(Fruehschicht());  // 0:30 pause, 5 shifts a week
  // A plan of 5 weeks kept after the document was changed to 3 weeks.
  d.SetWochenZeilen(std::vector<CWochenZeile>(3, CWochenZeile(kZeileA)));
  // The 150 pause minutes are 2.5 hours, or 0.5 for each of the plan's five weeks. Dividing by the
  // document's three weeks would give 38.33.
  d.AddPlan(Plan("1", std::vector<std::string>(5, kZeileA), std::vector<double>(5, 37.5)));
  // 37.5 + 30 * 5 / 60 / 5 weeks
  EXPECT_EQ(d.GetBruttoWochenarbeitszeit(), "38.00");
}

TEST_F(DokumentTest, NewCriteriaClearTheRatingsAndMarksOfThePlansRatedWithOthers) {
  // Counts days with at least one mark over all plans and weeks, so a day violating two criteria
  // counts once.
  const auto markiert = [](const CKelvaranDaten& d) {
    int tage = 0;
    for (int p = 0; p < d.GetAnzahlPlaene(); ++p)
      for (int w = 0; w < d.GetAnzahlPlanWochen(p); ++w)
        for (int t = 0; t < 7; ++t) tage += d.GetSchichtplan(p).GetWoche(w).GetFehler().IstTagVerletzt(t);
    return tage;
  };
  const auto mitMarken = [](CKelvaranDaten& d) {
    d.LoeschePlaene();
    for (const char* titel : {"1", "2"}) {
      CSchichtplan plan = Plan(titel, {kZeileA, kZeileB});
      // The week is edited as a copy and must be put back with SetWoche.
      CSchichtplanWoche woche = plan.GetWoche(1);
      woche.GetFehler().Setze(0, "X     X");  // the first used criterion, Monday and Sunday
      // Slot 2 is the third used criterion, rr, on Wednesday. With Monday and Sunday from slot 0
      // that makes three marked days per plan, six for both.
      woche.GetFehler().Setze(2, "  X    ");
      plan.SetWoche(1, woche);
      d.AddPlan(plan);
    }
  };
  struct Fall {
    const char* was;
    void (*aendere)(CKriterien&);
    bool bleiben;   // the marks
    bool bewertet;  // the rating in the title
  };
  // Marks are kept by position among the used criteria, so they survive just while the same
  // criteria with the same parameters are in use. Dropping vs, for example, would make slot 0
  // stand for ln. Swapped ranks leave the marks valid but not the rating.
  const Fall faelle[] = {
      {"unchanged", [](CKriterien&) {}, true, true},
      {"unused criterion's parameter changed", [](CKriterien& k) { k.Lg().SetBereich(2, 5); }, true, true},
      {"ranks swapped",
       [](CKriterien& k) {
         k.Vs().SetRang(2);
         k.Ln().SetRang(1);
       },
       true, false},
      {"criterion dropped", [](CKriterien& k) { k.Vs().SetRang(0); }, false, false},
      {"criterion added", [](CKriterien& k) { k.Wa().SetRang(4); }, false, false},
      {"parameter changed", [](CKriterien& k) { k.Rr().SetWert("FNS"); }, false, false},
      {"no criterion",
       [](CKriterien& k) {
         for (int i = 0; i < CKriterien::kAnzahl; ++i) k.GetKriterium(i)->SetRang(0);
       },
       false, false},
  };
  for (const Fall& f : faelle) {
    CKelvaranDaten d;  // vs, ln and rr used
    mitMarken(d);
    ASSERT_EQ(markiert(d), 2 * 3);
    // The change is made on a copy, so the document still holds the old criteria for SetKriterien
    // to compare with.
    CKriterien neu = d.GetKriterien();
    f.aendere(neu);
    d.SetKriterien(neu);
    EXPECT_EQ(d.GetAnzahlKriterien(), neu.GetAnzahlVerwendet()) << f.was;
    EXPECT_EQ(markiert(d), f.bleiben ? 2 * 3 : 0) << f.was;
    EXPECT_EQ(d.GetSchichtplan(1).GetWoche(1).GetText(), kZeileB) << f.was;  // only the marks go
    // The old rating no longer holds: the plans are left without one.
    for (int p = 0; p < 2; ++p) {
      EXPECT_EQ(d.GetSchichtplan(p).IstBewertet(), f.bewertet) << f.was;
      EXPECT_EQ(d.GetSchichtplan(p).GetTitel(), f.bewertet ? std::string(p == 0 ? "1" : "2") : "???") << f.was;
    }
  }
}

TEST_F(DokumentTest, GrossWeeklyTimeAndShiftLengths) {
  CKelvaranDaten d;
  d.AddSchichttyp(Fruehschicht());  // 7.5 h net, 0:30 pause, 5 shifts a week
  // The shift runs over midnight: 22:00 to 6:00 is 8 hours gross, and the one-hour pause leaves 7
  // net.
  CSchichttyp nacht(CSchichtZeit("NA", "Nacht", 22, 0, 6, 0, 1, 0));
  // Two people are needed on Sunday, so this type adds 2 * 60 pause minutes a week.
  nacht.SetBedarf(6, 2);
  d.AddSchichttyp(nacht);
  d.SetWochenZeilen({CWochenZeile(kZeileA), CWochenZeile(kZeileB)});
  d.AddPlan(Plan("1", {kZeileA, kZeileB}, {37.5, 37.5}));
  d.BerechneMittelwerte();
  // 37.5 + (30 * 5 + 60 * 2) / 60 / 2 weeks
  EXPECT_EQ(d.GetBruttoWochenarbeitszeit(), "39.75");
  EXPECT_EQ(d.FuelleNettoSchichtlaengen(), (std::vector<std::string>{"7.50 (FR)", "7.00 (NA)"}));
  EXPECT_EQ(d.FuelleBruttoSchichtlaengen(), (std::vector<std::string>{"8.00 (FR)", "8.00 (NA)"}));

  CBedarfWerte b;
  b.betriebsstunden = {24, 24, 24, 24, 24, 12, 6.5};
  d.SetBedarfWerte(b);
  // Five days of 24 hours plus 12 and 6.5.
  EXPECT_DOUBLE_EQ(d.GetBetriebszeit(), 138.5);
}

class JahresplanTest : public DokumentTest {
 protected:
  // The two weeks of plan 0 give the year plan two groups. Each test gets its own document, as the
  // fixture is built anew.
  JahresplanTest() {
    m_daten.AddSchichttyp(Fruehschicht());
    m_daten.SetWochenZeilen({CWochenZeile(kZeileA), CWochenZeile(kZeileB)});
    m_daten.AddPlan(Plan("1", {kZeileA, kZeileB}));
  }
  CKelvaranDaten m_daten;
};

TEST_F(JahresplanTest, BuiltFromPlanZero) {
  EXPECT_TRUE(m_daten.ErstelleJahresplan(2024, 1600, 140, 37.5));
  ASSERT_TRUE(m_daten.HatJahresplan());
  const CJahresschichtplan* j = m_daten.GetJahresplan();
  EXPECT_EQ(j->GetJahr(), 2024);
  EXPECT_EQ(j->GetAnzahlGruppen(), 2);
  EXPECT_EQ(j->GetSchicht(0, 0), "FR");  // 1 January 2024 is a Monday: week row 0
  // Group 1 starts in the second week row, whose Monday is free.
  EXPECT_EQ(j->GetSchicht(1, 0), "* ");
  EXPECT_TRUE(m_prompt.GetMessages().empty());
}

TEST_F(JahresplanTest, QuestionsWhenOneExists) {
  ASSERT_TRUE(m_daten.ErstelleJahresplan(2024, 1600, 140, 37.5));
  // Kept to show by identity whether the year plan was replaced. It must not be dereferenced once
  // a rebuild has succeeded.
  const CJahresschichtplan* alt = m_daten.GetJahresplan();

  // Same year, No: kept, but the document counts as modified.
  m_prompt.QueueAnswer(PromptAnswer::No);
  EXPECT_TRUE(m_daten.ErstelleJahresplan(2024, 1000, 100, 30));
  EXPECT_EQ(m_daten.GetJahresplan(), alt);
  EXPECT_NE(m_prompt.GetLastTextUtf8().find("erneut initialisiert"), std::string::npos);

  // Another year, No: nothing changes.
  m_prompt.QueueAnswer(PromptAnswer::No);
  EXPECT_FALSE(m_daten.ErstelleJahresplan(2025, 1000, 100, 30));
  EXPECT_EQ(m_daten.GetJahresplan(), alt);
  EXPECT_NE(m_prompt.GetLastTextUtf8().find("Zeitraum"), std::string::npos);

  // Another year, Yes: rebuilt.
  m_prompt.QueueAnswer(PromptAnswer::Yes);
  EXPECT_TRUE(m_daten.ErstelleJahresplan(2025, 1000, 100, 30));
  EXPECT_EQ(m_daten.GetJahresplan()->GetJahr(), 2025);

  m_prompt.QueueAnswer(PromptAnswer::No);
  EXPECT_FALSE(m_daten.LoescheJahresplan());
  EXPECT_TRUE(m_daten.HatJahresplan());
  m_prompt.QueueAnswer(PromptAnswer::Yes);
  EXPECT_TRUE(m_daten.LoescheJahresplan());
  EXPECT_FALSE(m_daten.HatJahresplan());
  EXPECT_EQ(m_daten.GetJahresplan(), nullptr);
  EXPECT_EQ(m_prompt.GetMessages().back().icon, PromptIcon::Question);
}

TEST_F(JahresplanTest, PlanWithoutWeeksIsReportedAndKeepsTheOldYearPlan) {
  CKelvaranDaten ohnePlaene;
  m_prompt.QueueAnswer(PromptAnswer::Ok);
  // Without plan 0 there is nothing to build from, so the user gets a stop message and no year
  // plan appears.
  EXPECT_FALSE(ohnePlaene.ErstelleJahresplan(2024, 1600, 140, 37.5));
  EXPECT_FALSE(ohnePlaene.HatJahresplan());
  EXPECT_EQ(m_prompt.GetMessages().back().icon, PromptIcon::Stop);

  ASSERT_TRUE(m_daten.ErstelleJahresplan(2024, 1600, 140, 37.5));
  m_daten.LoeschePlaene();
  m_daten.AddPlan(Plan("1", {}));
  // Answers are used in the order they are queued: first the question about the other year, then
  // the message about missing weeks.
  m_prompt.QueueAnswer(PromptAnswer::Yes);  // another year
  m_prompt.QueueAnswer(PromptAnswer::Ok);   // no weeks
  EXPECT_FALSE(m_daten.ErstelleJahresplan(2025, 1600, 140, 37.5));
  ASSERT_TRUE(m_daten.HatJahresplan());
  // Agreeing to a rebuild must not discard the old year plan before the new one can be made.
  EXPECT_EQ(m_daten.GetJahresplan()->GetJahr(), 2024);
}

TEST_F(DokumentTest, ChecksBeforeAComputation) {
  CKelvaranDaten d;
  // With criteria in use and no plans to lose, the check passes without a message.
  EXPECT_TRUE(d.PruefeBerechnung());

  d.AddPlan(Plan("1", {}));
  m_prompt.QueueAnswer(PromptAnswer::No);
  EXPECT_FALSE(d.PruefeBerechnung());
  EXPECT_EQ(m_prompt.GetLastTextUtf8(),
            "Schichtpläne jetzt neu berechnen?\n\nEventuell bereits berechnete Schichtpläne werden dabei gelöscht.");
  EXPECT_EQ(m_prompt.GetMessages().back().buttons, PromptButtons::YesNo);
  EXPECT_EQ(m_prompt.GetMessages().back().icon, PromptIcon::None);
  m_prompt.QueueAnswer(PromptAnswer::Yes);
  EXPECT_TRUE(d.PruefeBerechnung());

  d.LoeschePlaene();
  // The pointers lead to the document's own criteria, so setting the ranks here takes effect
  // without SetKriterien. The plans were deleted first so that only the missing criteria can be
  // reported.
  for (int i = 0; i < CKriterien::kAnzahl; ++i) d.GetKriterium(i)->SetRang(0);
  m_prompt.QueueAnswer(PromptAnswer::Ok);
  EXPECT_FALSE(d.PruefeBerechnung());
  EXPECT_EQ(m_prompt.GetLastTextUtf8(),
            "Sie haben keine Schichtplankriterien definiert.\nEine Berechnung ist daher nicht möglich.");
  EXPECT_EQ(m_prompt.GetMessages().back().icon, PromptIcon::Stop);
}
