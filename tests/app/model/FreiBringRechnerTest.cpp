// The free/extra-shift calculator's arithmetic and its modes.
#include <gtest/gtest.h>

#include "DokumentTestHilfe.h"
#include "FreiBringRechner.h"

namespace {

// One calculation: four inputs as typed text and the two result lines expected from them. An empty
// line means that the calculator must clear it.
struct CFall {
  const char* name;
  const char* plan;
  const char* tarif;
  const char* wochen;
  const char* laenge;
  const char* zeile1;
  const char* zeile2;
};

const CFall kFaelle[] = {
    {"more hours give free shifts", "38.5", "38.00", "52.18", "8",
     "Ist: 2008.93 Std. - Soll: 1982.84 Std. -> 26.09 Std.", "Anzahl Freischichten: 3"},
    {"fewer hours give extra shifts", "36", "38", "52.18", "8",
     "Ist: 1878.48 Std. - Soll: 1982.84 Std. -> -104.36 Std.", "Anzahl Bringschichten: 13"},
    {"equal hours give 0 extra shifts", "38", "38", "52.18", "8", "Ist: 1982.84 Std. - Soll: 1982.84 Std. -> 0.00 Std.",
     "Anzahl Bringschichten: 0"},
    {"decimal comma in the hours", "38,5", "38,00", "52.18", "8",
     "Ist: 2008.93 Std. - Soll: 1982.84 Std. -> 26.09 Std.", "Anzahl Freischichten: 3"},
    {"decimal comma in the weeks and the length", "38.5", "38", "52,18", "8,0",
     "Ist: 2008.93 Std. - Soll: 1982.84 Std. -> 26.09 Std.", "Anzahl Freischichten: 3"},
    {"a list entry reads as its length", "40", "38", "52", "7.50 (FR)",
     "Ist: 2080.00 Std. - Soll: 1976.00 Std. -> 104.00 Std.", "Anzahl Freischichten: 14"},
    {"a half rounds away from zero (free)", "40", "38", "1", "4", "Ist: 40.00 Std. - Soll: 38.00 Std. -> 2.00 Std.",
     "Anzahl Freischichten: 1"},
    {"a half rounds away from zero (extra)", "36", "38", "1", "4", "Ist: 36.00 Std. - Soll: 38.00 Std. -> -2.00 Std.",
     "Anzahl Bringschichten: 1"},
    {"below a half of a free shift gives 0 free shifts", "39", "38", "1", "8",
     "Ist: 39.00 Std. - Soll: 38.00 Std. -> 1.00 Std.", "Anzahl Freischichten: 0"},
    {"blanks around the numbers", "  38.5", "38 ", " 52.18 ", " 8",
     "Ist: 2008.93 Std. - Soll: 1982.84 Std. -> 26.09 Std.", "Anzahl Freischichten: 3"},
    {"text after a number is no number", "38.5 Std", "38", "52.18", "8", "", ""},
    {"a length with text after it is no length", "38.5", "38", "52.18", "8 Std.",
     "Ist: 2008.93 Std. - Soll: 1982.84 Std. -> 26.09 Std.", ""},
    {"empty shift length", "38.5", "38", "52.18", "", "Ist: 2008.93 Std. - Soll: 1982.84 Std. -> 26.09 Std.", ""},
    {"shift length below 0.1", "38.5", "38", "52.18", "0.09", "Ist: 2008.93 Std. - Soll: 1982.84 Std. -> 26.09 Std.",
     ""},
    {"shift length 0.1 counts", "38.5", "38", "1", "0.1", "Ist: 38.50 Std. - Soll: 38.00 Std. -> 0.50 Std.",
     "Anzahl Freischichten: 5"},
    {"negative shift length", "38.5", "38", "52.18", "-8", "Ist: 2008.93 Std. - Soll: 1982.84 Std. -> 26.09 Std.", ""},
    {"plan hours below 0.01", "0.009", "38", "52.18", "8", "", ""},
    {"contractual hours below 0.01", "38", "0", "52.18", "8", "", ""},
    {"weeks below 0.01", "38", "38", "0.001", "8", "", ""},
    {"empty plan hours", "", "38", "52.18", "8", "", ""},
    {"unreadable weeks", "38", "38", "viele", "8", "", ""},
    {"negative plan hours", "-38", "38", "52.18", "8", "", ""},
    {"0.01 is enough everywhere", "0.01", "0.01", "0.01", "8", "Ist: 0.00 Std. - Soll: 0.00 Std. -> 0.00 Std.",
     "Anzahl Bringschichten: 0"},
    // A count beyond int is shown whole, never wrapped.
    {"a count beyond int", "1e12", "1", "1", "1",
     "Ist: 1000000000000.00 Std. - Soll: 1.00 Std. -> 999999999999.00 Std.", "Anzahl Freischichten: 999999999999"},
    // Hours beyond double are no number to show.
    {"hours beyond double", "1e200", "1", "1e200", "8", "", ""},
};

TEST(FreiBringRechnung, Table) {
  for (const CFall& f : kFaelle) {
    // Old text in both lines shows that refused input clears them and does not just leave them
    // alone.
    std::string z1 = "alt", z2 = "alt";
    BerechneFreiBring(f.plan, f.tarif, f.wochen, f.laenge, z1, z2);
    EXPECT_EQ(z1, f.zeile1) << f.name;
    EXPECT_EQ(z2, f.zeile2) << f.name;
  }
  // Hours that fit but a count that does not: line 1 only.
  std::string z1, z2 = "alt";
  // 1e300 * 1e8 is 1e308, which a double can still hold; dividing by 0.1 goes beyond its range, so
  // there is no count to show.
  BerechneFreiBring("1e300", "1", "1e8", "0.1", z1, z2);
  // Just the beginning is compared, because the number written out has more than 300 digits.
  EXPECT_EQ(z1.substr(0, 6), "Ist: 1");
  EXPECT_EQ(z2, "");
}

}  // namespace

