// The single-shift edit: what the dialog offers for a cell, and the
// exchange that keeps every weekday's codes.

#include <algorithm>

#include <gtest/gtest.h>

#include "DokumentTestHilfe.h"
#include "SchichttypAuswahl.h"

namespace {

// Fixture with three shift types whose texts exercise the list: one begins in lower case, which
// matters for sorting, and one description has parentheses of its own. Oeffne addresses a cell by
// plan, weekday and week, each counted from 0.
class SchichttypAuswahlTest : public DokumentTest {
 protected:
  SchichttypAuswahlTest() {
    m_daten.AddSchichttyp(Fruehschicht());
    m_daten.AddSchichttyp(CSchichttyp(CSchichtZeit("SP", "sp\xE4t", 14, 0, 22, 0, 0, 30)));
    m_daten.AddSchichttyp(CSchichttyp(CSchichtZeit("NA", "Nacht (lang)", 22, 0, 6, 0, 0, 30)));
  }

  static std::vector<std::string> Texte(const CSchichttypAuswahl& a) {
    std::vector<std::string> texte;
    for (const auto& e : a.GetNeueWerte()) texte.push_back(e.text);
    return texte;
  }

  // Position of a code in the offered list, or -1 if it is not offered. Tests that choose by code
  // this way do not depend on the sorting.
  static int Index(const CSchichttypAuswahl& a, const std::string& code) {
    const auto& werte = a.GetNeueWerte();
    for (std::size_t i = 0; i < werte.size(); ++i)
      if (werte[i].code == code) return static_cast<int>(i);
    return -1;
  }

  // The codes of weekday d over all weeks, sorted.
  static std::vector<std::string> Spalte(const CSchichtplan& plan, int d) {
    std::vector<std::string> codes;
    for (int w = 0; w < plan.GetAnzahlWochen(); ++w) codes.push_back(plan.GetWoche(w).GetSchicht(d));
    // Sorted, two columns are equal when they hold the same codes equally often, whatever the
    // week.
    std::sort(codes.begin(), codes.end());
    return codes;
  }

