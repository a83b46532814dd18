#include "DateiStarter.h"
#include "LumbrixDlg.h"
#include "PosixProzessStarter.h"
#include "WxMeldungsDienst.h"

#include "LauncherTestSupport.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/init.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/statbox.h>
#include <wx/stopwatch.h>
#include <wx/strconv.h>
#include <wx/utils.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Lets the launcher's dialog run; answers message boxes only when one is
// expected, and fails the test on any other dialog.
class DialogHook : public wxModalDialogHook
{
public:
    int Enter(wxDialog* dialog) override
    {
        if (dynamic_cast<CLumbrixDlg*>(dialog) != nullptr)
            return wxID_NONE;
        auto* box = dynamic_cast<wxMessageDialog*>(dialog);
        if (box != nullptr && expectMessageBoxes > 0)
        {
            --expectMessageBoxes;
            messages.push_back(box->GetMessage());
            captions.push_back(box->GetCaption());
            return wxID_OK;
        }
        ADD_FAILURE() << "unexpected dialog: " << dialog->GetTitle().utf8_string();
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}

    int expectMessageBoxes = 0;
    std::vector<wxString> messages;
    std::vector<wxString> captions;
};

DialogHook* g_hook = nullptr;

class LumbrixDlgTest : public ::testing::Test
{
protected:
    LumbrixDlgTest()
    {
        fs::create_directory(folder.Path() / "bin");
        fs::create_directory(folder.Path() / "install");
        std::ofstream(folder.Path() / "bin" / "lizenz.rtf") << "{\\rtf1 Lizenz}";
    }

    // Clicks a button of the dialog the way a user's click arrives.
    static void Click(wxDialog& dialog, int id)
    {
        auto* button = wxDynamicCast(dialog.FindWindow(id), wxButton);
        ASSERT_NE(button, nullptr) << "button " << id;
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(button);
        button->Command(event);
    }

    // Runs the dialog modally with `script` executed inside its event loop;
    // ends a dialog the script left open, failing the test.
    static int RunModal(CLumbrixDlg& dialog, std::function<void()> script, bool expectOpenAfterScript = false)
    {
        dialog.CallAfter([&dialog, script, expectOpenAfterScript] {
            script();
            if (dialog.IsModal())
            {
                if (!expectOpenAfterScript)
                    ADD_FAILURE() << "dialog still open after the script";
                dialog.EndModal(wxID_ABORT);
            }
        });
        return dialog.ShowModal();
    }

    TempFolder folder;
    FakeSpawner spawner;
    RecordingMessages messages;
    CDateiStarter starter{folder.WithSlash(), spawner, messages};
};

TEST_F(LumbrixDlgTest, ShowsCaptionChoicesAndGermanLabels)
{
    CLumbrixDlg dialog(starter);
    EXPECT_EQ(dialog.GetTitle(), "Turnora");
    EXPECT_EQ(dialog.GetId(), IDD_LUMBRIX_DIALOG);
    EXPECT_TRUE(dialog.GetIcon().IsOk());

    const std::pair<int, const char*> buttons[] = {
        {IDC_INSTALLIEREN, "Turnora lokal installieren"},
        {IDC_VON_CD_STARTEN, "Turnora von CD starten"},
        {IDC_LIZENZ_LESEN, "Lizenzbedingungen lesen..."},
    };
    wxStaticBox* box = nullptr;
    for (const auto& [id, label] : buttons)
    {
        auto* button = wxDynamicCast(dialog.FindWindow(id), wxButton);
        ASSERT_NE(button, nullptr) << id;
        EXPECT_EQ(button->GetLabel(), label);
        box = wxDynamicCast(button->GetParent(), wxStaticBox);
        ASSERT_NE(box, nullptr);
    }
    EXPECT_EQ(box->GetLabel(), wxString::FromUTF8("Bitte wählen Sie eine der folgenden Optionen aus"));
}

TEST_F(LumbrixDlgTest, ConditionsAndFailedStartsKeepTheDialogAndInstallEndsIt)
{
    CLumbrixDlg dialog(starter);
    const int result = RunModal(dialog, [&] {
        Click(dialog, IDC_LIZENZ_LESEN);
        EXPECT_TRUE(dialog.IsModal());
        ASSERT_EQ(spawner.calls.size(), 1u);
        EXPECT_EQ(spawner.calls[0].args.back(), folder.WithSlash() + "bin/lizenz.rtf");

        spawner.error = ENOENT;
        Click(dialog, IDC_VON_CD_STARTEN);
        EXPECT_TRUE(dialog.IsModal());
        Click(dialog, IDC_INSTALLIEREN);
        EXPECT_TRUE(dialog.IsModal());
        Click(dialog, IDC_LIZENZ_LESEN);
        EXPECT_TRUE(dialog.IsModal());

        spawner.error = 0;
        Click(dialog, IDC_INSTALLIEREN);
    });
    EXPECT_EQ(result, wxID_OK);

    const std::string head = "Beim Versuch, das Programm zu starten trat ein Fehler auf. (2)\n";
    EXPECT_EQ(messages.messages, (std::vector<std::string>{head + "Datei nicht gefunden.",
                                                            head + "Datei nicht gefunden.",
                                                            head + "Verkn\xFC" "pfung nicht verf\xFC" "gbar."}));
    ASSERT_EQ(spawner.calls.size(), 5u);
    EXPECT_EQ(spawner.calls[1].program, folder.WithSlash() + "bin/Turnora");
    EXPECT_EQ(spawner.calls[4].program, folder.WithSlash() + "install/Setup");
}

