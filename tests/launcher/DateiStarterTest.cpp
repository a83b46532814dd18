#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "DateiStarter.h"
#include "LauncherTestSupport.h"

namespace {

namespace fs = std::filesystem;

// Opens the messages that carry a number: the number, ")" and a line with the reason follow. The
// unspecified error comes without it.
const std::string kHead = "Beim Versuch, das Programm zu starten trat ein Fehler auf. (";

// Sets up a launcher folder with both subfolders and the document but without the two programs.
// The tests for missing files build on that, as one errno leads to different codes depending on
// what is on disk.
class DateiStarterTest : public ::testing::Test {
 protected:
  DateiStarterTest() {
    fs::create_directory(folder.Path() / "bin");
    fs::create_directory(folder.Path() / "install");
    std::ofstream(folder.Path() / "bin" / "lizenz.rtf") << "{\\rtf1 Lizenz}";
  }

  TempFolder folder;
  FakeSpawner spawner;
  RecordingMessages messages;
  // Stays the last member: it is built from the three above, and members are initialised in the
  // order of their declaration.
  CDateiStarter starter{folder.WithSlash(), spawner, messages};
};

TEST(DateiStarterPaths, FolderIsThePathCutAfterItsLastSlash) {
  EXPECT_EQ(CDateiStarter::FolderOf("/media/cdrom/Lumbrix"), "/media/cdrom/");
  EXPECT_EQ(CDateiStarter::FolderOf("/Lumbrix"), "/");
  EXPECT_EQ(CDateiStarter::FolderOf("/media/cdrom/"), "/media/cdrom/");
  // Without a slash there is no folder to name. Start refuses such an empty folder, as a later
  // test shows.
  EXPECT_EQ(CDateiStarter::FolderOf("Lumbrix"), "");
  EXPECT_EQ(CDateiStarter::FolderOf(""), "");
}

TEST(DateiStarterPaths, OwnExecutableIsThisTestProgram) {
  const std::string own = CDateiStarter::OwnExecutablePath();
  ASSERT_FALSE(own.empty());
  EXPECT_EQ(own.front(), '/');
  // Tied to the name of the test executable; renaming that target means changing this line.
  EXPECT_EQ(fs::path(own).filename(), "LumbrixStartTest");
  EXPECT_TRUE(fs::is_directory(CDateiStarter::FolderOf(own)));
}

TEST_F(DateiStarterTest, ProgramsRunByAbsolutePathInTheLaunchersFolder) {
  const std::string base = folder.WithSlash();
  for (const char* relative : {CDateiStarter::kSetupPath, CDateiStarter::kProgramPath}) {
    // The spawner outlives the round, so the earlier call must go for calls[0] to be the current
    // one.
    spawner.calls.clear();
    EXPECT_TRUE(starter.LaunchFile(relative, CDateiStarter::Art::Programm));
    ASSERT_EQ(spawner.calls.size(), 1u);
    const FakeSpawner::Call& call = spawner.calls[0];
    EXPECT_EQ(call.program, base + relative);
    // The first argument is the program itself, as in argv, so a start without parameters still
    // has one entry.
    EXPECT_EQ(call.args, std::vector<std::string>{base + relative});
    EXPECT_EQ(call.workDir, base);
    EXPECT_FALSE(call.searchPath);
    EXPECT_FALSE(call.watched);
  }
  EXPECT_EQ(std::string(CDateiStarter::kSetupPath), "install/Setup");
  EXPECT_EQ(std::string(CDateiStarter::kProgramPath), "bin/Turnora");
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(DateiStarterTest, ConditionsOpenWithTheDefaultApplication) {
  EXPECT_EQ(std::string(CDateiStarter::kConditionsPath), "bin/lizenz.rtf");
  EXPECT_TRUE(starter.LaunchFile(CDateiStarter::kConditionsPath, CDateiStarter::Art::Dokument));
  ASSERT_EQ(spawner.calls.size(), 1u);
  const FakeSpawner::Call& call = spawner.calls[0];
  const std::string document = folder.WithSlash() + "bin/lizenz.rtf";
  EXPECT_EQ(call.program, "xdg-open");
  EXPECT_EQ(call.args, (std::vector<std::string>{"xdg-open", document}));
  EXPECT_EQ(call.workDir, folder.WithSlash());
  // The opener is a bare name, unlike the programs, and has to be looked up.
  EXPECT_TRUE(call.searchPath);
  EXPECT_TRUE(call.watched);
  // The fake ends a watched opener with status 0 unless told otherwise, so after this call none is
  // awaited and no message has appeared.
  EXPECT_EQ(starter.ReapChildren(), 0u);
  EXPECT_EQ(starter.AwaitedOpeners(), 0u);
  EXPECT_TRUE(messages.messages.empty());
}

struct OpenerStatusCase {
  int exitStatus;
  std::string message;  // "" = none
};

TEST_F(DateiStarterTest, OpenersExitStatusIsReportedOnceItEnds) {
  const std::string noAssociation =
      "Verkn\xFC"
      "pfung nicht verf\xFC"
      "gbar.";
  // Statuses 2 to 5 have a text of their own, 3 and 4 the same one; others such as 1 and 127 fall
  // back to the unspecified error. 128 + 9 is how a shell reports a program killed by signal 9.
  const OpenerStatusCase cases[] = {
      {0, ""},
      {1, "Nicht spezifizierter Fehler."},
      {2, kHead + "2)\nDatei nicht gefunden."},
      {3, kHead + "3)\n" + noAssociation},
      {4, kHead + "4)\n" + noAssociation},
      {5, kHead + "5)\nZugriff verweigert."},
      {127, "Nicht spezifizierter Fehler."},
      {128 + 9, "Nicht spezifizierter Fehler."},
  };
  for (const OpenerStatusCase& c : cases) {
    messages.messages.clear();
    // An empty status keeps the fake opener running. The previous round left one set, so it is
    // emptied before the next launch.
    spawner.exitStatus.reset();
    EXPECT_TRUE(starter.LaunchFile(CDateiStarter::kConditionsPath, CDateiStarter::Art::Dokument));
    // Still running: nothing to say yet.
    starter.ReapChildren();
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(starter.AwaitedOpeners(), 1u);

    spawner.exitStatus = c.exitStatus;
    starter.ReapChildren();
    // The second call shows that a finished opener is forgotten and its message not repeated.
    starter.ReapChildren();
    const std::vector<std::string> expected =
        c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message};
    EXPECT_EQ(messages.messages, expected) << "exit status " << c.exitStatus;
    EXPECT_EQ(starter.AwaitedOpeners(), 0u);
  }
  EXPECT_TRUE(spawner.unwatched.empty());
}

TEST_F(DateiStarterTest, OpenerStillRunningAfterItsWaitHasHandedTheDocumentOver) {
  // A wait of 0 ms is already over at the first ReapChildren, so both openers are given up there,
  // in the order of their start.
  CDateiStarter impatient(folder.WithSlash(), spawner, messages, CDateiStarter::kDefaultOpener,
                          std::chrono::milliseconds(0));
  spawner.exitStatus.reset();
  EXPECT_TRUE(impatient.LaunchFile(CDateiStarter::kConditionsPath, CDateiStarter::Art::Dokument));
  EXPECT_TRUE(impatient.LaunchFile(CDateiStarter::kConditionsPath, CDateiStarter::Art::Dokument));
  impatient.ReapChildren();
  EXPECT_EQ(impatient.AwaitedOpeners(), 0u);
  EXPECT_EQ(spawner.unwatched, (std::vector<int>{1, 2}));
  EXPECT_TRUE(spawner.watched.empty());

  // A failure after that is the viewer's own business.
  spawner.exitStatus = 4;
  impatient.ReapChildren();
  EXPECT_TRUE(messages.messages.empty());
}

struct SpawnErrorCase {
  int error;
  int resultCode;
};

TEST_F(DateiStarterTest, SpawnErrorsMapOntoResultCodes) {
  // ENOENT means a missing file here because bin exists and Turnora does not. Errors without a
  // code of their own, such as EIO, end as unspecified.
  const SpawnErrorCase cases[] = {
      {ENOENT, kStartFileNotFound}, {ENOTDIR, kStartPathNotFound},     {EACCES, kStartAccessDenied},
      {EPERM, kStartAccessDenied},  {ENOMEM, kStartOutOfMemory},       {ETXTBSY, kStartSharingViolation},
      {ELIBBAD, kStartDllNotFound}, {ELIBACC, kStartDllNotFound},      {ENOEXEC, kStartUnspecified},
      {EIO, kStartUnspecified},     {ENAMETOOLONG, kStartUnspecified},
  };
  for (const SpawnErrorCase& c : cases) {
    spawner.error = c.error;
    const CStartErgebnis result = starter.Start(CDateiStarter::kProgramPath, CDateiStarter::Art::Programm);
    EXPECT_FALSE(result.ok) << "errno " << c.error;
    // The raw errno is kept beside the code, which merges several of them, such as EACCES and
    // EPERM.
    EXPECT_EQ(result.lastError, c.error);
    EXPECT_EQ(result.resultCode, c.resultCode) << "errno " << c.error;
  }
}

TEST_F(DateiStarterTest, FailedStartShowsTheMessageOnce) {
  spawner.error = ENOENT;
  EXPECT_FALSE(starter.LaunchFile(CDateiStarter::kProgramPath, CDateiStarter::Art::Programm));
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0], kHead + "2)\nDatei nicht gefunden.");
}

