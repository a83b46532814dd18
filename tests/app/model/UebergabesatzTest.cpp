// The input the application builds for the engine, read back by the
// engine's own readers: the shift records, the plan rows and the criterion
// strings say to the engine what the document holds.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Berechnungsdaten.h"
#include "ConditionString.h"
#include "DokumentTestHilfe.h"
#include "PlanString.h"
#include "ShiftString.h"
#include "Uebergabesatz.h"

// Both pairs of lengths are compared at compile time, so a change to a record or row length on one
// side alone stops the build before a test can read at shifted positions.
static_assert(Uebergabesatz::kSchichtLaenge == ShiftString::RecordLength);
static_assert(Uebergabesatz::kPlanZeileLaenge == PlanString::RowLength);

namespace {

// The high half is widened to 64 bits before the shift, so its bits land above the low half
// instead of being lost.
std::uint64_t Ms(const Duration& d) { return (std::uint64_t{d.High()} << 32) | d.Low(); }
// The ULL factors keep the sum in 64 bits. For example, 8:30 is 510 minutes, which gives
// 30,600,000 ms.
std::uint64_t HM(int hours, int minutes) { return (hours * 60ULL + minutes) * 60'000ULL; }

// The list must hold at least seven demands, one per day, since the index is not checked. Every
// type gets a pause of 0:30, which must not show up in the duration the engine reads.
CSchichttyp Typ(const std::string& kurz, int bh, int bm, int eh, int em, std::vector<int> bedarf) {
  CSchichttyp typ(CSchichtZeit(kurz, "Schicht", bh, bm, eh, em, 0, 30));
  for (int d = 0; d < 7; ++d) typ.SetBedarf(d, bedarf[static_cast<std::size_t>(d)]);
  return typ;
}

TEST_F(DokumentTest, TheEngineReadsTheShiftRecordsAsTheShiftTypes) {
  struct Fall {
    CSchichttyp typ;
    Shift::ShiftType art;
    int beginn[2];
    int dauer[2];  // from begin to end: the engine has no pause
  };
  const std::vector<Fall> faelle = {
      {Typ("F1", 6, 0, 14, 0, {2, 2, 2, 2, 2, 1, 1}), Shift::Early, {6, 0}, {8, 0}},
      {Typ("S", 14, 15, 22, 45, {1, 0, 1, 0, 1, 0, 1}), Shift::Late, {14, 15}, {8, 30}},
      {Typ("N1", 22, 0, 6, 0, {0, 0, 0, 0, 1, 1, 1}), Shift::Night, {22, 0}, {8, 0}},  // across midnight
      {Typ("MX", 7, 30, 15, 45, {1, 1, 1, 1, 1, 0, 0}), Shift::Other, {7, 30}, {8, 15}},
      {Typ("fr", 5, 0, 13, 0, {1, 1, 1, 1, 1, 1, 1}), Shift::Other, {5, 0}, {8, 0}},  // capitals only
      {Typ("SP", 9, 5, 9, 5, {120, -3, 99, 0, 1, 100, 7}), Shift::Late, {9, 5}, {0, 0}},
  };
  CKelvaranDaten daten;
  // The order of adding matters: record i is later compared with case i.
  for (const Fall& f : faelle) daten.AddSchichttyp(f.typ);
  const std::string schichten = ErzeugeBerechnungsdaten(daten).schichten;

  // A wrong count ends the test here, because the loop below would otherwise ask for records that
  // do not exist.
  ASSERT_EQ(ShiftString::RecordCount(schichten), static_cast<int>(faelle.size()));
  EXPECT_EQ(schichten.size() % ShiftString::RecordLength, 0u);
  for (std::size_t i = 0; i < faelle.size(); ++i) {
    const Fall& f = faelle[i];
    SCOPED_TRACE(f.typ.GetKurzbezeichnung());
    const ShiftString s(schichten, static_cast<int>(i));
    EXPECT_EQ(s.GetName().Text(), f.typ.GetKurzbezeichnung());
    EXPECT_TRUE(s.IsTimed());
    EXPECT_EQ(s.GetLetter(), f.typ.GetKurzbezeichnung()[0]);
    EXPECT_EQ(s.GetType(), f.art);
    // A demand takes two digits.
    for (int d = 0; d < 7; ++d) EXPECT_EQ(s.GetDemand(d), std::clamp(f.typ.GetBedarf(d), 0, 99)) << d;
    // Times are compared in milliseconds, so 14:15 must come back as 855 minutes, or 51,300,000
    // ms.
    EXPECT_EQ(Ms(s.GetStart()), HM(f.beginn[0], f.beginn[1]));
    // N1 runs from 22:00 to 6:00 and must give 8 hours, not a negative span. SP begins and ends at
    // 9:05 and must give 0, not 24 hours.
    EXPECT_EQ(Ms(s.GetDuration()), HM(f.dauer[0], f.dauer[1]));
  }
}

TEST_F(DokumentTest, TheEngineReadsThePlanRowsAsTheWeekRows) {
  CKelvaranDaten daten;
  daten.AddSchichttyp(Fruehschicht());
  // A cell is two characters wide, so a full week takes 14. The first row gives only six
  // characters, the second none, and the third all 14.
  daten.SetWochenZeilen({CWochenZeile("FRFR* "), CWochenZeile(), CWochenZeile("* * * * * FRFR")});
  // These rows differ from the document's week rows, for example on day 2 of week 0 ("FR" against
  // "* "), so rating the wrong source would be noticed.
  const CSchichtplan plan = Plan("12", {"FRFRFRFRFR* * ", "* * * * * FRFR", "FR* FR* FR* FR"});

  const CBerechnungsdaten berechnung = ErzeugeBerechnungsdaten(daten);
  const CBerechnungsdaten bewertung = ErzeugeBewertungsdaten(daten, plan);
  const PlanString vorbelegt(berechnung.planZeilen);
  const PlanString bewertet(bewertung.planZeilen);
  ASSERT_EQ(vorbelegt.GetWeeks(), 3);
  ASSERT_EQ(bewertet.GetWeeks(), 3);
  EXPECT_EQ(berechnung.GetAnzahlWochen(), 3);
  EXPECT_EQ(bewertung.GetAnzahlWochen(), 3);
  for (int w = 0; w < 3; ++w) {
    for (int d = 0; d < 7; ++d) {
      SCOPED_TRACE(testing::Message() << "week " << w << " day " << d);
      const std::string zelle = daten.GetWochenZeile(w).GetSchicht(d);
      // A cell whose first character is a blank is open. One with "* " counts as fixed, just like
      // one with a shift.
      EXPECT_EQ(vorbelegt.IsFixed(w, d), zelle[0] != ' ');
      if (zelle[0] != ' ') {
        EXPECT_EQ(vorbelegt.GetName(w, d), ShiftName(zelle));
      }
      // A plan to be rated has every cell fixed.
      EXPECT_TRUE(bewertet.IsFixed(w, d));
      EXPECT_EQ(bewertet.GetName(w, d), ShiftName(plan.GetWoche(w).GetSchicht(d)));
    }
  }
}

// Each kind's parameter as the engine reads it.
TEST(KriteriumStringTest, TheEngineReadsEachKindsParameter) {
  CKriterien k;
  k.SetzeStandard();
  k.Lg().SetRang(5);
  k.Lg().SetBereich(2, 5);
  k.We().SetRang(4);
  k.We().SetWert(3);
  k.Wa().SetRang(6);
  k.Wa().SetWert(38.5);
  k.Lf().SetRang(12);
  k.Lf().SetBereich(1, 150);  // two digits at most
  // The ranks of Vs, Ln and Rr and the range of Ln are not set above, so the values expected for
  // them below are the standard ones.
  const std::vector<std::string> strings = k.GetKriteriumStrings();
  // The seven strings are picked by position below, so their number has to be right first.
  ASSERT_EQ(strings.size(), 7u);
  using C = ConditionString::Code;
  const ConditionString vs(strings[0]), lg(strings[1]), ln(strings[2]), we(strings[3]), rr(strings[4]), wa(strings[5]),
      lf(strings[6]);

  EXPECT_EQ(vs.GetCode(), C::Vs);
  EXPECT_EQ(vs.GetRank(), 1);
  using P = ConditionString::KindPair;
  // Comparing whole vectors checks the order of the pairs as well as their content.
  EXPECT_EQ(vs.GetPairs(),
            (std::vector<P>{{Shift::Night, Shift::Early}, {Shift::Late, Shift::Early}, {Shift::Night, Shift::Late}}));
  EXPECT_EQ(lg.GetCode(), C::Lg);
  EXPECT_EQ(lg.GetRank(), 5);
  EXPECT_EQ(lg.GetNumber(1), 2);
  EXPECT_EQ(lg.GetNumber(2), 5);
  EXPECT_EQ(ln.GetCode(), C::Ln);
  EXPECT_EQ(ln.GetRank(), 2);
  EXPECT_EQ(ln.GetNumber(1), 1);
  EXPECT_EQ(ln.GetNumber(2), 3);
  EXPECT_EQ(we.GetCode(), C::We);
  EXPECT_EQ(we.GetNumber(1), 3);
  EXPECT_EQ(rr.GetCode(), C::Rr);
  EXPECT_EQ(rr.GetRank(), 3);
  // at() throws if the kind has no successors, which also fails the test. Only these two
  // successions are checked.
  EXPECT_EQ(rr.GetSuccessors().at(Shift::Early).count(Shift::Late), 1u);
  EXPECT_EQ(rr.GetSuccessors().at(Shift::Late).count(Shift::Night), 1u);
  EXPECT_EQ(wa.GetCode(), C::Wa);
  EXPECT_EQ(wa.GetRank(), 6);
  // The 38.5 set above is split into two numbers, 38 hours and half an hour as 30 minutes.
  EXPECT_EQ(wa.GetNumber(1), 38);  // hours
  EXPECT_EQ(wa.GetNumber(2), 30);  // minutes
  EXPECT_EQ(lf.GetCode(), C::Lf);
  EXPECT_EQ(lf.GetRank(), 12);
  EXPECT_EQ(lf.GetNumber(1), 1);
  EXPECT_EQ(lf.GetNumber(2), 99);
}

}  // namespace
