// The criteria editing logic on a map of control texts, the presets and the
// preset file.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>

#include <gtest/gtest.h>

#include "Archive.h"
#include "Cp1252.h"
#include "KriterienEdit.h"
#include "KriterienVorgaben.h"
#include "Numbers.h"
#include "ScriptedPrompt.h"
#include "TempFolder.h"

namespace {

using E = CKriterienEdit;

// The controls as a map of id to text; lists keep only texts of their items.
class CFelder : public CKriterienEdit {
 public:
  // These are the letters the checks accept, which is why the tests below use X and 1 as invalid
  // characters.
  CFelder() { SetErlaubteBuchstaben("FSN*"); }

  std::map<int, std::string> text;
  int fokus = 0;
  int selVon = -1;
  int selBis = -1;
  // The sequence text last seen by the check. PruefeSchichtfolgen compares with it to notice that
  // the same wrong text is left a second time.
  std::string gemerkt;

  std::string GetDlgItemText(int id) const override {
    const auto it = text.find(id);
    // A control that was never set reads as empty.
    return it == text.end() ? std::string() : it->second;
  }
  void SetDlgItemText(int id, const std::string& t) override {
    const auto& eintraege = GetListenEintraege(id);
    const bool vorhanden = std::find(eintraege.begin(), eintraege.end(), t) != eintraege.end();
    // A control without list entries is a plain edit field and takes any text. A list drops a text
    // it does not offer and becomes empty, which ValuesTheListsDoNotHold depends on.
    text[id] = eintraege.empty() || vorhanden ? t : std::string();
  }
  void GotoDlgCtrl(int id, int von, int bis) override {
    fokus = id;
    selVon = von;
    selBis = bis;
  }
  bool OnKillfocusSchichtfolgen() override { return PruefeSchichtfolgen(IDC_SCHICHTFOLGEN, gemerkt, 170); }
};

// n counts from 1. Without a reason the message still ends in the line break, as the letter checks
// expect.
std::string Position(int n, const char* grund = "") {
  return "Ungültiges Zeichen an Position " + std::to_string(n) + ".\n" + grund;
}

std::string Int32(int v) {
  CArchiveWriter w;
  w.WriteInt32(v);
  return w.GetBytes();
}
// The little-endian bytes of any double, NaN and infinity included (the
// writer refuses those).
std::string Double(double v) {
  const auto bits = std::bit_cast<std::uint64_t>(v);
  std::string bytes;
  // Takes the lowest byte first. For 48.0, whose bits are 0x4048000000000000, this gives six zero
  // bytes, then 0x48 and 0x40.
  for (int i = 0; i < 8; ++i) bytes += static_cast<char>((bits >> (8 * i)) & 0xFF);
  return bytes;
}
std::string Str(const std::string& s) {
  CArchiveWriter w;
  w.WriteText(s);
  return w.GetBytes();
}
// A range criterion is its rank followed by both limits, 12 bytes in all.
std::string Bereich(int rang, int von, int bis) { return Int32(rang) + Int32(von) + Int32(bis); }

}  // namespace

// ---- field checks ---------------------------------------------------------

TEST(KriterienEdit, IntegerCheckEmptiesEverythingBelowOne) {
  const struct {
    const char* ein;
    const char* aus;
  } faelle[] = {{"0", ""}, {"-2", ""}, {"abc", ""}, {"", ""}, {"3", "3"}, {"  7", "7"}, {"+12", "12"}, {"12x", "12"}};
  for (const auto& f : faelle) {
    CFelder felder;
    felder.text[E::IDC_SW] = f.ein;
    // The check reads the leading number and writes it back, so "12x" becomes "12". A text without
    // a number counts as 0 and is emptied, and the result is true even then.
    EXPECT_TRUE(felder.PruefeFeld(E::IDC_SW));
    EXPECT_EQ(felder.text[E::IDC_SW], f.aus) << f.ein;
  }
  // Every range field and the count field run the same check.
  for (int id : {1002, 1003, 1004, 1005, 1006, 1007, 1010, 1016, 1017, 1018, 1019}) {
    CFelder felder;
    felder.text[id] = "-1";
    felder.PruefeFeld(id);
    EXPECT_EQ(felder.text[id], "") << id;
  }
}

