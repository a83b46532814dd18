#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Where Turnora is installed for the current user (XDG conventions).
struct CInstallationsOrte {
  std::filesystem::path programmOrdner;  // the copy of the medium's bin/
  std::filesystem::path befehl;          // the command: a link to the program
  std::filesystem::path eintrag;         // the desktop entry

  // $XDG_DATA_HOME/Turnora (XDG_DATA_HOME only when absolute, else
  // ~/.local/share), ~/.local/bin/Turnora and
  // $XDG_DATA_HOME/applications/Turnora.desktop; nothing without an
  // absolute HOME.
  static std::optional<CInstallationsOrte> AusUmgebung(const char* home, const char* xdgDataHome);
};

// The outcome, with its German message (UTF-8) for the user.
struct CInstallationsErgebnis {
  bool ok = false;
  std::string meldung;
};

// Copies the medium's program folder into the user's own folders, links the
// command to the copied program and writes the desktop entry. Nothing outside
// these places is written, nothing from the medium is run, and a file in
// them that is not Turnora's is never replaced: before anything is written,
// every place is checked. Each file is written beside its final name and
// then renamed over it, so a running program or a link there is replaced,
// never written through; files that are not on the medium (the holiday list
// beside the program) stay.
class CInstallation {
 public:
  CInstallation(std::filesystem::path quelle, CInstallationsOrte orte);

  CInstallationsErgebnis Ausfuehren();

 private:
  struct Eintrag {
    std::filesystem::path relativ;
    bool ordner;
    unsigned modus;  // permission bits of the copy
  };

  void PruefeQuelle();
  void SammleQuelle(const std::filesystem::path& relativ);
  void PruefeZiele() const;
  void Kopiere() const;

  std::filesystem::path m_quelle;
  CInstallationsOrte m_orte;
  std::vector<Eintrag> m_eintraege;
};

// The setup program's work: `setupProgramm` is its own path on the medium
// (install/Setup), whose bin/ folder is copied.
CInstallationsErgebnis InstalliereVomMedium(const std::filesystem::path& setupProgramm, const char* home,
                                            const char* xdgDataHome);
