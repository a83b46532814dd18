// What wx leaves undone on GTK, done on the widgets themselves: a top-level
// window's first layout at its own size, and a document window's tab with a
// close control. GTK is loaded with wx; its functions are looked up at run
// time, so the build needs no GTK headers. Where a function is missing,
// nothing happens.
#pragma once

#include <functional>

class wxString;
class wxTopLevelWindow;
class wxWindow;

// Call just before a top-level window is shown for the first time. wx
// realizes a window whose first show it defers (until the window manager has
// told it the frame's size) at 2 x 1 pixels: GTK would lay the children out
// at a negative size and the window manager would map the window that small
// before it takes the window's own size. Given its size first, the window is
// laid out and mapped at it. Does nothing once the window is realized.
void GibErsteGroesse(wxTopLevelWindow& fenster);

// The tab of a page of the GTK notebook (an MDI child frame inside its
// client window): its text, and a flat close control beside it whose click
// runs schliessen (after the click has been handled).
class CGtkReiter {
 public:
  // False when the page is no notebook page (or GTK has no such calls).
  static bool Erzeuge(wxWindow& seite, const wxString& text, std::function<void()> schliessen);
  // The tab's text; the close control stays.
  static void SetzeText(wxWindow& seite, const wxString& text);
};
