// What the window manager and the X server say about the screen, for GUI
// tests that check what a person would see: the stacking order and the
// active window of the managed windows, the pop-up windows (menus) that are
// mapped, and the screen's pixels.
#pragma once

#include <string>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/image.h>

struct CXWindow {
  unsigned long id = 0;
  std::string title;  // UTF-8
  wxRect area;        // on the screen
  wxRect outer;       // with the window manager's frame around it, on the screen
};

// The managed windows that are mapped, from bottom to top as the screen
// shows them.
std::vector<CXWindow> XStack();
// The title of the window the window manager has made active, empty when none.
std::string XActiveWindow();
// The position of the window with that title in XStack (0 = bottom), -1
// when there is none.
int XStackPlace(const std::string& title);
// The window with that title as XStack holds it; id 0 when there is none.
CXWindow XWindowTitled(const std::string& title);
// The mapped pop-up windows (override-redirect, such as open menus).
std::vector<wxRect> XPopups();
// The screen's pixels as the X server holds them now.
wxImage XScreenImage();