// The hours are written back with two decimals, padded to a width of five, which explains the
// blank in " 7.50". "38,1" and "38,05" show that the digits after the separator are a decimal
// fraction.
TEST(KriterienEdit, HoursCheckTakesCommaOrPoint) {
  const struct {
    const char* ein;
    const char* aus;
  } faelle[] = {{"48", "48.00"},    {"38,5", "38.50"}, {"38.5", "38.50"}, {"38,1", "38.10"},
                {"38,05", "38.05"}, {"7,5", " 7.50"},  {",5", " 0.50"},   {"", ""}};
  for (const auto& f : faelle) {
    CFelder felder;
    felder.text[E::IDC_WA] = f.ein;
    EXPECT_TRUE(felder.PruefeFeld(E::IDC_WA));
    EXPECT_EQ(felder.text[E::IDC_WA], f.aus) << f.ein;
  }
  EXPECT_DOUBLE_EQ(E::LeseStunden("38,5"), 38.5);
  // Parsing alone accepts a negative value and turns unreadable text into 0; reporting an error is
  // left to PruefeFeld.
  EXPECT_DOUBLE_EQ(E::LeseStunden("-3,5"), -3.5);
  EXPECT_DOUBLE_EQ(E::LeseStunden("x"), 0.0);
}

TEST(KriterienEdit, HoursCheckKeepsWhatIsNoNumberAndSaysSo) {
  CScriptedPrompt prompt;
  // Unlike the integer check, this one refuses trailing text such as "38 h". "1.234,5" fails
  // because it has two separators.
  for (const char* ein : {"abc", "38 h", "nan", "1.234,5"}) {
    CFelder felder;
    felder.text[E::IDC_WA] = ein;
    const std::size_t vorher = prompt.GetMessages().size();
    prompt.QueueAnswer(PromptAnswer::Ok);
    EXPECT_FALSE(felder.PruefeFeld(E::IDC_WA)) << ein;
    EXPECT_EQ(felder.text[E::IDC_WA], ein);
    ASSERT_EQ(prompt.GetMessages().size(), vorher + 1) << ein;
    EXPECT_EQ(prompt.GetMessages().back().text, kMeldungKeineZahl);
  }
}

TEST(KriterienEdit, LetterChecks) {
  CScriptedPrompt prompt;
  const struct {
    int id;
    const char* ein;
    const char* aus;  // the field afterwards
    int position;     // 0: no message
  } faelle[] = {
      {E::IDC_RR, " F, S N", "F,SN", 0}, {E::IDC_US, "n*f,,,s", "N*F,S", 0}, {E::IDC_US, "", "", 0},
      {E::IDC_GS, "fsn", "FSN", 0},      {E::IDC_GS, "F,S", "F,S", 2},  // no commas in the distribution field
      {E::IDC_GS, "F S", "F S", 2},                                     // nor blanks
      {E::IDC_US, "N*X", "N*X", 3},      {E::IDC_RR, "FSN1", "FSN1", 4},
  };
  for (const auto& f : faelle) {
    CFelder felder;
    felder.text[f.id] = f.ein;
    // The prompt is shared by all cases, so new messages are counted against this number.
    const std::size_t vorher = prompt.GetMessages().size();
    if (f.position != 0) prompt.QueueAnswer(PromptAnswer::Ok);
    EXPECT_EQ(felder.PruefeFeld(f.id), f.position == 0) << f.ein;
    EXPECT_EQ(felder.text[f.id], f.aus) << f.ein;
    if (f.position == 0) {
      EXPECT_EQ(prompt.GetMessages().size(), vorher) << f.ein;
      continue;
    }
    ASSERT_EQ(prompt.GetMessages().size(), vorher + 1) << f.ein;
    EXPECT_EQ(prompt.GetLastTextUtf8(), Position(f.position));
    EXPECT_EQ(prompt.GetMessages().back().buttons, PromptButtons::Ok);
    EXPECT_EQ(prompt.GetMessages().back().icon, PromptIcon::None);
    EXPECT_EQ(felder.fokus, f.id);
    // Positions in the message count from 1 and the selection from 0 with an exclusive end, so
    // position 3 selects from 2 to 3.
    EXPECT_EQ(felder.selVon, f.position - 1);
    EXPECT_EQ(felder.selBis, f.position);
  }
}

