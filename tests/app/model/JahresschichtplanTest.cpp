/*
 * Builds year plans from a text of two-character shift codes and checks their calendar, hours,
 * totals and stored bytes. Test helpers compute the expected hours and sums separately, so the
 * totals kept by CJahresschichtplan are compared with a second calculation. Edits follow one
 * order: SetSchicht stores the code and hours of a day, then Aktualisiere renews the totals. The
 * block tests write a plan through CArchive, read it back, and cut or alter its bytes to see that
 * Serialize throws.
 */
#include <cstring>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Archive.h"
#include "ArchiveException.h"
#include "CivilDate.h"
#include "Jahresschichtplan.h"
#include "Schichttyp.h"
#include "ScriptedPrompt.h"

namespace {
std::vector<CSchichttyp> Typen() {
  // The last two numbers are a break in hours and minutes that is taken off: 6 to 14 o'clock less
  // 30 minutes is 7.5. The night shift runs past midnight, 22 to 6, and loses one hour.
  return {CSchichttyp(CSchichtZeit("FR", "Frueh", 6, 0, 14, 0, 0, 30)),   // 7.5 h
          CSchichttyp(CSchichtZeit("SP", "Spaet", 14, 0, 22, 0, 0, 15)),  // 7.75 h
          CSchichttyp(CSchichtZeit("NA", "Nacht", 22, 0, 6, 0, 1, 0))};   // 7 h
}

// Three plan weeks, every day a different pattern.
const std::string kDreiWochen =
    "FRFRSPSPNA* * "
    "SPNANA* * FRFR"
    "NA* FRFRSPSP* ";

// States the hours of Typen as plain numbers, so an error in the plan's own calculation cannot
// hide. The free-day code and unknown codes count 0.
double Stunden(const std::string& code) {
  if (code == "FR") return 7.5;
  if (code == "SP") return 7.75;
  if (code == "NA") return 7.0;
  return 0.0;
}

// Every total against a sum over the row's day hours.
void PruefeSummen(const CJahresschichtplan& plan) {
  // Sums the day hours per group in two ways: by the days of a month, and by the weeks that begin
  // in it. A week is summed in full even where it runs into the next month, so the two sums may
  // differ.
  for (int g = 0; g < plan.GetAnzahlGruppen(); ++g) {
    const CJahresZeile zeile = plan.GetZeile(g);
    double kumuliert = 0.0;
    for (int m = 0; m < CJahresschichtplan::kMonate; ++m) {
      const CJahresMonat& monat = plan.GetMonat(m);
      double summe = 0.0;
      for (int d = monat.GetErsterTag(); d < monat.GetErsterTag() + monat.GetAnzahlTage(); ++d)
        summe += zeile.GetStunden(d);
      EXPECT_DOUBLE_EQ(monat.GetStunden(g), summe) << "month " << m << " group " << g;
      kumuliert += summe;
      // The monthly running total goes on through the whole year, unlike the weekly one below.
      EXPECT_DOUBLE_EQ(plan.GetKumulierteStunden(m, g), kumuliert);

      // Starts at 0 for each month, because the cumulative hours of the weeks restart with the
      // first week that begins in a month.
      double wochenKum = 0.0;
      for (int w = monat.GetErsteWoche(); w < monat.GetErsteWoche() + monat.GetAnzahlWochen(); ++w) {
        const CJahresWoche& woche = plan.GetWoche(w);
        double wochenSumme = 0.0;
        for (int d = woche.GetErsterTag(); d < woche.GetErsterTag() + woche.GetAnzahlTage(); ++d)
          wochenSumme += zeile.GetStunden(d);
        wochenKum += wochenSumme;
        EXPECT_DOUBLE_EQ(woche.GetStunden(g), wochenSumme) << "week " << w << " group " << g;
        EXPECT_DOUBLE_EQ(woche.GetKumuliert(g), wochenKum) << "week " << w << " group " << g;
      }
    }
  }
  // Month -1 stands for the time before January and yields 0.
  EXPECT_EQ(plan.GetKumulierteStunden(-1, 0), 0.0);
}

class Jahresplan : public ::testing::Test {
 protected:
  // The plans receive a pointer to this vector. As a member of the fixture it outlives the plans
  // that are local to a test.
  std::vector<CSchichttyp> m_typen = Typen();
  // No plan is given this object as an argument, yet the messages of the plans arrive in it.
  CScriptedPrompt m_prompt;
};

struct KalenderFall {
  int jahr;
  // 0 is Monday and 6 is Sunday.
  int wochentag1Januar;
  int wochen;  // used week records
  int tageWoche0;
  int tageLetzteWoche;
  int ersteWocheFebruar;
};

// Joins the fixture's shift types and prompt with the parameter access that TEST_P needs.
class JahresplanKalender : public Jahresplan, public ::testing::WithParamInterface<KalenderFall> {};

TEST_P(JahresplanKalender, WochenUndMonate) {
  const KalenderFall& f = GetParam();
  const CJahresschichtplan plan(&m_typen, 3, f.jahr, 1600.0, 140.0, 38.5, kDreiWochen);
  const int tage = CCivilDate::DaysInYear(f.jahr);
  ASSERT_EQ(CCivilDate(f.jahr, 1, 1).GetWeekday(), f.wochentag1Januar);

  // The used weeks tile the year; the others stay empty.
  int naechster = 0;
  for (int w = 0; w < CJahresschichtplan::kWochen; ++w) {
    const CJahresWoche& woche = plan.GetWoche(w);
    // The number of week records is fixed. Those past the last week of the year have first day -1
    // and no groups.
    if (w >= f.wochen) {
      EXPECT_FALSE(woche.IstBenutzt()) << w;
      EXPECT_EQ(woche.GetErsterTag(), -1);
      EXPECT_EQ(woche.GetAnzahlGruppen(), 0);
      continue;
    }
    EXPECT_EQ(woche.GetErsterTag(), naechster) << w;
    naechster += woche.GetAnzahlTage();
    EXPECT_EQ(woche.GetAnzahlGruppen(), 3);
    EXPECT_EQ(woche.GetSoll(), 38.5);
    // Week 0 begins on 1 January whatever the weekday; the later ones must begin on a Monday.
    if (w > 0) {
      EXPECT_EQ(CCivilDate(f.jahr, 1, 1).AddDays(woche.GetErsterTag()).GetWeekday(), 0) << w;
    }
  }
  // Each week started where the one before ended, so reaching the year's length proves that there
  // is neither a gap nor an overlap.
  EXPECT_EQ(naechster, tage);
  EXPECT_EQ(plan.GetWoche(0).GetAnzahlTage(), f.tageWoche0);
  EXPECT_EQ(plan.GetWoche(f.wochen - 1).GetAnzahlTage(), f.tageLetzteWoche);
  EXPECT_EQ(plan.GetWocheVonTag(tage - 1), f.wochen - 1);
  EXPECT_EQ(plan.GetWocheVonTag(0), 0);

  // Months: their days, and the consecutive weeks that begin in them with
  // the cumulative chain inside.
  int woche = 0;
  for (int m = 0; m < CJahresschichtplan::kMonate; ++m) {
    const CJahresMonat& monat = plan.GetMonat(m);
    EXPECT_EQ(monat.GetErsterTag(), CCivilDate(f.jahr, m + 1, 1).GetDayOfYear());
    EXPECT_EQ(monat.GetAnzahlTage(), CCivilDate::DaysInMonth(f.jahr, m + 1));
    EXPECT_EQ(monat.GetAnzahlGruppen(), 3);
    EXPECT_EQ(monat.GetSoll(), 140.0);
    EXPECT_EQ(monat.GetErsteWoche(), woche) << m;
    for (int w = woche; w < woche + monat.GetAnzahlWochen(); ++w) {
      const int erster = plan.GetWoche(w).GetErsterTag();
      EXPECT_GE(erster, monat.GetErsterTag());
      EXPECT_LT(erster, monat.GetErsterTag() + monat.GetAnzahlTage());
      // The first week of a month has no predecessor, which is what restarts the cumulative hours.
      // The others must point to the record directly before them.
      EXPECT_EQ(plan.GetWoche(w).GetVorige(), w == woche ? nullptr : &plan.GetWoche(w - 1)) << w;
    }
    woche += monat.GetAnzahlWochen();
  }
  EXPECT_EQ(woche, f.wochen);
  EXPECT_EQ(plan.GetMonat(1).GetErsteWoche(), f.ersteWocheFebruar);
  EXPECT_EQ(plan.GetMonat(11).GetAnzahlTage(), 31);
  PruefeSummen(plan);
}

// 2012 needs 54 weeks: 1 day, then 52 full weeks make 365, and day 366 starts another. 2024 has 52
// full weeks and 2 days. In 2023 weeks begin on days 0, 1, 8, 15, 22 and 29 of January, so
// February's first week is 6.
INSTANTIATE_TEST_SUITE_P(Jahre, JahresplanKalender,
                         ::testing::Values(KalenderFall{2024, 0, 53, 7, 2, 5},   // Monday, leap
                                           KalenderFall{2023, 6, 53, 1, 7, 6},   // Sunday
                                           KalenderFall{2012, 6, 54, 1, 1, 6},   // Sunday, leap: 54 weeks
                                           KalenderFall{2000, 5, 53, 2, 7, 6}),  // Saturday, leap
                         [](const auto& info) { return std::to_string(info.param.jahr); });

TEST_F(Jahresplan, GruppenBeginnenMitIhrerPlanwoche) {
  // 2023 begins on a Sunday: group g starts with the Sunday of plan week g.
  const CJahresschichtplan plan(&m_typen, 3, 2023, 0.0, 0.0, 0.0, kDreiWochen);
  ASSERT_EQ(plan.GetAnzahlGruppen(), 3);
  for (int g = 0; g < 3; ++g) {
    for (int d = 0; d < CJahresZeile::kTage; ++d) {
      // 2 * 6 skips to the Sunday, 14 * g to the group's plan week, and the remainder wraps at 42
      // characters. For group 2 on day 1 this is 12 + 28 + 2 = 42, so position 0.
      const std::size_t pos = static_cast<std::size_t>(2 * 6 + 14 * g + 2 * d) % kDreiWochen.size();
      const std::string soll = kDreiWochen.substr(pos, 2);
      ASSERT_EQ(plan.GetSchicht(g, d), soll) << g << " " << d;
      ASSERT_EQ(plan.GetOriginalSchicht(g, d), soll);
      ASSERT_DOUBLE_EQ(plan.GetZeile(g).GetStunden(d), Stunden(soll));
    }
    // After three weeks the plan has run through once and day 21 repeats day 0.
    EXPECT_EQ(plan.GetSchicht(g, 7 * 3), plan.GetSchicht(g, 0));
  }
  EXPECT_EQ(plan.GetSchicht(0, 0), "* ");  // Sunday of week 0
  EXPECT_EQ(plan.GetSchicht(0, 1), "SP");  // Monday of week 1
  EXPECT_EQ(plan.GetSchicht(2, 0), "* ");  // Sunday of week 2
  EXPECT_EQ(plan.GetSchicht(2, 1), "FR");  // wraps to Monday of week 0
}

TEST_F(Jahresplan, EineWocheUndLangePlaene) {
  const CJahresschichtplan eine(&m_typen, 1, 2024, 0.0, 0.0, 0.0, "FRFRFRFRFR* * ");
  for (int d = 0; d < CJahresZeile::kTage; ++d) ASSERT_EQ(eine.GetSchicht(0, d), d % 7 < 5 ? "FR" : "* ") << d;

  // 30 weeks: a code text longer than the year, still taken cyclically.
  std::string text;
  for (int w = 0; w < 30; ++w) text += w % 2 == 0 ? "FRFRFRFRFR* * " : "NANANA* * SPSP";
  const CJahresschichtplan lang(&m_typen, 30, 2024, 0.0, 0.0, 0.0, text);
  // Group 29 starts in the last plan week at position 406, so it wraps to the start of the 420
  // characters after seven days.
  for (int g : {0, 1, 29})
    for (int d = 0; d < CJahresZeile::kTage; ++d) {
      const std::string soll = text.substr(static_cast<std::size_t>(14 * g + 2 * d) % text.size(), 2);
      ASSERT_EQ(lang.GetSchicht(g, d), soll);
      ASSERT_DOUBLE_EQ(lang.GetZeile(g).GetStunden(d), Stunden(soll));
    }
  PruefeSummen(lang);
}

TEST_F(Jahresplan, LeererPlanWirdAbgelehnt) {
  EXPECT_THROW(CJahresschichtplan(&m_typen, 0, 2024, 0.0, 0.0, 0.0, ""), std::invalid_argument);
  // Two weeks need 28 characters, but the text holds 14. The constructor refuses this as it
  // refuses a week count of 0 or below.
  EXPECT_THROW(CJahresschichtplan(&m_typen, 2, 2024, 0.0, 0.0, 0.0, "FRFRFRFRFR* * "), std::invalid_argument);
  EXPECT_THROW(CJahresschichtplan(&m_typen, -1, 2024, 0.0, 0.0, 0.0, ""), std::invalid_argument);
}

TEST_F(Jahresplan, AenderungInWocheDesVormonats) {
  CJahresschichtplan plan(&m_typen, 3, 2024, 0.0, 0.0, 0.0, kDreiWochen);
  // 2 February 2024 (day 32) lies in week 4, which began on 28 January.
  const int tag = 32;
  ASSERT_EQ(plan.GetWocheVonTag(tag), 4);
  ASSERT_EQ(plan.GetMonat(1).GetErsteWoche(), 5);
  const int g = 1;
  const std::string vorher = plan.GetSchicht(g, tag);
  const double januar = plan.GetMonat(0).GetStunden(g);
  const double woche4 = plan.GetWoche(4).GetStunden(g);
  const double februar = plan.GetMonat(1).GetStunden(g);
  // Picks a code that surely differs from the present one. Here SP becomes NA, a change of 7 -
  // 7.75 = -0.75 hours.
  const std::string neu = vorher == "SP" ? "NA" : "SP";

  // The setters take the day first and then the group, whereas GetSchicht takes the group first.
  // Both are plain ints, so the compiler does not notice a swap.
  plan.SetSchicht(tag, g, neu);
  plan.Aktualisiere(tag, g);
  EXPECT_EQ(plan.GetSchicht(g, tag), neu);
  EXPECT_EQ(plan.GetOriginalSchicht(g, tag), vorher);
  const double delta = Stunden(neu) - Stunden(vorher);
  EXPECT_DOUBLE_EQ(plan.GetWoche(4).GetStunden(g), woche4 + delta);
  EXPECT_DOUBLE_EQ(plan.GetMonat(1).GetStunden(g), februar + delta);
  // January keeps its total although its last week changed, because months count their own days.
  EXPECT_DOUBLE_EQ(plan.GetMonat(0).GetStunden(g), januar);
  PruefeSummen(plan);

  // Back to the generated code: no longer marked as changed.
  plan.SetSchicht(tag, g, vorher);
  plan.Aktualisiere(tag, g);
  EXPECT_EQ(plan.GetSchicht(g, tag), plan.GetOriginalSchicht(g, tag));
  EXPECT_DOUBLE_EQ(plan.GetWoche(4).GetStunden(g), woche4);
  PruefeSummen(plan);
}

TEST_F(Jahresplan, AenderungInnerhalbDesMonatsUndFreischicht) {
  CJahresschichtplan plan(&m_typen, 3, 2000, 0.0, 0.0, 0.0, kDreiWochen);
  // The days include both ends of the year; 365 is valid because 2000 is a leap year. The totals
  // are checked after each edit, so an error shows at the edit that caused it.
  for (const auto& [tag, g] : {std::pair{100, 0}, std::pair{0, 2}, std::pair{365, 1}, std::pair{200, 1}}) {
    plan.SetSchicht(tag, g, "* ");
    plan.Aktualisiere(tag, g);
    EXPECT_EQ(plan.GetZeile(g).GetStunden(tag), 0.0);
    PruefeSummen(plan);
  }
  // Other groups keep their totals untouched.
  const CJahresschichtplan frisch(&m_typen, 3, 2000, 0.0, 0.0, 0.0, kDreiWochen);
  // Month 3 is April, days 91 to 120 in a leap year. Day 100 was changed for group 0 only, and
  // group 1 was changed on days outside April.
  EXPECT_EQ(plan.GetMonat(3).GetStunden(1), frisch.GetMonat(3).GetStunden(1));
}

TEST_F(Jahresplan, UndefinierterSchichttypEinmalGemeldet) {
  m_prompt.QueueAnswer(PromptAnswer::Ok);
  CJahresschichtplan plan(&m_typen, 1, 2024, 0.0, 0.0, 0.0, "FRXXFRXXFR* ??");
  ASSERT_EQ(m_prompt.GetMessages().size(), 1u);
  EXPECT_EQ(m_prompt.GetMessages()[0].text, "Fehler: Undefinierter Schichttyp");
  EXPECT_EQ(m_prompt.GetMessages()[0].icon, PromptIcon::Stop);
  EXPECT_EQ(m_prompt.GetMessages()[0].buttons, PromptButtons::Ok);
  EXPECT_EQ(plan.GetZeile(0).GetStunden(1), 0.0);
  EXPECT_EQ(plan.GetZeile(0).GetStunden(6), 0.0);
  EXPECT_DOUBLE_EQ(plan.GetWoche(0).GetStunden(0), 3 * 7.5);
  PruefeSummen(plan);

  m_prompt.QueueAnswer(PromptAnswer::Ok);
  plan.SetSchicht(0, 0, "QQ");
  plan.Aktualisiere(0, 0);
  EXPECT_EQ(m_prompt.GetMessages().size(), 2u);
  EXPECT_EQ(plan.GetZeile(0).GetStunden(0), 0.0);
  plan.SetSchicht(0, 0, "NA");
  EXPECT_EQ(m_prompt.GetMessages().size(), 2u);
  // SetSchicht alone already renews the hours of the day; Aktualisiere is needed for the totals.
  EXPECT_DOUBLE_EQ(plan.GetZeile(0).GetStunden(0), 7.0);
}

// Block layout helpers.
constexpr std::size_t kKopf = 4 + 3 * 8 + 4;

// The rows of the groups follow the header, then twelve month records of 28 bytes plus 8 per
// group. Month 12 is thus the offset of the first week record.
std::size_t MonatsOffset(int gruppen, int m) { return kKopf + gruppen * CJahresZeile::kBytes + m * (28 + 8 * gruppen); }

std::size_t WochenOffset(const CJahresschichtplan& plan, int w) {
  std::size_t pos = MonatsOffset(plan.GetAnzahlGruppen(), 12);
  // An unused week stores no groups and takes 24 bytes, a used one with three groups 72, so the
  // sizes must be added up one by one.
  for (int i = 0; i < w; ++i) pos += 24 + 16 * plan.GetWoche(i).GetAnzahlGruppen();
  return pos;
}

void SetzeInt(std::string& bytes, std::size_t pos, std::int32_t v) {
  // Writes the lowest byte first. The conversion to unsigned gives negative values a defined
  // pattern: -5 becomes FB FF FF FF.
  for (int b = 0; b < 4; ++b) bytes[pos + b] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * b)) & 0xFF);
}

