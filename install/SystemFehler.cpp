/*
 * Turns an errno value into a complete German sentence through one switch that keeps no state.
 * Values that mean the same to the user share a text, such as EACCES and EPERM, and an unlisted
 * value still gives a sentence.
 */
#include "SystemFehler.h"

#include <cerrno>
#include <cstring>

std::string SystemFehlerText(int fehler) {
  switch (fehler) {
    case ENOSPC:
      return "Der Datentr\xC3\xA4ger ist voll.";
    case EDQUOT:
      return "Der zugeteilte Speicherplatz ist ersch\xC3\xB6pft.";
    case EFBIG:
      return "Die Datei ist zu gro\xC3\x9F.";
    case EACCES:
    case EPERM:
      return "Zugriff verweigert.";
    case EROFS:
      return "Der Datentr\xC3\xA4ger ist schreibgesch\xC3\xBCtzt.";
    case ENOENT:
      return "Datei oder Ordner nicht gefunden.";
    case ENOTDIR:
      return "Ein Teil des Pfades ist kein Ordner.";
    case EISDIR:
      return "Dort steht ein Ordner.";
    case EEXIST:
      return "Dort steht bereits eine Datei.";
    case ENOTEMPTY:
      return "Der Ordner ist nicht leer.";
    case ENAMETOOLONG:
      return "Der Name ist f\xC3\xBCr das Dateisystem zu lang.";
    case ELOOP:
      return "Zu viele symbolische Verkn\xC3\xBCpfungen hintereinander.";
    case EMLINK:
      // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
      // \xB6 and the "c" would be read as one escape, \xB6c, too large for a char.
      return "Die H\xC3\xB6"
             "chstzahl an Verkn\xC3\xBCpfungen oder Unterordnern ist erreicht.";
    case EXDEV:
      return "Quelle und Ziel liegen auf verschiedenen Dateisystemen.";
    case EBUSY:
      return "Die Datei oder der Ordner wird gerade verwendet.";
    case ETXTBSY:
      return "Das Programm wird gerade ausgef\xC3\xBChrt.";
    case EIO:
      return "Ein-/Ausgabefehler: Der Datentr\xC3\xA4ger konnte nicht gelesen oder beschrieben werden.";
    case ENOMEM:
      return "Nicht genug Arbeitsspeicher.";
    case EMFILE:
    case ENFILE:
      return "Zu viele offene Dateien.";
    case EINVAL:
      return "Das Dateisystem unterst\xC3\xBCtzt diesen Vorgang oder Namen nicht.";
    // On Linux EOPNOTSUPP has the same value, so a case of its own would be a duplicate label.
    case ENOTSUP:
      return "Das Dateisystem unterst\xC3\xBCtzt diesen Vorgang nicht.";
    case ESTALE:
    case ENOTCONN:
      return "Die Verbindung zum Netzlaufwerk ist unterbrochen.";
    case EINTR:
      return "Der Vorgang wurde unterbrochen.";
    // The number stays in the text so that a rare error can still be identified: 33 gives
    // "Unerwarteter Systemfehler 33 (", then the system's own wording and ").".
    default:
      return "Unerwarteter Systemfehler " + std::to_string(fehler) + " (" + std::strerror(fehler) + ").";
  }
}
