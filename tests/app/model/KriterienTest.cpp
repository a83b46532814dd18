/*
 * Checks the set of twelve criteria against exact expected values: the codes, the strings built
 * from rank and parameter, the display texts and the serialized bytes. Tests start from a fresh
 * set, where no criterion is in use, from the defaults, where three are, or from a set filled away
 * from the defaults. Two sets are compared by writing both to byte strings, so the byte layout is
 * pinned down once by hand and the round-trip, cut-block and assignment tests then rest on it.
 */
#include <limits>

#include <gtest/gtest.h>

#include "Archive.h"
#include "ArchiveException.h"
#include "Cp1252.h"
#include "Kriterien.h"

namespace {

std::string Int32(int v) {
  CArchiveWriter w;
  w.WriteInt32(v);
  return w.GetBytes();
}

std::string Block(const CKriterien& k) {
  CArchiveWriter w;
  CArchive ar(w);
  // Serialize is one method for both directions, as the read-back test shows by calling it on a
  // reader, so writing out a const set needs the cast.
  const_cast<CKriterien&>(k).Serialize(ar);
  return w.GetBytes();
}

// The parameter of criterion i in Voll().
void SetzeVoll(int i, CKriteriumText& c) { c.SetWert(std::string(300 + i, 'F')); }
void SetzeVoll(int i, CKriteriumBereich& c) { c.SetBereich(i, 20 + i); }
void SetzeVoll(int i, CKriteriumZahl& c) { c.SetWert(-i); }
void SetzeVoll(int, CKriteriumStunden& c) { c.SetWert(41.25); }

// A set with every field set apart from the defaults.
CKriterien Voll() {
  CKriterien k;
  // The visitor gets each criterion under its concrete type, and that type picks the SetzeVoll
  // overload. Index 1 gets rank 2 and the range 1 to 21; index 4 gets rank 5 and the number -4.
  // Texts start at 300 characters, more than a single length byte can count.
  k.FuerJedes([](int i, auto& c) {
    c.SetRang(i + 1);
    SetzeVoll(i, c);
  });
  return k;
}

}  // namespace

TEST(Kriterien, FreshSetHasCodesAndNothingUsed) {
  const CKriterien k;
  const char* codes[] = {"vs", "lg", "ln", "lx", "we", "us", "rr", "sw", "wa", "gs", "lf", "ls"};
  // The kind of each place: T text, B range, Z number, S hours.
  const char arten[] = "TBBBZTTZSTBB";
  const auto art = [](const CKriterium* c) {
    if (dynamic_cast<const CKriteriumText*>(c) != nullptr) return 'T';
    if (dynamic_cast<const CKriteriumBereich*>(c) != nullptr) return 'B';
    if (dynamic_cast<const CKriteriumZahl*>(c) != nullptr) return 'Z';
    if (dynamic_cast<const CKriteriumStunden*>(c) != nullptr) return 'S';
    return '?';
  };
  for (int i = 0; i < CKriterien::kAnzahl; ++i) {
    EXPECT_EQ(k.GetKriterium(i)->GetCode(), codes[i]);
    EXPECT_EQ(art(k.GetKriterium(i)), arten[i]);
    EXPECT_EQ(k.GetKriterium(i)->GetRang(), 0);
  }
  // Valid places are 0 to 11; one step outside on either side gives null.
  EXPECT_EQ(k.GetKriterium(-1), nullptr);
  EXPECT_EQ(k.GetKriterium(12), nullptr);
  EXPECT_EQ(k.GetAnzahlVerwendet(), 0);
  EXPECT_TRUE(k.GetKriteriumStrings().empty());
}

