#include "Schichttyp.h"

#include "Archive.h"

#include <cstdio>
#include <numeric>
#include <stdexcept>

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

namespace {

int Zweistellig(int wert) { return wert < 0 ? 0 : wert > 99 ? 99 : wert; }

}  // namespace

std::string CSchichttyp::ErzeugeShiftString() const
{
    std::string record(32, ' ');
    for (std::size_t i = 0; i < 2 && i < m_strKurzbezeichnung.size(); ++i)
        record[i] = m_strKurzbezeichnung[i];
    char feld[8];
    for (int d = 0; d < 7; ++d)
    {
        std::snprintf(feld, sizeof feld, "%02d", Zweistellig(m_Bedarf[static_cast<std::size_t>(d)]));
        record.replace(static_cast<std::size_t>(2 + 2 * d), 2, feld, 2);
    }
    std::snprintf(feld, sizeof feld, "%02d%02d", Zweistellig(m_Beginn.m_nStunden), Zweistellig(m_Beginn.m_nMinuten));
    record.replace(16, 4, feld, 4);
    std::snprintf(feld, sizeof feld, "%02d%02d", Zweistellig(m_Ende.m_nStunden), Zweistellig(m_Ende.m_nMinuten));
    record.replace(20, 4, feld, 4);
    // F, S and N stand for themselves; any other letter is a shift of the other kind.
    record[24] = record[0];
    if (record.size() != 32)
        throw std::logic_error("shift record is not 32 characters");
    return record;
}
