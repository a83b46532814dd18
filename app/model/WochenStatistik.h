// The hour statistics of one plan week.
#pragma once

#include <string>
#include <vector>

class CArchive;
class CSchichttyp;
class CWochenZeile;
struct CZeitWerte;

// The hour statistics of one plan week, with their texts ("%.2f").
class CWochenStatistik {
 public:
  CWochenStatistik();
  CWochenStatistik(const CWochenStatistik&) = default;
  CWochenStatistik& operator=(const CWochenStatistik&) = default;
  CWochenStatistik(CWochenStatistik&&) noexcept = default;
  CWochenStatistik& operator=(CWochenStatistik&&) noexcept = default;
  virtual ~CWochenStatistik() = default;

  // Sums the hours of the row's shift types, each counted on the day on
  // which it begins. Free days and codes without a shift type add nothing.
  void Berechne(const CWochenZeile& zeile, const std::vector<CSchichttyp>& typen, const CZeitWerte& zeiten);

  void Setze(double arbeit, double nacht, double wochenende, double sonntag, double anzahl);
  // Each value as hours + minutes / 60; the shift count becomes 0.
  void Setze(int arbeitStd, int arbeitMin, int nachtStd, int nachtMin, int wochenendeStd, int wochenendeMin,
             int sonntagStd, int sonntagMin);

  double GetArbeitsstunden() const { return m_arbeit; }
  double GetNachtstunden() const { return m_nacht; }
  double GetWochenendstunden() const { return m_wochenende; }
  double GetSonntagsstunden() const { return m_sonntag; }
  double GetAnzahl() const { return m_anzahl; }

  const std::string& GetArbeitsstundenText() const { return m_arbeitText; }
  const std::string& GetNachtstundenText() const { return m_nachtText; }
  const std::string& GetWochenendstundenText() const { return m_wochenendeText; }
  const std::string& GetSonntagsstundenText() const { return m_sonntagText; }
  const std::string& GetAnzahlText() const { return m_anzahlText; }

  // File order: night, Sunday, working, weekend, count. The layout read
  // depends on the current load version.
  void Serialize(CArchive& ar);

 private:
  void SetzeTexte();

  double m_arbeit = 0.0;
  double m_nacht = 0.0;
  double m_wochenende = 0.0;
  double m_sonntag = 0.0;
  double m_anzahl = 0.0;
  std::string m_arbeitText;
  std::string m_nachtText;
  std::string m_wochenendeText;
  std::string m_sonntagText;
  std::string m_anzahlText;
};
