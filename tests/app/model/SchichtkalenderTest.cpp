/*
 * Checks how a shift plan is laid out over calendar days. Generated plans whose codes spell out
 * their own week and weekday go through CSchichtkalender::Zeilen with a group, a date range and a
 * holiday list, so a wrong cell shows which week or day was taken. Group 0 stands for all groups,
 * and single groups count from 1. Spalten decides whether the columns must be rebuilt for a new
 * selection, and Pruefe returns an error text, or an empty one when the range may be shown.
 */
#include <gtest/gtest.h>

#include "FeiertagListe.h"
#include "Schichtkalender.h"
#include "Schichtplan.h"

namespace {

// Week w's day d is the code "<letter of w><d>".
CSchichtplan Plan(int wochen) {
  CSchichtplan plan;
  for (int w = 0; w < wochen; ++w) {
    std::string zeile;
    // Two characters per day, the width of a cell: week 1 becomes "B0B1B2B3B4B5B6". A code of
    // another length would shift the days after it.
    for (int d = 0; d < 7; ++d) zeile += std::string(1, static_cast<char>('A' + w)) + std::to_string(d);
    plan.SetWoche(w, CSchichtplanWoche(CWochenZeile(zeile)));
  }
  return plan;
}

std::string Code(int woche, int tag) { return std::string(1, static_cast<char>('A' + woche)) + std::to_string(tag); }

const CFeiertagListe kKeine;

}  // namespace

TEST(Schichtkalender, WeekdayNamesComeFromTheStringTable) {
  const auto& namen = CSchichtkalender::Wochentage();
  EXPECT_EQ(namen, (std::array<std::string, 7>{"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"}));
  EXPECT_EQ(&namen, &CSchichtkalender::Wochentage());  // loaded once
}

TEST(Schichtkalender, BeginOnAWednesdayAlignsEveryGroupWithTheCalendarWeekday) {
  // 1 January 2025 is a Wednesday, so the rows begin at weekday 2 of the plan week. The week
  // therefore changes after five rows, at zeilen[5], and not after seven.
  const auto zeilen = CSchichtkalender::Zeilen(Plan(2), 2, 0, CCivilDate(2025, 1, 1), CCivilDate(2025, 1, 12), kKeine);
  ASSERT_EQ(zeilen.size(), 12u);
  EXPECT_EQ(zeilen[0], (CKalenderZeile{"Mi", "01.01.2025", {Code(0, 2), Code(1, 2)}}));
  EXPECT_EQ(zeilen[4], (CKalenderZeile{"So", "05.01.2025", {Code(0, 6), Code(1, 6)}}));
  // From the following Monday on, group 1 works the plan's second week.
  EXPECT_EQ(zeilen[5], (CKalenderZeile{"Mo", "06.01.2025", {Code(1, 0), Code(0, 0)}}));
  EXPECT_EQ(zeilen[11], (CKalenderZeile{"So", "12.01.2025", {Code(1, 6), Code(0, 6)}}));
}

TEST(Schichtkalender, OneGroupWalksThePlanFromItsOwnWeek) {
  // Group 2 of 3 from a Monday: weeks 1, 2, 0, 1.
  const auto zeilen = CSchichtkalender::Zeilen(Plan(3), 3, 2, CCivilDate(2025, 6, 2), CCivilDate(2025, 6, 29), kKeine);
  ASSERT_EQ(zeilen.size(), 28u);
  // Plan week for each calendar week: group 2 starts at index 1 and wraps after index 2, as the
  // plan has 3 weeks.
  const int erwartet[] = {1, 2, 0, 1};
  for (std::size_t t = 0; t < zeilen.size(); ++t) {
    ASSERT_EQ(zeilen[t].gruppen.size(), 1u);
    EXPECT_EQ(zeilen[t].gruppen[0], Code(erwartet[t / 7], static_cast<int>(t % 7))) << t;
  }
}

