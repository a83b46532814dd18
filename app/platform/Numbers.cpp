/*
 * Numbers are written and read with a point as the decimal mark even when the process runs in a
 * German locale. FormatC switches the calling thread to a shared C locale, ParseLeadingDouble
 * passes that locale to strtod_l, and ParseDecimalInput relies on from_chars, which ignores
 * locales. The two ParseLeading functions take what they can from the front of a text and fall
 * back to 0 or a clamped value, while ParseDecimalInput must match the whole text or returns
 * nothing.
 */
#include "Numbers.h"

#include <locale.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Created on first use and kept until the process ends, so a thread that has it installed never
// holds a freed locale.
locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

// Switches the calling thread to the C locale for its lifetime.
class CUseCLocale {
 public:
  // uselocale affects the calling thread alone, so other threads keep their locale. The destructor
  // puts the previous one back on every way out, exceptions included.
  CUseCLocale() : m_previous(uselocale(CLocale())) {}
  ~CUseCLocale() { uselocale(m_previous); }
  CUseCLocale(const CUseCLocale&) = delete;
  CUseCLocale& operator=(const CUseCLocale&) = delete;

 private:
  locale_t m_previous;
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// snprintf returns the length needed without the terminator, so a result of 64 no longer fits the
// small buffer and is formatted again into one of n + 1 bytes. 1e100 as "%f" takes this path with
// 108 characters.
template <class T>
void AppendOne(std::string& out, const std::string& spec, T value) {
  char small[64];
  const int n = std::snprintf(small, sizeof small, spec.c_str(), value);
  if (n < 0) return;
  if (static_cast<std::size_t>(n) < sizeof small) {
    out.append(small, static_cast<std::size_t>(n));
    return;
  }
  std::string big(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(big.data(), big.size(), spec.c_str(), value);
  big.resize(static_cast<std::size_t>(n));
  out += big;
}

}  // namespace

// Walks the format itself instead of passing it on whole, because each floating-point argument has
// to be looked at before it is printed. Every argument must be taken with its exact type and in
// order, or the ones after it are misread.
std::string FormatC(const char* format, ...) {
  CUseCLocale cLocale;
  std::string out;
  va_list args;
  va_start(args, format);
  for (const char* p = format; *p != '\0';) {
    if (*p != '%') {
      const char* next = std::strchr(p, '%');
      const std::size_t n = next ? static_cast<std::size_t>(next - p) : std::strlen(p);
      out.append(p, n);
      p += n;
      continue;
    }
    // One conversion: rebuilt with '*' replaced by the numbers taken.
    std::string spec = "%";
    ++p;
    while (*p != '\0' && std::strchr("-+ #0'", *p)) spec += *p++;
    auto number = [&]() {
      if (*p == '*') {
        // A negative width becomes a minus flag in the rebuilt text: "%*d" with -5 turns into
        // "%-5d", which aligns left as printf does.
        spec += std::to_string(va_arg(args, int));
        ++p;
      } else {
        while (IsDigit(*p)) spec += *p++;
      }
    };
    number();
    if (*p == '.') {
      spec += *p++;
      number();
    }
    // Kept apart from spec because it also selects the type for va_arg. "h" and "hh" need no case
    // of their own: such arguments arrive promoted to int.
    std::string length;
    while (*p != '\0' && std::strchr("hlLqjzt", *p)) length += *p++;
    const char conversion = *p;
    // A format that ends inside a conversion drops that piece; the text built so far is returned.
    if (conversion == '\0') break;
    ++p;
    spec += length;
    spec += conversion;
    switch (conversion) {
      case '%':
        out += '%';
        break;
      case 'd':
      case 'i':
      case 'c':
        if (length == "l")
          AppendOne(out, spec, va_arg(args, long));
        else if (length == "ll" || length == "j")
          AppendOne(out, spec, va_arg(args, long long));
        else if (length == "z" || length == "t")
          AppendOne(out, spec, va_arg(args, std::ptrdiff_t));
        else
          AppendOne(out, spec, va_arg(args, int));
        break;
      case 'u':
      case 'o':
      case 'x':
      case 'X':
        if (length == "l")
          AppendOne(out, spec, va_arg(args, unsigned long));
        else if (length == "ll" || length == "j")
          AppendOne(out, spec, va_arg(args, unsigned long long));
        else if (length == "z" || length == "t")
          AppendOne(out, spec, va_arg(args, std::size_t));
        else
          AppendOne(out, spec, va_arg(args, unsigned));
        break;
      case 'f':
      case 'F':
      case 'e':
      case 'E':
      case 'g':
      case 'G':
      case 'a':
      case 'A':
        if (length == "L") {
          long double v = va_arg(args, long double);
          AppendOne(out, spec, std::isfinite(v) ? v : 0.0L);
        } else {
          double v = va_arg(args, double);
          // The value is replaced before formatting, so width and decimals still apply: NaN with
          // "%.2f" gives "0.00".
          AppendOne(out, spec, std::isfinite(v) ? v : 0.0);
        }
        break;
      case 's': {
        const char* s = va_arg(args, const char*);
        AppendOne(out, spec, s ? s : "");
        break;
      }
      case 'p':
        AppendOne(out, spec, va_arg(args, void*));
        break;
      default:
        // Unknown conversions (and %n) are dropped.
        break;
    }
  }
  va_end(args);
  return out;
}

int ParseLeadingInt(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  // One more than the largest int, since the smallest int has that magnitude.
  constexpr long long kLimit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    value = value * 10 + (text[i] - '0');
    // Clamping at every digit keeps value * 10 within long long however long the run is.
    // "99999999999" stops at 2147483648 and returns 2147483647; with a minus it returns
    // -2147483648.
    if (value > kLimit) value = kLimit;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// Marks out the number by hand and gives strtod_l only that piece, which keeps out forms strtod_l
// would accept: "0x1F" is cut to "0", and "nan" has no digits. "12.5 kg" reads as 12.5, and "3,5"
// as 3.
double ParseLeadingDouble(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  const std::size_t begin = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0.0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    // Looks ahead with j and moves i only once a digit is found, so "2em" reads as 2 and the "e"
    // counts as text after the number.
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  // strtod_l needs a terminated string, which a string_view does not promise.
  const std::string number(text.substr(begin, i - begin));
  double value = strtod_l(number.c_str(), nullptr, CLocale());
  // "-1e999" overflows to minus infinity and becomes the lowest finite double; copysign keeps the
  // sign.
  if (std::isinf(value)) value = std::copysign(std::numeric_limits<double>::max(), value);
  if (std::isnan(value)) value = 0.0;
  return value;
}

std::optional<double> ParseDecimalInput(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  if (text.empty()) return 0.0;
  // The number rebuilt with a point, for from_chars.
  std::string number;
  std::size_t i = 0;
  // from_chars refuses a leading plus, so only a minus is carried over. A plus in the exponent is
  // allowed and is copied below.
  if (text[i] == '+' || text[i] == '-') {
    if (text[i] == '-') number += '-';
    ++i;
  }
  std::size_t digits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) number += text[i];
  // Only one separator is taken. In "1.234,5" the scan stops at the comma, and the test for
  // leftover text refuses the input instead of guessing at thousands.
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    number += '.';
    for (++i; i < text.size() && IsDigit(text[i]); ++i, ++digits) number += text[i];
  }
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    number += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
    std::size_t exponent = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++exponent) number += text[i];
    // Stricter than ParseLeadingDouble: "1e" is refused here, not read as 1.
    if (exponent == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  double value = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // A value beyond double, such as "1e999", is reported as an error by from_chars and ends as no
  // number, not as a clamped one.
  if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}
