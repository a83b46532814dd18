// The launcher's commands on the distribution medium that `cmake --install`
// lays out (made by the LumbrixMediumLayout fixture).
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "DateiStarter.h"
#include "LauncherTestSupport.h"
#include "PosixProzessStarter.h"

namespace {

namespace fs = std::filesystem;

const fs::path kMedium = TURNORA_TEST_MEDIUM;
const fs::path kBuildBin = TURNORA_BUILD_BIN;

std::string Lies(const fs::path& pfad) {
  std::ifstream in(pfad, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool IstAusfuehrbar(const fs::path& pfad) { return fs::is_regular_file(pfad) && ::access(pfad.c_str(), X_OK) == 0; }

// Sets (or with nullptr removes) an environment variable for the programs
// started while it lives.
class Umgebung {
 public:
  Umgebung(const char* name, const char* wert) : m_name(name) {
    // The old value is copied before setenv or unsetenv runs, because the pointer from getenv may
    // become invalid then. An empty m_alt means the variable was unset, which differs from set to
    // an empty text.
    if (const char* alt = std::getenv(name)) m_alt = alt;
    if (wert != nullptr)
      ::setenv(name, wert, 1);
    else
      ::unsetenv(name);
  }
  ~Umgebung() {
    if (m_alt)
      ::setenv(m_name.c_str(), m_alt->c_str(), 1);
    else
      ::unsetenv(m_name.c_str());
  }
  // A second copy would put the old value back twice, the later time perhaps over a newer setting.
  Umgebung(const Umgebung&) = delete;
  Umgebung& operator=(const Umgebung&) = delete;

 private:
  std::string m_name;
  std::optional<std::string> m_alt;
};

// This process's running child that executes `programm`, or 0.
pid_t KindMit(const fs::path& programm) {
  for (const fs::directory_entry& eintrag : fs::directory_iterator("/proc")) {
    const std::string name = eintrag.path().filename().string();
    // Only the folders of /proc whose names are all digits belong to processes.
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string stat = Lies(eintrag.path() / "stat");
    // The command name stands in parentheses and may hold blanks and parentheses itself, so the
    // fields are read from behind the last ')'. In "42 (a) b) S 7" that leaves " S 7": state S,
    // parent 7.
    const std::size_t klammer = stat.rfind(')');
    if (klammer == std::string::npos) continue;
    std::istringstream felder(stat.substr(klammer + 1));
    char zustand = 0;
    pid_t eltern = 0;
    felder >> zustand >> eltern;
    std::error_code fehler;
    // Processes come and go during the walk. The error code makes read_symlink give an empty path
    // instead of throwing when one has just ended. The exe link holds the resolved path, so
    // `programm` must be canonical to match.
    if (eltern == ::getpid() && zustand != 'Z' && fs::read_symlink(eintrag.path() / "exe", fehler) == programm)
      return static_cast<pid_t>(std::stoi(name));
  }
  return 0;
}

// A process that is gone has no stat file, so the text is empty and no ')' is found. One that
// ended but was not collected still has the file, with state 'Z' two places after the ')'.
bool LaeuftNoch(pid_t pid) {
  const std::string stat = Lies("/proc/" + std::to_string(pid) + "/stat");
  const std::size_t klammer = stat.rfind(')');
  return klammer != std::string::npos && klammer + 2 < stat.size() && stat[klammer + 2] != 'Z';
}

// A line of maps ends with the full path of the mapped file, so comparing line ends tells two
// libraries of the same name in different folders apart.
bool HatGeladen(pid_t pid, const fs::path& bibliothek) {
  std::istringstream karte(Lies("/proc/" + std::to_string(pid) + "/maps"));
  for (std::string zeile; std::getline(karte, zeile);) {
    if (zeile.size() > bibliothek.string().size() &&
        zeile.compare(zeile.size() - bibliothek.string().size(), std::string::npos, bibliothek.string()) == 0)
      return true;
  }
  return false;
}

// The condition is tried before the clock is looked at, so it runs at least once even when the
// time is already up.
template <class Fertig>
bool Warte(Fertig fertig, std::chrono::seconds hoechstens) {
  const auto ende = std::chrono::steady_clock::now() + hoechstens;
  for (;;) {
    if (fertig()) return true;
    if (std::chrono::steady_clock::now() >= ende) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

class MediumTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::is_directory(kMedium)) << kMedium << " is made by the ctest fixture LumbrixMediumLayout";
  }

  // Turnora runs from `programm` with the engine library beside it (not
  // the build's), keeps running, and is ended.
  void PruefeTurnoraLaeuft(const fs::path& programm) {
    // KindMit and HatGeladen compare with the resolved paths that /proc shows. canonical throws if
    // the program is not there.
    const fs::path echt = fs::canonical(programm);
    pid_t pid = 0;
    // The lambda leaves the child's id in `pid` for the steps below. The ASSERT also keeps `pid`
    // from being 0 at the kill further down, where 0 would signal the whole process group of the
    // test.
    ASSERT_TRUE(Warte([&] { return (pid = KindMit(echt)) != 0; }, std::chrono::seconds(20))) << echt;
    // The program can be found in /proc before the loader has mapped its libraries, so the library
    // gets a wait of its own.
    EXPECT_TRUE(
        Warte([&] { return HatGeladen(pid, echt.parent_path() / "libDravenkor.so"); }, std::chrono::seconds(20)))
        << "engine library beside " << echt;
    // This check has to follow the wait above: before the engine library is loaded, the absence of
    // the build's copy would show nothing.
    EXPECT_FALSE(HatGeladen(pid, fs::canonical(kBuildBin) / "libDravenkor.so"));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_TRUE(LaeuftNoch(pid)) << echt << " ended early";

    ::kill(pid, SIGTERM);
    // SIGTERM gets 15 seconds before SIGKILL follows. Waiting for a count of 0 also collects the
    // child, so no process remains that a later KindMit could find.
    if (!Warte([&] { return spawner.ReapChildren() == 0; }, std::chrono::seconds(15))) ::kill(pid, SIGKILL);
    EXPECT_TRUE(Warte([&] { return spawner.ReapChildren() == 0; }, std::chrono::seconds(15)));
  }

  // Runs the medium's Setup without a display (no message box) and gives
  // its exit status.
  int SetupOhneAnzeige() {
    Umgebung ohneX("DISPLAY", nullptr);
    Umgebung ohneWayland("WAYLAND_DISPLAY", nullptr);
    const std::string setup = (kMedium / CDateiStarter::kSetupPath).string();
    int id = 0;
    // The id asks the spawner to keep the exit status for TakeExitStatus. Without it there would
    // be nothing to wait for below.
    EXPECT_EQ(spawner.Spawn(setup, {setup}, kMedium.string(), false, &id), 0);
    std::optional<int> status;
    EXPECT_TRUE(Warte([&] { return (status = spawner.TakeExitStatus(id)).has_value(); }, std::chrono::seconds(60)));
    // -1 stands for "no status within 60 seconds" and equals neither EXIT_SUCCESS nor
    // EXIT_FAILURE, so it fails the comparison in either test that uses it.
    return status.value_or(-1);
  }

  // The order of these members matters. The folder must exist before the variables that point into
  // it are set, and the variables before anything is started. Destruction runs backwards, so the
  // folder goes last.
  TempFolder home;
  Umgebung m_home{"HOME", home.Path().c_str()};
  Umgebung m_daten{"XDG_DATA_HOME", nullptr};
  Umgebung m_konfiguration{"XDG_CONFIG_HOME", (home.Path() / ".config").c_str()};
  CPosixProzessStarter spawner;
  RecordingMessages messages;
  CDateiStarter starter{kMedium.string() + "/", spawner, messages};
};

TEST_F(MediumTest, LayoutHoldsTheLauncherTheSetupProgramAndTheProgramWithItsFiles) {
  EXPECT_TRUE(IstAusfuehrbar(kMedium / "Lumbrix"));
  EXPECT_TRUE(IstAusfuehrbar(kMedium / CDateiStarter::kSetupPath));
  EXPECT_TRUE(IstAusfuehrbar(kMedium / CDateiStarter::kProgramPath));
  EXPECT_TRUE(fs::is_regular_file(kMedium / "bin" / "libDravenkor.so"));
  for (const char* datei :
       {"lizenz.rtf", "Lumbrix.html", "AnlageTobrik.rtf", "Turnora.htb", "info001.txt", "info007.txt",
        "res/toolbar.png", "res/Startbild.png", "res/Zauberstab.png", "res/Turnora48.png"}) {
    // The file must be there before it is compared, because Lies gives an empty text for a missing
    // one and two missing files would count as equal.
    ASSERT_TRUE(fs::is_regular_file(kMedium / "bin" / datei)) << datei;
    EXPECT_EQ(Lies(kMedium / "bin" / datei), Lies(kBuildBin / datei)) << datei;
  }
}

TEST_F(MediumTest, TurnoraStartsFromTheMediumWithItsOwnEngineLibrary) {
  ASSERT_TRUE(starter.LaunchFile(CDateiStarter::kProgramPath, CDateiStarter::Art::Programm));
  PruefeTurnoraLaeuft(kMedium / CDateiStarter::kProgramPath);
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(MediumTest, SetupInstallsForTheUserAndTheInstalledCopyStarts) {
  {
    // Without a desktop the setup program reports on its terminal only.
    Umgebung ohneX("DISPLAY", nullptr);
    Umgebung ohneWayland("WAYLAND_DISPLAY", nullptr);
    ASSERT_TRUE(starter.LaunchFile(CDateiStarter::kSetupPath, CDateiStarter::Art::Programm));
    // Setup must have ended before its files are checked. The end of the block then puts the
    // display variables back, which the installed Turnora inherits when it is started further
    // down.
    ASSERT_TRUE(Warte([&] { return starter.ReapChildren() == 0; }, std::chrono::seconds(60)));
  }
  const fs::path programmOrdner = home.Path() / ".local" / "share" / "Turnora";
  const fs::path befehl = home.Path() / ".local" / "bin" / "Turnora";
  // The walk follows the medium, so it finds what is missing or different in the installed folder,
  // but not what is there in addition.
  for (const fs::directory_entry& datei : fs::recursive_directory_iterator(kMedium / "bin")) {
    const fs::path teil = fs::relative(datei.path(), kMedium / "bin");
    if (datei.is_regular_file())
      EXPECT_EQ(Lies(programmOrdner / teil), Lies(datei.path())) << teil;
    else
      EXPECT_TRUE(fs::is_directory(programmOrdner / teil)) << teil;
  }
  EXPECT_EQ(fs::read_symlink(befehl), programmOrdner / "Turnora");
  const std::string eintrag = Lies(home.Path() / ".local" / "share" / "applications" / "Turnora.desktop");
  // The line breaks on both sides make this match a whole line and not a part of a longer one.
  EXPECT_NE(eintrag.find("\nExec=\"" + (programmOrdner / "Turnora").string() + "\"\n"), std::string::npos) << eintrag;

  // Installing again replaces its own files and succeeds.
  EXPECT_EQ(SetupOhneAnzeige(), EXIT_SUCCESS);

  // The command starts the installed copy, which uses its own engine library.
  ASSERT_EQ(spawner.Spawn(befehl.string(), {befehl.string()}, home.Path().string(), false, nullptr), 0);
  PruefeTurnoraLaeuft(programmOrdner / "Turnora");
}

TEST_F(MediumTest, SetupEndsWithAFailureWhenItMustNotReplaceAFile) {
  const fs::path befehl = home.Path() / ".local" / "bin" / "Turnora";
  fs::create_directories(befehl.parent_path());
  // The temporary stream is closed at the end of this statement, so the text is in the file before
  // Setup looks at it.
  std::ofstream(befehl) << "mein eigenes Turnora\n";

  EXPECT_EQ(SetupOhneAnzeige(), EXIT_FAILURE);
  EXPECT_EQ(Lies(befehl), "mein eigenes Turnora\n");
  // Setup must notice the foreign command before it puts the program folder in place, or half an
  // installation would stay behind.
  EXPECT_FALSE(fs::exists(home.Path() / ".local" / "share" / "Turnora"));
}

}  // namespace
