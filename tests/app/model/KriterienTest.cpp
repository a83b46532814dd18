/*
 * Tests for the set of twelve ranked criteria check its initial state, its output strings, its
 * display texts and its serialized form. Int32 and Block turn numbers and whole sets into archive
 * bytes, so two sets can be compared field by field through their bytes. Voll supplies a set
 * filled by criterion kind, which the round-trip, truncation and assignment tests share. Criteria
 * are addressed by position, and the casts to a concrete class rely on the kind at that position,
 * which the first test pins down.
 */
#include <gtest/gtest.h>

#include <limits>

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

// Serialize is called here with a storing archive and further down with a loading one, so it is
// not const. The cast lets a const set be stored.
std::string Block(const CKriterien& k) {
  CArchiveWriter w;
  CArchive ar(w);
  const_cast<CKriterien&>(k).Serialize(ar);
  return w.GetBytes();
}

// A set with every field set apart from the defaults.
CKriterien Voll() {
  CKriterien k;
  for (int i = 0; i < CKriterien::kAnzahl; ++i) {
    CKriterium* c = k.GetKriterium(i);
    c->SetRang(i + 1);
    switch (c->GetArt()) {
      case CKriterium::Art::Text:
        // Lengths 300 to 311 do not fit the single length byte that short texts have in the block
        // of the defaults, so the round trip also covers long texts.
        static_cast<CKriteriumText*>(c)->SetWert(std::string(300 + i, 'F'));
        break;
      case CKriterium::Art::Bereich:
        static_cast<CKriteriumBereich*>(c)->SetBereich(i, 20 + i);
        break;
      case CKriterium::Art::Zahl:
        static_cast<CKriteriumZahl*>(c)->SetWert(-i);
        break;
      case CKriterium::Art::Stunden:
        static_cast<CKriteriumStunden*>(c)->SetWert(41.25);
        break;
    }
  }
  return k;
}

}  // namespace

TEST(Kriterien, FreshSetHasCodesAndNothingUsed) {
  const CKriterien k;
  const char* codes[] = {"vs", "lg", "ln", "lx", "we", "us", "rr", "sw", "wa", "gs", "lf", "ls"};
  const CKriterium::Art arten[] = {CKriterium::Art::Text,    CKriterium::Art::Bereich, CKriterium::Art::Bereich,
                                   CKriterium::Art::Bereich, CKriterium::Art::Zahl,    CKriterium::Art::Text,
                                   CKriterium::Art::Text,    CKriterium::Art::Zahl,    CKriterium::Art::Stunden,
                                   CKriterium::Art::Text,    CKriterium::Art::Bereich, CKriterium::Art::Bereich};
  for (int i = 0; i < CKriterien::kAnzahl; ++i) {
    EXPECT_EQ(k.GetKriterium(i)->GetCode(), codes[i]);
    EXPECT_EQ(k.GetKriterium(i)->GetArt(), arten[i]);
    EXPECT_EQ(k.GetKriterium(i)->GetRang(), 0);
  }
  EXPECT_EQ(k.GetKriterium(-1), nullptr);
  EXPECT_EQ(k.GetKriterium(12), nullptr);
  EXPECT_EQ(k.GetAnzahlVerwendet(), 0);
  EXPECT_TRUE(k.GetKriteriumStrings().empty());
}

TEST(Kriterien, DefaultsGiveThreeCriterionStrings) {
  CKriterien k;
  k.SetzeStandard();
  EXPECT_EQ(k.GetAnzahlVerwendet(), 3);
  // An entry is code, two-digit rank and parameter: ln, rank 02, then 01 and 03 for the range 1 to
  // 3. Criteria with rank 0 are left out.
  EXPECT_EQ(k.GetKriteriumStrings(), (std::vector<std::string>{"vs01NF,SF,NS", "ln020103", "rr03FSN"}));
}

TEST(Kriterien, WeeklyHoursBecomeHoursAndMinutes) {
  // The fraction is turned into minutes and rounded: 38.5 gives 38 and 0.5 x 60 = 30. Rounding up
  // to 60 must carry into the hours. Values that are too large stop at 9959; negative values and
  // NaN give 0000.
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
  for (const Case& c : cases) {
    CKriterien k;
    auto* wa = static_cast<CKriteriumStunden*>(k.GetKriterium(8));
    wa->SetRang(4);
    wa->SetWert(c.stunden);
    EXPECT_EQ(k.GetKriteriumStrings(), std::vector<std::string>{std::string("wa04") + c.feld}) << c.stunden;
  }
}

