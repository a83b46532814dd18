#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/statbox.h>
#include <wx/strconv.h>

#include "DateiStarter.h"
#include "GuiTest.h"
#include "LauncherTestSupport.h"
#include "LumbrixDlg.h"
#include "PosixProzessStarter.h"
#include "RealInput.h"
#include "WxLauncherPromptService.h"

namespace {

namespace fs = std::filesystem;

// Answers the next message box without showing it and notes its text and
// caption.
struct MessageBoxes {
  // Arms one answer, so it must run before the action that opens the box. The callback keeps a
  // pointer to this object, which therefore has to live until the box is answered.
  void Expect() {
    AnswerModal([this](wxDialog& dialog) {
      auto* box = dynamic_cast<wxMessageDialog*>(&dialog);
      // Any other dialog fails the test but is still cancelled, so that its modal loop ends.
      if (box == nullptr) {
        ADD_FAILURE() << "unexpected dialog: " << dialog.GetTitle().utf8_string();
        return wxID_CANCEL;
      }
      messages.push_back(box->GetMessage());
      captions.push_back(box->GetCaption());
      return wxID_OK;
    });
  }

  std::vector<wxString> messages;
  std::vector<wxString> captions;
};

// Provides a launcher folder holding the document, and a starter wired to fakes. The starter comes
// last because it is built from the members above it.
class LumbrixDlgTest : public ::testing::Test {
 protected:
  LumbrixDlgTest() {
    fs::create_directory(folder.Path() / "bin");
    fs::create_directory(folder.Path() / "install");
    std::ofstream(folder.Path() / "bin" / "lizenz.rtf") << "{\\rtf1 Lizenz}";
  }

  // Runs the dialog modally with `script` executed inside its event loop;
  // ends a dialog the script left open, failing the test unless that was
  // expected.
  static int RunModal(CLumbrixDlg& dialog, std::function<void()> script, bool expectOpenAfterScript = false) {
    // The leading colons are needed: inside the class the plain name would find this member
    // instead of the shared helper.
    return ::RunModal(dialog, [script, expectOpenAfterScript](wxDialog& d) {
      script();
      // A dialog that has ended itself is left alone. wxID_ABORT thus tells the caller that the
      // dialog was still open when the script finished.
      if (d.IsModal() && expectOpenAfterScript) d.EndModal(wxID_ABORT);
    });
  }

