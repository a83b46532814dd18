/*
 * Installs a program tree from a medium into a user's directories and adds a command link and a
 * menu entry. Source and targets are checked first, so a foreign file at a target ends the run
 * before anything is created; the parent directories, the files, the link and the entry follow in
 * that order. PruefeQuelle fills the list that PruefeZiele and Kopiere walk. Helpers report a
 * failure by throwing CFehler, which Ausfuehren turns into a result with a message.
 */
#include "Installation.h"

#include "DesktopEintrag.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

// First line of each failure message; the cause follows on the next line.
constexpr const char* kKopf = "Turnora konnte nicht installiert werden.\n";

// A failure, with its German text.
struct CFehler {
  std::string text;
};

[[noreturn]] void Scheitere(std::string text) { throw CFehler{std::move(text)}; }

// A path as the messages show it.
std::string Zitat(const fs::path& pfad) { return "\xE2\x80\x9E" + pfad.string() + "\xE2\x80\x9C"; }

// An errno value without a sentence of its own is shown as its number.
std::string Ursache(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return "Der Datentr\xC3\xA4ger ist voll.";
    case EACCES:
    case EPERM:
      return "Zugriff verweigert.";
    case EROFS:
      return "Der Datentr\xC3\xA4ger ist schreibgesch\xC3\xBCtzt.";
    case ENOENT:
      return "Datei oder Ordner nicht gefunden.";
    case ENOTDIR:
      return "Ein Teil des Pfades ist kein Ordner.";
    case EEXIST:
      return "Dort steht bereits eine Datei.";
    case EIO:
      return "Ein-/Ausgabefehler.";
    default:
      return "Fehler " + std::to_string(error) + ".";
  }
}

// Takes the error as a number, so building the message cannot disturb it through errno.
[[noreturn]] void ScheitereBei(const char* was, const fs::path& pfad, int error) {
  Scheitere(Zitat(pfad) + " " + was + ": " + Ursache(error));
}

[[noreturn]] void Fremd(const fs::path& pfad) {
  Scheitere(Zitat(pfad) + " geh\xC3\xB6rt nicht zu Turnora und wird nicht ersetzt.");
}

enum class Art {
  Fehlt,
  Ordner,
  Datei,
  Verweis,
  Andere,
};

// What stands at `pfad` itself (a link is not followed).
Art ArtVon(const fs::path& pfad) {
  struct stat st;
  if (::lstat(pfad.c_str(), &st) != 0) {
    // On a first installation the parent directories are missing too, which also gives ENOENT.
    // Other errors end the run, because what stands there is unknown.
    if (errno == ENOENT) return Art::Fehlt;
    ScheitereBei(
        "kann nicht gepr\xC3\xBC"
        "ft werden",
        pfad, errno);
  }
  if (S_ISDIR(st.st_mode)) return Art::Ordner;
  if (S_ISREG(st.st_mode)) return Art::Datei;
  if (S_ISLNK(st.st_mode)) return Art::Verweis;
  return Art::Andere;
}

// Owns a file descriptor and closes it on every way out of the scope; a negative value means there
// is none.
class CDeskriptor {
 public:
  explicit CDeskriptor(int fd) : m_fd(fd) {}
  ~CDeskriptor() {
    if (m_fd >= 0) ::close(m_fd);
  }
  CDeskriptor(const CDeskriptor&) = delete;
  CDeskriptor& operator=(const CDeskriptor&) = delete;

  int Get() const { return m_fd; }
  // Hands the descriptor to the caller, so the destructor does not close it a second time.
  int Release() { return std::exchange(m_fd, -1); }

 private:
  int m_fd;
};

// Removes a temporary file unless it was kept.
class CTempDatei {
 public:
  explicit CTempDatei(std::string pfad) : m_pfad(std::move(pfad)) {}
  ~CTempDatei() {
    if (!m_behalten) ::unlink(m_pfad.c_str());
  }
  CTempDatei(const CTempDatei&) = delete;
  CTempDatei& operator=(const CTempDatei&) = delete;

  const std::string& Pfad() const { return m_pfad; }
  void Behalten() { m_behalten = true; }

 private:
  std::string m_pfad;
  bool m_behalten = false;
};

