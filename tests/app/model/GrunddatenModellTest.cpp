/*
 * Drives the model behind a page of shift types as a window would: enter a field, change its text,
 * leave it. The model keeps a full list and a window of visible rows onto it. Typed text stays in
 * Felder until SpeichereZeilen checks the focused field, drops rows without a code and writes the
 * rest to the list, whose codes the helper Codes returns. Menu commands need OeffneMenue first,
 * which picks the row that FuehreAus then acts on. Requests to move the focus wait in the model
 * until NimmFokusWunsch fetches them.
 */
#include <gtest/gtest.h>

#include "GrunddatenModell.h"
#include "WizardTestDaten.h"

namespace {

using M = CGrunddatenModell;
using Codes_t = std::vector<std::string>;

// Builds a model with one row per code, each from 6:00 to 14:00. Initialisiere comes after the
// rows have been added, so that the visible fields show them.
CGrunddatenModell MitCodes(const Codes_t& codes) {
  CGrunddatenModell m;
  for (const std::string& c : codes) m.AddZeile(Typ(c, 6, 0, 14, 0));
  m.Initialisiere();
  return m;
}

// perTaste: the field is left by Tab (else by a click elsewhere).
void Tippe(CGrunddatenModell& m, int zeile, int feld, const std::string& text, bool perTaste = false) {
  // Entering comes first because the model tracks which field has the focus. The text is then
  // replaced as typing would do it, and leaving the field triggers the check.
  m.BetreteFeld(zeile, feld);
  m.Felder(zeile).text[static_cast<std::size_t>(feld)] = text;
  m.VerlasseFeld(zeile, feld, perTaste);
}

// A code as typed, and the code and description expected once the field is left. An empty kurz
// means that the code is refused.
struct CKurzFall {
  const char* eingabe;
  const char* kurz;
  const char* beschreibung;
};

}  // namespace

TEST(GrunddatenModell, CodeCheckNormalisesRefusesAndGivesTheDefaultDescription) {
  const CKurzFall faelle[] = {
      {"f", "F ", "Fr\xFChschicht"},
      {"F12", "F1", "Fr\xFChschicht"},
      {"m2", "M2", "Fr\xFChschicht"},
      {"n", "N ", "Nachtschicht"},
      {"T1", "T1", "Sp\xE4tschicht"},
      {"s3", "S3", "Sp\xE4tschicht"},
      {"X1", "X1", ""},
      {"Y ", "Y ", ""},
      {"Z1", "", ""},
      {"1F", "", ""},
      {"FF", "", ""},
      {" 1", "", ""},
      {"*", "", ""},
      {"0", "", ""},
      {"", "", ""},
      {"\xC4"
       "1",
       "", ""},
  };
  for (const CKurzFall& fall : faelle) {
    // Small letters become capitals, a single letter is padded with a blank and surplus characters
    // are cut off: "F12" gives "F1". A digit in front, a second letter, an umlaut and the letter Z
    // are refused. The first letter selects the default description; X and Y have none.
    SCOPED_TRACE(fall.eingabe);
    CGrunddatenModell m = MitCodes({});
    Tippe(m, 0, M::kKurz, fall.eingabe, true);
    const bool gueltig = *fall.kurz != '\0';
    EXPECT_EQ(m.Felder(0).text[M::kKurz], fall.kurz);
    EXPECT_EQ(m.Felder(0).text[M::kBeschreibung], fall.beschreibung);
    EXPECT_EQ(m.Felder(0).aktiv, gueltig);
    // An accepted code turns the entry row into a row that counts; a refused one leaves the model
    // without rows.
    EXPECT_EQ(m.GetAngezeigteZeilen(), gueltig ? 1 : 0);
    const auto fokus = m.NimmFokusWunsch();
    ASSERT_EQ(fokus.has_value(), gueltig);
    if (gueltig) {
      EXPECT_EQ(*fokus, (CFeldPos{0, M::kBeschreibung}));
      EXPECT_EQ(m.Felder(0).text[M::kZeit], "00");
    }
  }
}

