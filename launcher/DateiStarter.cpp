/*
 * Starts programs and opens documents below one folder, and turns failures into results whose text
 * goes to a message box. A program's start is judged by the spawn alone. A document goes to an
 * opener program, which can report a failure only through its exit status, so it is kept in a list
 * until it ends or its deadline passes. ReapChildren has to be called repeatedly for such late
 * failures to be shown.
 */
#include "DateiStarter.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

#include "LauncherPromptService.h"
#include "ProzessStarter.h"

namespace {

// Follows symbolic links, so a link to a folder counts; any stat error counts as no folder.
bool IsDirectory(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

// A missing file is "file not found" when its folder exists, else "path not found".
int CodeForMissing(const std::string& fullPath) {
  return IsDirectory(CDateiStarter::FolderOf(fullPath)) ? kStartFileNotFound : kStartPathNotFound;
}

// Looks at the file system again for ENOENT only, so the answer reflects the state after the
// failed call.
int CodeForError(int error, const std::string& fullPath) {
  switch (error) {
    case ENOENT:
      // The file is there, but what runs it (interpreter, loader) is not.
      return Exists(fullPath) ? kStartUnspecified : CodeForMissing(fullPath);
    case ENOTDIR:
      return kStartPathNotFound;
    case EACCES:
    case EPERM:
      return kStartAccessDenied;
    case ENOMEM:
      return kStartOutOfMemory;
    case ETXTBSY:
      return kStartSharingViolation;
    case ELIBACC:
    case ELIBBAD:
      return kStartDllNotFound;
    default:
      return kStartUnspecified;
  }
}

CStartErgebnis Failure(int error, int code) {
  CStartErgebnis result;
  result.ok = false;
  result.lastError = error;
  result.resultCode = code;
  return result;
}

}  // namespace

// The spawner and the prompts are held by reference and must outlive this object.
CDateiStarter::CDateiStarter(std::string folder, CProzessStarter& spawner, CLauncherPromptService& prompts,
                             std::string opener, std::chrono::milliseconds openerWait)
    : m_folder(std::move(folder)),
      m_spawner(spawner),
      m_prompts(prompts),
      m_opener(std::move(opener)),
      m_openerWait(openerWait) {}

std::string CDateiStarter::OwnExecutablePath() {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) return {};
    // readlink neither terminates the text nor reports truncation, so a completely filled buffer
    // counts as cut off: a path of 256 bytes is read again with 512.
    if (static_cast<std::size_t>(n) < buffer.size()) return std::string(buffer.data(), static_cast<std::size_t>(n));
    buffer.resize(buffer.size() * 2);
  }
}

// Keeps the trailing slash: "/a/b.txt" gives "/a/". A path without a slash gives an empty string,
// which Start refuses as a folder.
std::string CDateiStarter::FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

CStartErgebnis CDateiStarter::Start(const std::string& relativePath, Art art) {
  // Without an absolute folder the file would be looked up relative to
  // wherever the launcher was started from.
  if (m_folder.empty() || m_folder.front() != '/') return Failure(ENOENT, kStartPathNotFound);

  // Plain concatenation, so the folder must end in a slash, as the results of FolderOf do.
  const std::string fullPath = m_folder + relativePath;
  return art == Art::Programm ? StartProgram(fullPath) : OpenDocument(fullPath);
}

CStartErgebnis CDateiStarter::StartProgram(const std::string& fullPath) {
  const int error = m_spawner.Spawn(fullPath, {fullPath}, m_folder, false, nullptr);
  if (error == 0) return {};
  return Failure(error, CodeForError(error, fullPath));
}

CStartErgebnis CDateiStarter::OpenDocument(const std::string& fullPath) {
  struct stat st;
  if (::stat(fullPath.c_str(), &st) != 0) {
    // Saved first, because CodeForError may call stat itself and overwrite errno.
    const int error = errno;
    return Failure(error, CodeForError(error, fullPath));
  }

  int id = 0;
  // The id is what later ties an exit status to this opener.
  const int error = m_spawner.Spawn(m_opener, {m_opener, fullPath}, m_folder, true, &id);
  if (error == 0) {
    m_openers.push_back({id, std::chrono::steady_clock::now() + m_openerWait});
    return {};
  }
  // No program to open documents with.
  if (error == ENOENT) return Failure(error, kStartNoAssociation);
  // The document was found above, so an ENOENT from the spawn is put down to the opener.
  return Failure(error, CodeForError(error, fullPath));
}

// For a document, true means only that the opener was started; its own failure appears later
// through ReapChildren.
bool CDateiStarter::LaunchFile(const std::string& relativePath, Art art) {
  const CStartErgebnis result = Start(relativePath, art);
  if (result.ok) return true;
  m_prompts.MessageBox(result.Meldung());
  return false;
}

// Here lastError carries the opener's exit status, not an errno value.
CStartErgebnis CDateiStarter::OpenerResult(int exitStatus) {
  switch (exitStatus) {
    case 0:
      return {};
    case 2:
      return Failure(exitStatus, kStartFileNotFound);
    case 3:
    case 4:
      return Failure(exitStatus, kStartNoAssociation);
    case 5:
      return Failure(exitStatus, kStartAccessDenied);
    default:
      return Failure(exitStatus, kStartUnspecified);
  }
}

std::vector<CStartErgebnis> CDateiStarter::TakeOpenerFailures() {
  const auto now = std::chrono::steady_clock::now();
  std::vector<CStartErgebnis> failures;
  std::erase_if(m_openers, [&](const AwaitedOpener& opener) {
    // Asked before the deadline is checked, so an opener that failed late but before this call is
    // still reported.
    if (const std::optional<int> status = m_spawner.TakeExitStatus(opener.id)) {
      const CStartErgebnis result = OpenerResult(*status);
      if (!result.ok) failures.push_back(result);
      return true;
    }
    if (now < opener.deadline) return false;
    // Out of time: the opener is dropped from the list without a message, whatever its exit status
    // turns out to be.
    m_spawner.Unwatch(opener.id);
    return true;
  });
  return failures;
}

std::size_t CDateiStarter::ReapChildren() {
  // The awaited list is settled before any message box runs its own event
  // loop, in which this may be called again.
  for (const CStartErgebnis& failure : TakeOpenerFailures()) m_prompts.MessageBox(failure.Meldung());
  // The count comes from the spawner and says nothing about the failures shown.
  return m_spawner.ReapChildren();
}
