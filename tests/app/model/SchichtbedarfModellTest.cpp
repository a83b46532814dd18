#include <memory>

#include <gtest/gtest.h>

#include "MemoryProfile.h"
#include "SchichtbedarfModell.h"
#include "WizardTestDaten.h"

namespace {

using B = CSchichtbedarfModell;

class SchichtbedarfModell : public ::testing::Test {
 protected:
  // A page over the basic data, built after the profile is set up.
  B& Seite() {
    // Created lazily so a test can fill the profile first; after m_seite.reset() the next call
    // builds a new page that reads the profile again.
    if (!m_seite) m_seite = std::make_unique<B>(m_grunddaten);
    return *m_seite;
  }
  // Imitates a user edit: the raw text goes straight into the buffer, and VerlasseFeld then parses
  // it, corrects or refuses it and recalculates. The row indexes the visible fields without a
  // bounds check, so it is not a position in a scrolled list.
  void Tippe(int zeile, int tag, const std::string& text) {
    Seite().BetreteFeld(zeile, tag);
    Seite().m_felder[static_cast<std::size_t>(zeile)].bedarf[static_cast<std::size_t>(tag)] = text;
    Seite().VerlasseFeld(zeile, tag);
  }
  // demand Monday..Sunday of every visible row, entered through the fields
  void TippeWoche(int zeile, const std::array<int, 7>& bedarf) {
    for (int d = 0; d < 7; ++d) Tippe(zeile, d, std::to_string(bedarf[static_cast<std::size_t>(d)]));
  }
  std::vector<std::string> Titel() {
    std::vector<std::string> titel;
    for (const auto& k : Seite().m_kandidatFelder) titel.push_back(k.titel);
    return titel;
  }

  // Declaration order matters: members are destroyed in reverse, so the page goes first and its
  // final profile writes still find the scope, the profile and the basic data alive.
  CMemoryProfile m_profil;
  CProfileScope m_scope{m_profil};
  CGrunddatenModell m_grunddaten;
  std::unique_ptr<B> m_seite;
};

}  // namespace

TEST_F(SchichtbedarfModell, LargestDailyDemandRaisesTheWeeksInEveryMode) {
  for (int modus = 0; modus <= 2; ++modus) {
    SCOPED_TRACE(modus);
    // The old page goes before the mode is written, since its destructor may write parameters and
    // would otherwise overwrite the new setting.
    m_seite.reset();
    m_grunddaten = CGrunddatenModell();
    DreiSchichten(m_grunddaten);
    m_profil.WriteInt("Einstellungen", "Laufzeitmodus", modus);
    Seite().SetGruppenzahl(2);
    Seite().Aktiviere();
    EXPECT_EQ(Seite().GetKandidatenScrollMax(), 8);  // candidate maximum 6 x 2 weeks
    Tippe(0, 0, "3");
    Tippe(1, 0, "2");
    Tippe(2, 0, "1");
    // 3 + 2 + 1 shifts on Monday need six groups that day. That is a lower bound in each mode: 45
    // h / 38.50 h would give only 2 weeks.
    EXPECT_EQ(Seite().GetGroessterTagesbedarf(), 6);
    EXPECT_EQ(Seite().GetGruppenzahl(), 6);
    // The offset counts from zero, so 3 puts 4 weeks in the first field and the chosen 6 weeks in
    // the middle one, index 2.
    EXPECT_EQ(Seite().GetErsterKandidat(), 3);
    EXPECT_EQ(Titel(), (std::vector<std::string>{"4 Wochen", "5 Wochen", "6 Wochen", "7 Wochen", "8 Wochen"}));
    EXPECT_EQ(Seite().m_radio, 2);
    EXPECT_EQ(Seite().GetSchichten(), 6);
    EXPECT_DOUBLE_EQ(Seite().GetGesamtstunden(), 45.0);
    // Values are per week of the candidate: 45 h / 4 = 11.25 h and 6 shifts / 4 = 1.50.
    EXPECT_EQ(Seite().m_kandidatFelder[0].werte[B::kGesamt], " 11.25 h");
    EXPECT_EQ(Seite().m_kandidatFelder[0].werte[B::kFaktor], "  1.50");
  }
}

