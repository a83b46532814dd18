/*
 * Holds one month's hours per group, summed over a day range of rows that belong to the year plan.
 * Init sets the ranges and zeroes the sums, and Berechne then fills them. Serialize does not
 * restore the pointer to the rows, so SetZeilen must follow it before Berechne is used.
 */
#include "JahresMonat.h"

#include "Archive.h"
#include "ArchiveException.h"
#include "JahresBereich.h"

void CJahresMonat::Init(int gruppen, double soll, const std::vector<CJahresZeile>* zeilen, int ersterTag,
                        int anzahlTage, int ersteWoche, int anzahlWochen) {
  m_gruppen = gruppen;
  m_soll = soll;
  m_stunden.assign(static_cast<std::size_t>(gruppen > 0 ? gruppen : 0), 0.0);
  m_zeilen = zeilen;
  m_ersterTag = ersterTag;
  m_anzahlTage = anzahlTage;
  m_ersteWoche = ersteWoche;
  m_anzahlWochen = anzahlWochen;
}

void CJahresMonat::Berechne(int gruppe) {
  if (m_zeilen == nullptr) return;
  // The callback can index unchecked: SummiereGruppen passes only groups below m_gruppen, the size
  // of m_stunden.
  SummiereGruppen(*m_zeilen, m_gruppen, gruppe, m_ersterTag, m_anzahlTage,
                  [this](int g, double summe) { m_stunden[static_cast<std::size_t>(g)] = summe; });
}

double CJahresMonat::GetStunden(int gruppe) const { return GruppenWert(m_stunden, gruppe); }

namespace {
[[noreturn]] void Defekt() {
  throw CArchiveException(CArchiveException::Kind::BadFormat, "year plan: bad month record");
}
}  // namespace

void CJahresMonat::Serialize(CArchive& ar, int gruppen) {
  if (ar.IsStoring()) {
    ar << m_ersteWoche << m_anzahlWochen << m_ersterTag << m_anzahlTage << m_soll << m_gruppen;
    for (double h : m_stunden) ar << h;
    return;
  }
  // Reading goes into locals first, so an exception leaves the record as it was.
  std::int32_t ersteWoche = 0, anzahlWochen = 0, ersterTag = 0, anzahlTage = 0, n = 0;
  double soll = 0.0;
  ar >> ersteWoche >> anzahlWochen >> ersterTag >> anzahlTage >> soll >> n;
  if (!BereichPasst(ersterTag, anzahlTage, 366) || !BereichPasst(ersteWoche, anzahlWochen, 54)) Defekt();
  // Checked before n sizes the vector; a month without days must have no group values.
  if (n != (anzahlTage > 0 ? gruppen : 0)) Defekt();
  std::vector<double> stunden(static_cast<std::size_t>(n));
  for (double& h : stunden) ar >> h;
  m_ersteWoche = ersteWoche;
  m_anzahlWochen = anzahlWochen;
  m_ersterTag = ersterTag;
  m_anzahlTage = anzahlTage;
  m_soll = soll;
  m_gruppen = n;
  m_stunden = std::move(stunden);
}