// Takes the plan as non-const because the one Serialize function both writes and reads, depending
// on the archive.
std::string Schreibe(CJahresschichtplan& plan) {
  CArchiveWriter writer;
  CArchive ar(writer);
  plan.Serialize(ar);
  return writer.GetBytes();
}

TEST_F(Jahresplan, SchreibenLesenSchreibenByteGleich) {
  CJahresschichtplan plan(&m_typen, 3, 2012, 1720.5, 143.25, 38.5, kDreiWochen);
  // Makes the current code differ from the generated one, so the block must carry both to restore
  // the plan.
  plan.SetSchicht(40, 2, "* ");
  plan.Aktualisiere(40, 2);
  const std::string bytes = Schreibe(plan);
  EXPECT_EQ(bytes.size(), WochenOffset(plan, 54));
  // The length 4 is passed because the expected text contains zero bytes. 2012 is 0x07DC, stored
  // lowest byte first.
  EXPECT_EQ(bytes.substr(0, 4), std::string("\xdc\x07\0\0", 4));

  CArchiveReader reader(bytes);
  CArchive in(reader);
  CJahresschichtplan geladen(&m_typen);
  geladen.Serialize(in);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(Schreibe(geladen), bytes);

  EXPECT_EQ(geladen.GetJahr(), 2012);
  EXPECT_EQ(geladen.GetAnzahlGruppen(), 3);
  EXPECT_EQ(geladen.GetJahresSoll(), 1720.5);
  EXPECT_EQ(geladen.GetMonatsSoll(), 143.25);
  EXPECT_EQ(geladen.GetWochenSoll(), 38.5);
  EXPECT_EQ(geladen.GetSchicht(2, 40), "* ");
  EXPECT_NE(geladen.GetOriginalSchicht(2, 40), "* ");
  for (int w = 0; w < CJahresschichtplan::kWochen; ++w) {
    const CJahresWoche* vorige = plan.GetWoche(w).GetVorige();
    // The predecessors must point into the loaded plan's own weeks, not to those of the plan that
    // was written.
    EXPECT_EQ(geladen.GetWoche(w).GetVorige(), vorige == nullptr ? nullptr : &geladen.GetWoche(w - 1)) << w;
  }
  PruefeSummen(geladen);

  // The loaded plan is live: an edit recomputes through the rebuilt chain.
  geladen.SetSchicht(45, 0, "SP");
  geladen.Aktualisiere(45, 0);
  PruefeSummen(geladen);
}

