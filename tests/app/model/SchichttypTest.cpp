/*
 * Tests the arithmetic and the storage of a single shift type. A CSchichtZeit holds a short name,
 * a description, begin, end and break, and derives from them the net duration and the hours that
 * fall into night, weekend and Sunday; the night and weekend limits come from a CZeitWerte.
 * CSchichttyp adds the demand for each weekday and is the record that gets serialized. Tables of
 * cases cover midnight, long breaks and unchecked input, and byte comparisons fix the file layout.
 */
#include <string>

#include <gtest/gtest.h>

#include "Archive.h"
#include "ArchiveException.h"
#include "ModelTestZeiten.h"
#include "Schichttyp.h"

namespace {
// Begin, end and break as hours and minutes, followed by the expected net duration.
struct DauerFall {
  int bh, bm, eh, em, ph, pm;
  int stunden, minuten;
  const char* text;
};

class SchichtDauer : public ::testing::TestWithParam<DauerFall> {};

TEST_P(SchichtDauer, NettoDauer) {
  const DauerFall& f = GetParam();
  const CSchichtZeit z("FR", "Frueh", f.bh, f.bm, f.eh, f.em, f.ph, f.pm);
  EXPECT_EQ(z.GetDauerStunden(), f.stunden);
  EXPECT_EQ(z.GetDauerMinuten(), f.minuten);
  // The decimal form must agree with the two parts: 7 hours and 30 minutes are 7.5.
  EXPECT_DOUBLE_EQ(z.GetDauer(), f.stunden + f.minuten / 60.0);
  EXPECT_EQ(z.GetDauerText(), f.text);
}

// Minutes borrow from the hours: 06:45 to 14:15 gives 15 - 45 = -30, so 30 minutes and one hour
// less, 07:30. A break of 45 minutes needs a second borrow and leaves 06:45. An end before the
// begin lies on the next day, and a break longer than the shift gives 0, not a negative time.
// Equal times count as no time here.
INSTANTIATE_TEST_SUITE_P(Faelle, SchichtDauer,
                         ::testing::Values(DauerFall{6, 0, 14, 0, 0, 30, 7, 30, "07:30"},    // early shift
                                           DauerFall{22, 0, 6, 0, 0, 30, 7, 30, "07:30"},    // across midnight
                                           DauerFall{0, 0, 0, 0, 0, 0, 0, 0, "00:00"},       // equal times
                                           DauerFall{6, 45, 14, 15, 0, 0, 7, 30, "07:30"},   // minute borrow
                                           DauerFall{6, 45, 14, 15, 0, 45, 6, 45, "06:45"},  // borrow twice
                                           DauerFall{23, 30, 0, 15, 0, 0, 0, 45, "00:45"},   // borrow and midnight
                                           DauerFall{10, 0, 10, 30, 1, 0, 0, 0,
                                                     "00:00"},  // pause longer than the shift
                                           DauerFall{22, 0, 22, 0, 0, 30, 0, 0, "00:00"},  // pause on an empty shift
                                           DauerFall{8, 0, 8, 30, 0, 30, 0, 0, "00:00"},   // pause as long as the shift
                                           DauerFall{0, 0, 25, 70, 0, 0, 25, 70, "25:70"}),  // not validated
                         [](const auto& info) { return "Fall" + std::to_string(info.index); });

// The weekday tag is the one on which the shift begins, 0 for Monday. The expected values are
// decimal hours.
struct StundenFall {
  int bh, bm, eh, em, ph, pm;
  int tag;
  double nacht, wochenende, sonntag;
};

class SchichtStunden : public ::testing::TestWithParam<StundenFall> {};

TEST_P(SchichtStunden, MitStandardzeiten) {
  const StundenFall& f = GetParam();
  const CSchichtZeit z("XX", "", f.bh, f.bm, f.eh, f.em, f.ph, f.pm);
  const CZeitWerte zeiten = Standardzeiten();
  EXPECT_DOUBLE_EQ(z.GetNachtstunden(zeiten), f.nacht);
  EXPECT_DOUBLE_EQ(z.GetWochenendstunden(zeiten, f.tag), f.wochenende);
  // Sunday needs no CZeitWerte: it is the calendar day, independent of the weekend limits.
  EXPECT_DOUBLE_EQ(z.GetSonntagsstunden(f.tag), f.sonntag);
}

// The standard night runs from 22:00 to 06:00, and the weekend is Saturday and Sunday. The full
// break comes off each overlap, but not below 0: Friday night has 6 weekend hours less 0.5, and 1
// night hour with a break of 1.5 gives 0. Equal times are a full day here, unlike in the net
// duration, so the night part is 6 + 2 = 8.
INSTANTIATE_TEST_SUITE_P(Faelle, SchichtStunden,
                         ::testing::Values(StundenFall{6, 0, 14, 0, 0, 30, 0, 0.0, 0.0, 0.0},  // Monday early shift
                                           StundenFall{22, 0, 6, 0, 0, 30, 4, 7.5, 5.5, 0.0},  // Friday night
                                           StundenFall{22, 0, 6, 0, 0, 30, 6, 7.5, 1.5, 1.5},  // Sunday night
                                           StundenFall{22, 0, 6, 0, 0, 30, 0, 7.5, 0.0, 0.0},  // Monday night
                                           StundenFall{22, 0, 6, 0, 0, 30, 5, 7.5, 7.5, 5.5},  // Saturday night
                                           StundenFall{5, 0, 13, 0, 0, 30, 1, 0.5, 0.0, 0.0},  // early into the night
                                           StundenFall{5, 0, 13, 0, 1, 30, 1, 0.0, 0.0,
                                                       0.0},  // pause longer than overlap
                                           StundenFall{14, 0, 23, 0, 0, 0, 2, 1.0, 0.0, 0.0},   // late into the night
                                           StundenFall{0, 0, 0, 0, 0, 0, 5, 8.0, 24.0, 0.0},    // 24 hours on Saturday
                                           StundenFall{0, 0, 0, 0, 0, 0, 6, 8.0, 24.0, 24.0}),  // 24 hours on Sunday
                         [](const auto& info) { return "Fall" + std::to_string(info.index); });

TEST(SchichtStunden, NachtInnerhalbEinesTages) {
  // Night 00:00-06:00: a shift across midnight reaches the next day's night.
  CZeitWerte zeiten = Standardzeiten();
  SetzeNacht(zeiten, 0, 0, 6, 0);
  // Six hours of the next day's night less the break: 6 - 0.5 = 5.5.
  EXPECT_DOUBLE_EQ(CSchichtZeit("NA", "", 22, 0, 6, 0, 0, 30).GetNachtstunden(zeiten), 5.5);
  EXPECT_DOUBLE_EQ(CSchichtZeit("FR", "", 5, 0, 13, 0, 0, 0).GetNachtstunden(zeiten), 1.0);
  EXPECT_DOUBLE_EQ(CSchichtZeit("SP", "", 14, 0, 22, 0, 0, 0).GetNachtstunden(zeiten), 0.0);
}

TEST(SchichtStunden, UnpruefteStundenAusDateienLaufenNichtUeber) {
  // Hours straight from a file are not checked; the overlap must not overflow.
  const CZeitWerte zeiten = Standardzeiten();
  // This hour times 60 lies far outside the 32-bit range. Only a result that is not negative is
  // asked for.
  const CSchichtZeit kaputt("NA", "", -2147483647, 0, 5, 0, 0, 0);
  EXPECT_GE(kaputt.GetNachtstunden(zeiten), 0.0);
}

TEST(SchichtStunden, WochenendeAusDenZeiten) {
  // Weekend Friday 22:00 (index 0) to Monday 06:00 (index 3).
  CZeitWerte zeiten = Standardzeiten();
  // Weekend limits count days from Friday, while the weekday argument below counts from Monday:
  // Friday is 0 here and 4 there.
  SetzeWochenende(zeiten, 0, 22, 0, 3, 6, 0);
  const CSchichtZeit frueh("FR", "", 5, 0, 13, 0, 0, 0);
  // Early Monday still belongs to the weekend that began on the Friday before, so the overlap has
  // to reach across the end of the week.
  EXPECT_DOUBLE_EQ(frueh.GetWochenendstunden(zeiten, 0), 1.0);  // Monday 05:00-06:00
  EXPECT_DOUBLE_EQ(frueh.GetWochenendstunden(zeiten, 4), 0.0);  // Friday before 22:00
  const CSchichtZeit nacht("NA", "", 22, 0, 6, 0, 0, 0);
  EXPECT_DOUBLE_EQ(nacht.GetWochenendstunden(zeiten, 3), 0.0);  // Thursday night
  EXPECT_DOUBLE_EQ(nacht.GetWochenendstunden(zeiten, 4), 8.0);  // Friday night
  EXPECT_DOUBLE_EQ(nacht.GetWochenendstunden(zeiten, 6), 8.0);  // Sunday into Monday 06:00
}

TEST(SchichtZeit, ZuweisungUebernimmtNurZweistelligeKurzbezeichnung) {
  CSchichtZeit ziel("AB", "alt", 1, 0, 2, 0, 0, 0);
  for (const char* kurz : {"X", "XYZ", ""}) {
    // Assignment looks at the length of the short name: a text that is not two characters long
    // leaves "AB" in place, while the other fields are taken over.
    ziel = CSchichtZeit(kurz, "neu", 6, 0, 14, 0, 0, 30);
    EXPECT_EQ(ziel.GetKurzbezeichnung(), "AB") << kurz;
    EXPECT_EQ(ziel.GetBeschreibung(), "neu");
    EXPECT_EQ(ziel.GetBeginnText(), "06:00");
    EXPECT_EQ(ziel.GetEndeText(), "14:00");
    EXPECT_EQ(ziel.GetPauseText(), "00:30");
  }
  ziel = CSchichtZeit("NS", "neu", 22, 0, 6, 0, 0, 0);
  EXPECT_EQ(ziel.GetKurzbezeichnung(), "NS");
}

TEST(SchichtZeit, NeuerSatz) {
  const CSchichtZeit z;
  // Even an unset short name is two blanks, the width of a cell in the week row.
  EXPECT_EQ(z.GetKurzbezeichnung(), "  ");
  EXPECT_EQ(z.GetBeschreibung(), "");
  EXPECT_EQ(z.GetBeginnText(), "00:00");
  const CSchichttyp t(CSchichtZeit("FR", "Frueh", 6, 0, 14, 0, 0, 30));
  for (int d = 0; d < 7; ++d) EXPECT_EQ(t.GetBedarf(d), 0);
  EXPECT_EQ(t.GetKurzbezeichnung(), "FR");
}

TEST(Schichttyp, KopieUebernimmtAlles) {
  // A one-character name, which assigning a CSchichtZeit would not take over, must survive when a
  // whole shift type is assigned.
  CSchichttyp quelle(CSchichtZeit("X", "eine", 6, 0, 14, 0, 0, 30));
  quelle.SetBedarf(3, 2);
  CSchichttyp ziel(CSchichtZeit("AB", "", 0, 0, 0, 0, 0, 0));
  ziel = quelle;
  EXPECT_EQ(ziel.GetKurzbezeichnung(), "X");
  EXPECT_EQ(ziel.GetBedarf(3), 2);
}

TEST(Schichttyp, Pausenminuten) {
  CSchichttyp t(CSchichtZeit("FR", "", 6, 0, 14, 0, 1, 15));
  EXPECT_EQ(t.GetPausenminuten(), 0);
  t.SetBedarf(0, 2);
  t.SetBedarf(6, 1);
  // Break minutes times the demand summed over the week: 1:15 is 75 minutes, and 2 + 1 = 3.
  // Without demand the result is 0.
  EXPECT_EQ(t.GetPausenminuten(), 75 * 3);
}

TEST(Schichttyp, GoldeneBytes) {
  CSchichttyp t(CSchichtZeit("FR", "Fr\xfch", 6, 0, 14, 15, 0, 30));
  // A different demand for each day, 1 to 7, exposes a changed order in the file.
  for (int d = 0; d < 7; ++d) t.SetBedarf(d, d + 1);
  CArchiveWriter writer;
  CArchive ar(writer);
  t.Serialize(ar);

  std::string soll;
  // Appends four bytes, lowest first.
  auto i32 = [&soll](int v) {
    for (int b = 0; b < 4; ++b) soll.push_back(static_cast<char>((static_cast<unsigned>(v) >> (8 * b)) & 0xFF));
  };
  // Texts begin with a length byte. The literals are split because F is a hex digit and would be
  // drawn into the escape before it.
  soll +=
      "\x02"
      "FR";
  soll +=
      "\x04"
      "Fr\xfch";
  // The seven demands come before begin, end and break.
  for (int d = 1; d <= 7; ++d) i32(d);
  for (int v : {6, 0, 14, 15, 0, 30}) i32(v);
  EXPECT_EQ(writer.GetBytes(), soll);

  CArchiveReader reader(writer.GetBytes());
  CArchive in(reader);
  CSchichttyp gelesen;
  gelesen.Serialize(in);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(gelesen.GetKurzbezeichnung(), "FR");
  EXPECT_EQ(gelesen.GetBeschreibung(), "Fr\xfch");
  EXPECT_EQ(gelesen.GetBedarf(6), 7);
  EXPECT_EQ(gelesen.GetEndeText(), "14:15");
  EXPECT_EQ(gelesen.GetPauseText(), "00:30");
}

TEST(Schichttyp, KurzbezeichnungWirdUnveraendertGelesen) {
  CArchiveWriter writer;
  CArchive ar(writer);
  // Loading must not apply the two-character rule of the assignment: three characters come back as
  // written.
  CSchichttyp t(CSchichtZeit("ABC", "", 0, 0, 0, 0, 0, 0));
  t.Serialize(ar);
  CArchiveReader reader(writer.GetBytes());
  CArchive in(reader);
  CSchichttyp gelesen;
  gelesen.Serialize(in);
  EXPECT_EQ(gelesen.GetKurzbezeichnung(), "ABC");
}

TEST(Schichttyp, AbgeschnittenerSatzScheitert) {
  CArchiveWriter writer;
  CArchive ar(writer);
  CSchichttyp t(CSchichtZeit("FR", "Frueh", 6, 0, 14, 0, 0, 30));
  t.Serialize(ar);
  const std::string bytes = writer.GetBytes();
  // Each cut before the last byte must throw, whether it falls into a text or a number.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    CArchiveReader reader(bytes.substr(0, n));
    CArchive in(reader);
    CSchichttyp gelesen;
    EXPECT_THROW(gelesen.Serialize(in), CArchiveException) << n;
  }
}

TEST(Schichttyp, Suche) {
  std::vector<CSchichttyp> typen{CSchichttyp(CSchichtZeit("FR", "eins", 6, 0, 14, 0, 0, 0)),
                                 CSchichttyp(CSchichtZeit("SP", "", 14, 0, 22, 0, 0, 0)),
                                 CSchichttyp(CSchichtZeit("FR", "zwei", 6, 0, 14, 0, 0, 0))};
  ASSERT_NE(FindeSchichttyp(typen, "FR"), nullptr);
  // With a short name used twice, the first entry in list order wins.
  EXPECT_EQ(FindeSchichttyp(typen, "FR")->GetBeschreibung(), "eins");
  EXPECT_EQ(FindeSchichttyp(typen, "NA"), nullptr);
  // The free-day code has no entry in this list, so callers get a null pointer for it as for an
  // unknown code.
  EXPECT_EQ(FindeSchichttyp(typen, "* "), nullptr);
}
}  // namespace
