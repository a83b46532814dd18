// The program's commands in one table: each command's wx id, its number
// (help, tests), its menu text and shortcut, its status-line text and its
// tool tip. Menus, tool bar and keys take them from here, and event tables
// name them by the ids below.
//
// wx menus refuse ids of 0x7FFF and above: a command of the program's own
// has its number less kBefehlsVersatz as id, one of the class library's that
// wx has no id for (bars, new window, printing without the dialog) its number
// less kRahmenBefehlsVersatz; the others have wx's own ids.
#pragma once

#include <wx/defs.h>

// Moves the program's own numbers below the limit: 32772, the lowest in the table, becomes 20004,
// and 32811, the highest, becomes 20043. Taken as they stand, both would lie above 0x7FFF, which
// is 32767.
inline constexpr int kBefehlsVersatz = 12768;
// A second offset is needed because these numbers are far higher: 59393 less kBefehlsVersatz would
// be 46625, still over the limit, but less 40000 it is 19393. The four ids made this way run from
// 17608 to 19393, clear of the program's own from 20004 up and of the range from 4999 to 5999 that
// wx reserves for itself.
inline constexpr int kRahmenBefehlsVersatz = 40000;

// constexpr, so that the result can serve as an enumerator below and as a case label.
constexpr int WxBefehl(int nummer) { return nummer - kBefehlsVersatz; }
// BefehlsNummer does not reverse this one: for 19392 it gives 32160, not 59392. The number of such
// a command has to be read from its table entry.
constexpr int WxRahmenBefehl(int nummer) { return nummer - kRahmenBefehlsVersatz; }
// The number of a command of the program's own.
constexpr int BefehlsNummer(int wxId) { return wxId + kBefehlsVersatz; }

// Texts in UTF-8; null where the command has none.
struct CBefehl {
  int id = 0;  // 0: a separator in a menu or on the tool bar
  // Kept beside id because it cannot be worked out from id in general: for commands with wx's own
  // ids the two are unrelated, as with wxID_SAVE and 57603. It is 0 in kTrenner.
  int nummer = 0;
  // A null text does not mark a separator, since kHilfe has an id but no text; test id for that.
  const char* text = nullptr;    // menu text, '&' before the mnemonic
  // In a menu label wx expects the shortcut behind a tab character. The tab is in neither member,
  // so it has to be put between text and taste when they are joined.
  const char* taste = nullptr;   // the shortcut shown after it, as wx reads it
  const char* status = nullptr;  // status-line text
  const char* tipp = nullptr;    // tool tip
  // Set for kPlanSpeichern, kSymbolleiste, kStatusleiste and kBericht. wx must create such an item
  // as a check item from the start; Check on a normal item is an error.
  bool pruefbar = false;         // a menu item with a check mark
};

