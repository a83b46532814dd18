/*
 * Checks the readers that cut the fixed-width texts into values: fields, shift records, plan rows
 * and criterion strings. InterchangeField reads single numbers and letters, and its lenient
 * results show in the tests of ShiftString, PlanString and ConditionString: blank, cut off or odd
 * input mostly gives 0 or another kind instead of an error. Negative times are the exception and
 * throw when the value is asked for. Most tests are tables of input and expected value, and print
 * the input when a case fails.
 */
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConditionString.h"
#include "InterchangeField.h"
#include "MultipleUnsignedException.h"
#include "PlanString.h"
#include "ShiftString.h"

namespace {

// Joins the two 32-bit halves into one count of milliseconds. The high half must be widened before
// the shift, since shifting a 32-bit value by 32 is undefined.
std::uint64_t Ms(const Duration& d) { return (std::uint64_t{d.High()} << 32) | d.Low(); }
// The expected value in the same unit: 8 hours are 480 minutes or 28,800,000 milliseconds.
std::uint64_t HM(int hours, int minutes) { return (hours * 60ULL + minutes) * 60'000ULL; }

TEST(InterchangeFieldTest, NumberRuleReadsLikePercentD) {
  struct Case {
    std::string text;
    std::size_t offset, width;
    int value;
  };
  // White space is skipped, one sign may follow, and digits count up to the first other character,
  // so "1a" gives 1 but "- 5" and "--5" give 0. Too large values stop at the limits of int. At
  // most 63 characters are read: after 63 blanks the 5 is out of reach, after 62 it is the last
  // one read. The literal "\xA0" is split from "5" because the escape would otherwise take the 5
  // as another hex digit.
  const Case cases[] = {
      {"07", 0, 2, 7},
      {"7 ", 0, 2, 7},
      {"  ", 0, 2, 0},
      {"-1", 0, 2, -1},
      {"+5", 0, 2, 5},
      {"1a", 0, 2, 1},
      {"a1", 0, 2, 0},
      {" 5", 0, 2, 5},
      {"\t5", 0, 2, 5},
      {"\v\f\r\n9", 0, 5, 9},
      {"-", 0, 2, 0},
      {"- 5", 0, 3, 0},
      {"--5", 0, 3, 0},
      {"\xA0"
       "5",
       0, 2, 0},          // bytes from 0x80 up are no white space
      {"123", 0, 2, 12},  // the width cuts the field
      {"lg020205", 4, 2, 2},
      {"lg020205", 6, 2, 5},
      {"lg0202", 6, 2, 0},   // starts at the end
      {"lg0202", 9, 2, 0},   // starts past the end
      {"lg02025", 6, 2, 5},  // runs past the end
      {"-2147483648", 0, 11, INT_MIN},
      {"2147483647", 0, 10, INT_MAX},
      {"99999999999", 0, 11, INT_MAX},
      {"-99999999999", 0, 12, INT_MIN},
      {std::string(63, ' ') + "5", 0, 64, 0},  // never wider than 63
      {std::string(62, ' ') + "5", 0, 64, 5},
  };
  for (const Case& c : cases)
    EXPECT_EQ(InterchangeField::Number(c.text, c.offset, c.width), c.value)
        << '"' << c.text << "\" at " << c.offset << " width " << c.width;
}

// Reading past the end is allowed and gives NUL, which the pair reader then turns into another
// kind.
TEST(InterchangeFieldTest, LetterPastTheEndIsNul) {
  EXPECT_EQ(InterchangeField::Letter("NF", 1), 'F');
  EXPECT_EQ(InterchangeField::Letter("NF", 2), '\0');
  EXPECT_EQ(InterchangeField::Letter("", 0), '\0');
}

// Builds a record of 32 characters from its pieces.
std::string Record(const std::string& head, const std::string& tail = "") {
  std::string r = head + tail;
  // Pads with blanks or cuts to the record length. A head that ends before offset 24 therefore
  // becomes a time-less record.
  r.resize(ShiftString::RecordLength, ' ');
  return r;
}

TEST(ShiftStringTest, TimedRecord) {
  // F demanded twice Monday to Friday and once at the weekend, 06:00-14:00.
  const ShiftString s(
      Record("F 02020202020101"
             "0600"
             "1400"
             "F"));
  // The name field is "F ", and the blank after the letter is dropped.
  EXPECT_EQ(s.GetName().Text(), "F");
  EXPECT_TRUE(s.IsTimed());
  EXPECT_EQ(s.GetLetter(), 'F');
  EXPECT_EQ(s.GetType(), Shift::Early);
  const int demand[7] = {2, 2, 2, 2, 2, 1, 1};
  for (int d = 0; d < 7; ++d) EXPECT_EQ(s.GetDemand(d), demand[d]) << d;
  EXPECT_EQ(Ms(s.GetStart()), HM(6, 0));
  // End minus start: 14:00 less 06:00.
  EXPECT_EQ(Ms(s.GetDuration()), HM(8, 0));
}

TEST(ShiftStringTest, TimeLessRecord) {
  // X of 7 h 30 min once Monday to Friday; offsets 21-23 are not read.
  const ShiftString s(
      Record("X 01010101010000"
             "0730"
             "M"
             "9-x"
             " "));
  EXPECT_EQ(s.GetName().Text(), "X");
  // The blank at offset 24 decides this; the letter is then taken from offset 20 and the four
  // digits at 16 are a duration instead of a start.
  EXPECT_FALSE(s.IsTimed());
  EXPECT_EQ(s.GetLetter(), 'M');
  EXPECT_EQ(s.GetType(), Shift::Other);
  EXPECT_EQ(s.GetDemand(4), 1);
  EXPECT_EQ(s.GetDemand(5), 0);
  EXPECT_EQ(Ms(s.GetDuration()), HM(7, 30));
  // A time-less record has no start of its own and reports 06:00.
  EXPECT_EQ(Ms(s.GetStart()), HM(6, 0));
}

TEST(ShiftStringTest, TypeLetterAndForm) {
  struct Case {
    std::string record;
    bool timed;
    char letter;
    Shift::ShiftType type;
    std::uint64_t duration;
  };
  const std::string days = "N 01010101010101";
  // Offset 24 decides the form: a blank or "0" means time-less, another character is the type
  // letter of a timed record. For 22000600 the end lies before the start, so a day is added: 6 -
  // 22 + 24 = 8 hours. Equal times give 0 and not 24 hours. Type letters count in upper case only,
  // unlike those of some criteria.
  const Case cases[] = {
      {Record(days, "0800N   "), false, 'N', Shift::Night, HM(8, 0)},   // blank at 24
      {Record(days, "0800N   0"), false, 'N', Shift::Night, HM(8, 0)},  // "0" at 24 reads the same
      {Record(days, "0800S   0"), false, 'S', Shift::Late, HM(8, 0)},
      {Record(days, "0800*   0"), false, '*', Shift::Free, HM(8, 0)},
      {Record(days, "0800n   0"), false, 'n', Shift::Other, HM(8, 0)},
      {Record(days, "22000600N"), true, 'N', Shift::Night, HM(8, 0)},  // across midnight
      {Record(days, "22000600f"), true, 'f', Shift::Other, HM(8, 0)},  // lower case: another kind
      {Record(days, "22000600s"), true, 's', Shift::Other, HM(8, 0)},
      {Record(days, "22000600n"), true, 'n', Shift::Other, HM(8, 0)},
      {Record(days, "06000600M"), true, 'M', Shift::Other, 0},  // end equal to start: 0
      {Record(days, "0000 0  S"), true, 'S', Shift::Late, 0},   // blank fields read 0
      {Record(days, "06001430*"), true, '*', Shift::Free, HM(8, 30)},
  };
  for (const Case& c : cases) {
    const ShiftString s(c.record);
    EXPECT_EQ(s.IsTimed(), c.timed) << c.record;
    EXPECT_EQ(s.GetLetter(), c.letter) << c.record;
    EXPECT_EQ(s.GetType(), c.type) << c.record;
    EXPECT_EQ(Ms(s.GetDuration()), c.duration) << c.record;
  }
}

TEST(ShiftStringTest, DemandFieldsAndNames) {
  // The demand fields are "  ", "-1", " 7", "07", "0 ", "1x" and "x1", each read by the number
  // rule. The reader passes -1 on as it stands.
  const ShiftString s(Record("F1  -1 7070 1xx1", "0600"));
  const int demand[7] = {0, -1, 7, 7, 0, 1, 0};
  for (int d = 0; d < 7; ++d) EXPECT_EQ(s.GetDemand(d), demand[d]) << d;
  EXPECT_EQ(s.GetName().Text(), "F1");
  EXPECT_EQ(ShiftString(Record("* ")).GetName().Text(), "*");
  // A leading blank belongs to the name; only the one at the end is dropped.
  EXPECT_EQ(ShiftString(Record(" F")).GetName().Text(), " F");
}

TEST(ShiftStringTest, NegativeTimesCannotBeDurations) {
  const std::string days = "F 01010101010101";
  // "-100" is read as -1 hours and 00 minutes. A negative minute field, as in "14-1", is refused
  // as well, although the hours alone would be valid.
  EXPECT_THROW(ShiftString(Record(days, "-1001400F")).GetStart(), MultipleUnsignedOverflow);
  EXPECT_THROW(ShiftString(Record(days, "0600-100F")).GetDuration(), MultipleUnsignedOverflow);
  EXPECT_THROW(ShiftString(Record(days, "060014-1F")).GetDuration(), MultipleUnsignedOverflow);
  EXPECT_THROW(ShiftString(Record(days, "07-1M   0")).GetDuration(), MultipleUnsignedOverflow);
  // The duration of the same record cannot be read, yet its start can: building the reader does
  // not throw, and the error comes only with the value that is asked for.
  EXPECT_NO_THROW(ShiftString(Record(days, "07-1M   0")).GetStart());  // 06:00 for time-less records
}

TEST(ShiftStringTest, RecordsOfAList) {
  const std::string first = Record("F 01010101010101", "06001400F");
  const std::string second = Record("S 02020202020202", "14002200S");
  EXPECT_EQ(ShiftString::RecordCount(""), 0);
  EXPECT_EQ(ShiftString::RecordCount(first.substr(0, 31)), 0);
  EXPECT_EQ(ShiftString::RecordCount(first + "X"), 1);  // the 33rd character is ignored
  // 32 + 32 + 3 characters hold two whole records, and the rest of three is no record. Indexes
  // start at 0, so 1 is the second one.
  const std::string list = first + second + "S 0";
  ASSERT_EQ(ShiftString::RecordCount(list), 2);
  const ShiftString s(list, 1);
  EXPECT_EQ(s.GetName().Text(), "S");
  EXPECT_EQ(s.GetType(), Shift::Late);
  EXPECT_EQ(s.GetDemand(6), 2);
  EXPECT_EQ(Ms(s.GetStart()), HM(14, 0));
}

TEST(PlanStringTest, RowsAndCells) {
  EXPECT_EQ(PlanString(std::string(20, ' ')).GetWeeks(), 1);  // a shorter rest is ignored
  EXPECT_EQ(PlanString(std::string(15, ' ')).GetWeeks(), 0);
  // Two full rows and a rest of 14 characters. The xx at offsets 14 and 15 of the second row lies
  // behind the seven cells and fixes nothing.
  const PlanString plan(std::string("F F F S S * *   ") + " F            xx" + "N1            ");
  ASSERT_EQ(plan.GetWeeks(), 2);
  const char* names[7] = {"F", "F", "F", "S", "S", "*", "*"};
  for (int d = 0; d < 7; ++d) {
    EXPECT_TRUE(plan.IsFixed(0, d)) << d;
    EXPECT_EQ(plan.GetName(0, d).Text(), names[d]) << d;
  }
  // A blank first character leaves the cell open whatever follows it.
  for (int d = 0; d < 7; ++d) EXPECT_FALSE(plan.IsFixed(1, d)) << d;
}

TEST(ConditionStringTest, CodesRanksAndNumbers) {
  using Code = ConditionString::Code;
  struct Case {
    std::string text;
    Code code;
    int rank, first, second;
  };
  // The rank stands at offset 2 and the numbers at 4 and 6, two characters each. "lf 5 1 9" thus
  // reads 5, 1 and 9, while "lx0423" has 23 as its first number and nothing for the second. A
  // skipped code still gives its rank, which the ranking of the criteria needs.
  const Case cases[] = {
      {"vs01NF,SF", Code::Vs, 1, 0, 0},
      {"vx03NF", Code::Vs, 3, 0, 0},  // the sub-letter of v is not checked
      {"v", Code::Vs, 0, 0, 0},
      {"lg020205", Code::Lg, 2, 2, 5},
      {"lg02", Code::Lg, 2, 0, 0},  // only the rank: minimum and maximum 0
      {"ln030104", Code::Ln, 3, 1, 4},
      {"lx0423", Code::Lx, 4, 23, 0},
      {"lf 5 1 9", Code::Lf, 5, 1, 9},
      {"ls06-1", Code::Ls, 6, -1, 0},
      {"lz010203", Code::Skipped, 1, 2, 3},
      {"we0402", Code::We, 4, 2, 0},
      {"wa034800", Code::Wa, 3, 48, 0},
      {"wb01", Code::Skipped, 1, 0, 0},
      {"sw0503", Code::Sw, 5, 3, 0},
      {"ss05", Code::Skipped, 5, 0, 0},
      {"gs06", Code::Gs, 6, 0, 0},
      {"us07NNF,SN", Code::Us, 7, 0, 0},
      {"rr08FSN", Code::Rr, 8, 0, 0},
      {"xy01", Code::Skipped, 1, 0, 0},
      {"VS01NF", Code::Skipped, 1, 0, 0},  // codes are case-sensitive
      {"gs-1", Code::Gs, -1, 0, 0},
      {"gs", Code::Gs, 0, 0, 0},
      {"gs7", Code::Gs, 7, 0, 0},
      {"", Code::Skipped, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const ConditionString s(c.text);
    EXPECT_EQ(s.GetCode(), c.code) << c.text;
    EXPECT_EQ(s.GetRank(), c.rank) << c.text;
    EXPECT_EQ(s.GetNumber(1), c.first) << c.text;
    EXPECT_EQ(s.GetNumber(2), c.second) << c.text;
  }
  // Only a string of no length is empty; an unknown code is not.
  EXPECT_TRUE(ConditionString("").IsEmpty());
  EXPECT_FALSE(ConditionString("x").IsEmpty());
}

TEST(ConditionStringTest, ParametersStartAtOffsetFour) {
  EXPECT_EQ(ConditionString("").GetParameters(), "");
  // A string that ends before offset 4 gives empty parameters instead of an error.
  EXPECT_EQ(ConditionString("vs0").GetParameters(), "");
  EXPECT_EQ(ConditionString("vs01").GetParameters(), "");
  EXPECT_EQ(ConditionString("vs01NF,S").GetParameters(), "NF,S");
}

TEST(ConditionStringTest, ForbiddenPairs) {
  using K = Shift::ShiftType;
  using Pairs = std::vector<ConditionString::KindPair>;
  struct Case {
    std::string text;
    Pairs pairs;
  };
  // Pairs are read in steps of three characters: letters at offsets 4 and 5, then 7 and 8, with
  // whatever stands between them passed over. In "vs01NFSSN" the first S is such a separator. In
  // "vs01NFS" the next pair would start at 7, which is already the end, so there is none.
  const Case cases[] = {
      {"vs01NF,SF", {{K::Night, K::Early}, {K::Late, K::Early}}},
      {"vs01NF,S", {{K::Night, K::Early}, {K::Late, K::Other}}},  // second letter on the end
      {"vs01N", {{K::Night, K::Other}}},
      {"vs01NFS", {{K::Night, K::Early}}},                         // no separator: one pair
      {"vs01NFSSN", {{K::Night, K::Early}, {K::Late, K::Night}}},  // separators are not read
      {"vs01nf;sn", {{K::Night, K::Early}, {K::Late, K::Night}}},  // lower case counts
      {"vs01*M,X ", {{K::Free, K::Other}, {K::Other, K::Other}}},
      {"vs01", {}},
      {"v", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ConditionString(c.text).GetPairs(), c.pairs) << c.text;
}

TEST(ConditionStringTest, UnfavourableSequences) {
  using K = Shift::ShiftType;
  using Sequences = std::vector<ConditionString::KindSequence>;
  struct Case {
    std::string text;
    Sequences sequences;
  };
  // The text is split at commas and empty parts are dropped. Each remaining character is one
  // element, so the blank in "N F" becomes another kind, and unlike in the pairs a lower-case
  // letter does too.
  const Case cases[] = {
      {"us07NNF,SN", {{K::Night, K::Night, K::Early}, {K::Late, K::Night}}},
      {"us01,,NF,", {{K::Night, K::Early}}},
      {"us01", {}},
      {"us01,,,", {}},
      {"us01N F", {{K::Night, K::Other, K::Early}}},               // a blank is an element
      {"us01nfs,*", {{K::Other, K::Other, K::Other}, {K::Free}}},  // capitals only
  };
  for (const Case& c : cases) EXPECT_EQ(ConditionString(c.text).GetSequences(), c.sequences) << c.text;
}

TEST(ConditionStringTest, RotationSuccessors) {
  using K = Shift::ShiftType;
  using S = ConditionString::Successors;
  struct Case {
    std::string text;
    S successors;
  };
  // Each letter with a letter after it in its group becomes a key; its set holds that next letter,
  // the key itself and the free kind. FSN gives F the successor S and S the successor N, while N
  // is last and gets no entry, so groups do not wrap round. Groups with the same key are merged:
  // FS and FN make one entry for F with both S and N.
  const Case cases[] = {
      {"rr08FSN", {{K::Early, {K::Early, K::Late, K::Free}}, {K::Late, {K::Late, K::Free, K::Night}}}},
      {"rr01F", {}},
      {"rr01F,S,", {}},
      {"rr01", {}},
      {"rr01FS,FN", {{K::Early, {K::Early, K::Late, K::Free, K::Night}}}},
      {"rr01fs", {{K::Early, {K::Early, K::Late, K::Free}}}},  // lower case counts
      {"rr01NF,,F", {{K::Night, {K::Early, K::Free, K::Night}}}},
      {"rr01*S", {{K::Free, {K::Late, K::Free}}}},
      {"rr01NM", {{K::Night, {K::Free, K::Night, K::Other}}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ConditionString(c.text).GetSuccessors(), c.successors) << c.text;
}

}  // namespace
