/*
 * Turns typed text into a time of day and moves such a time with the arrow keys. Schritt reads the
 * text through Lies first, so a step from an invalid text gives nothing.
 */
#include "UhrzeitEingabe.h"

namespace {

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// One or two digits from i on (at most two are read); -1 for none.
int Zahl(std::string_view text, std::size_t& i, std::size_t hoechstens) {
  const std::size_t start = i;
  int wert = 0;
  while (i < text.size() && IstZiffer(text[i])) {
    // A third digit makes the whole number invalid instead of being left over, so "123" is
    // refused.
    if (i - start == hoechstens) return -1;
    wert = wert * 10 + (text[i++] - '0');
  }
  return i == start ? -1 : wert;
}

// The remainder of a negative number is negative in C++; the second round corrects it: -1 becomes
// 23 for modulus 24.
int Rund(int wert, int modul) { return ((wert % modul) + modul) % modul; }

}  // namespace

std::optional<CUhrzeit> CUhrzeitEingabe::Lies(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::size_t i = 0;
  const int stunden = Zahl(text, i, 2);
  if (stunden < 0 || stunden > 23) return std::nullopt;
  int minuten = 0;
  if (i < text.size() && text[i] == ':') {
    const std::size_t start = ++i;
    minuten = Zahl(text, i, 2);
    // Minutes need exactly two digits: "7:5" and "7:" are refused.
    if (minuten < 0 || i - start != 2 || minuten > 59) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  return CUhrzeit{stunden, minuten};
}

bool CUhrzeitEingabe::InDenMinuten(std::string_view text, long caret) {
  const std::size_t doppelpunkt = text.find(':');
  return doppelpunkt != std::string_view::npos && caret > static_cast<long>(doppelpunkt);
}

std::optional<CUhrzeit> CUhrzeitEingabe::Schritt(std::string_view text, long caret, int schritt) {
  std::optional<CUhrzeit> zeit = Lies(text);
  if (!zeit) return std::nullopt;
  if (!InDenMinuten(text, caret)) {
    // Hours and minutes wrap separately: 22:59 plus one minute is 22:00.
    zeit->m_stunden = Rund(zeit->m_stunden + schritt % 24, 24);
  } else {
    zeit->m_minuten = Rund(zeit->m_minuten + schritt % 60, 60);
  }
  return zeit;
}
