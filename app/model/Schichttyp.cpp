/*
 * Adds the weekday demand to a shift's times and carries both into the archive and into the
 * engine's fixed-width record. Serialize serves both directions, so the order of its calls is the
 * stored layout.
 */
#include "Schichttyp.h"

#include <cstdio>
#include <numeric>
#include <stdexcept>

#include "Archive.h"
#include "Uebergabesatz.h"

CSchichttyp::CSchichttyp(const CSchichtZeit& zeit) : CSchichtZeit(zeit) {}

CSchichttyp& CSchichttyp::operator=(const CSchichttyp& other) {
  CSchichtZeit::operator=(other);
  // Copied explicitly, since the base assignment has its own rule for the short name.
  m_kurzbezeichnung = other.m_kurzbezeichnung;
  m_bedarf = other.m_bedarf;
  return *this;
}

int CSchichttyp::GetPausenminuten() const {
  // The 0LL makes the sum 64 bits wide. A pause of 0:30 with a demand of 2 on five days gives 30 *
  // 10 = 300 minutes.
  const long long summe = std::accumulate(m_bedarf.begin(), m_bedarf.end(), 0LL);
  return static_cast<int>((static_cast<long long>(m_pause.m_stunden) * 60 + m_pause.m_minuten) * summe);
}

void CSchichttyp::Serialize(CArchive& ar) {
  ar.Exchange(m_kurzbezeichnung);
  ar.Exchange(m_beschreibung);
  for (std::int32_t& n : m_bedarf) ar.Exchange(n);
  m_beginn.Serialize(ar);
  m_ende.Serialize(ar);
  m_pause.Serialize(ar);
}

// The pointer leads into typen and holds only until that vector is changed or destroyed.
const CSchichttyp* FindeSchichttyp(const std::vector<CSchichttyp>& typen, std::string_view code) {
  for (const CSchichttyp& t : typen)
    if (t.GetKurzbezeichnung() == code) return &t;
  return nullptr;
}

namespace {

// Needed because "%02d" sets only a minimum width: 120 would print three digits, so it becomes 99,
// and -3 becomes 0.
int Zweistellig(int wert) { return wert < 0 ? 0 : wert > 99 ? 99 : wert; }

}  // namespace

std::string CSchichttyp::ErzeugeShiftString() const {
  namespace U = Uebergabesatz;
  std::string record(U::kSchichtLaenge, ' ');
  // A longer short name is cut at kNamenBreite; a shorter one keeps the blanks the record was
  // filled with.
  for (std::size_t i = 0; i < U::kNamenBreite && i < m_kurzbezeichnung.size(); ++i)
    record[U::kKurzbezeichnung + i] = m_kurzbezeichnung[i];
  char feld[8];
  for (int d = 0; d < kTageProWoche; ++d) {
    std::snprintf(feld, sizeof feld, "%02d", Zweistellig(m_bedarf[static_cast<std::size_t>(d)]));
    record.replace(U::Bedarf(d), U::kBedarfBreite, feld, U::kBedarfBreite);
  }
  // Hours and minutes are joined without a separator, so 6:30 becomes "0630".
  std::snprintf(feld, sizeof feld, "%02d%02d", Zweistellig(m_beginn.m_stunden), Zweistellig(m_beginn.m_minuten));
  record.replace(U::kBeginn, U::kZeitBreite, feld, U::kZeitBreite);
  std::snprintf(feld, sizeof feld, "%02d%02d", Zweistellig(m_ende.m_stunden), Zweistellig(m_ende.m_minuten));
  record.replace(U::kEnde, U::kZeitBreite, feld, U::kZeitBreite);
  // F, S and N stand for themselves; any other letter is a shift of the other kind.
  record[U::kTypbuchstabe] = record[U::kKurzbezeichnung];
  // Each replace swaps equal lengths, but a field reaching past the end would lengthen the record;
  // this catches such a layout.
  if (record.size() != U::kSchichtLaenge) throw std::logic_error("shift record is not 32 characters");
  return record;
}
