/*
 * Exercises the page model in which shift codes are typed into a grid of weeks and weekdays, and
 * checks what is stored, what is refused and how many assignments remain. The fixture fills the
 * shift types, then the demand, then the number of weeks, and activates the page last, since the
 * page draws on the two models before it. Typed text sits in the public fields until the cell is
 * left; results are read back from the fields, the weeks, the message and the remaining counts.
 * Tests that change the shift types or the number of weeks call Aktiviere again before checking.
 */
#include <gtest/gtest.h>

#include "MemoryProfile.h"
#include "SchichtbedarfModell.h"
#include "StringIds.h"
#include "StringTable.h"
#include "VorbelegungsplanModell.h"
#include "WizardTestDaten.h"

namespace {

using V = CVorbelegungsplanModell;

// Six weeks; Monday demand F1 2, S1 1, N1 1: the free day admits 2 Mondays.
// Every other day one of each.
class VorbelegungsplanModell : public ::testing::Test {
 protected:
  // The shift types must exist before m_bedarf is activated, because its rows 0 to 2 stand for F1,
  // S1 and N1 in the order they were added. Demand is entered as text, and VerlasseFeld hands it
  // over cell by cell.
  VorbelegungsplanModell() {
    DreiSchichten(m_grunddaten);
    m_bedarf.Aktiviere();
    for (int zeile = 0; zeile < 3; ++zeile) {
      for (int tag = 0; tag < 7; ++tag) {
        m_bedarf.m_felder[static_cast<std::size_t>(zeile)].bedarf[static_cast<std::size_t>(tag)] =
            zeile == 0 && tag == 0 ? "2" : "1";
        m_bedarf.VerlasseFeld(zeile, tag);
      }
    }
    m_bedarf.SetGruppenzahl(6);
    m_seite.Aktiviere();
  }

  // Types into the Monday cell of visible row zeile and leaves it; the
  // message shown, if any.
  std::string Tippe(int zeile, int tag, const std::string& text) {
    // Enter, change, leave is the sequence of a real edit. Fetching the message at the end also
    // means that a refusal does not stay pending for a later Verlasse.
    m_seite.BetreteFeld(zeile, tag);
    m_seite.m_felder[static_cast<std::size_t>(zeile)].zellen[static_cast<std::size_t>(tag)] = text;
    m_seite.VerlasseFeld(zeile, tag);
    return m_seite.NimmMeldung();
  }
  const std::string& Zelle(int zeile, int tag) {
    return m_seite.m_felder[static_cast<std::size_t>(zeile)].zellen[static_cast<std::size_t>(tag)];
  }

  // Declaration order matters: members are constructed from top to bottom and destroyed in
  // reverse, so the scope finds its profile and each model finds the models it is built on.
  CMemoryProfile m_profil;
  CProfileScope m_scope{m_profil};
  CGrunddatenModell m_grunddaten;
  CSchichtbedarfModell m_bedarf{m_grunddaten};
  V m_seite{m_grunddaten, m_bedarf};
};

}  // namespace

TEST_F(VorbelegungsplanModell, ListHoldsTheShiftTypesAndTheFreeDay) {
  const auto& liste = m_seite.GetListe();
  ASSERT_EQ(liste.size(), 4u);
  EXPECT_EQ(liste[3].kurz, "* ");
  // The free day takes the weeks that the demand leaves over: Monday 6 - (2 + 1 + 1) = 2, the
  // other days 6 - (1 + 1 + 1) = 3. Its entry follows the three shift types, hence index 3.
  EXPECT_EQ(liste[3].anzahl[0], 2);
  EXPECT_EQ(liste[3].anzahl[1], 3);
  EXPECT_EQ(m_seite.m_listenFelder[3].titel, "Freischicht (* )");
  EXPECT_EQ(m_seite.m_listenFelder[0].titel, "Fr\xFChschicht (F1)");
  EXPECT_EQ(m_seite.m_listenFelder[0].anzahl[0], "2");
  EXPECT_EQ(m_seite.m_listenFelder[4].titel, "");
  EXPECT_EQ(m_seite.GetWochen().size(), 6u);
  EXPECT_EQ(m_seite.m_felder[0].titel, "1. Woche");
  EXPECT_EQ(Zelle(0, 0), "  ");
}

