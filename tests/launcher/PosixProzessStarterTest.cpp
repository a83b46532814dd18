/*
 * Starts real shell scripts through CPosixProzessStarter, alone and under CDateiStarter, and
 * checks what they receive, which errors come back and whether ended children are collected. The
 * fixture lays out a temporary folder with bin and install, and its starter shares one spawner and
 * one message recorder with the starters that tests make for themselves. Nothing is collected in
 * the background: exit statuses and late messages arrive only while a test polls ReapChildren or
 * TakeExitStatus, so the waiting loops here all have deadlines. A test must wait for its children
 * before its own starters go out of scope.
 */
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "DateiStarter.h"
#include "LauncherTestSupport.h"
#include "PosixProzessStarter.h"

namespace {

namespace fs = std::filesystem;

// The stream is closed before the function returns. That matters for scripts, because the system
// refuses to run a file that is still open for writing.
void WriteFile(const fs::path& path, const std::string& content, fs::perms perms) {
  {
    std::ofstream out(path, std::ios::binary);
    out << content;
  }
  fs::permissions(path, perms);
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// These are the modes 0700 and 0600, set after writing, so the umask has no say in them.
constexpr fs::perms kExecutable = fs::perms::owner_all;
constexpr fs::perms kNotExecutable = fs::perms::owner_read | fs::perms::owner_write;

// Real starts of small scripts in a temporary folder laid out like the medium.
class RealStartTest : public ::testing::Test {
 protected:
  // Both folders exist from the start, so a missing program is reported as a missing file.
  // StartErrorsOfRealFiles removes one of them to get the other answer.
  RealStartTest() {
    fs::create_directory(folder.Path() / "bin");
    fs::create_directory(folder.Path() / "install");
  }

  // Children are collected while the members still exist. `folder` is declared first and destroyed
  // last, so no script loses its folder while it runs.
  ~RealStartTest() override { WaitForChildren({&starter}); }

  // A script that writes its working directory, $0 and its arguments to `out`.
  std::string Recorder(const fs::path& out) const {
    // The script writes to a .tmp file and renames it, so `out` is either absent or complete. pwd
    // -P prints the folder with links resolved, which is why the tests compare it with the
    // canonical path.
    return "#!/bin/sh\n{ pwd -P; echo \"$0\"; echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > '" +
           out.string() + ".tmp' && mv '" + out.string() + ".tmp' '" + out.string() + "'\n";
  }

  // Lets the starters collect their programs, as the dialog's timer does.
  void WaitForChildren(std::initializer_list<CDateiStarter*> starters) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
      std::size_t running = 0;
      for (CDateiStarter* s : starters) running = s->ReapChildren();
      if (running == 0 || std::chrono::steady_clock::now() >= deadline) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The loop ends on the count that the last starter gave or at the deadline. The spawner's own
    // count then shows whether a child is left.
    EXPECT_EQ(spawner.ReapChildren(), 0u);
  }

  std::string Canonical() const { return fs::canonical(folder.Path()).string(); }

  TempFolder folder;
  CPosixProzessStarter spawner;
  RecordingMessages messages;
  CDateiStarter starter{folder.WithSlash(), spawner, messages};
};

TEST_F(RealStartTest, ProgramsRunInTheLaunchersFolderWithNoArguments) {
  const fs::path out = folder.Path() / "setup.out";
  WriteFile(folder.Path() / "install" / "Setup", Recorder(out), kExecutable);

  ASSERT_TRUE(starter.LaunchFile(CDateiStarter::kSetupPath, CDateiStarter::Art::Programm));
  WaitForChildren({&starter});

  // The three lines are the working folder, $0 as it was passed, and the number of arguments, 0.
  // No argument lines follow.
  EXPECT_EQ(ReadFile(out), Canonical() + "\n" + folder.WithSlash() + "install/Setup\n0\n");
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(RealStartTest, DocumentIsHandedToTheOpenerAsOneArgument) {
  const fs::path out = folder.Path() / "opener.out";
  const fs::path opener = folder.Path() / "opener";
  WriteFile(opener, Recorder(out), kExecutable);
  // Blanks and shell characters in the folder reach the opener unchanged.
  const fs::path odd = folder.Path() / "CD $(echo x); Turnora";
  fs::create_directories(odd / "bin");
  std::ofstream(odd / "bin" / "lizenz.rtf") << "{\\rtf1 Lizenz}";

  // This starter has its own base folder and opener but shares the fixture's spawner and messages,
  // so it must be polled itself below.
  CDateiStarter oddStarter(odd.string() + "/", spawner, messages, opener.string());
  ASSERT_TRUE(oddStarter.LaunchFile(CDateiStarter::kConditionsPath, CDateiStarter::Art::Dokument));
  WaitForChildren({&oddStarter});

  // Only the first line is a resolved path. The opener and the document appear exactly as the
  // starter put them together, and the count 1 shows that the blanks in the folder did not split
  // the argument.
  EXPECT_EQ(ReadFile(out),
            fs::canonical(odd).string() + "\n" + opener.string() + "\n1\n" + odd.string() + "/bin/lizenz.rtf\n");
  EXPECT_FALSE(fs::exists(folder.Path() / "x"));
}

// The cases build on one another: each changes the folder that the last one left. `install` is
// removed and then becomes a file, and bin/Turnora is in turn a plain file, a folder, a text and a
// script. Moving a case means setting up its folder anew.
TEST_F(RealStartTest, StartErrorsOfRealFiles) {
  // Missing file, missing folder.
  CStartErgebnis result = starter.Start(CDateiStarter::kProgramPath, CDateiStarter::Art::Programm);
  EXPECT_EQ(result.lastError, ENOENT);
  EXPECT_EQ(result.resultCode, kStartFileNotFound);

  // The system gives ENOENT here as in the case above. The result code differs only because the
  // folder itself is gone now.
  fs::remove(folder.Path() / "install");
  result = starter.Start(CDateiStarter::kSetupPath, CDateiStarter::Art::Programm);
  EXPECT_EQ(result.lastError, ENOENT);
  EXPECT_EQ(result.resultCode, kStartPathNotFound);

  // A file where a folder belongs.
  WriteFile(folder.Path() / "install", "", kNotExecutable);
  result = starter.Start(CDateiStarter::kSetupPath, CDateiStarter::Art::Programm);
  EXPECT_EQ(result.lastError, ENOTDIR);
  EXPECT_EQ(result.resultCode, kStartPathNotFound);

  // Not executable, and a folder in place of the program.
  WriteFile(folder.Path() / "bin" / "Turnora", "#!/bin/sh\nexit 0\n", kNotExecutable);
  result = starter.Start(CDateiStarter::kProgramPath, CDateiStarter::Art::Programm);
  // Without a single execute bit the start is refused for every user, root included, so this holds
  // under any account.
  EXPECT_EQ(result.lastError, EACCES);
  EXPECT_EQ(result.resultCode, kStartAccessDenied);
  EXPECT_EQ(result.Meldung(),
            "Beim Versuch, das Programm zu starten trat ein Fehler auf. (13)\n"
            "Zugriff verweigert.");

  fs::remove(folder.Path() / "bin" / "Turnora");
  fs::create_directory(folder.Path() / "bin" / "Turnora");
  result = starter.Start(CDateiStarter::kProgramPath, CDateiStarter::Art::Programm);
  // A folder has execute bits, but they allow entering it, not running it, so the answer is again
  // a denied access.
  EXPECT_EQ(result.resultCode, kStartAccessDenied);
  fs::remove(folder.Path() / "bin" / "Turnora");

  // Executable, but no format the system can run.
  WriteFile(folder.Path() / "bin" / "Turnora", "kein Programm\n", kExecutable);
  result = starter.Start(CDateiStarter::kProgramPath, CDateiStarter::Art::Programm);
  // The text has neither a #! line nor a binary header. ENOEXEC coming back shows that no shell
  // was tried as a fallback, which would have run the file as a script.
  EXPECT_EQ(result.lastError, ENOEXEC);
  EXPECT_EQ(result.Meldung(), "Nicht spezifizierter Fehler.");

  // Still open for writing.
  fs::remove(folder.Path() / "bin" / "Turnora");
  WriteFile(folder.Path() / "bin" / "Turnora", "#!/bin/sh\nexit 0\n", kExecutable);
  // The open descriptor makes the system refuse the start with ETXTBSY. O_CLOEXEC keeps it from
  // being passed on to a started program.
  const int writer = ::open((folder.Path() / "bin" / "Turnora").c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  result = starter.Start(CDateiStarter::kProgramPath, CDateiStarter::Art::Programm);
  ::close(writer);
  EXPECT_EQ(result.lastError, ETXTBSY);
  EXPECT_EQ(result.resultCode, kStartSharingViolation);
}

TEST_F(RealStartTest, OpenerThatIsNowhereOnThePathMeansNoAssociation) {
  std::ofstream(folder.Path() / "bin" / "lizenz.rtf") << "{\\rtf1 Lizenz}";
  // The opener is a bare name without a slash, so it is looked up on the PATH. The failure is
  // known at once: LaunchFile itself returns false and no polling is needed.
  CDateiStarter noOpener(folder.WithSlash(), spawner, messages, "lumbrix-test-no-such-opener");
  EXPECT_FALSE(noOpener.LaunchFile(CDateiStarter::kConditionsPath, CDateiStarter::Art::Dokument));
  ASSERT_EQ(messages.messages.size(), 1u);
  // The umlauts are single bytes here, \xFC for ü, while Setup's texts are UTF-8. The comparison
  // goes byte by byte, so the two encodings must not be mixed.
  EXPECT_EQ(messages.messages[0],
            "Beim Versuch, das Programm zu starten trat ein Fehler auf. (2)\n"
            "Verkn\xFC"
            "pfung nicht verf\xFC"
            "gbar.");
}

// Calls ReapChildren, as the dialog's timer does, until a message arrives.
bool PollUntilMessage(CDateiStarter& starter, const RecordingMessages& messages) {
  // An opener that starts well and fails afterwards is noticed only when it is collected, so the
  // message can arrive only through these calls. The result is false if none came within 10
  // seconds.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (messages.messages.empty() && std::chrono::steady_clock::now() < deadline) {
    starter.ReapChildren();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return !messages.messages.empty();
}

TEST_F(RealStartTest, OpenerThatFindsNoProgramForTheDocumentMeansNoAssociation) {
  // xdg-open's answers when nothing can open the file: 3 (no program found)
  // and 4 (opening failed).
  std::ofstream(folder.Path() / "bin" / "lizenz.rtf") << "{\\rtf1 Lizenz}";
  const fs::path opener = folder.Path() / "opener";
  for (const char* status : {"3", "4"}) {
    WriteFile(opener, std::string("#!/bin/sh\nexit ") + status + "\n", kExecutable);
    CDateiStarter failing(folder.WithSlash(), spawner, messages, opener.string());
    // The recorder is shared by both rounds. Without clearing it, the message for status 3 would
    // end the wait for status 4 at once.
    messages.messages.clear();
    ASSERT_TRUE(failing.LaunchFile(CDateiStarter::kConditionsPath, CDateiStarter::Art::Dokument));
    ASSERT_TRUE(PollUntilMessage(failing, messages)) << "exit " << status;
    ASSERT_EQ(messages.messages.size(), 1u);
    // The opener's exit status stands in the parentheses where a failed start shows the system's
    // error number.
    EXPECT_EQ(messages.messages[0], std::string("Beim Versuch, das Programm zu starten trat ein Fehler auf. (") +
                                        status +
                                        ")\nVerkn\xFC"
                                        "pfung nicht verf\xFC"
                                        "gbar.");
  }
}

TEST_F(RealStartTest, OpenerThatSucceedsOrOutlastsItsWaitIsNotReported) {
  std::ofstream(folder.Path() / "bin" / "lizenz.rtf") << "{\\rtf1 Lizenz}";
  const fs::path quick = folder.Path() / "quick";
  WriteFile(quick, "#!/bin/sh\nexit 0\n", kExecutable);
  CDateiStarter succeeding(folder.WithSlash(), spawner, messages, quick.string());
  ASSERT_TRUE(succeeding.LaunchFile(CDateiStarter::kConditionsPath, CDateiStarter::Art::Dokument));

  // A viewer that keeps running (and fails long after its wait) has handed
  // the document over; it is still collected when it ends.
  const fs::path slow = folder.Path() / "slow";
  WriteFile(slow, "#!/bin/sh\nsleep 1\nexit 4\n", kExecutable);
  // The script ends after about a second with 4, a status that is reported when it comes in time.
  // Here the wait is over after 100 milliseconds, so the status no longer counts.
  CDateiStarter handedOver(folder.WithSlash(), spawner, messages, slow.string(), std::chrono::milliseconds(100));
  ASSERT_TRUE(handedOver.LaunchFile(CDateiStarter::kConditionsPath, CDateiStarter::Art::Dokument));

  // Both starters have to be polled, because each one follows the opener it started itself.
  WaitForChildren({&succeeding, &handedOver});
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(RealStartTest, EndedProgramsLeaveNoZombies) {
  WriteFile(folder.Path() / "bin" / "Turnora", "#!/bin/sh\nexit 3\n", kExecutable);
  // The programs are started without collecting in between, so several can have ended before the
  // first ReapChildren.
  for (int i = 0; i < 5; ++i)
    ASSERT_TRUE(starter.LaunchFile(CDateiStarter::kProgramPath, CDateiStarter::Art::Programm));
  WaitForChildren({&starter});

  int status = 0;
  errno = 0;
  // waitpid with -1 asks about all children of the test process, not just those the spawner knows.
  // A result of 0 would mean one still runs; -1 with ECHILD means there is none. errno is cleared
  // first so that an old value cannot pass for the answer.
  EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST(PosixProzessStarter, EmptyArgumentVectorIsRefused) {
  CPosixProzessStarter spawner;
  int id = 0;
  // The refusal comes back as an error number, as with a failed start, and no child exists
  // afterwards.
  EXPECT_EQ(spawner.Spawn("/bin/true", {}, "/", false, &id), EINVAL);
  EXPECT_EQ(spawner.ReapChildren(), 0u);
}

std::optional<int> AwaitExitStatus(CPosixProzessStarter& spawner, int id) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  std::optional<int> status;
  // The loop tests the optional and not the number in it, so an exit status of 0 also ends the
  // wait. After the deadline the result is empty.
  while (!(status = spawner.TakeExitStatus(id)) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return status;
}

TEST(PosixProzessStarter, WatchedProgramsKeepTheirExitStatusUntilItIsTaken) {
  CPosixProzessStarter spawner;
  int exits = 0;
  int killed = 0;
  ASSERT_EQ(spawner.Spawn("/bin/sh", {"sh", "-c", "exit 7"}, "/", false, &exits), 0);
  // $$ is the shell's own process id, so this child ends by a signal and has no exit code of its
  // own.
  ASSERT_EQ(spawner.Spawn("/bin/sh", {"sh", "-c", "kill -TERM $$"}, "/", false, &killed), 0);
  // Reaping leaves watched programs alone.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // Both shells count, whether they still run or have ended, because their statuses have not been
  // taken.
  EXPECT_EQ(spawner.ReapChildren(), 2u);

  EXPECT_EQ(AwaitExitStatus(spawner, exits), 7);
  // An end by signal is given as 128 plus the signal number, as shells do: SIGTERM is 15, which
  // makes 143.
  EXPECT_EQ(AwaitExitStatus(spawner, killed), 128 + SIGTERM);
  // Handed out once; unknown ids have nothing.
  EXPECT_EQ(spawner.TakeExitStatus(exits), std::nullopt);
  EXPECT_EQ(spawner.TakeExitStatus(-1), std::nullopt);
  EXPECT_EQ(spawner.ReapChildren(), 0u);
}

TEST(PosixProzessStarter, UnwatchedProgramIsReapedLikeAnyOther) {
  CPosixProzessStarter spawner;
  int id = 0;
  ASSERT_EQ(spawner.Spawn("/bin/sh", {"sh", "-c", "exit 4"}, "/", false, &id), 0);
  // From here on ReapChildren may collect the program. If it were still watched, the count would
  // stay at 1 and the loop below would run to its deadline.
  spawner.Unwatch(id);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (spawner.ReapChildren() != 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(spawner.ReapChildren(), 0u);
  // The status 4 is dropped when the program is collected, so the id has nothing to hand out any
  // more.
  EXPECT_EQ(spawner.TakeExitStatus(id), std::nullopt);
}

}  // namespace
