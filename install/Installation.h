// Setup's installation of Turnora for the current user.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Dateisystem.h"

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
// them that is not Turnora's is never replaced.
//
// Before anything is written, every place is checked, every file of the
// medium opened and every folder to be written checked for the user's right
// to write and for names too long for its file system. The new program
// folder is then prepared beside the old one (the holiday list and any other
// file of the user's that is not on the medium carried over), the command
// and the desktop entry beside their final names; only then are they renamed
// into place, the old program folder put aside and then removed. Every copy
// is a new file, so a link or a running program there is replaced, never
// written through. A failure on the way undoes every step, and so leaves
// the old installation as it was. The
// user's holiday list is never replaced: the medium's is copied only where
// the user has none. The copies never allow group or others more than the
// medium's files do.
class CInstallation {
 public:
  CInstallation(std::filesystem::path quelle, CInstallationsOrte orte);
  // With the file system steps going through `dateisystem`.
  CInstallation(std::filesystem::path quelle, CInstallationsOrte orte, CDateisystem& dateisystem);
  CInstallation(const CInstallation&) = delete;
  CInstallation& operator=(const CInstallation&) = delete;

  CInstallationsErgebnis Ausfuehren();

 private:
  struct Eintrag {
    std::filesystem::path relativ;
    bool ordner;
    unsigned modus;  // permission bits of the copy
  };
  // Something of the user's in the old program folder, for the new one.
  struct Uebernahme {
    enum class Sorte { Ordner, Datei, Verweis };
    std::filesystem::path relativ;
    Sorte sorte;
    unsigned modus;       // of a folder or file
    std::string verweis;  // what a link names
  };

  void PruefeQuelle();
  void SammleQuelle(const std::filesystem::path& relativ);
  const Eintrag* AufDemMedium(const std::filesystem::path& relativ) const;
  void PruefeZiele();
  void SammleAlte(const std::filesystem::path& relativ);
  void PruefeOrdner();
  // Gives a note for the success message (empty when there is none).
  std::string Installiere();
  void Uebernimm(const Uebernahme& uebernahme, const std::filesystem::path& neuerOrdner) const;

  CDateisystem m_eigenesDateisystem;
  std::filesystem::path m_quelle;
  CInstallationsOrte m_orte;
  CDateisystem& m_dateien;
  std::vector<Eintrag> m_eintraege;
  unsigned m_ordnerModus = 0755;
  bool m_alteInstallation = false;
  bool m_befehlVorhanden = false;
  std::vector<Uebernahme> m_uebernahmen;
  std::vector<std::filesystem::path> m_alteOrdner;
  // Where the old program folder stayed when a failed run could not put it
  // back; empty otherwise.
  std::filesystem::path m_nichtZurueck;
};

// The setup program's work: `setupProgramm` is its own path on the medium
// (install/Setup), whose bin/ folder is copied.
CInstallationsErgebnis InstalliereVomMedium(const std::filesystem::path& setupProgramm, const char* home,
                                            const char* xdgDataHome);