TEST(GrunddatenModell, OnlyTabOrEnterSendTheFocusOnToTheDescription) {
  // Left by a click elsewhere: checked alike, but the focus stays where the
  // planner clicked.
  CGrunddatenModell m = MitCodes({"A1", "B1"});
  // Row 2 is the empty entry row below A1 and B1, so an accepted code there adds a third row.
  Tippe(m, 2, M::kKurz, "s");
  EXPECT_EQ(m.Felder(2).text[M::kKurz], "S ");
  EXPECT_EQ(m.Felder(2).text[M::kBeschreibung], "Sp\xE4tschicht");
  EXPECT_TRUE(m.Felder(2).aktiv);
  EXPECT_EQ(m.GetAngezeigteZeilen(), 3);
  EXPECT_FALSE(m.NimmFokusWunsch().has_value());
  Tippe(m, 0, M::kKurz, "A2");
  EXPECT_FALSE(m.NimmFokusWunsch().has_value());
  Tippe(m, 0, M::kKurz, "A3", true);
  EXPECT_EQ(m.NimmFokusWunsch(), (CFeldPos{0, M::kBeschreibung}));

  // Enter checks the code and sends the focus on; the field is checked again
  // by the next store, as it still has the focus.
  m.BetreteFeld(1, M::kKurz);
  m.Felder(1).text[M::kKurz] = "n";
  m.BestaetigeFeld(1, M::kKurz);
  EXPECT_EQ(m.Felder(1).text[M::kKurz], "N ");
  EXPECT_EQ(m.NimmFokusWunsch(), (CFeldPos{1, M::kBeschreibung}));
  // BestaetigeFeld did not take the focus away, so this text needs no new BetreteFeld. The store
  // below checks it, empties the refused code and thereby drops the row: A3 and S remain.
  m.Felder(1).text[M::kKurz] = "Z9";
  m.SpeichereZeilen();
  EXPECT_EQ(Codes(m), (Codes_t{"A3", "S "}));
  // A refused code keeps the focus in its field.
  m.BetreteFeld(1, M::kKurz);
  m.Felder(1).text[M::kKurz] = "1x";
  m.BestaetigeFeld(1, M::kKurz);
  EXPECT_EQ(m.Felder(1).text[M::kKurz], "");
  EXPECT_FALSE(m.NimmFokusWunsch().has_value());

  // A row command while a code field has the focus checks it without
  // moving the focus to the description.
  CGrunddatenModell n = MitCodes({"A1", "B1"});
  n.BetreteFeld(0, M::kKurz);
  n.Felder(0).text[M::kKurz] = "c1";
  M::CMenueZustand z;
  // Opening the menu on row 1 completes the check of row 0, so "c1" is already C1 when the command
  // runs.
  ASSERT_TRUE(n.OeffneMenue(1, z));
  EXPECT_FALSE(n.NimmFokusWunsch().has_value());
  n.FuehreAus(M::Befehl::NachOben);
  EXPECT_EQ(Codes(n), (Codes_t{"B1", "C1"}));
  // The wish names the clicked position, row 1, although B1 itself has moved up to row 0.
  EXPECT_EQ(n.NimmFokusWunsch(), (CFeldPos{1, M::kKurz}));
}

TEST(GrunddatenModell, DescriptionAlreadyEnteredIsKept) {
  CGrunddatenModell m = MitCodes({});
  // The default description fills an empty field and must not replace text that is already there.
  m.Felder(0).text[M::kBeschreibung] = "Rufbereitschaft";
  Tippe(m, 0, M::kKurz, "f1");
  EXPECT_EQ(m.Felder(0).text[M::kBeschreibung], "Rufbereitschaft");
}

TEST(GrunddatenModell, DurationIsTheNetDuration) {
  struct CFall {
    // Start, end and break, each as hour and minute. An end before the start lies on the next day,
    // empty or unreadable parts count as 0, and a break longer than the shift gives 0:00. So "6"
    // alone runs from 6:00 to midnight, 18:00 hours.
    std::array<std::string, 6> zeiten;
    const char* dauer;
  };
  const CFall faelle[] = {
      {{"6", "0", "14", "0", "0", "30"}, "7:30"}, {{"22", "0", "6", "0", "0", "30"}, "7:30"},
      {{"6", "", "", "", "", ""}, "18:00"},       {{"06", "45", "14", "00", "0", "30"}, "6:45"},
      {{"", "", "", "", "", ""}, "0:00"},         {{"8", "0", "9", "0", "2", "0"}, "0:00"},
      {{"x", "1", "0", "0", "0", "0"}, "23:59"},
  };
  for (const CFall& fall : faelle) {
    SCOPED_TRACE(fall.dauer);
    EXPECT_EQ(M::DauerText(fall.zeiten), fall.dauer);
  }
  // Leaving a time field rewrites it as two digits and updates the duration.
  CGrunddatenModell m = MitCodes({"F1"});
  Tippe(m, 0, M::ZeitFeld(CGrunddatenZeile::kBeginnMin), "45");
  // The leading digits count, so "5x" is read as 5; text without any, as in "abc" below, becomes
  // 00.
  Tippe(m, 0, M::ZeitFeld(CGrunddatenZeile::kPauseMin), "5x");
  EXPECT_EQ(m.Felder(0).text[M::ZeitFeld(CGrunddatenZeile::kPauseMin)], "05");
  Tippe(m, 0, M::ZeitFeld(CGrunddatenZeile::kPauseStd), "abc");
  EXPECT_EQ(m.Felder(0).text[M::ZeitFeld(CGrunddatenZeile::kPauseStd)], "00");
  // 6:45 to 14:00 is 7:15, less the break of 5 minutes.
  EXPECT_EQ(m.Felder(0).text[M::kDauer], "7:10");
}

