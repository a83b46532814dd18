// What GTK draws, read from the widgets themselves (wx only knows what it
// was told): the text a button shows, and whether the button is drawn as a
// toolkit stock item (whose text follows the process locale); a field's text
// area, a scroll bar, a native dialog's buttons and labels, where a widget and a tab's
// close control are on the screen.
#pragma once

#include <string>
#include <vector>

#include <wx/gdicmn.h>

class wxWindow;

struct CShownButton {
  bool stock = false;  // drawn as a stock item
  std::string text;    // the text on screen, UTF-8, without mnemonic marks
};

// The button's GTK widget (wxButton's handle, or a GtkButton of a native
// dialog given as pointer).
CShownButton GtkButtonShown(const wxWindow& button);
CShownButton GtkButtonShown(void* gtkButton);

// The width of the area in which a single-line field draws its text (a
// wxTextCtrl's GtkEntry), in pixels; -1 when it is no entry.
int GtkTextWidth(const wxWindow& field);

// A scroll bar of a scrolled window as GTK shows it, in the window's client
// coordinates (the bars lie outside the client area): its trough and its
// slider; visible false when the window shows no such bar.
struct CShownScrollBar {
  bool visible = false;
  wxRect trough;
  wxRect slider;
};
CShownScrollBar GtkScrollBarShown(const wxWindow& window, bool vertical);

// The button of a native GTK dialog (wxMessageDialog, wxFileDialog ...)
// for a GTK response id (GTK_RESPONSE_YES = -8, NO = -9, CANCEL = -6,
// OK = -5, ACCEPT = -3), or null; and the answer given as a click would.
void* GtkDialogButton(void* gtkDialog, int response);
void GtkDialogRespond(void* gtkDialog, int response);

// Where GTK shows the window's widget on the screen; empty while it is not
// mapped or has no size yet.
wxRect GtkOnScreen(const wxWindow& window);

// Where the button on the tab of a notebook page (a document window in the
// MDI client) is drawn, on the screen; empty when the tab has none or it is
// not on the screen.
wxRect GtkTabButton(const wxWindow& page);

// A label as GTK shows it: its lines as Pango broke them (none until the
// label is on the screen with its final width), and whether Pango wraps its
// text at the label's width.
struct CShownLabel {
  std::vector<std::string> lines;  // UTF-8
  bool wrapped = false;
};

// Every label inside a GTK widget (a native dialog given as pointer), in order.
std::vector<CShownLabel> GtkLabelsShown(void* gtkWidget);
