// The re-rating of one plan after a shift in it was exchanged, and of the
// plans kept across a change of the criteria: the plan's rows, every cell
// fixed, rated by a new engine object.
#pragma once

class CKelvaranDaten;

struct CNeubewertung {
  int fehler = 0;  // the engine's error code; 1 also when nothing could be sent
  int anzahl = 0;  // plans in the engine's archive afterwards

  bool IstErfolgreich() const { return fehler == 0 && anzahl == 1; }
};

// On success plan i takes the new rating text, rows, statistics and masks;
// otherwise it stays as it is. A plan without weeks or an index outside
// the plans is not sent to the engine (error 1).
CNeubewertung BewertePlanNeu(CKelvaranDaten& daten, int i);

// Rates every plan without rating ("???", left so by a change of the
// criteria) with the document's current criteria and shift types, one by
// one as above. A plan that cannot be rated stays without rating; the
// result is the first failure, else a success (also when no plan needed
// it). Without a criterion in use, or with a short name that the engine
// would read wrongly, nothing is sent (error 1).
CNeubewertung BewerteUnbewertetePlaene(CKelvaranDaten& daten);
