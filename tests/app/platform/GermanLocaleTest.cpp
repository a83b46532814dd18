/*
 * Checks that UseGermanLocale makes the process German in every tested category except numbers,
 * whatever the environment asks for. The locale and the environment belong to the whole process,
 * so each test changes them under guard: CEnv puts variables back when its scope ends, and the
 * fixture returns to the "C" locale afterwards. Where the system has no German locale, the fixture
 * skips the tests instead of failing them.
 */
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "GermanLocale.h"
#include "Numbers.h"

namespace {

bool GermanInstalled() {
  // The name is copied into a string because the pointer from setlocale may be overwritten by the
  // next setlocale call, and it is needed to restore the locale below.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  const bool installed = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  std::setlocale(LC_ALL, before.c_str());
  return installed;
}

// One environment variable set (or removed) for a test's time.
class CEnv {
 public:
  CEnv(const char* name, const char* value) : m_name(name) {
    // The old value is copied before setenv runs, since the pointer from getenv may not survive a
    // change to the environment. An empty m_old means the variable did not exist, which is
    // different from an empty value.
    if (const char* old = std::getenv(name)) m_old = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~CEnv() {
    if (m_old) {
      setenv(m_name.c_str(), m_old->c_str(), 1);
    } else {
      unsetenv(m_name.c_str());
    }
  }
  // A copy would restore the same variable a second time, so copying is ruled out.
  CEnv(const CEnv&) = delete;
  CEnv& operator=(const CEnv&) = delete;

 private:
  std::string m_name;
  std::optional<std::string> m_old;
};

std::string Category(int category) { return std::setlocale(category, nullptr); }

class GermanLocale : public testing::Test {
 protected:
  void SetUp() override {
    if (!GermanInstalled()) GTEST_SKIP() << "no German locale installed";
  }
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(GermanLocale, EveryCategoryButNumbersIsGermanWhateverTheEnvironmentSays) {
  for (const char* lang : {"C", "en_US.UTF-8", "de_DE.UTF-8"}) {
    SCOPED_TRACE(lang);
    // LC_ALL overrides the single categories, and those override LANG. The first two are removed
    // so that LANG alone carries the language under test.
    CEnv all("LC_ALL", nullptr);
    CEnv messages("LC_MESSAGES", nullptr);
    CEnv langEnv("LANG", lang);
    std::setlocale(LC_ALL, "C");
    const std::string name = UseGermanLocale();
    EXPECT_EQ(name.substr(0, 3), "de_");
    for (const int category : {LC_CTYPE, LC_TIME, LC_MESSAGES, LC_COLLATE, LC_MONETARY}) {
      EXPECT_EQ(Category(category).substr(0, 3), "de_") << category;
    }
    EXPECT_EQ(Category(LC_NUMERIC), "C");
    // German day names from the C library: the toolkit's dialogs use the locale.
    std::tm montag{};
    montag.tm_year = 2026 - 1900;
    montag.tm_mon = 0;
    montag.tm_mday = 5;
    // The %A format takes the day name from tm_wday and does not work it out from the date, so the
    // weekday must be set by hand. 5 January 2026 is a Monday, which is 1 when Sunday is 0.
    montag.tm_wday = 1;
    char tag[32];
    ASSERT_GT(std::strftime(tag, sizeof tag, "%A", &montag), 0u);
    EXPECT_STREQ(tag, "Montag");
    // Numbers keep their point, through the C library and through our own helpers.
    char zahl[32];
    std::snprintf(zahl, sizeof zahl, "%.2f", 48.0);
    EXPECT_STREQ(zahl, "48.00");
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    EXPECT_EQ(FormatC("%5.2f", 38.5), "38.50");
    EXPECT_DOUBLE_EQ(std::strtod("38.5", nullptr), 38.5);
    EXPECT_DOUBLE_EQ(ParseLeadingDouble("38.5"), 38.5);
  }
}

TEST_F(GermanLocale, AnotherLanguageListGivesWayAGermanOneStays) {
  {
    // LANGUAGE is the list gettext consults before the locale when it picks a translation, so a
    // foreign list would keep messages in another language even under a German locale.
    CEnv language("LANGUAGE", "en_US:en");
    UseGermanLocale();
    EXPECT_EQ(std::getenv("LANGUAGE"), nullptr);
  }
  {
    CEnv language("LANGUAGE", "de_CH:de");
    UseGermanLocale();
    ASSERT_NE(std::getenv("LANGUAGE"), nullptr);
    EXPECT_STREQ(std::getenv("LANGUAGE"), "de_CH:de");
  }
}

}  // namespace
