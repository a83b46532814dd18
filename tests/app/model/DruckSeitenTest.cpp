// Printed pages: the page count, the ranges of each page, and what a page
// draws on the recording surface with its page and print-time lines.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DokumentTestHilfe.h"
#include "DruckSeiten.h"
#include "PlanBericht.h"
#include "RecordingReportSurface.h"

namespace {

const std::string kLeer = "Berechnete Schichtpl\xE4ne liegen nicht vor.";

TEST(DruckSeiten, PlansPerPageByWeeks) {
  // All pairs agree with 40 / (weeks + 5) in whole numbers: 4 weeks give 40 / 9 = 4 plans a page,
  // 35 weeks give 40 / 40 = 1, and from 36 weeks on, with 40 / 41 = 0, no plan fits.
  const std::vector<std::pair<int, int>> werte = {{0, 8}, {1, 6}, {2, 5},  {3, 5},  {4, 4},  {5, 4},  {6, 3},
                                                  {8, 3}, {9, 2}, {15, 2}, {16, 1}, {35, 1}, {36, 0}, {52, 0}};
  for (const auto& [wochen, pp] : werte) EXPECT_EQ(CDruckSeiten::GetPlaeneProSeite(wochen), pp) << wochen;
}

TEST(DruckSeiten, PageCounts) {
  struct Fall {
    int wochen, plaene;
    bool jahresplan;
    int planSeiten, seiten;
  };
  // The total is one header page, the plan pages rounded up and, with a year plan, twelve month
  // pages: 5 plans at 4 a page need 2, so 1 + 2 + 12 = 15. Without plans one plan page remains. At
  // 36 weeks the header page stands alone even with a year plan, although planSeiten still reads
  // 1.
  const std::vector<Fall> faelle = {
      {4, 5, false, 2, 3}, {4, 5, true, 2, 15},  {6, 1, true, 1, 14},  {3, 0, false, 1, 2}, {3, 0, true, 1, 14},
      {4, 4, false, 1, 2}, {35, 5, false, 5, 6}, {36, 5, false, 1, 1}, {36, 5, true, 1, 1}, {1, 12, false, 2, 3},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.wochen << " weeks, " << f.plaene << " plans, year plan " << f.jahresplan);
    const CDruckSeiten seiten(f.wochen, f.plaene, f.jahresplan);
    EXPECT_EQ(seiten.GetPlanSeiten(), f.planSeiten);
    EXPECT_EQ(seiten.GetSeitenzahl(), f.seiten);
  }
}

TEST(DruckSeiten, RangesOfEachPage) {
  // 5 plans of 4 weeks (4 a page) with a year plan: header, two plan pages, months on 4 .. 15.
  const CDruckSeiten seiten(4, 5, true);
  // The plan range starts at (page - 2) * 4 and covers four indexes, which for the header page
  // gives -4 .. -1, indexes no plan has.
  EXPECT_EQ(seiten.GetBereich(1), (CDruckBereich{-4, -1, -1, -1}));
  EXPECT_EQ(seiten.GetBereich(2), (CDruckBereich{0, 3, -1, -1}));
  // The range is not cut to the plans present: index 4 is the last of five, yet the end stays 7.
  EXPECT_EQ(seiten.GetBereich(3), (CDruckBereich{4, 7, -1, -1}));
  for (int p = 4; p <= 15; ++p) EXPECT_EQ(seiten.GetBereich(p), (CDruckBereich{-1, -1, p - 4, p - 4})) << p;

  // No plan table fits: nothing is set, every page is the header page.
  EXPECT_EQ(CDruckSeiten(36, 2, true).GetBereich(1), CDruckBereich{});
}