TEST_F(LumbrixDlgTest, SuccessfulStartFromCdEndsTheDialog)
{
    CLumbrixDlg dialog(starter);
    EXPECT_EQ(RunModal(dialog, [&] { Click(dialog, IDC_VON_CD_STARTEN); }), wxID_OK);
    ASSERT_EQ(spawner.calls.size(), 1u);
    EXPECT_EQ(spawner.calls[0].program, folder.WithSlash() + "bin/Turnora");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(LumbrixDlgTest, EscapeAndClosingEndTheDialog)
{
    CLumbrixDlg dialog(starter);
    const int escaped = RunModal(dialog, [&] {
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = WXK_ESCAPE;
        key.SetEventObject(&dialog);
        dialog.GetEventHandler()->ProcessEvent(key);
    });
    EXPECT_EQ(escaped, wxID_CANCEL);

    const int closed = RunModal(dialog, [&] { dialog.Close(); });
    EXPECT_EQ(closed, wxID_CANCEL);
    EXPECT_TRUE(spawner.calls.empty());
}

TEST_F(LumbrixDlgTest, FailureIsShownInAMessageBox)
{
    CWxMeldungsDienst boxes;
    CDateiStarter boxStarter(folder.WithSlash(), spawner, boxes);
    CLumbrixDlg dialog(boxStarter);
    spawner.error = ENOMEM;
    g_hook->expectMessageBoxes = 1;
    const int result = RunModal(dialog, [&] { Click(dialog, IDC_VON_CD_STARTEN); }, true);
    EXPECT_EQ(result, wxID_ABORT); // still open after the failed start
    EXPECT_EQ(g_hook->expectMessageBoxes, 0);
    ASSERT_EQ(g_hook->messages.size(), 1u);
    EXPECT_EQ(g_hook->messages[0],
              wxString::FromUTF8("Beim Versuch, das Programm zu starten trat ein Fehler auf. (12)\nSpeicherüberlauf."));
    EXPECT_EQ(g_hook->captions[0], "Turnora");
    g_hook->messages.clear();
    g_hook->captions.clear();
    g_hook->expectMessageBoxes = 0;
}

// Lets the event loop run until `done` holds or five seconds have passed.
template <class Done>
bool WaitFor(Done done)
{
    wxStopWatch watch;
    while (!done() && watch.Time() < 5000)
    {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    return done();
}

TEST_F(LumbrixDlgTest, ConditionsThatNoProgramCanOpenAreReportedWhileTheDialogStays)
{
    // An opener that answers like xdg-open when no program takes .rtf files.
    const fs::path opener = folder.Path() / "opener";
    std::ofstream(opener) << "#!/bin/sh\nsleep 0.3\nexit 3\n";
    fs::permissions(opener, fs::perms::owner_all);

    CPosixProzessStarter realSpawner;
    CWxMeldungsDienst boxes;
    CDateiStarter realStarter(folder.WithSlash(), realSpawner, boxes, opener.string());
    CLumbrixDlg dialog(realStarter);
    g_hook->expectMessageBoxes = 1;
    const int result = RunModal(
        dialog,
        [&] {
            Click(dialog, IDC_LIZENZ_LESEN);
            // The click does not wait for the opener.
            EXPECT_TRUE(g_hook->messages.empty());
            EXPECT_TRUE(WaitFor([] { return !g_hook->messages.empty(); }));
            EXPECT_TRUE(dialog.IsModal());
        },
        true);
    EXPECT_EQ(result, wxID_ABORT);
    ASSERT_EQ(g_hook->messages.size(), 1u);
    EXPECT_EQ(g_hook->messages[0], wxString::FromUTF8("Beim Versuch, das Programm zu starten trat ein Fehler auf. "
                                                      "(3)\nVerknüpfung nicht verfügbar."));
    g_hook->messages.clear();
    g_hook->captions.clear();
    g_hook->expectMessageBoxes = 0;
}

class TestApp : public wxApp
{
public:
    bool OnInit() override
    {
        SetExitOnFrameDelete(false);
        return true;
    }
};

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_string().c_str(), line)
        << "wx assertion in " << func.utf8_string() << ": " << cond.utf8_string() << " " << msg.utf8_string();
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv))
    {
        fprintf(stderr, "cannot start wx (no display?)\n");
        return 1;
    }
    wxSetAssertHandler(FailOnAssert);
    int rc = 1;
    if (wxTheApp->CallOnInit())
    {
        DialogHook hook;
        hook.Register();
        g_hook = &hook;
        wxTheApp->CallAfter([&rc] {
            rc = RUN_ALL_TESTS();
            wxTheApp->ExitMainLoop();
        });
        wxTheApp->OnRun();
        g_hook = nullptr;
        hook.Unregister();
        wxTheApp->OnExit();
    }
    wxEntryCleanup();
    return rc;
}
