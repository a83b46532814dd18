/*
 * Checks how plans, the year plan and a calendar become text and then files. The text tests call
 * CExport::PlanText and KalenderText directly on small documents and compare rows with their
 * separators, padding and line ends. The file tests go through ExportierePlaene and
 * ExportiereKalender into a temporary folder and hold a written file against the same text
 * functions. Questions and messages on the way are answered by a scripted prompt, so the answers
 * have to be queued before the call, in the order in which the boxes appear.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "../model/DokumentTestHilfe.h"
#include "Export.h"
#include "TempFolder.h"

namespace {

void Schreibe(const std::filesystem::path& pfad, const std::string& text) {
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // export looks at it.
  std::ofstream(pfad, std::ios::binary) << text;
}

class ExportTest : public DokumentTest {
 protected:
  ExportTest() {
    m_daten.AddSchichttyp(Fruehschicht());
    m_daten.SetWochenZeilen({CWochenZeile("FRFRFRFRFR* * "), CWochenZeile("* * FRFRFRFRFR")});
    m_daten.AddPlan(Plan("1234", {"FRFRFRFRFR* * ", "* * FRFRFRFRFR"}, {37.5, 37.5}));
    m_daten.AddPlan(Plan("5e+20", {"* FRFRFRFRFR* ", "FR* * FRFRFRFR"}, {37.5, 30.0}));
  }

  CExportEinstellungen Einstellungen(const std::string& name) {
    CExportEinstellungen e;
    e.dateiname = (m_ordner.Path() / name).string();
    return e;
  }

  CKelvaranDaten m_daten;
  CTempFolder m_ordner;
};

// Headings such as " 1" and cells such as "+ " carry the blanks of two-character cells, so the
// delimited and the fixed layout have to differ.
CKalenderInhalt Kalender() {
  CKalenderInhalt k;
  k.spalten = {"Tag", "Datum", " 1", " 2"};
  k.zeilen = {{"Mi", "01.01.2025", {"+ ", "+ "}}, {"Do", "02.01.2025", {"FR", "* "}}};
  return k;
}

}  // namespace

TEST(ExportDateiname, FollowsTheDocumentPath) {
  const std::pair<const char*, const char*> faelle[] = {
      {"", ""},
      {"/home/p/Schichten.tnd", "/home/p/Schichten.csv"},
      {"/home/p/plan.v2.tnd", "/home/p/plan.v2.csv"},
      {"/home/p/Schichten", "/home/p/Schichten.csv"},
      // A dot in a folder name is not the file's extension.
      {"/home/p.q/Schichten", "/home/p.q/Schichten.csv"},
  };
  // Only a dot after the last slash counts, and of several the last: plan.v2.tnd becomes
  // plan.v2.csv. A name without one gets .csv appended, and an empty path stays empty.
  for (const auto& [pfad, name] : faelle) EXPECT_EQ(CExport::Dateiname(pfad), name) << pfad;
}

TEST_F(ExportTest, PlansWithSemicolonRatingAndWeeklyHours) {
  const CExportEinstellungen e;
  // There is one row for each week of each plan. Plan and Woche count positions from 1; the week's
  // hours with two decimals and the plan's title, repeated in each of its rows, close the line.
  EXPECT_EQ(CExport::PlanText(m_daten, e),
            "Plan;Woche;Mo;Di;Mi;Do;Fr;Sa;So;Arbeitszeit (h);Bewertung\r\n"
            "1;1;FR;FR;FR;FR;FR;*;*;37.50;1234\r\n"
            "1;2;*;*;FR;FR;FR;FR;FR;37.50;1234\r\n"
            "2;1;*;FR;FR;FR;FR;FR;*;37.50;5e+20\r\n"
            "2;2;FR;*;*;FR;FR;FR;FR;30.00;5e+20\r\n");
}

TEST_F(ExportTest, PlansWithFixedFieldsAndWithoutExtras) {
  CExportEinstellungen e;
  e.trennsymbol = CExportEinstellungen::kKeins;
  e.mitBewertung = false;
  e.mitWochenarbeitszeit = false;
  // Each field is padded to the width of its column, with one blank between columns: Plan takes 4,
  // Woche 5, a day 2. The last field keeps its padding too, hence the blank between a final * and
  // the line end.
  EXPECT_EQ(CExport::PlanText(m_daten, e),
            "Plan Woche Mo Di Mi Do Fr Sa So\r\n"
            "1    1     FR FR FR FR FR *  * \r\n"
            "1    2     *  *  FR FR FR FR FR\r\n"
            "2    1     *  FR FR FR FR FR * \r\n"
            "2    2     FR *  *  FR FR FR FR\r\n");
  e.mitWochenarbeitszeit = true;
  e.trennsymbol = CExportEinstellungen::kKomma;
  const std::string text = CExport::PlanText(m_daten, e);
  EXPECT_EQ(text.substr(0, text.find("\r\n")), "Plan,Woche,Mo,Di,Mi,Do,Fr,Sa,So,Arbeitszeit (h)");
  EXPECT_NE(text.find("\r\n2,2,FR,*,*,FR,FR,FR,FR,30.00\r\n"), std::string::npos);
}

TEST_F(ExportTest, FieldsHoldingTheSeparatorAreQuoted) {
  CKelvaranDaten daten;
  // The first three cells are a semicolon with X, a comma with Y and a double quote with Z. With
  // the semicolon as separator the first is quoted and the second is not; with the comma it is the
  // other way round. A double quote inside a field is doubled and makes the field quoted under
  // both.
  daten.AddPlan(Plan("a;\"b\"", {";X,Y\"ZFRFRFR* * "}));
  CExportEinstellungen e;
  e.mitWochenarbeitszeit = false;
  EXPECT_EQ(CExport::PlanText(daten, e),
            "Plan;Woche;Mo;Di;Mi;Do;Fr;Sa;So;Bewertung\r\n"
            "1;1;\";X\";,Y;\"\"\"Z\";FR;FR;FR;*;\"a;\"\"b\"\"\"\r\n");
  e.trennsymbol = CExportEinstellungen::kKomma;
  EXPECT_NE(CExport::PlanText(daten, e).find("1,1,;X,\",Y\",\"\"\"Z\",FR"), std::string::npos);
}

TEST_F(ExportTest, TheYearPlanFollowsThePlansWhenChosenAndPresent) {
  CExportEinstellungen e;
  e.mitJahresplan = true;
  const std::string ohne = CExport::PlanText(m_daten, e);  // no year plan yet
  EXPECT_EQ(ohne.find("Jahresschichtplan"), std::string::npos);

  ASSERT_TRUE(m_daten.ErstelleJahresplan(2025, 1700, 140, 37.5));
  const std::string text = CExport::PlanText(m_daten, e);
  const std::size_t jahr = text.find("\r\n\r\nJahresschichtplan 2025\r\nDatum;Tag;1;2\r\n");
  ASSERT_NE(jahr, std::string::npos);
  // jahr is where the line end of the last plan row begins; adding 2 takes that line end in, and
  // the text up to there must equal the export without a year plan.
  EXPECT_EQ(text.substr(0, jahr + 2), ohne);
  // 1 January 2025 is a Wednesday: group 1 works week 1's Wednesday, group 2 week 2's.
  EXPECT_NE(text.find("Datum;Tag;1;2\r\n01.01.2025;Mi;FR;FR\r\n02.01.2025;Do;FR;FR\r\n"), std::string::npos);
  // From Wednesday to Friday both weeks work, so this Saturday is the first date that tells the
  // groups apart: week 1 is free, week 2 has FR.
  EXPECT_NE(text.find("\r\n04.01.2025;Sa;*;FR\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n31.12.2025;Mi;"), std::string::npos);
  EXPECT_EQ(text.find("01.01.2026"), std::string::npos);

  e.mitJahresplan = false;
  EXPECT_EQ(CExport::PlanText(m_daten, e), ohne);
}

TEST_F(ExportTest, CalendarRecordsInColumnOrder) {
  // Delimited fields come without the blanks of the fixed layout.
  EXPECT_EQ(CExport::KalenderText(Kalender(), CExportEinstellungen::kSemikolon),
            "Tag;Datum;1;2\r\nMi;01.01.2025;+;+\r\nDo;02.01.2025;FR;*\r\n");
  EXPECT_EQ(CExport::KalenderText(Kalender(), CExportEinstellungen::kKomma),
            "Tag,Datum,1,2\r\nMi,01.01.2025,+,+\r\nDo,02.01.2025,FR,*\r\n");
  // The dates make their column 10 wide, so the heading Datum is padded by 5; with the gap and the
  // leading blank of " 1" that makes 7 blanks before the 1.
  EXPECT_EQ(CExport::KalenderText(Kalender(), CExportEinstellungen::kKeins),
            "Tag Datum       1  2\r\nMi  01.01.2025 +  + \r\nDo  02.01.2025 FR * \r\n");
}

TEST_F(ExportTest, DelimitedFieldsLoseOnlyTheirOuterBlanks) {
  CKelvaranDaten daten;
  // An empty cell, a code with a leading blank, a code of one letter.
  daten.AddPlan(Plan("7", {"   NN A*F F F "}));
  CExportEinstellungen e;
  e.mitWochenarbeitszeit = false;
  // The cells are "  ", " N", "N ", "A*" and three times "F ". Stripped, " N" and "N " both read
  // N, and the empty cell leaves two separators in a row; the fixed layout below keeps the blanks.
  EXPECT_EQ(CExport::PlanText(daten, e), "Plan;Woche;Mo;Di;Mi;Do;Fr;Sa;So;Bewertung\r\n1;1;;N;N;A*;F;F;F;7\r\n");
  e.trennsymbol = CExportEinstellungen::kKeins;
  e.mitBewertung = false;
  EXPECT_EQ(CExport::PlanText(daten, e), "Plan Woche Mo Di Mi Do Fr Sa So\r\n1    1         N N  A* F  F  F \r\n");
}

TEST_F(ExportTest, PlansKeptAfterTheWeeksChangedExportTheirOwnWeeks) {
  m_daten.SetWochenZeilen({CWochenZeile("FRFRFRFRFR* * ")});
  const std::string text = CExport::PlanText(m_daten, CExportEinstellungen{});
  // The planning data now have one week, yet the second row of plan 2 is there: the rows come from
  // the plan's own weeks.
  EXPECT_NE(text.find("\r\n2;2;FR;*;*;FR;FR;FR;FR;30.00;5e+20\r\n"), std::string::npos);
}

TEST_F(ExportTest, WritesTheFileInWindows1252) {
  CKelvaranDaten daten;
  daten.AddPlan(Plan("\xFC", {"FRFRFRFRFR* * "}));
  const CExportEinstellungen e = Einstellungen("plan.csv");
  ASSERT_TRUE(CExport::ExportierePlaene(daten, e));
  EXPECT_EQ(ReadWholeFile(m_ordner.Path() / "plan.csv"), CExport::PlanText(daten, e));
  // The byte FC must stand alone; in UTF-8 the letter would be C3 BC and this search would fail.
  EXPECT_NE(ReadWholeFile(m_ordner.Path() / "plan.csv").find(";\xFC\r\n"), std::string::npos);
  EXPECT_TRUE(m_prompt.GetMessages().empty());
}

TEST_F(ExportTest, InvalidChoicesWriteNothing) {
  struct Fall {
    int typ, trenn;
    const char* meldung;
  };
  const Fall faelle[] = {
      {1, 2, "Das ausgewählte Dateiformat ist ungültig."},
      {0, 3, "Ungültiger Wert für Trennsymbol."},
      {0, -1, "Ungültiger Wert für Trennsymbol."},
  };
  for (const Fall& f : faelle) {
    CExportEinstellungen e = Einstellungen("x.csv");
    e.typ = f.typ;
    e.trennsymbol = f.trenn;
    m_prompt.QueueAnswer(PromptAnswer::Ok);
    EXPECT_FALSE(CExport::ExportierePlaene(m_daten, e));
    EXPECT_EQ(m_prompt.GetLastTextUtf8(), f.meldung);
    EXPECT_EQ(m_prompt.GetMessages().back().icon, PromptIcon::Stop);
  }
  CExportEinstellungen e = Einstellungen("x.csv");
  e.trennsymbol = 7;
  m_prompt.QueueAnswer(PromptAnswer::Ok);
  EXPECT_FALSE(CExport::ExportiereKalender(Kalender(), e));
  EXPECT_EQ(m_prompt.GetLastTextUtf8(), "Ungültiger Wert für Trennsymbol.");
  EXPECT_FALSE(std::filesystem::exists(m_ordner.Path() / "x.csv"));
}

TEST_F(ExportTest, FixedLengthWithRatingIsAskedFirst) {
  CExportEinstellungen e = Einstellungen("fest.csv");
  e.trennsymbol = CExportEinstellungen::kKeins;
  m_prompt.QueueAnswer(PromptAnswer::No);
  EXPECT_FALSE(CExport::ExportierePlaene(m_daten, e));
  EXPECT_EQ(m_prompt.GetLastTextUtf8(),
            "Sie haben 'kein Trennsymbol' ausgewählt und 'Schichtplanbewertung'. Diese Kombination kann zu "
            "Problemen bei der Folgeverarbeitung führen. Forfahren?");
  EXPECT_EQ(m_prompt.GetMessages().back().buttons, PromptButtons::YesNo);
  EXPECT_FALSE(std::filesystem::exists(m_ordner.Path() / "fest.csv"));

  m_prompt.QueueAnswer(PromptAnswer::Yes);
  EXPECT_TRUE(CExport::ExportierePlaene(m_daten, e));
  EXPECT_EQ(ReadWholeFile(m_ordner.Path() / "fest.csv"), CExport::PlanText(m_daten, e));

  // Without the rating nothing is asked.
  e.mitBewertung = false;
  m_prompt.QueueAnswer(PromptAnswer::Yes);  // the overwrite question
  EXPECT_TRUE(CExport::ExportierePlaene(m_daten, e));
  // The combination was asked about twice, the overwriting once.
  EXPECT_EQ(m_prompt.GetMessages().size(), 3u);
}

TEST_F(ExportTest, AnExistingFileIsReplacedOnlyWhenConfirmed) {
  const auto pfad = m_ordner.Path() / "alt.csv";
  Schreibe(pfad, "alt");
  // The second pass finds the old text because the first left it, so plan and calendar export are
  // both tried on the same file.
  for (bool kalender : {false, true}) {
    const CExportEinstellungen e = Einstellungen("alt.csv");
    m_prompt.QueueAnswer(PromptAnswer::No);
    EXPECT_FALSE(kalender ? CExport::ExportiereKalender(Kalender(), e) : CExport::ExportierePlaene(m_daten, e));
    EXPECT_EQ(m_prompt.GetLastTextUtf8(), "Die Datei existiert bereits. Überschreiben?");
    EXPECT_EQ(ReadWholeFile(pfad), "alt");
  }
  m_prompt.QueueAnswer(PromptAnswer::Yes);
  EXPECT_TRUE(CExport::ExportiereKalender(Kalender(), Einstellungen("alt.csv")));
  EXPECT_EQ(ReadWholeFile(pfad), CExport::KalenderText(Kalender(), CExportEinstellungen::kSemikolon));
}

TEST_F(ExportTest, AFailedWriteSaysSoAndKeepsNothingHalfWritten) {
  // A folder that does not exist.
  CExportEinstellungen e;
  e.dateiname = (m_ordner.Path() / "fehlt" / "x.csv").string();
  m_prompt.QueueAnswer(PromptAnswer::Ok);
  EXPECT_FALSE(CExport::ExportierePlaene(m_daten, e));
  EXPECT_EQ(m_prompt.GetLastTextUtf8(),
            "Beim Schreiben der Exportdatei ist ein Fehler aufgetreten. Die bisherige Datei bleibt unverändert.");
  // No file name at all: no old file to speak of, a name is asked for.
  for (const char* name : {"", "   "}) {
    for (bool kalender : {false, true}) {
      e.dateiname = name;
      m_prompt.QueueAnswer(PromptAnswer::Ok);
      EXPECT_FALSE(kalender ? CExport::ExportiereKalender(Kalender(), e) : CExport::ExportierePlaene(m_daten, e));
      EXPECT_EQ(m_prompt.GetLastTextUtf8(), "Bitte geben Sie einen Dateinamen für den Export an.") << name;
      EXPECT_EQ(m_prompt.GetMessages().back().icon, PromptIcon::Stop);
    }
  }
  // A file that is in the way as a folder stays as it was.
  const auto ordner = m_ordner.Path() / "ordner.csv";
  std::filesystem::create_directory(ordner);
  m_prompt.QueueAnswer(PromptAnswer::Yes);
  // Two boxes appear in this order: the overwrite question, then the failure message.
  m_prompt.QueueAnswer(PromptAnswer::Ok);
  EXPECT_FALSE(CExport::ExportiereKalender(Kalender(), Einstellungen("ordner.csv")));
  EXPECT_TRUE(std::filesystem::is_directory(ordner));
  // The braces stand for a default directory_iterator, which is the end. One entry means that only
  // ordner.csv is left: no partial file, and no folder fehlt created by the first call.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_ordner.Path()), {}), 1);
}
