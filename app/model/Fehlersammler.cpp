/*
 * A mutex-guarded queue passes reports from Melde to Naechste. m_zeigt stays set from the Melde
 * that returns true until a Naechste finds the queue empty.
 */
#include "Fehlersammler.h"

#include <algorithm>

bool CFehlersammler::Melde(std::string ueberschrift, std::string text) {
  Meldung meldung(std::move(ueberschrift), std::move(text));
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_letzte == meldung) return false;
  if (std::find(m_warten.begin(), m_warten.end(), meldung) != m_warten.end()) return false;
  m_letzte = meldung;
  m_warten.push_back(std::move(meldung));
  if (m_zeigt) return false;
  m_zeigt = true;
  return true;
}

bool CFehlersammler::Naechste(Meldung& meldung) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_warten.empty()) {
    m_zeigt = false;
    return false;
  }
  meldung = std::move(m_warten.front());
  m_warten.pop_front();
  return true;
}

void CFehlersammler::Zuruecksetzen() {
  std::lock_guard<std::mutex> lock(m_mutex);
  // m_warten and m_zeigt are untouched, so a report equal to one still waiting is dropped even
  // now.
  m_letzte.reset();
}
