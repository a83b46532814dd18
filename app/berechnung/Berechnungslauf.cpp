#include "Berechnungslauf.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "KelvaranDaten.h"
#include "Planuebernahme.h"

CBerechnungslauf::CBerechnungslauf(CBerechnungsdaten daten, std::unique_ptr<CBerechnungFortschritt> fortschritt)
    : m_daten(std::move(daten)),
      m_pFortschritt(fortschritt ? std::move(fortschritt) : std::make_unique<CBerechnungFortschritt>()),
      m_pEngine(std::make_unique<CKVDllInterface>(m_pFortschritt.get())) {
  m_kriterien = m_daten.GetKriterienZeiger();
  m_pFortschritt->SetEngine(m_pEngine.get());
}

CBerechnungslauf::~CBerechnungslauf() {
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
    m_pEngine->Berechne(m_daten.schichten.c_str(), m_daten.planZeilen.c_str(), m_kriterien.data(),
                        m_daten.GetAnzahlKriterien(), fehler);
  }
  m_nFehler = fehler;
  m_bFertig.store(true, std::memory_order_release);
}

void CBerechnungslauf::Starte() {
  if (m_bGestartet) return;
  m_bGestartet = true;
  try {
    m_thread = std::thread(&CBerechnungslauf::Rechne, this);
  } catch (const std::system_error&) {
    // No thread to be had: the run failed before it began.
    m_nFehler = 2;
    m_bFertig.store(true, std::memory_order_release);
  }
}

void CBerechnungslauf::Berechne() {
  if (m_bGestartet) return;
  m_bGestartet = true;
  Rechne();
}

void CBerechnungslauf::Warte() {
  if (m_thread.joinable()) m_thread.join();
}

void CBerechnungslauf::Abbruch() {
  if (m_pEngine) m_pFortschritt->VerlangeAbbruch();
}

void CBerechnungslauf::Status(double& erledigt, double& gesamt) const {
  erledigt = 0;
  gesamt = 0;
  if (m_pEngine) m_pEngine->BerechnungsStatus(erledigt, gesamt);
}

bool CBerechnungslauf::HolePlaene(CKelvaranDaten& daten) {
  if (!m_pEngine) return false;
  if (m_bGestartet && !IstFertig()) return false;
  Warte();
  daten.LoeschePlaene();
  const int wochen = m_daten.GetAnzahlWochen();
  std::string puffer(PlanTextGroesse(wochen), ' ');
  const int n = std::min(m_pEngine->AnzahlPlaene(), kHoechstensPlaene);
  for (int i = 1; i <= n; ++i) {
    m_pEngine->GetPlan(i, puffer.data(), static_cast<int>(puffer.size()));
    daten.AddPlan(ErzeugePlanAusText(puffer, wochen, m_daten.GetAnzahlKriterien(), daten.GetSchichttypen(),
                                     daten.GetZeiten()));
  }
  m_pEngine.reset();
  return true;
}