// Loops because write may take fewer bytes than offered; an interrupted call is repeated. `ziel`
// serves only the message.
void SchreibeAlles(int fd, const char* daten, std::size_t laenge, const fs::path& ziel) {
  while (laenge > 0) {
    const ssize_t n = ::write(fd, daten, laenge);
    if (n < 0) {
      if (errno == EINTR) continue;
      ScheitereBei("kann nicht geschrieben werden", ziel, errno);
    }
    daten += n;
    laenge -= static_cast<std::size_t>(n);
  }
}

// Writes a file beside `ziel` and renames it over `ziel`.
template <class Schreiber>
void SchreibeUeber(const fs::path& ziel, unsigned modus, Schreiber schreibe) {
  // The temporary file lies in the target's own directory because rename cannot cross file
  // systems.
  std::string muster = (ziel.parent_path() / ("." + ziel.filename().string() + ".setup-XXXXXX")).string();
  const int fd = ::mkostemp(muster.data(), O_CLOEXEC);
  if (fd < 0) ScheitereBei("kann nicht geschrieben werden", ziel, errno);
  // mkostemp has by now put the real name into `muster`. Declared before `datei`, this object is
  // destroyed after it, so the descriptor is closed before the file is unlinked.
  CTempDatei temp(muster);
  CDeskriptor datei(fd);
  schreibe(datei.Get());
  // mkostemp creates the file with access for its owner only, hence the explicit mode. Data is
  // flushed before the rename, so the target name is not given to unwritten content, and close is
  // checked because it can still report a write error.
  if (::fchmod(datei.Get(), modus) != 0 || ::fsync(datei.Get()) != 0 || ::close(datei.Release()) != 0)
    ScheitereBei("kann nicht geschrieben werden", ziel, errno);
  // Others see either the old file or the complete new one. A link at the target is itself
  // replaced; the file it names stays untouched.
  if (::rename(temp.Pfad().c_str(), ziel.c_str()) != 0) ScheitereBei("kann nicht ersetzt werden", ziel, errno);
  temp.Behalten();
}

void KopiereDatei(const fs::path& quelle, const fs::path& ziel, unsigned modus) {
  // Opened before SchreibeUeber starts, so an unreadable source creates no temporary file.
  CDeskriptor ein(::open(quelle.c_str(), O_RDONLY | O_CLOEXEC));
  if (ein.Get() < 0) ScheitereBei("kann nicht gelesen werden", quelle, errno);
  SchreibeUeber(ziel, modus, [&](int aus) {
    std::array<char, 65536> puffer;
    for (;;) {
      const ssize_t n = ::read(ein.Get(), puffer.data(), puffer.size());
      if (n == 0) return;
      if (n < 0) {
        if (errno == EINTR) continue;
        ScheitereBei("kann nicht gelesen werden", quelle, errno);
      }
      SchreibeAlles(aus, puffer.data(), static_cast<std::size_t>(n), ziel);
    }
  });
}

// Points `befehl` at `programm`, replacing the link that may be there.
void Verweise(const fs::path& befehl, const fs::path& programm) {
  // symlink fails on an existing name, so the link is made under a temporary name and renamed into
  // place. The command thus exists throughout a reinstallation.
  const fs::path temp =
      befehl.parent_path() / ("." + befehl.filename().string() + ".setup-" + std::to_string(::getpid()));
  ::unlink(temp.c_str());  // left over by an earlier run that was stopped
  if (::symlink(programm.c_str(), temp.c_str()) != 0) ScheitereBei("kann nicht angelegt werden", befehl, errno);
  if (::rename(temp.c_str(), befehl.c_str()) != 0) {
    // Saved because unlink may overwrite errno.
    const int error = errno;
    ::unlink(temp.c_str());
    ScheitereBei("kann nicht angelegt werden", befehl, error);
  }
}

void LegeOrdnerAn(const fs::path& ordner) {
  std::error_code fehler;
  fs::create_directories(ordner, fehler);
  if (fehler) ScheitereBei("kann nicht angelegt werden", ordner, fehler.value());
}

// This exact string becomes the link's target and, through ExecWert, the Exec value. PruefeZiele
// recognises an earlier installation by it, so a changed form would make that installation count
// as foreign.
std::string Programm(const CInstallationsOrte& orte) { return (orte.programmOrdner / "Turnora").string(); }

std::string Symbol(const CInstallationsOrte& orte) { return (orte.programmOrdner / "res" / "Turnora48.png").string(); }

