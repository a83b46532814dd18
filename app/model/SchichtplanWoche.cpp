/*
 * Fixes the archive order of a plan week: the statistics go last although they are declared first.
 */
#include "SchichtplanWoche.h"

#include "Archive.h"

void CSchichtplanWoche::Serialize(CArchive& ar) {
  CWochenZeile::Serialize(ar);
  m_fehler.Serialize(ar);
  m_statistik.Serialize(ar);
}