TEST(DruckSeiten, PageAndPrintTimeLines) {
  EXPECT_EQ(CDruckSeiten::Seitenzeile("Plan1", 2, 3), "Dokument: Plan1  /  Seite 2 von 3");
  EXPECT_EQ(CDruckSeiten::Druckzeitzeile({2024, 3, 5, 9, 7, 3}), "Turnora  /  Ausdruck: 05.03.2024  09:07:03");
  EXPECT_EQ(CDruckSeiten::Druckzeitzeile({1999, 12, 31, 23, 59, 59}), "Turnora  /  Ausdruck: 31.12.1999  23:59:59");
}

TEST(DruckSeiten, ThePrintTimeLineStaysOnAShortPrintableArea) {
  // 0 = not known; A4 within 0.25 inch margins holds the line; letter
  // paper's printable area ends above it.
  const std::pair<int, int> faelle[] = {{0, -1076}, {1119, -1076}, {1090, -1076}, {1089, -1075}, {1050, -1036}};
  // The rows agree with y = -(min(height, 1090) - 14), y falling towards the foot of the page:
  // 1089 gives -1075 and 1050 gives -1036, while 0 counts as tall enough.
  for (const auto& [hoehe, y] : faelle) EXPECT_EQ(CDruckSeiten::GetDruckzeitY(hoehe), y) << hoehe;
}

TEST(DruckSeiten, NowIsTheLocalTime) {
  const std::time_t t = std::time(nullptr);
  const CDruckZeit z = CDruckSeiten::Jetzt();
  std::tm lokal{};
  ASSERT_NE(localtime_r(&t, &lokal), nullptr);
  // Only the year is compared exactly; the clock runs on between the two readings, so month and
  // second are just held to their ranges.
  EXPECT_EQ(z.jahr, lokal.tm_year + 1900);
  EXPECT_GE(z.monat, 1);
  EXPECT_LE(z.monat, 12);
  EXPECT_GE(z.sekunde, 0);
  EXPECT_LE(z.sekunde, 60);
}

// Fills a document and prints single pages of it onto a recording surface. The report object is a
// member shared by all drawings of one test, so a range left set by one page would show in the
// next.
class DruckSeiteTest : public DokumentTest {
 protected:
  void Fuelle(int plaene, int wochen, bool jahresplan) {
    m_daten.AddSchichttyp(Fruehschicht());
    std::vector<std::string> zeilen(static_cast<std::size_t>(wochen), "FRFRFRFRFR* * ");
    std::vector<CWochenZeile> vorbelegung;
    for (const auto& z : zeilen) vorbelegung.emplace_back(z);
    m_daten.SetWochenZeilen(vorbelegung);
    for (int p = 0; p < plaene; ++p) m_daten.AddPlan(Plan(std::to_string(500 + p), zeilen));
    m_daten.BerechneMittelwerte();
    if (jahresplan) {
      // ASSERT_TRUE needs a function returning void, and a failure here leaves only Fuelle; the
      // test body itself runs on.
      ASSERT_TRUE(m_daten.ErstelleJahresplan(2013, 2002.0, 160.0, 38.5));
    }
  }

  // The texts of page seite as printed.
  CRecordingReportSurface Drucke(int seite, int seiten) {
    CRecordingReportSurface flaeche(true, 6.0);
    // CDruckSeiten is built anew for each page, so it sees the data as they are now; seiten is the
    // total the caller expects in the page line.
    CDruckSeiten(m_daten).ZeichneSeite(flaeche, m_bericht, m_daten, seite, seiten, "Plan1", {2024, 3, 5, 9, 7, 3});
    return flaeche;
  }

  CKelvaranDaten m_daten;
  CPlanBericht m_bericht;
};