// An entry is Turnora's when it starts the program of this installation.
bool IstUnserEintrag(const fs::path& eintrag, const CInstallationsOrte& orte) {
  std::ifstream datei(eintrag, std::ios::binary);
  // An entry that cannot be opened counts as foreign and is therefore not replaced.
  if (!datei) return false;
  // The leading newline lets the search match a whole line even when Exec is the first one.
  std::string text = "\n";
  text.append(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
  return text.find("\nExec=" + ExecWert(Programm(orte)) + "\n") != std::string::npos;
}

}  // namespace

// With HOME=/home/a and no absolute XDG path, the program goes to /home/a/.local/share/Turnora. An
// absolute XDG path moves the program and the menu entry, but not the command.
std::optional<CInstallationsOrte> CInstallationsOrte::AusUmgebung(const char* home, const char* xdgDataHome) {
  if (home == nullptr || home[0] != '/') return std::nullopt;
  const fs::path heim(home);
  const fs::path daten =
      xdgDataHome != nullptr && xdgDataHome[0] == '/' ? fs::path(xdgDataHome) : heim / ".local" / "share";
  return CInstallationsOrte{daten / "Turnora", heim / ".local" / "bin" / "Turnora",
                            daten / "applications" / "Turnora.desktop"};
}

CInstallation::CInstallation(fs::path quelle, CInstallationsOrte orte)
    : m_quelle(std::move(quelle)), m_orte(std::move(orte)) {}

