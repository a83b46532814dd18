/*
 * Installs the program from a medium into the user's folders, or replaces an earlier installation
 * and keeps the user's own files in it. Three checks run first and fill the lists of what to copy,
 * what to carry over and which old folders will go; Installiere works from these lists. It
 * prepares everything under temporary names beside the targets and then renames it into place. A
 * failure is thrown as CFehler, which makes CRueckbau undo the steps taken, and Ausfuehren turns
 * it into the German message.
 */
#include "Installation.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <exception>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <system_error>
#include <utility>

#include "DesktopEintrag.h"
#include "SystemFehler.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kKopf = "Turnora konnte nicht installiert werden.\n";

// The holiday list the program keeps beside itself: the user's own, never
// replaced by the medium's.
constexpr const char* kFeiertage = "Turnora.cal";

// A failure, with its German text.
struct CFehler {
  std::string text;
};

// Leaves the whole installation: unwinding runs the undo steps, and Ausfuehren puts kKopf before
// the text.
[[noreturn]] void Scheitere(std::string text) { throw CFehler{std::move(text)}; }

// A path as the messages show it.
std::string Zitat(const fs::path& pfad) { return "\xE2\x80\x9E" + pfad.string() + "\xE2\x80\x9C"; }

[[noreturn]] void ScheitereBei(const char* was, const fs::path& pfad, int fehler) {
  Scheitere(Zitat(pfad) + " " + was + ": " + SystemFehlerText(fehler));
}

void Pruefe(int fehler, const char* was, const fs::path& pfad) {
  if (fehler != 0) ScheitereBei(was, pfad, fehler);
}

// For an entry that Setup did not recognise as its own. The checks call this before anything is
// written, so the entry stays as it is.
[[noreturn]] void Fremd(const fs::path& pfad) {
  Scheitere(Zitat(pfad) + " geh\xC3\xB6rt nicht zu Turnora und wird nicht ersetzt.");
}

// The literal is split because a hex escape takes in every hex digit after it, and the f of "ft"
// would count as one.
constexpr const char* kPruefen =
    "kann nicht gepr\xC3\xBC"
    "ft werden";
constexpr const char* kLesen = "kann nicht gelesen werden";
constexpr const char* kAnlegen = "kann nicht angelegt werden";
constexpr const char* kSchreiben = "kann nicht geschrieben werden";
constexpr const char* kBeschreiben = "kann nicht beschrieben werden";
constexpr const char* kErsetzen = "kann nicht ersetzt werden";
// Split for the same reason: the b that follows is a hex digit.
constexpr const char* kUebernehmen =
    "kann nicht in die neue Installation \xC3\xBC"
    "bernommen werden";

// Andere stands for pipes, sockets and devices, which Setup neither copies nor replaces.
enum class Art {
  Fehlt,
  Ordner,
  Datei,
  Verweis,
  Andere,
};

// Verweis can come out only when `st` was filled by lstat; stat would already have followed the
// link.
Art ArtVon(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return Art::Ordner;
  if (S_ISREG(st.st_mode)) return Art::Datei;
  if (S_ISLNK(st.st_mode)) return Art::Verweis;
  return Art::Andere;
}

// What stands at `pfad` itself (a link is not followed).
Art ArtVon(const fs::path& pfad) {
  struct stat st;
  if (::lstat(pfad.c_str(), &st) != 0) {
    // Only ENOENT means that nothing is there. Another error, such as a folder that may not be
    // searched, must not pass for a free place and ends the installation.
    if (errno == ENOENT) return Art::Fehlt;
    ScheitereBei(kPruefen, pfad, errno);
  }
  return ArtVon(st);
}

std::string VerweisInhalt(const fs::path& pfad) {
  std::error_code fehler;
  fs::path inhalt = fs::read_symlink(pfad, fehler);
  if (fehler) ScheitereBei(kLesen, pfad, fehler.value());
  return inhalt.string();
}

// The permission bits of a copy: the medium's for group and others, never
// more; the owner may always read and write (and enter a folder).
unsigned ModusDerKopie(mode_t quelle, bool ordner) {
  // A file with 0444 on a read-only medium becomes 0444 | 0600 = 0644, a folder with 0555 becomes
  // 0755, and 0777 is cut to 0755. Without the owner's write bit a later installation could not
  // empty the folder.
  return (static_cast<unsigned>(quelle) & 0755u) | (ordner ? 0700u : 0600u);
}