// Each name and each accessor reach the criterion of their index.
TEST(Kriterien, NamesReachTheCriterionOfTheirIndex) {
  CKriterien k;
  const CKriterien& c = k;
  const CKriterien::Index namen[] = {CKriterien::vs, CKriterien::lg, CKriterien::ln, CKriterien::lx,
                                     CKriterien::we, CKriterien::us, CKriterien::rr, CKriterien::sw,
                                     CKriterien::wa, CKriterien::gs, CKriterien::lf, CKriterien::ls};
  const CKriterium* benannt[] = {&k.Vs(), &k.Lg(), &k.Ln(), &k.Lx(), &k.We(), &k.Us(),
                                 &k.Rr(), &k.Sw(), &k.Wa(), &k.Gs(), &k.Lf(), &k.Ls()};
  const CKriterium* konstant[] = {&c.Vs(), &c.Lg(), &c.Ln(), &c.Lx(), &c.We(), &c.Us(),
                                  &c.Rr(), &c.Sw(), &c.Wa(), &c.Gs(), &c.Lf(), &c.Ls()};
  for (int i = 0; i < CKriterien::kAnzahl; ++i) {
    EXPECT_EQ(namen[i], i);
    EXPECT_EQ(benannt[i], k.GetKriterium(i)) << i;
    EXPECT_EQ(konstant[i], k.GetKriterium(i)) << i;
  }
  int n = 0;
  k.FuerJedes([&](int i, auto& kriterium) {
    // The counter proves ascending order without gaps; the comparison with kAnzahl after the loops
    // catches a walk that stops early.
    EXPECT_EQ(i, n++);
    EXPECT_EQ(&kriterium, k.GetKriterium(i)) << i;
  });
  c.FuerJedes([&](int i, const auto& kriterium) { EXPECT_EQ(&kriterium, c.GetKriterium(i)) << i; });
  EXPECT_EQ(n, CKriterien::kAnzahl);
}

TEST(Kriterien, DefaultsGiveThreeCriterionStrings) {
  CKriterien k;
  k.SetzeStandard();
  EXPECT_EQ(k.GetAnzahlVerwendet(), 3);
  // Code, two-digit rank, then parameter, in index order and for ranked criteria only: ln020103 is
  // ln with rank 2 and the range 1 to 3.
  EXPECT_EQ(k.GetKriteriumStrings(), (std::vector<std::string>{"vs01NF,SF,NS", "ln020103", "rr03FSN"}));
}

TEST(Kriterien, WeeklyHoursBecomeHoursAndMinutes) {
  struct Case {
    double stunden;
    const char* feld;
  };
  const Case cases[] = {
      {38.5, "3830"},
      {40.0, "4000"},
      {7.75, "0745"},
      {0.99, "0059"},   // 59.4 minutes
      {0.999, "0100"},  // 59.94 rounds to a whole hour
      {99.99, "9959"},
      {150.0, "9959"},
      {1e300, "9959"},
      {-3.0, "0000"},
      {std::numeric_limits<double>::quiet_NaN(), "0000"},
  };
  // The fraction becomes rounded minutes: 38.5 gives 38 and 0.5 x 60 = 30. A rounded 60 carries
  // into the hour, values above the range stop at 9959, and negative values and NaN give 0000.
  for (const Case& c : cases) {
    CKriterien k;
    k.Wa().SetRang(4);
    k.Wa().SetWert(c.stunden);
    EXPECT_EQ(k.GetKriteriumStrings(), std::vector<std::string>{std::string("wa04") + c.feld}) << c.stunden;
  }
}

TEST(Kriterien, FieldsThatDoNotFitTwoDigitsAreClamped) {
  CKriterien k;
  CKriteriumBereich* lg = &k.Lg();
  lg->SetRang(120);
  lg->SetBereich(150, -2);
  CKriteriumZahl* sw = &k.Sw();
  sw->SetRang(5);
  sw->SetWert(100);
  // Rank 120 and bound 150 both become 99 and -2 becomes 00, which gives lg 99 99 00.
  EXPECT_EQ(k.GetKriteriumStrings(), (std::vector<std::string>{"lg999900", "sw0599"}));
  // The listing keeps the values as entered.
  EXPECT_EQ(lg->GetText(), "von 150 bis -2");
  EXPECT_EQ(sw->GetParameter(), "100");
}

