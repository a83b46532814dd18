// The presets of the criteria preset dialog and its file (".TNK"): the
// header "TNKrit", then the twelve criteria as the criteria set writes them.
#pragma once

#include <filesystem>
#include <string>

class CKriterien;

// The occupational-medicine preset: fixed ranks and numbers; the texts of
// vs and us keep what they hold and gain the pairs and sequences missing.
void SetzeArbeitsmedizinisch(CKriterien& kriterien);

enum class CKriterienLesen {
  Gelesen,     // the set holds the file's criteria
  NichtOffen,  // the file could not be opened; nothing was said
  Ungueltig,   // another header, or a file cut short or corrupt: IDS_UNGUELTIGES_DATEIFORMAT
};

// Reads a preset file into kriterien; on any failure the set is unchanged.
CKriterienLesen LeseKriterienDatei(const std::filesystem::path& pfad, CKriterien& kriterien);
// The same from the file's bytes.
CKriterienLesen LeseKriterienBytes(std::string bytes, CKriterien& kriterien);

// The file's bytes for a set.
std::string KriterienDateiBytes(const CKriterien& kriterien);
// Writes through a temporary file renamed over the old one; throws
// CArchiveException (FileError) and leaves the old file when it fails.
void SchreibeKriterienDatei(const std::filesystem::path& pfad, const CKriterien& kriterien);
