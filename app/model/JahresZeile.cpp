/*
 * Stores a group's year as two flat character arrays, two characters per day, with the hours of
 * each day's current code beside them. Erzeuge fills all three from the rotating code text, and
 * SetSchicht later changes one day's current code and hours but never the generated code. Hours
 * are looked up when a code is set, so a later change to a shift type does not reach them by
 * itself.
 */
#include "JahresZeile.h"

#include <algorithm>

#include "Archive.h"
#include "Schichttyp.h"

CJahresZeile::CJahresZeile(const std::vector<CSchichttyp>* typen) : m_typen(typen) {
  m_aktuell.fill(' ');
  m_original.fill(' ');
}

bool CJahresZeile::Dauer(std::string_view code, double& stunden) const {
  stunden = 0.0;
  // The free day is recognised before the lookup, so it needs no shift type and never counts as
  // unknown.
  if (code == "* ") return true;
  const CSchichttyp* typ = m_typen != nullptr ? FindeSchichttyp(*m_typen, code) : nullptr;
  if (typ == nullptr) return false;
  stunden = typ->GetDauer();
  return true;
}

int CJahresZeile::Erzeuge(std::string_view codeText, std::size_t start) {
  if (codeText.empty()) return 0;
  // With 28 characters and start 20, days 0 to 3 come from positions 20, 22, 24 and 26, and day 4
  // from position 0 again.
  std::size_t pos = start % codeText.size();
  for (std::size_t i = 0; i < m_aktuell.size(); ++i) {
    m_aktuell[i] = codeText[pos];
    if (++pos == codeText.size()) pos = 0;
  }
  m_original = m_aktuell;
  int unbekannt = 0;
  for (std::size_t d = 0; d < m_stunden.size(); ++d)
    if (!Dauer(std::string_view(m_aktuell.data() + 2 * d, 2), m_stunden[d])) ++unbekannt;
  return unbekannt;
}

std::string CJahresZeile::GetSchicht(int tag) const {
  if (tag < 0 || tag >= kTage) return "  ";
  return std::string(m_aktuell.data() + 2 * tag, 2);
}

std::string CJahresZeile::GetOriginalSchicht(int tag) const {
  if (tag < 0 || tag >= kTage) return "  ";
  return std::string(m_original.data() + 2 * tag, 2);
}

bool CJahresZeile::SetSchicht(int tag, std::string_view code) {
  if (tag < 0 || tag >= kTage) return false;
  const auto i = static_cast<std::size_t>(2 * tag);
  // Short codes are padded with blanks and longer ones cut to two characters, and the lookup below
  // uses this stored form.
  m_aktuell[i] = code.size() > 0 ? code[0] : ' ';
  m_aktuell[i + 1] = code.size() > 1 ? code[1] : ' ';
  return Dauer(std::string_view(m_aktuell.data() + i, 2), m_stunden[static_cast<std::size_t>(tag)]);
}

double CJahresZeile::GetStunden(int tag) const {
  if (tag < 0 || tag >= kTage) return 0.0;
  return m_stunden[static_cast<std::size_t>(tag)];
}

void CJahresZeile::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    CArchiveWriter& w = ar.Writer();
    w.WriteBytes(std::string_view(m_aktuell.data(), m_aktuell.size()));
    w.WriteBytes(std::string_view(m_original.data(), m_original.size()));
    for (double h : m_stunden) w.WriteDouble(h);
    return;
  }
  CArchiveReader& r = ar.Reader();
  const std::string aktuell = r.ReadBytes(m_aktuell.size());
  const std::string original = r.ReadBytes(m_original.size());
  // Read into locals first, so a failing read leaves the row unchanged.
  std::array<double, kTage> stunden{};
  for (double& h : stunden) h = r.ReadDouble();
  std::copy_n(aktuell.begin(), m_aktuell.size(), m_aktuell.begin());
  std::copy_n(original.begin(), m_original.size(), m_original.begin());
  m_stunden = stunden;
}

// Days outside the row add 0, because GetStunden checks the range.
double CJahresZeile::SummeStunden(int erster, int anzahl) const {
  double summe = 0.0;
  for (int d = erster; d < erster + anzahl; ++d) summe += GetStunden(d);
  return summe;
}
