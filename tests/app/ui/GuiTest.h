// Helpers for GUI tests (the binary's main is GuiTestMain.cpp): every modal
// dialog must be announced by RunModal; any other one fails the test and is
// answered with wxID_CANCEL without being shown.
#pragma once

#include <functional>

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

// A click on the button with that id, as the user would make it.
void ClickButton(wxDialog& dialog, int id);