TEST(KriterienEdit, SequenceCheck) {
  const struct {
    const char* ein;
    const char* aus;
    int position;  // 0: valid
    const char* grund;
    // An entry is a starting and a following shift letter, and entries are separated by commas. An
    // error behind the last character has nothing to select, so the last character is taken: "NF,"
    // reports position 4 but selects index 2, and "N" reports 2 but selects 0.
    int sel;  // first selected character
  } faelle[] = {
      {"nf, sf", "NF,SF", 0, "", 0},
      {"NF,SF,NS", "NF,SF,NS", 0, "", 0},
      {"  ", "", 0, "", 0},
      {"", "", 0, "", 0},
      {"NFS", "NFS", 3, "Komma erwartet.", 2},
      {"N", "N", 2, "Folgeschichttyp erwartet.", 0},
      {"NF,", "NF,", 4, "Ausgangsschichttyp erwartet.", 2},
      {"N,F", "N,F", 2, "Folgeschichttyp erwartet.", 1},
      {"NX", "NX", 2, "Folgeschichttyp erwartet.", 1},
      {",NF", ",NF", 1, "Ausgangsschichttyp erwartet.", 0},
  };
  for (const auto& f : faelle) {
    CScriptedPrompt prompt;
    CFelder felder;
    felder.text[E::IDC_SCHICHTFOLGEN] = f.ein;
    if (f.position != 0) prompt.QueueAnswer(PromptAnswer::Ok);
    EXPECT_EQ(felder.PruefeFeld(E::IDC_SCHICHTFOLGEN), f.position == 0) << f.ein;
    EXPECT_EQ(felder.text[E::IDC_SCHICHTFOLGEN], f.aus) << f.ein;
    // The check remembers the text it leaves in the field, for valid and invalid input alike.
    EXPECT_EQ(felder.gemerkt, f.aus);
    if (f.position == 0) {
      EXPECT_TRUE(prompt.GetMessages().empty()) << f.ein;
      continue;
    }
    EXPECT_EQ(prompt.GetLastTextUtf8(), Position(f.position, f.grund));
    EXPECT_EQ(felder.fokus, E::IDC_SCHICHTFOLGEN);
    EXPECT_EQ(felder.selVon, f.sel) << f.ein;
    EXPECT_EQ(felder.selBis, f.sel + 1) << f.ein;
  }
}

TEST(KriterienEdit, SecondLeaveOfTheSameWrongTextEmptiesTheField) {
  CScriptedPrompt prompt;
  CFelder felder;
  felder.text[E::IDC_SCHICHTFOLGEN] = "NFS";
  prompt.QueueAnswer(PromptAnswer::Ok);
  EXPECT_FALSE(felder.PruefeFeld(E::IDC_SCHICHTFOLGEN));
  // Left again unchanged: emptied without a message.
  EXPECT_TRUE(felder.PruefeFeld(E::IDC_SCHICHTFOLGEN));
  // The repeated error is accepted by clearing the field, so the user is not held in it by the
  // same message again and again.
  EXPECT_EQ(felder.text[E::IDC_SCHICHTFOLGEN], "");
  EXPECT_EQ(prompt.GetMessages().size(), 1u);
  // A changed wrong text is reported again, and so is the first one later.
  felder.text[E::IDC_SCHICHTFOLGEN] = "nfs";
  // Only an unchanged text is cleared silently. A newly entered wrong text counts as a first
  // leave, so an answer must be queued for its message.
  prompt.QueueAnswer(PromptAnswer::Ok);
  EXPECT_FALSE(felder.PruefeFeld(E::IDC_SCHICHTFOLGEN));
  felder.text[E::IDC_SCHICHTFOLGEN] = "N";
  prompt.QueueAnswer(PromptAnswer::Ok);
  EXPECT_FALSE(felder.PruefeFeld(E::IDC_SCHICHTFOLGEN));
  EXPECT_EQ(prompt.GetMessages().size(), 3u);
}