TEST_F(VorbelegungsplanModell, CellCheck) {
  struct CFall {
    int zeile;
    int tag;
    const char* eingabe;
    const char* zelle;
    int meldung;  // 0 none
  };
  // One sequence: later cases see the cells fixed by earlier ones.
  constexpr int kVoll = IDS_UEBERBELEGUNG;
  constexpr int kFremd = IDS_SCHICHTTYP_NICHT_DEFINIERT;
  // Input is trimmed in front, compared without regard to case and cut to two characters, so "s1x"
  // counts as S1, while a lone "*" is padded to "* ". A refused cell ends up empty and takes
  // nothing from the limit: row 2 is refused as a third F1 and then accepts the free day.
  const CFall faelle[] = {
      {0, 0, "f1", "F1", 0},   {1, 0, " F1 ", "F1", 0},  {2, 0, "F1", "", kVoll},   // the third F1
      {2, 0, "*", "* ", 0},    {3, 0, "* ", "* ", 0},    {4, 0, "*", "", kVoll},    // the third free Monday
      {0, 1, "n1", "N1", 0},   {0, 2, "1F", "", kFremd}, {0, 3, "1S", "", kFremd},  // no piece of "F1S1"
      {0, 4, "x", "", kFremd}, {0, 5, "   ", "", 0},     {0, 6, "s1x", "S1", 0},
  };
  for (const CFall& fall : faelle) {
    SCOPED_TRACE(fall.eingabe);
    const std::string meldung = Tippe(fall.zeile, fall.tag, fall.eingabe);
    EXPECT_EQ(Zelle(fall.zeile, fall.tag), fall.zelle);
    EXPECT_EQ(meldung, fall.meldung == 0 ? std::string() : LoadString(fall.meldung));
    // A refusal asks for the focus to return to a cell. The wish is fetched in each pass, which
    // also shows that an accepted input after a refused one leaves no wish behind.
    const auto fokus = m_seite.NimmFokusWunsch();
    EXPECT_EQ(fokus.has_value(), fall.meldung != 0);
  }
  const auto& w = m_seite.GetWochen();
  // Two characters per day from Monday: F1, N1, four empty days as eight blanks, then S1 on
  // Sunday. Refused cells are stored as two blanks, although the field shows an empty text.
  EXPECT_EQ(w[0].GetText(), "F1N1        S1");
  EXPECT_EQ(w[2].GetSchicht(0), "* ");
  EXPECT_EQ(w[4].GetSchicht(0), "  ");
  // Monday: F1 and the free day used up, S1 and N1 one each left.
  EXPECT_EQ(m_seite.m_listenFelder[0].anzahl[0], "0");
  EXPECT_EQ(m_seite.m_listenFelder[1].anzahl[0], "1");
  EXPECT_EQ(m_seite.m_listenFelder[3].anzahl[0], "0");
}

TEST_F(VorbelegungsplanModell, OneLetterCodes) {
  // The new type becomes demand row 3, which exists only after m_bedarf is activated again. Typing
  // "n" must then find "N " and not N1, which starts with the same letter.
  m_grunddaten.AddZeile(Typ("N ", 22, 0, 6, 0));
  m_bedarf.Aktiviere();
  m_bedarf.m_felder[3].bedarf[1] = "1";
  m_bedarf.VerlasseFeld(3, 1);
  m_seite.Aktiviere();
  EXPECT_EQ(Tippe(0, 1, "n"), "");
  EXPECT_EQ(m_seite.GetWochen()[0].GetSchicht(1), "N ");
}

TEST_F(VorbelegungsplanModell, RefusedFocusedCellVetoesThePageChange) {
  m_seite.BetreteFeld(1, 2);
  // The text is set without VerlasseFeld, as when the page is changed while the cursor is still in
  // the cell, so Verlasse itself has to check the focused cell.
  m_seite.m_felder[1].zellen[2] = "1F";
  std::string meldung;
  EXPECT_FALSE(m_seite.Verlasse(meldung));
  EXPECT_EQ(meldung, LoadString(IDS_SCHICHTTYP_NICHT_DEFINIERT));
  EXPECT_EQ(m_seite.GetWochen()[1].GetSchicht(2), "  ");
  // The veto holds once: the refused text was not stored, so a second attempt goes through.
  EXPECT_TRUE(m_seite.Verlasse(meldung));

  // A refusal on leaving the cell whose message is not shown yet vetoes too.
  m_seite.BetreteFeld(1, 2);
  m_seite.m_felder[1].zellen[2] = "zz";
  m_seite.VerlasseFeld(1, 2);
  EXPECT_FALSE(m_seite.Verlasse(meldung));
  EXPECT_TRUE(m_seite.Verlasse(meldung));
}

