/*
 * Shows the result's text modally, so the call returns only after the user has closed the box.
 */
#include "SetupMeldung.h"

#include <wx/msgdlg.h>

void ZeigeSetupMeldung(const CInstallationsErgebnis& ergebnis) {
  wxMessageDialog box(nullptr, wxString::FromUTF8(ergebnis.meldung), "Turnora",
                      wxOK | (ergebnis.ok ? wxICON_INFORMATION : wxICON_ERROR));
  box.SetOKLabel("OK");
  box.ShowModal();
}
