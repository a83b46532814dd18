/*
 * Tries the environment's locale first, then a fixed list, and checks each with IsGermanUtf8 after
 * setting it.
 */
#include "GermanLocale.h"

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

namespace {

bool IsGermanUtf8() {
  const char* messages = std::setlocale(LC_MESSAGES, nullptr);
  // Follows LC_CTYPE, while the language above comes from LC_MESSAGES; a mixed environment can
  // pass, so Choose then applies the one name to all categories.
  const char* codeset = nl_langinfo(CODESET);
  return messages != nullptr && std::strncmp(messages, "de", 2) == 0 && codeset != nullptr &&
         std::strcmp(codeset, "UTF-8") == 0;
}

std::string Choose() {
  // Copied, because later setlocale calls may overwrite the returned text.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "") != nullptr && IsGermanUtf8()) {
    const std::string own = std::setlocale(LC_MESSAGES, nullptr);
    if (std::setlocale(LC_ALL, own.c_str()) != nullptr) return own;
  }
  for (const char* name : {"de_DE.UTF-8", "de_AT.UTF-8", "de_CH.UTF-8"}) {
    if (std::setlocale(LC_ALL, name) != nullptr && IsGermanUtf8()) return name;
  }
  std::setlocale(LC_ALL, before.c_str());
  return {};
}

}  // namespace

std::string UseGermanLocale() {
  const std::string name = Choose();
  // Must follow Choose, whose LC_ALL calls also set the number format.
  std::setlocale(LC_NUMERIC, "C");
  if (!name.empty()) {
    // gettext takes LANGUAGE before the locale.
    const char* language = std::getenv("LANGUAGE");
    if (language != nullptr && std::strncmp(language, "de", 2) != 0) unsetenv("LANGUAGE");
  }
  return name;
}
