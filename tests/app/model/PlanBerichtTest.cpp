// The report's layout on the recording surface, the hit test and the
// selection's clamping; no toolkit.

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BerichtStil.h"
#include "DokumentTestHilfe.h"
#include "Numbers.h"
#include "PlanBericht.h"
#include "RecordingReportSurface.h"

using namespace BerichtStil;
using Art = CReportCall::Art;

namespace {

// A week is 14 characters, two for each day from Monday on; the first row starts with FR, FR, SP,
// SP, NA.
const std::string kDreiWochen[] = {"FRFRSPSPNA* * ", "SPNANA* * FRFR", "NA* FRFRSPSP* "};

std::vector<std::string> Zeilen(int wochen) {
  std::vector<std::string> z;
  // Rows repeat after three weeks, so week 4 has the codes of week 1; the test of plans with four
  // weeks relies on that.
  for (int w = 0; w < wochen; ++w) z.push_back(kDreiWochen[w % 3]);
  return z;
}

// The surface records a line as a rectangle, so a horizontal one has equal top and bottom and a
// vertical one equal left and right.
bool Waagrecht(const CReportCall& c) { return c.art == Art::Line && c.rect.top == c.rect.bottom; }
bool Senkrecht(const CReportCall& c) { return c.art == Art::Line && c.rect.left == c.rect.right; }

// Fixture with one document and one report per test. Tests call Typen, then Plaene, then
// Jahresplan, as the year plan needs plans to be there. State carries over between the passes of a
// loop inside a test, selections included.
class PlanBerichtTest : public DokumentTest {
 protected:
  // The last two numbers are the break in hours and minutes: 0, 30 is listed as 00:30 and 1, 0 as
  // 01:00. Names carry umlauts as single Windows-1252 bytes.
  void Typen() {
    m_daten.AddSchichttyp(CSchichttyp(CSchichtZeit("FR", "Fr\xFCh", 6, 0, 14, 0, 0, 30)));
    m_daten.AddSchichttyp(CSchichttyp(CSchichtZeit("SP", "Sp\xE4t", 14, 0, 22, 0, 0, 15)));
    m_daten.AddSchichttyp(CSchichttyp(CSchichtZeit("NA", "Nacht", 22, 0, 6, 0, 1, 0)));
  }
  // Replaces the week rows and all plans, so it can be called again with other sizes. Plans are
  // titled 100, 101 and so on, with 38.5 hours in each week. The averages come last because they
  // are taken from the plans just added.
  void Plaene(int anzahl, int wochen) {
    const auto zeilen = Zeilen(wochen);
    std::vector<CWochenZeile> vorbelegung;
    for (const auto& z : zeilen) vorbelegung.emplace_back(z);
    m_daten.SetWochenZeilen(vorbelegung);
    m_daten.LoeschePlaene();
    for (int p = 0; p < anzahl; ++p)
      m_daten.AddPlan(
          Plan(std::to_string(100 + p), zeilen, std::vector<double>(static_cast<std::size_t>(wochen), 38.5)));
    m_daten.BerechneMittelwerte();
  }
  // 2002.0 and 38.5 return in the month block as the yearly and weekly hours that the totals are
  // compared with. A failed assertion here leaves this helper only; the calling test goes on. If a
  // year plan already exists, a Yes must be queued before the call.
  void Jahresplan(int jahr) { ASSERT_TRUE(m_daten.ErstelleJahresplan(jahr, 2002.0, 160.0, 38.5)); }