TEST(GrunddatenModell, ShowDisablesRowsBeyondTheList) {
  CGrunddatenModell m = MitCodes({"F1", "S1"});
  EXPECT_TRUE(m.Felder(1).aktiv);
  EXPECT_EQ(m.Felder(1).text[M::ZeitFeld(CGrunddatenZeile::kEndeStd)], "14");
  EXPECT_EQ(m.Felder(1).text[M::kDauer], "8:00");
  // Visible rows without a list entry show an empty code and a duration of 0:00 and are not
  // active.
  for (int i = 2; i < M::kSichtbar; ++i) {
    EXPECT_FALSE(m.Felder(i).aktiv);
    EXPECT_EQ(m.Felder(i).text[M::kKurz], "");
    EXPECT_EQ(m.Felder(i).text[M::kDauer], "0:00");
  }
}

TEST(GrunddatenModell, StoreCompactsTheVisibleRowsFromTheFirstVisibleRow) {
  CGrunddatenModell m = MitCodes({"A1", "B1", "C1", "D1", "E1", "F1", "G1"});
  // Of five visible rows the last is kept free for a new entry, so seven rows can be scrolled by 7
  // - 4 = 3.
  EXPECT_EQ(m.GetScrollMax(), 3);
  ASSERT_TRUE(m.Scrolle(CScrollSchritt::Ende));
  ASSERT_EQ(m.GetErsteZeile(), 3);
  EXPECT_EQ(m.Felder(0).text[M::kKurz], "D1");
  EXPECT_FALSE(m.Felder(4).aktiv);     // the entry row below the list
  m.Felder(0).text[M::kKurz].clear();  // D1 goes
  Tippe(m, 4, M::kKurz, "h1");         // a new row at the end
  Tippe(m, 4, M::ZeitFeld(CGrunddatenZeile::kBeginnStd), "7");
  // D1 still counts although its code is empty, since rows are removed by the store and not
  // before: seven plus the new one.
  EXPECT_EQ(m.GetAngezeigteZeilen(), 8);
  m.SpeichereZeilen();
  // The three rows scrolled out above stay untouched. From there on the visible rows close the gap
  // left by D1, and H1 follows at the end.
  EXPECT_EQ(Codes(m), (Codes_t{"A1", "B1", "C1", "E1", "F1", "G1", "H1"}));
  EXPECT_EQ(m.GetZeilen().back().zeiten[CGrunddatenZeile::kBeginnStd], 7);
  EXPECT_EQ(m.GetScrollMax(), 3);
}

TEST(GrunddatenModell, StoreChecksTheFocusedFieldFirst) {
  CGrunddatenModell m = MitCodes({"A1"});
  m.BetreteFeld(1, M::kKurz);
  m.Felder(1).text[M::kKurz] = "zz";  // typed, not yet left
  // The field was not left, so the store itself has to run the check; otherwise "zz" would enter
  // the list as a code.
  m.SpeichereZeilen();
  EXPECT_EQ(Codes(m), (Codes_t{"A1"}));
  EXPECT_EQ(m.Felder(1).text[M::kKurz], "");
  // The store does not take the focus away, so the next one checks this field again and turns "b"
  // into "B ".
  m.Felder(1).text[M::kKurz] = "b";  // still focused, typed again
  m.SpeichereZeilen();
  EXPECT_EQ(Codes(m), (Codes_t{"A1", "B "}));
}

