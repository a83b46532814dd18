// The CSV export of a document's plans and of a shown shift calendar: the
// options of the export dialog, their checks and questions, the records and
// the writing of the file.
//
// Records end in CR LF and are Windows-1252. With a separator, every field
// is written without leading and trailing blanks (codes such as "F ", group
// titles such as " 1"), and a field that holds the separator, a quote or a
// line end is quoted ("..." with inner quotes doubled). Without one ("keins
// (feste Satzlänge)") the fields are written as they are and every field
// but a record's last is padded with blanks to its column's width.
//
// Plan export: the heading "Plan", "Woche", "Mo" .. "So", then
// "Arbeitszeit (h)" and "Bewertung" when chosen; one record per plan week
// (plan and week numbered from 1, the seven codes, the week's working
// hours "%.2f", the plan's rating text). With the year plan: an empty
// record, "Jahresschichtplan <year>", the heading "Datum", "Tag", "1" .. "G"
// and one record per day of the year with each group's current code.
//
// Calendar export: the heading "Tag", "Datum" and the group column titles,
// then one record per shown row.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Schichtkalender.h"

class CKelvaranDaten;

struct CExportEinstellungen {
  enum Trenn { kKeins = 0, kKomma = 1, kSemikolon = 2 };

  bool mitBewertung = true;
  std::string dateiname;  // Windows-1252
  int typ = 0;            // 0 = "CSV-Datei (*.csv)"
  int trennsymbol = kSemikolon;
  bool mitWochenarbeitszeit = true;
  bool mitJahresplan = false;
};

// The shown calendar as the export and the printing take it.
struct CKalenderInhalt {
  std::vector<std::string> spalten;  // "Tag", "Datum", the group titles
  std::vector<CKalenderZeile> zeilen;
};

class CExport {
 public:
  // The message for an export without a file name.
  static constexpr const char* kMeldungKeinDateiname = "Bitte geben Sie einen Dateinamen f\xFCr den Export an.";

  // False for a name that is empty or only blanks.
  static bool HatDateiname(const std::string& dateiname);

  // The export file's default name: the document path up to the last "."
  // of its file name (the whole path when it has none) and ".csv"; empty for
  // a document without a path.
  static std::string Dateiname(const std::string& dokumentPfad);

  static std::string PlanText(const CKelvaranDaten& daten, const CExportEinstellungen& e);
  static std::string KalenderText(const CKalenderInhalt& kalender, int trennsymbol);

  // Checks, asks and writes; true when the file was written. Messages and
  // questions go through the prompt service; a failed write leaves the old
  // file and says so.
  static bool ExportierePlaene(const CKelvaranDaten& daten, const CExportEinstellungen& e);
  static bool ExportiereKalender(const CKalenderInhalt& kalender, const CExportEinstellungen& e);

  static std::filesystem::path Pfad(const std::string& dateiname);
};
