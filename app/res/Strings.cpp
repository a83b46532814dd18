// The program's numbered strings. Written here in UTF-8 and handed out as
// Windows-1252, built once on first use.

#include <unordered_map>

#include "Cp1252.h"
#include "StringIds.h"
#include "StringTable.h"

namespace {

struct CEntry {
  int id;
  const char* utf8;
};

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
    {IDS_PROGRAMMNAME, "Turnora"},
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
