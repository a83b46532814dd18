// One week of a computed plan.
#pragma once

#include "WochenFehler.h"
#include "WochenStatistik.h"
#include "WochenZeile.h"

// One week of a computed plan: its row, statistics and violated days.
class CSchichtplanWoche : public CWochenZeile {
 public:
  CSchichtplanWoche() = default;
  explicit CSchichtplanWoche(const CWochenZeile& zeile) : CWochenZeile(zeile) {}

  CWochenStatistik& GetStatistik() { return m_statistik; }
  const CWochenStatistik& GetStatistik() const { return m_statistik; }
  CWochenFehler& GetFehler() { return m_fehler; }
  const CWochenFehler& GetFehler() const { return m_fehler; }

  // Row, masks, then the statistics (their layout read by load version).
  void Serialize(CArchive& ar);

 private:
  CWochenStatistik m_statistik;
  CWochenFehler m_fehler;
};
