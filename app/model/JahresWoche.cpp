#include "JahresWoche.h"

#include "JahresBereich.h"
#include "Archive.h"
#include "ArchiveException.h"

void CJahresWoche::Init(const std::vector<CJahresZeile>* zeilen, int gruppen, double soll, int ersterTag,
                        int anzahlTage, const CJahresWoche* vorige)
{
    m_pZeilen = zeilen;
    m_nGruppen = gruppen;
    m_dSoll = soll;
    m_nErsterTag = ersterTag;
    m_nAnzahlTage = anzahlTage;
    m_pVorige = vorige;
    m_Stunden.assign(static_cast<std::size_t>(gruppen > 0 ? gruppen : 0), 0.0);
    m_Kumuliert.assign(m_Stunden.size(), 0.0);
}

void CJahresWoche::SetVerweise(const std::vector<CJahresZeile>* zeilen, const CJahresWoche* vorige)
{
    m_pZeilen = zeilen;
    m_pVorige = vorige;
}

void CJahresWoche::Berechne(int gruppe)
{
    if (m_pZeilen == nullptr)
        return;
    SummiereGruppen(*m_pZeilen, m_nGruppen, gruppe, m_nErsterTag, m_nAnzahlTage, [this](int g, double summe) {
        const auto i = static_cast<std::size_t>(g);
        m_Stunden[i] = summe;
        m_Kumuliert[i] = summe + (m_pVorige != nullptr ? m_pVorige->GetKumuliert(g) : 0.0);
    });
}

double CJahresWoche::GetStunden(int gruppe) const
{
    return GruppenWert(m_Stunden, gruppe);
}

double CJahresWoche::GetKumuliert(int gruppe) const
{
    return GruppenWert(m_Kumuliert, gruppe);
}

bool CJahresWoche::Serialize(CArchive& ar, int gruppen)
{
    if (ar.IsStoring())
    {
        ar << m_nErsterTag << m_nAnzahlTage << m_dSoll << m_nGruppen;
        for (std::size_t g = 0; g < m_Stunden.size(); ++g)
            ar << m_Stunden[g] << m_Kumuliert[g];
        const bool vorige = m_pVorige != nullptr;
        ar << static_cast<std::int32_t>(vorige ? 1 : 0);
        return vorige;
    }
    std::int32_t ersterTag = 0, anzahlTage = 0, n = 0, vorige = 0;
    double soll = 0.0;
    ar >> ersterTag >> anzahlTage >> soll >> n;
    if (!BereichPasst(ersterTag, anzahlTage, 366) || anzahlTage > 7 || n != (anzahlTage > 0 ? gruppen : 0))
        throw CArchiveException(CArchiveException::Kind::BadFormat, "year plan: bad week record");
    std::vector<double> stunden(static_cast<std::size_t>(n));
    std::vector<double> kumuliert(static_cast<std::size_t>(n));
    for (std::size_t g = 0; g < stunden.size(); ++g)
        ar >> stunden[g] >> kumuliert[g];
    ar >> vorige;
    m_nErsterTag = ersterTag;
    m_nAnzahlTage = anzahlTage;
    m_dSoll = soll;
    m_nGruppen = n;
    m_Stunden = std::move(stunden);
    m_Kumuliert = std::move(kumuliert);
    m_pVorige = nullptr;
    return vorige != 0;
}
