/*
 * Runs one engine computation, on a worker thread or on the caller's, and hands the resulting
 * plans to the document. Starte and Berechne share the body Rechne, which writes the error code
 * and then announces the end through m_fertig. HolePlaene uses up the engine object: afterwards
 * Status reports zeros and Abbruch does nothing.
 */
#include "Berechnungslauf.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "KelvaranDaten.h"
#include "Planuebernahme.h"

CBerechnungslauf::CBerechnungslauf(CBerechnungsdaten daten, std::unique_ptr<CBerechnungFortschritt> fortschritt)
    : m_daten(std::move(daten)),
      m_fortschritt(fortschritt ? std::move(fortschritt) : std::make_unique<CBerechnungFortschritt>()),
      m_engine(std::make_unique<CKVDllInterface>(m_fortschritt.get())) {
  // Taken from the member, which lives as long as the run; the parameter has already been moved
  // from.
  m_kriterien = m_daten.GetKriterienZeiger();
  m_fortschritt->SetEngine(m_engine.get());
}

CBerechnungslauf::~CBerechnungslauf() {
  // Destroying a std::thread that is still joinable would end the program.
  if (m_thread.joinable()) {
    Abbruch();
    m_thread.join();
  }
}

void CBerechnungslauf::Rechne() {
  int fehler = 0;
  // The engine refuses an empty plan rows text itself; it is never sent.
  if (m_daten.GetAnzahlWochen() == 0) {
    fehler = 1;
  } else {
    m_engine->Berechne(m_daten.schichten.c_str(), m_daten.planZeilen.c_str(), m_kriterien.data(),
                       m_daten.GetAnzahlKriterien(), fehler);
  }
  m_fehler = fehler;
  // Stored last, with release order: a thread that sees IstFertig return true also sees m_fehler.
  m_fertig.store(true, std::memory_order_release);
}

void CBerechnungslauf::Starte() {
  if (m_gestartet) return;
  m_gestartet = true;
  try {
    m_thread = std::thread(&CBerechnungslauf::Rechne, this);
  } catch (const std::system_error&) {
    // No thread to be had: the run failed before it began.
    m_fehler = 2;
    // Without this HolePlaene would take the run as still going and refuse for good.
    m_fertig.store(true, std::memory_order_release);
  }
}

void CBerechnungslauf::Berechne() {
  if (m_gestartet) return;
  m_gestartet = true;
  Rechne();
}

void CBerechnungslauf::Warte() {
  if (m_thread.joinable()) m_thread.join();
}

void CBerechnungslauf::Abbruch() {
  if (m_engine) m_fortschritt->VerlangeAbbruch();
}

void CBerechnungslauf::Status(double& erledigt, double& gesamt) const {
  erledigt = 0;
  gesamt = 0;
  if (m_engine) m_engine->BerechnungsStatus(erledigt, gesamt);
}

bool CBerechnungslauf::HolePlaene(CKelvaranDaten& daten) {
  if (!m_engine) return false;
  if (m_gestartet && !IstFertig()) return false;
  Warte();
  daten.LoeschePlaene();
  const int wochen = m_daten.GetAnzahlWochen();
  std::string puffer(PlanTextGroesse(wochen), ' ');
  // The engine counts its plans from 1, hence the loop from 1 to n.
  const int n = std::min(m_engine->AnzahlPlaene(), kHoechstensPlaene);
  for (int i = 1; i <= n; ++i) {
    m_engine->GetPlan(i, puffer.data(), static_cast<int>(puffer.size()));
    daten.AddPlan(
        ErzeugePlanAusText(puffer, wochen, m_daten.GetAnzahlKriterien(), daten.GetSchichttypen(), daten.GetZeiten()));
  }
  m_engine.reset();
  return true;
}