  CKelvaranDaten m_daten;
  CPlanBericht m_bericht;
};

// ---- layout -------------------------------------------------------------

TEST(BerichtLayout, NamedPositionsGiveTheReportsNumbers) {
  using L = CBerichtLayout;
  // Plan table: columns 34 | 131 | 7 x 32 | 355 | 5 x 81 | 760; rows 41,
  // 27, 25 per row, 13 below.
  EXPECT_EQ(L::kTagLinks, 131);
  EXPECT_EQ(L::kStatLinks, 355);
  EXPECT_EQ(L::kRechts, 760);
  EXPECT_EQ(L::kTitelUnten, 68);
  EXPECT_EQ(L::kKopfUnten, 93);
  // 93 units down to the first week, 25 a week, 25 for the last row and 13 of space make 131 + 25
  // x weeks: 156 for one week, 231 for four.
  EXPECT_EQ(L::PlanHoehe(1), 156);
  EXPECT_EQ(L::PlanHoehe(4), 231);
  // Month block: 34 | 118 | 213 | 61 per group; title bar 33 .. 55.
  EXPECT_EQ(L::kDatumLinks, 118);
  EXPECT_EQ(L::kGruppeLinks, 213);
  // 213 + 12 x 61 = 945, the right edge of the twelfth group.
  EXPECT_EQ(L::MonatRechts(12), 945);
  EXPECT_EQ(L::kMonatKopfUnten, 55);
  // The header's fixed part holds the twelve criteria: 34 + 24 + 24 + 12 x
  // 24 + 24, plus 24 a shift type (at least one line).
  EXPECT_EQ(L::KopfHoehe(0), 24 + 394);
  // No shift type and one shift type need the same height, because an empty list still takes a
  // line for its notice.
  EXPECT_EQ(L::KopfHoehe(1), 24 + 394);
  EXPECT_EQ(L::KopfHoehe(5), 5 * 24 + 394);
  // The largest year: 12 x 55 + 12 x 51 + 366 x 17 + 54 x 51.
  EXPECT_EQ(L::kJahresplanHoehe, 10248);
}

// The two halves of the hit test on positions set by hand.
TEST_F(DokumentTest, HitTestHalvesMapPointsByThePositionsGiven) {
  CKelvaranDaten daten;
  daten.AddSchichttyp(CSchichttyp(CSchichtZeit("FR", "Fr\xFCh", 6, 0, 14, 0, 0, 30)));
  std::vector<CWochenZeile> zeilen(3, CWochenZeile("FRFRFRFRFR* * "));
  daten.SetWochenZeilen(zeilen);
  for (int p = 0; p < 2; ++p) daten.AddPlan(Plan("1", {"FRFRFRFRFR* * ", "FRFRFRFRFR* * ", "FRFRFRFRFR* * "}));
  ASSERT_TRUE(daten.ErstelleJahresplan(2012, 2002.0, 160.0, 38.5));

  // Report y runs downwards into negative numbers. The two plans start at -50 and -300, and the
  // record tops not set here stay marked as not drawn, so a hit can come from the first two
  // records alone.
  CBerichtGeometrie g;
  g.planAnfang = {-50, -300};
  g.jahresWocheAnfang.assign(54, CBerichtGeometrie::kNichtGezeichnet);
  g.jahresWocheAnfang[0] = -1000;  // 1 January 2012 is a Sunday: one day
  g.jahresWocheAnfang[1] = -1068;  // 17 + 3 x 17 below

  // -50 - 93 = -143 is the top edge of week 1 in plan 0; week 3 then starts at -193.
  const double zellen = -50 - 93;  // plan 0's first week row
  struct Fall {
    CBerichtPunkt punkt;
    CPlanAuswahl plan;
  };
  // The selection is plan, day, week. Outside the weekday cells a point still names the plan but
  // leaves day and week at -1. In the fourth case x = 325.5 lies in column 6 and y = -195.5 in
  // week index 2.
  const Fall plaene[] = {
      {{150, -25}, {}},                    // above the first plan
      {{150, -75}, {0, -1, -1}},           // title row
      {{131.5, zellen - 0.5}, {0, 0, 0}},  // Monday, week 1
      {{131 + 6 * 32 + 2.5, zellen - 2 * 25 - 2.5}, {0, 6, 2}},
      {{131 + 7 * 32 + 2.5, zellen - 2.5}, {0, -1, -1}},  // statistics
      {{131 - 2.5, zellen - 2.5}, {0, -1, -1}},           // week label
      {{131.5, zellen - 3 * 25 - 0.5}, {0, -1, -1}},      // the last row
      {{150, -350}, {1, -1, -1}},
  };
  for (const Fall& f : plaene) EXPECT_EQ(g.PlanBei(daten, f.punkt), f.plan) << f.punkt.x << "," << f.punkt.y;

  const CJahresschichtplan& jahr = *daten.GetJahresplan();
  const double gruppen = 213;
  // The selection is record, day, group, all counted from 0. Record 1 starts at -1068, so 6 x 17
  // further down is its seventh day, and two columns of 61 to the right is group index 2.
  EXPECT_EQ(g.JahresplanBei(jahr, {gruppen + 0.5, -1000.5}), (CJahresAuswahl{0, 0, 0}));
  EXPECT_EQ(g.JahresplanBei(jahr, {gruppen + 2 * 61 + 0.5, -1068 - 6 * 17 - 0.5}), (CJahresAuswahl{1, 6, 2}));
  // Record 0 has a single day from -1000 to -1017, and a point exactly on -1017 already counts as
  // the row below.
  EXPECT_EQ(g.JahresplanBei(jahr, {gruppen + 0.5, -1000 - 17}), CJahresAuswahl{});  // record 0's week row
  EXPECT_EQ(g.JahresplanBei(jahr, {gruppen - 0.5, -1000.5}), CJahresAuswahl{});     // date column
  // 213 + 3 x 61 = 396 is the right edge of the third group, and the edge itself no longer belongs
  // to it.
  EXPECT_EQ(g.JahresplanBei(jahr, {gruppen + 3 * 61, -1000.5}), CJahresAuswahl{});  // right of group C
  EXPECT_EQ(g.JahresplanBei(jahr, {gruppen + 0.5, -999.5}), CJahresAuswahl{});      // above the year plan
}

// ---- plan table --------------------------------------------------------

TEST_F(PlanBerichtTest, PlanTableRowsLinesAndMergedLastRow) {
  Typen();
  for (int wochen : {1, 4}) {
    SCOPED_TRACE(wochen);
    Plaene(2, wochen);
    CRecordingReportSurface s;
    const int y = -500;
    const int unten = y - 118 - 25 * wochen;
    // The return value is the top of the next plan, 13 units below the frame, so plans are stacked
    // by passing it on as y.
    EXPECT_EQ(m_bericht.ZeichnePlan(s, m_daten, 1, y), y - 131 - 25 * wochen);

    const auto rechtecke = s.Of(Art::Rectangle);
    ASSERT_FALSE(rechtecke.empty());
    EXPECT_EQ(rechtecke.front().rect, (CReportRect{34, y - 41, 760, unten}));
    EXPECT_EQ(rechtecke.front().tools.brush, kHintergrund);
    EXPECT_EQ(rechtecke.front().tools.pen, kOhneStift);

    std::multiset<int> waagrecht;
    for (const auto& c : s.Select(Waagrecht)) {
      EXPECT_EQ(c.rect.left, 34);
      EXPECT_EQ(c.rect.right, 760);
      EXPECT_EQ(c.tools.pen, kGitterBlau);
      waagrecht.insert(c.rect.top);
    }
    std::multiset<int> erwartet{y - 41, y - 68, y - 93};
    for (int k = 1; k <= wochen + 1; ++k) erwartet.insert(y - 93 - 25 * k);
    // A multiset makes a line drawn twice fail too. One week gives five lines: -541, -568, -593,
    // -618 and -643.
    EXPECT_EQ(waagrecht, erwartet);

    std::map<int, std::pair<int, int>> senkrecht;  // x -> (top, bottom)
    for (const auto& c : s.Select(Senkrecht)) senkrecht[c.rect.left] = {c.rect.top, c.rect.bottom};
    // Six column borders, six separators between days and the two outer edges make 14. The day
    // separators end above the last row, which turns its seven day cells into one.
    ASSERT_EQ(senkrecht.size(), 14u);
    for (int x : {131, 355, 436, 517, 598, 679}) EXPECT_EQ(senkrecht[x], std::make_pair(y - 68, unten)) << x;
    for (int x = 163; x <= 323; x += 32) EXPECT_EQ(senkrecht[x], std::make_pair(y - 68, y - 93 - 25 * wochen)) << x;
    for (int x : {34, 760}) EXPECT_EQ(senkrecht[x], std::make_pair(y - 41, unten)) << x;

    const auto titel = s.FindText("Schichtplan Nr. 2");
    ASSERT_TRUE(titel);
    EXPECT_EQ(titel->rect, (CReportRect{34, y - 41, 760, y - 68}));
    EXPECT_EQ(titel->tools.font, kTitel);
    EXPECT_EQ(titel->colour, kBlau);

    const int letzte = y - 93 - 25 * wochen;
    const auto bewertung = s.FindText("Bewertung / \xD8");
    ASSERT_TRUE(bewertung);
    EXPECT_EQ(bewertung->rect, (CReportRect{34, letzte, 131, letzte - 25}));
    EXPECT_EQ(bewertung->tools.font, kNormal);
    const auto planTitel = s.FindText("101");
    ASSERT_TRUE(planTitel);
    // The merged cell spans all day columns, 131 to 355, and holds the title of the plan at index
    // 1, which is 101.
    EXPECT_EQ(planTitel->rect, (CReportRect{131, letzte, 355, letzte - 25}));
    EXPECT_EQ(planTitel->tools.font, kFett);

    const auto so = s.FindText("So");
    ASSERT_TRUE(so);
    EXPECT_EQ(so->rect, (CReportRect{323, y - 68, 355, y - 93}));
    const auto faktor = s.FindText("W.faktor");
    ASSERT_TRUE(faktor);
    EXPECT_EQ(faktor->rect, (CReportRect{679, y - 68, 760, y - 93}));
    const auto woche = s.FindText(std::to_string(wochen) + ". Woche");
    ASSERT_TRUE(woche);
    EXPECT_EQ(woche->rect, (CReportRect{34, letzte + 25, 131, letzte}));

    // Row w, day d holds the code; the week's statistics follow in order.
    const auto codes = s.Select([&](const CReportCall& c) {
      // The bound on top leaves out the plan title in the merged last row, which is bold, centred
      // and in the same columns as the codes.
      return c.art == Art::TextCentred && c.tools.font == kFett && c.rect.left >= 131 && c.rect.right <= 355 &&
             c.rect.top > letzte;
    });
    ASSERT_EQ(codes.size(), 7u * static_cast<unsigned>(wochen));
    EXPECT_EQ(codes[2].text, "SP");
    EXPECT_EQ(codes[2].rect, (CReportRect{195, y - 93, 227, y - 118}));
    const auto stunden = s.Select(
        [&](const CReportCall& c) { return c.art == Art::TextCentred && c.rect.left == 355 && c.rect.top == y - 93; });
    ASSERT_EQ(stunden.size(), 1u);
    EXPECT_EQ(stunden[0].text, "38.50");
    // The restored tools are those from before the table.
    EXPECT_EQ(s.GetTools().font, CReportFont{});
    EXPECT_EQ(s.GetTools().pen, CReportPen{});
  }
}

TEST_F(PlanBerichtTest, PlansKeptAfterTheWeeksChangedShowTheirOwnWeeks) {
  Typen();
  Plaene(2, 4);
  // The planning data now has 3 weeks; the computed plans keep 4.
  m_daten.SetWochenZeilen(std::vector<CWochenZeile>(3, CWochenZeile(kDreiWochen[0])));
  // 3 x 24 + 394 = 466 for the header and 2 x 231 for the plans make 928; the height follows the
  // four weeks of the plans, not the three of the planning data.
  EXPECT_EQ(CPlanBericht::GetGroesse(m_daten).hoehe, 3 * 24 + 394 + 2 * (25 * 4 + 131));

  CRecordingReportSurface s;
  m_bericht.ZeichneDokument(s, m_daten);
  // The reserved header has room for twelve criteria, but the first plan follows the lines really
  // drawn. Three criteria are in use, so nine lines of 24 fall away: -466 + 216 = -250.
  const int p0 = -CPlanBericht::GetKopfHoehe(m_daten) + 24 * 9;
  const auto vierte = s.Select([](const CReportCall& c) { return c.text == "4. Woche"; });
  ASSERT_EQ(vierte.size(), 2u);
  EXPECT_EQ(vierte[0].rect.top, p0 - 93 - 75);
  const auto zweiter = s.FindText("Schichtplan Nr. 2");
  ASSERT_TRUE(zweiter);
  EXPECT_EQ(zweiter->rect.top, p0 - 231 - 41);
  // Week 4's codes: "FRFRSPSPNA* * " again.
  const auto codes = s.Select([&](const CReportCall& c) {
    return c.art == Art::TextCentred && c.tools.font == kFett && c.rect.top == p0 - 93 - 75 && c.rect.left >= 131 &&
           c.rect.right <= 355;
  });
  ASSERT_EQ(codes.size(), 7u);
  EXPECT_EQ(codes[0].text, "FR");
  EXPECT_EQ(codes[4].text, "NA");

  // Its cells can be chosen, and the choice survives a document change.
  m_bericht.TrefferTest(m_daten, {131 + 32 * 4 + 5, p0 - 93 - 75 - 5.0});
  // x = 264 is 133 units into the day columns, so column 4, and y lies 5 units inside the fourth
  // week row, so week index 3.
  EXPECT_EQ(m_bericht.GetPlanAuswahl(), (CPlanAuswahl{0, 4, 3}));
  // False means that nothing had to be changed: week index 3 is valid for this plan although the
  // planning data has no fourth week.
  EXPECT_FALSE(m_bericht.BegrenzeAuswahl(m_daten));
  EXPECT_EQ(m_bericht.GetPlanAuswahl(), (CPlanAuswahl{0, 4, 3}));
}

TEST_F(PlanBerichtTest, TheLastRowShowsTheAveragesOfTheSortedFirstPlan) {
  Typen();
  const auto zeilen = Zeilen(2);
  m_daten.SetWochenZeilen({CWochenZeile(zeilen[0]), CWochenZeile(zeilen[1])});
  m_daten.AddPlan(Plan("400", zeilen, {40.0, 40.0}));
  m_daten.AddPlan(Plan("200", zeilen, {20.0, 20.0}));
  m_daten.BerechneMittelwerte();
  ASSERT_TRUE(m_daten.SortierePlaene());
  CRecordingReportSurface s;
  m_bericht.ZeichnePlan(s, m_daten, 1, 0);
  const int letzte = -93 - 25 * 2;
  const auto ergebnis =
      s.Select([&](const CReportCall& c) { return c.art == Art::TextCentred && c.rect.top == letzte; });
  std::vector<std::string> texte;
  for (const auto& c : ergebnis) texte.push_back(c.text);
  // Sorting puts plan 200 at index 0 and 400 at index 1. The row drawn for index 1 carries its own
  // title, 400, while 20.00 is the weekly hours of plan 200.
  EXPECT_EQ(texte, (std::vector<std::string>{"Bewertung / \xD8", "400", "20.00", "10.00", "5.00", "2.50", "5.00"}));
}

TEST_F(PlanBerichtTest, ViolatedAndSelectedCellsOnScreenAndInPrint) {
  Typen();
  Plaene(1, 2);
  // Plan and week are taken as local objects and edited there, so the week has to be put back into
  // the plan and the plan added again after the old ones are removed.
  CSchichtplan plan = m_daten.GetSchichtplan(0);
  CSchichtplanWoche woche = plan.GetWoche(1);
  // The text has one character a day: the star in third place marks Wednesday, and the two blanks
  // leave Monday and Tuesday unmarked.
  woche.GetFehler().Setze(3, "  *");  // Wednesday of week 2
  plan.SetWoche(1, woche);
  m_daten.LoeschePlaene();
  m_daten.AddPlan(plan);
  m_bericht.SetPlanAuswahl({0, 3, 0});  // Thursday of week 1

  for (bool drucken : {false, true}) {
    SCOPED_TRACE(drucken);
    CRecordingReportSurface s(drucken);
    const int y = 0;
    m_bericht.ZeichnePlan(s, m_daten, 0, y);
    const auto rechtecke = s.Of(Art::Rectangle);
    // One rectangle is the plan's background and the other the frame of the selected cell. Their
    // order matters, as the background would cover a frame drawn before it.
    ASSERT_EQ(rechtecke.size(), 2u);
    // The whole-plan frame only on screen; the cell frame on both.
    EXPECT_EQ(rechtecke[0].tools.pen, drucken ? kOhneStift : kAuswahl);
    // Thursday is column 3: 131 + 3 x 32 = 227, in the first week row below -93.
    EXPECT_EQ(rechtecke[1].rect, (CReportRect{227, -93, 259, -118}));
    EXPECT_EQ(rechtecke[1].tools.pen, kAuswahl);
    EXPECT_EQ(rechtecke[1].tools.brush, kHintergrund);

    const auto zelle = [&](int w, int d) {
      // Finds the text whose rectangle is exactly the cell in week w on day d. Without a match the
      // expectation fails and an empty call is returned, so later checks fail as well instead of
      // reading from an empty list.
      const auto c = s.Select([&](const CReportCall& c) {
        return c.art == Art::TextCentred &&
               c.rect == CReportRect{131 + 32 * d, -93 - 25 * w, 163 + 32 * d, -118 - 25 * w};
      });
      EXPECT_EQ(c.size(), 1u);
      return c.empty() ? CReportCall{} : c.front();
    };
    const CReportCall verletzt = zelle(1, 2);
    EXPECT_EQ(verletzt.text, "NA");
    EXPECT_EQ(verletzt.colour, kRot);
    // Red marks the violated cell in both outputs; in print the font changes as well.
    EXPECT_EQ(verletzt.tools.font, drucken ? kMarkiert : kFett);
    // Neighbours in the same week stay blue and bold, so the mark covers one day and not the row.
    for (int d : {0, 1, 3, 6}) {
      EXPECT_EQ(zelle(1, d).colour, kBlau) << d;
      EXPECT_EQ(zelle(1, d).tools.font, kFett) << d;
    }
    // The code of the selected cell is drawn over its frame with the blue grid pen.
    EXPECT_EQ(zelle(0, 3).tools.pen, kGitterBlau);
  }
}

// ---- header --------------------------------------------------------------

TEST_F(PlanBerichtTest, HeaderListsShiftTypesAndRankedCriteriaInOrder) {
  Typen();
  CKriterien& k = m_daten.GetKriterien();
  // The data starts with criteria in use, so the ranks are cleared first to leave just the four
  // set below.
  for (int i = 0; i < CKriterien::kAnzahl; ++i) k.GetKriterium(i)->SetRang(0);
  k.Ls().SetRang(12);
  k.Lx().SetRang(2);
  // Lx and Vs share rank 2, and Lx is set first. The listing still shows Vs before Lx, as equal
  // ranks keep index order.
  k.Vs().SetRang(2);
  k.We().SetRang(1);

  CRecordingReportSurface s;
  int y = m_bericht.ZeichneSchichttypen(s, m_daten, 0);
  // The returned y is handed to ZeichneKriterien, which continues below it. Here the heading at
  // -34, three lines and one blank line end at -130, so the next heading lands at -154.
  EXPECT_EQ(y, -34 - 3 * 24 - 24);
  y = m_bericht.ZeichneKriterien(s, m_daten, y);
  EXPECT_EQ(y, -34 - 3 * 24 - 24 - 24 - 4 * 24 - 24);

  const auto texte = s.Of(Art::Text);
  ASSERT_EQ(texte.size(), 9u);
  const std::vector<std::string> erwartet = {"Definierte Schichttypen:",
                                             "+ Fr\xFCh (FR) von 06:00 bis 14:00; Pause: 00:30",
                                             "+ Sp\xE4t (SP) von 14:00 bis 22:00; Pause: 00:15",
                                             "+ Nacht (NA) von 22:00 bis 06:00; Pause: 01:00",
                                             "Verwendete Kriterien:",
                                             k.GetBeschreibung(CKriterien::we),
                                             k.GetBeschreibung(CKriterien::vs),
                                             k.GetBeschreibung(CKriterien::lx),
                                             k.GetBeschreibung(CKriterien::ls)};
  const int ys[] = {-34, -58, -82, -106, -154, -178, -202, -226, -250};
  for (std::size_t i = 0; i < erwartet.size(); ++i) {
    EXPECT_EQ(texte[i].text, erwartet[i]) << i;
    // Headings, at places 0 and 4 of the list, start at the left margin 34; the entries are
    // indented to 48.
    EXPECT_EQ(texte[i].rect.left, i == 0 || i == 4 ? 34 : 48) << i;
    EXPECT_EQ(texte[i].rect.top, ys[i]) << i;
    EXPECT_EQ(texte[i].colour, kBlau);
    EXPECT_TRUE(texte[i].tools.font.standard);
  }
}

TEST_F(PlanBerichtTest, HeaderWithoutShiftTypesOrRanks) {
  CKriterien& k = m_daten.GetKriterien();
  for (int i = 0; i < CKriterien::kAnzahl; ++i) k.GetKriterium(i)->SetRang(0);
  CRecordingReportSurface s;
  const int y = m_bericht.ZeichneKriterien(s, m_daten, m_bericht.ZeichneSchichttypen(s, m_daten, 0));
  EXPECT_EQ(s.Texts(), (std::vector<std::string>{"Definierte Schichttypen:", "Keine Schichttypen definiert.",
                                                 "Verwendete Kriterien:"}));
  EXPECT_EQ(s.Of(Art::Text)[1].rect.top, -58);
  // The notice takes the one line that a single shift type would take, and no criterion adds a
  // line: the second heading stands at -106 and the end is -130.
  EXPECT_EQ(y, -34 - 24 - 24 - 24 - 24);

  // Without plans the screen shows the header alone.
  CRecordingReportSurface dokument;
  m_bericht.ZeichneDokument(dokument, m_daten);
  EXPECT_EQ(dokument.Texts(), s.Texts());
}

TEST_F(PlanBerichtTest, ReservedHeaderHoldsTwelveCriteria) {
  for (int typen : {0, 3}) {
    SCOPED_TRACE(typen);
    if (typen > 0) Typen();
    // The ranks run from 1 to 4 three times over, so none is 0 and all twelve lines are drawn,
    // duplicates included.
    for (int i = 0; i < CKriterien::kAnzahl; ++i) m_daten.GetKriterien().GetKriterium(i)->SetRang(1 + i % 4);
    CRecordingReportSurface s;
    const int y = m_bericht.ZeichneKriterien(s, m_daten, m_bericht.ZeichneSchichttypen(s, m_daten, 0));
    // The header is drawn downwards from 0, so its end is the negative of its height. With no
    // shift types that is 418 and with three it is 466, which leaves no slack in the reserved
    // height.
    EXPECT_EQ(-y, CPlanBericht::GetKopfHoehe(m_daten));
  }
}

// ---- scroll size and the whole document ----------------------------------

TEST_F(PlanBerichtTest, ScrollSizeHoldsTheWholeReportWithAYearPlan) {
  Typen();
  Plaene(2, 4);
  // With all twelve in use the drawn header fills its reserved space, the case in which the report
  // comes closest to the computed height.
  for (int i = 0; i < CKriterien::kAnzahl; ++i) m_daten.GetKriterien().GetKriterium(i)->SetRang(1);
  CBerichtGroesse g = CPlanBericht::GetGroesse(m_daten);
  EXPECT_EQ(g.breite, 775);
  EXPECT_EQ(g.hoehe, 3 * 24 + 394 + 2 * (25 * 4 + 131));
  EXPECT_EQ(g.seitenBreite, 775);
  // Integer division: 928 / 20 gives 46.
  EXPECT_EQ(g.seitenHoehe, g.hoehe / 20);

  Jahresplan(2012);  // a leap year starting on a Sunday: 54 week records
  g = CPlanBericht::GetGroesse(m_daten);
  EXPECT_EQ(g.hoehe, 3 * 24 + 394 + 2 * (25 * 4 + 131) + 10248);

  CRecordingReportSurface s;
  m_bericht.ZeichneDokument(s, m_daten);
  int tiefste = 0;
  // The lowest point is the minimum, as y is negative below the start. It must stay within the
  // scroll height, or the end of the report could not be scrolled into view.
  for (const auto& c : s.Calls()) tiefste = std::min({tiefste, c.rect.top, c.rect.bottom});
  EXPECT_GE(tiefste, -g.hoehe);
  const CBerichtGeometrie geometrie = CPlanBericht::Vermesse(m_daten);
  const auto& oben = geometrie.jahresWocheAnfang;
  ASSERT_EQ(oben.size(), 54u);
  for (std::size_t k = 1; k < oben.size(); ++k) EXPECT_LT(oben[k], oben[k - 1]) << k;
  EXPECT_TRUE(s.FindText("31.12.2012"));
  EXPECT_TRUE(s.FindText("Dezember 2012"));
  EXPECT_FALSE(s.FindText("Berechnete Schichtpl\xE4ne liegen nicht vor."));
}

// The scroll width: the layout's, or a wider year plan's with the layout's
// right margin; the height does not change with it.
TEST_F(PlanBerichtTest, AYearPlanOfManyGroupsWidensTheScrollSize) {
  Typen();
  Plaene(1, 52);
  // A plan of 52 weeks grows downwards, so without a year plan the width stays 760 + 15 = 775.
  EXPECT_EQ(CPlanBericht::GetGroesse(m_daten).breite, 775);  // no year plan
  struct Fall {
    int gruppen, breite;
  };
  // The year plan gets one group for each week of the plan. Four groups would need 213 + 244 + 15
  // = 472, less than the layout's 775, which therefore stays; nine need 777 and 52 need 3400.
  for (const Fall f : {Fall{4, 775}, Fall{9, 213 + 9 * 61 + 15}, Fall{52, 213 + 52 * 61 + 15}}) {
    SCOPED_TRACE(f.gruppen);
    Plaene(1, f.gruppen);
    // Replacing an existing year plan asks first. In the first pass there is none, so no answer is
    // queued.
    if (m_daten.HatJahresplan()) m_prompt.QueueAnswer(PromptAnswer::Yes);
    Jahresplan(2012);
    const CBerichtGroesse g = CPlanBericht::GetGroesse(m_daten);
    EXPECT_EQ(g.breite, f.breite);
    EXPECT_EQ(g.hoehe, 3 * 24 + 394 + 25 * f.gruppen + 131 + 10248);
    EXPECT_EQ(g.seitenBreite, 775);
    // The month blocks end inside it.
    CRecordingReportSurface s;
    CBerichtGeometrie geometrie;
    m_bericht.ZeichneMonat(s, m_daten, 0, 0, geometrie);
    int rechts = 0;
    for (const auto& c : s.Calls()) rechts = std::max({rechts, c.rect.left, c.rect.right});
    EXPECT_LE(rechts, g.breite);
  }
}

// The positions are logical units of the layout: where a drawing on any
// surface, at any origin and scale, puts the tables.
TEST_F(PlanBerichtTest, PositionsAreThePlanTopsOfTheLayout) {
  Typen();
  Plaene(3, 2);
  const CBerichtGeometrie g = CPlanBericht::Vermesse(m_daten);
  // With three shift types this is -(466 - 216) = -250, and plans of two weeks are 131 + 50 = 181
  // high, so the tops are -250, -431 and -612.
  const int kopf = -(CPlanBericht::GetKopfHoehe(m_daten) - 24 * 9);  // three criteria in use
  ASSERT_EQ(g.planAnfang.size(), 3u);
  for (int p = 0; p < 3; ++p) EXPECT_EQ(g.planAnfang[static_cast<std::size_t>(p)], kopf - p * 181);
  for (const CDevicePoint ursprung : {CDevicePoint{5, -40}, CDevicePoint{-300, -2000}}) {
    CRecordingReportSurface s(false, 0.96, ursprung);
    // The band covers the first 60 units of the second plan. Its title row, 41 to 68 below the
    // top, is partly inside and must still be drawn.
    s.SetVisibleBand(kopf - 181, kopf - 181 - 60);
    m_bericht.ZeichneDokument(s, m_daten);
    const auto titel = s.FindText("Schichtplan Nr. 2");
    ASSERT_TRUE(titel);
    EXPECT_EQ(titel->rect.top, g.planAnfang[1] - 41);
  }
  // Measuring again after drawings at other origins and bands gives the same tops, as the
  // positions do not depend on the surface.
  EXPECT_EQ(CPlanBericht::Vermesse(m_daten).planAnfang, g.planAnfang);
}

TEST_F(PlanBerichtTest, OnlyTheVisibleBandIsDrawn) {
  Typen();
  Plaene(3, 2);
  CRecordingReportSurface alles;
  m_bericht.ZeichneDokument(alles, m_daten);
  const int oben1 = CPlanBericht::Vermesse(m_daten).planAnfang[1];

  CRecordingReportSurface s;
  // Ten units inside the second plan's title row: a band smaller than the plan must still select
  // it, and its neighbours and the header must be left out.
  s.SetVisibleBand(oben1 - 50, oben1 - 60);
  m_bericht.ZeichneDokument(s, m_daten);
  EXPECT_FALSE(s.FindText("Schichtplan Nr. 1"));
  EXPECT_FALSE(s.FindText("Schichtplan Nr. 3"));
  EXPECT_TRUE(s.FindText("Schichtplan Nr. 2"));
  EXPECT_LT(s.Calls().size(), alles.Calls().size() / 2);
}

// ---- year plan ------------------------------------------------------------

TEST_F(PlanBerichtTest, MonthBlockRowsColoursAndWeekRecords) {
  Typen();
  Plaene(1, 3);
  Jahresplan(2012);
  CJahresschichtplan& jahr = *m_daten.GetJahresplan();
  // 4 January, group B: a code other than the generated one.
  const std::string alt = jahr.GetSchicht(1, 3);
  // The code is chosen to differ from the old one, because setting the same code again would leave
  // nothing to colour. Mind the order of arguments: GetSchicht takes the group first and the day
  // second, SetSchicht the day first.
  jahr.SetSchicht(3, 1, alt == "FR" ? "SP" : "FR");

  CRecordingReportSurface s;
  // 213 + 61 x 3 = 396, the right edge of the block for three groups.
  const int R = 213 + 61 * 3;
  // January 2012: record 0 is Sunday 1 January alone, records 1-5 run to
  // Sunday 5 February.
  CBerichtGeometrie geometrie;
  const int ende = m_bericht.ZeichneMonat(s, m_daten, 0, 0, geometrie);
  // The block has 1 + 5 x 7 = 36 day rows, three rows for each of six week records and three month
  // rows. That is 57 rows of 17 below the title bar, ending at -1024.
  EXPECT_EQ(ende, -55 - 17 * (36 + 6 * 3 + 3));

  const auto rechtecke = s.Of(Art::Rectangle);
  ASSERT_FALSE(rechtecke.empty());
  EXPECT_EQ(rechtecke[0].rect, (CReportRect{34, -33, R, -55}));
  EXPECT_EQ(rechtecke[0].tools.brush, kHintergrund);
  EXPECT_EQ(rechtecke[0].tools.pen, kGitterSchwarz);
  const auto titel = s.FindText("Januar 2012");
  ASSERT_TRUE(titel);
  EXPECT_EQ(titel->rect, (CReportRect{34, -33, 213, -55}));
  EXPECT_EQ(titel->tools.font, kTitel);
  EXPECT_EQ(titel->colour, kSchwarz);
  const auto c = s.FindText("C");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->rect, (CReportRect{335, -33, 396, -55}));

