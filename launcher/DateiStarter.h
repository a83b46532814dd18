#pragma once

#include "StartErgebnis.h"

#include <cstddef>
#include <string>

class CMeldungsDienst;
class CProzessStarter;

// Starts the files of the distribution medium by their paths relative to the
// launcher's folder: programs are run, documents are opened with the desktop's
// default application. Every started program runs in the launcher's folder.
class CDateiStarter
{
public:
    enum class Art
    {
        Programm,
        Dokument,
    };

    static constexpr const char* kSetupPath = "install/Setup";
    static constexpr const char* kProgramPath = "bin/Turnora";
    static constexpr const char* kConditionsPath = "bin/lizenz.rtf";
    static constexpr const char* kDefaultOpener = "xdg-open";

    // `folder` is the launcher's folder with its trailing "/".
    CDateiStarter(std::string folder, CProzessStarter& spawner, CMeldungsDienst& meldungen,
                  std::string opener = kDefaultOpener);

    // Full path of the running executable, or "" when it cannot be found.
    static std::string OwnExecutablePath();
    // The path cut after its last "/" ("" when there is none).
    static std::string FolderOf(const std::string& path);

    const std::string& Folder() const { return m_folder; }

    // Starts the file without reporting a failure.
    CStartErgebnis Start(const std::string& relativePath, Art art);
    // Starts the file; a failure is shown as a message. True when it started.
    bool LaunchFile(const std::string& relativePath, Art art);

    // Collects started programs that have ended.
    std::size_t ReapChildren();

private:
    CStartErgebnis StartProgram(const std::string& fullPath);
    CStartErgebnis OpenDocument(const std::string& fullPath);

    std::string m_folder;
    CProzessStarter& m_spawner;
    CMeldungsDienst& m_meldungen;
    std::string m_opener;
};