TEST(Schichtkalender, APlanRepeatsEveryWWeeks) {
  const int w = 3;
  const auto zeilen = CSchichtkalender::Zeilen(Plan(w), w, 0, CCivilDate(2024, 2, 22), CCivilDate(2024, 6, 30), kKeine);
  // Three weeks make a period of 21 rows, so each row is compared with the one 21 days later. The
  // bound stops before that partner leaves the range.
  for (std::size_t t = 0; t + 7 * w < zeilen.size(); ++t) {
    EXPECT_EQ(zeilen[t].gruppen, zeilen[t + 7 * w].gruppen) << t;
    EXPECT_EQ(zeilen[t].tag, zeilen[t + 7 * w].tag);
  }
  // Leap day is one row of its own.
  EXPECT_EQ(zeilen[7].datum, "29.02.2024");
  EXPECT_EQ(zeilen[8].datum, "01.03.2024");
}

TEST(Schichtkalender, OneRowPerDayAcrossDaylightSavingChangesAndForOneDay) {
  struct Fall {
    CCivilDate beginn, ende;
    std::size_t zeilen;
    const char* letztes;
  };
  // The first two ranges span the last Sundays of March and October, when European clocks change
  // and a day lasts 23 or 25 hours. Counting rows by elapsed time could drop or repeat a day
  // there.
  const Fall faelle[] = {
      {{2025, 3, 29}, {2025, 3, 31}, 3, "31.03.2025"},
      {{2025, 10, 25}, {2025, 10, 27}, 3, "27.10.2025"},
      {{2025, 3, 1}, {2025, 11, 30}, 275, "30.11.2025"},
      {{2025, 7, 4}, {2025, 7, 4}, 1, "04.07.2025"},
  };
  for (const Fall& f : faelle) {
    const auto zeilen = CSchichtkalender::Zeilen(Plan(1), 1, 0, f.beginn, f.ende, kKeine);
    ASSERT_EQ(zeilen.size(), f.zeilen);
    EXPECT_EQ(zeilen.back().datum, f.letztes);
  }
}

TEST(Schichtkalender, HolidaysMarkEveryGroupCellAndYearlyOnesEveryYear) {
  CFeiertagListe feiertage;
  // The fields are day, month, year and name. Year 0 makes the holiday recur yearly, while the
  // second entry holds for 2025 alone.
  feiertage.Add({1, 1, 0, "Neujahr"});
  feiertage.Add({6, 1, 2025, "Heilige Drei K\xF6nige"});
  const auto zeilen =
      CSchichtkalender::Zeilen(Plan(2), 2, 0, CCivilDate(2024, 12, 30), CCivilDate(2026, 1, 7), feiertage);
  const std::vector<std::string> markiert{"+ ", "+ "};
  for (const CKalenderZeile& z : zeilen) {
    const bool feiertag = z.datum == "01.01.2025" || z.datum == "01.01.2026" || z.datum == "06.01.2025";
    // The comparison works both ways: 6 January 2026 lies in the range and must stay unmarked.
    EXPECT_EQ(z.gruppen == markiert, feiertag) << z.datum;
  }
  // One group alone is marked as well.
  const auto einzeln =
      CSchichtkalender::Zeilen(Plan(2), 2, 1, CCivilDate(2026, 1, 1), CCivilDate(2026, 1, 1), feiertage);
  EXPECT_EQ(einzeln[0].gruppen, std::vector<std::string>{"+ "});
}

TEST(Schichtkalender, WithoutWeeksOrWithAGroupBeyondThemNoGroupCells) {
  // Without any weeks the days are still listed, only their cells are missing.
  const auto ohne =
      CSchichtkalender::Zeilen(CSchichtplan(), 0, 0, CCivilDate(2025, 1, 1), CCivilDate(2025, 1, 3), kKeine);
  ASSERT_EQ(ohne.size(), 3u);
  EXPECT_TRUE(ohne[0].gruppen.empty());
  const auto jenseits = CSchichtkalender::Zeilen(Plan(2), 2, 3, CCivilDate(2025, 1, 1), CCivilDate(2025, 1, 1), kKeine);
  EXPECT_TRUE(jenseits[0].gruppen.empty());
}