TEST(KriterienEdit, FieldsWithoutCheck) {
  CFelder felder;
  felder.text[E::IDC_RANG_VS] = "4";
  felder.text[E::IDC_WE] = "3";
  EXPECT_TRUE(felder.PruefeFeld(E::IDC_RANG_VS));
  EXPECT_TRUE(felder.PruefeFeld(E::IDC_WE));
  EXPECT_EQ(felder.text[E::IDC_RANG_VS], "4");
  // The weekend and rank controls are lists, whose entries already limit the input, so PruefeFeld
  // passes them unchanged.
  EXPECT_FALSE(E::IstGeprueftesFeld(E::IDC_WE));
  EXPECT_FALSE(E::IstGeprueftesFeld(E::IDC_RANG_VS));
  EXPECT_TRUE(E::IstGeprueftesFeld(E::IDC_SCHICHTFOLGEN));
  EXPECT_TRUE(E::IstGeprueftesFeld(E::IDC_LS_BIS));
}

// ---- set into controls and back ------------------------------------------

TEST(KriterienEdit, SetIntoControlsAndBack) {
  CFelder felder;
  // k refers to the editor's own criteria, so changes made through it are what ZeigeKriterien
  // shows, and LeseKriterien writes back into it.
  CKriterien& k = felder.GetKriterien();
  SetzeArbeitsmedizinisch(k);
  k.Wa().SetWert(38.5);
  felder.ZeigeKriterien();
  EXPECT_EQ(felder.text[E::IDC_RANG_VS], "1");
  EXPECT_EQ(felder.text[1063], "10");
  EXPECT_EQ(felder.text[E::IDC_SCHICHTFOLGEN], "NF,SF,NS");
  EXPECT_EQ(felder.text[E::IDC_LG_VON], "3");
  EXPECT_EQ(felder.text[E::IDC_LG_BIS], "5");
  EXPECT_EQ(felder.text[E::IDC_WE], "3");
  EXPECT_EQ(felder.text[E::IDC_SW], "2");
  EXPECT_EQ(felder.text[E::IDC_WA], "38.50");
  EXPECT_EQ(felder.text[E::IDC_US], "N*F,N*N,N**N,*F*");

  // The file bytes serve as a comparison of all ranks and parameters at once.
  const std::string vorher = KriterienDateiBytes(k);
  // Clearing the criteria first proves that every value comes back from the control texts.
  k = CKriterien();
  felder.LeseKriterien();
  EXPECT_EQ(KriterienDateiBytes(k), vorher);
}

TEST(KriterienEdit, ValuesTheListsDoNotHold) {
  CFelder felder;
  CKriterien& k = felder.GetKriterien();
  k.We().SetWert(4);  // we: only 2 and 3 are offered
  k.Lx().SetRang(13);
  felder.ZeigeKriterien();
  EXPECT_EQ(felder.text[E::IDC_WE], "");
  EXPECT_EQ(felder.text[1057], "");
  felder.LeseKriterien();
  EXPECT_EQ(k.We().GetWert(), 0);
  // An empty rank list reads as -1, which differs from rank 0 for an unused criterion; the empty
  // parameter list above reads as 0.
  EXPECT_EQ(k.Lx().GetRang(), -1);
}

TEST(KriterienEdit, ReadingTheControls) {
  CFelder felder;
  // Fills the controls from fresh criteria first, so that the fields not overwritten below hold
  // valid texts; vs then reads back as rank 0.
  felder.ZeigeKriterien();
  felder.text[E::IDC_WA] = "38,5";  // the hours rules, also unchecked
  felder.text[E::IDC_LN_VON] = "-2";
  felder.text[E::IDC_LN_BIS] = "abc";
  felder.text[E::IDC_SW] = " 4";
  felder.text[E::IDC_RR] = "fsn";
  felder.LeseKriterien();
  CKriterien& k = felder.GetKriterien();
  EXPECT_DOUBLE_EQ(k.Wa().GetWert(), 38.5);
  EXPECT_EQ(k.Ln().GetVon(), 0);
  EXPECT_EQ(k.Ln().GetBis(), 0);
  EXPECT_EQ(k.Sw().GetWert(), 4);
  // Reading does not change the letters to upper case; that happens only in PruefeFeld.
  EXPECT_EQ(k.Rr().GetWert(), "fsn");
  EXPECT_EQ(k.Vs().GetRang(), 0);
}

// ---- presets ----------------------------------------------------------------