TEST(GrunddatenModell, ScrollLimits) {
  struct CFall {
    int zeilen;
    CScrollSchritt schritt;
    int erwartet;
  };
  const CFall faelle[] = {
      {7, CScrollSchritt::ZeileRunter, 1}, {7, CScrollSchritt::SeiteRunter, 3}, {7, CScrollSchritt::Ende, 3},
      {7, CScrollSchritt::Daumen, 0},      {7, CScrollSchritt::ZeileHoch, 0},   {4, CScrollSchritt::Ende, 0},
      {5, CScrollSchritt::Ende, 1},        {0, CScrollSchritt::SeiteRunter, 0},
  };
  for (const CFall& fall : faelle) {
    SCOPED_TRACE(fall.zeilen);
    Codes_t codes;
    for (int i = 0; i < fall.zeilen; ++i) codes.push_back(std::string(1, static_cast<char>('A' + i)) + "1");
    CGrunddatenModell m = MitCodes(codes);
    // Scrolle reports whether the first visible row has changed. Starting from 0, that is the case
    // exactly when the expected position is not 0. With four rows there is nothing to scroll; with
    // five it is one step.
    EXPECT_EQ(m.Scrolle(fall.schritt), fall.erwartet != 0);
    EXPECT_EQ(m.GetErsteZeile(), fall.erwartet);
  }
  // Scrolling further down stops with the last four rows and the entry row.
  CGrunddatenModell m = MitCodes({"A1", "B1", "C1", "D1", "E1", "F1", "G1"});
  m.Scrolle(CScrollSchritt::SeiteRunter);
  EXPECT_FALSE(m.Scrolle(CScrollSchritt::ZeileRunter));
  EXPECT_EQ(m.Felder(3).text[M::kKurz], "G1");
  EXPECT_EQ(m.Felder(4).text[M::kKurz], "");
  ASSERT_TRUE(m.Scrolle(CScrollSchritt::Anfang));
  EXPECT_EQ(m.Felder(0).text[M::kKurz], "A1");
}

TEST(GrunddatenModell, MenuStates) {
  CGrunddatenModell m = MitCodes({"A1", "B1", "C1"});
  M::CMenueZustand z;
  ASSERT_TRUE(m.OeffneMenue(0, z));
  EXPECT_FALSE(z.nachOben);
  EXPECT_TRUE(z.nachUnten);
  ASSERT_TRUE(m.OeffneMenue(2, z));
  EXPECT_TRUE(z.nachOben);
  EXPECT_FALSE(z.nachUnten);
  EXPECT_FALSE(m.OeffneMenue(3, z));  // the empty row beyond the list
  // The code is emptied in the visible row but not yet stored. The menu still opens there, with
  // every command switched off.
  m.Felder(1).text[M::kKurz].clear();
  ASSERT_TRUE(m.OeffneMenue(1, z));
  EXPECT_FALSE(z.nachOben || z.nachUnten || z.uebrige);
}

TEST(GrunddatenModell, MenuCommandsActOnTheRowAfterCompaction) {
  struct CFall {
    const char* name;
    // -1 leaves all rows filled, so that nothing is compacted.
    int geleert;  // visible row whose code is emptied before the click
    int zeile;    // clicked visible row
    M::Befehl befehl;
    Codes_t erwartet;
  };
  const CFall faelle[] = {
      // The empty row above the clicked one leaves the list first: the row
      // clicked is C1 at index 1, not the row at index 2.
      {"cut", 0, 2, M::Befehl::Ausschneiden, {"B1", "D1"}},
      {"up", 1, 2, M::Befehl::NachOben, {"C1", "A1", "D1"}},
      {"down", 1, 2, M::Befehl::NachUnten, {"A1", "D1", "C1"}},
      // After compaction C1 is last: nothing to move down past.
      {"down at end", 1, 3, M::Befehl::NachUnten, {"A1", "C1", "D1"}},
      {"plain up", -1, 1, M::Befehl::NachOben, {"B1", "A1", "C1", "D1"}},
      {"plain cut", -1, 3, M::Befehl::Ausschneiden, {"A1", "B1", "C1"}},
  };
  for (const CFall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    CGrunddatenModell m = MitCodes({"A1", "B1", "C1", "D1"});
    if (fall.geleert >= 0) m.Felder(fall.geleert).text[M::kKurz].clear();
    M::CMenueZustand z;
    // Must precede FuehreAus, which takes no row of its own. In the "up" case B1 is empty and C1
    // is clicked at row 2; after compaction C1 is at index 1 and moves above A1, giving C1, A1,
    // D1.
    ASSERT_TRUE(m.OeffneMenue(fall.zeile, z));
    m.FuehreAus(fall.befehl);
    EXPECT_EQ(Codes(m), fall.erwartet);
  }
}