  CKelvaranDaten m_daten;
};

TEST_F(SchichttypAuswahlTest, OeffnetDieZelle) {
  m_daten.AddPlan(Plan("1", {"FRSPNA* * * * ", "SPNAFR* * * * ", "NAFRSP* * * * "}));
  CSchichttypAuswahl a;
  // Tuesday of the third week: the row "NAFRSP* * * * " has FR there.
  ASSERT_TRUE(a.Oeffne(m_daten, 0, 1, 2));
  EXPECT_EQ(a.GetPlanText(), "1");
  EXPECT_EQ(a.GetTagText(), "Dienstag");
  EXPECT_EQ(a.GetWochenText(), "3");
  EXPECT_EQ(a.GetAlterCode(), "FR");
  EXPECT_EQ(a.GetAlterWert(), "Fr\xFChschicht (FR)");
  // Sorted by text without case; the old code is left out.
  EXPECT_EQ(Texte(a), (std::vector<std::string>{"Freischicht (* )", "Nacht (lang) (NA)", "sp\xE4t (SP)"}));
  EXPECT_TRUE(a.GetNeuerCode().empty());

  // The description's own parentheses do not hide the code.
  ASSERT_TRUE(a.WaehleNeuenWert(1));
  EXPECT_EQ(a.GetNeuerCode(), "NA");
  // Compensation weeks are those with the new code on the same weekday. Tuesday is NA only in week
  // 1, shown as "2" because the texts count from 1.
  EXPECT_EQ(a.GetAusgleichswochen(), (std::vector<int>{1}));
  EXPECT_EQ(a.GetAusgleichsTexte(), (std::vector<std::string>{"2"}));
}

TEST_F(SchichttypAuswahlTest, UnbekannterCodeOderLeereZelle) {
  m_daten.AddPlan(Plan("1", {"XXFR* * * * * "}));
  struct Fall {
    int plan, tag, woche;
  };
  // In order: the unknown code XX, a week, a weekday and a plan beyond the end, and a negative
  // plan.
  for (const Fall& f : {Fall{0, 0, 0}, Fall{0, 0, 5}, Fall{0, 7, 0}, Fall{3, 1, 0}, Fall{-1, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << f.plan << "/" << f.tag << "/" << f.woche);
    CSchichttypAuswahl a;
    EXPECT_FALSE(a.Oeffne(m_daten, f.plan, f.tag, f.woche));
    EXPECT_TRUE(a.GetNeueWerte().empty());
    EXPECT_FALSE(a.WaehleNeuenWert(0));
  }
}

TEST_F(SchichttypAuswahlTest, FreieZelleBietetAuchDieFreischicht) {
  m_daten.AddPlan(Plan("1", {"FR* * * * * * ", "* FR* * * * * ", "* * FR* * * * "}));
  CSchichttypAuswahl a;
  // Monday of week 1 is free. Unlike a working cell, it keeps its own code among the choices.
  ASSERT_TRUE(a.Oeffne(m_daten, 0, 0, 1));
  EXPECT_EQ(a.GetAlterWert(), "Freischicht (* )");
  EXPECT_EQ(Texte(a),
            (std::vector<std::string>{"Freischicht (* )", "Fr\xFChschicht (FR)", "Nacht (lang) (NA)", "sp\xE4t (SP)"}));
  ASSERT_TRUE(a.WaehleNeuenWert(Index(a, "* ")));
  EXPECT_EQ(a.GetAusgleichswochen(), (std::vector<int>{1, 2}));  // the selected week among them
  // Exchanging a free day with a free day changes nothing.
  CSchichtplan plan = m_daten.GetSchichtplan(0);
  EXPECT_FALSE(a.ErzeugeTausch(0).Anwenden(plan));
}

TEST_F(SchichttypAuswahlTest, AusgleichswochenNachText) {
  // SP stands on Tuesday in weeks 1 and 9 only. Week 4 has it on Monday and must not be offered.
  std::vector<std::string> zeilen(12, "FRFR* * * * * ");
  zeilen[1] = "FRSP* * * * * ";
  zeilen[9] = "FRSP* * * * * ";
  zeilen[4] = "SPFR* * * * * ";
  m_daten.AddPlan(Plan("1", zeilen));
  CSchichttypAuswahl a;
  ASSERT_TRUE(a.Oeffne(m_daten, 0, 1, 0));
  ASSERT_TRUE(a.WaehleNeuenWert(Index(a, "SP")));
  // Sorted as text, "10" comes before "2". The index given to ErzeugeTausch follows this order, so
  // 0 has to lead to week 9.
  EXPECT_EQ(a.GetAusgleichsTexte(), (std::vector<std::string>{"10", "2"}));
  EXPECT_EQ(a.ErzeugeTausch(0).ausgleichswoche, 9);
  EXPECT_EQ(a.ErzeugeTausch(1).ausgleichswoche, 1);

  // Not needed on Tuesday: no weeks, and the exchange has none.
  ASSERT_FALSE(a.WaehleNeuenWert(Index(a, "NA")));
  EXPECT_TRUE(a.GetAusgleichswochen().empty());
  EXPECT_EQ(a.GetNeuerCode(), "NA");
  EXPECT_EQ(a.ErzeugeTausch(0).ausgleichswoche, -1);
  EXPECT_FALSE(a.WaehleNeuenWert(99));
  EXPECT_TRUE(a.GetNeuerCode().empty());
}

TEST_F(SchichttypAuswahlTest, TauschHaeltJedenWochentag) {
  m_daten.AddPlan(Plan("1", {"FRSPNA* * * * ", "SPNAFR* * * * ", "NAFRSP* * * * "}));
  const CSchichtplan vorher = m_daten.GetSchichtplan(0);
  CSchichttypAuswahl a;
  ASSERT_TRUE(a.Oeffne(m_daten, 0, 1, 0));  // SP on Tuesday of week 1
  ASSERT_TRUE(a.WaehleNeuenWert(Index(a, "FR")));
  const CSchichttausch tausch = a.ErzeugeTausch(0);
  // Only week 2 has FR on Tuesday, so it gives up FR and takes SP in return.
  EXPECT_EQ(tausch.ausgleichswoche, 2);
  // Choosing reads the copy only.
  EXPECT_EQ(m_daten.GetSchichtplan(0).GetWoche(0).GetText(), vorher.GetWoche(0).GetText());

  ASSERT_TRUE(tausch.Anwenden(m_daten));
  const CSchichtplan nachher = m_daten.GetSchichtplan(0);
  EXPECT_EQ(nachher.GetWoche(0).GetText(), "FRFRNA* * * * ");
  EXPECT_EQ(nachher.GetWoche(1).GetText(), "SPNAFR* * * * ");
  EXPECT_EQ(nachher.GetWoche(2).GetText(), "NASPSP* * * * ");
  EXPECT_EQ(nachher.GetAnzahlWochen(), 3);
  // A swap within one weekday keeps how often each code occurs on that day, and with it the day's
  // staffing.
  for (int d = 0; d < 7; ++d) EXPECT_EQ(Spalte(nachher, d), Spalte(vorher, d)) << "day " << d;
}

TEST_F(SchichttypAuswahlTest, TauschOhneGrundlageAendertNichts) {
  m_daten.AddPlan(Plan("1", {"FRSPNA* * * * ", "SPNAFR* * * * ", "NAFRSP* * * * "}));
  // A valid exchange: Tuesday of week 0 goes from SP to FR, balanced by week 2.
  const CSchichttausch gut{0, 0, 1, "FR", 2};
  struct Fall {
    const char* was;
    CSchichttausch tausch;
  };
  // Alters a copy of gut for each case, so that a refusal comes from the named change alone.
  auto mit = [&gut](auto aendern) {
    CSchichttausch t = gut;
    aendern(t);
    return t;
  };
  const Fall faelle[] = {
      {"no new code", mit([](CSchichttausch& t) { t.neuerCode.clear(); })},
      {"no compensation week", mit([](CSchichttausch& t) { t.ausgleichswoche = -1; })},
      {"compensation week beyond the plan", mit([](CSchichttausch& t) { t.ausgleichswoche = 3; })},
      {"compensation week without the code", mit([](CSchichttausch& t) { t.ausgleichswoche = 1; })},
      {"week beyond the plan", mit([](CSchichttausch& t) { t.woche = 3; })},
      {"no weekday", mit([](CSchichttausch& t) { t.tag = 7; })},
      {"same code", mit([](CSchichttausch& t) {
         // SP is what the cell holds already, and week 0 does have it on Tuesday. The compensation
         // week would thus pass, and the equal code is the one reason left to refuse.
         t.neuerCode = "SP";
         t.ausgleichswoche = 0;
       })},
      {"no plan", mit([](CSchichttausch& t) { t.plan = 1; })},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    EXPECT_FALSE(f.tausch.Anwenden(m_daten));
    // A refused exchange must not write half of the swap, so both weeks that gut would touch are
    // compared.
    const CSchichtplan plan = m_daten.GetSchichtplan(0);
    EXPECT_EQ(plan.GetAnzahlWochen(), 3);
    EXPECT_EQ(plan.GetWoche(0).GetText(), "FRSPNA* * * * ");
    EXPECT_EQ(plan.GetWoche(2).GetText(), "NAFRSP* * * * ");
  }
  // Shows that gut itself can be applied, so the refusals above stem from the changes.
  EXPECT_TRUE(gut.Anwenden(m_daten));
}

TEST(SchichttypAuswahl, TextVorOhneGrossKlein) {
  EXPECT_TRUE(CSchichttypAuswahl::TextVor("apfel", "Birne"));
  EXPECT_FALSE(CSchichttypAuswahl::TextVor("Birne", "apfel"));
  // Digits are compared character by character, '1' before '2', and not by value.
  EXPECT_TRUE(CSchichttypAuswahl::TextVor("10", "2"));
  // The upper-case and lower-case umlaut rank equal: neither comes before the other.
  EXPECT_FALSE(CSchichttypAuswahl::TextVor("\xC4rger", "\xE4rger"));
  EXPECT_FALSE(CSchichttypAuswahl::TextVor("\xE4rger", "\xC4rger"));
  // A text that is the beginning of a longer one comes first.
  EXPECT_TRUE(CSchichttypAuswahl::TextVor("Fr", "Frei"));
}

}  // namespace
