// Where the running program lies: its content files, help book and holiday
// file are beside it.
#pragma once

#include <filesystem>

// The running executable's full path; empty when it cannot be found.
std::filesystem::path ProgramPath();
// Its folder; empty when the path is unknown.
std::filesystem::path ProgramFolder();
