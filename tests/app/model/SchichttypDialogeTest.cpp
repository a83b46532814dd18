// The rules of the shift-type dialogs: time fields normalised on leaving,
// the duration, the description from the short name, the OK check and the
// rows of the shift-type list.

#include <gtest/gtest.h>

#include "MemoryProfile.h"
#include "Schichttyp.h"
#include "SchichttypEingabe.h"
#include "SchichttypenListe.h"
#include "ScriptedPrompt.h"

namespace {

using Feld = CSchichttypEingabe::Feld;

// A single hour digit is filled on the left, a single minute digit on the right: "8:3" is 08:30,
// not 08:03. Without a colon the first two characters are the hours and the third is passed over,
// so "830" gives 83:00 and "1234567" gives 12:45. Text without digits gives 00:00, and 25:70 stays
// as it is.
TEST(SchichttypEingabe, NormalisesATimeText) {
  const struct {
    const char* text;
    const char* normiert;
  } faelle[] = {
      {"8", "08:00"},     {"8:3", "08:30"},     {"830", "83:00"},   {"", "00:00"},      {":", "00:00"},
      {":5", "00:50"},    {"7:", "07:00"},      {"06:15", "06:15"}, {"6:15", "06:15"},  {"06:150", "06:15"},
      {"25:70", "25:70"}, {"1234567", "12:45"}, {"ab", "00:00"},    {"1:2:3", "01:02"}, {"0", "00:00"},
  };
  for (const auto& fall : faelle) {
    EXPECT_EQ(CSchichttypEingabe::NormiereZeit(fall.text), fall.normiert) << fall.text;
  }
}

// The result is end minus begin minus pause, modulo 24 hours. 08:00 to 08:30 with an hour's pause
// is -30 minutes and reads 23:30; 25:70 to 26:00 is 1560 - 1570 = -10 minutes and reads 23:50.
// CSchichtZeit differs here and stops at zero.
TEST(SchichttypEingabe, DurationAcrossMidnightAndWithPause) {
  const struct {
    const char *beginn, *ende, *pause, *dauer;
  } faelle[] = {
      {"06:00", "14:00", "00:30", "07:30"}, {"22:00", "06:00", "00:30", "07:30"}, {"00:00", "00:00", "00:00", "00:00"},
      {"14:45", "22:15", "00:45", "06:45"}, {"08:00", "08:30", "01:00", "23:30"}, {"25:70", "26:00", "00:00", "23:50"},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(CSchichttypEingabe::DauerText(f.beginn, f.ende, f.pause), f.dauer) << f.beginn << "-" << f.ende;
  }
}

TEST(SchichttypEingabe, LeavingTimeFieldsFillsTheDurationOnceBeginAndEndAreThere) {
  CSchichttypEingabe e;
  EXPECT_EQ(e.Text(Feld::kPause), "00:00");
  e.Text(Feld::kBeginn) = "22";
  // Assigning through Text only fills the field, like typing. Normalising and the duration come
  // with VerlasseFeld.
  e.VerlasseFeld(Feld::kBeginn);
  EXPECT_EQ(e.Text(Feld::kBeginn), "22:00");
  EXPECT_EQ(e.Text(Feld::kDauer), "");  // no end yet
  e.Text(Feld::kEnde) = "6";
  e.VerlasseFeld(Feld::kEnde);
  EXPECT_EQ(e.Text(Feld::kEnde), "06:00");
  // 22:00 to 06:00 with the initial pause of 00:00.
  EXPECT_EQ(e.Text(Feld::kDauer), "08:00");
  e.Text(Feld::kPause) = "0:3";
  e.VerlasseFeld(Feld::kPause);
  EXPECT_EQ(e.Text(Feld::kPause), "00:30");
  EXPECT_EQ(e.Text(Feld::kDauer), "07:30");
  // An emptied pause reads as 00:00.
  e.Text(Feld::kPause) = "";
  e.VerlasseFeld(Feld::kPause);
  EXPECT_EQ(e.Text(Feld::kPause), "00:00");
  EXPECT_EQ(e.Text(Feld::kDauer), "08:00");
}

TEST(SchichttypEingabe, DescriptionFromTheFirstLetterOnlyWhenEmpty) {
  const struct {
    const char *kurz, *beschreibung;
  } faelle[] = {{"F", "Fr\xFChschicht"}, {"N2", "Nachtschicht"}, {"S", "Sp\xE4tschicht"}, {"M", ""}, {"", ""}};
  // Only the first letter counts, so N2 is a night shift too. A letter without a known description
  // leaves the field empty.
  for (const auto& f : faelle) {
    CSchichttypEingabe e;
    e.Text(Feld::kKurz) = f.kurz;
    e.VerlasseFeld(Feld::kKurz);
    EXPECT_EQ(e.Text(Feld::kBeschreibung), f.beschreibung) << f.kurz;
  }
  CSchichttypEingabe e;
  e.Text(Feld::kKurz) = "F";
  e.Text(Feld::kBeschreibung) = "Eigene";
  e.VerlasseFeld(Feld::kKurz);
  EXPECT_EQ(e.Text(Feld::kBeschreibung), "Eigene");
}

TEST(SchichttypEingabe, OkNeedsShortNameBeginEndAndPause) {
  CMemoryProfile profil;
  CProfileScope scope(profil);
  // Collects the messages of Bestaetige and answers them from a queue, so one answer is queued
  // before each refused call.
  CScriptedPrompt prompt;
  const struct {
    const char *kurz, *beginn, *ende, *pause;
  } unvollstaendig[] = {{"", "06:00", "14:00", "00:00"},
                        {"F", "", "14:00", "00:00"},
                        {"F", "06:00", "", "00:00"},
                        {"F", "06:00", "14:00", ""}};
  for (const auto& f : unvollstaendig) {
    CSchichttypEingabe e;
    e.Text(Feld::kKurz) = f.kurz;
    e.Text(Feld::kBeginn) = f.beginn;
    e.Text(Feld::kEnde) = f.ende;
    // The fields are set but not left, so an empty pause stays empty. VerlasseFeld would turn it
    // into 00:00, and the check would find nothing missing.
    e.Text(Feld::kPause) = f.pause;
    prompt.QueueAnswer(PromptAnswer::Ok);
    EXPECT_FALSE(e.Bestaetige());
    // A refusal keeps the short name as typed, without the added blank.
    EXPECT_EQ(e.Text(Feld::kKurz), f.kurz);
    ASSERT_FALSE(prompt.GetMessages().empty());
    EXPECT_EQ(prompt.GetMessages().back().text, CSchichttypEingabe::kMeldungUnvollstaendig);
    EXPECT_EQ(prompt.GetMessages().back().icon, PromptIcon::Stop);
  }
  EXPECT_EQ(prompt.GetMessages().size(), 4u);

  // The description may stay empty; a one-letter short name gets a blank.
  CSchichttypEingabe e;
  e.Text(Feld::kKurz) = "F";
  e.Text(Feld::kBeginn) = "06:00";
  e.Text(Feld::kEnde) = "14:15";
  e.Text(Feld::kPause) = "00:30";
  // The blank is added here, so ErzeugeSchichttyp called afterwards gets the two-character name.
  EXPECT_TRUE(e.Bestaetige());
  EXPECT_EQ(e.Text(Feld::kKurz), "F ");
  const CSchichttyp typ = e.ErzeugeSchichttyp();
  EXPECT_EQ(typ.GetKurzbezeichnung(), "F ");
  EXPECT_EQ(typ.GetBeschreibung(), "");
  EXPECT_EQ(typ.GetBeginn(), (CUhrzeit{6, 0}));
  EXPECT_EQ(typ.GetEnde(), (CUhrzeit{14, 15}));
  EXPECT_EQ(typ.GetPause(), (CUhrzeit{0, 30}));
  for (int d = 0; d < 7; ++d) EXPECT_EQ(typ.GetBedarf(d), 0);
  // Still four: a successful check shows no message.
  EXPECT_EQ(prompt.GetMessages().size(), 4u);
}

TEST(SchichttypEingabe, TimesAreNotValidated) {
  CSchichttypEingabe e;
  e.Text(Feld::kKurz) = "XX";
  e.Text(Feld::kBeginn) = "25:70";
  e.VerlasseFeld(Feld::kBeginn);
  e.Text(Feld::kEnde) = "830";
  e.VerlasseFeld(Feld::kEnde);
  ASSERT_TRUE(e.Bestaetige());
  const CSchichttyp typ = e.ErzeugeSchichttyp();
  // Neither leaving the field nor OK checks the range, so the created type carries 70 minutes and
  // hour 83.
  EXPECT_EQ(typ.GetBeginn(), (CUhrzeit{25, 70}));
  EXPECT_EQ(typ.GetEnde(), (CUhrzeit{83, 0}));
}

TEST(SchichttypenListe, RowsSortedByShortNameWithTheirTexts) {
  std::vector<CSchichttyp> typen = {CSchichttyp(CSchichtZeit("SP", "Sp\xE4t", 14, 0, 22, 0, 0, 15)),
                                    CSchichttyp(CSchichtZeit("FR", "Fr\xFCh", 6, 5, 14, 0, 0, 30)),
                                    CSchichttyp(CSchichtZeit("NA", "Nacht", 22, 0, 6, 0, 1, 0))};
  CSchichttypenListe liste(typen);
  using Zeile = CSchichttypenListe::Zeile;
  ASSERT_EQ(liste.GetZeilen().size(), 3u);
  // The duration is net of the pause: 06:05 to 14:00 is 7:55, less 0:30 gives 07:25.
  EXPECT_EQ(liste.GetZeilen()[0], (Zeile{"FR", "Fr\xFCh", "06:05", "14:00", "00:30", "07:25"}));
  EXPECT_EQ(liste.GetZeilen()[1], (Zeile{"NA", "Nacht", "22:00", "06:00", "01:00", "07:00"}));
  EXPECT_EQ(liste.GetZeilen()[2], (Zeile{"SP", "Sp\xE4t", "14:00", "22:00", "00:15", "07:45"}));

  // A new row goes to its place; a second row of an existing name after it.
  EXPECT_EQ(liste.Hinzu(CSchichttyp(CSchichtZeit("F ", "", 5, 0, 13, 0, 0, 0))), 0u);
  // "F ", FR, NA and SP now hold places 0 to 3. The second NA goes behind the first to place 3 and
  // moves SP to 4, which leaves 5 for ZZ.
  EXPECT_EQ(liste.Hinzu(CSchichttyp(CSchichtZeit("NA", "Zweite", 21, 0, 5, 0, 0, 0))), 3u);
  EXPECT_EQ(liste.Hinzu(CSchichttyp(CSchichtZeit("ZZ", "", 0, 0, 0, 0, 0, 0))), 5u);
  EXPECT_EQ(liste.GetZeilen()[2][1], "Nacht");
  EXPECT_EQ(liste.GetZeilen()[3][1], "Zweite");
  // Headings follow the order of a row's fields, with the duration at 5.
  EXPECT_EQ(CSchichttypenListe::Spaltenkoepfe()[5], std::string("Schichtdauer"));
}

}  // namespace
