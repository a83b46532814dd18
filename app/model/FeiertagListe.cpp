/*
 * Holds the holidays in a vector and converts them to and from a plain run of records. Lade and
 * LeseBytes empty the list, then append until CFeiertag::Lese refuses a record; GetDateiBytes
 * produces the same sequence for Speichere.
 */
#include "FeiertagListe.h"

#include <algorithm>

#include "ArchiveException.h"
#include "ArchiveReader.h"
#include "ArchiveWriter.h"

bool CFeiertagListe::Lade(const std::filesystem::path& pfad) {
  RemoveAll();
  try {
    CArchiveReader datei = CArchiveReader::FromFile(pfad);
    // One object serves all records, since a successful Lese overwrites every field.
    CFeiertag feiertag;
    while (feiertag.Lese(datei)) m_feiertage.push_back(feiertag);
  } catch (const CArchiveException&) {
    // Also drops the records taken in before the exception.
    RemoveAll();
    return false;
  }
  return true;
}

void CFeiertagListe::LeseBytes(const std::string& bytes) {
  RemoveAll();
  CArchiveReader datei(bytes);
  CFeiertag feiertag;
  while (feiertag.Lese(datei)) m_feiertage.push_back(feiertag);
}

std::string CFeiertagListe::GetDateiBytes() const {
  std::string bytes;
  for (const CFeiertag& f : m_feiertage) f.Schreibe(bytes);
  return bytes;
}

void CFeiertagListe::Speichere(const std::filesystem::path& pfad) const { WriteFileReplacing(pfad, GetDateiBytes()); }

bool CFeiertagListe::IstFeiertag(const CTimeValue& zeit) const {
  return std::any_of(m_feiertage.begin(), m_feiertage.end(), [&](const CFeiertag& f) { return f.IstDatum(zeit); });
}

std::filesystem::path CFeiertagListe::DateiPfad(const std::filesystem::path& programmPfad) {
  std::filesystem::path pfad = programmPfad;
  pfad.replace_extension(".cal");
  return pfad;
}