// Supplies a document with two shift types and one plan of two weeks. Gross and net differ by the
// breaks, so the two modes can be told apart by their hours and by their shift lengths.
class FreiBringRechnerTest : public DokumentTest {
 protected:
  // Gross 39.75 h, net 37.50 h; lengths 8.00/7.50 (FR) and 8.00/7.00 (NA).
  static void Fuelle(CKelvaranDaten& d) {
    d.AddSchichttyp(Fruehschicht());
    // 22:00 to 6:00 across midnight with a break of one hour: 8 hours gross, 7 net.
    CSchichttyp nacht(CSchichtZeit("NA", "Nacht", 22, 0, 6, 0, 1, 0));
    nacht.SetBedarf(6, 2);
    d.AddSchichttyp(nacht);
    // Each day takes two characters, so 14 make a week. The first has five FR days, the second two
    // NA days.
    const std::string a = "FRFRFRFRFR* * ", b = "* * * * * NANA";
    d.SetWochenZeilen({CWochenZeile(a), CWochenZeile(b)});
    // The 37.5 weekly hours are handed in and not derived from the rows, whose shifts alone would
    // give (5 * 7.5 + 2 * 7) / 2 = 25.75. Tests that expect 37.50 rely on this.
    d.AddPlan(Plan("1", {a, b}, {37.5, 37.5}));
    d.BerechneMittelwerte();
  }
};

