/*
 * Remembers the stop request before passing it on, so that later steps of the engine run repeat
 * it.
 */
#include "BerechnungFortschritt.h"

void CBerechnungFortschritt::VerlangeAbbruch() {
  if (!m_engine) return;
  m_abbruch.store(true, std::memory_order_relaxed);
  m_engine->Abbruch();
}