  // Row rectangles in order: day, three week rows, ...
  const auto zeile = [&](int oben) {
    // A row is recognised by spanning the full width at the given height. A missing one is
    // reported as a failure, and the test goes on with a default brush.
    for (const auto& r : rechtecke)
      if (r.rect == CReportRect{34, oben, R, oben - 17}) return r.tools.brush;
    ADD_FAILURE() << "no row at " << oben;
    return CReportBrush{};
  };
  EXPECT_EQ(zeile(-55), kWochenende);  // Sunday 1 January
  EXPECT_EQ(zeile(-72), kWochenSumme);
  EXPECT_EQ(zeile(-89), kWochenSoll);
  EXPECT_EQ(zeile(-106), kWochenSumme);
  EXPECT_EQ(zeile(-123), kWochentag);  // Monday 2 January
  // Five rows below Monday 2 January is Saturday the 7th, the start of the weekend colour.
  EXPECT_EQ(zeile(-123 - 5 * 17), kWochenende);
  EXPECT_EQ(zeile(ende + 51), kMonatsSumme);
  EXPECT_EQ(zeile(ende + 34), kMonatsSoll);
  EXPECT_EQ(zeile(ende + 17), kMonatsSumme);
  for (const auto& r : rechtecke) EXPECT_EQ(r.tools.pen, kGitterSchwarz);

