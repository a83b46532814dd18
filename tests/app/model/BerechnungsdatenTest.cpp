// The engine's input built from a document, the refusals before a run, the
// plans taken from plan text, the progress texts and the error reports.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Berechnungsdaten.h"
#include "DokumentTestHilfe.h"
#include "Fehlersammler.h"
#include "Fortschrittsanzeige.h"
#include "ModelTestZeiten.h"
#include "Planuebernahme.h"

namespace {

CSchichttyp Typ(const std::string& kurz, int bh, int bm, int eh, int em, std::vector<int> bedarf) {
  CSchichttyp typ(CSchichtZeit(kurz, "Schicht", bh, bm, eh, em, 0, 30));
  for (int d = 0; d < 7; ++d) typ.SetBedarf(d, bedarf[static_cast<std::size_t>(d)]);
  return typ;
}

TEST(ShiftRecordTest, RecordsHaveFixedFields) {
  struct Fall {
    CSchichttyp typ;
    std::string record;
  };
  const std::vector<Fall> faelle = {
      // The early shift of the interchange example.
      {Typ("F", 6, 0, 14, 0, {2, 2, 2, 2, 2, 1, 1}),
       "F 02020202020101"
       "0600"
       "1400"
       "F"
       "       "},
      {Typ("SP", 14, 15, 22, 45, {0, 1, 0, 1, 0, 0, 3}),
       "SP00010001000003"
       "1415"
       "2245"
       "S"
       "       "},
      {Typ("NA", 22, 0, 6, 0, {1, 1, 1, 1, 1, 1, 1}),
       "NA01010101010101"
       "2200"
       "0600"
       "N"
       "       "},
      // Another first letter stays as it is and makes a shift of the other kind.
      {Typ("MI", 9, 5, 17, 0, {1, 0, 0, 0, 0, 0, 0}),
       "MI01000000000000"
       "0905"
       "1700"
       "M"
       "       "},
      // Numbers that do not fit two digits are clamped, never run into the next field.
      {Typ("XY", -3, 120, 100, -1, {100, -2, 99, 7, 0, 0, 0}),
       "XY99009907000000"
       "0099"
       "9900"
       "X"
       "       "},
  };
  for (const Fall& f : faelle) {
    const std::string record = f.typ.ErzeugeShiftString();
    EXPECT_EQ(record.size(), 32u);
    EXPECT_EQ(record, f.record) << f.typ.GetKurzbezeichnung();
  }
}

class BerechnungsdatenTest : public DokumentTest {};

TEST_F(BerechnungsdatenTest, DocumentBecomesRecordsRowsAndUsedCriteriaInOrder) {
  CKelvaranDaten daten;
  daten.AddSchichttyp(Typ("FR", 6, 0, 14, 0, {1, 1, 1, 1, 1, 0, 0}));
  daten.AddSchichttyp(Typ("SP", 14, 0, 22, 0, {1, 1, 1, 1, 1, 0, 0}));
  daten.SetWochenZeilen({CWochenZeile("FRFR* "), CWochenZeile()});
  CKriterien& k = daten.GetKriterien();
  for (int i = 0; i < CKriterien::kAnzahl; ++i) k.GetKriterium(i)->SetRang(0);
  // Ranks 7 (lx), 1 (vs) and 3 (gs): strings in the fixed order, not by rank.
  k.Vs().SetWert("NF,SF");
  k.Vs().SetRang(1);
  k.Lx().SetBereich(2, 4);
  k.Lx().SetRang(7);
  k.Gs().SetRang(3);

  CBerechnungsdaten b = ErzeugeBerechnungsdaten(daten);
  EXPECT_EQ(b.schichten, daten.GetSchichttyp(0).ErzeugeShiftString() + daten.GetSchichttyp(1).ErzeugeShiftString());
  EXPECT_EQ(b.planZeilen, "FRFR* " + std::string(8, ' ') + "  " + std::string(16, ' '));
  EXPECT_EQ(b.GetAnzahlWochen(), 2);
  EXPECT_EQ(b.kriterien, (std::vector<std::string>{"vs01NF,SF", "lx070204", "gs03"}));
  const std::vector<char*> zeiger = b.GetKriterienZeiger();
  ASSERT_EQ(zeiger.size(), 3u);
  EXPECT_STREQ(zeiger[1], "lx070204");
  EXPECT_TRUE(PruefeBerechnungsdaten(daten).empty());

  // A re-rating sends the plan's own rows, all of them fixed.
  const CSchichtplan plan = Plan("12", {"FRSP* * FRSP* ", "SPFR* * SPFR* ", "* * * * * * * "});
  CBerechnungsdaten r = ErzeugeBewertungsdaten(daten, plan);
  EXPECT_EQ(r.schichten, b.schichten);
  EXPECT_EQ(r.planZeilen, "FRSP* * FRSP*   SPFR* * SPFR*   * * * * * * *   ");
  EXPECT_EQ(r.kriterien, b.kriterien);
}

TEST_F(BerechnungsdatenTest, ShortNamesTheEngineWouldMisreadAreRefused) {
  for (const std::string kurz : {" F", "0X", "*A", ""}) {
    CKelvaranDaten daten;
    daten.AddSchichttyp(Typ("FR", 6, 0, 14, 0, {1, 0, 0, 0, 0, 0, 0}));
    daten.AddSchichttyp(Typ(kurz, 6, 0, 14, 0, {1, 0, 0, 0, 0, 0, 0}));
    daten.SetWochenZeilen({CWochenZeile()});
    const std::string meldung = PruefeBerechnungsdaten(daten);
    EXPECT_NE(meldung.find("ung\xFCltige Kurzbezeichnung"), std::string::npos) << '"' << kurz << '"';
    EXPECT_NE(meldung.find("\"" + kurz + "\""), std::string::npos);
  }
  CKelvaranDaten ohneWochen;
  ohneWochen.AddSchichttyp(Typ("FR", 6, 0, 14, 0, {0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(PruefeBerechnungsdaten(ohneWochen),
            "Der Schichtplan hat keine Wochen.\nEine Berechnung ist daher nicht m\xF6glich.");
}

// A plan text as the engine writes it, made by hand.
std::string PlanText(const std::string& kopf, const std::vector<std::string>& zeilen,
                     const std::vector<std::vector<std::string>>& marken) {
  std::string text(PlanTextGroesse(static_cast<int>(zeilen.size())), ' ');
  text.replace(0, kopf.size(), kopf);
  for (std::size_t w = 0; w < zeilen.size(); ++w) {
    const std::size_t block = 64 + 512 * w;
    text.replace(block, zeilen[w].size(), zeilen[w]);
    text.replace(block + 16, 4, "4000");
    for (std::size_t k = 0; k < marken[w].size(); ++k) text.replace(block + 64 + 8 * k, 7, marken[w][k]);
  }
  return text;
}

TEST(PlanuebernahmeTest, PlanTextBecomesTitleRowsStatisticsAndMasks) {
  const std::vector<CSchichttyp> typen = {Typ("FR", 6, 0, 14, 0, {1, 1, 1, 1, 1, 0, 0})};
  // Criterion group 2 is not used by the document: its marks are not taken.
  const std::string text = PlanText("        \t  10203  ", {"FRFRFRFRFR* * ", "* * * * * FRFR"},
                                    {{"*      ", "  *   *", "*******"}, {"       ", "      *", "*******"}});
  const CSchichtplan plan = ErzeugePlanAusText(text, 2, 2, typen, Standardzeiten());
  EXPECT_EQ(plan.GetTitel(), "10203");
  ASSERT_EQ(plan.GetAnzahlWochen(), 2);
  const CSchichtplanWoche w0 = plan.GetWoche(0);
  EXPECT_EQ(w0.GetText(), "FRFRFRFRFR* * ");
  EXPECT_DOUBLE_EQ(w0.GetStatistik().GetArbeitsstunden(), 5 * 7.5);  // net hours, not the engine's 40:00
  EXPECT_EQ(w0.GetFehler().GetMaske(0), CWochenFehler::kGesetzt | 0x01u);
  EXPECT_EQ(w0.GetFehler().GetMaske(1), CWochenFehler::kGesetzt | 0x04u | 0x40u);
  EXPECT_EQ(w0.GetFehler().GetMaske(2), 0u);
  const CSchichtplanWoche w1 = plan.GetWoche(1);
  EXPECT_EQ(w1.GetText(), "* * * * * FRFR");
  EXPECT_EQ(w1.GetFehler().GetMaske(0), CWochenFehler::kGesetzt);
  EXPECT_EQ(w1.GetFehler().GetMaske(1), CWochenFehler::kGesetzt | 0x40u);
  EXPECT_DOUBLE_EQ(w1.GetStatistik().GetWochenendstunden(), 2 * 7.5);
}

TEST(PlanuebernahmeTest, BlankHeadAndShortTextGiveEmptyTitleAndBlankRows) {
  const std::string text(64 + 20, ' ');
  const CSchichtplan plan = ErzeugePlanAusText(text, 2, 1, {}, Standardzeiten());
  EXPECT_EQ(plan.GetTitel(), "");
  ASSERT_EQ(plan.GetAnzahlWochen(), 2);
  EXPECT_EQ(plan.GetWoche(1).GetText(), std::string(14, ' '));
  EXPECT_EQ(plan.GetWoche(1).GetFehler().GetMaske(0), CWochenFehler::kGesetzt);
  EXPECT_EQ(PlanTextGroesse(3), 512u * 3 + 80);
}

TEST(FortschrittsanzeigeTest, TextsAndBar) {
  struct Fall {
    double erledigt, gesamt, sekunden;
    const char *gesamtText, *bisher, *verbleibend;
    int balken;
  };
  const Fall faelle[] = {
      {10, 20, 150, "20", "02:30 ( 50.00 %)", "02:30 ( 50.00 %)", 50},
      // Nothing done yet: no estimate of the rest.
      {0, 20, 12, "20", "00:12 (  0.00 %)", "??", 0},
      // No total: neither time is known.
      {3, 0.5, 100, "0", "??", "??", 0},
      {3, 0, 100, "0", "??", "??", 0},
      // Minutes run on past 60; half seconds round up.
      {15, 20, 7199.5, "20", "120:00 ( 75.00 %)", "40:00 ( 25.00 %)", 75},
      {1, 3, 59.4, "3", "00:59 ( 33.33 %)", "01:59 ( 66.67 %)", 33},
      // A count running ahead of the total for a moment stays at 100 %.
      {21, 20, 60, "20", "01:00 (100.00 %)", "00:00 (  0.00 %)", 100},
  };
  for (const Fall& f : faelle) {
    const CFortschrittsanzeige a = CFortschrittsanzeige::Berechne(f.erledigt, f.gesamt, f.sekunden);
    EXPECT_EQ(a.gesamt, f.gesamtText);
    EXPECT_EQ(a.bisher, f.bisher) << f.erledigt << "/" << f.gesamt;
    EXPECT_EQ(a.verbleibend, f.verbleibend) << f.erledigt << "/" << f.gesamt;
    EXPECT_EQ(a.balken, f.balken);
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const CFortschrittsanzeige a = CFortschrittsanzeige::Berechne(1, nan, 10);
  EXPECT_EQ(a.bisher, "??");
  EXPECT_EQ(a.gesamt, "0");
}

TEST(FehlersammlerTest, BurstOfOneReportIsShownOnce) {
  CFehlersammler s;
  EXPECT_TRUE(s.Melde("Interner Fehler", "A"));  // the first asks for showing
  EXPECT_FALSE(s.Melde("Interner Fehler", "A"));
  EXPECT_FALSE(s.Melde("Interner Fehler", "B"));  // queued, the showing is already asked for
  EXPECT_FALSE(s.Melde("Interner Fehler", "B"));
  EXPECT_FALSE(s.Melde("Interner Fehler", "A"));  // still waiting
  CFehlersammler::Meldung m;
  ASSERT_TRUE(s.Naechste(m));
  EXPECT_EQ(m, CFehlersammler::Meldung("Interner Fehler", "A"));
  // While A is shown, a new report joins the queue without a second showing.
  EXPECT_FALSE(s.Melde("class ShiftTableMaking", "Rating zu gross"));
  ASSERT_TRUE(s.Naechste(m));
  EXPECT_EQ(m.second, "B");
  ASSERT_TRUE(s.Naechste(m));
  EXPECT_EQ(m.first, "class ShiftTableMaking");
  EXPECT_FALSE(s.Naechste(m));
  // The same report again after the burst is still the last one taken in.
  EXPECT_FALSE(s.Melde("class ShiftTableMaking", "Rating zu gross"));
  s.Zuruecksetzen();
  EXPECT_TRUE(s.Melde("class ShiftTableMaking", "Rating zu gross"));
}

}  // namespace
