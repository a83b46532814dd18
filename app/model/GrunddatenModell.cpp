/*
 * Keeps the shift types twice: m_zeilen is the whole list, m_felder holds the texts of the five
 * rows visible from m_erste on. ZeigeZeilen copies the list into the fields and SpeichereZeilen
 * merges the fields back, so whatever moves the window or reorders rows must store first and show
 * afterwards. A visible row counts as present only while its code is not empty. m_angezeigt can
 * run ahead of the list while a new row is being typed, until the next store.
 */
#include "GrunddatenModell.h"

#include <algorithm>
#include <set>

#include "Numbers.h"
#include "SchichtZeit.h"
#include "Schichttyp.h"
#include "StringIds.h"
#include "StringTable.h"

namespace {

constexpr int kZeitfelder = CGrunddatenZeile::kAnzahlZeiten;

bool IstZeitfeld(int feld) { return feld >= CGrunddatenModell::kZeit && feld < CGrunddatenModell::kZeit + kZeitfelder; }

// Converts ASCII letters only, so an umlaut stays as it is and PruefeKurz refuses it.
char Gross(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool CGrunddatenModell::AddZeile(const CSchichttyp& typ) {
  CGrunddatenZeile zeile;
  zeile.kurz = typ.GetKurzbezeichnung();
  zeile.beschreibung = typ.GetBeschreibung();
  // The order must match CGrunddatenZeile::Zeit, because GetZeile hands the values on by position.
  zeile.zeiten = {typ.GetBeginn().m_stunden, typ.GetBeginn().m_minuten, typ.GetEnde().m_stunden,
                  typ.GetEnde().m_minuten,   typ.GetPause().m_stunden,  typ.GetPause().m_minuten};
  m_zeilen.push_back(std::move(zeile));
  return true;
}

// Reads the stored list, so edits still in the fields do not show here before SpeichereZeilen.
// ziel stays untouched when the result is false.
bool CGrunddatenModell::GetZeile(int index, CSchichtZeit& ziel) const {
  if (index < 0 || index >= GetAnzahlZeilen()) return false;
  const CGrunddatenZeile& z = m_zeilen[static_cast<std::size_t>(index)];
  ziel = CSchichtZeit(z.kurz, z.beschreibung, z.zeiten[0], z.zeiten[1], z.zeiten[2], z.zeiten[3], z.zeiten[4],
                      z.zeiten[5]);
  return true;
}

std::string CGrunddatenModell::GetKurzbezeichnung(int index) const {
  if (index < 0 || index >= GetAnzahlZeilen()) return {};
  return m_zeilen[static_cast<std::size_t>(index)].kurz;
}

std::string CGrunddatenModell::GetBeschreibung(int index) const {
  if (index < 0 || index >= GetAnzahlZeilen()) return {};
  return m_zeilen[static_cast<std::size_t>(index)].beschreibung;
}

std::optional<CFeldPos> CGrunddatenModell::NimmFokusWunsch() { return m_fokus.NimmWunsch(); }

// Characters after the second are cut off before the check: "n12" becomes "N1", while "FA" is
// refused because only a digit or a blank may follow the letter.
std::string CGrunddatenModell::PruefeKurz(const std::string& text) {
  std::string kurz = text.substr(0, 2);
  std::transform(kurz.begin(), kurz.end(), kurz.begin(), Gross);
  if (kurz.size() == 1) kurz += ' ';
  // A first character of A to Y: a blank, "*" or "0" there would change the
  // meaning of the engine's shift record.
  const bool gueltig =
      kurz.size() == 2 && kurz[0] >= 'A' && kurz[0] <= 'Y' && ((kurz[1] >= '0' && kurz[1] <= '9') || kurz[1] == ' ');
  return gueltig ? kurz : std::string();
}

std::string CGrunddatenModell::StandardBeschreibung(const std::string& kurz) {
  if (kurz.empty()) return {};
  switch (kurz[0]) {
    case 'F':
    case 'M':
      return LoadString(IDS_FRUEHSCHICHT);
    case 'N':
      return LoadString(IDS_NACHTSCHICHT);
    case 'S':
    case 'T':
      return LoadString(IDS_SPAETSCHICHT);
    default:
      return {};
  }
}

std::string CGrunddatenModell::DauerText(const std::array<std::string, kZeitfelder>& zeiten) {
  std::array<int, kZeitfelder> w{};
  for (int f = 0; f < kZeitfelder; ++f)
    w[static_cast<std::size_t>(f)] = ParseLeadingInt(zeiten[static_cast<std::size_t>(f)]);
  // Only the duration is wanted, so the code and the description are mere fillers.
  const CSchichtZeit zeit("  ", "", w[0], w[1], w[2], w[3], w[4], w[5]);
  return FormatC("%d:%02d", zeit.GetDauerStunden(), zeit.GetDauerMinuten());
}

void CGrunddatenModell::Initialisiere() {
  m_erste = 0;
  m_fokus.Vergiss();
  ZeigeZeilen();
}

// Overwrites the texts of all visible rows, so input that has not been stored is lost.
void CGrunddatenModell::ZeigeZeilen() {
  m_angezeigt = GetAnzahlZeilen();
  for (int i = 0; i < kSichtbar; ++i) {
    CZeilenFelder& f = Felder(i);
    const int index = m_erste + i;
    if (index < GetAnzahlZeilen()) {
      const CGrunddatenZeile& z = m_zeilen[static_cast<std::size_t>(index)];
      f.text[kKurz] = z.kurz;
      f.text[kBeschreibung] = z.beschreibung;
      for (int t = 0; t < kZeitfelder; ++t)
        f.text[static_cast<std::size_t>(kZeit + t)] = FormatC("%02d", z.zeiten[static_cast<std::size_t>(t)]);
      Aktiviere(i, true);
    } else {
      // Stops before the duration column, which BerechneDauer rewrites below for empty rows too.
      for (int t = 0; t < kDauer; ++t) f.text[static_cast<std::size_t>(t)].clear();
      Aktiviere(i, false);
    }
    BerechneDauer(i);
  }
  // The 4 is one less than kSichtbar and leaves a blank row at the end for a new type: with 7 rows
  // the last position is 3, showing indices 3 to 7, of which 7 is free.
  m_scrollMax = std::max(m_angezeigt - 4, 0);
}

// Rebuilds the list from three parts. With 9 rows and m_erste = 2, indices 0 and 1 come from the
// old list, the next five from the fields, and 7 and 8 from the old list again.
void CGrunddatenModell::SpeichereZeilen() {
  UebernimmFokusfeld();
  const int anfang = std::min(m_erste, GetAnzahlZeilen());
  std::vector<CGrunddatenZeile> neu(m_zeilen.begin(), m_zeilen.begin() + anfang);
  for (int i = 0; i < kSichtbar; ++i) {
    const CZeilenFelder& f = Felder(i);
    // A row without a code is dropped here; this is how a cleared row leaves the list.
    if (f.text[kKurz].empty()) continue;
    CGrunddatenZeile z;
    z.kurz = f.text[kKurz];
    z.beschreibung = f.text[kBeschreibung];
    for (int t = 0; t < kZeitfelder; ++t)
      z.zeiten[static_cast<std::size_t>(t)] = ParseLeadingInt(f.text[static_cast<std::size_t>(kZeit + t)]);
    neu.push_back(std::move(z));
  }
  // Still needs the old list, which is why the result is built in neu and moved over only
  // afterwards.
  for (int index = m_erste + kSichtbar; index < GetAnzahlZeilen(); ++index)
    neu.push_back(m_zeilen[static_cast<std::size_t>(index)]);
  m_zeilen = std::move(neu);
  m_scrollMax = std::max(GetAnzahlZeilen() - 4, 0);
}

void CGrunddatenModell::BetreteFeld(int zeile, int feld) {
  if (zeile < 0 || zeile >= kSichtbar || feld < 0 || feld >= kAnzahlFelder) return;
  m_fokus.Betrete(CFeldPos{zeile, feld});
}

void CGrunddatenModell::VerlasseFeld(int zeile, int feld, bool perTaste) {
  if (zeile < 0 || zeile >= kSichtbar) return;
  m_fokus.Verlasse(CFeldPos{zeile, feld});
  if (feld == kKurz) {
    PruefeKurzfeld(zeile, perTaste);
  } else if (IstZeitfeld(feld)) {
    NormiereZeit(zeile, feld);
  }
}

void CGrunddatenModell::BestaetigeFeld(int zeile, int feld) {
  if (zeile < 0 || zeile >= kSichtbar || feld < 0 || feld >= kAnzahlFelder) return;
  VerlasseFeld(zeile, feld, true);
  // VerlasseFeld has just reported the field as left, so it is entered again to be checked at the
  // next store.
  m_fokus.Betrete(CFeldPos{zeile, feld});
}

void CGrunddatenModell::UebernimmFokusfeld() {
  // perTaste stays false, so a check made by a store or a menu does not send the focus to the
  // description.
  m_fokus.Uebernimm([this](CFeldPos pos) { VerlasseFeld(pos.zeile, pos.feld); });
}

void CGrunddatenModell::PruefeKurzfeld(int zeile, bool perTaste) {
  CZeilenFelder& f = Felder(zeile);
  const std::string kurz = PruefeKurz(f.text[kKurz]);
  f.text[kKurz] = kurz;
  const bool gueltig = !kurz.empty();
  if (gueltig) {
    // Only an empty description gets the standard text; one the planner typed is kept.
    if (f.text[kBeschreibung].empty()) f.text[kBeschreibung] = StandardBeschreibung(kurz);
    // aktiv still has its old value here because Aktiviere runs later; checking the valid code of
    // an active row again therefore does not count it twice.
    if (!f.aktiv) {
      // A new shift type is being entered below the list.
      ++m_angezeigt;
      m_scrollMax = std::max(m_angezeigt - 4, 0);
    }
  }
  Aktiviere(zeile, gueltig);
  if (gueltig && perTaste) m_fokus.Wuensche(CFeldPos{zeile, kBeschreibung});
}

void CGrunddatenModell::NormiereZeit(int zeile, int feld) {
  std::string& text = Felder(zeile).text[static_cast<std::size_t>(feld)];
  // Pads to two digits: "7" becomes "07".
  text = FormatC("%02d", ParseLeadingInt(text));
  BerechneDauer(zeile);
}

void CGrunddatenModell::BerechneDauer(int zeile) {
  CZeilenFelder& f = Felder(zeile);
  std::array<std::string, kZeitfelder> zeiten;
  // Relies on the six time columns lying side by side from kZeit on, in the order DauerText
  // expects.
  std::copy(f.text.begin() + kZeit, f.text.begin() + kZeit + kZeitfelder, zeiten.begin());
  f.text[kDauer] = DauerText(zeiten);
}

void CGrunddatenModell::Aktiviere(int zeile, bool aktiv) {
  CZeilenFelder& f = Felder(zeile);
  f.aktiv = aktiv;
  // Deactivating leaves the texts alone; activating fills blank times with "00".
  if (!aktiv) return;
  for (int t = 0; t < kZeitfelder; ++t) {
    std::string& text = f.text[static_cast<std::size_t>(kZeit + t)];
    if (text.empty()) text = "00";
  }
}

// Touches the field texts only: the row stays in m_zeilen until the next store.
void CGrunddatenModell::Leere(int zeile) {
  for (std::string& text : Felder(zeile).text) text.clear();
}

bool CGrunddatenModell::Scrolle(CScrollSchritt schritt) {
  // Must run before m_erste changes, because the fields belong to the rows at the old position.
  SpeichereZeilen();
  // Dragging the thumb moves nothing.
  const int ziel = std::clamp(ScrollZiel(schritt, m_erste, m_angezeigt, m_erste), 0, std::max(m_angezeigt - 4, 0));
  if (ziel == m_erste) return false;
  m_erste = ziel;
  ZeigeZeilen();
  return true;
}

bool CGrunddatenModell::OeffneMenue(int zeile, CMenueZustand& zustand) {
  if (zeile < 0 || zeile >= kSichtbar) return false;
  // Done first, since the check can change the code and m_angezeigt, on which the answers below
  // depend.
  UebernimmFokusfeld();
  const int index = m_erste + zeile;
  if (index >= m_angezeigt) return false;
  // Remembered for FuehreAus, which is not told the row.
  m_menueZeile = zeile;
  const bool belegt = !Felder(zeile).text[kKurz].empty();
  zustand.nachOben = belegt && index != 0;
  zustand.nachUnten = belegt && index != m_angezeigt - 1;
  zustand.uebrige = belegt;
  return true;
}

void CGrunddatenModell::FuehreAus(Befehl befehl) {
  const int k = m_menueZeile;
  if (k < 0 || k >= kSichtbar) return;
  if (befehl == Befehl::Leeren) {
    Leere(k);
    m_fokus.Wuensche(CFeldPos{k, kKurz});
    return;
  }
  // The check may empty a code, so it has to happen before the rows above are counted.
  UebernimmFokusfeld();
  if (Felder(k).text[kKurz].empty()) return;
  // The row's place once the store has dropped the empty rows above it.
  int r = std::min(m_erste, GetAnzahlZeilen());
  // With m_erste = 2, k = 3 and one empty row above, r becomes 4 instead of 5.
  for (int i = 0; i < k; ++i)
    if (!Felder(i).text[kKurz].empty()) ++r;
  SpeichereZeilen();
  const int n = GetAnzahlZeilen();
  if (r < 0 || r >= n) return;
  const auto at = [this](int i) { return m_zeilen.begin() + i; };
  switch (befehl) {
    case Befehl::NachOben:
      if (r < 1) return;
      std::iter_swap(at(r), at(r - 1));
      break;
    case Befehl::NachUnten:
      if (r + 1 >= n) return;
      std::iter_swap(at(r), at(r + 1));
      break;
    case Befehl::Ausschneiden:
      m_zeilen.erase(at(r));
      break;
    case Befehl::Einfuegen:
      // The copy only holds the place: its fields are cleared below, and the next store replaces
      // it with what was typed or drops it if the code is still empty.
      m_zeilen.insert(at(r), m_zeilen[static_cast<std::size_t>(r)]);
      break;
    case Befehl::Leeren:
      break;
  }
  ZeigeZeilen();
  // The focus goes to the place where the row was, not to where a move has taken it.
  const int sichtbar = std::clamp(r - m_erste, 0, kSichtbar - 1);
  if (befehl == Befehl::Einfuegen) Leere(sichtbar);
  m_fokus.Wuensche(CFeldPos{sichtbar, kKurz});
}

bool CGrunddatenModell::Verlasse(std::string& meldung) {
  SpeichereZeilen();
  std::set<std::string> gesehen;
  for (const CGrunddatenZeile& z : m_zeilen) {
    // Stops at the first code met twice. The rows are already stored by then, also when the page
    // may not be left.
    if (!gesehen.insert(z.kurz).second) {
      meldung = "Die Kurzbezeichnung \"" + z.kurz +
                "\" ist mehrfach vergeben. Bitte geben Sie jedem Schichttyp eine eigene Kurzbezeichnung.";
      return false;
    }
  }
  return true;
}
