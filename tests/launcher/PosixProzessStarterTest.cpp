#include "DateiStarter.h"
#include "PosixProzessStarter.h"

#include "LauncherTestSupport.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::string& content, fs::perms perms)
{
    {
        std::ofstream out(path, std::ios::binary);
        out << content;
    }
    fs::permissions(path, perms);
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

constexpr fs::perms kExecutable = fs::perms::owner_all;
constexpr fs::perms kNotExecutable = fs::perms::owner_read | fs::perms::owner_write;

// Real starts of small scripts in a temporary folder laid out like the medium.
class RealStartTest : public ::testing::Test
{
protected:
    RealStartTest()
    {
        fs::create_directory(folder.Path() / "bin");
        fs::create_directory(folder.Path() / "install");
    }

    ~RealStartTest() override { WaitForChildren(); }

    // A script that writes its working directory, $0 and its arguments to `out`.
    std::string Recorder(const fs::path& out) const
    {
        return "#!/bin/sh\n{ pwd -P; echo \"$0\"; echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > '" +
               out.string() + ".tmp' && mv '" + out.string() + ".tmp' '" + out.string() + "'\n";
    }

    void WaitForChildren()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (spawner.ReapChildren() != 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(spawner.ReapChildren(), 0u);
    }

    std::string Canonical() const { return fs::canonical(folder.Path()).string(); }

    TempFolder folder;
    CPosixProzessStarter spawner;
    RecordingMessages messages;
    CDateiStarter starter{folder.WithSlash(), spawner, messages};
};

TEST_F(RealStartTest, ProgramsRunInTheLaunchersFolderWithNoArguments)
{
    const fs::path out = folder.Path() / "setup.out";
    WriteFile(folder.Path() / "install" / "Setup", Recorder(out), kExecutable);

    ASSERT_TRUE(starter.LaunchFile(CDateiStarter::kSetupPath, CDateiStarter::Art::Programm));
    WaitForChildren();

    EXPECT_EQ(ReadFile(out), Canonical() + "\n" + folder.WithSlash() + "install/Setup\n0\n");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(RealStartTest, DocumentIsHandedToTheOpenerAsOneArgument)
{
    const fs::path out = folder.Path() / "opener.out";
    const fs::path opener = folder.Path() / "opener";
    WriteFile(opener, Recorder(out), kExecutable);
    // Blanks and shell characters in the folder reach the opener unchanged.
    const fs::path odd = folder.Path() / "CD $(echo x); Turnora";
    fs::create_directories(odd / "bin");
    std::ofstream(odd / "bin" / "lizenz.rtf") << "{\\rtf1 Lizenz}";

    CDateiStarter oddStarter(odd.string() + "/", spawner, messages, opener.string());
    ASSERT_TRUE(oddStarter.LaunchFile(CDateiStarter::kConditionsPath, CDateiStarter::Art::Dokument));
    WaitForChildren();

    EXPECT_EQ(ReadFile(out), fs::canonical(odd).string() + "\n" + opener.string() + "\n1\n" + odd.string() +
                                 "/bin/lizenz.rtf\n");
    EXPECT_FALSE(fs::exists(folder.Path() / "x"));
}

TEST_F(RealStartTest, StartErrorsOfRealFiles)
{
    // Missing file, missing folder.
    CStartErgebnis result = starter.Start(CDateiStarter::kProgramPath, CDateiStarter::Art::Programm);
    EXPECT_EQ(result.lastError, ENOENT);
    EXPECT_EQ(result.resultCode, kStartFileNotFound);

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
    EXPECT_EQ(result.lastError, EACCES);
    EXPECT_EQ(result.resultCode, kStartAccessDenied);
    EXPECT_EQ(result.Meldung(), "Beim Versuch, das Programm zu starten trat ein Fehler auf. (13)\n"
                                "Zugriff verweigert.");

    fs::remove(folder.Path() / "bin" / "Turnora");
    fs::create_directory(folder.Path() / "bin" / "Turnora");
    result = starter.Start(CDateiStarter::kProgramPath, CDateiStarter::Art::Programm);
    EXPECT_EQ(result.resultCode, kStartAccessDenied);
    fs::remove(folder.Path() / "bin" / "Turnora");

    // Executable, but no format the system can run.
    WriteFile(folder.Path() / "bin" / "Turnora", "kein Programm\n", kExecutable);
    result = starter.Start(CDateiStarter::kProgramPath, CDateiStarter::Art::Programm);
    EXPECT_EQ(result.lastError, ENOEXEC);
    EXPECT_EQ(result.Meldung(), "Nicht spezifizierter Fehler.");

    // Still open for writing.
    fs::remove(folder.Path() / "bin" / "Turnora");
    WriteFile(folder.Path() / "bin" / "Turnora", "#!/bin/sh\nexit 0\n", kExecutable);
    const int writer = ::open((folder.Path() / "bin" / "Turnora").c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    result = starter.Start(CDateiStarter::kProgramPath, CDateiStarter::Art::Programm);
    ::close(writer);
    EXPECT_EQ(result.lastError, ETXTBSY);
    EXPECT_EQ(result.resultCode, kStartSharingViolation);
}

TEST_F(RealStartTest, OpenerThatIsNowhereOnThePathMeansNoAssociation)
{
    std::ofstream(folder.Path() / "bin" / "lizenz.rtf") << "{\\rtf1 Lizenz}";
    CDateiStarter noOpener(folder.WithSlash(), spawner, messages, "lumbrix-test-no-such-opener");
    EXPECT_FALSE(noOpener.LaunchFile(CDateiStarter::kConditionsPath, CDateiStarter::Art::Dokument));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0], "Beim Versuch, das Programm zu starten trat ein Fehler auf. (2)\n"
                                    "Verkn\xFC" "pfung nicht verf\xFC" "gbar.");
}

TEST_F(RealStartTest, EndedProgramsLeaveNoZombies)
{
    WriteFile(folder.Path() / "bin" / "Turnora", "#!/bin/sh\nexit 3\n", kExecutable);
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(starter.LaunchFile(CDateiStarter::kProgramPath, CDateiStarter::Art::Programm));
    WaitForChildren();

    int status = 0;
    errno = 0;
    EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST(PosixProzessStarter, EmptyArgumentVectorIsRefused)
{
    CPosixProzessStarter spawner;
    EXPECT_EQ(spawner.Spawn("/bin/true", {}, "/", false), EINVAL);
    EXPECT_EQ(spawner.ReapChildren(), 0u);
}

} // namespace
