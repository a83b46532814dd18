// Numbers as text in the C locale, whatever the process locale says, and
// never "nan" or "inf".
#pragma once

#include <optional>
#include <string>
#include <string_view>

// printf-style formatting in the C locale. A floating-point argument that
// is not finite is formatted as 0. %n is not supported.
std::string FormatC(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The number at the start of a text, as the edit fields read it: leading
// blanks, an optional sign, digits; anything after it is ignored. An empty
// or unreadable text reads as 0; a value beyond int is clamped.
int ParseLeadingInt(std::string_view text);

// As above for decimals with a point: digits, an optional fraction and an
// optional exponent. "nan", "inf" and hexadecimal forms read as 0; a value
// beyond double is clamped to the largest finite one.
double ParseLeadingDouble(std::string_view text);

// A decimal number typed into an input field: blanks around it, an optional
// sign, digits with a point or a comma as the decimal point ("38,5",
// "38.5", ",5", "38,"), an optional exponent ("1e3"). A blank text reads as
// 0. Anything else is no number: a second separator ("1.234,5"), text
// around the number, "nan", "inf", hexadecimal forms, a value beyond double.
std::optional<double> ParseDecimalInput(std::string_view text);

// What an input field says of a text that is no number (Windows-1252).
inline constexpr const char* kMeldungKeineZahl = "Geben Sie bitte eine Zahl ein, zum Beispiel 38,5.";