TEST_F(Jahresplan, AbgeschnittenerBlockScheitert) {
  CJahresschichtplan plan(&m_typen, 1, 2024, 0.0, 0.0, 0.0, "FRFRFRFRFR* * ");
  const std::string bytes = Schreibe(plan);
  // Cuts at each byte in the header and in the last 3000 bytes, and at every 97th between. With
  // one group the month and week records take 432 + 2144 = 2576 bytes, so the tail covers them
  // all.
  for (std::size_t n = 0; n < bytes.size(); n += (n < 40 || n > bytes.size() - 3000 ? 1 : 97)) {
    CArchiveReader reader(bytes.substr(0, n));
    CArchive in(reader);
    CJahresschichtplan geladen(&m_typen);
    EXPECT_THROW(geladen.Serialize(in), CArchiveException) << n;
  }
}

TEST_F(Jahresplan, DefekterBlockScheitert) {
  CJahresschichtplan plan(&m_typen, 2, 2024, 0.0, 0.0, 0.0, kDreiWochen.substr(0, 28));
  const std::string gut = Schreibe(plan);
  const std::size_t monat3 = MonatsOffset(2, 3);
  const std::size_t woche7 = WochenOffset(plan, 7);
  // 2024 uses weeks 0 to 52, so record 53 is an empty one and must not claim groups.
  const std::size_t woche53 = WochenOffset(plan, 53);
  // Each row overwrites one 32-bit number in a block that is otherwise intact. Some values are
  // wrong only together with a neighbour: first day 360 is within the year, but April's 30 days
  // would end at 390.
  const struct {
    const char* was;
    std::size_t pos;
    std::int32_t wert;
  } faelle[] = {
      {"negative group count", kKopf - 4, -1},
      {"group count beyond the bytes", kKopf - 4, 3},
      {"month first week past the records", monat3, 54},
      {"month week range past the records", monat3 + 4, 60},
      {"month first day before the year", monat3 + 8, -5},
      {"month day range past the year", monat3 + 8, 360},
      {"month with another group count", monat3 + 24, 1},
      {"week first day past the year", woche7, 366},
      {"week longer than seven days", woche7 + 4, 8},
      {"week with another group count", woche7 + 16, 3},
      {"empty week with groups", woche53 + 16, 2},
      {"first week continuing a chain", WochenOffset(plan, 0) + 20 + 16 * 2, 1},
  };
  for (const auto& f : faelle) {
    // Starts again from the good block, so the faults of earlier rows do not add up.
    std::string bytes = gut;
    SetzeInt(bytes, f.pos, f.wert);
    CArchiveReader reader(bytes);
    CArchive in(reader);
    CJahresschichtplan geladen(&m_typen);
    EXPECT_THROW(geladen.Serialize(in), CArchiveException) << f.was;
  }
  // The unchanged block reads.
  CArchiveReader reader(gut);
  CArchive in(reader);
  CJahresschichtplan geladen(&m_typen);
  EXPECT_NO_THROW(geladen.Serialize(in));
}
}  // namespace
