// Windows-1252 text: the encoding of every text inside the model and the
// files. Conversions to Unicode code points and UTF-8 for the window edge.
#pragma once

#include <string>
#include <string_view>

// The code point of one Windows-1252 byte. The five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 controls
// of the same number, so every byte survives a round trip.
char32_t Cp1252ToCodePoint(unsigned char byte);

// The Windows-1252 byte of a code point; false when it has none.
bool CodePointToCp1252(char32_t codePoint, char& byte);

std::string Cp1252ToUtf8(std::string_view text);

// False (out unchanged) for a malformed UTF-8 text or a character that
// Windows-1252 cannot write.
bool Utf8ToCp1252(std::string_view utf8, std::string& out);

// The capital of a letter when Windows-1252 can write both (a-z, à-þ,
// ÿ, š, œ, ž); every other code point unchanged (ß and µ have none there).
char32_t UpperCaseCp1252(char32_t codePoint);