TEST(FreiBringRechner, ANumberFieldTakesACommaAndKeepsItsValueForWhatIsNoNumber) {
  using R = CFreiBringRechner;
  struct CFall {
    const char* text;
    bool zahl;
  };
  // An empty field is accepted, as is an exponent. A point and a comma together are refused, so
  // thousands separators cannot be typed, and "nan" and "inf" do not count as numbers.
  const CFall faelle[] = {{"38,5", true}, {"38.5", true},    {" 38,5 ", true},    {"38,", true},  {",5", true},
                          {"", true},     {"1e3", true},     {"1.234,5", false},  {"abc", false}, {"nan", false},
                          {"inf", false}, {"38,5 h", false}, {"8.00 (FR)", false}};
  for (const R::Feld feld : {R::kPlanStunden, R::kTarifStunden, R::kWochen, R::kSchichtlaenge}) {
    for (const CFall& f : faelle) {
      SCOPED_TRACE(std::to_string(feld) + " " + f.text);
      // A list entry is a shift length.
      const bool zahl = f.zahl || (feld == R::kSchichtlaenge && std::string(f.text) == "8.00 (FR)");
      R r;
      // A known earlier value, so that a refused text can be seen to leave it in place.
      r.Text(feld) = "12.5";
      EXPECT_EQ(r.Uebernimm(feld, f.text), zahl);
      // Accepted text is kept exactly as typed, with its comma and blanks; nothing is reformatted.
      EXPECT_EQ(r.Text(feld), zahl ? f.text : "12.5");
      EXPECT_EQ(r.NimmMeldung(), zahl ? "" : "Geben Sie bitte eine Zahl ein, zum Beispiel 38,5.");
      EXPECT_EQ(r.NimmFokusWunsch(), zahl ? std::nullopt : std::optional<R::Feld>(feld));
    }
  }
  EXPECT_DOUBLE_EQ(*R::LiesZahl(R::kSchichtlaenge, "7,50 (FR)"), 7.5);
  EXPECT_DOUBLE_EQ(*R::LiesZahl(R::kWochen, "52,18"), 52.18);
  // The code in brackets is allowed behind a number but cannot replace it.
  EXPECT_FALSE(R::LiesZahl(R::kSchichtlaenge, "(FR)").has_value());
  // The first refused field gets the focus.
  R r;
  EXPECT_FALSE(r.Uebernimm(R::kWochen, "viele"));
  EXPECT_FALSE(r.Uebernimm(R::kSchichtlaenge, "lang"));
  // Two fields were refused before the focus wish was fetched; the later refusal must not
  // overwrite the earlier one.
  EXPECT_EQ(r.NimmFokusWunsch(), std::optional<R::Feld>(R::kWochen));
  EXPECT_EQ(r.Werte().wochen, "52.18");
}

TEST_F(FreiBringRechnerTest, WithoutADocumentOnlyManualEntryAndNoCalculation) {
  CFreiBringRechner r;
  // -1 is none of the modes. Oeffne chooses one: kManuell here, and kBrutto once a document has
  // been set.
  EXPECT_EQ(r.Werte().modus, -1);
  EXPECT_EQ(r.Werte().tarifStunden, "38.00");
  EXPECT_EQ(r.Werte().wochen, "52.18");
  r.Oeffne();
  EXPECT_FALSE(r.HatDokument());
  EXPECT_EQ(r.Werte().modus, CFreiBringRechner::kManuell);
  EXPECT_TRUE(r.IstPlanStundenEditierbar());
  EXPECT_TRUE(r.GetSchichtlaengen().empty());
  EXPECT_EQ(r.Werte().planStunden, "");
  EXPECT_EQ(r.Werte().zeile1, "");

  r.Werte().planStunden = "40";
  r.Werte().schichtlaenge = "8";
  // Writing to Werte does not calculate by itself. 40 * 52.18 = 2087.20, which is 104.36 above the
  // target, and 104.36 / 8 = 13.05 gives 13.
  r.Berechne();
  EXPECT_EQ(r.Werte().zeile1, "Ist: 2087.20 Std. - Soll: 1982.84 Std. -> 104.36 Std.");
  EXPECT_EQ(r.Werte().zeile2, "Anzahl Freischichten: 13");
}

TEST_F(FreiBringRechnerTest, APlanKeptAfterTheWeeksChangedGivesItsOwnWeeklyHours) {
  CKelvaranDaten d;
  Fuelle(d);
  // The planning data now has 4 weeks; the plan of 2 weeks stays (and is
  // stored and read again).
  d.SetWochenZeilen(std::vector<CWochenZeile>(4));
  d.BerechneMittelwerte();
  CFreiBringRechner r;
  r.SetDokument(d);
  r.Oeffne();
  // The breaks are spread over the plan's own 2 weeks. Dividing by the 4 weeks of the planning
  // data would give 38.63 instead.
  EXPECT_EQ(r.Werte().planStunden, "39.75");  // 37.5 + (30 * 5 + 60 * 2) / 60 / 2
  r.Werte().modus = CFreiBringRechner::kNetto;
  r.SetModus();
  EXPECT_EQ(r.Werte().planStunden, "37.50");
}

