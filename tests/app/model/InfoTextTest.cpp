/*
 * Checks how CInfoText parses a control line and loads numbered text files from a folder. Schreibe
 * puts exact bytes into a CTempFolder, and Lade then fills the size, the text and a message that
 * the tests compare. One info object serves several loads, so a later load must replace the
 * earlier result.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "InfoText.h"
#include "TempFolder.h"

namespace {

void Schreibe(const std::filesystem::path& pfad, const std::string& inhalt) {
  // Binary mode keeps the \r\n pairs as given, and the temporary stream closes at the end of the
  // statement, before Lade reads.
  std::ofstream(pfad, std::ios::binary) << inhalt;
}

}  // namespace

TEST(InfoText, ControlLine) {
  struct CFall {
    const char* zeile;
    int spalten;
    int zeilen;
    bool gueltig;
  };
  // Without a separator the line is invalid but its number still counts: 40 gives 40 columns, 1
  // row and false. Small values rise to 5 and 1, large ones fall to 200 and 60.
  const CFall faelle[] = {
      {"40;6", 40, 6, true},     {"40,6", 40, 6, true},   {"3,0", 5, 1, true}, {"40", 40, 1, false},
      {" 12 ; 3x", 12, 3, true}, {"x;y", 5, 1, true},     {"", 5, 1, false},   {"9999;9999", 200, 60, true},
      {"-4,-2", 5, 1, true},     {"20;4,9", 20, 4, true},
  };
  for (const CFall& fall : faelle) {
    SCOPED_TRACE(fall.zeile);
    int spalten = -1, zeilen = -1;
    EXPECT_EQ(CInfoText::LeseSteuerzeile(fall.zeile, spalten, zeilen), fall.gueltig);
    EXPECT_EQ(spalten, fall.spalten);
    EXPECT_EQ(zeilen, fall.zeilen);
  }
}

TEST(InfoText, ReadsTheFileBesideTheProgram) {
  CTempFolder ordner;
  EXPECT_EQ(CInfoText::Pfad(ordner.Path(), 7), ordner.Path() / "info007.txt");
  Schreibe(ordner.Path() / "info001.txt",
           "\xEF\xBB\xBF"
           "40;6\r\nErste Zeile\r\n\r\nDritte \xFC\r\n");
  CInfoText info;
  std::string meldung;
  ASSERT_EQ(info.Lade(ordner.Path(), 1, meldung), CInfoText::Ergebnis::Gelesen);
  EXPECT_EQ(meldung, "");
  EXPECT_EQ(info.spalten, 40);
  EXPECT_EQ(info.zeilen, 6);
  EXPECT_EQ(info.text, "Erste Zeile\r\rDritte \xFC");

  Schreibe(ordner.Path() / "info002.txt", "40\nText");
  ASSERT_EQ(info.Lade(ordner.Path(), 2, meldung), CInfoText::Ergebnis::Gelesen);
  EXPECT_EQ(meldung, "Fehler in Steuerzeile der Infodatei " + (ordner.Path() / "info002.txt").string());
  EXPECT_EQ(info.spalten, 40);
  EXPECT_EQ(info.zeilen, 1);
  EXPECT_EQ(info.text, "Text");

  Schreibe(ordner.Path() / "info003.txt", "10,2\n");
  ASSERT_EQ(info.Lade(ordner.Path(), 3, meldung), CInfoText::Ergebnis::Gelesen);
  EXPECT_EQ(info.text, "");

  EXPECT_EQ(info.Lade(ordner.Path(), 4, meldung), CInfoText::Ergebnis::Fehlt);
  EXPECT_EQ(info.Lade(ordner.Path(), 0, meldung), CInfoText::Ergebnis::Fehlt);
  EXPECT_EQ(meldung, "");
}