TEST(Schichtkalender, ColumnsAreRebuiltOnlyWhenTheLayoutChanges) {
  struct Fall {
    int gezeigt;  // group columns shown; -1 before the first build
    // Whether the columns now on show are those of all groups; gruppe is the selection to switch
    // to.
    bool alle;
    int gruppe;
    bool neu;
    std::vector<std::string> titel;
  };
  // A plan of 5 weeks.
  const Fall faelle[] = {
      {-1, true, 0, true, {" 1", " 2", " 3", " 4", " 5"}},
      {5, true, 3, true, {" 3"}},    // all groups to group 3
      {1, false, 5, false, {" 5"}},  // group 3 to group 5: retitled
      {1, false, 0, true, {" 1", " 2", " 3", " 4", " 5"}},
      {5, true, 0, false, {" 1", " 2", " 3", " 4", " 5"}},
      {-1, true, 2, true, {" 2"}},
      // All groups shown for a plan of another length: one column per week.
      {4, true, 0, true, {" 1", " 2", " 3", " 4", " 5"}},
      {6, true, 0, true, {" 1", " 2", " 3", " 4", " 5"}},
  };
  for (const Fall& f : faelle) {
    // With 5 weeks, all groups need 5 columns and one group needs 1. Going from group 3 to group 5
    // keeps the single column, whereas 4 or 6 columns on show force a rebuild.
    const CKalenderSpalten s = CSchichtkalender::Spalten(f.gezeigt, f.alle, f.gruppe, 5);
    EXPECT_EQ(s.neuAufbauen, f.neu) << f.gezeigt << " " << f.gruppe;
    EXPECT_EQ(s.titel, f.titel) << f.gezeigt << " " << f.gruppe;
  }
  // Titles are two characters wide, so 12 gets no leading blank while 1 becomes " 1".
  EXPECT_EQ(CSchichtkalender::Spalten(12, true, 0, 12).titel.back(), "12");
}

TEST(Schichtkalender, ShowingNeedsAnOrderedRangeAndAPlan) {
  EXPECT_EQ(CSchichtkalender::Pruefe({2025, 1, 2}, {2025, 1, 1}, 0),
            "Fehler: Das Anfangsdatum muss vor dem Endedatum liegen.");
  EXPECT_EQ(CSchichtkalender::Pruefe({2025, 1, 1}, {2025, 1, 1}, -1),
            "Fehler: Sie m\xFCssen erst einen Schichtplan ausw\xE4hlen.");
  // The range is checked first.
  EXPECT_EQ(CSchichtkalender::Pruefe({2026, 1, 1}, {2025, 1, 1}, -1),
            "Fehler: Das Anfangsdatum muss vor dem Endedatum liegen.");
  // Equal dates are a valid range of one day, and index 0 is already a plan; -1 stands for none.
  EXPECT_EQ(CSchichtkalender::Pruefe({2025, 1, 1}, {2025, 1, 1}, 0), "");
}

TEST(Schichtkalender, AtMostTenYearsAreShown) {
  const CCivilDate beginn(2026, 3, 1);
  // Both ends count, hence the - 1. 1 March 2026 to 29 February 2036 are 3653 days: ten times 365
  // plus the leap days of 2028, 2032 and 2036.
  const CCivilDate letzter = beginn.AddDays(CSchichtkalender::kHoechstensTage - 1);
  EXPECT_EQ(letzter, CCivilDate(2036, 2, 29));
  EXPECT_EQ(CSchichtkalender::Pruefe(beginn, letzter, 0), "");
  EXPECT_EQ(CSchichtkalender::Zeilen(Plan(2), 2, 0, beginn, letzter, kKeine).size(),
            static_cast<std::size_t>(CSchichtkalender::kHoechstensTage));
  // One day more is refused, and saying why; the message names the limit.
  const std::string meldung = CSchichtkalender::Pruefe(beginn, letzter.AddDays(1), 0);
  EXPECT_EQ(meldung, CSchichtkalender::kMeldungZuLang);
  EXPECT_NE(meldung.find("10 Jahre"), std::string::npos);
  // The length is checked before the plan, so the same message comes back with no plan selected.
  EXPECT_EQ(CSchichtkalender::Pruefe(beginn, letzter.AddDays(1), -1), CSchichtkalender::kMeldungZuLang);
  // Asked for anyway, the rows are not built at all.
  EXPECT_TRUE(CSchichtkalender::Zeilen(Plan(2), 2, 0, beginn, letzter.AddDays(1), kKeine).empty());
  EXPECT_TRUE(
      CSchichtkalender::Zeilen(Plan(2), 2, 0, CCivilDate(1000, 1, 1), CCivilDate(9999, 12, 31), kKeine).empty());
}
