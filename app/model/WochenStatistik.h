#pragma once

#include <string>
#include <vector>

class CArchive;
class CSchichttyp;
class CWochenZeile;
struct CZeitWerte;

// The hour statistics of one plan week, with their texts ("%.2f").
class CWochenStatistik
{
public:
    CWochenStatistik();
    CWochenStatistik(const CWochenStatistik&) = default;
    CWochenStatistik& operator=(const CWochenStatistik&) = default;
    CWochenStatistik(CWochenStatistik&&) noexcept = default;
    CWochenStatistik& operator=(CWochenStatistik&&) noexcept = default;
    virtual ~CWochenStatistik() = default;

    // Sums the hours of the row's shift types, each counted on the day on
    // which it begins. Free days and codes without a shift type add nothing.
    void Berechne(const CWochenZeile& zeile, const std::vector<CSchichttyp>& typen,
                  const CZeitWerte& zeiten);

    void Setze(double arbeit, double nacht, double wochenende, double sonntag, double anzahl);
    // Each value as hours + minutes / 60; the shift count becomes 0.
    void Setze(int arbeitStd, int arbeitMin, int nachtStd, int nachtMin, int wochenendeStd,
               int wochenendeMin, int sonntagStd, int sonntagMin);

    double GetArbeitsstunden() const { return m_dArbeit; }
    double GetNachtstunden() const { return m_dNacht; }
    double GetWochenendstunden() const { return m_dWochenende; }
    double GetSonntagsstunden() const { return m_dSonntag; }
    double GetAnzahl() const { return m_dAnzahl; }

    const std::string& GetArbeitsstundenText() const { return m_strArbeit; }
    const std::string& GetNachtstundenText() const { return m_strNacht; }
    const std::string& GetWochenendstundenText() const { return m_strWochenende; }
    const std::string& GetSonntagsstundenText() const { return m_strSonntag; }
    const std::string& GetAnzahlText() const { return m_strAnzahl; }

    // File order: night, Sunday, working, weekend, count. The layout read
    // depends on the current load version.
    void Serialize(CArchive& ar);

private:
    void SetzeTexte();

    double m_dArbeit = 0.0;
    double m_dNacht = 0.0;
    double m_dWochenende = 0.0;
    double m_dSonntag = 0.0;
    double m_dAnzahl = 0.0;
    std::string m_strArbeit;
    std::string m_strNacht;
    std::string m_strWochenende;
    std::string m_strSonntag;
    std::string m_strAnzahl;
};
