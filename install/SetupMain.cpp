// The setup program of the distribution medium (install/Setup): installs
// Turnora for the current user and says how that went, on the terminal and,
// on a desktop, in a message box.
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <wx/app.h>
#include <wx/init.h>

#include "Installation.h"
#include "SetupMeldung.h"

namespace {

void ZeigeMeldung(int argc, char** argv, const CInstallationsErgebnis& ergebnis) {
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv)) return;
  ZeigeSetupMeldung(ergebnis);
  wxEntryCleanup();
}

}  // namespace

int main(int argc, char** argv) {
  std::error_code fehler;
  const std::filesystem::path eigenes = std::filesystem::read_symlink("/proc/self/exe", fehler);
  const CInstallationsErgebnis ergebnis = InstalliereVomMedium(fehler ? std::filesystem::path() : eigenes,
                                                               std::getenv("HOME"), std::getenv("XDG_DATA_HOME"));

  std::fprintf(ergebnis.ok ? stdout : stderr, "%s\n", ergebnis.meldung.c_str());
  if (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr)
    ZeigeMeldung(argc, argv, ergebnis);
  return ergebnis.ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