TEST_F(DruckSeiteTest, FivePlansOfFourWeeksWithAYearPlan) {
  Fuelle(5, 4, true);
  ASSERT_EQ(CDruckSeiten(m_daten).GetSeitenzahl(), 15);
  struct Seite {
    int seite;
    std::vector<std::string> da, fehlt;
  };
  // da lists texts the page must show, fehlt texts of other pages that must stay away. Four plans
  // a page leave plan 5 alone on page 3, and month m stands on page 3 + m, so December is on page
  // 15.
  const std::vector<Seite> seiten = {
      {1, {"Definierte Schichttypen:", "Verwendete Kriterien:"}, {"Schichtplan Nr. 1", "Januar 2013", kLeer}},
      {2, {"Schichtplan Nr. 1", "Schichtplan Nr. 4"}, {"Schichtplan Nr. 5", "Definierte Schichttypen:", kLeer}},
      {3, {"Schichtplan Nr. 5"}, {"Schichtplan Nr. 4", "Januar 2013", kLeer}},
      {4, {"Januar 2013"}, {"Februar 2013", "Schichtplan Nr. 1", kLeer}},
      {15, {"Dezember 2013"}, {"November 2013", "Schichtplan Nr. 5", kLeer}},
  };
  for (const Seite& s : seiten) {
    SCOPED_TRACE(s.seite);
    const CRecordingReportSurface flaeche = Drucke(s.seite, 15);
    for (const auto& t : s.da) EXPECT_TRUE(flaeche.FindText(t)) << t;
    for (const auto& t : s.fehlt) EXPECT_FALSE(flaeche.FindText(t)) << t;

    const auto kopf = flaeche.FindText("Dokument: Plan1  /  Seite " + std::to_string(s.seite) + " von 15");
    ASSERT_TRUE(kopf);
    EXPECT_EQ(kopf->rect.left, 34);
    EXPECT_EQ(kopf->rect.top, 0);
    EXPECT_EQ(kopf->tools.font, (CReportFont{false, 11, 400, false}));
    EXPECT_EQ(kopf->colour, (CReportColour{0, 0, 255}));
    const auto fuss = flaeche.FindText("Turnora  /  Ausdruck: 05.03.2024  09:07:03");
    ASSERT_TRUE(fuss);
    EXPECT_EQ(fuss->rect.left, 34);
    EXPECT_EQ(fuss->rect.top, -1076);
    EXPECT_EQ(fuss->tools.font, kopf->tools.font);
  }
}

TEST_F(DruckSeiteTest, PlanPagesStartAtTheTopAndTheRangesAreResetAfterwards) {
  Fuelle(2, 3, false);
  const CRecordingReportSurface seite2 = Drucke(2, 2);
  // The first plan's title row lies right below the page's top.
  const auto titel = seite2.FindText("Schichtplan Nr. 1");
  ASSERT_TRUE(titel);
  EXPECT_EQ(titel->rect.top, -41);
  EXPECT_TRUE(seite2.FindText("Schichtplan Nr. 2"));

  // A screen drawing afterwards shows everything again.
  CRecordingReportSurface schirm;
  // The same m_bericht draws again: with page 2's ranges still in force, the header part would be
  // missing here.
  m_bericht.ZeichneDokument(schirm, m_daten);
  EXPECT_TRUE(schirm.FindText("Definierte Schichttypen:"));
  EXPECT_TRUE(schirm.FindText("Schichtplan Nr. 2"));
}

TEST_F(DruckSeiteTest, WithoutPlansTheSecondPageSaysSo) {
  Fuelle(0, 3, false);
  // A document without plans still counts one plan page, 1 + 1 = 2, which gives the notice a place
  // to stand.
  ASSERT_EQ(CDruckSeiten(m_daten).GetSeitenzahl(), 2);
  const CRecordingReportSurface seite2 = Drucke(2, 2);
  const auto leer = seite2.FindText(kLeer);
  ASSERT_TRUE(leer);
  EXPECT_EQ(leer->rect.left, 34);
  EXPECT_EQ(leer->rect.top, -34);
  EXPECT_FALSE(seite2.FindText("Definierte Schichttypen:"));
  EXPECT_FALSE(Drucke(1, 2).FindText(kLeer));
}