TEST(GrunddatenModell, InsertKeepsTheNewRowOnlyWhenACodeIsEntered) {
  CGrunddatenModell m = MitCodes({"A1", "B1"});
  M::CMenueZustand z;
  ASSERT_TRUE(m.OeffneMenue(1, z));
  m.FuehreAus(M::Befehl::Einfuegen);
  // The list briefly holds the clicked row twice, while the code field of the upper one is shown
  // empty. The store goes by the visible code, so without an entry the copy disappears again.
  EXPECT_EQ(Codes(m), (Codes_t{"A1", "B1", "B1"}));
  EXPECT_EQ(m.Felder(1).text[M::kKurz], "");
  EXPECT_EQ(m.Felder(2).text[M::kKurz], "B1");
  EXPECT_EQ(m.NimmFokusWunsch(), (CFeldPos{1, M::kKurz}));
  m.SpeichereZeilen();
  EXPECT_EQ(Codes(m), (Codes_t{"A1", "B1"}));

  ASSERT_TRUE(m.OeffneMenue(1, z));
  m.FuehreAus(M::Befehl::Einfuegen);
  // A code typed into the new row makes it permanent, placed before the clicked B1.
  Tippe(m, 1, M::kKurz, "n");
  m.SpeichereZeilen();
  EXPECT_EQ(Codes(m), (Codes_t{"A1", "N ", "B1"}));
  EXPECT_EQ(m.GetZeilen()[1].beschreibung, "Nachtschicht");
}

TEST(GrunddatenModell, ClearEmptiesTheFieldsAndTheNextStoreDropsTheRow) {
  CGrunddatenModell m = MitCodes({"A1", "B1", "C1"});
  M::CMenueZustand z;
  ASSERT_TRUE(m.OeffneMenue(0, z));
  m.FuehreAus(M::Befehl::Leeren);
  // Leeren empties just the visible fields; the list still holds A1 until the store finds its row
  // without a code.
  EXPECT_EQ(Codes(m), (Codes_t{"A1", "B1", "C1"}));
  EXPECT_EQ(m.Felder(0).text[M::kBeschreibung], "");
  m.SpeichereZeilen();
  EXPECT_EQ(Codes(m), (Codes_t{"B1", "C1"}));
}

TEST(GrunddatenModell, LeavingRefusesTwoRowsWithTheSameCode) {
  CGrunddatenModell m = MitCodes({"F1", "S1"});
  // Compared after normalising: "f1" becomes F1 and collides with row 0. The message must name the
  // code in quotes.
  Tippe(m, 2, M::kKurz, "f1");
  std::string meldung;
  EXPECT_FALSE(m.Verlasse(meldung));
  EXPECT_NE(meldung.find("\"F1\""), std::string::npos) << meldung;
  // Correcting the code is enough for the next Verlasse to succeed; the earlier refusal leaves no
  // lasting state.
  Tippe(m, 2, M::kKurz, "f2");
  EXPECT_TRUE(m.Verlasse(meldung));
}

TEST(GrunddatenModell, GetZeileTakesTheCodeOnlyWithTwoCharacters) {
  CGrunddatenModell m;
  m.AddZeile(Typ("F1", 6, 0, 14, 0, 0, 30, "Fr\xFCh"));
  m.AddZeile(Typ("X", 1, 2, 3, 4, 5, 6));
  CSchichtZeit zeit;
  ASSERT_TRUE(m.GetZeile(0, zeit));
  EXPECT_EQ(zeit.GetKurzbezeichnung(), "F1");
  EXPECT_EQ(zeit.GetDauerText(), "07:30");
  // Filled with a code of its own in advance, to show what GetZeile leaves alone: the
  // one-character "X" does not replace N1, while the times of the row are still taken over.
  CSchichtZeit andere("N1", "", 0, 0, 0, 0, 0, 0);
  ASSERT_TRUE(m.GetZeile(1, andere));
  EXPECT_EQ(andere.GetKurzbezeichnung(), "N1");
  EXPECT_EQ(andere.GetEnde().m_minuten, 4);
  // An index past the last row gives false here and an empty code from GetKurzbezeichnung.
  EXPECT_FALSE(m.GetZeile(2, zeit));
  EXPECT_EQ(m.GetKurzbezeichnung(5), "");
}
