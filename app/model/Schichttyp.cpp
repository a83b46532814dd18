#include "Schichttyp.h"

#include "Archive.h"

#include <numeric>

CSchichttyp::CSchichttyp(const CSchichtZeit& zeit) : CSchichtZeit(zeit) {}

CSchichttyp& CSchichttyp::operator=(const CSchichttyp& other)
{
    CSchichtZeit::operator=(other);
    m_strKurzbezeichnung = other.m_strKurzbezeichnung;
    m_Bedarf = other.m_Bedarf;
    return *this;
}

int CSchichttyp::GetPausenminuten() const
{
    const long long summe = std::accumulate(m_Bedarf.begin(), m_Bedarf.end(), 0LL);
    return static_cast<int>((static_cast<long long>(m_Pause.m_nStunden) * 60 + m_Pause.m_nMinuten) * summe);
}

void CSchichttyp::Serialize(CArchive& ar)
{
    ar.Exchange(m_strKurzbezeichnung);
    ar.Exchange(m_strBeschreibung);
    for (std::int32_t& n : m_Bedarf)
        ar.Exchange(n);
    m_Beginn.Serialize(ar);
    m_Ende.Serialize(ar);
    m_Pause.Serialize(ar);
}

const CSchichttyp* FindeSchichttyp(const std::vector<CSchichttyp>& typen, std::string_view code)
{
    for (const CSchichttyp& t : typen)
        if (t.GetKurzbezeichnung() == code)
            return &t;
    return nullptr;
}
