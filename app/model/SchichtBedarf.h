// A demand row of the wizard's shift-demand page: a shift type with the hours
// derived from its times and the document's night and weekend windows.
#pragma once

#include <array>

#include "Schichttyp.h"
#include "Wochenzeit.h"

struct CZeitWerte;

class CSchichtBedarf : public CSchichttyp {
 public:
  CSchichtBedarf() = default;
  explicit CSchichtBedarf(const CSchichttyp& typ) : CSchichttyp(typ) {}

  // Recomputes every derived value.
  void Berechne(const CZeitWerte& zeiten);

  double GetDauerWert() const { return m_dauer; }
  double GetNachtWert() const { return m_nacht; }
  // For a shift beginning on weekday d (0 = Monday).
  double GetWochenendWert(int d) const { return m_wochenende[static_cast<std::size_t>(d)]; }
  double GetSonntagWert(int d) const { return m_sonntag[static_cast<std::size_t>(d)]; }

 private:
  double m_dauer = 0;
  double m_nacht = 0;
  std::array<double, kTageProWoche> m_wochenende{};
  std::array<double, kTageProWoche> m_sonntag{};
};
