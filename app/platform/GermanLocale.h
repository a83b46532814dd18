// The process locale of a German desktop program: texts of the toolkit and
// of its own dialogs (file chooser, print dialog) in German wherever a
// German locale is installed. Numbers stay in the C locale.
#pragma once

#include <string>

// Sets the process locale for every category to a German UTF-8 locale (the
// environment's own when it is one, else the first installed of de_DE,
// de_AT, de_CH) and LC_NUMERIC back to "C"; a LANGUAGE list that would put
// translations of another language first is removed. Returns the locale's
// name, or an empty text when no German locale is installed: the locale
// then stays as it was, LC_NUMERIC "C" included. Call it once at start-up,
// before the toolkit starts threads.
std::string UseGermanLocale();
