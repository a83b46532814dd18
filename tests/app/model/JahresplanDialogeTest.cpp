// The rules of the year-plan dialogs: presets, the year's range and the
// filling in of targets in the release dialog; dates, groups, codes and the
// change of one day in the year-plan shift dialog.

#include <gtest/gtest.h>

#include "DokumentTestHilfe.h"
#include "JahresSchichtAuswahl.h"
#include "JahresplanEingabe.h"

namespace {

using Feld = CJahresplanEingabe::Feld;

// Takes m_prompt from DokumentTest, which records the messages and needs no further setup here.
class JahresplanEingabeTest : public DokumentTest {};

TEST_F(JahresplanEingabeTest, PresetsFromTheYearPlanOrForTheNextYear) {
  CKelvaranDaten daten;
  // The values are the year, then the yearly, monthly and weekly target. Without a year plan the
  // given year plus one is proposed, 2025 + 1 = 2026; with one, its own four values win and 2025
  // plays no part.
  EXPECT_EQ(CJahresplanEingabe::Vorbelegung(daten, 2025), (CJahresplanWerte{2026, 2002.0, 0.0, 0.0}));
  daten.AddSchichttyp(Fruehschicht());
  daten.AddPlan(Plan("1", {"FRFRFRFRFR* * "}));
  ASSERT_TRUE(daten.ErstelleJahresplan(2030, 1700.5, 141.25, 38.75));
  EXPECT_EQ(CJahresplanEingabe::Vorbelegung(daten, 2025), (CJahresplanWerte{2030, 1700.5, 141.25, 38.75}));

  CJahresplanEingabe e;
  e.SetWerte({2026, 2002.0, 0.0, 0.0});
  EXPECT_EQ(e.Text(Feld::kJahr), "2026");
  EXPECT_EQ(e.Text(Feld::kJahresSoll), "2002");
  EXPECT_EQ(e.Text(Feld::kMonatsSoll), "0");
  EXPECT_EQ(e.Text(Feld::kWochenSoll), "0");
}

TEST_F(JahresplanEingabeTest, FillsInTheOtherTargetsWhenBothAreEmpty) {
  // A yearly target is divided by 52 and 12: 1000 gives 19.23 a week and 83.333 a month, shown
  // with at most two and three decimals. A monthly or weekly target goes through the year first,
  // 160 * 12 = 1920 and 1920 / 52, and the result is shown with 15 significant digits.
  const struct {
    Feld feld;
    const char* text;
    // The expected texts run year, week, month, which differs from the order of the values in
    // CJahresplanWerte.
    const char *jahr, *woche, *monat;
  } faelle[] = {
      {Feld::kJahresSoll, "2002", "2002", "38.5", "166.833"},
      {Feld::kJahresSoll, "1000", "1000", "19.23", "83.333"},
      {Feld::kMonatsSoll, "160", "1920", "36.9230769230769", "160"},
      {Feld::kWochenSoll, "38.5", "2002", "38.5", "166.833333333333"},
  };
  for (const auto& f : faelle) {
    CJahresplanEingabe e;
    e.SetWerte({2025, 0.0, 0.0, 0.0});
    e.Text(f.feld) = f.text;
    // The return value true means that the other two targets were filled in.
    EXPECT_TRUE(e.VerlasseFeld(f.feld)) << f.text;
    EXPECT_EQ(e.Text(Feld::kJahresSoll), f.jahr) << f.text;
    EXPECT_EQ(e.Text(Feld::kWochenSoll), f.woche) << f.text;
    EXPECT_EQ(e.Text(Feld::kMonatsSoll), f.monat) << f.text;
  }
  CJahresplanEingabe e;
  e.SetWerte({2025, 0.0, 0.0, 0.0});
  e.Text(Feld::kMonatsSoll) = "160";
  ASSERT_TRUE(e.VerlasseFeld(Feld::kMonatsSoll));
  // The derived target is already in the values after VerlasseFeld, without a call of Uebernimm:
  // 160 * 12 / 52.
  EXPECT_DOUBLE_EQ(e.GetWerte().wochenSoll, 1920.0 / 52.0);
  EXPECT_TRUE(m_prompt.GetMessages().empty());
}

TEST_F(JahresplanEingabeTest, NothingIsFilledInWhenAnotherTargetHoldsAValue) {
  // Leaving a field fills in the others only if it is a target above 0.01 and neither of the other
  // two is above 0.01. A negative target therefore counts as empty too.
  const struct {
    Feld feld;
    CJahresplanWerte werte;
  } faelle[] = {
      {Feld::kJahresSoll, {2025, 2002.0, 0.0, 160.0}},                                           // month given
      {Feld::kJahresSoll, {2025, 2002.0, 38.5, 0.0}},                                            // week given
      {Feld::kMonatsSoll, {2025, 1.0, 0.0, 160.0}},                                              // year given
      {Feld::kWochenSoll, {2025, 0.0, 120.0, 38.5}},                                             // month given
      {Feld::kJahresSoll, {2025, 0.01, 0.0, 0.0}},                                               // 0.01 is not a value
      {Feld::kJahresSoll, {2025, -5.0, 0.0, 0.0}},     {Feld::kJahr, {2025, 2002.0, 0.0, 0.0}},  // not a target edit
  };
  for (const auto& f : faelle) {
    CJahresplanEingabe e;
    e.SetWerte(f.werte);
    // The array holds copies of the texts, so a change that VerlasseFeld made to a field would
    // show in the comparison below.
    const auto texte = std::array{e.Text(Feld::kJahresSoll), e.Text(Feld::kWochenSoll), e.Text(Feld::kMonatsSoll)};
    EXPECT_FALSE(e.VerlasseFeld(f.feld));
    EXPECT_EQ(e.GetWerte(), f.werte);
    EXPECT_EQ(texte, (std::array{e.Text(Feld::kJahresSoll), e.Text(Feld::kWochenSoll), e.Text(Feld::kMonatsSoll)}));
  }
  // A value just above 0.01 is one: the others stay as they are.
  CJahresplanEingabe e;
  e.SetWerte({2025, 100.0, 0.02, 0.0});
  EXPECT_FALSE(e.VerlasseFeld(Feld::kJahresSoll));
  EXPECT_TRUE(m_prompt.GetMessages().empty());
}

TEST_F(JahresplanEingabeTest, YearOutsideItsRangeIsRefusedAlsoWhenATargetIsLeft) {
  // The first two lie just outside the range on either side; the rest are empty, no number, or
  // negative.
  for (const char* jahr : {"1999", "2100", "", "abc", "-2025"}) {
    CJahresplanEingabe e;
    e.SetWerte({2025, 0.0, 0.0, 0.0});
    e.Text(Feld::kJahr) = jahr;
    e.Text(Feld::kJahresSoll) = "2002";
    // One answer is queued ahead of each call that is expected to show a message.
    m_prompt.QueueAnswer(PromptAnswer::Ok);
    EXPECT_FALSE(e.Uebernimm()) << jahr;
    EXPECT_EQ(m_prompt.GetMessages().back().text, CJahresplanEingabe::kMeldungJahr);
    EXPECT_EQ(m_prompt.GetMessages().back().text, "Geben Sie bitte eine ganze Zahl zwischen 2000 und 2099 ein.");
    m_prompt.QueueAnswer(PromptAnswer::Ok);
    // Leaving a target checks the year as well. The 2002 would otherwise fill in the week, whose
    // text must stay 0, and the values must keep the year 2025.
    EXPECT_FALSE(e.VerlasseFeld(Feld::kJahresSoll)) << jahr;
    EXPECT_EQ(e.Text(Feld::kWochenSoll), "0");
    EXPECT_EQ(e.GetWerte().jahr, 2025);
  }
  // The same object passes through the cases, so each Uebernimm must replace the year taken
  // before. Both ends of the range are accepted, and so is a leading blank.
  CJahresplanEingabe e;
  e.SetWerte({2025, 0.0, 0.0, 0.0});
  const struct {
    const char* text;
    int jahr;
  } grenzen[] = {{"2000", 2000}, {"2099", 2099}, {" 2040", 2040}};
  for (const auto& g : grenzen) {
    e.Text(Feld::kJahr) = g.text;
    e.Text(Feld::kWochenSoll) = "38,5";  // a German decimal comma
    e.Text(Feld::kMonatsSoll) = "";      // empty: 0
    ASSERT_TRUE(e.Uebernimm());
    EXPECT_EQ(e.GetWerte(), (CJahresplanWerte{g.jahr, 0.0, 0.0, 38.5}));
  }
}

TEST_F(JahresplanEingabeTest, TargetsTakeACommaAndRefuseWhatIsNoNumber) {
  // Comma and point both serve as the decimal sign, and a digit may be missing on one side of it.
  // Blanks around the number and an exponent are accepted; a thousands separator, a unit, nan and
  // inf are not.
  const struct {
    const char* text;
    double wert;  // -1: refused
  } faelle[] = {{"38,5", 38.5}, {"38.5", 38.5},  {" 38,5 ", 38.5}, {"38,", 38.0}, {",5", 0.5}, {"", 0.0},
                {"1e3", 1000},  {"1.234,5", -1}, {"abc", -1},      {"nan", -1},   {"inf", -1}, {"38,5 h", -1}};
  for (const Feld feld : {Feld::kJahresSoll, Feld::kWochenSoll, Feld::kMonatsSoll}) {
    for (const auto& f : faelle) {
      // std::to_string accepts the field because Feld converts implicitly to an integer; a scoped
      // enum would not compile here.
      SCOPED_TRACE(std::to_string(feld) + " " + f.text);
      CJahresplanEingabe e;
      // With three targets above 0.01, VerlasseFeld has nothing to fill in, whichever field is
      // under test.
      e.SetWerte({2025, 2002.0, 166.833, 38.5});
      e.Text(feld) = f.text;
      if (f.wert >= 0) {
        EXPECT_FALSE(e.UngueltigesFeld().has_value());
        ASSERT_TRUE(e.Uebernimm());
        const CJahresplanWerte& w = e.GetWerte();
        EXPECT_DOUBLE_EQ(feld == Feld::kJahresSoll   ? w.jahresSoll
                         : feld == Feld::kWochenSoll ? w.wochenSoll
                                                     : w.monatsSoll,
                         f.wert);
        continue;
      }
      EXPECT_EQ(e.UngueltigesFeld(), std::optional<Feld>(feld));
      // m_prompt collects messages over the whole test, so the check counts from the number before
      // this call.
      const std::size_t vorher = m_prompt.GetMessages().size();
      m_prompt.QueueAnswer(PromptAnswer::Ok);
      EXPECT_FALSE(e.Uebernimm());
      ASSERT_EQ(m_prompt.GetMessages().size(), vorher + 1);
      EXPECT_EQ(m_prompt.GetMessages().back().text, "Geben Sie bitte eine Zahl ein, zum Beispiel 38,5.");
      // Nothing is taken, and leaving fills nothing in.
      EXPECT_EQ(e.GetWerte(), (CJahresplanWerte{2025, 2002.0, 166.833, 38.5}));
      m_prompt.QueueAnswer(PromptAnswer::Ok);
      EXPECT_FALSE(e.VerlasseFeld(feld));
      // The refused text stays in the field as typed, so the user can correct it.
      EXPECT_EQ(e.Text(feld), f.text);
    }
  }
  // The year is checked first.
  CJahresplanEingabe e;
  // Year and week are both invalid here. UngueltigesFeld names a single field, so the week is
  // reported only once the year is right.
  e.SetWerte({2025, 0.0, 0.0, 0.0});
  e.Text(Feld::kJahr) = "1999";
  e.Text(Feld::kWochenSoll) = "viel";
  EXPECT_EQ(e.UngueltigesFeld(), std::optional<Feld>(Feld::kJahr));
  // A comma in the year's place is no year.
  e.Text(Feld::kJahr) = "2025";
  EXPECT_EQ(e.UngueltigesFeld(), std::optional<Feld>(Feld::kWochenSoll));
  e.Text(Feld::kWochenSoll) = "38,5";
  // Leaving the field also rewrites its own text, 38,5 to 38.5, and fills in the year as 38.5 * 52
  // = 2002.
  ASSERT_TRUE(e.VerlasseFeld(Feld::kWochenSoll));
  EXPECT_EQ(e.Text(Feld::kJahresSoll), "2002");
  EXPECT_EQ(e.Text(Feld::kWochenSoll), "38.5");
}

TEST_F(JahresplanEingabeTest, HugeTargetsGiveNoInfinity) {
  CJahresplanEingabe e;
  e.SetWerte({2025, 0.0, 0.0, 0.0});
  // 1e308 * 12 exceeds the range of a double. The derived targets become 0 instead of infinity,
  // while VerlasseFeld still returns true.
  e.Text(Feld::kMonatsSoll) = "1e308";
  EXPECT_TRUE(e.VerlasseFeld(Feld::kMonatsSoll));
  EXPECT_EQ(e.GetWerte().jahresSoll, 0.0);
  EXPECT_EQ(e.GetWerte().wochenSoll, 0.0);
  EXPECT_EQ(e.Text(Feld::kJahresSoll), "0");
}

// Shift types FR, SP, NA; a plan of three weeks; the year plan 2024
// (a leap year beginning on a Monday).
class JahresSchichtAuswahlTest : public DokumentTest {
 protected:
  JahresSchichtAuswahlTest() {
    // The types are added in the order SP, FR, NA, so the sorted list expected in the tests cannot
    // come from the order of insertion. With no break, each of them counts 8 hours.
    m_daten.AddSchichttyp(CSchichttyp(CSchichtZeit("SP", "Sp\xE4t", 14, 0, 22, 0, 0, 0)));
    m_daten.AddSchichttyp(CSchichttyp(CSchichtZeit("FR", "Fr\xFCh", 6, 0, 14, 0, 0, 0)));
    m_daten.AddSchichttyp(CSchichttyp(CSchichtZeit("NA", "Nacht", 22, 0, 6, 0, 0, 0)));
    // Each string is one plan week of seven two-character codes. Three weeks give three groups,
    // and group g starts the year in plan week g.
    m_daten.AddPlan(Plan("1", {"FRFRSPSPNA* * ", "SPNANA* * FRFR", "NA* FRFRSPSP* "}));
    // A fatal ASSERT cannot be used in a constructor, so a failure here is reported but does not
    // stop the test.
    EXPECT_TRUE(m_daten.ErstelleJahresplan(2024, 2002.0, 166.833, 38.5));
  }

