// Setup's closing message box.
#pragma once

#include "Installation.h"

// Shows Setup's outcome in a message box, caption "Turnora", with an
// information or error icon and an "OK" button (the toolkit must be running).
void ZeigeSetupMeldung(const CInstallationsErgebnis& ergebnis);
