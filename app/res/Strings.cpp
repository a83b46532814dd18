// The program's numbered strings. Written here in UTF-8 and handed out as
// Windows-1252, built once on first use. The commands' status-line texts and
// tool tips stand with their commands (BefehlsIds.h).

#include <unordered_map>

#include "Cp1252.h"
#include "StringIds.h"
#include "StringTable.h"

namespace {

// One row of the table. The text is a pointer to a string literal, so a row owns nothing and the
// whole array can be constexpr.
struct CEntry {
  int id;
  const char* utf8;
};

// The order of the rows has no effect, since lookup goes through the map built from them, but the
// numbers matter: CBedarfIstPage asks for its column headings as IDS_SPALTE_SCHICHT + s, so those
// ids must stay consecutive. Placeholders such as %d and %s are handed out as they stand. A new
// wording must keep their number, order and types for the code that fills them in; "von %d bis
// %d", for example, needs two integers. Characters must exist in Windows-1252, as Ø and the
// umlauts do.
constexpr CEntry kStrings[] = {
    {IDS_DOKUMENTVORLAGE, "\nPlan\nPlan\nDateityp Turnora (*.tnd)\n.tnd\nKelvaran.Document\nKelvar Document"},
    {IDS_SPALTE_SCHICHT, "Schicht"},
    {IDS_SPALTE_BEGINN, "Beginn"},
    {IDS_SPALTE_ENDE, "Ende"},
    {IDS_SPALTE_PAUSE, "Pause"},
    {IDS_SPALTE_DAUER, "Dauer"},
    {IDS_MO, "Mo"},
    {IDS_DI, "Di"},
    {IDS_MI, "Mi"},
    {IDS_DO, "Do"},
    {IDS_FR, "Fr"},
    {IDS_SA, "Sa"},
    {IDS_SO, "So"},
    {IDS_UNGUELTIGES_DATEIFORMAT, "Ungültiges Dateiformat."},
    {IDS_SPALTE_MITARBEITER, "Mitarbeiter"},
    {IDS_SPALTE_ARBEITSPLAETZE, "Arbeitsplätze"},
    {IDS_SPALTE_ARBEITSZEIT, "Arbeitszeit/Wo."},
    {IDS_UEBERGABE_FEHLER, "Bei der Übergabe der Eingabedaten für die Berechnung ist ein Fehler aufgetreten."},
    {IDS_BERECHNUNG_FEHLER, "Bei der Berechnung der Schichtpläne ist ein Fehler aufgetreten."},
    {IDS_MONTAG, "Montag"},
    {IDS_DIENSTAG, "Dienstag"},
    {IDS_MITTWOCH, "Mittwoch"},
    {IDS_DONNERSTAG, "Donnerstag"},
    {IDS_FREITAG, "Freitag"},
    {IDS_SAMSTAG, "Samstag"},
    {IDS_SONNTAG, "Sonntag"},
    {IDS_SCHICHTBEWERTUNG_RANG, "Rang"},
    {IDS_SCHICHTBEWERTUNG_KRITERIUM, "Kriterium"},
    {IDS_SCHICHTBEWERTUNG_PARAMETER, "Parameter"},
    {IDS_SCHICHTBEWERTUNG_STATUS, "Status"},
    {IDS_FEHLER, "Fehler"},
    {IDS_OK, "ok"},
    {IDS_FRUEHSCHICHT, "Frühschicht"},
    {IDS_NACHTSCHICHT, "Nachtschicht"},
    {IDS_SPAETSCHICHT, "Spätschicht"},
    {IDS_UNGUELTIGES_ZEICHEN, "Ungültiges Zeichen an Position %d.\n"},
    {IDS_AUSGANGSSCHICHTTYP_ERWARTET, "Ausgangsschichttyp erwartet."},
    {IDS_FOLGESCHICHTTYP_ERWARTET, "Folgeschichttyp erwartet."},
    {IDS_KOMMA_ERWARTET, "Komma erwartet."},
    {IDS_NICHT_VERWENDET, "n.v."},
    {IDS_VON_BIS, "von %d bis %d"},
    {IDS_KRITERIUM_MIT_RANG, "+ %s (Rang %d): "},
    {IDS_KRITERIUM_OHNE_RANG, "+ %s: Nicht verwendet."},
    {IDS_UNGUELTIGES_KRITERIUM, "Programmfehler: Ungültiges Kriterium spezifiziert."},
    {IDS_VERBOTENE_SCHICHTFOLGEN, "Verbotene Schichtfolgen"},
    {IDS_LAENGE_GESAMTSCHICHTBLOECKE, "Länge Gesamtschichtblöcke"},
    {IDS_LAENGE_N_BLOECKE, "Länge N-Blöcke"},
    {IDS_LAENGE_FREISCHICHTBLOECKE, "Länge Freischichtblöcke"},
    {IDS_WOCHENENDFREIZEIT, "Wochenendfreizeit"},
    {IDS_UNGUENSTIGE_SCHICHTFOLGEN, "Ungünstige Schichtfolgen"},
    {IDS_ROTATIONSRICHTUNG, "Rotationsrichtung"},
    {IDS_SCHICHTWECHSEL_JE_WOCHE, "Anz. Schichtwechsel/Woche"},
    {IDS_MAX_WOCHENARBEITSZEIT, "Max. Wochenarbeitszeit"},
    {IDS_GLEICHVERTEILUNG_SCHICHTARTEN, "Gleichverteilung Schichtarten"},
    {IDS_LAENGE_F_BLOECKE, "Länge F-Blöcke"},
    {IDS_LAENGE_S_BLOECKE, "Länge S-Blöcke"},
    {IDS_EINE_WOCHE, "1 Woche"},
    {IDS_WOCHEN, "%d Wochen"},
    {IDS_PLANBEWERTUNG_RANG, "Rang"},
    {IDS_PLANBEWERTUNG_KRITERIUM, "Kriterium"},
    {IDS_PLANBEWERTUNG_PARAMETER, "Parameter"},
    {IDS_PLANBEWERTUNG_FEHLERZAHL, "Fehlerzahl"},
    {IDS_FREISCHICHT_EINTRAG, "Freischicht (* )"},
    {IDS_SCHICHTTYP_NICHT_GEFUNDEN, "Fehler: Schichttyp der selektierten Schicht nicht gefunden!"},
    {IDS_NICHT_BENOETIGT, "Dieser Schichttyp wird an diesem Wochentag nicht benötigt."},
    {IDS_VORBELEGUNG_WOCHE, "%d. Woche"},
    {IDS_FREISCHICHT, "Freischicht"},
    {IDS_SCHICHTTYP_NICHT_DEFINIERT, "Schichttyp nicht definiert."},
    {IDS_UEBERBELEGUNG, "Überbelegung. Zuweisung nicht möglich."},
    {IDS_VORGABEN_UNGUELTIGES_ZEICHEN, "Ungültiges Zeichen an Position %d.\n"},
    {IDS_KRITERIENDATEI_FILTER, "Turnora-Kriterien-Datei (*.TNK)|*.TNK|Alle Dateien (*.*)|*.*||"},
    {IDS_SCHICHTPLAN_EINRICHTEN, "Schichtplan einrichten"},
    {IDS_NEU_BERECHNEN,
     "Schichtpläne jetzt neu berechnen?\n\nEventuell bereits berechnete Schichtpläne werden dabei gelöscht."},
    {IDS_KEINE_KRITERIEN, "Sie haben keine Schichtplankriterien definiert.\nEine Berechnung ist daher nicht möglich."},
    {IDS_NEUBEWERTUNG_FEHLER, "Bei der Neubewertung trat ein Fehler auf.\n(Anzahl=%d / ErrorCode=%d)"},
    {IDS_BEDARFSERMITTLUNG, "\"Bedarfsermittlung\""},
    {IDS_KEINE_PLAENE, "Berechnete Schichtpläne liegen nicht vor."},
    {IDS_SCHICHTPLAN_NR, "Schichtplan Nr. %d"},
    {IDS_ARBEITSZEIT_H, "Arb.zeit (h)"},
    {IDS_NACHT_H, "Nacht (h)"},
    {IDS_WOCHENENDE_H, "WoEnde (h)"},
    {IDS_SONNTAG_H, "Sonntag (h)"},
    {IDS_WOCHENFAKTOR, "W.faktor"},
    {IDS_BERICHT_WOCHE, "%d. Woche"},
    {IDS_BEWERTUNG_MITTEL, "Bewertung / Ø"},
    {IDS_SEITENZEILE, "Dokument: %s  /  Seite %d von %d"},
    {IDS_DRUCKZEIT, "Ausdruck: %02d.%02d.%02d  %02d:%02d:%02d"},
    {IDS_DEFINIERTE_SCHICHTTYPEN, "Definierte Schichttypen:"},
    {IDS_KEINE_SCHICHTTYPEN, "Keine Schichttypen definiert."},
    {IDS_SCHICHTTYP_ZEILE, "+ %s (%s) von %s bis %s; Pause: %s"},
    {IDS_VERWENDETE_KRITERIEN, "Verwendete Kriterien:"},
    {IDS_SEPARIEREN_FRAGE,
     "Sie sind im Begriff, Schichtplan %d zu separieren.\n\nSollen die übrigen Schichtpläne wirklich alle "
     "endgültig gelöscht werden?"},
    {IDS_PROGRAMMNAME, "Turnora"},
};

// Gives the map from id to Windows-1252 text. The first call builds it and later calls return the
// same object; the language guarantees that a static local is initialised once even when several
// threads arrive together. The lambda lets the map be filled in a loop and still be const
// afterwards.
const std::unordered_map<int, std::string>& Table() {
  static const std::unordered_map<int, std::string> table = [] {
    std::unordered_map<int, std::string> t;
    for (const CEntry& e : kStrings) {
      // A fresh string for each row, because the one before was moved into the map.
      std::string text;
      // The text usually shrinks when it holds umlauts: "Länge" takes six bytes in the UTF-8
      // literal, where ä is two bytes, and five in Windows-1252.
      Utf8ToCp1252(e.utf8, text);
      // emplace does not overwrite: if two rows had the same id, the first would stay and the
      // later one would be dropped without a message. Equal texts under different ids are fine.
      t.emplace(e.id, std::move(text));
    }
    return t;
  }();
  return table;
}

}  // namespace

// Looks a text up by its number. The reference stays valid until the statics are destroyed at
// program end, since the map is not changed once built, so callers need no copy. The bytes are
// Windows-1252 and need FromCp1252 before they go into a wx control.
const std::string& LoadString(int id) {
  // Static, so that the reference returned for an unknown id does not dangle after the call.
  static const std::string empty;
  const auto& table = Table();
  const auto it = table.find(id);
  // A number without a row is no error here: it gives the empty text, which the caller cannot tell
  // from a row whose text is empty.
  return it == table.end() ? empty : it->second;
}
