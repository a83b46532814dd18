/*
 * Feeds RTF source to CRtfReader::Read and checks the two things it returns: a list of text runs
 * with bold, italic and underline flags, and a status. Most cases sit in one table that a
 * parameterized test walks; limits on depth and size and the merging of runs have tests of their
 * own. Expected text is Windows-1252, so umlauts appear as single bytes. Broken input is expected
 * to give the text read so far together with a status that tells what was wrong, not an exception.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RtfReader.h"

namespace {

using Run = CRtfReader::Run;
using Status = CRtfReader::Status;

// These helpers keep the table readable; the flags follow the order bold, italic, underline.
Run Plain(std::string text) { return {std::move(text), false, false, false}; }
Run Bold(std::string text) { return {std::move(text), true, false, false}; }
Run BoldItalic(std::string text) { return {std::move(text), true, true, false}; }
Run Italic(std::string text) { return {std::move(text), false, true, false}; }
Run Underlined(std::string text) { return {std::move(text), false, false, true}; }

struct Case {
  // Becomes part of the test's name, so it must be unique in the table and consist of letters,
  // digits and underscores only.
  const char* name;
  std::string input;
  std::vector<Run> runs;
  Status status;
};

class RtfReaderTable : public ::testing::TestWithParam<Case> {};

TEST_P(RtfReaderTable, ReadsRunsAndStatus) {
  const Case& c = GetParam();
  const CRtfReader::Result r = CRtfReader::Read(c.input);
  EXPECT_EQ(r.status, c.status);
  // Must stop the test on a mismatch, because the loop below indexes both lists with the same
  // counter.
  ASSERT_EQ(r.runs.size(), c.runs.size()) << r.PlainText();
  for (std::size_t i = 0; i < c.runs.size(); ++i) {
    EXPECT_EQ(r.runs[i].text, c.runs[i].text) << "run " << i;
    EXPECT_EQ(r.runs[i].bold, c.runs[i].bold) << "run " << i;
    EXPECT_EQ(r.runs[i].italic, c.runs[i].italic) << "run " << i;
    EXPECT_EQ(r.runs[i].underline, c.runs[i].underline) << "run " << i;
  }
}

const Case kCases[] = {
    {"Plain", R"({\rtf1\ansi Hallo Welt.})", {Plain("Hallo Welt.")}, Status::Ok},
    {"LineEndsInSourceIgnored", "{\\rtf1 eins\r\nzwei\\par\r\ndrei}", {Plain("einszwei\ndrei")}, Status::Ok},
    {"ParLineTab", R"({\rtf1 a\par b\line c\tab d})", {Plain("a\nb\nc\td")}, Status::Ok},
    {"UmlautsByHex",
     R"({\rtf1\ansi\ansicpg1252 Arbeitszeitgesetz: t\'e4glich, \'c4nderung, Stra\'dfe})",
     {Plain("Arbeitszeitgesetz: t\xE4glich, \xC4nderung, Stra\xDF"
            "e")},
     Status::Ok},
    {"UnicodeMappedSkipsFallback",
     R"({\rtf1 \u8364?5 und \u228a})",
     {Plain("\x80"
            "5 und \xE4")},
     Status::Ok},
    {"UnicodeUnmappableKeepsFallback", R"({\rtf1 a\u1046?b})", {Plain("a?b")}, Status::Ok},
    {"UcTwoSkipsHexFallback", R"({\rtf1\uc2 \u8364\'80\'80x})", {Plain("\x80x")}, Status::Ok},
    {"UcZeroHasNoFallback", R"({\rtf1\uc0 \u8364 x\u1046 y})", {Plain("\x80x?y")}, Status::Ok},
    {"NegativeUnicode", R"({\rtf1 \u-3908?})", {Plain("?")}, Status::Ok},
    {"UcIsGroupScoped", R"({\rtf1{\uc0 \u8364}\u8364?x})", {Plain("\x80\x80x")}, Status::Ok},
    {"FallbackEndsAtGroup",
     R"({\rtf1\uc3 {\u8364}ab})",
     {Plain("\x80"
            "ab")},
     Status::Ok},
    {"NestedBold",
     R"({\rtf1 a{\b b{\i c}d}e})",
     {Plain("a"), Bold("b"), BoldItalic("c"), Bold("d"), Plain("e")},
     Status::Ok},
    {"BoldOffAndUnderline",
     R"({\rtf1\b fett\b0  normal \ul unter\ulnone  aus})",
     {Bold("fett"), Plain(" normal "), Underlined("unter"), Plain(" aus")},
     Status::Ok},
    {"PlainResetsStyle", R"({\rtf1\b\i\ul x\plain y})", {{"x", true, true, true}, Plain("y")}, Status::Ok},
    {"ItalicParamOne", R"({\rtf1\i1 k\i0 n})", {Italic("k"), Plain("n")}, Status::Ok},
    {"SkippedDestinations",
     R"({\rtf1\ansi{\fonttbl{\f0\fswiss Arial;}{\f1 Times;}}{\colortbl;\red255\green0\blue0;})"
     R"({\stylesheet{\s0 Normal;}}{\info{\title Titel}{\author X}}{\*\generator Writer;})"
     R"({\*\unknowndest {nested} text}{\pict\pngblip 89504e47}Text})",
     {Plain("Text")},
     Status::Ok},
    {"FieldKeepsResultOnly",
     R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt Link}}})",
     {Plain("Link")},
     Status::Ok},
    {"BinarySkipsBraces", "{\\rtf1 a{\\pict\\bin4 }}{{}b}", {Plain("ab")}, Status::Ok},
    {"EscapedSymbols",
     R"({\rtf1 \{x\} \\ a\~b c\-d e\_f})",
     {Plain("{x} \\ a\xA0"
            "b cd e-f")},
     Status::Ok},
    {"QuoteWords", R"({\rtf1 \ldblquote x\rdblquote\emdash y})", {Plain("\x93x\x94\x97y")}, Status::Ok},
    {"TextAfterDocumentIgnored", R"({\rtf1 a}b})", {Plain("a")}, Status::Ok},
    {"MissingCloseBraces", R"({\rtf1 a{\b b)", {Plain("a"), Bold("b")}, Status::Unbalanced},
    {"CutHexAtEnd", "{\\rtf1 ab\\'e", {Plain("ab")}, Status::Unbalanced},
    {"BrokenHexDropped", R"({\rtf1 a\'zzb\'ez})", {Plain("azzbz")}, Status::Ok},
    {"BackslashAtEnd", "{\\rtf1 a\\", {Plain("a")}, Status::Unbalanced},
    {"NotRtfUnchanged",
     "Datei nicht gefunden.\r\n{kein rtf}",
     {Plain("Datei nicht gefunden.\r\n{kein rtf}")},
     Status::NotRtf},
    {"EmptyInput", "", {}, Status::NotRtf},
    {"LongParameterClamped", R"({\rtf1\b99999999999999999999 x\b0 y})", {Bold("x"), Plain("y")}, Status::Ok},
};

// The generator hands each row to the test, and the lambda names it after the row, so a failure
// reads as its case and not as an index.
INSTANTIATE_TEST_SUITE_P(Cases, RtfReaderTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(RtfReader, GroupsBeyondDepthLimitAreSkipped) {
  // The document's own group takes up one level, so kMaxDepth - 1 of the nested groups can still
  // be read and each gives one x. The remaining 51 are skipped.
  std::string input = "{\\rtf1 a";
  const int extra = CRtfReader::kMaxDepth + 50;
  for (int i = 0; i < extra; ++i) input += "{x";
  for (int i = 0; i < extra; ++i) input += "}";
  input += "b}";
  const CRtfReader::Result r = CRtfReader::Read(input);
  EXPECT_EQ(r.status, Status::TooDeep);
  // The groups within the limit are read, the deeper ones skipped; braces still balance,
  // so the text after them belongs to the outer group again.
  const std::string text = r.PlainText();
  EXPECT_EQ(text, "a" + std::string(CRtfReader::kMaxDepth - 1, 'x') + "b");
}

TEST(RtfReader, InputAboveSizeLimitIsRefused) {
  std::string input = "{\\rtf1 ";
  // Makes the input exactly one byte longer than the limit by padding it with a. It is refused as
  // a whole, without a partial result.
  input.resize(CRtfReader::kMaxInput + 1, 'a');
  const CRtfReader::Result r = CRtfReader::Read(input);
  EXPECT_EQ(r.status, Status::TooLarge);
  EXPECT_TRUE(r.runs.empty());
}

TEST(RtfReader, LargeDocumentIsReadWhole) {
  // Far larger than a text control's default limit, still within ours.
  std::string body;
  for (int i = 0; i < 20000; ++i) body += "Zeile mit etwas Text\\par ";
  const CRtfReader::Result r = CRtfReader::Read("{\\rtf1 " + body + "}");
  EXPECT_EQ(r.status, Status::Ok);
  ASSERT_EQ(r.runs.size(), 1u);
  // Each line has 20 characters plus the line feed from \par; the blank after \par only ends the
  // control word and is not text. Since the style never changes, all 20000 lines end up in a
  // single run.
  EXPECT_EQ(r.runs[0].text.size(), 20000u * 21u);
}

TEST(RtfReader, AdjacentRunsAlwaysDifferInStyle) {
  // Groups alone do not split runs, only a change of style does: a, b and c are all plain, the
  // last through an explicit \b0, and d and e are both bold although they stand in separate
  // groups.
  const CRtfReader::Result r = CRtfReader::Read(R"({\rtf1 a{b}{\b0 c}{\b d}{\b e}})");
  ASSERT_EQ(r.runs.size(), 2u);
  EXPECT_EQ(r.runs[0], Plain("abc"));
  EXPECT_EQ(r.runs[1], Bold("de"));
}

}  // namespace
