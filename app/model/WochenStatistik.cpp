#include "WochenStatistik.h"

#include "Schichttyp.h"
#include "WochenZeile.h"
#include "ZeitWerte.h"
#include "Archive.h"
#include "LoadVersion.h"
#include "Numbers.h"

CWochenStatistik::CWochenStatistik()
    : m_strArbeit(".0"), m_strNacht(".0"), m_strWochenende(".0"), m_strSonntag(".0"), m_strAnzahl(".0")
{
}

void CWochenStatistik::Berechne(const CWochenZeile& zeile, const std::vector<CSchichttyp>& typen,
                                const CZeitWerte& zeiten)
{
    m_dArbeit = m_dNacht = m_dWochenende = m_dSonntag = m_dAnzahl = 0.0;
    for (int d = 0; d < 7; ++d)
    {
        const std::string code = zeile.GetSchicht(d);
        if (code == "* ")
            continue;
        const CSchichttyp* typ = FindeSchichttyp(typen, code);
        if (typ == nullptr)
            continue;
        m_dArbeit += typ->GetDauer();
        m_dNacht += typ->GetNachtstunden(zeiten);
        m_dWochenende += typ->GetWochenendstunden(zeiten, d);
        m_dSonntag += typ->GetSonntagsstunden(d);
        m_dAnzahl += 1.0;
    }
    SetzeTexte();
}

void CWochenStatistik::Setze(double arbeit, double nacht, double wochenende, double sonntag, double anzahl)
{
    m_dArbeit = arbeit;
    m_dNacht = nacht;
    m_dWochenende = wochenende;
    m_dSonntag = sonntag;
    m_dAnzahl = anzahl;
    SetzeTexte();
}

void CWochenStatistik::Setze(int arbeitStd, int arbeitMin, int nachtStd, int nachtMin, int wochenendeStd,
                             int wochenendeMin, int sonntagStd, int sonntagMin)
{
    Setze(arbeitStd + arbeitMin / 60.0, nachtStd + nachtMin / 60.0, wochenendeStd + wochenendeMin / 60.0,
          sonntagStd + sonntagMin / 60.0, 0.0);
}

void CWochenStatistik::SetzeTexte()
{
    m_strArbeit = FormatC("%.2f", m_dArbeit);
    m_strNacht = FormatC("%.2f", m_dNacht);
    m_strWochenende = FormatC("%.2f", m_dWochenende);
    m_strSonntag = FormatC("%.2f", m_dSonntag);
    m_strAnzahl = FormatC("%.2f", m_dAnzahl);
}

void CWochenStatistik::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_dNacht << m_dSonntag << m_dArbeit << m_dWochenende << m_dAnzahl;
        return;
    }
    const int version = GetCurrentLoadVersion();
    if (version >= 21 || version < 0)
    {
        ar >> m_dNacht >> m_dSonntag >> m_dArbeit >> m_dWochenende >> m_dAnzahl;
    }
    else if (version >= 11)
    {
        // Working time as "hours.minutes"; the other values stay 0.
        std::string text;
        ar >> text;
        const int stunden = ParseLeadingInt(text);
        const std::size_t punkt = text.find('.');
        const int minuten = punkt == std::string::npos ? 0 : ParseLeadingInt(std::string_view(text).substr(punkt + 1));
        m_dArbeit = stunden + minuten / 60.0;
        m_dNacht = m_dWochenende = m_dSonntag = m_dAnzahl = 0.0;
    }
    else
    {
        m_dArbeit = m_dNacht = m_dWochenende = m_dSonntag = m_dAnzahl = 0.0;
    }
    SetzeTexte();
}