// The spawner reports the same ENOENT as for a missing file; the missing install folder is what
// turns it into a path error.
TEST_F(DateiStarterTest, MissingFolderIsPathNotFound) {
  fs::remove(folder.Path() / "install");
  spawner.error = ENOENT;
  const CStartErgebnis result = starter.Start(CDateiStarter::kSetupPath, CDateiStarter::Art::Programm);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.resultCode, kStartPathNotFound);
}

// Starting a script whose interpreter is missing also fails with ENOENT. As the file itself is
// there, "not found" would mislead, so the code is unspecified.
TEST_F(DateiStarterTest, ExistingProgramThatCannotBeRunForLackOfItsInterpreterIsUnspecified) {
  std::ofstream(folder.Path() / "bin" / "Turnora") << "#!/nonexistent/interpreter\n";
  spawner.error = ENOENT;
  const CStartErgebnis result = starter.Start(CDateiStarter::kProgramPath, CDateiStarter::Art::Programm);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.resultCode, kStartUnspecified);
}

TEST_F(DateiStarterTest, MissingDocumentIsReportedWithoutStartingTheOpener) {
  fs::remove(folder.Path() / "bin" / "lizenz.rtf");
  EXPECT_FALSE(starter.LaunchFile(CDateiStarter::kConditionsPath, CDateiStarter::Art::Dokument));
  // The document is checked before the spawner is asked; the fake would have reported success.
  EXPECT_TRUE(spawner.calls.empty());
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0], kHead + "2)\nDatei nicht gefunden.");

  fs::remove_all(folder.Path() / "bin");
  const CStartErgebnis result = starter.Start(CDateiStarter::kConditionsPath, CDateiStarter::Art::Dokument);
  EXPECT_EQ(result.resultCode, kStartPathNotFound);
  EXPECT_TRUE(spawner.calls.empty());
}

