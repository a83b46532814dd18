// One computation: the engine object with its progress object, Berechne on a
// worker thread, the polls and the stop request from the user-interface
// thread, and the taking over of at most five plans once the run is over.
#pragma once

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "BerechnungFortschritt.h"
#include "Berechnungsdaten.h"

class CKelvaranDaten;

class CBerechnungslauf {
 public:
  static constexpr int kHoechstensPlaene = 5;

  // Without a progress object the run makes its own.
  explicit CBerechnungslauf(CBerechnungsdaten daten, std::unique_ptr<CBerechnungFortschritt> fortschritt = nullptr);
  // Asks a running computation to stop and waits for it.
  ~CBerechnungslauf();
  CBerechnungslauf(const CBerechnungslauf&) = delete;
  CBerechnungslauf& operator=(const CBerechnungslauf&) = delete;

  // Starts Berechne on the worker thread (once).
  void Starte();
  // Runs Berechne on the calling thread (once).
  void Berechne();
  bool IstGestartet() const { return m_gestartet; }
  // True once Berechne has returned.
  bool IstFertig() const { return m_fertig.load(std::memory_order_acquire); }
  // Waits until Berechne has returned.
  void Warte();
  // Asks the search to stop at its next check; the run ends by itself.
  void Abbruch();
  // The engine's progress: plans done (with the running pass's share) and the total.
  void Status(double& erledigt, double& gesamt) const;
  // The engine's error code once the run is over: 0, 1 input refused, 2 failed.
  int GetFehler() const { return m_fehler; }

  bool HatEngine() const { return m_engine != nullptr; }
  // After the run: the document's plans are removed and the at most five
  // best are taken, best first; then the engine object is destroyed. False
  // (nothing changed) without an engine object or while the run is going.
  bool HolePlaene(CKelvaranDaten& daten);

 private:
  void Rechne();

  CBerechnungsdaten m_daten;
  std::vector<char*> m_kriterien;
  // The progress object outlives the engine object.
  std::unique_ptr<CBerechnungFortschritt> m_fortschritt;
  std::unique_ptr<CKVDllInterface> m_engine;
  std::thread m_thread;
  bool m_gestartet = false;
  int m_fehler = 0;
  std::atomic<bool> m_fertig{false};
};
