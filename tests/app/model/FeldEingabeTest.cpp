// What the date and time-of-day fields take and where their Up and Down
// keys lead.
#include <utility>

#include <gtest/gtest.h>

#include "DatumEingabe.h"
#include "UhrzeitEingabe.h"

// Both ends of the range, 1 January 1970 and 31 December 2037, are themselves accepted. Days and
// months may have one digit.
TEST(DatumEingabe, TakesTheDatesTheFilesCanKeep) {
  const std::pair<const char*, CCivilDate> gut[] = {
      {"01.01.1970", {1970, 1, 1}}, {"31.12.2037", {2037, 12, 31}}, {"6.1.2027", {2027, 1, 6}}};
  for (const auto& [text, erwartet] : gut) {
    std::string meldung;
    const auto datum = CDatumEingabe::Lies(text, meldung);
    ASSERT_TRUE(datum.has_value()) << text;
    EXPECT_EQ(*datum, erwartet) << text;
    EXPECT_TRUE(meldung.empty()) << text;
  }
  // Two messages are kept apart: a real date outside the range gets kMeldungBereich, while text
  // that is no date at all, such as 29 February of a common year or an empty field, gets
  // kMeldungUngueltig.
  const std::pair<const char*, const char*> schlecht[] = {
      {"31.12.1969", CDatumEingabe::kMeldungBereich},   {"01.01.2038", CDatumEingabe::kMeldungBereich},
      {"31.12.9999", CDatumEingabe::kMeldungBereich},   {"01.01.1000", CDatumEingabe::kMeldungBereich},
      {"01.01.0001", CDatumEingabe::kMeldungBereich},   {"9999999999", CDatumEingabe::kMeldungUngueltig},
      {"29.02.2023", CDatumEingabe::kMeldungUngueltig}, {"", CDatumEingabe::kMeldungUngueltig}};
  for (const auto& [text, erwartet] : schlecht) {
    std::string meldung;
    EXPECT_FALSE(CDatumEingabe::Lies(text, meldung).has_value()) << text;
    EXPECT_EQ(meldung, erwartet) << text;
  }
}

TEST(DatumEingabe, UpAndDownStopAtTheEnds) {
  struct CFall {
    const char* text;
    int tage;
    CCivilDate erwartet;
  };
  const CFall faelle[] = {
      {"24.12.2026", 1, {2026, 12, 25}},  {"01.03.2024", -1, {2024, 2, 29}},      {"30.12.2037", 1, {2037, 12, 31}},
      {"31.12.2037", 1, {2037, 12, 31}},  {"01.01.1970", -1, {1970, 1, 1}},       {"31.12.9999", 1, {2037, 12, 31}},
      {"01.01.0001", -1, {1970, 1, 1}},   {"01.01.0001", 1, {1970, 1, 1}},        {"31.12.9999", -1, {2037, 12, 31}},
      {"31.12.2037", -1, {2037, 12, 30}}, {"01.01.2000", 1000000, {2037, 12, 31}}};
  // A result outside the range is replaced by the nearest end, and the start may lie outside too:
  // one day after 01.01.0001 is still far too early and gives 1 January 1970.
  for (const CFall& f : faelle) {
    const auto datum = CDatumEingabe::Schritt(f.text, f.tage);
    ASSERT_TRUE(datum.has_value()) << f.text;
    EXPECT_EQ(*datum, f.erwartet) << f.text << " " << f.tage;
    // Ten characters mean that day and month are padded to two digits.
    EXPECT_EQ(datum->ToText().size(), 10u);
  }
  // Text that cannot be read as a date offers nothing to step from, so the result is empty and not
  // an end of the range.
  EXPECT_FALSE(CDatumEingabe::Schritt("9999999999", 1).has_value());
  EXPECT_FALSE(CDatumEingabe::Schritt("TT.MM.JJJJ", -1).has_value());
}

TEST(UhrzeitEingabe, TakesHoursAndMinutes) {
  // An hour alone means the full hour, and blanks around the text are ignored.
  const std::pair<const char*, CUhrzeit> gut[] = {{"22:00", {22, 0}},  {"07:05", {7, 5}}, {"7:30", {7, 30}},
                                                  {"22", {22, 0}},     {"0", {0, 0}},     {" 6:00 ", {6, 0}},
                                                  {"23:59", {23, 59}}, {"00:00", {0, 0}}};
  for (const auto& [text, erwartet] : gut) {
    const auto zeit = CUhrzeitEingabe::Lies(text);
    ASSERT_TRUE(zeit.has_value()) << text;
    EXPECT_EQ(*zeit, erwartet) << text;
  }
  // Once a colon is there, exactly two minute digits must follow, so "7:3" and "7:" are refused. A
  // blank inside, a sign or a third digit is refused as well.
  for (const char* schlecht : {"", "24:00", "22:60", "7:3", "7:", ":30", "22:00:00", "2200", "007:00", "07:005", "-1",
                               "+7", "abc", "22.00", "22,00", "7 :30", "9999999999", "22:00x"}) {
    EXPECT_FALSE(CUhrzeitEingabe::Lies(schlecht).has_value()) << schlecht;
  }
  EXPECT_EQ(CUhrzeitEingabe::Text({22, 0}), "22:00");
  EXPECT_EQ(CUhrzeitEingabe::Text({6, 5}), "06:05");
}

TEST(UhrzeitEingabe, UpAndDownStepThePartTheCaretIsIn) {
  struct CFall {
    const char* text;
    // Number of characters before the caret. Up to the colon the hour is stepped, behind it the
    // minute: in "7:30" caret 1 gives 8:30 and caret 2 gives 7:31.
    long caret;
    int schritt;
    CUhrzeit erwartet;
  };
  const CFall faelle[] = {{"22:00", 0, 1, {23, 0}}, {"23:00", 1, 1, {0, 0}},    {"00:00", 2, -1, {23, 0}},
                          {"22:59", 3, 1, {22, 0}}, {"22:00", 5, -1, {22, 59}}, {"22:15", 4, 1, {22, 16}},
                          {"22", 2, 1, {23, 0}},    {"7:30", 1, 1, {8, 30}},    {"7:30", 2, 1, {7, 31}}};
  // Each part wraps on its own without a carry: 22:59 plus one minute is 22:00, and 23:00 plus one
  // hour is 00:00.
  for (const CFall& f : faelle) {
    const auto zeit = CUhrzeitEingabe::Schritt(f.text, f.caret, f.schritt);
    ASSERT_TRUE(zeit.has_value()) << f.text;
    EXPECT_EQ(*zeit, f.erwartet) << f.text << " caret " << f.caret << " " << f.schritt;
  }
  // An hour out of range is refused, not wrapped into the day.
  EXPECT_FALSE(CUhrzeitEingabe::Schritt("25:00", 0, 1).has_value());
}
