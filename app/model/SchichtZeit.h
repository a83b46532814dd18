// The times of a shift: begin, end and pause, with its names.
#pragma once

#include <string>

#include "Uhrzeit.h"
#include "Wochenzeit.h"

struct CZeitWerte;

// Begin, end and pause of a shift with its short name and description, and
// the hours computed from them.
class CSchichtZeit {
 public:
  CSchichtZeit();
  CSchichtZeit(const std::string& kurz, const std::string& beschreibung, int beginnStd, int beginnMin, int endeStd,
               int endeMin, int pauseStd, int pauseMin);
  CSchichtZeit(const CSchichtZeit&) = default;
  virtual ~CSchichtZeit() = default;

  // Copies times and description; the short name only when the other one
  // is exactly two characters long.
  CSchichtZeit& operator=(const CSchichtZeit& other);

  std::string GetKurzbezeichnung() const { return m_kurzbezeichnung; }
  std::string GetBeschreibung() const { return m_beschreibung; }
  void SetKurzbezeichnung(const std::string& kurz) { m_kurzbezeichnung = kurz; }
  void SetBeschreibung(const std::string& text) { m_beschreibung = text; }

  const CUhrzeit& GetBeginn() const { return m_beginn; }
  const CUhrzeit& GetEnde() const { return m_ende; }
  const CUhrzeit& GetPause() const { return m_pause; }
  void SetBeginn(const CUhrzeit& t) { m_beginn = t; }
  void SetEnde(const CUhrzeit& t) { m_ende = t; }
  void SetPause(const CUhrzeit& t) { m_pause = t; }

  std::string GetBeginnText() const { return m_beginn.GetText(); }
  std::string GetEndeText() const { return m_ende.GetText(); }
  std::string GetPauseText() const { return m_pause.GetText(); }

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
  CUhrzeit m_beginn;
  CUhrzeit m_ende;
  CUhrzeit m_pause;
  std::string m_beschreibung;
  std::string m_kurzbezeichnung;

 private:
  void Netto(int& stunden, int& minuten) const;
};
