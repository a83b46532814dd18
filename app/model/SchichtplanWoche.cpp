#include "SchichtplanWoche.h"

#include "Archive.h"

void CSchichtplanWoche::Serialize(CArchive& ar)
{
    CWochenZeile::Serialize(ar);
    m_Fehler.Serialize(ar);
    m_Statistik.Serialize(ar);
}