void CInstallation::PruefeQuelle() {
  struct stat st;
  if (::stat((m_quelle / "Turnora").c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    Scheitere("Die Programmdateien wurden nicht gefunden: " + Zitat(m_quelle / "Turnora"));
  // Keeps a repeated run from listing the files twice.
  m_eintraege.clear();
  SammleQuelle({});

  // The program folder is written into the line-based menu entry, and ExecWert does not escape a
  // newline, which would end the Exec line early.
  for (const fs::path& ort : {m_orte.programmOrdner, m_orte.befehl, m_orte.eintrag}) {
    const std::string text = ort.string();
    // Without the cast, UTF-8 bytes would be negative where char is signed and would count as
    // control characters.
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
      Scheitere("Der Pfad " + Zitat(ort) + " enth\xC3\xA4lt Steuerzeichen.");
  }
}

// Lists each directory before its contents; Kopiere relies on this order to create a directory
// before the files in it.
void CInstallation::SammleQuelle(const fs::path& relativ) {
  const fs::path ordner = m_quelle / relativ;
  std::error_code fehler;
  std::vector<fs::path> namen;
  // The names are gathered first, so the directory is closed again before the recursion. A failed
  // increment ends the loop, and the check below it reports the error.
  for (fs::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler))
    namen.push_back(it->path().filename());
  if (fehler) ScheitereBei("kann nicht gelesen werden", ordner, fehler.value());
  std::sort(namen.begin(), namen.end());

  for (const fs::path& name : namen) {
    const fs::path teil = relativ / name;
    const fs::path pfad = m_quelle / teil;
    struct stat st;
    // lstat keeps the recursion out of linked directories, so a link cycle cannot trap it. Such a
    // link is resolved further down and rejected as no regular file.
    if (::lstat(pfad.c_str(), &st) != 0) ScheitereBei("kann nicht gelesen werden", pfad, errno);
    if (S_ISDIR(st.st_mode)) {
      m_eintraege.push_back({teil, true, 0755});
      SammleQuelle(teil);
      continue;
    }
    // A link on the medium is copied as the file it names.
    if (S_ISLNK(st.st_mode) && ::stat(pfad.c_str(), &st) != 0) ScheitereBei("kann nicht gelesen werden", pfad, errno);
    if (!S_ISREG(st.st_mode)) Scheitere(Zitat(pfad) + " ist keine gew\xC3\xB6hnliche Datei.");
    // The copy belongs to the user: readable, writable by its owner.
    m_eintraege.push_back({teil, false, (static_cast<unsigned>(st.st_mode) & 0755u) | 0644u});
  }
}

void CInstallation::PruefeZiele() const {
  const Art ordner = ArtVon(m_orte.programmOrdner);
  if (ordner != Art::Fehlt && ordner != Art::Ordner) Fremd(m_orte.programmOrdner);
  for (const Eintrag& eintrag : m_eintraege) {
    const fs::path ziel = m_orte.programmOrdner / eintrag.relativ;
    const Art art = ArtVon(ziel);
    // A file may take the place of a link, since the rename replaces the link itself. A directory
    // must be a real one, because files would otherwise be written to wherever the link leads.
    const bool passt = eintrag.ordner ? (art == Art::Fehlt || art == Art::Ordner)
                                      : (art == Art::Fehlt || art == Art::Datei || art == Art::Verweis);
    if (!passt) Fremd(ziel);
  }

  switch (ArtVon(m_orte.befehl)) {
    case Art::Fehlt:
      break;
    case Art::Verweis: {
      std::error_code fehler;
      // Compares the link's text without resolving it, so a link to a program that has since been
      // deleted is still recognised.
      if (fs::read_symlink(m_orte.befehl, fehler) != fs::path(Programm(m_orte)) || fehler) Fremd(m_orte.befehl);
      break;
    }
    default:
      Fremd(m_orte.befehl);
  }

  switch (ArtVon(m_orte.eintrag)) {
    case Art::Fehlt:
      break;
    case Art::Datei:
      if (!IstUnserEintrag(m_orte.eintrag, m_orte)) Fremd(m_orte.eintrag);
      break;
    default:
      Fremd(m_orte.eintrag);
  }
}

void CInstallation::Kopiere() const {
  // An existing directory is fine, as PruefeZiele has checked its kind. Nothing is deleted here:
  // files of an earlier installation that the source lacks stay.
  if (::mkdir(m_orte.programmOrdner.c_str(), 0755) != 0 && errno != EEXIST)
    ScheitereBei("kann nicht angelegt werden", m_orte.programmOrdner, errno);
  for (const Eintrag& eintrag : m_eintraege) {
    const fs::path ziel = m_orte.programmOrdner / eintrag.relativ;
    if (eintrag.ordner) {
      if (::mkdir(ziel.c_str(), 0755) != 0 && errno != EEXIST) ScheitereBei("kann nicht angelegt werden", ziel, errno);
    } else {
      // The stored mode adds owner write access: a source file with 0555 arrives as 0755, one with
      // 0444 as 0644.
      KopiereDatei(m_quelle / eintrag.relativ, ziel, eintrag.modus);
    }
  }
}

CInstallationsErgebnis CInstallation::Ausfuehren() {
  try {
    PruefeQuelle();
    PruefeZiele();
    LegeOrdnerAn(m_orte.programmOrdner.parent_path());
    LegeOrdnerAn(m_orte.befehl.parent_path());
    LegeOrdnerAn(m_orte.eintrag.parent_path());
    Kopiere();
    // The link and the entry come after the copy, so a first installation that fails while copying
    // leaves no command pointing at an incomplete program.
    Verweise(m_orte.befehl, Programm(m_orte));
    const std::string text = DesktopEintrag(Programm(m_orte), Symbol(m_orte));
    SchreibeUeber(m_orte.eintrag, 0644, [&](int fd) { SchreibeAlles(fd, text.data(), text.size(), m_orte.eintrag); });
  } catch (const CFehler& fehler) {
    return {false, kKopf + fehler.text};
  } catch (const std::exception& fehler) {
    // Catches what the helpers do not translate, such as a failed allocation.
    return {false, std::string(kKopf) + "Unerwarteter Fehler: " + fehler.what()};
  }
  return {true, "Turnora wurde installiert.\nProgrammordner: " + Zitat(m_orte.programmOrdner) +
                    "\nSie starten Turnora \xC3\xBC"
                    "ber das Anwendungsmen\xC3\xBC oder mit dem Befehl " +
                    Zitat(m_orte.befehl) + "."};
}

// /mnt/install/Setup leads to the source /mnt/bin. Both steps up need an absolute path, as a
// relative one would depend on the working directory.
CInstallationsErgebnis InstalliereVomMedium(const fs::path& setupProgramm, const char* home, const char* xdgDataHome) {
  if (!setupProgramm.is_absolute())
    return {false, std::string(kKopf) + "Der Ordner des Installationsprogramms ist nicht bekannt."};
  const std::optional<CInstallationsOrte> orte = CInstallationsOrte::AusUmgebung(home, xdgDataHome);
  if (!orte) return {false, std::string(kKopf) + "Der pers\xC3\xB6nliche Ordner ist nicht bekannt (HOME)."};
  // install/Setup lies beside bin/ on the medium.
  return CInstallation(setupProgramm.parent_path().parent_path() / "bin", *orte).Ausfuehren();
}