TEST_F(SchichtbedarfModell, WeeksFromTheWeeklyHoursAndFactor) {
  struct CFall {
    const char* name;
    int modus;
    const char* parameter;
    CSchichttyp typ;
    std::array<int, 7> bedarf;
    int wochen;
  };
  // Weeks are the demand divided by the parameter, rounded up, but at least the largest daily
  // demand. 25 shifts x 8 h = 200 h, and 200 / 38.5 = 5.19 gives 6, while 192.5 / 38.5 is exactly
  // 5 and must not round to 6. With 80 h the quotient 2.5 gives 3, so the daily demand of 4
  // decides. One shift / 0.25 gives 4.
  const CFall faelle[] = {
      {"200 h", 1, "38.50", Typ("F1", 6, 0, 14, 0), {4, 4, 4, 4, 3, 3, 3}, 6},
      {"192.5 h", 1, "38.50", Typ("F1", 6, 0, 11, 30), {5, 5, 5, 5, 5, 5, 5}, 5},
      {"35 shifts", 2, "5.00", Typ("F1", 6, 0, 11, 30), {5, 5, 5, 5, 5, 5, 5}, 7},
      {"hours clamped to 80", 1, "500", Typ("F1", 6, 0, 14, 0), {4, 4, 4, 4, 3, 3, 3}, 4},
      {"factor clamped to 0.25", 2, "0.01", Typ("F1", 6, 0, 14, 0), {1, 0, 0, 0, 0, 0, 0}, 4},
  };
  for (const CFall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    m_seite.reset();
    m_grunddaten = CGrunddatenModell();
    m_grunddaten.AddZeile(fall.typ);
    m_profil.WriteInt("Einstellungen", "Laufzeitmodus", fall.modus);
    m_profil.WriteText("Einstellungen", fall.modus == 1 ? "LaufzeitParamStunden" : "LaufzeitParamFaktor",
                       fall.parameter);
    Seite().Aktiviere();
    TippeWoche(0, fall.bedarf);
    EXPECT_EQ(Seite().GetGruppenzahl(), fall.wochen);
  }
}

TEST_F(SchichtbedarfModell, ProfileValuesAreClampedWhenRead) {
  struct CFall {
    int modus;
    const char* stunden;
    const char* faktor;
    CLaufzeitParameter erwartet;
  };
  // An unknown mode falls back to 0, and both numbers are limited, hours to 0.25..80 and the
  // factor to 0.25..20. Text without a usable number ends at the lower limit, and a decimal comma
  // stops the parsing, so "40,5" reads as 40.
  const CFall faelle[] = {
      {7, "0.1", "99", {0, 0.25, 20.0, false}},
      {-1, "99", "abc", {0, 80.0, 0.25, false}},
      {2, "40,5", "nan", {2, 40.0, 0.25, false}},
      {1, "37.75", "4.5", {1, 37.75, 4.5, false}},
  };
  for (const CFall& fall : faelle) {
    SCOPED_TRACE(fall.stunden);
    m_profil.WriteInt("Einstellungen", "Laufzeitmodus", fall.modus);
    m_profil.WriteText("Einstellungen", "LaufzeitParamStunden", fall.stunden);
    m_profil.WriteText("Einstellungen", "LaufzeitParamFaktor", fall.faktor);
    const CLaufzeitParameter p = CLaufzeitParameter::Lese();
    EXPECT_EQ(p.modus, fall.erwartet.modus);
    EXPECT_DOUBLE_EQ(p.stunden, fall.erwartet.stunden);
    EXPECT_DOUBLE_EQ(p.faktor, fall.erwartet.faktor);
  }
}

TEST_F(SchichtbedarfModell, ParameterFieldsAreClampedAndWrittenBackWhenEdited) {
  m_grunddaten.AddZeile(Typ("F1", 6, 0, 14, 0));
  Seite().Initialisiere();
  Seite().Aktiviere();
  EXPECT_EQ(Seite().m_stundenFeld, "38.50");
  Seite().m_faktorFeld = "0.1";
  Seite().VerlasseFaktor();
  EXPECT_EQ(Seite().m_faktorFeld, "0.25");
  Seite().m_faktorFeld = "99";
  Seite().VerlasseFaktor();
  EXPECT_EQ(Seite().m_faktorFeld, "20.00");
  // Leaving the factor field also switches the mode to 2.
  EXPECT_EQ(Seite().GetParameter().modus, 2);
  // Cleared just before the reset so that the count covers only what the destructor writes.
  m_profil.ClearWrites();
  m_seite.reset();
  EXPECT_EQ(m_profil.GetWrites().size(), 3u);
  EXPECT_EQ(m_profil.GetText("Einstellungen", "LaufzeitParamFaktor", ""), "20.00");
  EXPECT_EQ(m_profil.GetInt("Einstellungen", "Laufzeitmodus", -1), 2);

  // Unedited parameters are not written.
  Seite().Aktiviere();
  m_profil.ClearWrites();
  m_seite.reset();
  EXPECT_TRUE(m_profil.GetWrites().empty());
}