// The document exists, so ENOENT can only mean the opener. The number in the message is 2, as for
// a missing file, and the reason after it tells the two apart.
TEST_F(DateiStarterTest, MissingOpenerMeansNoAssociation) {
  spawner.error = ENOENT;
  const CStartErgebnis missing = starter.Start(CDateiStarter::kConditionsPath, CDateiStarter::Art::Dokument);
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.resultCode, kStartNoAssociation);
  EXPECT_EQ(missing.Meldung(), kHead +
                                   "2)\nVerkn\xFC"
                                   "pfung nicht verf\xFC"
                                   "gbar.");

  spawner.error = EACCES;
  const CStartErgebnis denied = starter.Start(CDateiStarter::kConditionsPath, CDateiStarter::Art::Dokument);
  EXPECT_EQ(denied.resultCode, kStartAccessDenied);
}

TEST_F(DateiStarterTest, WithoutAnAbsoluteFolderNothingIsStarted) {
  // The empty folder is what FolderOf returns for a name without a slash. Both are refused before
  // the spawner is called.
  for (const char* badFolder : {"", "relative/"}) {
    CDateiStarter lost(badFolder, spawner, messages);
    const CStartErgebnis result = lost.Start(CDateiStarter::kProgramPath, CDateiStarter::Art::Programm);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.resultCode, kStartPathNotFound);
  }
  EXPECT_TRUE(spawner.calls.empty());
}

}  // namespace
