#include "DateiStarter.h"

#include "MeldungsDienst.h"
#include "ProzessStarter.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>
#include <vector>

namespace {

bool IsDirectory(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// A missing file is "file not found" when its folder exists, else "path not found".
int CodeForMissing(const std::string& fullPath)
{
    return IsDirectory(CDateiStarter::FolderOf(fullPath)) ? kStartFileNotFound : kStartPathNotFound;
}

int CodeForError(int error, const std::string& fullPath)
{
    switch (error)
    {
    case ENOENT:
        // The file is there, but what runs it (interpreter, loader) is not.
        return Exists(fullPath) ? kStartUnspecified : CodeForMissing(fullPath);
    case ENOTDIR: return kStartPathNotFound;
    case EACCES:
    case EPERM: return kStartAccessDenied;
    case ENOMEM: return kStartOutOfMemory;
    case ETXTBSY: return kStartSharingViolation;
    case ELIBACC:
    case ELIBBAD: return kStartDllNotFound;
    default: return kStartUnspecified;
    }
}

CStartErgebnis Failure(int error, int code)
{
    CStartErgebnis result;
    result.ok = false;
    result.lastError = error;
    result.resultCode = code;
    return result;
}

} // namespace

CDateiStarter::CDateiStarter(std::string folder, CProzessStarter& spawner, CMeldungsDienst& meldungen,
                             std::string opener)
    : m_folder(std::move(folder))
    , m_spawner(spawner)
    , m_meldungen(meldungen)
    , m_opener(std::move(opener))
{
}

std::string CDateiStarter::OwnExecutablePath()
{
    std::vector<char> buffer(256);
    for (;;)
    {
        const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0)
            return {};
        if (static_cast<std::size_t>(n) < buffer.size())
            return std::string(buffer.data(), static_cast<std::size_t>(n));
        buffer.resize(buffer.size() * 2);
    }
}

std::string CDateiStarter::FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

CStartErgebnis CDateiStarter::Start(const std::string& relativePath, Art art)
{
    // Without an absolute folder the file would be looked up relative to
    // wherever the launcher was started from.
    if (m_folder.empty() || m_folder.front() != '/')
        return Failure(ENOENT, kStartPathNotFound);

    const std::string fullPath = m_folder + relativePath;
    return art == Art::Programm ? StartProgram(fullPath) : OpenDocument(fullPath);
}

CStartErgebnis CDateiStarter::StartProgram(const std::string& fullPath)
{
    const int error = m_spawner.Spawn(fullPath, {fullPath}, m_folder, false);
    if (error == 0)
        return {};
    return Failure(error, CodeForError(error, fullPath));
}

CStartErgebnis CDateiStarter::OpenDocument(const std::string& fullPath)
{
    struct stat st;
    if (::stat(fullPath.c_str(), &st) != 0)
    {
        const int error = errno;
        return Failure(error, CodeForError(error, fullPath));
    }

    const int error = m_spawner.Spawn(m_opener, {m_opener, fullPath}, m_folder, true);
    if (error == 0)
        return {};
    // No program to open documents with.
    if (error == ENOENT)
        return Failure(error, kStartNoAssociation);
    return Failure(error, CodeForError(error, fullPath));
}

bool CDateiStarter::LaunchFile(const std::string& relativePath, Art art)
{
    const CStartErgebnis result = Start(relativePath, art);
    if (result.ok)
        return true;
    m_meldungen.ShowMessage(result.Meldung());
    return false;
}

std::size_t CDateiStarter::ReapChildren()
{
    return m_spawner.ReapChildren();
}