namespace Befehle {

// A command of the program's own, of the class library's without a wx id,
// and of the class library's with one.
constexpr CBefehl Eigen(int nummer, CBefehl b) {
  // b is the function's own copy. Whatever it held as id and nummer is overwritten, which is why
  // the entries below give only texts and pruefbar. The texts are copied as pointers; they point
  // to string literals, which last as long as the program.
  b.id = WxBefehl(nummer);
  b.nummer = nummer;
  return b;
}
constexpr CBefehl Rahmen(int nummer, CBefehl b) {
  b.id = WxRahmenBefehl(nummer);
  b.nummer = nummer;
  return b;
}
constexpr CBefehl Wx(int id, int nummer, CBefehl b) {
  // Nothing ties the two values together here, so the compiler does not notice an id paired with
  // another command's number.
  b.id = id;
  b.nummer = nummer;
  return b;
}

// All members keep their defaults, so id is 0. No command can be mistaken for it, as the
// calculated ids start at 17608.
inline constexpr CBefehl kTrenner{};

// File.
inline constexpr CBefehl kNeu =
    Wx(wxID_NEW, 57600, {.text = "&Neu", .taste = "Ctrl+N", .status = "Erstellt ein neues Dokument.", .tipp = "Neu"});
// wxDocManager, where a program uses it, listens for wx's ids for open, close, save and print; a
// command given an id of the program's own would not reach it. In the braces the members must keep
// the order of the struct, and those left out stay null or false.
inline constexpr CBefehl kOeffnen =
    Wx(wxID_OPEN, 57601,
       {.text = "Ö&ffnen...", .taste = "Ctrl+O", .status = "Öffnet ein vorhandenes Dokument.", .tipp = "Öffnen"});
inline constexpr CBefehl kSchliessen =
    Wx(wxID_CLOSE, 57602, {.text = "&Schließen", .status = "Schließt das aktive Dokument.", .tipp = "Schließen"});
inline constexpr CBefehl kSpeichern =
    Wx(wxID_SAVE, 57603,
       {.text = "S&peichern", .taste = "Ctrl+S", .status = "Speichert das aktive Dokument.", .tipp = "Speichern"});
inline constexpr CBefehl kSpeichernUnter = Wx(wxID_SAVEAS, 57604,
                                              {.text = "Speichern &unter...",
                                               .status = "Speichert das aktive Dokument unter einem neuen Namen.",
                                               .tipp = "Speichern unter"});
// 32805 becomes the id 20037. The entry carries only the fact that the item can be checked;
// whether it is checked at the moment is not part of this constant table.
inline constexpr CBefehl kPlanSpeichern =
    Eigen(32805, {.text = "Schichtpläne in Datei speichern",
                  .status = "Legt fest, ob berechnete Schichtpläne in der Datei gespeichert werden.",
                  .tipp = "Schichtpläne speichern",
                  .pruefbar = true});
inline constexpr CBefehl kExportieren = Eigen(
    32802, {.text = "E&xportieren...", .status = "Exportiert die Schichtpläne in eine Datei.", .tipp = "Exportieren"});
inline constexpr CBefehl kDrucken =
    Wx(wxID_PRINT, 57607,
       {.text = "&Drucken...", .taste = "Ctrl+P", .status = "Druckt das aktive Dokument.", .tipp = "Drucken"});
// The empty braces leave all texts null, while Rahmen still sets id 17608 and number 57608. It
// needs an id apart from wxID_PRINT, which kDrucken uses, or the two commands could not be told
// apart in an event table.
inline constexpr CBefehl kDruckenDirekt = Rahmen(57608, {});
inline constexpr CBefehl kSeitenansicht =
    Wx(wxID_PREVIEW, 57609, {.text = "Sei&tenansicht", .status = "Zeigt ganze Seiten an.", .tipp = "Seitenansicht"});
inline constexpr CBefehl kDruckereinrichtung =
    Wx(wxID_PRINT_SETUP, 57606,
       {.text = "Drucker&einrichtung...", .status = "Ändert die Druckeroptionen.", .tipp = "Druckereinrichtung"});
inline constexpr CBefehl kEigenschaften =
    Eigen(32772, {.text = "Eigenschaften...",
                  .status = "Zeigt die Eigenschaften des Schichtplans an und ändert sie.",
                  .tipp = "Eigenschaften"});
// The recent files (wxID_FILE1 and the three after it).
inline constexpr CBefehl kLetzteDatei =
    Wx(wxID_FILE1, 57616, {.text = "Letzte Datei", .status = "Öffnet dieses Dokument."});
inline constexpr CBefehl kBeenden =
    Wx(wxID_EXIT, 57665,
       {.text = "&Beenden",
        .status = "Beendet die Anwendung; fragt, ob Dokumente gespeichert werden sollen.",
        .tipp = "Beenden"});

// Edit: no handler anywhere.
inline constexpr CBefehl kRueckgaengig = Wx(
    wxID_UNDO, 57643,
    {.text = "&Rückgängig", .taste = "Ctrl+Z", .status = "Macht die letzte Aktion rückgängig.", .tipp = "Rückgängig"});
inline constexpr CBefehl kAusschneiden = Wx(wxID_CUT, 57635,
                                            {.text = "&Ausschneiden",
                                             .taste = "Ctrl+X",
                                             .status = "Entfernt die Markierung und legt sie in die Zwischenablage.",
                                             .tipp = "Ausschneiden"});
inline constexpr CBefehl kKopieren = Wx(wxID_COPY, 57634,
                                        {.text = "&Kopieren",
                                         .taste = "Ctrl+C",
                                         .status = "Kopiert die Markierung in die Zwischenablage.",
                                         .tipp = "Kopieren"});
inline constexpr CBefehl kEinfuegen = Wx(
    wxID_PASTE, 57637,
    {.text = "E&infügen", .taste = "Ctrl+V", .status = "Fügt den Inhalt der Zwischenablage ein.", .tipp = "Einfügen"});

// View.
inline constexpr CBefehl kSymbolleiste = Rahmen(59392, {.text = "&Symbolleiste",
                                                        .status = "Zeigt die Symbolleiste an oder blendet sie aus.",
                                                        .tipp = "Symbolleiste",
                                                        .pruefbar = true});
// Has the highest id made with kRahmenBefehlsVersatz, 19393. A further number of this kind must
// stay below 60004, because 60004 would give 20004, the id of kEigenschaften.
inline constexpr CBefehl kStatusleiste = Rahmen(59393, {.text = "S&tatusleiste",
                                                        .status = "Zeigt die Statusleiste an oder blendet sie aus.",
                                                        .tipp = "Statusleiste",
                                                        .pruefbar = true});

// Plan.
inline constexpr CBefehl kEinzelschichtbewertung =
    Eigen(32791, {.text = "Einzelschichtbewertung anzeigen...",
                  .status = "Zeigt an, wie die selektierte Schicht die Kriterien erfüllt.",
                  .tipp = "Einzelschichtbewertung anzeigen"});
inline constexpr CBefehl kSchichttypBearbeiten =
    Eigen(32793, {.text = "Schichttyp bearbeiten...",
                  .status = "Vertauscht die selektierte Schicht mit einer anderen.",
                  .tipp = "Schichttyp bearbeiten"});
inline constexpr CBefehl kPlanbewertung =
    Eigen(32795, {.text = "Planbewertung anzeigen...",
                  .status = "Stellt Details zur Bewertung dieses Schichtplans dar.",
                  .tipp = "Planbewertung anzeigen"});
// The entries are not sorted by number: 32794 stands between 32795 and 32796. There are gaps too,
// such as 32792, so a loop over a range of ids would meet values without an entry.
inline constexpr CBefehl kPlaeneSortieren = Eigen(32794, {.text = "Schichtpläne sortieren",
                                                          .status = "Sortiert die Schichtpläne nach deren Bewertung.",
                                                          .tipp = "Schichtpläne sortieren"});
inline constexpr CBefehl kPlanSeparieren = Eigen(32796, {.text = "Schichtplan separieren...",
                                                         .status = "Entfernt sämtliche anderen Pläne aus dem Dokument.",
                                                         .tipp = "Schichtpläne separieren"});
// The compiler joins the two adjacent literals into one status text; the space at the end of the
// first keeps the words apart.
inline constexpr CBefehl kPlanFreigeben =
    Eigen(32809, {.text = "Schichtplan freigeben...",
                  .status = "Gibt den selektierten Schichtplan zur freien Bearbeitung frei. Die übrigen Schichtpläne "
                            "werden gelöscht.",
                  .tipp = "Schichtplan freigeben"});
inline constexpr CBefehl kJahresplanLoeschen = Eigen(32808, {.text = "Jahresschichtplan löschen...",
                                                             .status = "Löscht den Jahresschichtplan.",
                                                             .tipp = "Jahresschichtplan löschen"});
inline constexpr CBefehl kSchichttypen =
    Eigen(32810, {.text = "Schichttypen...", .status = "Zeigt die Schichttypen an.", .tipp = "Schichttypen"});

// Extras.
inline constexpr CBefehl kBedarfErmitteln =
    Eigen(32785, {.text = "Bedarf ermitteln",
                  .status = "Ermittelt den Personalbedarf aus Betriebs- und Arbeitszeiten.",
                  .tipp = "Bedarf ermitteln"});
inline constexpr CBefehl kFeiertage =
    Eigen(32786, {.text = "Feiertage eingeben", .status = "Legt die arbeitsfreien Tage fest.", .tipp = "Feiertage"});
inline constexpr CBefehl kSchichtkalender =
    Eigen(32788, {.text = "Schichtkalender",
                  .status = "Legt einen Schichtplan über einen Zeitraum von Kalendertagen.",
                  .tipp = "Schichtkalender"});
// Has the highest of the program's own numbers in use. The limit of wx leaves room up to 45534,
// which gives the id 32766; a new number must also differ from those already in the table.
inline constexpr CBefehl kFreiBringRechner = Eigen(32811, {.text = "Frei-/Bringschichtenrechner",
                                                           .status = "Berechnet Frei- und Bringschichten.",
                                                           .tipp = "Frei-/Bringschichtenrechner"});
inline constexpr CBefehl kBerechnen = Eigen(
    32784,
    {.text = "Schichtplan neu berechnen", .status = "Startet die Berechnung der Schichtpläne.", .tipp = "Berechnen"});
inline constexpr CBefehl kOptionen =
    Eigen(32803, {.text = "Optionen...", .status = "Legt Nachtarbeits- und Wochenendzeiten fest.", .tipp = "Optionen"});

// Window.
inline constexpr CBefehl kBericht =
    Eigen(32773, {.text = "Bericht", .status = "Zeigt in Schichtplan im Berichtsformat an.", .pruefbar = true});
inline constexpr CBefehl kNeuesFenster =
    Rahmen(57648, {.text = "Neues &Fenster",
                   .status = "Öffnet ein weiteres Fenster für das aktive Dokument.",
                   .tipp = "Neues Fenster"});
inline constexpr CBefehl kUeberlappend =
    Wx(wxID_MDI_WINDOW_CASCADE, 57650,
       {.text = "Über&lappend", .status = "Ordnet Fenster überlappend an.", .tipp = "Überlappend"});
inline constexpr CBefehl kNebeneinander =
    Wx(wxID_MDI_WINDOW_TILE_HORZ, 57651,
       {.text = "&Nebeneinander", .status = "Ordnet Fenster nebeneinander an.", .tipp = "Nebeneinander"});
inline constexpr CBefehl kSymboleAnordnen = Wx(
    wxID_MDI_WINDOW_ARRANGE_ICONS, 57649,
    {.text = "&Symbole anordnen", .status = "Ordnet Symbole am unteren Fensterrand an.", .tipp = "Symbole anordnen"});
inline constexpr CBefehl kNaechstesFenster = Wx(wxID_MDI_WINDOW_NEXT, 57680, {});
inline constexpr CBefehl kVorigesFenster = Wx(wxID_MDI_WINDOW_PREV, 57681, {});
// Ctrl+F4 (and the tab's close control): the active document window closes.
// The platform's own command, without a number or a menu item.
inline constexpr CBefehl kFensterSchliessen = Wx(wxID_CLOSE_FRAME, 0, {});

// Help.
inline constexpr CBefehl kHilfethemen = Wx(
    wxID_HELP_CONTENTS, 57667, {.text = "&Hilfethemen", .status = "Zeigt die Hilfethemen an.", .tipp = "Hilfethemen"});
inline constexpr CBefehl kArbeitszeitgesetz = Eigen(32807, {.text = "Arbeitszeitgesetz...",
                                                            .status = "Zeigt Hinweise zum Arbeitszeitgesetz an.",
                                                            .tipp = "Arbeitszeitgesetz"});
inline constexpr CBefehl kWillkommen =
    Eigen(32806, {.text = "Willkommen...", .status = "Zeigt den Willkommensdialog an.", .tipp = "Willkommen"});
inline constexpr CBefehl kInfo = Wx(wxID_ABOUT, 57664,
                                    {.text = "Inf&o über Turnora...",
                                     .status = "Zeigt Programminformationen, Versionsnummer und Copyright an.",
                                     .tipp = "Info"});
// The tool bar's context help (and Shift+F1), and the help on the current context (F1).
inline constexpr CBefehl kKontexthilfe =
    Wx(wxID_CONTEXT_HELP, 57669,
       {.status = "Zeigt Hilfe zu angeklickten Schaltflächen, Menüs und Fenstern an.", .tipp = "Hilfe"});
// All texts are null here, whereas kKontexthilfe lacks only the menu text and shortcut and has a
// status text and a tool tip. Each text must therefore be tested for null by itself.
inline constexpr CBefehl kHilfe = Wx(wxID_HELP, 57670, {});

}  // namespace Befehle

