/*
 * Each step asks Vorher first, then makes its POSIX call and reports 0 or an errno value. Steps
 * with two paths ask Vorher about the entry that is to appear, not the one it comes from. A
 * descriptor goes from an opening step to Lies or Schreibe, and a written file ends with
 * Schliesse.
 */
#include "Dateisystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace fs = std::filesystem;

namespace {

// errno is read at once, before another library call can change it. A descriptor from open is 0 or
// more and so counts as success.
int Ergebnis(int rueckgabe) { return rueckgabe < 0 ? errno : 0; }

}  // namespace

int CDateisystem::Vorher(const fs::path&) { return 0; }

int CDateisystem::OeffneLesend(const fs::path& pfad, int& fd) {
  fd = -1;
  if (const int fehler = Vorher(pfad)) return fehler;
  fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
  return Ergebnis(fd);
}

int CDateisystem::Lies(int fd, const fs::path& pfad, char* puffer, std::size_t laenge, std::size_t& gelesen) {
  gelesen = 0;
  if (const int fehler = Vorher(pfad)) return fehler;
  for (;;) {
    const ssize_t n = ::read(fd, puffer, laenge);
    if (n >= 0) {
      gelesen = static_cast<std::size_t>(n);
      return 0;
    }
    // A signal that interrupts the read before any data came is no failure; the read is repeated.
    if (errno != EINTR) return errno;
  }
}

int CDateisystem::LegeDateiAn(const fs::path& pfad, int& fd) {
  fd = -1;
  if (const int fehler = Vorher(pfad)) return fehler;
  // With O_EXCL an entry already there, even a dangling link, gives EEXIST, so a caller can try
  // another name.
  fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  return Ergebnis(fd);
}

int CDateisystem::Schreibe(int fd, const fs::path& pfad, const char* daten, std::size_t laenge) {
  if (const int fehler = Vorher(pfad)) return fehler;
  // write may take fewer bytes than offered: if it takes 4096 of 65536, the loop goes on with the
  // other 61440.
  while (laenge > 0) {
    const ssize_t n = ::write(fd, daten, laenge);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    daten += n;
    laenge -= static_cast<std::size_t>(n);
  }
  return 0;
}

int CDateisystem::Schliesse(int fd, const fs::path& pfad, unsigned modus) {
  // A failure skips the later steps but not close, and the first failure is the one reported.
  int fehler = Vorher(pfad);
  if (fehler == 0 && ::fchmod(fd, static_cast<mode_t>(modus)) != 0) fehler = errno;
  if (fehler == 0 && ::fsync(fd) != 0) fehler = errno;
  if (::close(fd) != 0 && fehler == 0) fehler = errno;
  return fehler;
}

int CDateisystem::LegeOrdnerAn(const fs::path& pfad, unsigned modus) {
  if (const int fehler = Vorher(pfad)) return fehler;
  return Ergebnis(::mkdir(pfad.c_str(), static_cast<mode_t>(modus)));
}

int CDateisystem::SetzeModus(const fs::path& pfad, unsigned modus) {
  if (const int fehler = Vorher(pfad)) return fehler;
  return Ergebnis(::chmod(pfad.c_str(), static_cast<mode_t>(modus)));
}

int CDateisystem::LegeNeuenOrdnerAn(fs::path& muster) {
  if (const int fehler = Vorher(muster)) return fehler;
  std::string name = muster.string();
  // mkdtemp writes the name into its buffer, hence the copy; on failure `muster` stays as it was.
  if (::mkdtemp(name.data()) == nullptr) return errno;
  muster = name;
  return 0;
}

int CDateisystem::LegeVerweisAn(const fs::path& inhalt, const fs::path& verweis) {
  if (const int fehler = Vorher(verweis)) return fehler;
  return Ergebnis(::symlink(inhalt.c_str(), verweis.c_str()));
}

int CDateisystem::LegeHartenVerweisAn(const fs::path& datei, const fs::path& verweis) {
  if (const int fehler = Vorher(verweis)) return fehler;
  return Ergebnis(::link(datei.c_str(), verweis.c_str()));
}

int CDateisystem::BenenneUm(const fs::path& von, const fs::path& nach) {
  if (const int fehler = Vorher(nach)) return fehler;
  return Ergebnis(::rename(von.c_str(), nach.c_str()));
}

int CDateisystem::EntferneDatei(const fs::path& pfad) {
  if (const int fehler = Vorher(pfad)) return fehler;
  return Ergebnis(::unlink(pfad.c_str()));
}

int CDateisystem::EntferneOrdner(const fs::path& pfad) {
  if (const int fehler = Vorher(pfad)) return fehler;
  return Ergebnis(::rmdir(pfad.c_str()));
}

int CDateisystem::PruefeSchreibrecht(const fs::path& ordner) {
  if (const int fehler = Vorher(ordner)) return fehler;
  return Ergebnis(::faccessat(AT_FDCWD, ordner.c_str(), W_OK | X_OK, AT_EACCESS));
}