TEST_F(VorbelegungsplanModell, FewWeeksDisableRowsAndDoNotScroll) {
  m_bedarf.SetGruppenzahl(3);
  m_seite.Aktiviere();
  EXPECT_TRUE(m_seite.m_felder[2].aktiv);
  EXPECT_EQ(m_seite.m_felder[2].titel, "3. Woche");
  for (int i : {3, 4}) {
    EXPECT_FALSE(m_seite.m_felder[static_cast<std::size_t>(i)].aktiv);
    EXPECT_EQ(m_seite.m_felder[static_cast<std::size_t>(i)].titel, "");
    EXPECT_EQ(Zelle(i, 0), "");
  }
  EXPECT_EQ(m_seite.GetWochenScrollMax(), 0);
  // All three weeks fit into the five rows, so even a jump to the end moves nothing and reports
  // false. The same goes for the list, with four entries in six rows.
  EXPECT_FALSE(m_seite.ScrolleWochen(CScrollSchritt::Ende));
  EXPECT_EQ(m_seite.GetListenScrollMax(), 0);
  EXPECT_FALSE(m_seite.ScrolleListe(CScrollSchritt::SeiteRunter));
  // Typing into a hidden week changes nothing.
  m_seite.m_felder[4].zellen[0] = "F1";
  m_seite.VerlasseFeld(4, 0);
  EXPECT_EQ(m_seite.GetWochen()[4].GetSchicht(0), "  ");
  // The six weeks stay; the hidden ones leave the counts.
  EXPECT_EQ(m_seite.GetWochen().size(), 6u);
}

TEST_F(VorbelegungsplanModell, HiddenWeeksLeaveTheCounts) {
  // Row 4 is the fifth week. With four groups it drops out of the count and the full Monday demand
  // of 2 is open again; with six groups the stored F1 returns and counts as 1.
  Tippe(4, 0, "F1");
  Tippe(5 - 1, 1, "F1");
  m_bedarf.SetGruppenzahl(4);
  m_seite.Aktiviere();
  EXPECT_EQ(m_seite.ZaehleZuweisungen("F1", 0), 0);
  EXPECT_EQ(m_seite.m_listenFelder[0].anzahl[0], "2");
  m_bedarf.SetGruppenzahl(6);
  m_seite.Aktiviere();
  EXPECT_EQ(m_seite.ZaehleZuweisungen("F1", 0), 1);
}

TEST_F(VorbelegungsplanModell, ScrollingWeeksAndList) {
  m_bedarf.SetGruppenzahl(8);
  for (const char* c : {"A1", "B1", "C1"}) m_grunddaten.AddZeile(Typ(c, 6, 0, 14, 0));
  m_seite.Aktiviere();
  // Eight weeks in five rows leave 8 - 5 = 3 positions to scroll. From first week index 3, visible
  // row 4 is week index 3 + 4 = 7, so the input in it must land in the eighth week.
  EXPECT_EQ(m_seite.GetWochenScrollMax(), 3);
  EXPECT_FALSE(m_seite.ScrolleWochen(CScrollSchritt::Daumen));
  EXPECT_TRUE(m_seite.ScrolleWochen(CScrollSchritt::SeiteRunter));
  EXPECT_EQ(m_seite.GetErsteWoche(), 3);
  EXPECT_EQ(m_seite.m_felder[4].titel, "8. Woche");
  EXPECT_EQ(Tippe(4, 6, "*"), "");
  EXPECT_EQ(m_seite.GetWochen()[7].GetSchicht(6), "* ");
  EXPECT_TRUE(m_seite.ScrolleWochen(CScrollSchritt::Anfang));
  EXPECT_EQ(m_seite.m_felder[0].titel, "1. Woche");

  // Six shift types and the free day make seven entries for six rows, so the list scrolls by one
  // and the free day appears in the last row.
  EXPECT_EQ(m_seite.GetListenScrollMax(), 1);
  EXPECT_TRUE(m_seite.ScrolleListe(CScrollSchritt::Ende));
  EXPECT_EQ(m_seite.m_listenFelder[5].titel, "Freischicht (* )");
}
