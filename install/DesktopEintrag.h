// Setup's desktop entry for Turnora.
#pragma once

#include <string>

// The desktop entry that lists Turnora in the user's application menu.

// `programm` as the Exec key's value: one quoted argument, written so that the
// desktop's unescaping and unquoting give the path back byte for byte.
std::string ExecWert(const std::string& programm);

// The whole entry (UTF-8) for the program and its icon, both absolute paths.
std::string DesktopEintrag(const std::string& programm, const std::string& symbol);
