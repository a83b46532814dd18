// Field readers of the interchange texts.
#pragma once

#include <cstddef>
#include <string_view>

class InterchangeField {
 public:
  // No field is wider.
  static constexpr std::size_t MaxWidth = 63;

  // The number field of `width` characters at `offset`, read like "%d":
  // leading white space, an optional sign, then digits up to the first
  // non-digit. No digit gives 0; a field starting at or past the end of the
  // text is empty. Bytes from 0x80 up are no white space. Values beyond the
  // range of int are held at its limits.
  static int Number(std::string_view text, std::size_t offset, std::size_t width);

  // The character at `offset`, or 0 at and past the end of the text.
  static char Letter(std::string_view text, std::size_t offset) { return offset < text.size() ? text[offset] : '\0'; }

  // Blank, tab, line feed, vertical tab, form feed, carriage return.
  static bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
};
