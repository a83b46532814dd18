#include "DesktopEintrag.h"

namespace {

// A string value: a backslash is written as two.
std::string StringWert(const std::string& text) {
  std::string wert;
  for (const char c : text) {
    if (c == '\\') wert += '\\';
    wert += c;
  }
  return wert;
}

}  // namespace

std::string ExecWert(const std::string& programm) {
  // Inside the quotes ", `, $ and \ take a backslash; a literal % is %%.
  std::string argument = "\"";
  for (const char c : programm) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') argument += '\\';
    if (c == '%') argument += '%';
    argument += c;
  }
  argument += '"';
  return StringWert(argument);
}

std::string DesktopEintrag(const std::string& programm, const std::string& symbol) {
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Turnora\n"
         "GenericName=Schichtplanung\n"
         "Comment=Schichtpl\xC3\xA4"
         "ne erstellen, bewerten und drucken\n"
         "Exec=" +
         ExecWert(programm) +
         "\n"
         "Icon=" +
         StringWert(symbol) +
         "\n"
         "Terminal=false\n"
         "Categories=Office;\n";
}