TEST_F(FreiBringRechnerTest, ModesTakeTheDocumentsHoursAndLengths) {
  CKelvaranDaten d;
  Fuelle(d);
  CFreiBringRechner r;
  r.SetDokument(d);
  r.Oeffne();
  ASSERT_TRUE(r.HatDokument());
  EXPECT_EQ(r.Werte().modus, CFreiBringRechner::kBrutto);
  EXPECT_FALSE(r.IstPlanStundenEditierbar());
  EXPECT_EQ(r.Werte().planStunden, "39.75");
  EXPECT_EQ(r.GetSchichtlaengen(), (std::vector<std::string>{"8.00 (FR)", "8.00 (NA)"}));
  // No shift length yet: line 1 only.
  EXPECT_EQ(r.Werte().zeile1, "Ist: 2074.16 Std. - Soll: 1982.84 Std. -> 91.32 Std.");
  EXPECT_EQ(r.Werte().zeile2, "");

  // The list entry goes in whole, code included; the calculation reads the 8.00 in front: 91.32 /
  // 8 = 11.4 gives 11.
  r.Werte().schichtlaenge = r.GetSchichtlaengen()[0];
  r.Berechne();
  EXPECT_EQ(r.Werte().zeile2, "Anzahl Freischichten: 11");

  // Netto: 37.50 h against 38, the chosen length stays.
  r.Werte().modus = CFreiBringRechner::kNetto;
  // Setting modus alone changes nothing else. SetModus brings hours, list and, for Brutto and
  // Netto, the result lines into step with it.
  r.SetModus();
  EXPECT_EQ(r.Werte().planStunden, "37.50");
  EXPECT_EQ(r.GetSchichtlaengen(), (std::vector<std::string>{"7.50 (FR)", "7.00 (NA)"}));
  // The new list no longer offers this text, yet it stays and is still used: 26.09 / 8 = 3.26
  // gives the 3 below.
  EXPECT_EQ(r.Werte().schichtlaenge, "8.00 (FR)");
  EXPECT_EQ(r.Werte().zeile1, "Ist: 1956.75 Std. - Soll: 1982.84 Std. -> -26.09 Std.");
  EXPECT_EQ(r.Werte().zeile2, "Anzahl Bringschichten: 3");

  // Manuell: the hours become editable and stay, the list goes, nothing is
  // calculated until a field is left.
  r.Werte().modus = CFreiBringRechner::kManuell;
  r.Werte().tarifStunden = "0";
  r.SetModus();
  EXPECT_TRUE(r.IstPlanStundenEditierbar());
  EXPECT_EQ(r.Werte().planStunden, "37.50");
  EXPECT_TRUE(r.GetSchichtlaengen().empty());
  EXPECT_EQ(r.Werte().zeile2, "Anzahl Bringschichten: 3");
  r.Berechne();
  EXPECT_EQ(r.Werte().zeile1, "");
  EXPECT_EQ(r.Werte().zeile2, "");

  // Back to Brutto: the document's hours again, whatever was typed.
  r.Werte().planStunden = "10";
  r.Werte().tarifStunden = "38";
  r.Werte().modus = CFreiBringRechner::kBrutto;
  // Calculates by itself, without a call to Berechne. The length chosen at the start is still set,
  // so the count is 11 again.
  r.SetModus();
  EXPECT_EQ(r.Werte().planStunden, "39.75");
  EXPECT_EQ(r.Werte().zeile2, "Anzahl Freischichten: 11");
}

TEST_F(FreiBringRechnerTest, AnEmptyDocumentGivesZeroHoursAndNoLines) {
  CFreiBringRechner r;
  r.SetDokument(CKelvaranDaten());
  r.Oeffne();
  // "0.00" and not the empty text seen without a document. It lies below the smallest accepted
  // hours, which is why both lines stay empty.
  EXPECT_EQ(r.Werte().planStunden, "0.00");
  EXPECT_TRUE(r.GetSchichtlaengen().empty());
  EXPECT_EQ(r.Werte().zeile1, "");
  EXPECT_EQ(r.Werte().zeile2, "");
}