TEST(Kriterien, ParameterTextsAndListing) {
  CKriterien k;
  k.SetzeStandard();
  CKriteriumStunden* wa = &k.Wa();
  wa->SetWert(40.0);
  EXPECT_EQ(wa->GetParameter(), "40.00");
  // The value is set but the rank is still 0, so the display text calls the criterion unused until
  // the rank is given.
  EXPECT_EQ(wa->GetAnzeige(), "n.v.");
  wa->SetRang(1);
  EXPECT_EQ(wa->GetAnzeige(), "40.00");
  wa->SetWert(7.5);
  EXPECT_EQ(wa->GetText(), " 7.50");
  EXPECT_EQ(k.Ln().GetParameter(), "0103");
  EXPECT_EQ(k.Ln().GetText(), "von 1 bis 3");
  k.We().SetWert(2);
  EXPECT_EQ(k.We().GetText(), "02");
  EXPECT_EQ(k.We().GetAnzeige(), "n.v.");

  // Descriptions come back in Windows-1252 while these literals are UTF-8, so umlauts compare
  // equal only after the conversion.
  EXPECT_EQ(Cp1252ToUtf8(k.GetBeschreibung(CKriterien::ln)), "+ Länge N-Blöcke (Rang 2): von 1 bis 3");
  EXPECT_EQ(Cp1252ToUtf8(k.GetBeschreibung(CKriterien::vs)), "+ Verbotene Schichtfolgen (Rang 1): NF,SF,NS");
  EXPECT_EQ(Cp1252ToUtf8(k.GetBeschreibung(CKriterien::lg)), "+ Länge Gesamtschichtblöcke: Nicht verwendet.");
  EXPECT_EQ(Cp1252ToUtf8(k.GetBeschreibung(12)), "Programmfehler: Ungültiges Kriterium spezifiziert.");
  EXPECT_EQ(Cp1252ToUtf8(k.GetBeschreibung(-1)), "Programmfehler: Ungültiges Kriterium spezifiziert.");
  EXPECT_EQ(Cp1252ToUtf8(CKriterien::GetName(CKriterien::ls)), "Länge S-Blöcke");
  EXPECT_EQ(CKriterien::GetName(12), "");
}

TEST(Kriterien, BlockOfTheDefaults) {
  CKriterien k;
  k.SetzeStandard();
  // Each criterion is written as a four-byte rank followed by its parameter, even when unused.
  // This order is the stored format.
  const std::string zero = Int32(0);
  std::string expected;
  expected += Int32(1) + std::string(
                             "\x08"
                             "NF,SF,NS");      // vs
  expected += zero + zero + zero;              // lg
  expected += Int32(2) + Int32(1) + Int32(3);  // ln
  expected += zero + zero + zero;              // lx
  expected += zero + zero;                     // we
  expected += zero + std::string(1, '\0');     // us
  // The literal is split because F is a hex digit: written together, \x03F would be read as one
  // escape.
  expected += Int32(3) + std::string(
                             "\x03"
                             "FSN");        // rr
  expected += zero + zero;                  // sw
  expected += zero + std::string(8, '\0');  // wa
  expected += zero + std::string(1, '\0');  // gs
  expected += zero + zero + zero;           // lf
  expected += zero + zero + zero;           // ls
  EXPECT_EQ(Block(k), expected);

  CKriterien w;
  // The value starts at byte 67 + 4 = 71. As a little-endian double, 38.5 is 0x4043400000000000,
  // lowest byte first.
  w.Wa().SetWert(38.5);
  // vs 5 bytes, three ranges 36, we 8, us 5, rr 5, sw 8, then the rank of wa.
  EXPECT_EQ(Block(w).substr(5 + 36 + 8 + 5 + 5 + 8 + 4, 8), std::string("\0\0\0\0\0\x40\x43\x40", 8));
}

TEST(Kriterien, BlockReadsBackAndACutBlockChangesNothing) {
  const CKriterien voll = Voll();
  const std::string bytes = Block(voll);

  CKriterien gelesen;
  CArchiveReader r(bytes);
  CArchive ar(r);
  gelesen.Serialize(ar);
  EXPECT_TRUE(r.AtEnd());
  EXPECT_EQ(Block(gelesen), bytes);
  EXPECT_EQ(gelesen.GetKriteriumStrings(), voll.GetKriteriumStrings());

  CKriterien standard;
  standard.SetzeStandard();
  const std::string vorher = Block(standard);
  // Tries every proper prefix, the empty one included. Each attempt loads into a new copy of the
  // defaults, so a partly applied load would show in the comparison.
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    CKriterien ziel = standard;
    CArchiveReader kurz(bytes.substr(0, cut));
    CArchive load(kurz);
    ASSERT_THROW(ziel.Serialize(load), CArchiveException) << cut;
    ASSERT_EQ(Block(ziel), vorher) << cut;
  }
}

TEST(Kriterien, AssignmentCopiesAllTwelve) {
  CKriterien a = Voll();
  CKriterien b;
  b.SetzeStandard();
  b = a;
  EXPECT_EQ(Block(b), Block(a));
  // The block holds ranks and parameters but no codes, so equal blocks would not reveal a wrong
  // code.
  for (int i = 0; i < CKriterien::kAnzahl; ++i) EXPECT_EQ(b.GetKriterium(i)->GetCode(), a.GetKriterium(i)->GetCode());
  // The copy is independent of its source.
  a.Vs().SetRang(0);
  EXPECT_EQ(b.Vs().GetRang(), 1);
}
