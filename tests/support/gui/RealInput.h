// Real input for GUI tests: X events through wxUIActionSimulator, as a person
// at the keyboard and mouse would make them, so that the toolkit and the
// window manager decide the outcome. Every helper lets the event loop run
// until the events have arrived.
#pragma once

#include <functional>
#include <string>

#include <wx/gdicmn.h>

class wxTopLevelWindow;
class wxWindow;

// Shows the window, raises it and waits until the window manager has made it
// the active window. False when it never became active.
bool ShowActive(wxTopLevelWindow& window);

// Lets queued events (and the X server's answers) arrive; also inside the
// loop of a pop-up menu.
void Settle(long ms = 50);
// Lets events arrive until done() holds or ms milliseconds have passed.
bool SettleUntil(const std::function<bool()>& done, long ms = 3000);

// Lets events arrive until the window's top-level window is on the screen
// where wx has it (the X server shows its client area at the place wx
// computes points from), or ms milliseconds have passed.
bool SettleInPlace(wxWindow& window, long ms = 3000);

// Asks GTK to draw the window anew and lets events arrive until it has done
// so (and so laid it out as wx has it), or ms milliseconds have passed.
bool SettleDrawn(wxWindow& window, long ms = 3000);

// Moves the pointer to a point of the window (client coordinates; the
// centre by default) and clicks the given mouse button there, once the
// window is in place.
void ClickAt(wxWindow& window, wxPoint where = wxDefaultPosition, int button = 1 /* wxMOUSE_BTN_LEFT */);
void RightClickAt(wxWindow& window, wxPoint where = wxDefaultPosition);
// Moves the pointer to a point of the window (client coordinates), no button pressed.
void MoveTo(wxWindow& window, wxPoint where);

// Clicks into the field (which also focuses it) and types the keys one by
// one; the text holds plain characters only.
void TypeInto(wxWindow& field, const std::string& keys);
// Clicks into the field, selects its whole text with Ctrl+A, types the keys
// over it and leaves the field with Tab; fails the test when the click does
// not give the field the focus.
void TypeOver(wxWindow& field, const std::string& keys);

// Types keys into whatever has the focus.
void TypeKeys(const std::string& keys);

// One key press with modifiers (wxMOD_*), e.g. PressKey(WXK_HOME).
void PressKey(int keycode, int modifiers = 0);

// Turns the mouse wheel over a point of the window (client coordinates) by
// that many notches, down (or right) when positive, as a mouse sends it (X
// buttons 4 and 5, 6 and 7 for the horizontal wheel), with the modifier
// keys (wxMOD_SHIFT, wxMOD_CONTROL) held down meanwhile.
void WheelAt(wxWindow& window, wxPoint where, int notches, bool horizontal = false, int modifiers = 0);

// Presses the left button at a point of the window (client coordinates;
// points outside the client area, such as its scroll bars, too), moves the
// pointer towards the other point until it is there, a pixel at a time
// while done() does not hold (without done in ten steps), and releases the
// button where it stopped.
void DragAt(wxWindow& window, wxPoint from, wxPoint to, const std::function<bool()>& done = {});