// Owns one descriptor and closes it when an exception leaves the block. -1 stands for none.
class CDeskriptor {
 public:
  explicit CDeskriptor(int fd) : m_fd(fd) {}
  ~CDeskriptor() {
    if (m_fd >= 0) ::close(m_fd);
  }
  CDeskriptor(const CDeskriptor&) = delete;
  CDeskriptor& operator=(const CDeskriptor&) = delete;

  int Get() const { return m_fd; }
  // Hands the descriptor over to a step that closes it itself, such as Schliesse. Without the -1
  // left behind, the destructor would close the same number a second time.
  int Release() { return std::exchange(m_fd, -1); }

 private:
  int m_fd;
};

// The steps that undo what was done so far, taken in reverse order when
// the installation fails before it is done.
class CRueckbau {
 public:
  CRueckbau() = default;
  // Runs while the exception unwinds, before the handler in Ausfuehren is entered. Results of the
  // undo steps are not looked at here; a step that has something to report must store it itself.
  ~CRueckbau() {
    if (m_fertig) return;
    for (auto schritt = m_schritte.rbegin(); schritt != m_schritte.rend(); ++schritt) (*schritt)();
  }
  CRueckbau(const CRueckbau&) = delete;
  CRueckbau& operator=(const CRueckbau&) = delete;

  // To be called right after the step it undoes has succeeded, since the order of calls fixes the
  // reverse order of undoing.
  void Nach(std::function<void()> schritt) { m_schritte.push_back(std::move(schritt)); }
  void Fertig() { m_fertig = true; }

 private:
  std::vector<std::function<void()>> m_schritte;
  bool m_fertig = false;
};

// Six letters or digits, for a name that is then created exclusively.
std::string Zufall() {
  static constexpr char kZeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device zufall;
  std::string text;
  // sizeof also counts the terminating zero, so the index runs over the 62 visible characters, 0
  // to 61.
  for (int i = 0; i < 6; ++i) text += kZeichen[zufall() % (sizeof kZeichen - 1)];
  return text;
}

// The name under which the new version of `ziel` is prepared beside it.
fs::path TempName(const fs::path& ziel) {
  // Being in the same folder, the new version can later replace `ziel` by a rename within one file
  // system. "Turnora.desktop" gives for example ".Turnora.desktop.setup-a1B2c3".
  return ziel.parent_path() / ("." + ziel.filename().string() + ".setup-" + Zufall());
}

// Makes a new entry beside `ziel` under a name that was not there before.
template <class Lege>
fs::path LegeNebenAn(const fs::path& ziel, const char* was, Lege lege) {
  for (int versuch = 0;; ++versuch) {
    const fs::path name = TempName(ziel);
    const int fehler = lege(name);
    if (fehler == 0) return name;
    // Only a name already taken is worth another try, 100 in all (0 to 99). The message names
    // `ziel`, because the temporary name would mean nothing to the user.
    if (fehler != EEXIST || versuch == 99) ScheitereBei(was, ziel, fehler);
  }
}

// Copies `quelle` to the new file `ziel`; `gezeigt` is the name the
// messages give it.
void KopiereDatei(CDateisystem& dateien, const fs::path& quelle, const fs::path& ziel, const fs::path& gezeigt,
                  unsigned modus) {
  // `fd` serves both opening steps: `ein` already owns the first descriptor when the second step
  // overwrites it. A partly written target is left behind on failure; the caller's undo step
  // removes it with its folder.
  int fd = -1;
  Pruefe(dateien.OeffneLesend(quelle, fd), kLesen, quelle);
  CDeskriptor ein(fd);
  Pruefe(dateien.LegeDateiAn(ziel, fd), kAnlegen, gezeigt);
  CDeskriptor aus(fd);
  std::array<char, 65536> puffer;
  for (;;) {
    std::size_t n = 0;
    Pruefe(dateien.Lies(ein.Get(), quelle, puffer.data(), puffer.size(), n), kLesen, quelle);
    if (n == 0) break;
    Pruefe(dateien.Schreibe(aus.Get(), ziel, puffer.data(), n), kSchreiben, gezeigt);
  }
  // The result counts: a write error may show up only when the data is flushed or the file closed.
  // Release comes first because Schliesse closes the descriptor even when it fails.
  Pruefe(dateien.Schliesse(aus.Release(), ziel, modus), kSchreiben, gezeigt);
}

