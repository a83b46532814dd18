/*
 * Reads the whole file into memory and splits it at '\n' into the control line and the text lines.
 * The control line is evaluated even for an empty file, so after Gelesen both counts lie within
 * their limits. A bad control line only fills the message and does not stop the loading.
 */
#include "InfoText.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "Cp1252.h"
#include "Numbers.h"

namespace {

// A path as Windows-1252 text for a message; characters it cannot write
// become "?".
std::string PfadText(const std::filesystem::path& pfad) {
  std::string text;
  if (Utf8ToCp1252(pfad.string(), text)) return text;
  text = pfad.string();
  for (char& c : text)
    if (static_cast<unsigned char>(c) >= 0x80) c = '?';
  return text;
}

}  // namespace

std::filesystem::path CInfoText::Pfad(const std::filesystem::path& ordner, int nummer) {
  return ordner / FormatC("info%03d.txt", nummer);
}

bool CInfoText::LeseSteuerzeile(const std::string& zeile, int& spalten, int& zeilen) {
  // Both values are limited, so "250;70" gives 200 columns and 60 rows.
  spalten = std::clamp(ParseLeadingInt(zeile), kMinSpalten, kMaxSpalten);
  const std::size_t trenner = zeile.find_first_of(",;");
  const bool gefunden = trenner != std::string::npos;
  zeilen = gefunden ? ParseLeadingInt(std::string_view(zeile).substr(trenner + 1)) : 0;
  zeilen = std::clamp(zeilen, kMinZeilen, kMaxZeilen);
  return gefunden;
}

CInfoText::Ergebnis CInfoText::Lade(const std::filesystem::path& ordner, int nummer, std::string& meldung) {
  meldung.clear();
  if (nummer < 1) return Ergebnis::Fehlt;
  spalten = zeilen = 0;
  const std::filesystem::path pfad = Pfad(ordner, nummer);
  std::ifstream datei(pfad, std::ios::binary);
  if (!datei) return Ergebnis::Fehlt;
  std::string inhalt((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
  if (datei.bad()) {
    meldung = "Die Infodatei " + PfadText(pfad) + " konnte nicht gelesen werden.";
    return Ergebnis::Lesefehler;
  }
  // A UTF-8 byte order mark would stand before the first digit and hide the column count.
  if (inhalt.rfind("\xEF\xBB\xBF", 0) == 0) inhalt.erase(0, 3);

  text.clear();
  bool ersteZeile = true;
  std::size_t anfang = 0;
  while (anfang < inhalt.size()) {
    std::size_t ende = inhalt.find('\n', anfang);
    if (ende == std::string::npos) ende = inhalt.size();
    std::string zeile = inhalt.substr(anfang, ende - anfang);
    anfang = ende + 1;
    // Since '\r' joins the lines of the text, those of CRLF line ends must go first.
    zeile.erase(std::remove(zeile.begin(), zeile.end(), '\r'), zeile.end());
    if (ersteZeile) {
      ersteZeile = false;
      if (!LeseSteuerzeile(zeile, spalten, zeilen)) meldung = "Fehler in Steuerzeile der Infodatei " + PfadText(pfad);
      continue;
    }
    // Blank lines straight after the control line leave no trace, while later ones are kept: "a",
    // "", "b" become "a\r\rb".
    if (!text.empty()) text += '\r';
    text += zeile;
  }
  if (ersteZeile && !LeseSteuerzeile("", spalten, zeilen))  // an empty file
    meldung = "Fehler in Steuerzeile der Infodatei " + PfadText(pfad);
  return Ergebnis::Gelesen;
}