// The ids of the program's own commands and of the class library's that wx
// has no id for, as event tables name them.
enum : int {
  // Each name takes its id from the table entry, so a number changed there carries over: 32772
  // arrives here as 20004. This works because the entries and helpers are constexpr. The enum is
  // unscoped, so the names need no prefix and convert to int, as wx's event macros require.
  ID_EIGENSCHAFTEN = Befehle::kEigenschaften.id,
  ID_BERICHT = Befehle::kBericht.id,
  ID_BERECHNEN = Befehle::kBerechnen.id,
  ID_BEDARF_ERMITTELN = Befehle::kBedarfErmitteln.id,
  ID_FEIERTAGE = Befehle::kFeiertage.id,
  ID_SCHICHTKALENDER = Befehle::kSchichtkalender.id,
  ID_EINZELSCHICHTBEWERTUNG = Befehle::kEinzelschichtbewertung.id,
  ID_SCHICHTTYP_BEARBEITEN = Befehle::kSchichttypBearbeiten.id,
  ID_PLAENE_SORTIEREN = Befehle::kPlaeneSortieren.id,
  ID_PLANBEWERTUNG = Befehle::kPlanbewertung.id,
  ID_PLAN_SEPARIEREN = Befehle::kPlanSeparieren.id,
  ID_EXPORTIEREN = Befehle::kExportieren.id,
  ID_OPTIONEN = Befehle::kOptionen.id,
  ID_PLAN_SPEICHERN = Befehle::kPlanSpeichern.id,
  ID_WILLKOMMEN = Befehle::kWillkommen.id,
  ID_ARBEITSZEITGESETZ = Befehle::kArbeitszeitgesetz.id,
  ID_JAHRESPLAN_LOESCHEN = Befehle::kJahresplanLoeschen.id,
  ID_PLAN_FREIGEBEN = Befehle::kPlanFreigeben.id,
  ID_SCHICHTTYPEN = Befehle::kSchichttypen.id,
  ID_FREI_BRING_RECHNER = Befehle::kFreiBringRechner.id,
  // The ids from here on come from Rahmen, starting with 17608 for this one, so BefehlsNummer must
  // not be applied to them.
  ID_DRUCKEN_DIREKT = Befehle::kDruckenDirekt.id,
  ID_NEUES_FENSTER = Befehle::kNeuesFenster.id,
  ID_SYMBOLLEISTE = Befehle::kSymbolleiste.id,
  // Commands with wx's own ids have no name in this list; event tables can use wxID_SAVE and the
  // like directly. A new entry made with Eigen or Rahmen needs its line here to be named in the
  // same way. The compiler accepts equal values in an enum, so a number used twice would not be
  // reported.
  ID_STATUSLEISTE = Befehle::kStatusleiste.id,
};
