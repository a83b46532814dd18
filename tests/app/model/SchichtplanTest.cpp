/*
 * Tests the records that make up a shift plan: the week row of seven two-character cells, the
 * violation masks, the weekly hour totals and the plan that holds them with a title. Results are
 * compared with worked hours and with exact file bytes. Reading depends on the file version, which
 * a CLoadVersionScope sets around Serialize; the tests cover version 30 as well as older layouts
 * where the totals were a single text or absent. Beispielplan supplies the filled plan for the
 * byte, round-trip and truncation tests.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "Archive.h"
#include "ArchiveException.h"
#include "LoadVersion.h"
#include "ModelTestZeiten.h"
#include "Schichtplan.h"
#include "Schichttyp.h"

namespace {
// Expected file form of an integer: four bytes, lowest first, so I32(2) gives 02 00 00 00. The
// shift works on the unsigned value, so masks with the top bit set split like any other number.
std::string I32(std::int32_t v) {
  std::string s(4, '\0');
  for (int b = 0; b < 4; ++b)
    s[static_cast<std::size_t>(b)] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * b)) & 0xFF);
  return s;
}

// Copies the double's bytes as they lie in memory, so the expected text follows the byte order of
// the machine.
std::string F64(double v) {
  std::string s(8, '\0');
  std::memcpy(s.data(), &v, 8);
  return s;
}

// Three eight-hour shifts with a 30-minute break, so each counts 7.5 hours. Only NA crosses
// midnight.
std::vector<CSchichttyp> Typen() {
  return {CSchichttyp(CSchichtZeit("FR", "Frueh", 6, 0, 14, 0, 0, 30)),
          CSchichttyp(CSchichtZeit("SP", "Spaet", 14, 0, 22, 0, 0, 30)),
          CSchichttyp(CSchichtZeit("NA", "Nacht", 22, 0, 6, 0, 0, 30))};
}

TEST(WochenFehler, Masken) {
  CWochenFehler f;
  for (int d = 0; d < 7; ++d) EXPECT_FALSE(f.IstTagVerletzt(d));

  // A blank text still sets the top bit: the mask counts as set although no day is violated.
  EXPECT_TRUE(f.Setze(0, "       "));
  EXPECT_EQ(f.GetMaske(0), 0x80000000u);
  for (int d = 0; d < 7; ++d) EXPECT_FALSE(f.IstVerletzt(d, 0));

  // Position d of the text becomes bit d: marks at 0, 2 and 6 give 0x01, 0x04 and 0x40.
  // IstVerletzt takes the day first, then the mask index.
  EXPECT_TRUE(f.Setze(2, "* *   *"));
  EXPECT_EQ(f.GetMaske(2), 0x80000000u | 0x01u | 0x04u | 0x40u);
  EXPECT_TRUE(f.IstVerletzt(0, 2));
  EXPECT_FALSE(f.IstVerletzt(1, 2));
  // IstTagVerletzt looks across the masks: day 6 is marked in mask 2 but not in mask 0.
  EXPECT_TRUE(f.IstTagVerletzt(6));
  EXPECT_FALSE(f.IstTagVerletzt(3));

  // 22 is the last valid index, and a mark need not be '*'.
  EXPECT_TRUE(f.Setze(22, "   x   "));
  EXPECT_TRUE(f.IstTagVerletzt(3));

  f.Loesche();
  for (int d = 0; d < 7; ++d) EXPECT_FALSE(f.IstTagVerletzt(d));
}

TEST(WochenFehler, IndexAusserhalbWirdAbgelehnt) {
  CWochenFehler f;
  EXPECT_FALSE(f.Setze(23, "*******"));
  EXPECT_FALSE(f.Setze(-1, "*******"));
  EXPECT_FALSE(f.IstVerletzt(0, 23));
  // Refused calls must leave no trace in the valid masks either.
  for (int k = 0; k < CWochenFehler::kMasken; ++k) EXPECT_EQ(f.GetMaske(k), 0u);
}

TEST(WochenStatistik, NeuerSatz) {
  const CWochenStatistik s;
  EXPECT_EQ(s.GetArbeitsstunden(), 0.0);
  // The starting text is ".0"; a calculation or a load replaces it with two decimals, as in
  // "0.00".
  EXPECT_EQ(s.GetArbeitsstundenText(), ".0");
  EXPECT_EQ(s.GetAnzahlText(), ".0");
}

TEST(WochenStatistik, NachtwocheMitFreiemWochenende) {
  const std::vector<CSchichttyp> typen = Typen();
  // Five nights of 7.5 hours. The weekend gets only the part of Friday's shift after midnight: 6
  // hours less the break of 0.5.
  const CWochenZeile zeile("NANANANANA* * ");
  CWochenStatistik s;
  s.Berechne(zeile, typen, Standardzeiten());
  EXPECT_DOUBLE_EQ(s.GetArbeitsstunden(), 37.5);
  EXPECT_DOUBLE_EQ(s.GetNachtstunden(), 37.5);
  EXPECT_DOUBLE_EQ(s.GetWochenendstunden(), 5.5);
  EXPECT_DOUBLE_EQ(s.GetSonntagsstunden(), 0.0);
  EXPECT_DOUBLE_EQ(s.GetAnzahl(), 5.0);
  EXPECT_EQ(s.GetArbeitsstundenText(), "37.50");
  EXPECT_EQ(s.GetNachtstundenText(), "37.50");
  EXPECT_EQ(s.GetWochenendstundenText(), "5.50");
  EXPECT_EQ(s.GetSonntagsstundenText(), "0.00");
  EXPECT_EQ(s.GetAnzahlText(), "5.00");
}

TEST(WochenStatistik, UnbekannteUndLeereTageZaehlenNicht) {
  // Each unknown or blank cell follows a known shift: it must not count it again.
  const std::vector<CSchichttyp> typen = Typen();
  CWochenStatistik s;
  s.Berechne(CWochenZeile("NAXXFR  SP??* "), typen, Standardzeiten());
  EXPECT_DOUBLE_EQ(s.GetArbeitsstunden(), 3 * 7.5);
  EXPECT_DOUBLE_EQ(s.GetNachtstunden(), 7.5);
  EXPECT_DOUBLE_EQ(s.GetWochenendstunden(), 0.0);
  EXPECT_DOUBLE_EQ(s.GetAnzahl(), 3.0);

  // The object is used again, so the earlier totals must be cleared. A free day is no shift, hence
  // the count of 0.
  s.Berechne(CWochenZeile("* * * * * * * "), typen, Standardzeiten());
  EXPECT_EQ(s.GetArbeitsstunden(), 0.0);
  EXPECT_EQ(s.GetNachtstunden(), 0.0);
  EXPECT_EQ(s.GetWochenendstunden(), 0.0);
  EXPECT_EQ(s.GetSonntagsstunden(), 0.0);
  EXPECT_EQ(s.GetAnzahl(), 0.0);
}

TEST(WochenStatistik, SetzenAusStundenUndMinuten) {
  CWochenStatistik s;
  // Pairs of hours and minutes for working, night, weekend and Sunday time: 7 and 45 become 7.75.
  // No count is passed.
  s.Setze(38, 30, 7, 45, 0, 15, 1, 0);
  EXPECT_DOUBLE_EQ(s.GetArbeitsstunden(), 38.5);
  EXPECT_DOUBLE_EQ(s.GetNachtstunden(), 7.75);
  EXPECT_DOUBLE_EQ(s.GetWochenendstunden(), 0.25);
  EXPECT_DOUBLE_EQ(s.GetSonntagsstunden(), 1.0);
  EXPECT_EQ(s.GetAnzahl(), 0.0);
  EXPECT_EQ(s.GetNachtstundenText(), "7.75");
  EXPECT_EQ(s.GetWochenendstundenText(), "0.25");
}

TEST(WochenStatistik, DateifolgeNachtSonntagArbeitWochenendeAnzahl) {
  CWochenStatistik s;
  s.Setze(1.0, 2.0, 3.0, 4.0, 5.0);  // working, night, weekend, Sunday, count
  CArchiveWriter writer;
  CArchive ar(writer);
  s.Serialize(ar);
  // The file order differs from the argument order of Setze. Five distinct values make a swap
  // visible.
  EXPECT_EQ(writer.GetBytes(), F64(2.0) + F64(4.0) + F64(1.0) + F64(3.0) + F64(5.0));

  CArchiveReader reader(writer.GetBytes());
  CArchive in(reader);
  CWochenStatistik t;
  {
    CLoadVersionScope version(30);
    t.Serialize(in);
  }
  EXPECT_EQ(t.GetArbeitsstunden(), 1.0);
  EXPECT_EQ(t.GetNachtstunden(), 2.0);
  EXPECT_EQ(t.GetWochenendstunden(), 3.0);
  EXPECT_EQ(t.GetSonntagsstunden(), 4.0);
  EXPECT_EQ(t.GetAnzahl(), 5.0);
  EXPECT_EQ(t.GetSonntagsstundenText(), "4.00");
}

// An old total in text form and the working hours expected from it.
struct AltFall {
  int version;
  std::string text;
  double arbeit;
};

class WochenStatistikAlt : public ::testing::TestWithParam<AltFall> {};

TEST_P(WochenStatistikAlt, TextformDerVersionen11Bis20) {
  const AltFall& f = GetParam();
  CArchiveWriter writer;
  writer.WriteText(f.text);
  CArchiveReader reader(writer.GetBytes());
  CArchive in(reader);
  CWochenStatistik s;
  // Non-zero start values show that loading also clears the four totals which the old text does
  // not carry.
  s.Setze(9.0, 9.0, 9.0, 9.0, 9.0);
  {
    CLoadVersionScope version(f.version);
    s.Serialize(in);
  }
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_DOUBLE_EQ(s.GetArbeitsstunden(), f.arbeit);
  EXPECT_EQ(s.GetNachtstunden(), 0.0);
  EXPECT_EQ(s.GetWochenendstunden(), 0.0);
  EXPECT_EQ(s.GetSonntagsstunden(), 0.0);
  EXPECT_EQ(s.GetAnzahl(), 0.0);
}

// The dot separates hours from minutes and is no decimal point: "38.30" is 38.5 hours and "7.5" is
// 7 hours 5 minutes. A second dot ends the minutes, and an empty text is 0. Versions 11 and 20 are
// the ends of the range.
INSTANTIATE_TEST_SUITE_P(Faelle, WochenStatistikAlt,
                         ::testing::Values(AltFall{15, "38.30", 38.5}, AltFall{11, "40", 40.0},
                                           AltFall{20, "7.5", 7.0 + 5.0 / 60.0}, AltFall{15, "", 0.0},
                                           AltFall{15, "12.30.45", 12.5}),
                         [](const auto& info) { return "Fall" + std::to_string(info.index); });

TEST(WochenStatistik, Version10LiestNichts) {
  CArchiveReader reader(std::string{});
  CArchive in(reader);
  CWochenStatistik s;
  s.Setze(9.0, 9.0, 9.0, 9.0, 9.0);
  {
    // Version 10 carries no totals: an empty reader must suffice, yet the old values are still
    // reset.
    CLoadVersionScope version(10);
    s.Serialize(in);
  }
  EXPECT_EQ(s.GetArbeitsstunden(), 0.0);
  EXPECT_EQ(s.GetAnzahlText(), "0.00");
}

TEST(WochenZeile, ZellenUndBytes) {
  CWochenZeile z;
  EXPECT_EQ(z.GetText(), std::string(14, ' '));
  z.SetSchicht(0, "FR");
  z.SetSchicht(6, "* ");
  // The cells run from 0 to 6, so this call must change nothing.
  z.SetSchicht(7, "XX");
  EXPECT_EQ(z.GetText(), "FR          * ");
  EXPECT_EQ(z.GetSchicht(0), "FR");
  EXPECT_EQ(z.GetSchicht(6), "* ");

  CArchiveWriter writer;
  CArchive ar(writer);
  z.Serialize(ar);
  // The row is written as its 14 bare bytes, without a length.
  EXPECT_EQ(writer.GetBytes(), "FR          * ");
}

TEST(Schichtplan, TitelOhneRaender) {
  CSchichtplan p;
  const char kopf[] = "         12345\t\r\n    ";
  // The - 1 leaves the literal's terminating zero out of the length.
  p.SetTitel(kopf, sizeof kopf - 1);
  EXPECT_EQ(p.GetTitel(), "12345");

  // The engine's head is not terminated: only the given length counts.
  const char ohneEnde[4] = {' ', '?', '?', '?'};
  p.SetTitel(ohneEnde, 3);
  EXPECT_EQ(p.GetTitel(), "??");
  p.SetTitel("   ", 3);
  EXPECT_EQ(p.GetTitel(), "");
}

TEST(Schichtplan, WochenWachsenUndAusserhalbLeer) {
  CSchichtplan p;
  CSchichtplanWoche w(CWochenZeile("FRFRFRFRFR* * "));
  w.GetFehler().Setze(0, "*      ");
  // Setting week 2 in an empty plan fills weeks 0 and 1 with blanks, so three weeks exist.
  p.SetWoche(2, w);
  EXPECT_EQ(p.GetAnzahlWochen(), 3);
  EXPECT_EQ(p.GetWoche(2).GetText(), "FRFRFRFRFR* * ");
  EXPECT_TRUE(p.GetWoche(2).GetFehler().IstTagVerletzt(0));
  EXPECT_EQ(p.GetWoche(0).GetText(), std::string(14, ' '));
  // One past the end, far past it and negative: reading gives an empty week instead of failing.
  for (int i : {3, 100, -1}) {
    const CSchichtplanWoche leer = p.GetWoche(i);
    EXPECT_EQ(leer.GetText(), std::string(14, ' '));
    EXPECT_FALSE(leer.GetFehler().IstTagVerletzt(0));
    EXPECT_EQ(leer.GetStatistik().GetArbeitsstunden(), 0.0);
  }
}

CSchichtplan Beispielplan() {
  const std::vector<CSchichttyp> typen = Typen();
  CSchichtplan p;
  p.SetTitel("  1200", 6);
  const char* zeilen[] = {"FRFRSPSPNA* * ", "NANA* * FRFRSP"};
  for (int i = 0; i < 2; ++i) {
    CSchichtplanWoche w{CWochenZeile(zeilen[i])};
    // The week serves as its own row here; its totals are derived from the codes and not typed in.
    w.GetStatistik().Berechne(w, typen, Standardzeiten());
    w.GetFehler().Setze(0, i == 0 ? "  *    " : "      *");
    w.GetFehler().Setze(1, "       ");
    p.SetWoche(i, w);
  }
  return p;
}

TEST(Schichtplan, PlansatzGoldeneBytes) {
  CSchichtplan p = Beispielplan();
  CArchiveWriter writer;
  CArchive ar(writer);
  p.Serialize(ar);

  // Layout: the week count, then for each week 14 characters, the masks and five doubles, and last
  // the title with a length byte.
  std::string soll = I32(2);
  for (int i = 0; i < 2; ++i) {
    const CSchichtplanWoche w = p.GetWoche(i);
    soll += w.GetText();
    for (int k = 0; k < CWochenFehler::kMasken; ++k) soll += I32(static_cast<std::int32_t>(w.GetFehler().GetMaske(k)));
    const CWochenStatistik& s = w.GetStatistik();
    soll += F64(s.GetNachtstunden()) + F64(s.GetSonntagsstunden()) + F64(s.GetArbeitsstunden()) +
            F64(s.GetWochenendstunden()) + F64(s.GetAnzahl());
  }
  // The literal is split because the escape would otherwise take in the digits of 1200.
  soll +=
      "\x04"
      "1200";
  EXPECT_EQ(writer.GetBytes(), soll);
  // Offset 18, after the count and the first row, holds mask 0 of week 0: the mark on day 2 gives
  // 0x04 plus the top bit.
  EXPECT_EQ(soll.substr(4 + 14, 4), I32(static_cast<std::int32_t>(0x80000004u)));
}

TEST(Schichtplan, SchreibenLesenSchreiben) {
  CSchichtplan p = Beispielplan();
  CArchiveWriter writer;
  CArchive ar(writer);
  p.Serialize(ar);

  CArchiveReader reader(writer.GetBytes());
  CArchive in(reader);
  CSchichtplan q;
  {
    CLoadVersionScope version(30);
    q.Serialize(in);
  }
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(q.GetTitel(), "1200");
  ASSERT_EQ(q.GetAnzahlWochen(), 2);
  EXPECT_EQ(q.GetWoche(1).GetText(), "NANA* * FRFRSP");
  EXPECT_TRUE(q.GetWoche(1).GetFehler().IstVerletzt(6, 0));
  // Five working days of 7.5 hours.
  EXPECT_EQ(q.GetWoche(0).GetStatistik().GetArbeitsstundenText(), "37.50");

  CArchiveWriter zweiter;
  CArchive ar2(zweiter);
  q.Serialize(ar2);
  // Equal bytes after a second write cover the fields not compared one by one above.
  EXPECT_EQ(zweiter.GetBytes(), writer.GetBytes());
}

TEST(Schichtplan, Version15Plansatz) {
  CArchiveWriter writer;
  writer.WriteInt32(1);
  writer.WriteBytes("FRFRFRFRFR* * ");
  for (int k = 0; k < CWochenFehler::kMasken; ++k)
    writer.WriteInt32(k == 0 ? static_cast<std::int32_t>(0x80000001u) : 0);
  // In version 15 a single text, the working hours, stands in place of the five doubles.
  writer.WriteText("38.30");
  writer.WriteText("???");
  CArchiveReader reader(writer.GetBytes());
  CArchive in(reader);
  CSchichtplan p;
  {
    CLoadVersionScope version(15);
    p.Serialize(in);
  }
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(p.GetTitel(), "???");
  EXPECT_DOUBLE_EQ(p.GetWoche(0).GetStatistik().GetArbeitsstunden(), 38.5);
  EXPECT_EQ(p.GetWoche(0).GetStatistik().GetNachtstunden(), 0.0);
  EXPECT_TRUE(p.GetWoche(0).GetFehler().IstVerletzt(0, 0));
}

TEST(Schichtplan, AbgeschnittenScheitert) {
  CSchichtplan p = Beispielplan();
  CArchiveWriter writer;
  CArchive ar(writer);
  p.Serialize(ar);
  const std::string bytes = writer.GetBytes();
  // Every proper prefix must throw, wherever the cut falls, so that a partial plan is not taken
  // for a whole one.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    CArchiveReader reader(bytes.substr(0, n));
    CArchive in(reader);
    CSchichtplan q;
    CLoadVersionScope version(30);
    EXPECT_THROW(q.Serialize(in), CArchiveException) << n;
  }
  // A week count that the bytes cannot hold is refused before anything is allocated.
  CArchiveReader reader(I32(0x7FFFFFFF));
  CArchive in(reader);
  CSchichtplan q;
  EXPECT_THROW(q.Serialize(in), CArchiveException);
}
}  // namespace
