#pragma once

#include "Uhrzeit.h"
#include "Wochenzeit.h"

#include <string>

struct CZeitWerte;

// Begin, end and pause of a shift with its short name and description, and
// the hours computed from them.
class CSchichtZeit
{
public:
    CSchichtZeit();
    CSchichtZeit(const std::string& kurz, const std::string& beschreibung, int beginnStd, int beginnMin,
                 int endeStd, int endeMin, int pauseStd, int pauseMin);
    CSchichtZeit(const CSchichtZeit&) = default;
    virtual ~CSchichtZeit() = default;

    // Copies times and description; the short name only when the other one
    // is exactly two characters long.
    CSchichtZeit& operator=(const CSchichtZeit& other);

    std::string GetKurzbezeichnung() const { return m_strKurzbezeichnung; }
    std::string GetBeschreibung() const { return m_strBeschreibung; }
    void SetKurzbezeichnung(const std::string& kurz) { m_strKurzbezeichnung = kurz; }
    void SetBeschreibung(const std::string& text) { m_strBeschreibung = text; }

    const CUhrzeit& GetBeginn() const { return m_Beginn; }
    const CUhrzeit& GetEnde() const { return m_Ende; }
    const CUhrzeit& GetPause() const { return m_Pause; }
    void SetBeginn(const CUhrzeit& t) { m_Beginn = t; }
    void SetEnde(const CUhrzeit& t) { m_Ende = t; }
    void SetPause(const CUhrzeit& t) { m_Pause = t; }

    std::string GetBeginnText() const { return m_Beginn.GetText(); }
    std::string GetEndeText() const { return m_Ende.GetText(); }
    std::string GetPauseText() const { return m_Pause.GetText(); }

    // Net duration: end minus begin (across midnight when the end is not
    // after the begin) minus the pause; 0 when the pause is the longer.
    int GetDauerStunden() const;
    int GetDauerMinuten() const;
    double GetDauer() const;
    std::string GetDauerText() const;

    // Hours within the night, the weekend or Sunday, for a shift that begins
    // on weekday d (0 = Monday). Each overlap has the whole pause subtracted.
    double GetNachtstunden(const CZeitWerte& zeiten) const;
    double GetWochenendstunden(const CZeitWerte& zeiten, int d) const;
    double GetSonntagsstunden(int d) const;
    double GetUeberlappung(int d, CWochenzeit fensterBeginn, CWochenzeit fensterEnde) const;

protected:
    CUhrzeit m_Beginn;
    CUhrzeit m_Ende;
    CUhrzeit m_Pause;
    std::string m_strBeschreibung;
    std::string m_strKurzbezeichnung;

private:
    void Netto(int& stunden, int& minuten) const;
};