TEST(KriterienVorgaben, OccupationalMedicineOnAnEmptySet) {
  CKriterien k;
  SetzeArbeitsmedizinisch(k);
  // Listed in the criteria's index order. The ranks 1 to 10 occur once each, while sw and ls get
  // 0: they are unused but still receive the values checked below.
  const int raenge[] = {1, 4, 2, 9, 7, 5, 3, 0, 6, 10, 8, 0};
  for (int i = 0; i < CKriterien::kAnzahl; ++i) EXPECT_EQ(k.GetKriterium(i)->GetRang(), raenge[i]) << i;
  EXPECT_EQ(k.Vs().GetWert(), "NF,SF,NS");
  EXPECT_EQ(k.Us().GetWert(), "N*F,N*N,N**N,*F*");
  EXPECT_EQ(k.Rr().GetWert(), "FSN");
  EXPECT_EQ(k.Gs().GetWert(), "FSN");
  EXPECT_EQ(k.Lg().GetText(), "von 3 bis 5");
  EXPECT_EQ(k.Ln().GetText(), "von 1 bis 3");
  EXPECT_EQ(k.Lx().GetText(), "von 1 bis 3");
  EXPECT_EQ(k.Lf().GetText(), "von 1 bis 4");
  EXPECT_EQ(k.Ls().GetText(), "von 1 bis 4");
  EXPECT_EQ(k.We().GetWert(), 3);
  EXPECT_EQ(k.Sw().GetWert(), 2);
  EXPECT_DOUBLE_EQ(k.Wa().GetWert(), 48.0);
}

TEST(KriterienVorgaben, OccupationalMedicineAppendsOnlyWhatIsMissing) {
  const struct {
    const char* vs;
    const char* vsDanach;
    const char* us;
    const char* usDanach;
  } faelle[] = {
      {"SF", "SF,NF,NS", "S*F", "S*F,N*F,N*N,N**N,*F*"},
      {"NS,NF,SF", "NS,NF,SF", "*F*,N**N,N*N,N*F", "*F*,N**N,N*N,N*F"},
      {"FN", "FN,NF,SF,NS", "N*NF", "N*NF,N*F,N**N,*F*"},
  };
  for (const auto& f : faelle) {
    CKriterien k;
    k.Vs().SetWert(f.vs);
    k.Us().SetWert(f.us);
    k.Rr().SetWert("SNF");
    SetzeArbeitsmedizinisch(k);
    EXPECT_EQ(k.Vs().GetWert(), f.vsDanach);
    EXPECT_EQ(k.Us().GetWert(), f.usDanach);
    // The rotation is replaced, not extended, so "SNF" is lost.
    EXPECT_EQ(k.Rr().GetWert(), "FSN");
  }
}

// ---- preset file ------------------------------------------------------------

TEST(KriterienDatei, GoldenBytes) {
  const std::string kopf = std::string("\x06", 1) + "TNKrit";
  const std::string frisch = KriterienDateiBytes(CKriterien());
  // One length byte and six characters make 7 bytes of header, and the twelve empty criteria take
  // 108. In those, each number is zero and each empty text is a single zero length byte.
  EXPECT_EQ(frisch.size(), 115u);
  EXPECT_EQ(frisch, kopf + std::string(108, '\0'));

  CKriterien k;
  SetzeArbeitsmedizinisch(k);
  const std::string erwartet = kopf + Int32(1) + Str("NF,SF,NS") + Bereich(4, 3, 5) + Bereich(2, 1, 3) +
                               Bereich(9, 1, 3) + Int32(7) + Int32(3) + Int32(5) + Str("N*F,N*N,N**N,*F*") + Int32(3) +
                               Str("FSN") + Int32(0) + Int32(2) + Int32(6) + Double(48.0) + Int32(10) + Str("FSN") +
                               Bereich(8, 1, 4) + Bereich(0, 1, 4);
  const std::string bytes = KriterienDateiBytes(k);
  // The preset adds only text to the 115 bytes: 8 + 16 + 3 + 3 = 30 characters.
  EXPECT_EQ(bytes.size(), 145u);
  EXPECT_EQ(bytes, erwartet);
}

