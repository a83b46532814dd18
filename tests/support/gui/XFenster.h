// What the window manager and the X server say about the screen, for GUI
// tests that check what a person would see: the stacking order and the
// active window of the managed windows, and the pop-up windows (menus) that
// are mapped.
#pragma once

#include <string>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/image.h>

struct CXFenster {
  unsigned long id = 0;
  std::string titel;  // UTF-8
  wxRect rahmen;      // on the screen
  wxRect aussen;      // with the window manager's frame around it, on the screen
};

// The managed windows that are mapped, from bottom to top as the screen
// shows them.
std::vector<CXFenster> XStapel();
// The title of the window the window manager has made active, empty when none.
std::string XAktivesFenster();
// The position of the window with that title in XStapel (0 = bottom), -1
// when there is none.
int XStapelPlatz(const std::string& titel);
// The window with that title as XStapel holds it; id 0 when there is none.
CXFenster XFensterMitTitel(const std::string& titel);
// The mapped pop-up windows (override-redirect, such as open menus).
std::vector<wxRect> XPopups();
// The screen's pixels as the X server holds them now.
wxImage XBildschirm();
