/*
 * Asks for a file name and saves a record that the caller writes through a callback. The record is
 * complete before SaveToFile sees the path, so a failure inside the callback does not touch the
 * file.
 */
#include "BedarfDatei.h"

#include <exception>

#include "Archive.h"
#include "PromptService.h"

std::optional<std::filesystem::path> FrageBedarfDatei(bool speichern, const char* endung, const char* filter) {
  CFileDialogRequest anfrage;
  anfrage.save = speichern;
  anfrage.defaultExtension = endung;
  anfrage.filter = filter;
  // The question about replacing a file makes sense only when saving.
  anfrage.overwritePrompt = speichern;
  std::filesystem::path pfad;
  if (!Prompt().FileDialog(anfrage, pfad)) return std::nullopt;
  return pfad;
}

bool SchreibeBedarfDatei(const std::filesystem::path& pfad, const std::function<void(CArchive&)>& schreibe) {
  try {
    CArchiveWriter writer;
    CArchive ar(writer);
    schreibe(ar);
    writer.SaveToFile(pfad);
    return true;
  } catch (const std::exception&) {
    Prompt().MessageBox(
        "Beim Speichern der Datei ist ein Fehler aufgetreten. Die bisherige Datei bleibt unver\xE4ndert.",
        PromptButtons::Ok, PromptIcon::Stop);
    return false;
  }
}
