/*
 * Writes plans, the year plan and a shown calendar as text records and stores them in a file. The
 * text functions collect fields with a column width and pass them record by record to
 * CSatzSchreiber, which alone decides between padding and separators. The export functions first
 * check the options, then build the whole text in memory, and only then look at the file name, ask
 * about overwriting and write. Every refusal, error or answer of no ends in false.
 */
#include "Export.h"

#include <string_view>
#include <system_error>

#include "Archive.h"
#include "ArchiveException.h"
#include "Cp1252.h"
#include "Jahresschichtplan.h"
#include "KelvaranDaten.h"
#include "Numbers.h"
#include "PromptService.h"

namespace {

constexpr const char* kZeilenende = "\r\n";

constexpr const char* kMeldungTyp = "Das ausgew\xE4hlte Dateiformat ist ung\xFCltig.";
constexpr const char* kMeldungTrenn = "Ung\xFCltiger Wert f\xFCr Trennsymbol.";
constexpr const char* kFrageFestMitBewertung =
    "Sie haben 'kein Trennsymbol' ausgew\xE4hlt und 'Schichtplanbewertung'. Diese Kombination kann zu "
    "Problemen bei der Folgeverarbeitung f\xFChren. Forfahren?";
constexpr const char* kFrageUeberschreiben =
    "Die Datei existiert bereits. \xDC"
    "berschreiben?";
constexpr const char* kMeldungSchreiben =
    "Beim Schreiben der Exportdatei ist ein Fehler aufgetreten. Die bisherige Datei bleibt unver\xE4ndert.";

// Field widths of the fixed-length records.
constexpr std::size_t kBreitePlan = 5;
constexpr std::size_t kBreiteWoche = 6;
// Two characters of a code and one blank. The other widths likewise leave a blank after their
// heading: "Arbeitszeit (h)" has 15 characters in a column of 16.
constexpr std::size_t kBreiteCode = 3;
constexpr std::size_t kBreiteStunden = 16;
constexpr std::size_t kBreiteTag = 4;
constexpr std::size_t kBreiteDatum = 11;

// breite counts only in the fixed layout and only for a field that is not the record's last; 0 is
// used for texts that end their record.
struct CFeld {
  std::string text;
  std::size_t breite;
};

// Builds the records of one file.
class CSatzSchreiber {
 public:
  explicit CSatzSchreiber(int trennsymbol) : m_trenn(trennsymbol) {}

  // An empty list gives a record of just the line end.
  void Satz(const std::vector<CFeld>& felder) {
    for (std::size_t i = 0; i < felder.size(); ++i) {
      const bool letztes = i + 1 == felder.size();
      if (m_trenn == CExportEinstellungen::kKeins) {
        m_text += felder[i].text;
        // "F " in a column of 3 gets one more blank. A longer text is not cut but written whole,
        // and the fields after it move to the right.
        if (!letztes && felder[i].text.size() < felder[i].breite) {
          m_text.append(felder[i].breite - felder[i].text.size(), ' ');
        }
      } else {
        if (i > 0) m_text += Trennzeichen();
        // Blanks go before the quoting test, so they never end up inside the quotes.
        Feld(OhneRandblanks(felder[i].text));
      }
    }
    m_text += kZeilenende;
  }

  // A reference that can be changed, so that the finished text can be moved out; the writer is not
  // used after that.
  std::string& Text() { return m_text; }

 private:
  // A code's padding blank ("F ") and a number's leading blank (" 1")
  // belong to the fixed layout only.
  static std::string_view OhneRandblanks(std::string_view text) {
    const std::size_t anfang = text.find_first_not_of(' ');
    // An empty or all-blank text becomes an empty field. Past this point a non-blank exists, so
    // the search from the end finds one too.
    if (anfang == std::string_view::npos) return {};
    return text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
  }

  // Called only when a separator is in use; every value other than kKomma gives the semicolon.
  char Trennzeichen() const { return m_trenn == CExportEinstellungen::kKomma ? ',' : ';'; }