TEST_F(SchichtbedarfModell, DemandFieldsReadNegativeAsZeroAndRefuseMoreThan99) {
  DreiSchichten(m_grunddaten);
  Seite().Aktiviere();
  Tippe(0, 1, "4");
  Tippe(0, 2, "-3");
  EXPECT_EQ(Seite().m_felder[0].bedarf[2], "0");
  Tippe(0, 3, "abc");
  EXPECT_EQ(Seite().m_felder[0].bedarf[3], "0");
  EXPECT_EQ(Seite().NimmMeldung(), "");
  // A refused entry restores the previous text, leaves a message and asks for the focus back,
  // unlike negative or non-numeric input, which silently becomes 0.
  Tippe(0, 1, "120");
  EXPECT_EQ(Seite().m_felder[0].bedarf[1], "4");
  EXPECT_NE(Seite().NimmMeldung().find("99"), std::string::npos);
  EXPECT_EQ(Seite().NimmFokusWunsch(), (CFeldPos{0, 1}));
  std::array<std::int32_t, 7> bedarf;
  ASSERT_TRUE(Seite().GetBedarf("F1", bedarf));
  EXPECT_EQ(bedarf, (std::array<std::int32_t, 7>{0, 4, 0, 0, 0, 0, 0}));

  // The same refusal while the field still has the focus vetoes the page change.
  Seite().BetreteFeld(0, 4);
  Seite().m_felder[0].bedarf[4] = "100";
  std::string meldung;
  EXPECT_FALSE(Seite().Verlasse(meldung));
  EXPECT_FALSE(meldung.empty());
  // The refused text is gone after the first attempt, so leaving again succeeds.
  EXPECT_TRUE(Seite().Verlasse(meldung));
}

TEST_F(SchichtbedarfModell, GetBedarfZeroesForAnUnknownCode) {
  DreiSchichten(m_grunddaten);
  Seite().Aktiviere();
  std::array<std::int32_t, 7> bedarf;
  // Filled with a non-zero value to prove that a failed lookup clears the output. "F" also shows
  // that a prefix of "F1" does not match.
  bedarf.fill(77);
  EXPECT_FALSE(Seite().GetBedarf("F", bedarf));
  EXPECT_EQ(bedarf, (std::array<std::int32_t, 7>{}));
}

TEST_F(SchichtbedarfModell, DemandOfARemovedCodeComesBack) {
  CSchichttyp f1 = Typ("F1", 6, 0, 14, 0);
  f1.SetBedarf(0, 2);
  Seite().AddSchichttyp(f1);
  m_grunddaten.AddZeile(f1);
  Seite().Aktiviere();
  EXPECT_EQ(Seite().m_felder[0].bedarf[0], "2");
  Tippe(0, 6, "1");

  // Assigned in place because the page keeps referring to this object; the change reaches its rows
  // at the next Aktiviere.
  m_grunddaten = CGrunddatenModell();
  m_grunddaten.AddZeile(Typ("S1", 14, 0, 22, 0));
  Seite().Aktiviere();
  EXPECT_EQ(Seite().GetZeilen().size(), 1u);
  EXPECT_EQ(Seite().m_felder[0].titel, " (S1)");

  m_grunddaten.AddZeile(Typ("F1", 5, 0, 13, 0, 0, 0, "Fr\xFCh"));
  Seite().Aktiviere();
  ASSERT_EQ(Seite().GetZeilen().size(), 2u);
  EXPECT_EQ(Seite().m_felder[1].titel, "Fr\xFCh (F1)");
  // Demand is remembered by code even while the code has no row, so both the preset 2 and the
  // typed 1 return. These three shifts each have one hour before 06:00, hence 3.0 night hours.
  EXPECT_EQ(Seite().GetZeilen()[1].GetBedarf(0), 2);
  EXPECT_EQ(Seite().GetZeilen()[1].GetBedarf(6), 1);
  EXPECT_EQ(Seite().GetZeilen()[1].GetBeginn().m_stunden, 5);  // the times are the new ones
  EXPECT_DOUBLE_EQ(Seite().GetNachtstunden(), 3.0);            // 05-06 on three days
}