  const auto datum = s.FindText("04.01.2012");
  ASSERT_TRUE(datum);
  // 4 January is the Wednesday of record 1, two rows below the Monday at -123, so its row runs
  // from -157 to -174.
  EXPECT_EQ(datum->rect, (CReportRect{118, -123 - 34, 213, -123 - 51}));
  EXPECT_EQ(datum->tools.font, kFett);
  const auto gruppe = [&](int oben, int g) {
    const auto r = s.Select([&](const CReportCall& k) {
      return k.art == Art::TextCentred && k.rect == CReportRect{213 + 61 * g, oben, 274 + 61 * g, oben - 17};
    });
    EXPECT_EQ(r.size(), 1u);
    return r.empty() ? CReportCall{} : r.front();
  };
  // The cell set by hand is red while its neighbours in the row stay black, so the colour belongs
  // to one group and not to the day.
  EXPECT_EQ(gruppe(-157, 1).colour, kRot);
  EXPECT_EQ(gruppe(-157, 0).colour, kSchwarz);
  EXPECT_EQ(gruppe(-157, 2).colour, kSchwarz);
  EXPECT_EQ(gruppe(-157, 0).text, jahr.GetSchicht(0, 3));
  // February's first days close January's last week record.
  EXPECT_TRUE(s.FindText("05.02.2012"));
  // The first of the three month rows shows the cumulated hours of the group and the last what is
  // left of the 2002 hours of the year.
  EXPECT_EQ(gruppe(ende + 51, 0).text, FormatC("%.2f", jahr.GetKumulierteStunden(0, 0)));
  EXPECT_EQ(gruppe(ende + 17, 2).text, FormatC("%.2f", 2002.0 - jahr.GetKumulierteStunden(0, 2)));
  // The second week row is the deviation from the weekly 38.5 hours, negative when fewer were
  // worked; record 0 has just one day.
  EXPECT_EQ(gruppe(-89, 0).text, FormatC("%.2f", jahr.GetWoche(0).GetStunden(0) - 38.5));