TEST(KriterienDatei, RoundTripThroughAFile) {
  CTempFolder ordner;
  const auto pfad = ordner.Path() / "Vorgaben.TNK";
  CKriterien k;
  SetzeArbeitsmedizinisch(k);
  k.Gs().SetWert(std::string(300, 'F'));  // a long text takes the 16-bit length
  SchreibeKriterienDatei(pfad, k);
  CKriterien gelesen;
  ASSERT_EQ(LeseKriterienDatei(pfad, gelesen), CKriterienLesen::Gelesen);
  EXPECT_EQ(KriterienDateiBytes(gelesen), KriterienDateiBytes(k));
  EXPECT_EQ(std::filesystem::file_size(pfad), KriterienDateiBytes(k).size());

  CKriterien unveraendert;
  EXPECT_EQ(LeseKriterienDatei(ordner.Path() / "fehlt.TNK", unveraendert), CKriterienLesen::NichtOffen);
  // A folder cannot be opened as a file and gives the same result as a missing one.
  EXPECT_EQ(LeseKriterienDatei(ordner.Path(), unveraendert), CKriterienLesen::NichtOffen);
}

TEST(KriterienDatei, ACutFileChangesNothing) {
  CKriterien voll;
  SetzeArbeitsmedizinisch(voll);
  const std::string bytes = KriterienDateiBytes(voll);
  CKriterien vorher;
  vorher.Vs().SetWert("SN");
  vorher.Vs().SetRang(2);
  const std::string vorherBytes = KriterienDateiBytes(vorher);
  // Starts at 0 because an empty preset file is invalid, unlike an empty document file.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    CKriterien k = vorher;
    EXPECT_EQ(LeseKriterienBytes(bytes.substr(0, n), k), CKriterienLesen::Ungueltig) << n;
    // Reading is all or nothing. Values from the readable part of a cut file must not reach the
    // caller's criteria.
    EXPECT_EQ(KriterienDateiBytes(k), vorherBytes) << n;
  }
  // A text length that runs past the end.
  CKriterien k = vorher;
  // After the header and a complete rank, the length 0xF0 announces 240 characters but the data
  // ends. The explicit size 12 is needed because the literal contains zero bytes.
  EXPECT_EQ(LeseKriterienBytes(std::string("\x06TNKrit\x01\x00\x00\x00\xF0", 12), k), CKriterienLesen::Ungueltig);
  EXPECT_EQ(KriterienDateiBytes(k), vorherBytes);
}

TEST(KriterienDatei, HeaderAndValues) {
  CKriterien voll;
  SetzeArbeitsmedizinisch(voll);
  // Removes the 7 header bytes, so each case can put its own header before a valid body.
  const std::string koerper = KriterienDateiBytes(voll).substr(7);
  const struct {
    std::string kopf;
    bool gut;
  } faelle[] = {
      {Str("TNKrit"), true}, {Str("TNKrit 2"), true},  // a longer header that begins with the mark
      {Str("TNKri"), false}, {Str("BSD01"), false},   {Str("tnkrit"), false}, {Str(""), false},
  };
  for (const auto& f : faelle) {
    CKriterien k;
    EXPECT_EQ(LeseKriterienBytes(f.kopf + koerper, k), f.gut ? CKriterienLesen::Gelesen : CKriterienLesen::Ungueltig)
        << f.kopf;
    // Rank 1 comes from the file; 0 shows that the fresh criteria were not touched.
    EXPECT_EQ(k.Vs().GetRang(), f.gut ? 1 : 0);
  }
  // Hours that are no number are refused.
  for (double schlecht : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    CKriterien k;
    const std::string bytes = KriterienDateiBytes(voll);
    const std::size_t stelle = bytes.find(Double(48.0));
    ASSERT_NE(stelle, std::string::npos);
    std::string kaputt = bytes;
    // The replacement is also 8 bytes long, so the following fields keep their places and the
    // refusal can only come from the value.
    kaputt.replace(stelle, 8, Double(schlecht));
    EXPECT_EQ(LeseKriterienBytes(kaputt, k), CKriterienLesen::Ungueltig);
    EXPECT_EQ(k.Vs().GetRang(), 0);
  }
}

TEST(KriterienDatei, AFailedWriteKeepsTheOldFile) {
  CTempFolder ordner;
  const auto pfad = ordner.Path() / "alt.TNK";
  SchreibeKriterienDatei(pfad, CKriterien());
  // The missing parent folder makes the write throw. The file saved before must still have the 115
  // bytes of fresh criteria.
  EXPECT_THROW(SchreibeKriterienDatei(ordner.Path() / "fehlt" / "neu.TNK", CKriterien()), std::exception);
  EXPECT_EQ(std::filesystem::file_size(pfad), 115u);
}
