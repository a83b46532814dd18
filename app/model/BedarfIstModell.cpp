/*
 * Keeps a table of shifts as texts and works out durations, operating time and working time from
 * it. The entry fields mirror the selected row: entering a field notes the row, leaving it
 * normalises the text, writes it back to that row and recalculates the sums. Shift types come in
 * from the document, are turned into rows when the page opens and are rebuilt from the rows when
 * it is left. Files carry the same texts, read into a separate model first so that a broken record
 * cannot damage the list.
 */
#include "BedarfIstModell.h"

#include <algorithm>
#include <utility>

#include "Archive.h"
#include "ArchiveException.h"
#include "BedarfDatei.h"
#include "KelvaranDaten.h"
#include "Numbers.h"
#include "PromptService.h"
#include "StringIds.h"
#include "StringTable.h"

namespace {

// Upper case of a Windows-1252 letter.
char Gross(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'a' && b <= 'z') return static_cast<char>(b - 0x20);
  // These letters lie 0x20 above their capitals: 0xE4 becomes 0xC4. 0xF7 is the division sign in
  // the middle of the letters and must stay.
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 0x20);
  // Letters whose capitals lie at another distance, so each pair is listed.
  switch (b) {
    case 0x9A:
      return '\x8A';
    case 0x9C:
      return '\x8C';
    case 0x9E:
      return '\x8E';
    case 0xFF:
      return '\x9F';
    default:
      return c;
  }
}

// The result points into the caller's text and must not outlive it. A text of blanks only gives an
// empty view, which the callers take as "no code".
std::string_view OhneFuehrendeBlanks(std::string_view text) {
  const std::size_t erster = text.find_first_not_of(' ');
  return erster == std::string_view::npos ? std::string_view() : text.substr(erster);
}

// The number from the fourth character of a "hh:mm" text.
int Minuten(std::string_view text) { return text.size() > 3 ? ParseLeadingInt(text.substr(3)) : 0; }

std::string Zeit(long long stunden, long long minuten) { return FormatC("%02lld:%02lld", stunden, minuten); }

// The blank code marks the row as unused: the sums and the rebuilt shift types skip it until a
// code is entered.
CBedarfIstModell::CZeile Leerzeile() {
  CBedarfIstModell::CZeile zeile;
  zeile[CBedarfIstModell::kSchicht] = " ";
  for (int s = CBedarfIstModell::kBeginn; s <= CBedarfIstModell::kDauer; ++s)
    zeile[static_cast<std::size_t>(s)] = "00:00";
  for (int s = CBedarfIstModell::kMontag; s <= CBedarfIstModell::kSonntag; ++s)
    zeile[static_cast<std::size_t>(s)] = "0";
  return zeile;
}

}  // namespace

CBedarfIstModell::CBedarfIstModell() { m_felder[kWochen] = "0"; }

std::optional<int> CBedarfIstModell::NimmFokusWunsch() { return std::exchange(m_fokusWunsch, std::nullopt); }

std::string CBedarfIstModell::NormiereCode(std::string_view text) {
  std::string code(OhneFuehrendeBlanks(text));
  if (code.empty()) return code;
  // The added blank pads a single character and resize cuts longer texts: "f" becomes "F ", "abc"
  // becomes "AB".
  code += ' ';
  code.resize(2);
  std::transform(code.begin(), code.end(), code.begin(), Gross);
  return code;
}

// "7" gives "07:00", ":30" gives "00:30" and "7:5" gives "07:05". The two-digit hours matter to
// later steps, which look for the minutes from the fourth character on.
std::string CBedarfIstModell::NormiereZeit(std::string_view text) {
  const std::size_t doppelpunkt = text.find(':');
  if (doppelpunkt == std::string_view::npos) return Zeit(ParseLeadingInt(text), 0);
  const int stunden = doppelpunkt == 0 ? 0 : ParseLeadingInt(text.substr(0, doppelpunkt));
  return Zeit(stunden, ParseLeadingInt(text.substr(doppelpunkt + 1)));
}

