/*
 * Checks how holidays travel between raw bytes, files, the in-memory list and the editable table.
 * The two byte strings below serve as known records for the layout, load and failed-write cases,
 * and WriteAll puts them on disk. Liste builds a list in memory, while Eingabe builds the control
 * values that table edits take. The file cases each work in their own CTempFolder. The table cases
 * turn a list into rows, edit them by index and finally hand them back through Uebernehme.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "ArchiveException.h"
#include "FeiertagListe.h"
#include "FeiertagTabelle.h"
#include "TempFolder.h"

namespace {

using namespace std::string_literals;

// "Neujahr" on 1 January of every year, as the file holds it.
const std::string kNeujahrBytes = "\x01\x00\x01\x00\x00\x00\x07\x00\x00\x00Neujahr"s;
// "Tag der Deutschen Einheit" on 3 October 2024.
const std::string kEinheitBytes = "\x03\x00\x0A\x00\xE8\x07\x19\x00\x00\x00Tag der Deutschen Einheit"s;

void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
  // The temporary stream is destroyed at the semicolon, which flushes and closes the file, so a
  // caller can load it at once. Binary mode keeps the bytes as given.
  std::ofstream(path, std::ios::binary) << bytes;
}

CFeiertagListe Liste(std::initializer_list<CFeiertag> feiertage) {
  CFeiertagListe liste;
  for (const CFeiertag& f : feiertage) liste.Add(f);
  return liste;
}

TEST(FeiertagDatei, NeujahrRecordHasTheFileLayout) {
  // Day, month and year take two bytes each, low byte first, then come a four-byte name length and
  // the name without a terminator. For 2024 that is E8 07, and 19 hex is the 25 characters of the
  // second name.
  const CFeiertagListe liste = Liste({{1, 1, 0, "Neujahr"}, {3, 10, 2024, "Tag der Deutschen Einheit"}});
  EXPECT_EQ(liste.GetDateiBytes(), kNeujahrBytes + kEinheitBytes);
}

TEST(FeiertagDatei, RoundTripsByteExactlyThroughTheFile) {
  CTempFolder folder;
  const auto path = folder.Path() / "Turnora.cal";
  // Umlauts stay Windows-1252 bytes.
  const std::string bytes = kNeujahrBytes + kEinheitBytes + "\x1F\x00\x0C\x00\x00\x00\x09\x00\x00\x00Silvester"s +
                            "\x01\x00\x05\x00\x00\x00\x0B\x00\x00\x00Maifeiertag"s +
                            "\x06\x00\x01\x00\x00\x00\x0E\x00\x00\x00Heilige K\xF6nige"s;
  WriteAll(path, bytes);
  CFeiertagListe liste;
  ASSERT_TRUE(liste.Lade(path));
  ASSERT_EQ(liste.GetSize(), 5u);
  EXPECT_EQ(liste[0], CFeiertag(1, 1, 0, "Neujahr"));
  EXPECT_EQ(liste[4].GetName(), "Heilige K\xF6nige");
  // With the old file gone, the bytes compared below can come from Speichere alone and not from
  // WriteAll.
  std::filesystem::remove(path);
  liste.Speichere(path);
  EXPECT_EQ(ReadWholeFile(path), bytes);
}

TEST(FeiertagDatei, LoadingStopsAtTheFirstRecordThatDoesNotFit) {
  const struct {
    const char* name;
    // A std::string and not a C string, because the records contain zero bytes that would end a C
    // string early. The s suffix on the literals keeps those zeros.
    std::string bytes;
    std::size_t expected;
  } cases[] = {
      {"empty", "", 0},
      {"cut in the head", kNeujahrBytes + "\x03\x00\x0A"s, 1},
      {"name runs past the end", kNeujahrBytes + kEinheitBytes.substr(0, kEinheitBytes.size() - 1), 1},
      {"negative length", "\x01\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF"s + kNeujahrBytes, 0},
      {"huge length", kNeujahrBytes + "\x01\x00\x01\x00\x00\x00\xFF\xFF\xFF\x7F"s + "abc", 1},
      {"empty name", "\x01\x00\x01\x00\x00\x00\x00\x00\x00\x00"s + kNeujahrBytes, 2},
  };
  // Loading does not look for a later good record: after the negative length a complete Neujahr
  // follows, yet 0 entries are expected. A name length of 0 does fit, so that record counts and
  // reading goes on to the second.
  for (const auto& c : cases) {
    CFeiertagListe liste;
    // This entry must be gone after LeseBytes, even when nothing could be read; otherwise each
    // count would be one too high.
    liste.Add({9, 9, 9, "alt"});
    liste.LeseBytes(c.bytes);
    EXPECT_EQ(liste.GetSize(), c.expected) << c.name;
    // The "empty name" case also expects entries, but its first record is the nameless one, so the
    // name check applies just to input that begins with Neujahr.
    if (c.expected > 0 && c.bytes.starts_with(kNeujahrBytes)) {
      EXPECT_EQ(liste[0].GetName(), "Neujahr") << c.name;
    }
  }
}

TEST(FeiertagDatei, MissingFileGivesAnEmptyList) {
  CTempFolder folder;
  CFeiertagListe liste;
  liste.Add({1, 1, 0, "Neujahr"});
  EXPECT_FALSE(liste.Lade(folder.Path() / "fehlt.cal"));
  EXPECT_EQ(liste.GetSize(), 0u);
  // The entry added above would match this date, so the answer shows that the failed load dropped
  // it.
  EXPECT_FALSE(liste.IstFeiertag(CTimeValue::FromLocal(2024, 1, 1, 12, 0)));
}

TEST(FeiertagDatei, FailedWriteKeepsTheOldFile) {
  CTempFolder folder;
  const auto path = folder.Path() / "Turnora.cal";
  WriteAll(path, kNeujahrBytes);
  // The folder loses its write permission while the file keeps its own. A save that overwrote the
  // file in place would still succeed here and miss the expected exception.
  std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const CFeiertagListe liste = Liste({{24, 12, 0, "Heiligabend"}});
  if (::access(folder.Path().c_str(), W_OK) != 0) {  // root writes anyway
    EXPECT_THROW(liste.Speichere(path), CArchiveException);
    EXPECT_EQ(ReadWholeFile(path), kNeujahrBytes);
  }
  // With write permission back, the last save can fail only because the subfolder "kein" does not
  // exist.
  std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
  EXPECT_THROW(liste.Speichere(folder.Path() / "kein" / "Ordner.cal"), CArchiveException);
}

TEST(FeiertagDatei, PathBesideTheProgram) {
  // A program name without an extension gets .cal appended; in the next line .exe is replaced by
  // it.
  EXPECT_EQ(CFeiertagListe::DateiPfad("/opt/turnora/bin/Turnora"), "/opt/turnora/bin/Turnora.cal");
  EXPECT_EQ(CFeiertagListe::DateiPfad("/opt/bin/Turnora.exe"), "/opt/bin/Turnora.cal");
}

TEST(Feiertag, DateTextAndMatching) {
  // Year 0 marks a holiday that recurs every year. The text still shows it as four digits, 0000.
  const CFeiertag jaehrlich(1, 5, 0, "Maifeiertag");
  const CFeiertag einmalig(3, 10, 2024, "Einheit");
  EXPECT_EQ(jaehrlich.GetDatumText(), "01.05.0000");
  EXPECT_EQ(einmalig.GetDatumText(), "03.10.2024");
  EXPECT_TRUE(jaehrlich.IstDatum(CTimeValue::FromLocal(1999, 5, 1, 0, 0)));
  // The time of day plays no part in the match: 00:00 and 23:59 both belong to 1 May.
  EXPECT_TRUE(jaehrlich.IstDatum(CTimeValue::FromLocal(2031, 5, 1, 23, 59)));
  EXPECT_FALSE(jaehrlich.IstDatum(CTimeValue::FromLocal(2031, 5, 2, 0, 0)));
  EXPECT_TRUE(einmalig.IstDatum(CTimeValue::FromLocal(2024, 10, 3, 8, 0)));
  EXPECT_FALSE(einmalig.IstDatum(CTimeValue::FromLocal(2025, 10, 3, 8, 0)));
  const CFeiertagListe liste = Liste({jaehrlich, einmalig});
  EXPECT_TRUE(liste.IstFeiertag(CTimeValue::FromLocal(2025, 5, 1, 10, 0)));
  EXPECT_FALSE(liste.IstFeiertag(CTimeValue::FromLocal(2025, 10, 3, 10, 0)));
}

// The order is year, month, day, the reverse of CFeiertag's day, month, year. With jedesJahr set
// the table drops the year: 1 May 2024 becomes "01.05.0000".
CFeiertagTabelle::Eingabe Eingabe(int jahr, int monat, int tag, bool jedesJahr, const char* name) {
  return {CCivilDate(jahr, monat, tag), jedesJahr, name};
}

TEST(FeiertagTabelle, EditsActAtTheSelectedRowOrTheFirst) {
  CFeiertagTabelle t(Liste({{1, 1, 0, "Neujahr"}, {25, 12, 0, "Weihnachten"}}));
  const long keine = -1;
  // Without a selection a new row goes to the top; with one, before it.
  EXPECT_EQ(t.Hinzu(CFeiertagTabelle::ZeilenIndex(keine), Eingabe(2024, 10, 3, false, "Einheit")), 0u);
  // Row 2 is Weihnachten by now, since Einheit was put above Neujahr, so Mai lands between those
  // two.
  EXPECT_EQ(t.Hinzu(CFeiertagTabelle::ZeilenIndex(2), Eingabe(2024, 5, 1, true, "Mai")), 2u);
  using Z = CFeiertagTabelle::Zeile;
  EXPECT_EQ(
      t.GetZeilen(),
      (std::vector<Z>{
          {"03.10.2024", "Einheit"}, {"01.01.0000", "Neujahr"}, {"01.05.0000", "Mai"}, {"25.12.0000", "Weihnachten"}}));
  EXPECT_TRUE(t.Anpassen(CFeiertagTabelle::ZeilenIndex(keine), Eingabe(2025, 10, 3, false, "Einheit 25")));
  EXPECT_EQ(t.GetZeilen()[0], (Z{"03.10.2025", "Einheit 25"}));
  EXPECT_TRUE(t.Entfernen(CFeiertagTabelle::ZeilenIndex(keine)));
  EXPECT_EQ(t.GetZeilen()[0].name, "Neujahr");
  // Three rows are left, so index 7 names none. Removing and changing refuse it, whereas Hinzu
  // below accepts an index past the end.
  EXPECT_FALSE(t.Entfernen(7));
  EXPECT_FALSE(t.Anpassen(7, Eingabe(2025, 1, 1, false, "x")));

  CFeiertagTabelle leer;
  EXPECT_FALSE(leer.Entfernen(0));
  EXPECT_FALSE(leer.Anpassen(0, Eingabe(2025, 1, 1, false, "x")));
  EXPECT_EQ(leer.Hinzu(5, Eingabe(2025, 1, 1, false, "x")), 0u);  // past the end: appended
}

TEST(FeiertagTabelle, SelectedRowStaysSelectedAfterHinzu) {
  CFeiertagTabelle t(Liste({{1, 1, 0, "A"}, {2, 1, 0, "B"}, {3, 1, 0, "C"}}));
  long auswahl = 2;
  for (const char* name : {"neu1", "neu2"}) {
    t.Hinzu(CFeiertagTabelle::ZeilenIndex(auswahl), Eingabe(2025, 6, 1, false, name));
    // The new row takes the selected index and pushes C down by one, so the selection has to grow
    // with it: 2, then 3, then 4. Without this step neu2 would end up above neu1.
    auswahl = CFeiertagTabelle::AuswahlNachHinzu(auswahl);
    EXPECT_EQ(t.GetZeilen()[static_cast<std::size_t>(auswahl)].name, "C");
  }
  std::vector<std::string> namen;
  for (const auto& z : t.GetZeilen()) namen.push_back(z.name);
  EXPECT_EQ(namen, (std::vector<std::string>{"A", "B", "neu1", "neu2", "C"}));
  // Without a selection each new row goes to the top and none is selected.
  EXPECT_EQ(CFeiertagTabelle::AuswahlNachHinzu(-1), -1);
}

TEST(FeiertagTabelle, SelectionFillsTheControls) {
  CFeiertagTabelle t(
      Liste({{1, 5, 0, "Mai"}, {3, 10, 2024, "Einheit"}, {29, 2, 0, "Schalttag"}, {7, 13, 2024, "kaputt"}}));
  const CCivilDate heute(2025, 6, 15);
  auto e = t.FuerAuswahl(0, heute);
  EXPECT_TRUE(e.jedesJahr);
  EXPECT_EQ(e.datum, CCivilDate(2025, 5, 1));  // a yearly holiday in the current year
  EXPECT_EQ(e.name, "Mai");
  e = t.FuerAuswahl(1, heute);
  EXPECT_FALSE(e.jedesJahr);
  EXPECT_EQ(e.datum, CCivilDate(2024, 10, 3));
  // 29 February does not exist in 2025 and falls back to the 28th; in the leap year 2028 it stays.
  EXPECT_EQ(t.FuerAuswahl(2, heute).datum, CCivilDate(2025, 2, 28));
  EXPECT_EQ(t.FuerAuswahl(2, CCivilDate(2028, 1, 1)).datum, CCivilDate(2028, 2, 29));
  // Month 13 gives no valid date, so the control shows today instead.
  EXPECT_EQ(t.FuerAuswahl(3, heute).datum, heute);
}

TEST(FeiertagTabelle, ConfirmingReplacesTheListInRowOrder) {
  CFeiertagListe liste = Liste({{1, 1, 0, "Neujahr"}});
  CFeiertagTabelle t(liste);
  // Index 1 is the end of the one-row table, so Silvester is appended; index 0 then puts
  // Karfreitag at the top.
  t.Hinzu(1, Eingabe(2026, 12, 31, true, "Silvester"));
  t.Hinzu(0, Eingabe(2026, 4, 3, false, "Karfreitag"));
  t.Uebernehme(liste);
  ASSERT_EQ(liste.GetSize(), 3u);
  EXPECT_EQ(liste[0], CFeiertag(3, 4, 2026, "Karfreitag"));
  EXPECT_EQ(liste[1], CFeiertag(1, 1, 0, "Neujahr"));
  EXPECT_EQ(liste[2], CFeiertag(31, 12, 0, "Silvester"));
  // Parts missing from the date text become 0: "7." gives day 7, month 0 and year 0.
  EXPECT_EQ(CFeiertagTabelle::ParseZeile({"7.", "x"}), CFeiertag(7, 0, 0, "x"));
}

}  // namespace
