/*
 * Stores a shift's hours as a snapshot; after a change of its times or of the windows, Berechne
 * must run again.
 */
#include "SchichtBedarf.h"

#include "ZeitWerte.h"

void CSchichtBedarf::Berechne(const CZeitWerte& zeiten) {
  m_dauer = GetDauer();
  m_nacht = GetNachtstunden(zeiten);
  for (int d = 0; d < kTageProWoche; ++d) {
    m_wochenende[static_cast<std::size_t>(d)] = GetWochenendstunden(zeiten, d);
    m_sonntag[static_cast<std::size_t>(d)] = GetSonntagsstunden(d);
  }
}