  const auto& oben = geometrie.jahresWocheAnfang;
  ASSERT_EQ(oben.size(), 54u);
  EXPECT_EQ(oben[0], -55);
  EXPECT_EQ(oben[1], -123);
  // A full record takes 7 x 17 + 51 = 170 units, so record 5 starts at -123 - 680 = -803. Record 6
  // begins in February's block, which this call did not draw, and keeps its marker.
  EXPECT_EQ(oben[5], -123 - 4 * (7 * 17 + 51));
  EXPECT_EQ(oben[6], CBerichtGeometrie::kNichtGezeichnet);

  // Inner vertical lines from the title bar's bottom to the block's end.
  std::set<int> xs;
  for (const auto& l : s.Select(Senkrecht))
    if (l.rect.top == -55) {
      EXPECT_EQ(l.rect.bottom, ende);
      xs.insert(l.rect.left);
    }
  // The block's outer edges, 34 and 396, are missing because the row rectangles draw them.
  EXPECT_EQ(xs, (std::set<int>{118, 213, 274, 335}));

  // February's block starts on Monday the 6th: the days before it belong to the record that began
  // in January and would otherwise appear twice.
  CRecordingReportSurface feb;
  m_bericht.ZeichneMonat(feb, m_daten, 1, 0, geometrie);
  const auto tage = feb.Select([](const CReportCall& k) { return k.rect.left == 118 && k.art == Art::TextCentred; });
  ASSERT_FALSE(tage.empty());
  EXPECT_EQ(tage.front().text, "06.02.2012");
}

