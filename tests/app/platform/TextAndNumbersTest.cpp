/*
 * Checks the conversions between Windows-1252 and UTF-8, upper-casing within that code page, and
 * reading and writing numbers. The number tests switch the process to a German decimal comma on
 * purpose, because stored numbers must keep their point regardless. Two kinds of reading are kept
 * apart: the ParseLeading functions take what they can from the front and never fail, while
 * ParseDecimalInput accepts a whole field or refuses it.
 */
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include <gtest/gtest.h>

#include "Cp1252.h"
#include "Numbers.h"

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  // Covers all 256 values, including 0x81, 0x8D, 0x8F, 0x90 and 0x9D, to which Windows-1252
  // assigns no character. They must come back unchanged as well, so that converting a text never
  // loses bytes.
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  std::string back;
  ASSERT_TRUE(Utf8ToCp1252(Cp1252ToUtf8(all), back));
  EXPECT_EQ(back, all);
}

TEST(Cp1252, GermanTextAndTheSpecialRange) {
  EXPECT_EQ(Cp1252ToUtf8("L\xE4nge \xDC \x80 \x84\x93"), "Länge Ü € „“");
  std::string out;
  ASSERT_TRUE(Utf8ToCp1252("Größe – ½ €", out));
  EXPECT_EQ(out,
            "Gr\xF6\xDF"
            "e \x96 \xBD \x80");
}

