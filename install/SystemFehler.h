// German texts for the errno values of file operations.
#pragma once

#include <string>

// What went wrong, in German (UTF-8), for an errno value of a file
// operation: "Der Datenträger ist voll." and the like.
std::string SystemFehlerText(int fehler);
