// The actual page of the personnel-demand tool: typed codes and times, the
// sums, the shifts from the document and the .BID file.
#include <fstream>

#include <gtest/gtest.h>

#include "BedarfIstModell.h"
#include "DokumentTestHilfe.h"
#include "TempFolder.h"

namespace {

using M = CBedarfIstModell;

// A shift typed into the selected row: code, times, demand Monday to Sunday.
void Zeile(M& m, const std::string& code, const std::string& beginn, const std::string& ende, const std::string& pause,
           const std::array<const char*, 7>& bedarf) {
  // The code goes first: in the last row it appends a new entry row, and a code that already
  // belongs to another row moves the selection there, so the remaining values would land in that
  // row.
  Tippe(m, M::kSchicht, code);
  Tippe(m, M::kBeginn, beginn);
  Tippe(m, M::kEnde, ende);
  Tippe(m, M::kPause, pause);
  // Sunday has to be the last field, because leaving it moves the selection to the next row. Two
  // calls in succession therefore fill two rows without a click in between.
  for (int t = 0; t < 7; ++t) Tippe(m, M::kMontag + t, bedarf[static_cast<std::size_t>(t)]);
}

class BedarfIstTest : public DokumentTest {};

TEST(BedarfIstRegeln, TypedTextsAndDurations) {
  // A code has two characters: leading blanks go, the rest is upper-cased, cut to two and padded
  // with a blank. The umlaut is the single byte E4 becoming C4, which plain ASCII upper-casing
  // would miss. Blanks alone give an empty text, not two blanks.
  EXPECT_EQ(M::NormiereCode("f"), "F ");
  EXPECT_EQ(M::NormiereCode("  sp"), "SP");
  EXPECT_EQ(M::NormiereCode("abc"), "AB");
  EXPECT_EQ(M::NormiereCode("\xE4"), "\xC4 ");
  EXPECT_EQ(M::NormiereCode("   "), "");

  // A missing hour or minute part counts as zero, single digits are padded, and text without
  // digits gives midnight instead of an error.
  const std::pair<const char*, const char*> zeiten[] = {{"8", "08:00"},   {"16", "16:00"}, {"7:5", "07:05"},
                                                        {":30", "00:30"}, {"", "00:00"},   {"x:y", "00:00"}};
  for (const auto& [text, erwartet] : zeiten) EXPECT_EQ(M::NormiereZeit(text), erwartet) << text;

  struct Fall {
    const char* beginn;
    const char* ende;
    const char* pause;
    const char* dauer;
  };
  // The duration is end minus begin minus pause, with 24 hours added when the end lies before the
  // begin: 22:00 to 06:00 is 480 minutes, less 30 leaves 07:30. Equal times mean no duration, not
  // a full day, and an empty pause counts as zero.
  const Fall faelle[] = {
      {"22:00", "06:00", "00:30", "07:30"}, {"06:00", "14:00", "00:30", "07:30"}, {"08:00", "16:00", "", "08:00"},
      {"14:45", "22:15", "00:45", "06:45"}, {"00:00", "00:00", "00:00", "00:00"}, {"23:59", "00:01", "00:00", "00:02"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(M::Dauer(f.beginn, f.ende, f.pause), f.dauer) << f.beginn << "-" << f.ende;
}

TEST_F(BedarfIstTest, EnteringRowsAndTheirSums) {
  M m;
  m.Initialisiere();
  ASSERT_EQ(m.GetZeilen().size(), 1u);
  EXPECT_EQ(m.GetAuswahl(), 0);
  // The entry row's code is a single blank, unlike the two characters of a typed code.
  EXPECT_EQ(m.Feld(M::kSchicht), " ");
  EXPECT_EQ(m.Feld(M::kDauer), "00:00");
  EXPECT_EQ(m.Feld(M::kWochen), "0");

  Zeile(m, "f", "6", "14", ":30", {"2", "2", "2", "2", "2", "0", "-1"});
  ASSERT_EQ(m.GetZeilen().size(), 2u);  // a code in the last row adds an entry row
  const M::CZeile& f = m.GetZeilen()[0];
  EXPECT_EQ(f[M::kSchicht], "F ");
  EXPECT_EQ(f[M::kBeginn], "06:00");
  EXPECT_EQ(f[M::kPause], "00:30");
  EXPECT_EQ(f[M::kDauer], "07:30");
  EXPECT_EQ(f[M::kMontag + 6], "-1");
  // A day with positive demand counts once here, however many people it needs: 5 x 7.5. The weekly
  // working time below multiplies by the demand and divides by the weeks: 10 x 7.5 / 4 = 18.75.
  // Sunday's -1 is kept as typed but lowers neither figure.
  EXPECT_EQ(m.GetBetriebszeit(), "37.50");
  EXPECT_EQ(m.GetWochenarbeitszeit(), "");  // no weeks
  Tippe(m, M::kWochen, "4");
  EXPECT_EQ(m.GetWochenarbeitszeit(), "18.75");

  // Leaving Sunday moved on to the entry row and wants the code field.
  EXPECT_EQ(m.GetAuswahl(), 1);
  EXPECT_EQ(m.NimmFokusWunsch(), M::kSchicht);
  EXPECT_EQ(m.Feld(M::kSchicht), " ");
  Zeile(m, "n", "22:00", "6:00", "0:30", {"1", "1", "1", "1", "1", "1", "1"});
  EXPECT_EQ(m.GetZeilen()[1][M::kDauer], "07:30");
  EXPECT_EQ(m.GetZeilen().size(), 3u);
  EXPECT_EQ(m.GetBetriebszeit(), "90.00");       // 37.5 + 7 x 7.5
  EXPECT_EQ(m.GetWochenarbeitszeit(), "31.88");  // (75 + 52.5) / 4
}

TEST_F(BedarfIstTest, CodeOfAnotherRowSelectsIt) {
  M m;
  m.Initialisiere();
  Zeile(m, "F", "6", "14", "0", {"1", "0", "0", "0", "0", "0", "0"});
  Zeile(m, "S", "14", "22", "0", {"1", "0", "0", "0", "0", "0", "0"});
  m.KlickeZeile(1);
  EXPECT_EQ(m.Feld(M::kSchicht), "S ");
  // The text is normalised before it is compared, so "f" finds row 0. The selection moves there,
  // and row 1 keeps its own code instead of becoming a second F.
  Tippe(m, M::kSchicht, "f");
  EXPECT_EQ(m.GetAuswahl(), 0);
  EXPECT_EQ(m.GetZeilen()[1][M::kSchicht], "S ");
  EXPECT_EQ(m.Feld(M::kBeginn), "06:00");

  // The same code again changes nothing.
  m.KlickeZeile(1);
  EXPECT_EQ(m.NimmFokusWunsch(), M::kSchicht);
  Tippe(m, M::kSchicht, "s");
  EXPECT_EQ(m.GetAuswahl(), 1);
  // Two shifts and the entry row: re-entering a row's own code appends nothing.
  EXPECT_EQ(m.GetZeilen().size(), 3u);
  // The list's focus goes on to the begin field.
  m.ListeFokus();
  EXPECT_EQ(m.NimmFokusWunsch(), M::kBeginn);
  // A focus wish is handed out once; the second request finds none.
  EXPECT_EQ(m.NimmFokusWunsch(), std::nullopt);
}

TEST_F(BedarfIstTest, ShiftsFromTheDocumentAreReadOnly) {
  CKelvaranDaten daten;
  CSchichttyp frueh(CSchichtZeit("F ", "Fr\xFChschicht", 6, 0, 14, 0, 0, 30));
  for (int t = 0; t < 5; ++t) frueh.SetBedarf(t, 2);
  daten.AddSchichttyp(frueh);
  // The page takes its number of weeks from the count of week rows, so blank rows are enough.
  daten.SetWochenZeilen(std::vector<CWochenZeile>(4));

  M m;
  // Loading comes before Initialisiere, which has to keep the loaded rows instead of starting with
  // a blank list.
  m.LadeAusDokument(daten);
  EXPECT_TRUE(m.IstAusDokument());
  m.Initialisiere();
  EXPECT_TRUE(m.IstSchreibgeschuetzt());
  // The entry row follows the document's shift even though the page is read-only.
  ASSERT_EQ(m.GetZeilen().size(), 2u);
  const M::CZeile erwartet = {"F ", "06:00", "14:00", "00:30", "07:30", "2", "2", "2", "2", "2", "0", "0"};
  EXPECT_EQ(m.GetZeilen()[0], erwartet);
  EXPECT_EQ(m.Feld(M::kWochen), "4");
  EXPECT_EQ(m.GetBetriebszeit(), "37.50");
  EXPECT_EQ(m.GetWochenarbeitszeit(), "18.75");
  // The number of weeks can still be changed on a read-only page, and the weekly time follows it:
  // 75 hours / 5 = 15.
  Tippe(m, M::kWochen, "5");
  EXPECT_EQ(m.GetWochenarbeitszeit(), "15.00");

  M leer;
  leer.LadeAusDokument(CKelvaranDaten());
  leer.Initialisiere();
  EXPECT_FALSE(leer.IstAusDokument());
  EXPECT_FALSE(leer.IstSchreibgeschuetzt());
}

TEST_F(BedarfIstTest, RowsBecomeShiftTypesWhenThePageIsLeft) {
  M m;
  m.Initialisiere();
  Zeile(m, "f", "6", "14", ":30", {"2", "2", "2", "2", "2", "0", "0"});
  m.BetreteFeld(M::kSchicht);
  m.Feld(M::kSchicht) = "n";  // still in the field when the page is left
  // Verlasse has to take over the text of the field that is still entered. N then becomes a shift
  // type of its own, while the blank entry row yields none, hence two types.
  m.Verlasse();
  ASSERT_EQ(m.GetSchichttypen().size(), 2u);
  const CSchichttyp& typ = m.GetSchichttypen()[0];
  EXPECT_EQ(typ.GetKurzbezeichnung(), "F ");
  EXPECT_EQ(typ.GetBeginn(), (CUhrzeit{6, 0}));
  EXPECT_EQ(typ.GetPause(), (CUhrzeit{0, 30}));
  EXPECT_EQ(typ.GetDauerText(), CSchichtZeit("F ", "", 6, 0, 14, 0, 0, 30).GetDauerText());
  EXPECT_EQ(typ.GetBedarf(4), 2);
  EXPECT_EQ(typ.GetBedarf(5), 0);
  EXPECT_EQ(m.GetSchichttypen()[1].GetKurzbezeichnung(), "N ");
}

TEST_F(BedarfIstTest, NeuAfterEditingLaterRows) {
  M m;
  m.Initialisiere();
  Zeile(m, "f", "6", "14", "0", {"1", "0", "0", "0", "0", "0", "1"});
  Zeile(m, "s", "14", "22", "0", {"1", "0", "0", "0", "0", "0", "0"});
  m.KlickeZeile(1);
  m.BetreteFeld(M::kBeginn);  // row 1 is the row under edit
  m.VerlasseFeld(M::kBeginn);
  // Neu shrinks the list to one row while row 1 was the last one edited; a remembered index of 1
  // would point past the end at the next edit.
  m.Neu();
  ASSERT_EQ(m.GetZeilen().size(), 1u);
  EXPECT_EQ(m.Feld(M::kWochen), "0");
  EXPECT_EQ(m.GetBetriebszeit(), "0.00");
  // The old row under edit is gone: the selected row takes the value.
  m.BetreteFeld(M::kEnde);
  m.Feld(M::kEnde) = "9";
  m.VerlasseFeld(M::kEnde);
  EXPECT_EQ(m.GetZeilen()[0][M::kEnde], "09:00");
  EXPECT_EQ(m.GetZeilen()[0][M::kDauer], "09:00");
}

TEST_F(BedarfIstTest, FileRestoresTheListCellByCell) {
  CTempFolder ordner;
  const auto pfad = ordner.Path() / "ist.BID";
  M m;
  m.Initialisiere();
  Zeile(m, "f", "6", "14", ":30", {"2", "2", "2", "2", "2", "0", "0"});
  Tippe(m, M::kWochen, "4");
  ASSERT_TRUE(m.SpeichereDatei(pfad));

  CBytes erwartet;
  // After the marker come the number of weeks and the number of rows, then twelve texts per row.
  // The entry row is written too, so one shift gives a row count of 2.
  erwartet.Text("BID01").I32(4).I32(2);
  for (const char* t : {"F ", "06:00", "14:00", "00:30", "07:30", "2", "2", "2", "2", "2", "0", "0",
                        " ",  "00:00", "00:00", "00:00", "00:00", "0", "0", "0", "0", "0", "0", "0"})
    erwartet.Text(t);
  EXPECT_EQ(ReadWholeFile(pfad), erwartet.s);

  M geladen;
  geladen.Initialisiere();
  ASSERT_TRUE(geladen.LadeDatei(pfad));
  EXPECT_EQ(geladen.GetZeilen(), m.GetZeilen());
  EXPECT_EQ(geladen.Feld(M::kWochen), "4");
  EXPECT_EQ(geladen.GetAuswahl(), 0);
  EXPECT_EQ(geladen.Feld(M::kSchicht), "F ");
  // The file holds no sums; this one is worked out again from the loaded cells.
  EXPECT_EQ(geladen.GetWochenarbeitszeit(), "18.75");

  // A file without rows gets an entry row.
  CBytes ohne;
  ohne.Text("BID01").I32(2).I32(0);
  // The temporary stream is closed at the end of the statement, so the bytes are written before
  // the load reads them.
  std::ofstream(ordner.Path() / "leer.BID", std::ios::binary) << ohne.s;
  ASSERT_TRUE(geladen.LadeDatei(ordner.Path() / "leer.BID"));
  ASSERT_EQ(geladen.GetZeilen().size(), 1u);
  EXPECT_EQ(geladen.GetZeilen()[0][M::kSchicht], " ");
  EXPECT_TRUE(m_prompt.GetMessages().empty());
}

TEST_F(BedarfIstTest, ForeignOrBrokenFilesChangeNothing) {
  CTempFolder ordner;
  M m;
  m.Initialisiere();
  Zeile(m, "f", "6", "14", ":30", {"2", "2", "2", "2", "2", "0", "0"});
  const auto zeilen = m.GetZeilen();

  CBytes bsd;
  bsd.Text("BSD01").Text("");
  CBytes kurz;
  // One row is announced, but the data ends after its first cell.
  kurz.Text("BID01").I32(1).I32(1).Text("F ");
  CBytes riesig;  // a row count the file cannot hold
  riesig.Text("BID01").I32(1).I32(0x7FFFFFFF);
  // A null message means that only the refusal and its single prompt are checked, not the wording.
  const std::pair<std::string, const char*> faelle[] = {
      {bsd.s, "Ung\xFCltiges Dateiformat."},
      {kurz.s, "Beim Lesen wurde unerwartet das Dateiende erreicht."},
      {riesig.s, nullptr},
  };
  for (const auto& [bytes, meldung] : faelle) {
    const auto pfad = ordner.Path() / "x.BID";
    std::ofstream(pfad, std::ios::binary) << bytes;
    const auto anzahl = m_prompt.GetMessages().size();
    // The prompt is answered from this queue during LadeDatei, so the answer has to be there
    // before the call.
    m_prompt.QueueAnswer(PromptAnswer::Ok);
    EXPECT_FALSE(m.LadeDatei(pfad));
    ASSERT_EQ(m_prompt.GetMessages().size(), anzahl + 1);
    if (meldung != nullptr) {
      EXPECT_EQ(m_prompt.GetMessages().back().text, meldung);
    }
    EXPECT_EQ(m_prompt.GetMessages().back().icon, PromptIcon::None);
    EXPECT_EQ(m_prompt.GetMessages().back().buttons, PromptButtons::Ok);
    // The marker, weeks and first cell of the short file are readable, yet none of it may reach
    // the list.
    EXPECT_EQ(m.GetZeilen(), zeilen);
  }
  const auto anzahl = m_prompt.GetMessages().size();
  EXPECT_FALSE(m.LadeDatei(ordner.Path() / "fehlt.BID"));
  EXPECT_EQ(m_prompt.GetMessages().size(), anzahl);

  m_prompt.QueueFile(ordner.Path() / "y.BID");
  m.OnSpeichern();
  ASSERT_EQ(m_prompt.GetFileRequests().size(), 1u);
  EXPECT_EQ(m_prompt.GetFileRequests()[0].defaultExtension, "BID");
  EXPECT_EQ(m_prompt.GetFileRequests()[0].filter, "BID-Datei (*.BID)|*.BID;*.bid|Alle Dateien (*.*)|*.*||");
  EXPECT_TRUE(m_prompt.GetFileRequests()[0].overwritePrompt);
  m_prompt.QueueFile(ordner.Path() / "y.BID");
  // The list is emptied first, so that equal rows afterwards can only come from the file.
  m.Neu();
  m.OnLaden();
  EXPECT_EQ(m.GetZeilen(), zeilen);
  // "Laden..." shows a file saved as ist.bid as well as IST.BID.
  ASSERT_EQ(m_prompt.GetFileRequests().size(), 2u);
  EXPECT_FALSE(m_prompt.GetFileRequests()[1].save);
  for (const char* name : {"ist.bid", "IST.BID"}) EXPECT_TRUE(FilterZeigt(m_prompt.GetFileRequests()[1].filter, name));
  EXPECT_FALSE(FilterZeigt(m_prompt.GetFileRequests()[1].filter, "soll.bsd"));
  std::filesystem::copy_file(ordner.Path() / "y.BID", ordner.Path() / "ist.bid");
  m.Neu();
  ASSERT_TRUE(m.LadeDatei(ordner.Path() / "ist.bid"));
  EXPECT_EQ(m.GetZeilen(), zeilen);
}

}  // namespace
