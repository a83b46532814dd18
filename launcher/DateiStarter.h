// The launcher's starter: runs the medium's programs and opens its documents.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "StartErgebnis.h"

class CLauncherPromptService;
class CProzessStarter;

// Starts the files of the distribution medium by their paths relative to the
// launcher's folder: programs are run, documents are opened with the desktop's
// default application. Every started program runs in the launcher's folder.
// The opener's result is awaited for a while without blocking: ReapChildren
// reports an opener that failed within that wait.
class CDateiStarter {
 public:
  enum class Art {
    Programm,
    Dokument,
  };

  static constexpr const char* kSetupPath = "install/Setup";
  static constexpr const char* kProgramPath = "bin/Turnora";
  static constexpr const char* kConditionsPath = "bin/lizenz.rtf";
  static constexpr const char* kDefaultOpener = "xdg-open";
  // An opener that has not ended by then has handed the document over.
  static constexpr std::chrono::milliseconds kDefaultOpenerWait{10000};

  // `folder` is the launcher's folder with its trailing "/".
  CDateiStarter(std::string folder, CProzessStarter& spawner, CLauncherPromptService& prompts,
                std::string opener = kDefaultOpener, std::chrono::milliseconds openerWait = kDefaultOpenerWait);

  // Full path of the running executable, or "" when it cannot be found.
  static std::string OwnExecutablePath();
  // The path cut after its last "/" ("" when there is none).
  static std::string FolderOf(const std::string& path);

  const std::string& Folder() const { return m_folder; }

  // Starts the file without reporting a failure. A document counts as
  // started once its opener runs; the opener's own result comes later.
  CStartErgebnis Start(const std::string& relativePath, Art art);
  // Starts the file; a failure is shown as a message. True when it started.
  bool LaunchFile(const std::string& relativePath, Art art);

  // Collects started programs that have ended and shows the message of
  // every opener that ended with a failure within its wait.
  std::size_t ReapChildren();
  // How many openers' results are still awaited.
  std::size_t AwaitedOpeners() const { return m_openers.size(); }

  // What an opener's exit status (xdg-open's: 1 syntax, 2 file missing,
  // 3 no program for it, 4 opening failed, 5 not readable) means.
  static CStartErgebnis OpenerResult(int exitStatus);

 private:
  struct AwaitedOpener {
    int id;
    std::chrono::steady_clock::time_point deadline;
  };

  CStartErgebnis StartProgram(const std::string& fullPath);
  CStartErgebnis OpenDocument(const std::string& fullPath);
  std::vector<CStartErgebnis> TakeOpenerFailures();

  std::string m_folder;
  CProzessStarter& m_spawner;
  CLauncherPromptService& m_prompts;
  std::string m_opener;
  std::chrono::milliseconds m_openerWait;
  std::vector<AwaitedOpener> m_openers;
};