// Hours and minutes are subtracted separately and then brought into range. From "22:00" to "06:15"
// with a pause of "00:30": h = -16 and m = -15, the borrow makes -17 and 45, a day added gives
// "07:45". Equal begin and end without a pause give "00:00", not a full day.
std::string CBedarfIstModell::Dauer(std::string_view beginn, std::string_view ende, std::string_view pause) {
  long long h = static_cast<long long>(ParseLeadingInt(ende)) - ParseLeadingInt(beginn) - ParseLeadingInt(pause);
  long long m = static_cast<long long>(Minuten(ende)) - Minuten(beginn) - Minuten(pause);
  if (m < 0) {
    // Hours to borrow, rounded up: -1 to -60 minutes need one, -61 needs two.
    const long long c = (59 - m) / 60;
    h -= c;
    m += 60 * c;
  }
  // Adds as many whole days as bring h to 0 or above: -17 becomes 7, -24 becomes 0.
  if (h < 0) h += 24 * ((23 - h) / 24);
  return Zeit(h, m);
}

void CBedarfIstModell::LadeAusDokument(const CKelvaranDaten& daten) {
  m_wochen = daten.GetAnzahlWochen();
  m_schichttypen = daten.GetSchichttypen();
  m_ausDokument = !m_schichttypen.empty();
}

// Needs LadeAusDokument first, or the weeks show 0. The weeks field is filled before the sums
// because they divide by it. The entry row is appended after the document's shifts, so the list is
// never empty and row 0 can be selected.
void CBedarfIstModell::Initialisiere() {
  m_felder[kWochen] = FormatC("%d", m_wochen);
  if (!m_schichttypen.empty()) {
    FuelleListe();
    m_schreibgeschuetzt = true;
    BerechneSummen();
  }
  AddLeerzeile();
  m_auswahl = 0;
  ZeigeZeile();
}

void CBedarfIstModell::FuelleListe() {
  m_zeilen.clear();
  m_auswahl = -1;
  for (const CSchichttyp& typ : m_schichttypen) {
    CZeile zeile;
    zeile[kSchicht] = typ.GetKurzbezeichnung();
    zeile[kBeginn] = Zeit(typ.GetBeginn().m_stunden, typ.GetBeginn().m_minuten);
    zeile[kEnde] = Zeit(typ.GetEnde().m_stunden, typ.GetEnde().m_minuten);
    zeile[kPause] = Zeit(typ.GetPause().m_stunden, typ.GetPause().m_minuten);
    // Taken from the shift type itself, not worked out by Dauer from the three texts.
    zeile[kDauer] = Zeit(typ.GetDauerStunden(), typ.GetDauerMinuten());
    for (int t = 0; t < kTageProWoche; ++t)
      zeile[static_cast<std::size_t>(kMontag + t)] = FormatC("%d", typ.GetBedarf(t));
    m_zeilen.push_back(std::move(zeile));
  }
}

void CBedarfIstModell::AddLeerzeile() { m_zeilen.push_back(Leerzeile()); }

void CBedarfIstModell::ZeigeZeile() {
  if (m_zeilen.empty()) return;
  if (!IstZeile(m_auswahl)) m_auswahl = 0;
  const CZeile& zeile = m_zeilen[static_cast<std::size_t>(m_auswahl)];
  // Copies the list's columns only, so the weeks field keeps its text when the selection changes.
  for (int s = 0; s < kSpalten; ++s) m_felder[static_cast<std::size_t>(s)] = zeile[static_cast<std::size_t>(s)];
}

void CBedarfIstModell::KlickeZeile(int zeile) {
  if (!IstZeile(zeile)) return;
  m_auswahl = zeile;
  ZeigeZeile();
  m_fokusWunsch = kSchicht;
}

void CBedarfIstModell::ListeFokus() { m_fokusWunsch = kBeginn; }

// A row noted by BetreteFeld goes before the current selection. A noted index that no longer fits
// the list falls back to the selection.
int CBedarfIstModell::Zielzeile() const {
  if (IstZeile(m_bearbeitet)) return m_bearbeitet;
  return IstZeile(m_auswahl) ? m_auswahl : -1;
}

void CBedarfIstModell::BetreteFeld(int feld) {
  m_fokus = feld;
  // Only the code and begin fields note the row; the fields after them go on writing to the row
  // noted last.
  if (feld == kSchicht || feld == kBeginn) m_bearbeitet = m_auswahl;
  if (feld == kSchicht) m_codeBeiFokus = m_felder[kSchicht];
}

// Takes over a pending entry while the focus stays where it is, as before saving or loading.
// Clearing and setting m_fokus again lets the later, real leaving work once more.
void CBedarfIstModell::VerlasseFokus() {
  if (!m_fokus) return;
  const int feld = *m_fokus;
  VerlasseFeld(feld);
  // The field keeps the focus: what is typed later is taken when it is left.
  m_fokus = feld;
  if (feld == kSchicht) m_codeBeiFokus = m_felder[kSchicht];
}

