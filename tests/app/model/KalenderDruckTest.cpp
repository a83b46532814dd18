/*
 * Prints made-up calendar contents page by page onto a recording surface and looks up the drawn
 * texts to check their position, font and colour. The number of rows decides the page count, and
 * the page height decides how many rows fit. Vertical positions fall towards the bottom of the
 * page, so lower rows have smaller values.
 */
#include <gtest/gtest.h>

#include "BerichtStil.h"
#include "DruckSeiten.h"
#include "KalenderDruck.h"
#include "RecordingReportSurface.h"

namespace {

// Each row carries its own number in the date column, Z0, Z1 and so on, so a test can tell which
// rows a page shows. Group headings count from 1 but cell texts from 0: F1 stands under the second
// group.
CKalenderInhalt Inhalt(std::size_t zeilen, int gruppen) {
  CKalenderInhalt k;
  k.spalten = {"Tag", "Datum"};
  for (int g = 1; g <= gruppen; ++g) k.spalten.push_back(CSchichtkalender::Nummer(g));
  for (std::size_t z = 0; z < zeilen; ++z) {
    CKalenderZeile zeile{"Mo", "Z" + std::to_string(z), {}};
    for (int g = 0; g < gruppen; ++g) zeile.gruppen.push_back("F" + std::to_string(g));
    k.zeilen.push_back(zeile);
  }
  return k;
}

// 5 March 2025, 14:07:09 in Berlin.
const CTimeValue kJetzt = CTimeValue::FromLocal(2025, 3, 5, 14, 7, 9);

}  // namespace

TEST(KalenderDruck, PageCountFollowsTheRows) {
  // A page takes 56 rows, and the cases lie on both sides of each limit. No rows still give one
  // page, and 366 rows give 6 full pages and a seventh with 30.
  const std::pair<std::size_t, int> faelle[] = {{0, 1}, {1, 1}, {56, 1}, {57, 2}, {112, 2}, {113, 3}, {366, 7}};
  for (const auto& [zeilen, seiten] : faelle) {
    EXPECT_EQ(CKalenderDruck(Inhalt(zeilen, 2), "Plan1", "Alle").GetSeitenzahl(), seiten) << zeilen;
  }
}

TEST(KalenderDruck, AShortPrintableAreaTakesFewerRowsAboveThePrintTime) {
  CKalenderDruck druck(Inhalt(112, 1), "Plan1", "Alle");
  EXPECT_EQ(druck.GetZeilenProSeite(), 56);
  druck.SetSeitenHoehe(1119);  // A4 within 0.25 inch margins
  EXPECT_EQ(druck.GetZeilenProSeite(), 56);
  EXPECT_EQ(druck.GetSeitenzahl(), 2);
  druck.SetSeitenHoehe(1050);  // letter paper
  // One row fewer per page turns 112 rows from exactly two pages into three, the last with 2 rows.
  EXPECT_EQ(druck.GetZeilenProSeite(), 55);
  EXPECT_EQ(druck.GetSeitenzahl(), 3);

  CRecordingReportSurface flaeche(true);
  // The surface gets the same height as the print object, because the print time is placed from
  // the page height.
  flaeche.SetPageSize(800, 1050);
  druck.ZeichneSeite(flaeche, 2, kJetzt);
  // With 55 rows per page, page 2 covers Z55 to Z109. Z54 and Z110 are its neighbours on pages 1
  // and 3.
  EXPECT_FALSE(flaeche.FindText("Z54"));
  EXPECT_TRUE(flaeche.FindText("Z55"));
  EXPECT_TRUE(flaeche.FindText("Z109"));
  EXPECT_FALSE(flaeche.FindText("Z110"));
  const auto fuss = flaeche.FindText("Turnora  /  Ausdruck: 05.03.2025  14:07:09");
  ASSERT_TRUE(fuss);
  EXPECT_EQ(fuss->rect.top, CDruckSeiten::GetDruckzeitY(1050));
  const auto letzte = flaeche.FindText("Z109");
  // The last row's lower edge must not lie below the top of the print time, hence "greater or
  // equal" for values that fall down the page.
  EXPECT_GE(letzte->rect.bottom, fuss->rect.top);
}

