// Windows-1252 text at the window edge.
#pragma once

#include <string>

#include <wx/string.h>

wxString FromCp1252(const std::string& text);

// False (out unchanged) when the text holds a character Windows-1252 cannot
// write.
bool ToCp1252(const wxString& text, std::string& out);

// Tells the user through the prompt service that a text holds characters
// Windows-1252 cannot write.
void TellUnsavableCharacters();

// As ToCp1252, and tells the user through the prompt service when the text
// cannot be taken.
bool TakeCp1252(const wxString& text, std::string& out);
