#include "JahresZeile.h"

#include "Schichttyp.h"
#include "Archive.h"

#include <algorithm>

CJahresZeile::CJahresZeile(const std::vector<CSchichttyp>* typen) : m_pTypen(typen)
{
    m_Aktuell.fill(' ');
    m_Original.fill(' ');
}

bool CJahresZeile::Dauer(std::string_view code, double& stunden) const
{
    stunden = 0.0;
    if (code == "* ")
        return true;
    const CSchichttyp* typ = m_pTypen != nullptr ? FindeSchichttyp(*m_pTypen, code) : nullptr;
    if (typ == nullptr)
        return false;
    stunden = typ->GetDauer();
    return true;
}

int CJahresZeile::Erzeuge(std::string_view codeText, std::size_t start)
{
    if (codeText.empty())
        return 0;
    std::size_t pos = start % codeText.size();
    for (std::size_t i = 0; i < m_Aktuell.size(); ++i)
    {
        m_Aktuell[i] = codeText[pos];
        if (++pos == codeText.size())
            pos = 0;
    }
    m_Original = m_Aktuell;
    int unbekannt = 0;
    for (std::size_t d = 0; d < m_Stunden.size(); ++d)
        if (!Dauer(std::string_view(m_Aktuell.data() + 2 * d, 2), m_Stunden[d]))
            ++unbekannt;
    return unbekannt;
}

std::string CJahresZeile::GetSchicht(int tag) const
{
    if (tag < 0 || tag >= kTage)
        return "  ";
    return std::string(m_Aktuell.data() + 2 * tag, 2);
}

std::string CJahresZeile::GetOriginalSchicht(int tag) const
{
    if (tag < 0 || tag >= kTage)
        return "  ";
    return std::string(m_Original.data() + 2 * tag, 2);
}

bool CJahresZeile::SetSchicht(int tag, std::string_view code)
{
    if (tag < 0 || tag >= kTage)
        return false;
    const auto i = static_cast<std::size_t>(2 * tag);
    m_Aktuell[i] = code.size() > 0 ? code[0] : ' ';
    m_Aktuell[i + 1] = code.size() > 1 ? code[1] : ' ';
    return Dauer(std::string_view(m_Aktuell.data() + i, 2), m_Stunden[static_cast<std::size_t>(tag)]);
}

double CJahresZeile::GetStunden(int tag) const
{
    if (tag < 0 || tag >= kTage)
        return 0.0;
    return m_Stunden[static_cast<std::size_t>(tag)];
}

void CJahresZeile::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        CArchiveWriter& w = ar.Writer();
        w.WriteBytes(std::string_view(m_Aktuell.data(), m_Aktuell.size()));
        w.WriteBytes(std::string_view(m_Original.data(), m_Original.size()));
        for (double h : m_Stunden)
            w.WriteDouble(h);
        return;
    }
    CArchiveReader& r = ar.Reader();
    const std::string aktuell = r.ReadBytes(m_Aktuell.size());
    const std::string original = r.ReadBytes(m_Original.size());
    std::array<double, kTage> stunden{};
    for (double& h : stunden)
        h = r.ReadDouble();
    std::copy_n(aktuell.begin(), m_Aktuell.size(), m_Aktuell.begin());
    std::copy_n(original.begin(), m_Original.size(), m_Original.begin());
    m_Stunden = stunden;
}

double CJahresZeile::SummeStunden(int erster, int anzahl) const
{
    double summe = 0.0;
    for (int d = erster; d < erster + anzahl; ++d)
        summe += GetStunden(d);
    return summe;
}