TEST_F(PlanBerichtTest, SelectedYearPlanCellGetsAHollowFrame) {
  Typen();
  Plaene(1, 3);
  Jahresplan(2012);
  // Takes the day of the year from 0 and the group. Day 3 is 4 January; record 0 holds one day, so
  // this is day index 2 of record 1.
  ASSERT_TRUE(m_bericht.WaehleJahresTag(m_daten, 3, 2));
  EXPECT_EQ(m_bericht.GetJahresAuswahl(), (CJahresAuswahl{1, 2, 2}));
  for (bool drucken : {false, true}) {
    CRecordingReportSurface s(drucken);
    CBerichtGeometrie geometrie;
    m_bericht.ZeichneMonat(s, m_daten, 0, 0, geometrie);
    // The frame must be the last rectangle, or later row backgrounds would paint over it. Coming
    // that late, a filled one would hide the code, hence the hollow brush.
    const auto r = s.Of(Art::Rectangle).back();
    EXPECT_EQ(r.rect, (CReportRect{335, -157, 396, -174}));
    EXPECT_EQ(r.tools.pen, kAuswahl);
    EXPECT_TRUE(r.tools.brush.hollow);
  }
  CRecordingReportSurface feb;
  CBerichtGeometrie geometrie;
  m_bericht.ZeichneMonat(feb, m_daten, 1, 0, geometrie);
  // The selected day is in January, so February's block ends without a selection frame.
  EXPECT_NE(feb.Of(Art::Rectangle).back().tools.pen, kAuswahl);
}

TEST_F(PlanBerichtTest, APrintedMonthTooWideForThePageIsScaledToIt) {
  Typen();
  // 9 groups fit a printable width of 777 (213 + 9 x 61 + 15); 12 do not.
  for (const int gruppen : {9, 12}) {
    SCOPED_TRACE(gruppen);
    Plaene(1, gruppen);
    if (m_daten.HatJahresplan()) m_prompt.QueueAnswer(PromptAnswer::Yes);
    Jahresplan(2013);
    // 12 groups need 213 + 732 + 15 = 960 units on a page of 777, which gives a zoom of 0.809375.
    // Nine need exactly 777 and stay at 1.
    const double erwartet = gruppen == 9 ? 1.0 : 777.0 / (213 + 61 * 12 + 15);
    for (const bool drucken : {false, true}) {
      CRecordingReportSurface s(drucken, 6.0, {150, 150});
      s.SetPageSize(777, 1119);
      CBerichtGeometrie geometrie;
      const int ende = m_bericht.ZeichneMonat(s, m_daten, 0, 0, geometrie);
      // 34 days in five week records, with three rows a record and three for the month, make 52
      // rows: -55 - 884 = -939. The zoom does not enter into the result.
      EXPECT_EQ(ende, -55 - 17 * (34 + 5 * 3 + 3));  // the layout as it is: 1 January to 3 February
      int rechts = 0;
      for (const auto& c : s.Calls()) {
        EXPECT_DOUBLE_EQ(c.zoom, drucken ? erwartet : 1.0);
        rechts = std::max({rechts, c.rect.left, c.rect.right});
      }
      EXPECT_EQ(rechts, 213 + 61 * gruppen);
      if (drucken) {
        // Both sides are equal for either group count, 762 for nine, so the small tolerance
        // absorbs floating-point rounding.
        EXPECT_LE(rechts * erwartet, 777 - 15 * erwartet + 1e-9);
      }
      // The week tops are the layout's whatever the zoom; the zoom is put back.
      EXPECT_EQ(geometrie.jahresWocheAnfang[1], -(55 + 6 * 17 + 3 * 17));
      EXPECT_DOUBLE_EQ(s.GetZoom(), 1.0);
    }
  }
}

TEST_F(PlanBerichtTest, SelectionFramesAreWhereTheDrawingPutsThem) {
  Typen();
  Plaene(2, 3);
  Jahresplan(2012);
  // Nothing drawn yet, nothing selected: no frames.
  EXPECT_TRUE(m_bericht.GetAuswahlRahmen(m_daten).empty());
  m_bericht.SetPlanAuswahl({1, 4, 2});
  ASSERT_TRUE(m_bericht.WaehleJahresTag(m_daten, 3, 2));  // 4 January, group C
  CRecordingReportSurface s(false, 0.96, {0, -100});
  m_bericht.ZeichneDokument(s, m_daten);

  // Each frame is a rectangle the drawing drew with the selection pen.
  std::vector<CReportRect> gezeichnet;
  for (const auto& c : s.Of(Art::Rectangle))
    if (c.tools.pen == kAuswahl) gezeichnet.push_back(c.rect);
  // The list must match in order as well: plan, cell, then year-plan cell. A change to how either
  // side computes its rectangles has to be made on both.
  EXPECT_EQ(m_bericht.GetAuswahlRahmen(m_daten), gezeichnet);
  ASSERT_EQ(gezeichnet.size(), 3u);
  // Header end -250 minus one plan of three weeks, 131 + 75 = 206, puts the second plan at -456.
  const int p1 = -CPlanBericht::GetKopfHoehe(m_daten) + 24 * 9 - 206;
  EXPECT_EQ(gezeichnet[0], (CReportRect{34, p1 - 41, 760, p1 - 193}));
  EXPECT_EQ(gezeichnet[1], (CReportRect{259, p1 - 143, 291, p1 - 168}));
  EXPECT_EQ(gezeichnet[2].left, 335);

  // A plan alone has its frame only; the year-plan selection stays.
  m_bericht.SetPlanAuswahl({0, -1, -1});
  // One frame for the plan and one for the year-plan cell; with day and week at -1 there is no
  // cell frame.
  EXPECT_EQ(m_bericht.GetAuswahlRahmen(m_daten).size(), 2u);
  m_bericht.SetPlanAuswahl({});
  m_bericht.SetJahresAuswahl({});
  EXPECT_TRUE(m_bericht.GetAuswahlRahmen(m_daten).empty());
}

TEST_F(PlanBerichtTest, GroupLettersFollowTheCharacterSet) {
  Typen();
  Plaene(1, 28);
  Jahresplan(2013);
  CRecordingReportSurface s;
  CBerichtGeometrie geometrie;
  m_bericht.ZeichneMonat(s, m_daten, 0, 0, geometrie);
  // The letters are picked by the title bar's top edge, -33, and by lying at or right of the first
  // group column.
  const auto buchstaben = s.Select(
      [](const CReportCall& k) { return k.art == Art::TextCentred && k.rect.top == -33 && k.rect.left >= 213; });
  ASSERT_EQ(buchstaben.size(), 28u);
  EXPECT_EQ(buchstaben[0].text, "A");
  EXPECT_EQ(buchstaben[25].text, "Z");
  // Letters count on from A by character code: A is 65, so index 26 is 91, the opening bracket,
  // and index 27 is the backslash.
  EXPECT_EQ(buchstaben[26].text, "[");
  EXPECT_EQ(buchstaben[27].text, "\\");
}

// ---- printing --------------------------------------------------------------

