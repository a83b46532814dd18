/*
 * Converts between wxString and Windows-1252 bytes one character at a time, and reports through
 * the prompt service when a text does not fit that code page.
 */
#include "WxText.h"

#include "Cp1252.h"
#include "PromptService.h"

wxString FromCp1252(const std::string& text) {
  wxString out;
  out.reserve(text.size());
  // Where char is signed, the byte 0xE4 would be negative; the cast to unsigned char hands it on
  // as 228.
  for (const char ch : text) out += wxUniChar(static_cast<wxUint32>(Cp1252ToCodePoint(static_cast<unsigned char>(ch))));
  return out;
}

bool ToCp1252(const wxString& text, std::string& out) {
  std::string result;
  result.reserve(text.length());
  for (const wxUniChar ch : text) {
    char byte = 0;
    if (!CodePointToCp1252(static_cast<char32_t>(ch.GetValue()), byte)) return false;
    result.push_back(byte);
  }
  out = std::move(result);
  return true;
}

void TellUnsavableCharacters() {
  Prompt().MessageBox("Der Text enth\xE4lt Zeichen, die nicht gespeichert werden k\xF6nnen.", PromptButtons::Ok,
                      PromptIcon::Exclamation);
}

bool TakeCp1252(const wxString& text, std::string& out) {
  if (ToCp1252(text, out)) return true;
  TellUnsavableCharacters();
  return false;
}
