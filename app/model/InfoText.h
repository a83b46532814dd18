// An explanatory text of the info panel: the file "info%03d.txt" beside the
// program. Its first line is the control line "columns,rows" (or with ";"),
// the further lines are the text.
#pragma once

#include <filesystem>
#include <string>

struct CInfoText {
  static constexpr int kMinSpalten = 5;
  static constexpr int kMaxSpalten = 200;
  static constexpr int kMinZeilen = 1;
  static constexpr int kMaxZeilen = 60;

  enum class Ergebnis { Gelesen, Fehlt, Lesefehler };

  int spalten = 0;
  int zeilen = 0;
  std::string text;  // Windows-1252, lines joined by '\r'

  static std::filesystem::path Pfad(const std::filesystem::path& ordner, int nummer);

  // Reads text number nummer from ordner. A missing file or a number below 1
  // gives Fehlt without a message; a control line without separator gives
  // Gelesen with the message about it; a failure while reading gives
  // Lesefehler with a message.
  Ergebnis Lade(const std::filesystem::path& ordner, int nummer, std::string& meldung);

  // The control line's values, limited ("3,0" gives 5 and 1); false when it
  // holds neither "," nor ";" (rows then stay at their minimum).
  static bool LeseSteuerzeile(const std::string& zeile, int& spalten, int& zeilen);
};
