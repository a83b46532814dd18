/*
 * Show offers a report to the collector and, if it is accepted, queues Zeige on the event loop,
 * which empties the collector into message boxes.
 */
#include "FehlerMeldung.h"

#include <stdexcept>

#include <wx/app.h>

#include "PromptService.h"

CFehlerMeldung& CFehlerMeldung::Installiere() {
  static CFehlerMeldung meldung;
  // The comma expression gives the static a value, so SetErrorMsg runs during the first call only.
  static const bool installiert = (SetErrorMsg(&meldung), true);
  (void)installiert;
  return meldung;
}

void CFehlerMeldung::Show(const char* heading, const char* text) const {
  if (!m_sammler.Melde(heading ? heading : "", text ? text : "")) return;
  if (wxTheApp) {
    wxTheApp->CallAfter([this] { Zeige(); });
    return;
  }
  // Without an application nothing can show them.
  CFehlersammler::Meldung verworfen;
  while (m_sammler.Naechste(verworfen)) {
  }
}

void CFehlerMeldung::Zeige() const {
  CFehlersammler::Meldung meldung;
  while (m_sammler.Naechste(meldung)) {
    try {
      Prompt().MessageBoxWithCaption(meldung.first, meldung.second, PromptButtons::Ok, PromptIcon::Stop);
    } catch (const std::logic_error&) {
      // No prompt service: the report is dropped.
    }
  }
}
