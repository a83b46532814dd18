// What the two pages of the personnel-demand tool share for their own
// files: the file dialogs and the writing of a record.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

class CArchive;

// The open dialog, or with speichern the save dialog asking before a file
// is replaced, for files ending in endung; nullopt when cancelled.
std::optional<std::filesystem::path> FrageBedarfDatei(bool speichern, const char* endung, const char* filter);

// What schreibe puts into the archive, saved to pfad. A failure says so,
// leaves the old file as it was and returns false.
bool SchreibeBedarfDatei(const std::filesystem::path& pfad, const std::function<void(CArchive&)>& schreibe);