TEST_F(SchichtbedarfModell, CandidateBelowTheLargestDailyDemandSelectsIt) {
  DreiSchichten(m_grunddaten);
  m_profil.WriteInt("Einstellungen", "Laufzeitmodus", 1);
  Seite().Aktiviere();
  Tippe(0, 0, "3");
  Tippe(1, 0, "1");
  ASSERT_EQ(Seite().GetGruppenzahl(), 4);
  // The index is relative to the scroll offset, here 1. Choosing a candidate also switches to mode
  // 0, even when the choice is raised to the daily demand of 4.
  Seite().WaehleKandidat(0);  // 2 weeks
  EXPECT_EQ(Seite().GetGruppenzahl(), 4);
  EXPECT_EQ(Seite().GetParameter().modus, 0);
  Seite().WaehleKandidat(4);  // offset 1 + 5 weeks
  EXPECT_EQ(Seite().GetGruppenzahl(), 6);
  EXPECT_EQ(Seite().m_radio, 2);
  // Manual now: less demand keeps the number of weeks.
  Tippe(0, 0, "0");
  EXPECT_EQ(Seite().GetGruppenzahl(), 6);
}

TEST_F(SchichtbedarfModell, NoDemandLeavesTheSharesEmptyAndTheWeeks) {
  DreiSchichten(m_grunddaten);
  Seite().SetGruppenzahl(3);
  Seite().Aktiviere();
  EXPECT_EQ(Seite().m_anteile, (std::array<std::string, 3>{}));
  EXPECT_EQ(Seite().GetGruppenzahl(), 3);
  EXPECT_EQ(Seite().m_radio, 2);
  Tippe(2, 5, "1");  // a night shift on Saturday
  EXPECT_EQ(Seite().m_anteile[B::kAnteilNacht], "7.50 (100.00 %)");
  EXPECT_EQ(Seite().m_anteile[B::kAnteilWochenende], "7.50 (100.00 %)");
  // Hours count on the day they fall on: 2 h lie before midnight on Saturday and 5.5 h on Sunday,
  // and 5.5 / 7.5 = 73.33 %.
  EXPECT_EQ(Seite().m_anteile[B::kAnteilSonntag], "5.50 (73.33 %)");
}

TEST_F(SchichtbedarfModell, ScrollingRowsAndCandidates) {
  for (const char* c : {"A1", "B1", "C1", "D1", "E1", "F1", "G1"}) m_grunddaten.AddZeile(Typ(c, 6, 0, 14, 0));
  Seite().SetGruppenzahl(2);
  Seite().Aktiviere();
  // Seven rows in five visible fields leave two scroll steps; the thumb position 9 is limited to
  // that.
  EXPECT_EQ(Seite().GetZeilenScrollMax(), 2);
  EXPECT_TRUE(Seite().ScrolleZeilen(CScrollSchritt::Daumen, 9));
  EXPECT_EQ(Seite().GetErsteZeile(), 2);
  EXPECT_EQ(Seite().m_felder[4].titel, " (G1)");
  // False means the position did not change, as the list is already at its end.
  EXPECT_FALSE(Seite().ScrolleZeilen(CScrollSchritt::Ende));

  // Candidates 1-5 weeks with 2 marked; scrolling moves the mark out of view.
  EXPECT_EQ(Seite().m_radio, 1);
  EXPECT_TRUE(Seite().ScrolleKandidaten(CScrollSchritt::ZeileRunter));
  EXPECT_EQ(Seite().m_radio, 0);
  EXPECT_EQ(Seite().m_kandidatFelder[0].titel, "2 Wochen");
  EXPECT_TRUE(Seite().ScrolleKandidaten(CScrollSchritt::Ende));
  EXPECT_EQ(Seite().GetErsterKandidat(), 8);
  // -1 means no visible candidate is marked; the chosen 2 weeks lie above the first field.
  EXPECT_EQ(Seite().m_radio, -1);
  EXPECT_TRUE(Seite().ScrolleKandidaten(CScrollSchritt::Anfang));
  EXPECT_EQ(Seite().m_kandidatFelder[0].titel, "1 Woche");
}