  void Feld(std::string_view text) {
    // Only the separator in use forces quotes: with the semicolon, "a,b" stays bare, while a;"b
    // becomes "a;""b".
    if (text.find_first_of(std::string{Trennzeichen(), '"', '\r', '\n'}) == std::string_view::npos) {
      m_text += text;
      return;
    }
    m_text += '"';
    for (char c : text) {
      if (c == '"') m_text += '"';
      m_text += c;
    }
    m_text += '"';
  }

  int m_trenn;
  std::string m_text;
};

// Relies on the enum values lying next to each other, from kKeins to kSemikolon.
bool TrennsymbolGueltig(int trennsymbol) {
  return trennsymbol >= CExportEinstellungen::kKeins && trennsymbol <= CExportEinstellungen::kSemikolon;
}

// Returns false so that a caller can report and leave in one statement.
bool Fehler(const char* meldung) {
  Prompt().MessageBox(meldung, PromptButtons::Ok, PromptIcon::Stop);
  return false;
}

bool Frage(const char* frage) {
  return Prompt().MessageBox(frage, PromptButtons::YesNo, PromptIcon::Question) == PromptAnswer::Yes;
}

// The overwrite question for an existing file, then the write.
bool Schreibe(const std::string& dateiname, const std::string& text) {
  if (!CExport::HatDateiname(dateiname)) return Fehler(CExport::kMeldungKeinDateiname);
  const std::filesystem::path pfad = CExport::Pfad(dateiname);
  std::error_code fehler;
  // With the error_code a failed query does not throw but counts as no existing file; the write
  // then shows whether the path can be used. A no leaves without a further message.
  if (std::filesystem::exists(pfad, fehler) && !Frage(kFrageUeberschreiben)) return false;
  try {
    WriteFileReplacing(pfad, text);
  } catch (const CArchiveException&) {
    return Fehler(kMeldungSchreiben);
  }
  return true;
}

void JahresplanSaetze(CSatzSchreiber& s, const CJahresschichtplan& jahr) {
  s.Satz({});
  s.Satz({{"Jahresschichtplan " + FormatC("%d", jahr.GetJahr()), 0}});
  const int gruppen = jahr.GetAnzahlGruppen();
  std::vector<CFeld> kopf{{"Datum", kBreiteDatum}, {"Tag", kBreiteTag}};
  // The heading counts groups from 1, GetSchicht() below from 0: column "1" holds group 0.
  for (int g = 1; g <= gruppen; ++g) kopf.push_back({FormatC("%d", g), kBreiteCode});
  s.Satz(kopf);
  const auto& namen = CSchichtkalender::Wochentage();
  const CCivilDate erster(jahr.GetJahr(), 1, 1);
  const int tage = CCivilDate::DaysInYear(jahr.GetJahr());
  // t is the day's offset from 1 January, used both for the date and for the group's code, so the
  // two stay in step through leap years.
  for (int t = 0; t < tage; ++t) {
    const CCivilDate datum = erster.AddDays(t);
    std::vector<CFeld> satz{
        {FormatC("%02d.%02d.%04d", datum.GetDay(), datum.GetMonth(), datum.GetYear()), kBreiteDatum},
        {namen[static_cast<std::size_t>(datum.GetWeekday())], kBreiteTag}};
    for (int g = 0; g < gruppen; ++g) satz.push_back({jahr.GetSchicht(g, t), kBreiteCode});
    s.Satz(satz);
  }
}

}  // namespace

std::string CExport::Dateiname(const std::string& dokumentPfad) {
  if (dokumentPfad.empty()) return {};
  const std::size_t ordnerEnde = dokumentPfad.find_last_of('/');
  const std::size_t punkt = dokumentPfad.find_last_of('.');
  // A dot in a folder name does not count: "/a.b/plan" becomes "/a.b/plan.csv", and "/a.b/plan.x"
  // gives the same name.
  const bool hatPunkt = punkt != std::string::npos && (ordnerEnde == std::string::npos || punkt > ordnerEnde);
  return (hatPunkt ? dokumentPfad.substr(0, punkt) : dokumentPfad) + ".csv";
}

bool CExport::HatDateiname(const std::string& dateiname) {
  return dateiname.find_first_not_of(' ') != std::string::npos;
}