TEST(Kriterien, FieldsThatDoNotFitTwoDigitsAreClamped) {
  CKriterien k;
  auto* lg = static_cast<CKriteriumBereich*>(k.GetKriterium(1));
  // Rank 120 and lower bound 150 both become 99 and -2 becomes 00, which gives lg 99 99 00.
  lg->SetRang(120);
  lg->SetBereich(150, -2);
  auto* sw = static_cast<CKriteriumZahl*>(k.GetKriterium(7));
  sw->SetRang(5);
  sw->SetWert(100);
  EXPECT_EQ(k.GetKriteriumStrings(), (std::vector<std::string>{"lg999900", "sw0599"}));
  // The listing keeps the values as entered.
  EXPECT_EQ(lg->GetText(), "von 150 bis -2");
  EXPECT_EQ(sw->GetParameter(), "100");
}

TEST(Kriterien, ParameterTextsAndListing) {
  CKriterien k;
  k.SetzeStandard();
  auto* wa = static_cast<CKriteriumStunden*>(k.GetKriterium(8));
  wa->SetWert(40.0);
  EXPECT_EQ(wa->GetParameter(), "40.00");
  // The rank is still 0 here, so the value just set stays hidden until a rank is given.
  EXPECT_EQ(wa->GetAnzeige(), "n.v.");
  wa->SetRang(1);
  EXPECT_EQ(wa->GetAnzeige(), "40.00");
  wa->SetWert(7.5);
  EXPECT_EQ(wa->GetText(), " 7.50");
  EXPECT_EQ(k.GetKriterium(2)->GetParameter(), "0103");
  EXPECT_EQ(k.GetKriterium(2)->GetText(), "von 1 bis 3");
  static_cast<CKriteriumZahl*>(k.GetKriterium(4))->SetWert(2);
  EXPECT_EQ(k.GetKriterium(4)->GetText(), "02");
  EXPECT_EQ(k.GetKriterium(4)->GetAnzeige(), "n.v.");

  // The descriptions are held in code page 1252 while the literals here are UTF-8, so they are
  // converted before comparing.
  EXPECT_EQ(Cp1252ToUtf8(k.GetBeschreibung(2)), "+ Länge N-Blöcke (Rang 2): von 1 bis 3");
  EXPECT_EQ(Cp1252ToUtf8(k.GetBeschreibung(0)), "+ Verbotene Schichtfolgen (Rang 1): NF,SF,NS");
  EXPECT_EQ(Cp1252ToUtf8(k.GetBeschreibung(1)), "+ Länge Gesamtschichtblöcke: Nicht verwendet.");
  EXPECT_EQ(Cp1252ToUtf8(k.GetBeschreibung(12)), "Programmfehler: Ungültiges Kriterium spezifiziert.");
  EXPECT_EQ(Cp1252ToUtf8(k.GetBeschreibung(-1)), "Programmfehler: Ungültiges Kriterium spezifiziert.");
  EXPECT_EQ(Cp1252ToUtf8(CKriterien::GetName(11)), "Länge S-Blöcke");
  EXPECT_EQ(CKriterien::GetName(12), "");
}

TEST(Kriterien, BlockOfTheDefaults) {
  CKriterien k;
  k.SetzeStandard();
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
  // The literal is split because F is a hex digit: written together, the escape would take it in
  // as \x03F.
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
  static_cast<CKriteriumStunden*>(w.GetKriterium(8))->SetWert(38.5);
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
  // Each proper prefix must throw and leave the target as it was, so loading may not change a
  // field before the whole block has been read.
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
  for (int i = 0; i < CKriterien::kAnzahl; ++i) EXPECT_EQ(b.GetKriterium(i)->GetCode(), a.GetKriterium(i)->GetCode());
  // The copy is independent of its source.
  a.GetKriterium(0)->SetRang(0);
  // Voll gave criterion 0 rank 1, so a shared criterion object would show 0 here.
  EXPECT_EQ(b.GetKriterium(0)->GetRang(), 1);
}
