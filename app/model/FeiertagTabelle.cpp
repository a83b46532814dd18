/*
 * Edits holidays as rows of text. The constructor formats the list's entries, Hinzu and Anpassen
 * build rows from the dialog's input, and Uebernehme parses the rows back into the list. Day,
 * month and year exist only inside the date text, so DatumText must keep the positions that
 * ParseZeile reads.
 */
#include "FeiertagTabelle.h"

#include <algorithm>
#include <string_view>

#include "Numbers.h"

namespace {

int ZahlAb(const std::string& text, std::size_t pos) {
  // The length test is needed because substr throws when pos lies beyond the text.
  return pos < text.size() ? ParseLeadingInt(std::string_view(text).substr(pos)) : 0;
}

// Limits the value instead of letting it wrap: 70000 becomes 65535, and -1 becomes 0.
std::uint16_t AlsUInt16(int v) { return static_cast<std::uint16_t>(std::clamp(v, 0, 0xFFFF)); }

}  // namespace

CFeiertagTabelle::CFeiertagTabelle(const CFeiertagListe& liste) {
  for (const CFeiertag& f : liste.GetFeiertage()) m_zeilen.push_back({f.GetDatumText(), f.GetName()});
}

std::string CFeiertagTabelle::DatumText(const Eingabe& e) {
  return FormatC("%02d.%02d.%04d", e.datum.GetDay(), e.datum.GetMonth(), e.jedesJahr ? 0 : e.datum.GetYear());
}

std::size_t CFeiertagTabelle::Hinzu(std::size_t index, const Eingabe& eingabe) {
  index = std::min(index, m_zeilen.size());
  m_zeilen.insert(m_zeilen.begin() + static_cast<std::ptrdiff_t>(index), Zeile{DatumText(eingabe), eingabe.name});
  return index;
}

bool CFeiertagTabelle::Entfernen(std::size_t index) {
  if (index >= m_zeilen.size()) return false;
  m_zeilen.erase(m_zeilen.begin() + static_cast<std::ptrdiff_t>(index));
  return true;
}

bool CFeiertagTabelle::Anpassen(std::size_t index, const Eingabe& eingabe) {
  if (index >= m_zeilen.size()) return false;
  m_zeilen[index] = Zeile{DatumText(eingabe), eingabe.name};
  return true;
}

CFeiertag CFeiertagTabelle::ParseZeile(const Zeile& zeile) {
  // "01.05.0000" gives day 1, month 5 and year 0, which marks a yearly holiday.
  return CFeiertag(AlsUInt16(ZahlAb(zeile.datum, 0)), AlsUInt16(ZahlAb(zeile.datum, 3)),
                   AlsUInt16(ZahlAb(zeile.datum, 6)), zeile.name);
}

CFeiertagTabelle::Eingabe CFeiertagTabelle::FuerAuswahl(std::size_t index, const CCivilDate& heute) const {
  Eingabe e;
  e.datum = heute;
  if (index >= m_zeilen.size()) return e;
  const CFeiertag f = ParseZeile(m_zeilen[index]);
  e.jedesJahr = f.GetJahr() == 0;
  e.name = f.GetName();
  const int jahr = e.jedesJahr ? heute.GetYear() : f.GetJahr();
  const int tage = CCivilDate::DaysInMonth(jahr, f.GetMonat());
  // Day 0 or a month without days keeps today's date, while the name and the yearly flag already
  // come from the row.
  if (tage == 0 || f.GetTag() == 0) return e;
  e.datum = CCivilDate(jahr, f.GetMonat(), std::min<int>(f.GetTag(), tage));
  return e;
}

void CFeiertagTabelle::Uebernehme(CFeiertagListe& liste) const {
  liste.RemoveAll();
  for (const Zeile& z : m_zeilen) liste.Add(ParseZeile(z));
}
