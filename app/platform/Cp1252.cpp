/*
 * Converts between Windows-1252 bytes, code points and UTF-8. Both directions share the table
 * kHigh: a byte indexes it directly, a code point is searched for in it. Whole texts go one
 * character at a time through the single-character functions, and the UTF-8 reader checks each
 * sequence fully before looking for its byte.
 */
#include "Cp1252.h"

#include <array>

namespace {

// 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  //
};

// Has no four-byte form: it is fed from Cp1252ToCodePoint, whose largest result is 0x2122. 0xE4
// becomes C3 A4, 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace

char32_t Cp1252ToCodePoint(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kHigh[byte - 0x80];
  return byte;
}

bool CodePointToCp1252(char32_t codePoint, char& byte) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
    byte = static_cast<char>(codePoint);
    return true;
  }
  // Code points 0x80 to 0x9F are searched for here as well: 0x81 is in the table and maps to
  // itself, but 0x80 is not, since that byte stands for 0x20AC, and gives false.
  for (std::size_t i = 0; i < kHigh.size(); ++i) {
    if (kHigh[i] == codePoint) {
      byte = static_cast<char>(0x80 + i);
      return true;
    }
  }
  return false;
}

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (const char ch : text) AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(ch)));
  return out;
}

bool Utf8ToCp1252(std::string_view utf8, std::string& out) {
  std::string result;
  result.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    // Must be unsigned: where char is signed, bytes from 0x80 up would be negative and fail the
    // range tests below.
    const auto lead = static_cast<unsigned char>(utf8[i]);
    char32_t c = 0;
    std::size_t extra = 0;
    // Leads 0xC0 and 0xC1 could only start overlong forms and those from 0xF5 up lie beyond
    // 0x10FFFF, so they end in the last branch together with stray continuation bytes.
    if (lead < 0x80) {
      c = lead;
    } else if (lead >= 0xC2 && lead < 0xE0) {
      c = lead & 0x1F;
      extra = 1;
    } else if (lead >= 0xE0 && lead < 0xF0) {
      c = lead & 0x0F;
      extra = 2;
    } else if (lead >= 0xF0 && lead < 0xF5) {
      c = lead & 0x07;
      extra = 3;
    } else {
      return false;
    }
    // i + extra is the index of the last continuation byte; a text cut off inside a character
    // stops here, before the loop reads past its end.
    if (extra > 0 && i + extra >= utf8.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto cont = static_cast<unsigned char>(utf8[i + k]);
      if ((cont & 0xC0) != 0x80) return false;
      c = (c << 6) | (cont & 0x3F);
    }
    // Overlong three-byte forms and surrogates are not UTF-8.
    if ((extra == 2 && c < 0x800) || (c >= 0xD800 && c < 0xE000) || (extra == 3 && (c < 0x10000 || c > 0x10FFFF))) {
      return false;
    }
    char byte = 0;
    if (!CodePointToCp1252(c, byte)) return false;
    result.push_back(byte);
    i += extra + 1;
  }
  out = std::move(result);
  return true;
}

char32_t UpperCaseCp1252(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  // 0xF7 is the division sign, and 0x20 below it lies the multiplication sign. 0xFF stays out of
  // the range because 0x20 below it is ß; its capital is in the switch.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  switch (c) {
    case 0xFF:
      return 0x178;  // ÿ Ÿ
    case 0x161:
      return 0x160;  // š Š
    case 0x153:
      return 0x152;  // œ Œ
    case 0x17E:
      return 0x17D;  // ž Ž
    default:
      return c;
  }
}