  TempFolder folder;
  FakeSpawner spawner;
  RecordingMessages messages;
  CDateiStarter starter{folder.WithSlash(), spawner, messages};
};

TEST_F(LumbrixDlgTest, ShowsCaptionChoicesAndGermanLabels) {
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
  for (const auto& [id, label] : buttons) {
    auto* button = FindControl<wxButton>(dialog, id);
    ASSERT_NE(button, nullptr) << id;
    EXPECT_EQ(button->GetLabel(), label);
    // The buttons are children of the box, not of the dialog itself. The cast gives null for
    // another kind of parent, and the check below then stops the test before the label is read.
    box = wxDynamicCast(button->GetParent(), wxStaticBox);
    ASSERT_NE(box, nullptr);
  }
  // The literal is UTF-8, so it is converted explicitly rather than through the current locale.
  EXPECT_EQ(box->GetLabel(), wxString::FromUTF8("Bitte wählen Sie eine der folgenden Optionen aus"));
}

TEST_F(LumbrixDlgTest, ConditionsAndFailedStartsKeepTheDialogAndInstallEndsIt) {
  CLumbrixDlg dialog(starter);
  const int result = RunModal(dialog, [&] {
    ClickButton(dialog, IDC_LIZENZ_LESEN);
    EXPECT_TRUE(dialog.IsModal());
    // A failed ASSERT leaves the script but not the test, so the remaining clicks are skipped and
    // the dialog stays open for RunModal to deal with.
    ASSERT_EQ(spawner.calls.size(), 1u);
    EXPECT_EQ(spawner.calls[0].args.back(), folder.WithSlash() + "bin/lizenz.rtf");

    // One errno, two meanings: the programs are missing from the folder, so their starts report a
    // missing file. The document is there, so its click reports a missing association.
    spawner.error = ENOENT;
    ClickButton(dialog, IDC_VON_CD_STARTEN);
    EXPECT_TRUE(dialog.IsModal());
    ClickButton(dialog, IDC_INSTALLIEREN);
    EXPECT_TRUE(dialog.IsModal());
    ClickButton(dialog, IDC_LIZENZ_LESEN);
    EXPECT_TRUE(dialog.IsModal());

    // From here starts succeed again, and the next click ends the dialog. It is the fifth call,
    // after one successful and three failed ones.
    spawner.error = 0;
    ClickButton(dialog, IDC_INSTALLIEREN);
  });
  EXPECT_EQ(result, wxID_OK);

  const std::string head = "Beim Versuch, das Programm zu starten trat ein Fehler auf. (2)\n";
  EXPECT_EQ(messages.messages, (std::vector<std::string>{head + "Datei nicht gefunden.", head + "Datei nicht gefunden.",
                                                         head + "Verkn\xFC"
                                                                "pfung nicht verf\xFC"
                                                                "gbar."}));
  ASSERT_EQ(spawner.calls.size(), 5u);
  EXPECT_EQ(spawner.calls[1].program, folder.WithSlash() + "bin/Turnora");
  EXPECT_EQ(spawner.calls[4].program, folder.WithSlash() + "install/Setup");
}

TEST_F(LumbrixDlgTest, SuccessfulStartFromCdEndsTheDialog) {
  CLumbrixDlg dialog(starter);
  EXPECT_EQ(RunModal(dialog, [&] { ClickButton(dialog, IDC_VON_CD_STARTEN); }), wxID_OK);
  ASSERT_EQ(spawner.calls.size(), 1u);
  EXPECT_EQ(spawner.calls[0].program, folder.WithSlash() + "bin/Turnora");
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(LumbrixDlgTest, EscapeAndClosingEndTheDialog) {
  CLumbrixDlg dialog(starter);
  const int escaped = RunModal(dialog, [&] {
    // The key event is built by hand and given straight to the dialog's handler, so the test needs
    // neither keyboard focus nor a real key press.
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_ESCAPE;
    key.SetEventObject(&dialog);
    dialog.GetEventHandler()->ProcessEvent(key);
  });
  EXPECT_EQ(escaped, wxID_CANCEL);

  // The same dialog object is shown a second time, so ending it once must leave it usable.
  const int closed = RunModal(dialog, [&] { dialog.Close(); });
  EXPECT_EQ(closed, wxID_CANCEL);
  EXPECT_TRUE(spawner.calls.empty());
}

TEST_F(LumbrixDlgTest, FailureIsShownInAMessageBox) {
  CWxLauncherPromptService boxes;
  CDateiStarter boxStarter(folder.WithSlash(), spawner, boxes);
  CLumbrixDlg dialog(boxStarter);
  spawner.error = ENOMEM;
  MessageBoxes shown;
  const int result = RunModal(
      dialog,
      [&] {
        shown.Expect();
        ClickButton(dialog, IDC_VON_CD_STARTEN);
      },
      true);
  EXPECT_EQ(result, wxID_ABORT);  // still open after the failed start
  EXPECT_EQ(PendingModals(), 0u);
  ASSERT_EQ(shown.messages.size(), 1u);
  EXPECT_EQ(shown.messages[0],
            wxString::FromUTF8("Beim Versuch, das Programm zu starten trat ein Fehler auf. (12)\nSpeicherüberlauf."));
  EXPECT_EQ(shown.captions[0], "Turnora");
}

TEST_F(LumbrixDlgTest, ConditionsThatNoProgramCanOpenAreReportedWhileTheDialogStays) {
  // An opener that answers like xdg-open when no program takes .rtf files.
  const fs::path opener = folder.Path() / "opener";
  std::ofstream(opener) << "#!/bin/sh\nsleep 0.3\nexit 3\n";
  fs::permissions(opener, fs::perms::owner_all);

  CPosixProzessStarter realSpawner;
  CWxLauncherPromptService boxes;
  CDateiStarter realStarter(folder.WithSlash(), realSpawner, boxes, opener.string());
  CLumbrixDlg dialog(realStarter);
  MessageBoxes shown;
  const int result = RunModal(
      dialog,
      [&] {
        shown.Expect();
        ClickButton(dialog, IDC_LIZENZ_LESEN);
        // The click does not wait for the opener.
        EXPECT_TRUE(shown.messages.empty());
        EXPECT_TRUE(SettleUntil([&] { return !shown.messages.empty(); }, 5000));
        EXPECT_TRUE(dialog.IsModal());
      },
      true);
  EXPECT_EQ(result, wxID_ABORT);
  ASSERT_EQ(shown.messages.size(), 1u);
  EXPECT_EQ(shown.messages[0], wxString::FromUTF8("Beim Versuch, das Programm zu starten trat ein Fehler auf. "
                                                  "(3)\nVerknüpfung nicht verfügbar."));
}

}  // namespace
