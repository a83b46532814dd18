// The program's numbered strings. Written here in UTF-8 and handed out as
// Windows-1252, built once on first use.

#include <unordered_map>

#include "Cp1252.h"
#include "StringTable.h"

namespace {

struct CEntry {
  int id;
  const char* utf8;
};

constexpr CEntry kStrings[] = {
    {129, "\nPlan\nPlan\nDateityp Turnora (*.tnd)\n.tnd\nKelvaran.Document\nKelvar Document"},
    {130, "Schicht"},
    {131, "Beginn"},
    {132, "Ende"},
    {133, "Pause"},
    {134, "Dauer"},
    {135, "Mo"},
    {136, "Di"},
    {137, "Mi"},
    {138, "Do"},
    {139, "Fr"},
    {140, "Sa"},
    {141, "So"},
    {143, "Ungültiges Dateiformat."},
    {144, "Mitarbeiter"},
    {145, "Arbeitsplätze"},
    {146, "Arbeitszeit/Wo."},
    {148, "Bei der Übergabe der Eingabedaten für die Berechnung ist ein Fehler aufgetreten."},
    {149, "Bei der Berechnung der Schichtpläne ist ein Fehler aufgetreten."},
    {150, "Montag"},
    {151, "Dienstag"},
    {152, "Mittwoch"},
    {153, "Donnerstag"},
    {154, "Freitag"},
    {155, "Samstag"},
    {156, "Sonntag"},
    {157, "Rang"},
    {158, "Kriterium"},
    {159, "Parameter"},
    {160, "Status"},
    {161, "Fehler"},
    {162, "ok"},
    {167, "Frühschicht"},
    {168, "Nachtschicht"},
    {169, "Spätschicht"},
    {170, "Ungültiges Zeichen an Position %d.\n"},
    {171, "Ausgangsschichttyp erwartet."},
    {172, "Folgeschichttyp erwartet."},
    {173, "Komma erwartet."},
    {174, "n.v."},
    {175, "von %d bis %d"},
    {176, "+ %s (Rang %d): "},
    {177, "+ %s: Nicht verwendet."},
    {178, "Programmfehler: Ungültiges Kriterium spezifiziert."},
    {179, "Verbotene Schichtfolgen"},
    {180, "Länge Gesamtschichtblöcke"},
    {181, "Länge N-Blöcke"},
    {182, "Länge Freischichtblöcke"},
    {183, "Wochenendfreizeit"},
    {184, "Ungünstige Schichtfolgen"},
    {185, "Rotationsrichtung"},
    {186, "Anz. Schichtwechsel/Woche"},
    {187, "Max. Wochenarbeitszeit"},
    {188, "Gleichverteilung Schichtarten"},
    {189, "Länge F-Blöcke"},
    {190, "Länge S-Blöcke"},
    {191, "1 Woche"},
    {192, "%d Wochen"},
    {205, "Rang"},
    {206, "Kriterium"},
    {207, "Parameter"},
    {208, "Fehlerzahl"},
    {209, "Freischicht (* )"},
    {210, "Fehler: Schichttyp der selektierten Schicht nicht gefunden!"},
    {211, "Dieser Schichttyp wird an diesem Wochentag nicht benötigt."},
    {212, "%d. Woche"},
    {213, "Freischicht"},
    {214, "Schichttyp nicht definiert."},
    {215, "Überbelegung. Zuweisung nicht möglich."},
    {216, "Ungültiges Zeichen an Position %d.\n"},
    {217, "Turnora-Kriterien-Datei (*.TNK)|*.TNK|Alle Dateien (*.*)|*.*||"},
    {219, "Schichtplan einrichten"},
    {220, "Schichtpläne jetzt neu berechnen?\n\nEventuell bereits berechnete Schichtpläne werden dabei gelöscht."},
    {221, "Sie haben keine Schichtplankriterien definiert.\nEine Berechnung ist daher nicht möglich."},
    {222, "Bei der Neubewertung trat ein Fehler auf.\n(Anzahl=%d / ErrorCode=%d)"},
    {223, "\"Bedarfsermittlung\""},
    {228, "Berechnete Schichtpläne liegen nicht vor."},
    {229, "Schichtplan Nr. %d"},
    {230, "Arb.zeit (h)"},
    {231, "Nacht (h)"},
    {232, "WoEnde (h)"},
    {233, "Sonntag (h)"},
    {234, "W.faktor"},
    {235, "%d. Woche"},
    {236, "Bewertung / Ø"},
    {237, "Dokument: %s  /  Seite %d von %d"},
    {238, "Ausdruck: %02d.%02d.%02d  %02d:%02d:%02d"},
    {239, "Definierte Schichttypen:"},
    {240, "Keine Schichttypen definiert."},
    {241, "+ %s (%s) von %s bis %s; Pause: %s"},
    {242, "Verwendete Kriterien:"},
    {243, "Sie sind im Begriff, Schichtplan %d zu separieren.\n\nSollen die übrigen Schichtpläne wirklich alle "
          "endgültig gelöscht werden?"},
    // Status-bar prompts of commands: prompt, line break, tool tip.
    {32773, "Zeigt in Schichtplan im Berichtsformat an."},
    {32784, "Startet die Berechnung der Schichtpläne.\nBerechnen"},
    {32791, "Zeigt an, wie die selektierte Schicht die Kriterien erfüllt.\nEinzelschichtbewertung anzeigen"},
    {32793, "Vertauscht die selektierte Schicht mit einer anderen.\nSchichttyp bearbeiten"},
    {32794, "Sortiert die Schichtpläne nach deren Bewertung.\nSchichtpläne sortieren"},
    {32795, "Stellt Details zur Bewertung dieses Schichtplans dar.\nPlanbewertung anzeigen"},
    {32796, "Entfernt sämtliche anderen Pläne aus dem Dokument.\nSchichtpläne separieren"},
    {32809, "Gibt den selektierten Schichtplan zur freien Bearbeitung frei. Die übrigen Schichtpläne werden "
            "gelöscht.\nSchichtplan freigeben"},
    {32772, "Zeigt die Eigenschaften des Schichtplans an und ändert sie.\nEigenschaften"},
    {32785, "Ermittelt den Personalbedarf aus Betriebs- und Arbeitszeiten.\nBedarf ermitteln"},
    {32786, "Legt die arbeitsfreien Tage fest.\nFeiertage"},
    {32788, "Legt einen Schichtplan über einen Zeitraum von Kalendertagen.\nSchichtkalender"},
    {32802, "Exportiert die Schichtpläne in eine Datei.\nExportieren"},
    {32803, "Legt Nachtarbeits- und Wochenendzeiten fest.\nOptionen"},
    {32805, "Legt fest, ob berechnete Schichtpläne in der Datei gespeichert werden.\nSchichtpläne speichern"},
    {32806, "Zeigt den Willkommensdialog an.\nWillkommen"},
    {32807, "Zeigt Hinweise zum Arbeitszeitgesetz an.\nArbeitszeitgesetz"},
    {32808, "Löscht den Jahresschichtplan.\nJahresschichtplan löschen"},
    {32810, "Zeigt die Schichttypen an.\nSchichttypen"},
    {32811, "Berechnet Frei- und Bringschichten.\nFrei-/Bringschichtenrechner"},
    {57344, "Turnora"},
    {57600, "Erstellt ein neues Dokument.\nNeu"},
    {57601, "Öffnet ein vorhandenes Dokument.\nÖffnen"},
    {57602, "Schließt das aktive Dokument.\nSchließen"},
    {57603, "Speichert das aktive Dokument.\nSpeichern"},
    {57604, "Speichert das aktive Dokument unter einem neuen Namen.\nSpeichern unter"},
    {57606, "Ändert die Druckeroptionen.\nDruckereinrichtung"},
    {57607, "Druckt das aktive Dokument.\nDrucken"},
    {57609, "Zeigt ganze Seiten an.\nSeitenansicht"},
    {57616, "Öffnet dieses Dokument."},
    {57634, "Kopiert die Markierung in die Zwischenablage.\nKopieren"},
    {57635, "Entfernt die Markierung und legt sie in die Zwischenablage.\nAusschneiden"},
    {57637, "Fügt den Inhalt der Zwischenablage ein.\nEinfügen"},
    {57643, "Macht die letzte Aktion rückgängig.\nRückgängig"},
    {57648, "Öffnet ein weiteres Fenster für das aktive Dokument.\nNeues Fenster"},
    {57649, "Ordnet Symbole am unteren Fensterrand an.\nSymbole anordnen"},
    {57650, "Ordnet Fenster überlappend an.\nÜberlappend"},
    {57651, "Ordnet Fenster nebeneinander an.\nNebeneinander"},
    {57664, "Zeigt Programminformationen, Versionsnummer und Copyright an.\nInfo"},
    {57665, "Beendet die Anwendung; fragt, ob Dokumente gespeichert werden sollen.\nBeenden"},
    {57667, "Zeigt die Hilfethemen an.\nHilfethemen"},
    {57669, "Zeigt Hilfe zu angeklickten Schaltflächen, Menüs und Fenstern an.\nHilfe"},
    {59392, "Zeigt die Symbolleiste an oder blendet sie aus.\nSymbolleiste"},
    {59393, "Zeigt die Statusleiste an oder blendet sie aus.\nStatusleiste"},
};

const std::unordered_map<int, std::string>& Table() {
  static const std::unordered_map<int, std::string> table = [] {
    std::unordered_map<int, std::string> t;
    for (const CEntry& e : kStrings) {
      std::string text;
      Utf8ToCp1252(e.utf8, text);
      t.emplace(e.id, std::move(text));
    }
    return t;
  }();
  return table;
}

}  // namespace

const std::string& LoadString(int id) {
  static const std::string empty;
  const auto& table = Table();
  const auto it = table.find(id);
  return it == table.end() ? empty : it->second;
}