void CBedarfIstModell::VerlasseFeld(int feld) {
  // Leaving a field that was not entered, or was left already, has no effect.
  if (m_fokus != feld) return;
  m_fokus.reset();
  if (feld == kSchicht) {
    const std::string code = NormiereCode(m_felder[kSchicht]);
    // Compared with the code noted on entry: the same code neither moves the selection nor writes
    // the row.
    if (code == m_codeBeiFokus) return;
    m_felder[kSchicht] = code;
    const int ziel = Zielzeile();
    if (ziel < 0) return;
    for (int z = 0; z < static_cast<int>(m_zeilen.size()); ++z) {
      // A code may stand in one row only. If another row has it, that row is selected and shown,
      // and the row under edit keeps its old code.
      if (z == ziel || m_zeilen[static_cast<std::size_t>(z)][kSchicht] != code) continue;
      m_auswahl = z;
      ZeigeZeile();
      return;
    }
    m_zeilen[static_cast<std::size_t>(ziel)][kSchicht] = code;
    BerechneSummen();
    // A code in the last row uses up the entry row, so a new one is appended for the next shift.
    if (!code.empty() && ziel == static_cast<int>(m_zeilen.size()) - 1) AddLeerzeile();
  } else if (feld == kBeginn || feld == kEnde || feld == kPause) {
    // Normalised before the duration is worked out: in "7:30" the minutes would be read from the
    // "0", in "07:30" from the "30".
    m_felder[static_cast<std::size_t>(feld)] = NormiereZeit(m_felder[static_cast<std::size_t>(feld)]);
    const int ziel = Zielzeile();
    if (ziel >= 0)
      m_zeilen[static_cast<std::size_t>(ziel)][static_cast<std::size_t>(feld)] =
          m_felder[static_cast<std::size_t>(feld)];
    BerechneDauer();
  } else if (feld >= kMontag && feld <= kSonntag) {
    std::string& text = m_felder[static_cast<std::size_t>(feld)];
    text = FormatC("%d", ParseLeadingInt(text));
    const int ziel = Zielzeile();
    if (ziel >= 0) m_zeilen[static_cast<std::size_t>(ziel)][static_cast<std::size_t>(feld)] = text;
    BerechneSummen();
    // After Sunday the entry goes on at the code field of the next row. On the last row nothing
    // moves.
    if (feld == kSonntag && IstZeile(m_auswahl + 1)) {
      ++m_auswahl;
      ZeigeZeile();
      m_fokusWunsch = kSchicht;
    }
  } else if (feld == kWochen) {
    BerechneSummen();
  }
}

void CBedarfIstModell::BerechneDauer() {
  const std::string dauer = Dauer(m_felder[kBeginn], m_felder[kEnde], m_felder[kPause]);
  m_felder[kDauer] = dauer;
  if (IstZeile(m_auswahl)) m_zeilen[static_cast<std::size_t>(m_auswahl)][kDauer] = dauer;
  BerechneSummen();
}

// Adds duration times staff for the working time and duration times days in use for the operating
// time. A shift of "07:45" with 2 people on five days gives 10 * 7.75 = 77.5 and 5 * 7.75 = 38.75;
// over 5 weeks the page shows 15.50 and 38.75.
void CBedarfIstModell::BerechneSummen() {
  double gesamt = 0.0;
  double betrieb = 0.0;
  for (const CZeile& zeile : m_zeilen) {
    if (OhneFuehrendeBlanks(zeile[kSchicht]).empty()) continue;
    const double d = ParseLeadingInt(zeile[kDauer]) + Minuten(zeile[kDauer]) / 60.0;
    double bedarf = 0.0;
    int tage = 0;
    for (int s = kMontag; s <= kSonntag; ++s) {
      const int anzahl = ParseLeadingInt(zeile[static_cast<std::size_t>(s)]);
      // A day without demand, or with a negative number, counts neither as staff nor as a day in
      // use.
      if (anzahl <= 0) continue;
      bedarf += anzahl;
      ++tage;
    }
    gesamt += bedarf * d;
    betrieb += tage * d;
  }
  m_betriebszeit = FormatC("%.2f", betrieb);
  const int wochen = ParseLeadingInt(m_felder[kWochen]);
  // Without at least one week there is nothing to divide by, so the text is left empty instead of
  // showing a number.
  m_wochenarbeitszeit = wochen >= 1 ? FormatC("%.2f", gesamt / wochen) : std::string();
}