TEST(KalenderDruck, EveryPageHasItsTitlePageLineAndPrintTime) {
  const CKalenderDruck druck(Inhalt(60, 1), "Schichten.tnd", " 3");
  CRecordingReportSurface flaeche(true);
  druck.ZeichneSeite(flaeche, 2, kJetzt);

  // The filter text " 3" brings its own blank, which makes two after the equals sign.
  const auto seitenzeile = flaeche.FindText("Dokument: Schichten.tnd  /  Seite 2 von 2 - Filter: Gruppe =  3");
  ASSERT_TRUE(seitenzeile);
  EXPECT_EQ(seitenzeile->rect.left, 34);
  EXPECT_EQ(seitenzeile->rect.top, 0);
  EXPECT_EQ(seitenzeile->colour, BerichtStil::kBlau);
  EXPECT_EQ(seitenzeile->tools.font, (CReportFont{false, 11, 400, false}));

  const auto fuss = flaeche.FindText("Turnora  /  Ausdruck: 05.03.2025  14:07:09");
  ASSERT_TRUE(fuss);
  EXPECT_EQ(fuss->rect.top, -1076);
  EXPECT_EQ(fuss->colour, BerichtStil::kBlau);

  const auto titel = flaeche.FindText("Turnora Schichtkalender");
  ASSERT_TRUE(titel);
  EXPECT_EQ(titel->tools.font, BerichtStil::kTitel);
  EXPECT_EQ(titel->colour, BerichtStil::kSchwarz);

  // The column heading, then rows 57 to 60 only.
  for (const char* kopf : {"Tag", "Datum", " 1"}) {
    ASSERT_TRUE(flaeche.FindText(kopf)) << kopf;
    EXPECT_EQ(flaeche.FindText(kopf)->tools.font, BerichtStil::kFett);
  }
  EXPECT_FALSE(flaeche.FindText("Z55"));
  for (int z = 56; z < 60; ++z) {
    const auto zeile = flaeche.FindText("Z" + std::to_string(z));
    ASSERT_TRUE(zeile) << z;
    // Rows start again at the top of each page: Z59 is the fourth on page 2 and lies three row
    // heights below kErsteZeile.
    EXPECT_EQ(zeile->rect.top, CKalenderDruck::kErsteZeile - (z - 56) * CKalenderDruck::kZeilenHoehe);
  }
  // Pen, font and colour are given back.
  EXPECT_EQ(flaeche.GetTools().font, CReportFont{});
  EXPECT_EQ(flaeche.GetTextColour(), CReportColour{});
}

TEST(KalenderDruck, RowsFollowTheListColumnsAndStayOnThePage) {
  const CKalenderDruck druck(Inhalt(3, 2), "Plan1", "Alle");
  CRecordingReportSurface flaeche(true);
  druck.ZeichneSeite(flaeche, 1, kJetzt);
  ASSERT_TRUE(flaeche.FindText("Dokument: Plan1  /  Seite 1 von 1 - Filter: Gruppe = Alle"));
  const auto kanten = druck.GetSpaltenKanten();
  // Four columns, day, date and two groups, have five edges. Column i lies between edges i and i +
  // 1, so F1 in column 3 uses edges 3 and 4.
  ASSERT_EQ(kanten.size(), 5u);
  const auto tag = flaeche.FindText("Mo");
  const auto datum = flaeche.FindText("Z0");
  const auto gruppe2 = flaeche.FindText("F1");
  // The results are dereferenced below, so the test must stop here if a text was not drawn.
  ASSERT_TRUE(tag && datum && gruppe2);
  EXPECT_EQ(tag->rect.left, kanten[0]);
  EXPECT_EQ(datum->rect.left, kanten[1]);
  EXPECT_EQ(gruppe2->art, CReportCall::Art::TextCentred);
  EXPECT_EQ(gruppe2->rect.left, kanten[3]);
  EXPECT_EQ(gruppe2->rect.right, kanten[4]);
  EXPECT_EQ(tag->rect.top, datum->rect.top);
  EXPECT_EQ(gruppe2->rect.top, datum->rect.top);

  // Day, date and codes share their row: one cell height, day and date at
  // their column's left edge, the codes centred.
  const CReportRect zeile{kanten[0], CKalenderDruck::kErsteZeile, kanten[1],
                          CKalenderDruck::kErsteZeile - CKalenderDruck::kZeilenHoehe};
  EXPECT_EQ(tag->art, CReportCall::Art::TextLeft);
  EXPECT_EQ(tag->rect, zeile);
  EXPECT_EQ(datum->art, CReportCall::Art::TextLeft);
  EXPECT_EQ(datum->rect, (CReportRect{kanten[1], zeile.top, kanten[2], zeile.bottom}));
  EXPECT_EQ(gruppe2->rect.bottom, zeile.bottom);
  // The heading likewise.
  const auto kopfTag = flaeche.FindText("Tag");
  const auto kopfGruppe = flaeche.FindText(" 1");
  ASSERT_TRUE(kopfTag && kopfGruppe);
  EXPECT_EQ(kopfTag->art, CReportCall::Art::TextLeft);
  EXPECT_EQ(kopfTag->rect.top, kopfGruppe->rect.top);
  EXPECT_EQ(kopfTag->rect.bottom, kopfGruppe->rect.bottom);

  // Many groups share the page's width.
  const CKalenderDruck breit(Inhalt(1, 52), "Plan1", "Alle");
  // With 52 groups the columns are narrowed until the last edge stays within 775. Edges 2 and 3
  // enclose the first group column.
  const auto breitKanten = breit.GetSpaltenKanten();
  EXPECT_LE(breitKanten.back(), 775);
  EXPECT_LT(breitKanten[3] - breitKanten[2], 30);
}