std::filesystem::path CExport::Pfad(const std::string& dateiname) {
  // The dialog's name is Windows-1252; unconverted, an umlaut in it would lead to a different file
  // name.
  return std::filesystem::path(Cp1252ToUtf8(dateiname));
}

std::string CExport::PlanText(const CKelvaranDaten& daten, const CExportEinstellungen& e) {
  CSatzSchreiber s(e.trennsymbol);
  const auto& namen = CSchichtkalender::Wochentage();
  std::vector<CFeld> kopf{{"Plan", kBreitePlan}, {"Woche", kBreiteWoche}};
  for (const std::string& name : namen) kopf.push_back({name, kBreiteCode});
  // The optional columns need the same conditions in the same order here and in the week records
  // below, or headings and values drift apart.
  if (e.mitWochenarbeitszeit) kopf.push_back({"Arbeitszeit (h)", kBreiteStunden});
  if (e.mitBewertung) kopf.push_back({"Bewertung", 0});
  s.Satz(kopf);
  for (int p = 0; p < daten.GetAnzahlPlaene(); ++p) {
    const CSchichtplan plan = daten.GetSchichtplan(p);
    for (int w = 0; w < plan.GetAnzahlWochen(); ++w) {
      const CSchichtplanWoche woche = plan.GetWoche(w);
      std::vector<CFeld> satz{{FormatC("%d", p + 1), kBreitePlan}, {FormatC("%d", w + 1), kBreiteWoche}};
      for (int d = 0; d < kTageProWoche; ++d) satz.push_back({woche.GetSchicht(d), kBreiteCode});
      if (e.mitWochenarbeitszeit) {
        satz.push_back({FormatC("%.2f", woche.GetStatistik().GetArbeitsstunden()), kBreiteStunden});
      }
      // The rating text belongs to the plan and is repeated in each of its weeks.
      if (e.mitBewertung) satz.push_back({plan.GetTitel(), 0});
      s.Satz(satz);
    }
  }
  // The option alone is not enough: the document must have a year plan before the pointer is
  // followed.
  if (e.mitJahresplan && daten.HatJahresplan()) JahresplanSaetze(s, *daten.GetJahresplan());
  // Text() gives a reference, so without the move the whole text would be copied.
  return std::move(s.Text());
}

std::string CExport::KalenderText(const CKalenderInhalt& kalender, int trennsymbol) {
  CSatzSchreiber s(trennsymbol);
  // Columns 0 and 1 are weekday and date; everything after them is a group column.
  auto breite = [](std::size_t spalte) { return spalte == 0 ? kBreiteTag : spalte == 1 ? kBreiteDatum : kBreiteCode; };
  std::vector<CFeld> kopf;
  for (std::size_t i = 0; i < kalender.spalten.size(); ++i) kopf.push_back({kalender.spalten[i], breite(i)});
  s.Satz(kopf);
  for (const CKalenderZeile& zeile : kalender.zeilen) {
    std::vector<CFeld> satz{{zeile.tag, breite(0)}, {zeile.datum, breite(1)}};
    // The number of cells follows the row, not spalten, so the content handed in must have as many
    // group cells as group titles.
    for (const std::string& zelle : zeile.gruppen) satz.push_back({zelle, kBreiteCode});
    s.Satz(satz);
  }
  return std::move(s.Text());
}

bool CExport::ExportierePlaene(const CKelvaranDaten& daten, const CExportEinstellungen& e) {
  if (e.typ != 0) return Fehler(kMeldungTyp);
  if (!TrennsymbolGueltig(e.trennsymbol)) return Fehler(kMeldungTrenn);
  // The question comes up only for this combination, and after the checks that refuse outright.
  if (e.trennsymbol == CExportEinstellungen::kKeins && e.mitBewertung && !Frage(kFrageFestMitBewertung)) {
    return false;
  }
  return Schreibe(e.dateiname, PlanText(daten, e));
}

// Does not look at typ or mitBewertung: a calendar has no rating column.
bool CExport::ExportiereKalender(const CKalenderInhalt& kalender, const CExportEinstellungen& e) {
  if (!TrennsymbolGueltig(e.trennsymbol)) return Fehler(kMeldungTrenn);
  return Schreibe(e.dateiname, KalenderText(kalender, e.trennsymbol));
}