TEST(Cp1252, UnwritableOrMalformedInputIsRefused) {
  // The first two are valid UTF-8 but have no place in the code page. The others are malformed:
  // two sequences cut short, an overlong slash, a surrogate half, a byte that never occurs in
  // UTF-8, and a continuation byte without a lead. In each case the output must stay untouched.
  for (const char* bad : {"Ελλάδα", "日本", "\xC3", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xFF", "a\x80"}) {
    std::string out = "unchanged";
    EXPECT_FALSE(Utf8ToCp1252(bad, out)) << bad;
    EXPECT_EQ(out, "unchanged");
  }
}

TEST(Cp1252, UpperCaseStaysInsideTheCodePage) {
  // Lower-case ÿ has its capital far away at U+0178, which the code page holds as 0x9F, so a fixed
  // distance between small and capital letters does not work for it. The capital of µ is a Greek
  // letter outside the code page, so µ stays as it is.
  const std::pair<char32_t, char32_t> cases[] = {{U'a', U'A'},
                                                 {U'z', U'Z'},
                                                 {U'\u00e4', U'\u00c4'},
                                                 {U'\u00f6', U'\u00d6'},
                                                 {U'\u00fc', U'\u00dc'},
                                                 {U'\u00e9', U'\u00c9'},
                                                 {U'\u00fe', U'\u00de'},
                                                 {U'\u00ff', U'\u0178'},
                                                 {U'\u0161', U'\u0160'},
                                                 {U'\u0153', U'\u0152'},
                                                 {U'\u017e', U'\u017d'},
                                                 // No capital in the code page, or no letter at all: unchanged.
                                                 {U'\u00df', U'\u00df'},
                                                 {U'\u00b5', U'\u00b5'},
                                                 {U'\u00f7', U'\u00f7'},
                                                 {U'A', U'A'},
                                                 {U'1', U'1'},
                                                 {U',', U','},
                                                 {U'*', U'*'},
                                                 {U'\u03b1', U'\u03b1'}};
  for (const auto& [klein, gross] : cases) {
    EXPECT_EQ(static_cast<std::uint32_t>(UpperCaseCp1252(klein)), static_cast<std::uint32_t>(gross))
        << std::hex << static_cast<std::uint32_t>(klein);
  }
  // Every capital of a Windows-1252 letter is itself Windows-1252.
  for (int b = 0; b < 256; ++b) {
    char byte = 0;
    EXPECT_TRUE(CodePointToCp1252(UpperCaseCp1252(Cp1252ToCodePoint(static_cast<unsigned char>(b))), byte)) << b;
  }
}

TEST(Numbers, FormatsInTheCLocale) {
  // A process locale with a decimal comma must not leak into files.
  const char* german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  EXPECT_EQ(FormatC("%.2f", 38.5), "38.50");
  EXPECT_EQ(FormatC("%5.2f", 0.0), " 0.00");
  EXPECT_EQ(FormatC("%5.2f", 40.0), "40.00");
  EXPECT_EQ(FormatC("%02d%02d", 1, 3), "0103");
  EXPECT_EQ(FormatC("%d", -17), "-17");
  EXPECT_EQ(FormatC("%14.0f", 1234.0), "          1234");
  EXPECT_EQ(FormatC("%.2f (%s)", 7.5, "F "), "7.50 (F )");
  EXPECT_EQ(FormatC("%*d|%-4s|%%|%c", 3, 5, "ab", 'x'), "  5|ab  |%|x");
  // A result much longer than a usual number must arrive whole, not cut at some buffer size.
  EXPECT_EQ(FormatC("%s", std::string(300, 'q').c_str()).size(), 300u);
  if (german) std::setlocale(LC_NUMERIC, "C");
}

TEST(Numbers, NeverShowsNanOrInf) {
  // Values that are not finite are shown as zero in the same format, so width and trailing text
  // stay: "%6.2f h" gives 0.00 padded to six places. Minus infinity gives a zero without a sign.
  EXPECT_EQ(FormatC("%.2f", std::numeric_limits<double>::quiet_NaN()), "0.00");
  EXPECT_EQ(FormatC("%6.2f h", std::numeric_limits<double>::infinity()), "  0.00 h");
  EXPECT_EQ(FormatC("%e", -std::numeric_limits<double>::infinity()), "0.000000e+00");
}

TEST(Numbers, ParsesTheLeadingNumber) {
  struct Case {
    const char* text;
    int i;
    double d;
  };
  // Reading stops at the first character that does not fit. So "1e3" is 1 as an integer but 1000
  // as a double, "2e" drops its unfinished exponent, and "1,5" ends at the comma. Integers out of
  // range stop at the nearest limit; the lowest is written as -2147483647 - 1 because 2147483648
  // by itself is no int.
  const Case cases[] = {
      {"", 0, 0},
      {"abc", 0, 0},
      {"  42", 42, 42},
      {"-7x", -7, -7},
      {"+3", 3, 3},
      {"38.50", 38, 38.5},
      {"1,5", 1, 1},
      {".5", 0, 0.5},
      {"5.", 5, 5},
      {"1e3", 1, 1000},
      {"2e", 2, 2},
      {"nan", 0, 0},
      {"inf", 0, 0},
      {"-", 0, 0},
      {"0x10", 0, 0},
      {"99999999999", 2147483647, 99999999999.0},
      {"-99999999999", -2147483647 - 1, -99999999999.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseLeadingInt(c.text), c.i) << c.text;
    EXPECT_DOUBLE_EQ(ParseLeadingDouble(c.text), c.d) << c.text;
  }
  // Too large a number becomes the largest finite double with its sign, never infinity, and too
  // small a number becomes zero.
  EXPECT_EQ(ParseLeadingDouble("1e999"), std::numeric_limits<double>::max());
  EXPECT_EQ(ParseLeadingDouble("-1e999"), -std::numeric_limits<double>::max());
  EXPECT_EQ(ParseLeadingDouble("1e-999"), 0.0);
}

TEST(Numbers, InputFieldsTakeAPointOrAGermanComma) {
  // Whatever the process locale says.
  const char* german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  // An empty or blank field counts as 0 and is not an error. Point and comma mean the same, but
  // only one may occur: "1.234,5" is refused below, since no grouping of thousands is understood.
  const std::pair<const char*, double> zahlen[] = {
      {"38,5", 38.5}, {"38.5", 38.5},  {" 38,5 ", 38.5}, {"\t38,5\n", 38.5}, {"38,", 38.0},   {",5", 0.5},
      {"38.", 38.0},  {".5", 0.5},     {"-5", -5.0},     {"+2,25", 2.25},    {"0", 0.0},      {"", 0.0},
      {"   ", 0.0},   {"1e3", 1000.0}, {"1,5E-1", 0.15}, {"007", 7.0},       {"2002", 2002.0}};
  for (const auto& [text, wert] : zahlen) {
    const std::optional<double> gelesen = ParseDecimalInput(text);
    ASSERT_TRUE(gelesen.has_value()) << text;
    EXPECT_DOUBLE_EQ(*gelesen, wert) << text;
  }
  // Any remainder makes the whole field invalid, even a unit as in "38,5 h". A number too large
  // for a double is refused here, whereas ParseLeadingDouble limits it.
  for (const char* keine : {"1.234,5", "1,234.5", "38,5,",    "38..5", "abc",    "38,5 h", "38 5", "nan", "NaN",
                            "inf",     "-inf",    "infinity", "0x10",  "1e",     "1e+",    "e3",   ",",   ".",
                            "-",       "+",       "- 5",      "1e999", "-1e999", "38;5",   "\xBD"}) {
    EXPECT_FALSE(ParseDecimalInput(keine).has_value()) << keine;
  }
  if (german) std::setlocale(LC_NUMERIC, "C");
}