TEST_F(PlanBerichtTest, PrintedPagesDrawTheirRangeAndKeepTheScreenPositions) {
  Typen();
  Plaene(3, 2);
  Jahresplan(2012);
  const int p1 = CPlanBericht::Vermesse(m_daten).planAnfang[1];
  // 64 + 5 units into the day columns is day index 2, and 25 + 5 below the first week row is week
  // index 1.
  const CBerichtPunkt zelle{131 + 32 * 2 + 5, p1 - 93 - 25 - 5.0};
  ASSERT_TRUE(m_bericht.TrefferTest(m_daten, zelle));
  ASSERT_EQ(m_bericht.GetPlanAuswahl(), (CPlanAuswahl{1, 2, 1}));

  struct Seite {
    int ersterPlan, letzterPlan, ersterMonat, letzterMonat;
    std::vector<std::string> da, fehlt;
  };
  // Ranges are inclusive and count from 0. A plan range starting at -4 prints the header, one past
  // the last plan prints the notice, and -1 to -1 prints neither header nor plans, as on the page
  // for month 2, March.
  const std::vector<Seite> seiten = {
      {-4, -1, -1, -1, {"Definierte Schichttypen:"}, {"Schichtplan Nr. 1", "Januar 2012"}},
      {0, 3, -1, -1, {"Schichtplan Nr. 1", "Schichtplan Nr. 3"}, {"Definierte Schichttypen:", "Januar 2012"}},
      {4, 7, -1, -1, {"Berechnete Schichtpl\xE4ne liegen nicht vor."}, {"Schichtplan Nr. 1"}},
      {-1, -1, 2, 2, {"M\xE4rz 2012"}, {"Februar 2012", "Definierte Schichttypen:", "Schichtplan Nr. 1"}},
  };
  for (const Seite& seite : seiten) {
    SCOPED_TRACE(seite.ersterPlan);
    // The range stays set until LoescheDruckbereich is called, so it is given anew for each page,
    // before the drawing.
    m_bericht.SetDruckbereich(seite.ersterPlan, seite.letzterPlan, seite.ersterMonat, seite.letzterMonat);
    CRecordingReportSurface druck(true, 6.0);
    m_bericht.ZeichneDokument(druck, m_daten);
    for (const auto& t : seite.da) EXPECT_TRUE(druck.FindText(t)) << t;
    for (const auto& t : seite.fehlt) EXPECT_FALSE(druck.FindText(t)) << t;
    const auto leer = druck.FindText("Berechnete Schichtpl\xE4ne liegen nicht vor.");
    if (leer) {
      // The notice stands at the top margin of its page, not where the fifth plan would be in the
      // whole report.
      EXPECT_EQ(leer->rect.top, -34);
    }
  }
  m_bericht.LoescheDruckbereich();
  // The same point still names the same cell.
  m_bericht.SetPlanAuswahl({});
  // The hit test reports a change, and the selection was cleared just before so that true can be
  // expected again.
  EXPECT_TRUE(m_bericht.TrefferTest(m_daten, zelle));
  EXPECT_EQ(m_bericht.GetPlanAuswahl(), (CPlanAuswahl{1, 2, 1}));
}

// ---- hit test ----------------------------------------------------------------

struct Treffer {
  const char* name;
  int x, y;  // logical, relative to the named anchor
  CPlanAuswahl plan;
  // An empty selection as the expected value means the point must clear that half.
  CJahresAuswahl jahr;
};

// A window point maps to the report by the scroll position it is given,
// whatever was drawn before (here a strip drawn at another origin).
TEST_F(PlanBerichtTest, HitTestInThePlans) {
  Typen();
  Plaene(2, 4);
  CRecordingReportSurface streifen(false, 0.96, {-40, -777});
  m_bericht.ZeichneDokument(streifen, m_daten);
  // Scrolled by 0 and by 150 pixels.
  for (int scroll : {0, 150}) {
    SCOPED_TRACE(scroll);
    // This surface draws nothing: ToDevice turns the report point into a pixel, and AusGeraet,
    // given the same origin and scale, turns it back.
    CRecordingReportSurface s(false, 0.96, {0, -scroll});
    const int p0 = -CPlanBericht::GetKopfHoehe(m_daten) + 24 * 9;
    const int p1 = p0 - 231;
    // Without a year plan the last plan takes in whatever lies below it, and points beside a table
    // still name that plan; only above the first plan is nothing hit.
    const Treffer faelle[] = {
        {"title row", 400, p0 - 50, {0, -1, -1}, {}},
        {"cell", 131 + 64 + 10, p0 - 93 - 50 - 10, {0, 2, 2}, {}},
        {"first cell", 131 + 3, p0 - 93 - 3, {0, 0, 0}, {}},
        {"last row", 200, p0 - 93 - 100 - 10, {0, -1, -1}, {}},
        {"column header", 200, p0 - 80, {0, -1, -1}, {}},
        {"statistics column", 400, p0 - 93 - 10, {0, -1, -1}, {}},
        {"week label", 60, p0 - 93 - 10, {0, -1, -1}, {}},
        {"above the first plan", 200, p0 + 10, {}, {}},
        {"second plan, Sunday", 131 + 192 + 5, p1 - 93 - 5, {1, 6, 0}, {}},
        {"below the last plan", 200, p1 - 231 - 40, {1, -1, -1}, {}},
        {"right of the table", 770, p1 - 100, {1, -1, -1}, {}},
    };
    for (const Treffer& f : faelle) {
      SCOPED_TRACE(f.name);
      // A valid cell is selected beforehand, so a miss has to clear it and cannot pass by leaving
      // the selection alone.
      m_bericht.SetPlanAuswahl({1, 1, 1});
      m_bericht.TrefferTest(m_daten, CBerichtPunkt::AusGeraet(s.ToDevice(f.x, f.y), {0, -scroll}, 0.96));
      EXPECT_EQ(m_bericht.GetPlanAuswahl(), f.plan);
      EXPECT_EQ(m_bericht.GetJahresAuswahl(), f.jahr);
    }
  }
}

TEST_F(PlanBerichtTest, HitTestWithTheFirstPlanScrolledAboveTheWindow) {
  Typen();
  Plaene(2, 4);
  const int p0 = CPlanBericht::Vermesse(m_daten).planAnfang[0];
  // With y negative downwards, an origin 60 below the plan's top puts that top 60 pixels above the
  // window. The negative pixel position must not upset the search for the plan.
  const CDevicePoint ursprung{0, p0 - 60};  // plan 0's top 60 px above the window
  CRecordingReportSurface s(false, 1.0, ursprung);
  EXPECT_LT(s.ToDevice(0, p0).y, 0);
  const CDevicePoint zelle = s.ToDevice(131 + 32 * 4 + 5, p0 - 93 - 75 - 5);
  EXPECT_TRUE(m_bericht.TrefferTest(m_daten, CBerichtPunkt::AusGeraet(zelle, ursprung, 1.0)));
  EXPECT_EQ(m_bericht.GetPlanAuswahl(), (CPlanAuswahl{0, 4, 3}));
  // The same point again selects the same cell, so the result is false: nothing has changed.
  EXPECT_FALSE(m_bericht.TrefferTest(m_daten, CBerichtPunkt::AusGeraet(zelle, ursprung, 1.0)));
}