void CBedarfIstModell::UebernimmZeilen() {
  m_schichttypen.clear();
  for (const CZeile& zeile : m_zeilen) {
    const std::string_view code = OhneFuehrendeBlanks(zeile[kSchicht]);
    if (code.empty()) continue;
    CSchichttyp typ;
    // A code of any other length is not passed on; the type then keeps the short name it was
    // created with.
    if (code.size() == 2) typ.SetKurzbezeichnung(std::string(code));
    const auto uhrzeit = [](const std::string& text) { return CUhrzeit{ParseLeadingInt(text), Minuten(text)}; };
    typ.SetBeginn(uhrzeit(zeile[kBeginn]));
    typ.SetEnde(uhrzeit(zeile[kEnde]));
    typ.SetPause(uhrzeit(zeile[kPause]));
    for (int t = 0; t < kTageProWoche; ++t)
      typ.SetBedarf(t, ParseLeadingInt(zeile[static_cast<std::size_t>(kMontag + t)]));
    m_schichttypen.push_back(std::move(typ));
  }
}

void CBedarfIstModell::Verlasse() {
  VerlasseFokus();
  UebernimmZeilen();
}

void CBedarfIstModell::Neu() {
  m_zeilen.clear();
  AddLeerzeile();
  m_auswahl = 0;
  ZeigeZeile();
  m_felder[kWochen] = "0";
  BerechneSummen();
}

// Storing and loading must keep the same order: header, weeks, number of rows, then the cells row
// by row. The entry row is stored as well, and durations are read back as text, not worked out
// again.
bool CBedarfIstModell::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << std::string(kKennung);
    ar << static_cast<std::int32_t>(ParseLeadingInt(m_felder[kWochen]));
    ar << static_cast<std::int32_t>(m_zeilen.size());
    for (const CZeile& zeile : m_zeilen)
      for (const std::string& zelle : zeile) ar << zelle;
    return true;
  }
  std::string kennung;
  ar >> kennung;
  if (kennung != kKennung) return false;
  std::int32_t wochen = 0;
  ar >> wochen;
  m_felder[kWochen] = FormatC("%d", wochen);
  // Each row takes at least twelve length bytes.
  const std::int32_t anzahl = ar.Reader().ReadCount(kSpalten);
  m_zeilen.clear();
  m_zeilen.reserve(static_cast<std::size_t>(anzahl));
  for (std::int32_t z = 0; z < anzahl; ++z) {
    CZeile zeile;
    for (std::string& zelle : zeile) ar >> zelle;
    m_zeilen.push_back(std::move(zeile));
  }
  return true;
}

bool CBedarfIstModell::LadeDatei(const std::filesystem::path& pfad) {
  // Read into a separate object because Serialize replaces the weeks and rows while it reads; an
  // exception halfway leaves this page's list alone.
  CBedarfIstModell neu;
  bool gelesen = false;
  try {
    CArchiveReader reader = CArchiveReader::FromFile(pfad);
    CArchive ar(reader);
    gelesen = neu.Serialize(ar);
    if (!gelesen) Prompt().MessageBox(LoadString(IDS_UNGUELTIGES_DATEIFORMAT), PromptButtons::Ok, PromptIcon::None);
  } catch (const CArchiveException& e) {
    if (e.GetKind() != CArchiveException::Kind::FileError) {
      Prompt().MessageBox(e.GetMessage(), PromptButtons::Ok, PromptIcon::None);
      BerechneSummen();
    }
    return false;
  }
  if (gelesen) {
    // Only weeks and rows are taken over; the read-only state and the shift types stay until the
    // page is left.
    m_felder[kWochen] = neu.m_felder[kWochen];
    m_zeilen = std::move(neu.m_zeilen);
    if (m_zeilen.empty()) AddLeerzeile();
    m_auswahl = 0;
    // The noted row belonged to the old list and would send the next entry to a wrong row.
    m_bearbeitet = -1;
    ZeigeZeile();
  }
  BerechneSummen();
  return gelesen;
}

bool CBedarfIstModell::SpeichereDatei(const std::filesystem::path& pfad) {
  return SchreibeBedarfDatei(pfad, [this](CArchive& ar) { Serialize(ar); });
}

void CBedarfIstModell::OnLaden() {
  VerlasseFokus();
  if (const auto pfad = FrageBedarfDatei(false, "BID", kFilter)) LadeDatei(*pfad);
}

void CBedarfIstModell::OnSpeichern() {
  // A text still being typed reaches its row first, so the file contains it.
  VerlasseFokus();
  if (const auto pfad = FrageBedarfDatei(true, "BID", kFilter)) SpeichereDatei(*pfad);
}
