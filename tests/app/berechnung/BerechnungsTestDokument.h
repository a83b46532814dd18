// A small planning document that the engine can plan: early, late and night
// shift once a day over four weeks.
#pragma once

#include "KelvaranDaten.h"

inline CSchichttyp TestSchicht(const char* kurz, int beginn, int ende) {
  CSchichttyp typ(CSchichtZeit(kurz, "Schicht", beginn, 0, ende, 0, 0, 30));
  for (int d = 0; d < 7; ++d) typ.SetBedarf(d, 1);
  return typ;
}

// The criteria used have the ranks 1 (vs), 3 (lx) and 7 (sw).
inline void FuelleTestDokument(CKelvaranDaten& daten) {
  daten.AddSchichttyp(TestSchicht("FR", 6, 14));
  daten.AddSchichttyp(TestSchicht("SP", 14, 22));
  daten.AddSchichttyp(TestSchicht("NA", 22, 6));
  daten.SetWochenZeilen(std::vector<CWochenZeile>(4));
  CKriterien& k = daten.GetKriterien();
  for (int i = 0; i < CKriterien::kAnzahl; ++i) k.GetKriterium(i)->SetRang(0);
  k.Vs().SetWert("NF,NS,SF");
  k.Vs().SetRang(1);
  k.Lx().SetBereich(2, 3);
  k.Lx().SetRang(3);
  k.Sw().SetWert(1);
  k.Sw().SetRang(7);
}
