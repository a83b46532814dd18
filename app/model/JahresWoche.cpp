/*
 * Keeps one week's hours per group and chains weeks through m_vorige so that cumulative hours run
 * on from week to week. Init sets the range and zeroes the totals, SetVerweise binds the rows and
 * the previous week, and Berechne then fills both lists. The record owns neither the rows nor its
 * predecessor, so both must outlive it.
 */
#include "JahresWoche.h"

#include "Archive.h"
#include "ArchiveException.h"
#include "JahresBereich.h"
#include "Wochenzeit.h"

void CJahresWoche::Init(const std::vector<CJahresZeile>* zeilen, int gruppen, double soll, int ersterTag,
                        int anzahlTage, const CJahresWoche* vorige) {
  m_zeilen = zeilen;
  m_gruppen = gruppen;
  m_soll = soll;
  m_ersterTag = ersterTag;
  m_anzahlTage = anzahlTage;
  m_vorige = vorige;
  // A negative group count gives empty lists, and the zeros stand until Berechne runs.
  m_stunden.assign(static_cast<std::size_t>(gruppen > 0 ? gruppen : 0), 0.0);
  m_kumuliert.assign(m_stunden.size(), 0.0);
}

void CJahresWoche::SetVerweise(const std::vector<CJahresZeile>* zeilen, const CJahresWoche* vorige) {
  m_zeilen = zeilen;
  m_vorige = vorige;
}

void CJahresWoche::Berechne(int gruppe) {
  if (m_zeilen == nullptr) return;
  SummiereGruppen(*m_zeilen, m_gruppen, gruppe, m_ersterTag, m_anzahlTage, [this](int g, double summe) {
    const auto i = static_cast<std::size_t>(g);
    m_stunden[i] = summe;
    // The previous week must already be computed: with 80 cumulative hours there and 40 here, this
    // becomes 120. Without a predecessor the count starts afresh at 40.
    m_kumuliert[i] = summe + (m_vorige != nullptr ? m_vorige->GetKumuliert(g) : 0.0);
  });
}

double CJahresWoche::GetStunden(int gruppe) const { return GruppenWert(m_stunden, gruppe); }

double CJahresWoche::GetKumuliert(int gruppe) const { return GruppenWert(m_kumuliert, gruppe); }

bool CJahresWoche::Serialize(CArchive& ar, int gruppen) {
  if (ar.IsStoring()) {
    ar << m_ersterTag << m_anzahlTage << m_soll << m_gruppen;
    for (std::size_t g = 0; g < m_stunden.size(); ++g) ar << m_stunden[g] << m_kumuliert[g];
    const bool vorige = m_vorige != nullptr;
    ar << static_cast<std::int32_t>(vorige ? 1 : 0);
    return vorige;
  }
  std::int32_t ersterTag = 0, anzahlTage = 0, n = 0, vorige = 0;
  double soll = 0.0;
  ar >> ersterTag >> anzahlTage >> soll >> n;
  // An unused week (0 days) must carry 0 groups, a used one exactly the plan's count.
  if (!BereichPasst(ersterTag, anzahlTage, 366) || anzahlTage > kTageProWoche || n != (anzahlTage > 0 ? gruppen : 0))
    throw CArchiveException(CArchiveException::Kind::BadFormat, "year plan: bad week record");
  std::vector<double> stunden(static_cast<std::size_t>(n));
  std::vector<double> kumuliert(static_cast<std::size_t>(n));
  for (std::size_t g = 0; g < stunden.size(); ++g) ar >> stunden[g] >> kumuliert[g];
  ar >> vorige;
  // Members change only after every read has succeeded, so a read that throws leaves the record as
  // it was.
  m_ersterTag = ersterTag;
  m_anzahlTage = anzahlTage;
  m_soll = soll;
  m_gruppen = n;
  m_stunden = std::move(stunden);
  m_kumuliert = std::move(kumuliert);
  m_vorige = nullptr;
  return vorige != 0;
}
