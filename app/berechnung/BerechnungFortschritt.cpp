#include "BerechnungFortschritt.h"

void CBerechnungFortschritt::VerlangeAbbruch() {
  if (!m_pEngine) return;
  m_bAbbruch.store(true, std::memory_order_relaxed);
  m_pEngine->Abbruch();
}