TEST_F(PlanBerichtTest, HitTestInTheYearPlan) {
  Typen();
  Plaene(2, 3);
  Jahresplan(2012);
  CRecordingReportSurface s(false, 0.96, {0, -2000});
  // Two plans of three weeks, 206 each, follow the header's end at -250, so January starts at
  // -662. Record 1 follows after 55 for the title bar, one day and three week rows, at -785.
  const int jan = -CPlanBericht::GetKopfHoehe(m_daten) + 24 * 9 - 2 * 206;  // January's start
  const int w1 = jan - 55 - 17 - 51;                                        // record 1's first day row
  // Only day rows within the group columns give a year-plan hit. The strip of month title above
  // record 0 still counts as the last plan, while a point below the whole report selects nothing.
  const Treffer faelle[] = {
      {"day, group B", 213 + 61 + 20, w1 - 34 - 8, {}, {1, 2, 1}},
      {"first day of the year", 213 + 5, jan - 55 - 8, {}, {0, 0, 0}},
      {"week row below the days", 213 + 20, w1 - 7 * 17 - 8, {}, {}},
      {"weekday column", 60, w1 - 8, {}, {}},
      {"date column", 150, w1 - 8, {}, {}},
      {"right of the groups", 213 + 61 * 3 + 10, w1 - 8, {}, {}},
      {"month title above record 0", 100, jan - 40, {1, -1, -1}, {}},
      {"below the report", 100, jan - 20000, {}, {}},
  };
  for (const Treffer& f : faelle) {
    SCOPED_TRACE(f.name);
    // The stale year-plan selection has to be replaced or cleared by each hit, also when the point
    // lies in a plan.
    m_bericht.SetJahresAuswahl({5, 5, 0});
    m_bericht.TrefferTest(m_daten, CBerichtPunkt::AusGeraet(s.ToDevice(f.x, f.y), {0, -2000}, 0.96));
    EXPECT_EQ(m_bericht.GetPlanAuswahl(), f.plan);
    EXPECT_EQ(m_bericht.GetJahresAuswahl(), f.jahr);
  }
}

TEST_F(PlanBerichtTest, HitTestNeedsNoDrawing) {
  Typen();
  Plaene(2, 3);
  // The selection is set by hand and nothing is drawn, so the hit test must take its positions
  // from the document. Clearing a selection counts as a change and returns true.
  m_bericht.SetPlanAuswahl({1, 2, 2});
  EXPECT_TRUE(m_bericht.TrefferTest(m_daten, {300, 300}));  // above the report
  EXPECT_EQ(m_bericht.GetPlanAuswahl(), CPlanAuswahl{});
  const int p0 = -CPlanBericht::GetKopfHoehe(m_daten) + 24 * 9;
  EXPECT_TRUE(m_bericht.TrefferTest(m_daten, {131 + 5, p0 - 93 - 5.0}));
  EXPECT_EQ(m_bericht.GetPlanAuswahl(), (CPlanAuswahl{0, 0, 0}));
}

// A pixel stands for the report point at its centre: the pixels a drawing
// gives a cell's edge and inside map into the cell.
TEST(BerichtPunkt, APixelMapsToTheReportPointAtItsCentre) {
  struct Fall {
    CDevicePoint pixel, ursprung;
    double skala, x, y;
  };
  const Fall faelle[] = {
      {{34, 10}, {0, 0}, 1.0, 34.5, -10.5},
      {{0, 0}, {-100, -200}, 2.0, 50.25, -100.25},
      {{126, 0}, {0, 0}, 0.96, 126.5 / 0.96, -0.5 / 0.96},
  };
  for (const Fall& f : faelle) {
    // The origin is subtracted before scaling and y changes sign: pixel 0 with origin -200 at
    // scale 2 gives -(0.5 + 200) / 2 = -100.25.
    const CBerichtPunkt p = CBerichtPunkt::AusGeraet(f.pixel, f.ursprung, f.skala);
    EXPECT_DOUBLE_EQ(p.x, f.x);
    EXPECT_DOUBLE_EQ(p.y, f.y);
  }
  // Logical x 131 (the first weekday cell's left edge) is drawn at pixel 126
  // at 0.96 pixels a unit: pixel 126 lies in the cell, 125 left of it.
  EXPECT_GE(CBerichtPunkt::AusGeraet({126, 0}, {0, 0}, 0.96).x, 131);
  // 125.5 / 0.96 is about 130.7, left of the edge, while 126.5 / 0.96 is about 131.8. Taking a
  // pixel's left edge instead of its centre would give 131.25 for pixel 126 but shift the points
  // by half a pixel.
  EXPECT_LT(CBerichtPunkt::AusGeraet({125, 0}, {0, 0}, 0.96).x, 131);
}

// ---- selection ----------------------------------------------------------------

TEST_F(PlanBerichtTest, SelectionIsClampedToTheDocument) {
  Typen();
  Plaene(2, 4);
  Jahresplan(2012);
  struct Fall {
    CPlanAuswahl plan;
    CJahresAuswahl jahr;
    CPlanAuswahl planDanach;
    CJahresAuswahl jahrDanach;
  };
  // The last valid cell must survive, and one step past a limit must not. An index out of range
  // clears that selection as a whole instead of moving it to the nearest cell. In 2012 record 53
  // holds just 31 December, so day 0 is its only day.
  const Fall faelle[] = {
      {{1, 6, 3}, {53, 0, 3}, {1, 6, 3}, {53, 0, 3}},  // 31 December 2012, group D
      {{1, -1, -1}, {}, {1, -1, -1}, {}},
      {{2, -1, -1}, {0, 1, 0}, {}, {}},  // no plan 2; record 0 has one day
      {{0, 2, 4}, {1, 6, 4}, {}, {}},    // no week 4; no group E
      {{-1, 2, 1}, {54, 0, 0}, {}, {}},
  };
  for (const Fall& f : faelle) {
    m_bericht.SetPlanAuswahl(f.plan);
    m_bericht.SetJahresAuswahl(f.jahr);
    m_bericht.BegrenzeAuswahl(m_daten);
    EXPECT_EQ(m_bericht.GetPlanAuswahl(), f.planDanach);
    EXPECT_EQ(m_bericht.GetJahresAuswahl(), f.jahrDanach);
  }

  // A year with 53 records loses a selection of record 53; so does a
  // document without a year plan.
  m_bericht.SetJahresAuswahl({53, 0, 0});
  m_prompt.QueueAnswer(PromptAnswer::Yes);
  // 2013 starts on a Tuesday: six days, 51 full weeks and two days make 53 records, numbered 0 to
  // 52.
  Jahresplan(2013);
  EXPECT_TRUE(m_bericht.BegrenzeAuswahl(m_daten));
  EXPECT_EQ(m_bericht.GetJahresAuswahl(), CJahresAuswahl{});
  m_bericht.SetJahresAuswahl({1, 0, 0});
  // Deleting the year plan asks as well, so it needs its own queued answer.
  m_prompt.QueueAnswer(PromptAnswer::Yes);
  ASSERT_TRUE(m_daten.LoescheJahresplan());
  EXPECT_TRUE(m_bericht.BegrenzeAuswahl(m_daten));
  EXPECT_EQ(m_bericht.GetJahresAuswahl(), CJahresAuswahl{});
}

TEST_F(PlanBerichtTest, YearDaySelection) {
  Typen();
  Plaene(1, 3);
  EXPECT_FALSE(m_bericht.WaehleJahresTag(m_daten, 3, 0));  // no year plan
  Jahresplan(2012);
  // Days count from 0, so 365 is the last day of the leap year: one day in record 0 and 52 full
  // weeks before it lead to record 53, day 0.
  EXPECT_TRUE(m_bericht.WaehleJahresTag(m_daten, 365, 0));
  EXPECT_EQ(m_bericht.GetJahresAuswahl(), (CJahresAuswahl{53, 0, 0}));
  // Day 366 is past the end. The selection is cleared, and the result is true because the earlier
  // one is gone.
  EXPECT_TRUE(m_bericht.WaehleJahresTag(m_daten, 366, 0));
  EXPECT_EQ(m_bericht.GetJahresAuswahl(), CJahresAuswahl{});
  // Three groups are numbered 0 to 2, so group 3 selects nothing.
  m_bericht.WaehleJahresTag(m_daten, 10, 3);
  EXPECT_EQ(m_bericht.GetJahresAuswahl(), CJahresAuswahl{});
  m_bericht.SetPlanAuswahl({0, 1, 1});
  m_bericht.LoescheAuswahl();
  EXPECT_EQ(m_bericht.GetPlanAuswahl(), CPlanAuswahl{});
}

}  // namespace