// The names in a folder, sorted; a folder that cannot be read fails with
// `was`.
std::vector<fs::path> SortierteNamen(const fs::path& ordner, const char* was) {
  std::error_code fehler;
  std::vector<fs::path> namen;
  for (fs::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler))
    namen.push_back(it->path().filename());
  if (fehler) ScheitereBei(was, ordner, fehler.value());
  // A directory lists its names in no fixed order; sorting makes the copying order and the first
  // failure reported the same on each run.
  std::sort(namen.begin(), namen.end());
  return namen;
}

// Removes `pfad` with everything below it (links are removed, not
// followed); gives the first failure.
int EntferneBaum(CDateisystem& dateien, const fs::path& pfad) {
  struct stat st;
  // A tree that is already gone counts as removed. lstat keeps a link to a folder from being
  // entered, so its target is not emptied.
  if (::lstat(pfad.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
  if (!S_ISDIR(st.st_mode)) return dateien.EntferneDatei(pfad);
  std::error_code fehler;
  // The names are gathered before the first removal, so the folder does not change while it is
  // being read.
  std::vector<fs::path> inhalt;
  for (fs::directory_iterator it(pfad, fehler), ende; !fehler && it != ende; it.increment(fehler))
    inhalt.push_back(it->path());
  if (fehler) return fehler.value();
  for (const fs::path& teil : inhalt) {
    if (const int f = EntferneBaum(dateien, teil)) return f;
  }
  return dateien.EntferneOrdner(pfad);
}

// The nearest folder at or above `ordner` that exists (links followed).
fs::path VorhandenerOrdner(const fs::path& ordner) {
  for (fs::path pfad = ordner;; pfad = pfad.parent_path()) {
    struct stat st;
    if (::stat(pfad.c_str(), &st) == 0) {
      // A file where a folder is needed is reported as such; no folder could be made below it.
      if (!S_ISDIR(st.st_mode)) ScheitereBei(kPruefen, ordner, ENOTDIR);
      return pfad;
    }
    // The parent of the root is the root itself, so without this test the loop would not end
    // there. Missing /home/u/.local/share leads to /home/u/.local if that exists.
    if (errno != ENOENT || pfad == pfad.root_path()) ScheitereBei(kPruefen, ordner, errno);
  }
}

// Creates `ordner` and the folders above it that are missing; each one
// made is removed again on failure.
void LegeFehlendeOrdnerAn(CDateisystem& dateien, const fs::path& ordner, CRueckbau& rueckbau) {
  const fs::path vorhanden = VorhandenerOrdner(ordner);
  std::vector<fs::path> fehlende;
  // Ends because `vorhanden` was found on this same way up. The list runs from the deepest folder
  // to the topmost, so it is worked through backwards: a parent must exist before its child.
  for (fs::path pfad = ordner; pfad != vorhanden; pfad = pfad.parent_path()) fehlende.push_back(pfad);
  for (auto pfad = fehlende.rbegin(); pfad != fehlende.rend(); ++pfad) {
    Pruefe(dateien.LegeOrdnerAn(*pfad, 0755), kAnlegen, *pfad);
    // EntferneOrdner takes away only an empty folder, so one that has meanwhile received something
    // else stays.
    rueckbau.Nach([&dateien, p = *pfad] { dateien.EntferneOrdner(p); });
  }
}

// This exact text goes into the command link and the Exec line and is compared with both at the
// next installation. If it were formed differently, earlier links and entries would be taken for
// foreign ones.
std::string Programm(const CInstallationsOrte& orte) { return (orte.programmOrdner / "Turnora").string(); }

std::string Symbol(const CInstallationsOrte& orte) { return (orte.programmOrdner / "res" / "Turnora48.png").string(); }

// An entry is Turnora's when it starts the program of this installation.
bool IstUnserEintrag(const fs::path& eintrag, const CInstallationsOrte& orte) {
  std::ifstream datei(eintrag, std::ios::binary);
  if (!datei) return false;
  // The newline put in front lets an Exec line match even as the first line of the file. The
  // search covers the whole line, so an entry with further arguments does not match; an unreadable
  // file counts as foreign.
  std::string text = "\n";
  text.append(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
  return text.find("\nExec=" + ExecWert(Programm(orte)) + "\n") != std::string::npos;
}

// A command link as Setup makes it: to the program "Turnora" in a program
// folder "Turnora" (of this or another data folder).
bool IstTurnoraBefehl(const fs::path& ziel) {
  // /data/Turnora/Turnora passes, /usr/bin/Turnora does not, because its folder is called bin.
  return ziel.is_absolute() && ziel.filename() == "Turnora" && ziel.parent_path().filename() == "Turnora";
}

}  // namespace

std::optional<CInstallationsOrte> CInstallationsOrte::AusUmgebung(const char* home, const char* xdgDataHome) {
  // Without an absolute home there is no place to install to; an empty string fails here too, its
  // first character being the terminating zero.
  if (home == nullptr || home[0] != '/') return std::nullopt;
  const fs::path heim(home);
  const fs::path daten =
      xdgDataHome != nullptr && xdgDataHome[0] == '/' ? fs::path(xdgDataHome) : heim / ".local" / "share";
  // With home /home/u and no absolute xdgDataHome the program goes to
  // /home/u/.local/share/Turnora. With /data it goes to /data/Turnora, while the command stays in
  // /home/u/.local/bin.
  return CInstallationsOrte{daten / "Turnora", heim / ".local" / "bin" / "Turnora",
                            daten / "applications" / "Turnora.desktop"};
}

CInstallation::CInstallation(fs::path quelle, CInstallationsOrte orte)
    : CInstallation(std::move(quelle), std::move(orte), m_eigenesDateisystem) {}

CInstallation::CInstallation(fs::path quelle, CInstallationsOrte orte, CDateisystem& dateisystem)
    : m_quelle(std::move(quelle)), m_orte(std::move(orte)), m_dateien(dateisystem) {}

// Fills m_eintraege and m_ordnerModus, on which the later checks and the copying rest, so it has
// to run first.
void CInstallation::PruefeQuelle() {
  struct stat st;
  // stat follows links, so the program on the medium may also be a link to a regular file.
  if (::stat((m_quelle / "Turnora").c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    Scheitere("Die Programmdateien wurden nicht gefunden: " + Zitat(m_quelle / "Turnora"));
  if (::stat(m_quelle.c_str(), &st) != 0) ScheitereBei(kLesen, m_quelle, errno);
  // Kept apart because m_eintraege lists only what lies below this folder, not the folder itself.
  m_ordnerModus = ModusDerKopie(st.st_mode, true);
  m_eintraege.clear();
  SammleQuelle({});

  for (const fs::path& ort : {m_orte.programmOrdner, m_orte.befehl, m_orte.eintrag}) {
    const std::string text = ort.string();
    // These paths end up in a line of the desktop entry, which a newline would break in two. The
    // cast matters: where char is signed, the bytes of an umlaut (C3 A4) are negative and would
    // count as below 0x20.
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
      Scheitere("Der Pfad " + Zitat(ort) + " enth\xC3\xA4lt Steuerzeichen.");
  }

  // Every file of the medium can be opened before anything is written.
  for (const Eintrag& eintrag : m_eintraege) {
    if (eintrag.ordner) continue;
    int fd = -1;
    const fs::path pfad = m_quelle / eintrag.relativ;
    // Opening is tried on files only; the folders were already read by SammleQuelle.
    Pruefe(m_dateien.OeffneLesend(pfad, fd), kLesen, pfad);
    ::close(fd);
  }
}

void CInstallation::SammleQuelle(const fs::path& relativ) {
  const std::vector<fs::path> namen = SortierteNamen(m_quelle / relativ, kLesen);

  for (const fs::path& name : namen) {
    const fs::path teil = relativ / name;
    const fs::path pfad = m_quelle / teil;
    struct stat st;
    if (::lstat(pfad.c_str(), &st) != 0) ScheitereBei(kLesen, pfad, errno);
    if (S_ISDIR(st.st_mode)) {
      // The folder goes into the list before its content, because Installiere creates the entries
      // in list order.
      m_eintraege.push_back({teil, true, ModusDerKopie(st.st_mode, true)});
      SammleQuelle(teil);
      continue;
    }
    // A link on the medium is copied as the file it names.
    if (S_ISLNK(st.st_mode) && ::stat(pfad.c_str(), &st) != 0) ScheitereBei(kLesen, pfad, errno);
    // A link to a folder ends here too: lstat saw a link, and the stat after it a folder. Thus
    // links cannot lead the walk round in a circle.
    if (!S_ISREG(st.st_mode)) Scheitere(Zitat(pfad) + " ist keine gew\xC3\xB6hnliche Datei.");
    m_eintraege.push_back({teil, false, ModusDerKopie(st.st_mode, false)});
  }
}

// Compares the whole path relative to the medium's folder. The pointer leads into m_eintraege and
// holds only until that list changes.
const CInstallation::Eintrag* CInstallation::AufDemMedium(const fs::path& relativ) const {
  for (const Eintrag& eintrag : m_eintraege) {
    if (eintrag.relativ == relativ) return &eintrag;
  }
  return nullptr;
}

void CInstallation::PruefeZiele() {
  const Art ordner = ArtVon(m_orte.programmOrdner);
  // A link to a folder is refused as well, since ArtVon does not follow it.
  if (ordner != Art::Fehlt && ordner != Art::Ordner) Fremd(m_orte.programmOrdner);
  for (const Eintrag& eintrag : m_eintraege) {
    if (eintrag.relativ == kFeiertage) continue;  // the user's, whatever it is
    const fs::path ziel = m_orte.programmOrdner / eintrag.relativ;
    const Art art = ArtVon(ziel);
    // A folder may only meet a folder, so nothing of the user's is swallowed by a file of the same
    // name. A file may take the place of a file or a link.
    const bool passt = eintrag.ordner ? (art == Art::Fehlt || art == Art::Ordner)
                                      : (art == Art::Fehlt || art == Art::Datei || art == Art::Verweis);
    if (!passt) Fremd(ziel);
  }
  m_alteInstallation = ordner == Art::Ordner;
  m_uebernahmen.clear();
  m_alteOrdner.clear();
  // Must follow the loop above: SammleAlte enters an old entry wherever the medium has a folder of
  // that name and relies on it being a folder.
  if (m_alteInstallation) SammleAlte({});

  m_befehlVorhanden = false;
  switch (ArtVon(m_orte.befehl)) {
    case Art::Fehlt:
      break;
    case Art::Verweis: {
      const fs::path ziel = VerweisInhalt(m_orte.befehl);
      if (ziel == fs::path(Programm(m_orte))) {
        // Remembered so that a failed installation does not remove a command that was there before
        // it.
        m_befehlVorhanden = true;
        break;
      }
      if (IstTurnoraBefehl(ziel))
        Scheitere("Der Befehl " + Zitat(m_orte.befehl) + " verweist auf eine andere Turnora-Installation:\n" +
                  Zitat(ziel) + "\nEr wird nicht ersetzt. Entfernen Sie ihn, wenn er diese Installation starten soll.");
      Fremd(m_orte.befehl);
    }
    default:
      Fremd(m_orte.befehl);
  }

  // Unlike the command, the entry must be a regular file; a link here counts as foreign even if it
  // leads to a matching entry.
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

void CInstallation::SammleAlte(const fs::path& relativ) {
  const fs::path ordner = m_orte.programmOrdner / relativ;
  // Each old folder is listed, nested ones included: emptying it later needs write permission in
  // it, which PruefeOrdner asks for in advance.
  m_alteOrdner.push_back(ordner);
  const std::vector<fs::path> namen = SortierteNamen(ordner, kLesen);

  for (const fs::path& name : namen) {
    const fs::path teil = relativ / name;
    const fs::path pfad = m_orte.programmOrdner / teil;
    struct stat st;
    if (::lstat(pfad.c_str(), &st) != 0) ScheitereBei(kPruefen, pfad, errno);
    const Eintrag* neu = AufDemMedium(teil);
    if (teil == kFeiertage) {
      // Kept; the medium's own holiday list is only for a first installation.
      m_eintraege.erase(
          std::remove_if(m_eintraege.begin(), m_eintraege.end(), [&](const Eintrag& e) { return e.relativ == teil; }),
          m_eintraege.end());
      // The pointer led into the list that has just been shortened. With nullptr the user's
      // holiday list also takes the path below and is carried over like any other file of the
      // user's.
      neu = nullptr;
    }
    if (neu != nullptr) {
      // The medium's folder replaces the old one, yet the user may have put files into it, so its
      // content is still searched. An old file that the medium also has is not carried over.
      if (neu->ordner) SammleAlte(teil);
      continue;
    }
    // Not on the medium: the user's, carried into the new installation.
    switch (ArtVon(st)) {
      case Art::Ordner:
        // Listed before its content, as on the medium. The mask 07777 keeps the set-id and sticky
        // bits along with the permissions.
        m_uebernahmen.push_back({teil, Uebernahme::Sorte::Ordner, static_cast<unsigned>(st.st_mode) & 07777u, {}});
        SammleAlte(teil);
        break;
      case Art::Datei:
        m_uebernahmen.push_back({teil, Uebernahme::Sorte::Datei, static_cast<unsigned>(st.st_mode) & 07777u, {}});
        break;
      case Art::Verweis:
        // The text of the link is carried, not its target. The new folder ends up at the same
        // path, so a relative link starts from the same place as before.
        m_uebernahmen.push_back({teil, Uebernahme::Sorte::Verweis, 0, VerweisInhalt(pfad)});
        break;
      default:
        Scheitere(Zitat(pfad) + " " + kUebernehmen + ": Es ist keine gew\xC3\xB6hnliche Datei.");
    }
  }
}

void CInstallation::PruefeOrdner() {
  const fs::path daten = m_orte.programmOrdner.parent_path();
  // Measured in bytes, for the PATH_MAX test below. A data folder of 20 bytes and a longest entry
  // of 30 give 20 + 22 + 1 + 30 = 73; PATH_MAX includes the terminating zero, so a sum equal to it
  // is already too long.
  std::size_t laengster = 0;
  for (const Eintrag& eintrag : m_eintraege) laengster = std::max(laengster, eintrag.relativ.string().size());
  for (const Uebernahme& u : m_uebernahmen) laengster = std::max(laengster, u.relativ.string().size());

  for (const fs::path& ordner : {daten, m_orte.befehl.parent_path(), m_orte.eintrag.parent_path()}) {
    const fs::path vorhanden = VorhandenerOrdner(ordner);
    // Missing folders will be made inside the nearest existing one, so that is where write
    // permission counts.
    Pruefe(m_dateien.PruefeSchreibrecht(vorhanden), kBeschreiben, vorhanden);
    errno = 0;
    const long nameMax = ::pathconf(vorhanden.c_str(), _PC_NAME_MAX);
    // pathconf gives -1 for an error as well as for no limit. The test is then left out, and a
    // name too long fails when it is created.
    if (nameMax <= 0) continue;
    const auto zuLang = [&](const fs::path& pfad) {
      for (const fs::path& teil : pfad) {
        if (static_cast<long>(teil.string().size()) > nameMax) return true;
      }
      return false;
    };
    // Only the part still to be created is measured; the names above it exist already.
    if (zuLang(ordner.lexically_relative(vorhanden))) ScheitereBei(kAnlegen, ordner, ENAMETOOLONG);
    // The medium's files go below the data folder alone, so their names are held against its limit
    // only.
    if (ordner != daten) continue;
    for (const Eintrag& eintrag : m_eintraege) {
      if (zuLang(eintrag.relativ)) ScheitereBei(kAnlegen, m_orte.programmOrdner / eintrag.relativ, ENAMETOOLONG);
    }
  }
  // The copy is prepared under a longer name beside the program folder.
  if ((daten / ".Turnora.setup-XXXXXX").string().size() + 1 + laengster >= PATH_MAX)
    ScheitereBei(kAnlegen, m_orte.programmOrdner, ENAMETOOLONG);

  // The old installation is removed once the new one is in place.
  for (const fs::path& ordner : m_alteOrdner) Pruefe(m_dateien.PruefeSchreibrecht(ordner), kErsetzen, ordner);
}

void CInstallation::Uebernimm(const Uebernahme& u, const fs::path& neuerOrdner) const {
  const fs::path alt = m_orte.programmOrdner / u.relativ;
  const fs::path neu = neuerOrdner / u.relativ;
  switch (u.sorte) {
    case Uebernahme::Sorte::Ordner:
      Pruefe(m_dateien.LegeOrdnerAn(neu, u.modus), kUebernehmen, alt);
      // mkdir takes the umask off the bits; this second step gives the user's folder exactly the
      // bits it had.
      Pruefe(m_dateien.SetzeModus(neu, u.modus), kUebernehmen, alt);
      break;
    case Uebernahme::Sorte::Verweis:
      Pruefe(m_dateien.LegeVerweisAn(u.verweis, neu), kUebernehmen, alt);
      break;
    case Uebernahme::Sorte::Datei: {
      // The same file under its new name; copied where the file system
      // has no hard links.
      const int fehler = m_dateien.LegeHartenVerweisAn(alt, neu);
      // A hard link costs no space and keeps the file itself, and undoing removes just the new
      // name. These four errors mean that a link is not possible here, for instance across file
      // systems (EXDEV); another error ends the installation.
      if (fehler == EPERM || fehler == EMLINK || fehler == EXDEV || fehler == ENOTSUP)
        KopiereDatei(m_dateien, alt, neu, alt, u.modus);
      else
        Pruefe(fehler, kUebernehmen, alt);
    }
  }
}

// Relies on the lists of the three checks. The old installation stays in place until the renames
// near the end. Gives a note to append to the success message, empty when there is nothing to add.
std::string CInstallation::Installiere() {
  CRueckbau rueckbau;
  CDateisystem& dateien = m_dateien;
  const fs::path daten = m_orte.programmOrdner.parent_path();
  // Shared parents are made once: if the first folder created .local, the second finds it and adds
  // only what is missing below.
  for (const fs::path& ordner : {daten, m_orte.befehl.parent_path(), m_orte.eintrag.parent_path()})
    LegeFehlendeOrdnerAn(dateien, ordner, rueckbau);

  // The new program folder is prepared beside the old one.
  fs::path neu = daten / ".Turnora.setup-XXXXXX";
  Pruefe(dateien.LegeNeuenOrdnerAn(neu), kAnlegen, m_orte.programmOrdner);
  // `neu` is copied into the step after mkdtemp has put the real name into it. Being registered
  // early, this step runs late, when the folder has been moved back to this name.
  rueckbau.Nach([&dateien, neu] { EntferneBaum(dateien, neu); });
  for (const Eintrag& eintrag : m_eintraege) {
    const fs::path ziel = neu / eintrag.relativ;
    const fs::path gezeigt = m_orte.programmOrdner / eintrag.relativ;
    if (eintrag.ordner)
      Pruefe(dateien.LegeOrdnerAn(ziel, eintrag.modus), kAnlegen, gezeigt);
    else
      KopiereDatei(dateien, m_quelle / eintrag.relativ, ziel, gezeigt, eintrag.modus);
  }
  // Comes after the medium's entries, because a file of the user's may lie in a folder that the
  // medium supplies.
  for (const Uebernahme& u : m_uebernahmen) Uebernimm(u, neu);
  // The mask can only be read by setting it, so it is put back at once. mkdtemp made the folder
  // with 0700, and chmod ignores the mask; taking it off by hand turns 0755 with mask 0027 into
  // 0750.
  const mode_t maske = ::umask(0);
  ::umask(maske);
  Pruefe(dateien.SetzeModus(neu, m_ordnerModus & ~static_cast<unsigned>(maske)), kAnlegen, m_orte.programmOrdner);

  // The command and the desktop entry, each beside its final name.
  bool befehlUmbenannt = false;
  // symlink refuses a name that exists, whereas a rename replaces it in one step; hence the detour
  // over a temporary name.
  const fs::path befehl = LegeNebenAn(
      m_orte.befehl, kAnlegen, [&](const fs::path& name) { return dateien.LegeVerweisAn(Programm(m_orte), name); });
  rueckbau.Nach([&dateien, &befehlUmbenannt, befehl] {
    if (!befehlUmbenannt) dateien.EntferneDatei(befehl);
  });
  int fd = -1;
  const fs::path eintrag =
      LegeNebenAn(m_orte.eintrag, kSchreiben, [&](const fs::path& name) { return dateien.LegeDateiAn(name, fd); });
  bool eintragUmbenannt = false;
  rueckbau.Nach([&dateien, &eintragUmbenannt, eintrag] {
    if (!eintragUmbenannt) dateien.EntferneDatei(eintrag);
  });
  {
    CDeskriptor datei(fd);
    const std::string text = DesktopEintrag(Programm(m_orte), Symbol(m_orte));
    Pruefe(dateien.Schreibe(datei.Get(), eintrag, text.data(), text.size()), kSchreiben, m_orte.eintrag);
    // Written to the disk before the rename below, so the final name does not show a half-written
    // entry.
    Pruefe(dateien.Schliesse(datei.Release(), eintrag, 0644), kSchreiben, m_orte.eintrag);
  }

  // The old program folder is put aside, the new one put in its place.
  fs::path beiseite;
  if (m_alteInstallation) {
    beiseite = daten / ".Turnora.alt-XXXXXX";
    // Creates an empty folder to reserve the name; renaming a folder onto an empty one replaces
    // it.
    Pruefe(dateien.LegeNeuenOrdnerAn(beiseite), kErsetzen, m_orte.programmOrdner);
    // Harmless once the old folder is back, as the name is then gone. If the old folder still lies
    // there with its content, rmdir refuses and the content stays.
    rueckbau.Nach([&dateien, beiseite] { dateien.EntferneOrdner(beiseite); });
    Pruefe(dateien.BenenneUm(m_orte.programmOrdner, beiseite), kErsetzen, m_orte.programmOrdner);
    rueckbau.Nach([this, &dateien, beiseite] {
      // The user must learn where the old folder lies if it cannot be put back; Ausfuehren reads
      // this path for its message.
      if (dateien.BenenneUm(beiseite, m_orte.programmOrdner) != 0) m_nichtZurueck = beiseite;
    });
  }
  Pruefe(dateien.BenenneUm(neu, m_orte.programmOrdner), kErsetzen, m_orte.programmOrdner);
  // Runs before the step that puts the old folder back and clears the place for it.
  rueckbau.Nach([this, &dateien, neu] { dateien.BenenneUm(m_orte.programmOrdner, neu); });

  Pruefe(dateien.BenenneUm(befehl, m_orte.befehl), kAnlegen, m_orte.befehl);
  befehlUmbenannt = true;
  // A command that existed already had the same target, so replacing it changed nothing that needs
  // undoing.
  if (!m_befehlVorhanden) rueckbau.Nach([this, &dateien] { dateien.EntferneDatei(m_orte.befehl); });
  // The last step that can fail the installation, so its own rename needs no undo step. If it
  // fails, an earlier entry is still in place.
  Pruefe(dateien.BenenneUm(eintrag, m_orte.eintrag), kSchreiben, m_orte.eintrag);
  eintragUmbenannt = true;
  // From here on the new installation stands. Trouble with removing the old folder leads only to a
  // note, not to a return to the old state.
  rueckbau.Fertig();

  if (m_alteInstallation && EntferneBaum(dateien, beiseite) != 0)
    return "\nDer bisherige Programmordner konnte nicht ganz entfernt werden; er liegt unter " + Zitat(beiseite) + ".";
  return {};
}

// Turns failures into a result with a text for the user. The first three calls write nothing and
// depend on each other in this order.
CInstallationsErgebnis CInstallation::Ausfuehren() {
  std::string hinweis;
  try {
    PruefeQuelle();
    PruefeZiele();
    PruefeOrdner();
    hinweis = Installiere();
  } catch (const CFehler& fehler) {
    // Already set at this point, because the undo steps ran while the exception left Installiere.
    if (!m_nichtZurueck.empty())
      return {false, kKopf + fehler.text +
                         "\nDer bisherige Programmordner konnte nicht an seinen Platz zur\xC3\xBC"
                         "ckgelegt werden; er liegt unter " +
                         Zitat(m_nichtZurueck) + "."};
    return {false, kKopf + fehler.text};
  } catch (const std::exception& fehler) {
    return {false, std::string(kKopf) + "Unerwarteter Fehler: " + fehler.what()};
  }
  // Each path on a line of its own, so that a narrow message box breaks
  // the lines before it, not within it.
  return {true, "Turnora wurde installiert.\nProgrammordner:\n" + Zitat(m_orte.programmOrdner) +
                    "\nSie starten Turnora \xC3\xBC"
                    "ber das Anwendungsmen\xC3\xBC oder mit dem Befehl\n" +
                    Zitat(m_orte.befehl) + "." + hinweis};
}

CInstallationsErgebnis InstalliereVomMedium(const fs::path& setupProgramm, const char* home, const char* xdgDataHome) {
  // A relative path would make the source depend on the current folder. From /medium/install/Setup
  // two steps up lead to /medium, and the files are taken from /medium/bin.
  if (!setupProgramm.is_absolute())
    return {false, std::string(kKopf) + "Der Ordner des Installationsprogramms ist nicht bekannt."};
  const std::optional<CInstallationsOrte> orte = CInstallationsOrte::AusUmgebung(home, xdgDataHome);
  if (!orte) return {false, std::string(kKopf) + "Der pers\xC3\xB6nliche Ordner ist nicht bekannt (HOME)."};
  // install/Setup lies beside bin/ on the medium.
  return CInstallation(setupProgramm.parent_path().parent_path() / "bin", *orte).Ausfuehren();
}
