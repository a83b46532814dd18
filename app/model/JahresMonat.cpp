#include "JahresMonat.h"

#include "JahresBereich.h"
#include "Archive.h"
#include "ArchiveException.h"

void CJahresMonat::Init(int gruppen, double soll, const std::vector<CJahresZeile>* zeilen, int ersterTag,
                        int anzahlTage, int ersteWoche, int anzahlWochen)
{
    m_nGruppen = gruppen;
    m_dSoll = soll;
    m_Stunden.assign(static_cast<std::size_t>(gruppen > 0 ? gruppen : 0), 0.0);
    m_pZeilen = zeilen;
    m_nErsterTag = ersterTag;
    m_nAnzahlTage = anzahlTage;
    m_nErsteWoche = ersteWoche;
    m_nAnzahlWochen = anzahlWochen;
}

void CJahresMonat::Berechne(int gruppe)
{
    if (m_pZeilen == nullptr)
        return;
    SummiereGruppen(*m_pZeilen, m_nGruppen, gruppe, m_nErsterTag, m_nAnzahlTage,
                    [this](int g, double summe) { m_Stunden[static_cast<std::size_t>(g)] = summe; });
}

double CJahresMonat::GetStunden(int gruppe) const
{
    return GruppenWert(m_Stunden, gruppe);
}

namespace
{
[[noreturn]] void Defekt()
{
    throw CArchiveException(CArchiveException::Kind::BadFormat, "year plan: bad month record");
}
}  // namespace

void CJahresMonat::Serialize(CArchive& ar, int gruppen)
{
    if (ar.IsStoring())
    {
        ar << m_nErsteWoche << m_nAnzahlWochen << m_nErsterTag << m_nAnzahlTage << m_dSoll << m_nGruppen;
        for (double h : m_Stunden)
            ar << h;
        return;
    }
    std::int32_t ersteWoche = 0, anzahlWochen = 0, ersterTag = 0, anzahlTage = 0, n = 0;
    double soll = 0.0;
    ar >> ersteWoche >> anzahlWochen >> ersterTag >> anzahlTage >> soll >> n;
    if (!BereichPasst(ersterTag, anzahlTage, 366) || !BereichPasst(ersteWoche, anzahlWochen, 54))
        Defekt();
    if (n != (anzahlTage > 0 ? gruppen : 0))
        Defekt();
    std::vector<double> stunden(static_cast<std::size_t>(n));
    for (double& h : stunden)
        ar >> h;
    m_nErsteWoche = ersteWoche;
    m_nAnzahlWochen = anzahlWochen;
    m_nErsterTag = ersterTag;
    m_nAnzahlTage = anzahlTage;
    m_dSoll = soll;
    m_nGruppen = n;
    m_Stunden = std::move(stunden);
}
