// The program's numbered German strings (Windows-1252), by number.
#pragma once

#include <string>

// The string with that number; an empty text for a number without one.
const std::string& LoadString(int id);