TEST_F(DruckSeiteTest, OnePlanOfSixWeeksWithAYearPlan) {
  Fuelle(1, 6, true);
  ASSERT_EQ(CDruckSeiten(m_daten).GetSeitenzahl(), 14);
  EXPECT_TRUE(Drucke(3, 14).FindText("Januar 2013"));
  EXPECT_TRUE(Drucke(14, 14).FindText("Dezember 2013"));
  EXPECT_TRUE(Drucke(2, 14).FindText("Schichtplan Nr. 1"));
}

TEST_F(DruckSeiteTest, LongPlansPrintOnlyTheHeaderPage) {
  Fuelle(2, 36, false);
  ASSERT_EQ(CDruckSeiten(m_daten).GetSeitenzahl(), 1);
  const CRecordingReportSurface seite = Drucke(1, 1);
  EXPECT_TRUE(seite.FindText("Definierte Schichttypen:"));
  EXPECT_FALSE(seite.FindText("Schichtplan Nr. 1"));
  EXPECT_FALSE(seite.FindText(kLeer));
  EXPECT_TRUE(seite.FindText("Dokument: Plan1  /  Seite 1 von 1"));
}

TEST_F(DruckSeiteTest, TheLongestPlanDecidesHowManyFitOnAPage) {
  Fuelle(5, 10, false);  // 40 / 15: two plans a page
  ASSERT_EQ(CDruckSeiten(m_daten).GetSeitenzahl(), 1 + 3);
  // Planning data shortened to 2 weeks afterwards: the kept plans still
  // have 10 weeks each, and three of them would not fit on a page.
  m_daten.SetWochenZeilen(std::vector<CWochenZeile>(2));
  // Counted from the 2 planning weeks it would be 40 / 7 = 5 plans a page and 2 pages in all; the
  // plans' own 10 weeks keep 2 a page and 3 plan pages.
  EXPECT_EQ(CDruckSeiten(m_daten).GetSeitenzahl(), 1 + 3);
  EXPECT_TRUE(Drucke(4, 4).FindText("Schichtplan Nr. 5"));
}

TEST_F(DruckSeiteTest, ThirtyFiveWeeksGiveOnePlanAPage) {
  Fuelle(2, 35, false);
  ASSERT_EQ(CDruckSeiten(m_daten).GetSeitenzahl(), 3);
  const CRecordingReportSurface seite3 = Drucke(3, 3);
  EXPECT_TRUE(seite3.FindText("Schichtplan Nr. 2"));
  EXPECT_FALSE(seite3.FindText("Schichtplan Nr. 1"));
}

TEST_F(DruckSeiteTest, ThePrintTimeLineMovesUpOnAShortPage) {
  Fuelle(1, 2, false);
  CRecordingReportSurface flaeche(true, 6.0);
  // The size has to be set before drawing, because the foot line is placed by it: 1050 is 40 short
  // of 1090 and lifts the line by as much, from -1076 to -1036.
  flaeche.SetPageSize(800, 1050);
  CDruckSeiten(m_daten).ZeichneSeite(flaeche, m_bericht, m_daten, 2, 2, "Plan1", {2024, 3, 5, 9, 7, 3});
  const auto fuss = flaeche.FindText("Turnora  /  Ausdruck: 05.03.2024  09:07:03");
  ASSERT_TRUE(fuss);
  EXPECT_EQ(fuss->rect.top, CDruckSeiten::GetDruckzeitY(1050));
  EXPECT_EQ(flaeche.FindText("Dokument: Plan1  /  Seite 2 von 2")->rect.top, 0);
}

TEST_F(DruckSeiteTest, ToolsArePutBackAfterThePage) {
  Fuelle(1, 2, false);
  CRecordingReportSurface flaeche(true, 6.0);
  // A font unlike the {false, 11, 400, false} of the page and print-time lines, so that theirs,
  // left selected, would show in the comparison.
  const CReportFont vorher{false, 19, 700, false};
  flaeche.SetFont(vorher);
  CDruckSeiten(m_daten).ZeichneSeite(flaeche, m_bericht, m_daten, 2, 2, "x", {});
  EXPECT_EQ(flaeche.GetTools().font, vorher);
}

}  // namespace
