// Helpers for GUI tests (the binary's main is GuiTestMain.cpp): every modal
// dialog must be announced by RunModal, ExpectModal or AnswerModal; any other
// one fails the test and is answered with wxID_CANCEL without being shown.
#pragma once

#include <cstddef>
#include <functional>

#include <gtest/gtest.h>
#include <wx/modalhook.h>
#include <wx/window.h>

class wxApp;
class wxDialog;

// Defined by a test binary that needs its own application object (created
// before the toolkit starts; its OnInit must return true without showing
// anything). Without it the binary runs with a plain wxApp.
wxApp* CreateGuiTestApp();

// Shows dialog modally and runs script inside its modal loop; the script
// must end the dialog (a click on OK or Abbrechen). Returns the modal result.
int RunModal(wxDialog& dialog, std::function<void(wxDialog&)> script);

// Lets the next modal dialog shown by the code under test through, and runs
// script inside it (for dialogs that the code under test creates itself).
void ExpectModal(std::function<void(wxDialog&)> script);

// Answers the next modal dialog without showing it: answer runs in its place
// and gives what ShowModal returns (for the toolkit's own dialogs, such as
// message boxes, that no script can click).
void AnswerModal(std::function<int(wxDialog&)> answer);

// The announced dialogs that have not come yet.
std::size_t PendingModals();

// A click on the button with that id inside window, as the user would make it.
void ClickButton(wxWindow& window, int id);

// The control with that id inside window, as the type the test needs; fails
// the test (and gives null) when there is none of that type.
template <class T>
T* FindControl(wxWindow& window, int id) {
  T* control = dynamic_cast<T*>(window.FindWindow(id));
  EXPECT_NE(control, nullptr) << "no control " << id << " of the type asked for";
  return control;
}

// Cancels every modal dialog before it is shown, while it lives (for tests
// that send many commands, such as CCommandCheck's).
class CCancelEveryDialog : public wxModalDialogHook {
 public:
  CCancelEveryDialog() { Register(); }
  ~CCancelEveryDialog() override { Unregister(); }
  CCancelEveryDialog(const CCancelEveryDialog&) = delete;
  CCancelEveryDialog& operator=(const CCancelEveryDialog&) = delete;

 protected:
  int Enter(wxDialog*) override { return wxID_CANCEL; }
  void Exit(wxDialog*) override {}
};