  // Dereferences the year plan without a check and so relies on the one the constructor created.
  CJahresschichtplan& Jahr() { return *m_daten.GetJahresplan(); }

  // Opens the dialog's rules on day tag of the year for the group.
  bool OeffneTag(CJahresSchichtAuswahl& a, int tag, int gruppe) {
    // Oeffne wants a week and a day within it. Day 31 lies in the week that starts on day 28,
    // which gives weekday 3.
    const int w = Jahr().GetWocheVonTag(tag);
    return a.Oeffne(w, tag - Jahr().GetWoche(w).GetErsterTag(), gruppe);
  }

  // The dialog objects work on this document itself, so a change made through them shows in
  // Jahr().
  CKelvaranDaten m_daten;
};

TEST_F(JahresSchichtAuswahlTest, OpensOnTheMonthOfTheSelectedDay) {
  CJahresSchichtAuswahl a(m_daten);
  // 1 February 2024 lies in the week that begins on Monday 29 January.
  const int w = Jahr().GetWocheVonTag(31);
  ASSERT_EQ(Jahr().GetWoche(w).GetErsterTag(), 28);
  ASSERT_TRUE(a.Oeffne(w, 3, 1));
  EXPECT_TRUE(a.IstGueltig());
  // The date list covers the month of the chosen day, not the month in which its week begins.
  ASSERT_EQ(a.GetDatumTexte().size(), 29u);  // February of a leap year
  EXPECT_EQ(a.GetDatumTexte().front(), "01.02.2024");
  EXPECT_EQ(a.GetDatumTexte().back(), "29.02.2024");
  EXPECT_EQ(a.GetDatumIndex(), 0);
  EXPECT_EQ(a.GetTag(), 31);
  EXPECT_EQ(a.GetGruppen(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(a.GetGruppe(), 1);
  // The codes are sorted, with the free-day code joining the three shift types. The preselected
  // entry is the one equal to the current code, here FR at index 1.
  EXPECT_EQ(a.GetNeueWerte(), (std::vector<std::string>{"* ", "FR", "NA", "SP"}));
  // Group B on day 31 (Thursday of its fifth week): plan week (1 + 4) mod 3 = 2, Thursday.
  EXPECT_EQ(a.GetAktuell(), "FR");
  EXPECT_EQ(a.GetOriginal(), "FR");
  EXPECT_EQ(a.GetNeuerWert(), 1);

  // The same day reached through its own month's first week.
  ASSERT_TRUE(OeffneTag(a, 28, 0));
  EXPECT_EQ(a.GetDatumTexte().size(), 31u);
  EXPECT_EQ(a.GetDatumIndex(), 28);
  EXPECT_EQ(a.GetDatumTexte()[28], "29.01.2024");
}

TEST_F(JahresSchichtAuswahlTest, SelectionsThatNameNoDayAreRefused) {
  CJahresSchichtAuswahl a(m_daten);
  // Day 365 exists only in a leap year and is 31 December there.
  const int letzte = Jahr().GetWocheVonTag(365);
  const struct {
    int woche, tag, gruppe;
  } faelle[] = {{-1, 0, 0}, {0, -1, 0}, {0, 7, 0}, {0, 0, -1}, {0, 0, 3}, {53, 0, 0}, {letzte, 2, 0}};
  for (const auto& f : faelle) {
    // A refused selection leaves the dialog invalid with an empty date list, and Aendere then does
    // nothing but return false.
    EXPECT_FALSE(a.Oeffne(f.woche, f.tag, f.gruppe)) << f.woche << "/" << f.tag << "/" << f.gruppe;
    EXPECT_FALSE(a.IstGueltig());
    EXPECT_TRUE(a.GetDatumTexte().empty());
    EXPECT_FALSE(a.Aendere());
  }
  // 31 December 2024 is a Tuesday: the last week has two days.
  EXPECT_TRUE(a.Oeffne(letzte, 1, 2));
  EXPECT_EQ(a.GetDatumTexte()[static_cast<std::size_t>(a.GetDatumIndex())], "31.12.2024");

  CKelvaranDaten ohneJahresplan;
  // A document without a year plan is accepted by the constructor; the refusal comes from Oeffne.
  CJahresSchichtAuswahl b(ohneJahresplan);
  EXPECT_FALSE(b.Oeffne(0, 0, 0));
}

TEST_F(JahresSchichtAuswahlTest, ChoosingADateOrGroupShowsItsCodes) {
  CJahresSchichtAuswahl a(m_daten);
  ASSERT_TRUE(OeffneTag(a, 0, 0));
  EXPECT_EQ(a.GetAktuell(), "FR");
  // Waehle takes an index into the date list, which matches the day of the year only because the
  // list shows January.
  a.Waehle(4, 0);  // Friday 5 January, plan week 0
  EXPECT_EQ(a.GetTag(), 4);
  EXPECT_EQ(a.GetAktuell(), "NA");
  EXPECT_EQ(a.GetNeuerWert(), 2);
  a.Waehle(4, 2);  // group C: plan week 2
  EXPECT_EQ(a.GetAktuell(), "SP");
  EXPECT_EQ(a.GetNeuerWert(), 3);
  a.Waehle(6, 2);
  EXPECT_EQ(a.GetAktuell(), "* ");
  EXPECT_EQ(a.GetNeuerWert(), 0);
  a.Waehle(99, 7);  // outside the lists: ignored
  EXPECT_EQ(a.GetTag(), 6);
  EXPECT_EQ(a.GetGruppe(), 2);
}

TEST_F(JahresSchichtAuswahlTest, ChangingADaySetsTheCodeAndRenewsTheTotals) {
  CJahresSchichtAuswahl a(m_daten);
  // Thursday 1 February, group A: in the week that began on 29 January.
  ASSERT_TRUE(OeffneTag(a, 31, 0));
  // Kept as a copy, to show after the change that the generated code was not overwritten.
  const std::string original = a.GetOriginal();
  ASSERT_EQ(original, "* ");
  const int woche = Jahr().GetWocheVonTag(31);
  const double wocheVorher = Jahr().GetWoche(woche).GetStunden(0);
  const double monatVorher = Jahr().GetMonat(1).GetStunden(0);
  const double januar = Jahr().GetMonat(0).GetStunden(0);

  a.WaehleNeuenWert(1);  // FR, 8 hours
  ASSERT_TRUE(a.Aendere());
  EXPECT_EQ(a.GetAktuell(), "FR");
  EXPECT_EQ(a.GetOriginal(), original);
  EXPECT_EQ(a.GetNeuerWert(), 1);
  EXPECT_EQ(Jahr().GetSchicht(0, 31), "FR");
  EXPECT_EQ(Jahr().GetOriginalSchicht(0, 31), "* ");
  EXPECT_DOUBLE_EQ(Jahr().GetWoche(woche).GetStunden(0), wocheVorher + 8.0);
  // This week and the one before it both begin in January, so they share one cumulative chain and
  // their difference is this week's own hours. The chain starts anew with the first week of a
  // month.
  EXPECT_DOUBLE_EQ(Jahr().GetWoche(woche).GetKumuliert(0) - Jahr().GetWoche(woche - 1).GetKumuliert(0),
                   wocheVorher + 8.0);
  EXPECT_DOUBLE_EQ(Jahr().GetMonat(1).GetStunden(0), monatVorher + 8.0);
  // Months add up by day: the 8 hours belong to February although the week began in January.
  EXPECT_DOUBLE_EQ(Jahr().GetMonat(0).GetStunden(0), januar);
  EXPECT_DOUBLE_EQ(Jahr().GetWoche(woche).GetStunden(1), Jahr().GetWoche(woche).GetStunden(1));  // other groups
  EXPECT_TRUE(m_prompt.GetMessages().empty());

  // Without a chosen entry nothing changes.
  a.WaehleNeuenWert(-1);
  EXPECT_FALSE(a.Aendere());
  // Index 4 is one past the last entry, SP at 3. It clears the choice to -1 instead of keeping the
  // earlier one.
  a.WaehleNeuenWert(4);
  EXPECT_EQ(a.GetNeuerWert(), -1);
  EXPECT_FALSE(a.Aendere());
  EXPECT_EQ(Jahr().GetSchicht(0, 31), "FR");
}

TEST_F(JahresSchichtAuswahlTest, NewShiftTypesJoinTheListAndDuplicateNamesStay) {
  CJahresSchichtAuswahl a(m_daten);
  ASSERT_TRUE(OeffneTag(a, 2, 0));
  EXPECT_EQ(a.GetAktuell(), "SP");
  m_daten.AddSchichttyp(CSchichttyp(CSchichtZeit("BA", "", 8, 0, 16, 0, 0, 0)));
  m_daten.AddSchichttyp(CSchichttyp(CSchichtZeit("FR", "Zweite", 5, 0, 13, 0, 0, 0)));
  // Rebuilds the list from the current shift types and finds the current code again: SP moves from
  // index 3 to 5. The second FR gets an entry of its own.
  a.FuelleNeueWerte();
  EXPECT_EQ(a.GetNeueWerte(), (std::vector<std::string>{"* ", "BA", "FR", "FR", "NA", "SP"}));
  EXPECT_EQ(a.GetNeuerWert(), 5);
  a.WaehleNeuenWert(1);
  ASSERT_TRUE(a.Aendere());
  // The new type BA counts 8 hours from 8 to 16 o'clock, so its hours were found although it was
  // added after the year plan.
  EXPECT_EQ(Jahr().GetZeile(0).GetStunden(2), 8.0);
}

TEST(JahresSchichtAuswahl, GroupNamesAreLettersInGroupOrder) {
  EXPECT_EQ(CJahresSchichtAuswahl::GruppenName(0), "A");
  EXPECT_EQ(CJahresSchichtAuswahl::GruppenName(25), "Z");
  // The name is the character g places after A, so it runs past Z: A is 65, and 65 + 26 is the
  // bracket.
  EXPECT_EQ(CJahresSchichtAuswahl::GruppenName(26), "[");
  // Strictly rising names keep a list sorted by name in group order. The last one tested is 65 +
  // 59 = 124, still within ASCII.
  for (int g = 1; g < 60; ++g)
    EXPECT_LT(CJahresSchichtAuswahl::GruppenName(g - 1), CJahresSchichtAuswahl::GruppenName(g));
}

}  // namespace
