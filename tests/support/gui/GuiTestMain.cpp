// main() of a GUI test binary: one wxApp, the tests run inside its event
// loop; wx assertions, unexpected modal dialogs and the toolkit's complaints
// fail the running test.

#include <deque>
#include <fstream>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/init.h>
#include <wx/modalhook.h>

#include "GuiTest.h"
#include "TempFolder.h"
#include "ToolkitComplaints.h"

namespace {

class CGuiTestApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

// An announced dialog: a script to run inside it, or an answer given in its
// place.
struct CExpectedDialog {
  std::function<void(wxDialog&)> script;
  std::function<int(wxDialog&)> answer;
};

// Serves announced dialogs strictly in the order of their announcement: the first modal dialog
// takes the front entry, whichever dialog it is.
class CDialogHook : public wxModalDialogHook {
 public:
  std::deque<CExpectedDialog> expected;

 protected:
  int Enter(wxDialog* dialog) override {
    if (expected.empty()) {
      ADD_FAILURE() << "unexpected modal dialog: " << dialog->GetTitle().utf8_string() << " ("
                    << dialog->GetClassInfo()->GetClassName() << ")";
      return wxID_CANCEL;
    }
    // The entry leaves the queue before it runs, because a script or answer may itself open a
    // dialog, which must find its own entry in front.
    CExpectedDialog next = std::move(expected.front());
    expected.pop_front();
    if (next.answer) return next.answer(*dialog);
    auto script = std::move(next.script);
    // Queued now, but run only once the dialog's modal loop handles events. The wxID_NONE returned
    // below is what lets wx show the dialog. If the script has not ended it, it is cancelled here,
    // as the test would otherwise hang.
    dialog->CallAfter([dialog, script] {
      script(*dialog);
      if (dialog->IsModal()) {
        ADD_FAILURE() << "the script left the dialog open";
        dialog->EndModal(wxID_CANCEL);
      }
    });
    return wxID_NONE;
  }
  void Exit(wxDialog*) override {}
};

// Points to the hook on main's stack, so the announcing functions work only while the tests run.
CDialogHook* g_hook = nullptr;

// At the end of each test (before its result is printed): what the toolkit
// complained about while it ran.
class CToolkitPruefer : public testing::EmptyTestEventListener {
 public:
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& meldung : NewToolkitComplaints()) ADD_FAILURE() << "the toolkit complained: " << meldung;
  }
};

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg) {
  ADD_FAILURE_AT(file.utf8_string().c_str(), line)
      << "wx assertion " << cond.utf8_string() << " in " << func.utf8_string() << ": " << msg.utf8_string();
}

}  // namespace

// Weak: only a binary that needs its own application object defines it.
wxApp* CreateGuiTestApp() __attribute__((weak));

void ExpectModal(std::function<void(wxDialog&)> script) { g_hook->expected.push_back({std::move(script), {}}); }

void AnswerModal(std::function<int(wxDialog&)> answer) { g_hook->expected.push_back({{}, std::move(answer)}); }

std::size_t PendingModals() { return g_hook->expected.size(); }

int RunModal(wxDialog& dialog, std::function<void(wxDialog&)> script) {
  // The script joins the back of the queue, so an earlier announcement still pending would take
  // this dialog instead.
  ExpectModal(std::move(script));
  return dialog.ShowModal();
}

void ClickButton(wxWindow& window, int id) {
  wxWindow* button = window.FindWindow(id);
  ASSERT_NE(button, nullptr) << "no button " << id;
  ASSERT_TRUE(button->IsEnabled()) << "button " << id << " is disabled";
  wxCommandEvent click(wxEVT_BUTTON, id);
  click.SetEventObject(button);
  // The handlers run before this call returns, so a test can check their effect at once.
  button->GetEventHandler()->ProcessEvent(click);
}

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  // The end of a test reaches the listeners last to first: the check comes
  // before the result is printed.
  if (WatchToolkitComplaints()) testing::UnitTest::GetInstance()->listeners().Append(new CToolkitPruefer);

  // The user's settings stay untouched; GTK printing uses no print server.
  CTempConfigHome home;
  std::filesystem::create_directories(home.Path() / "gtk-3.0");
  std::ofstream(home.Path() / "gtk-3.0" / "settings.ini") << "[Settings]\ngtk-print-backends=file\n";

  wxApp::SetInstance(CreateGuiTestApp != nullptr ? CreateGuiTestApp() : new CGuiTestApp);
  int wxArgc = 1;
  char* wxArgv[] = {argv[0], nullptr};
  if (!wxEntryStart(wxArgc, wxArgv)) {
    std::fprintf(stderr, "cannot start the toolkit (no display?)\n");
    return 1;
  }
  int result = 1;
  {
    wxTheApp->CallOnInit();
    wxTheApp->SetExitOnFrameDelete(false);
    wxSetAssertHandler(FailOnAssert);
    CDialogHook hook;
    g_hook = &hook;
    hook.Register();
    wxTheApp->CallAfter([&result] {
      result = RUN_ALL_TESTS();
      wxTheApp->ExitMainLoop();
    });
    wxTheApp->OnRun();
    hook.Unregister();
    g_hook = nullptr;
    wxTheApp->OnExit();
  }
  wxEntryCleanup();
  return result;
}
