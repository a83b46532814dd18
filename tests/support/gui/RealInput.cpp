/*
 * Sends simulated mouse and keyboard input to the X server and runs the event loop between the
 * steps, so that one step can take effect before the next. The settle functions repeat a pass of
 * the loop and a short sleep until a time is up or a condition holds; the input helpers turn
 * client points into screen points and build on them. Pointer moves, clicks and typed keys go
 * through wxUIActionSimulator, wheel turns and their modifier keys through XTest. Input reaches
 * whatever lies under the pointer or has the focus, so the target must be shown and uncovered
 * first.
 */
#include "RealInput.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/stopwatch.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>

bool ShowActive(wxTopLevelWindow& window) {
  window.Show();
  window.Raise();
  // Show and Raise only ask; the window becomes active through later events, so the loop has to
  // run meanwhile.
  return SettleUntil([&] { return window.IsActive(); }, 3000);
}

namespace {

// One pass of the event loop. Inside a yield (a GTK pop-up menu runs its own
// loop inside the yield that delivered the click) a second yield would do
// nothing, so the loop's events are dispatched directly.
void OnePass() {
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  if (loop != nullptr && loop->IsYielding()) {
    // Events queued inside wx, such as those of CallAfter, are not toolkit events, so the dispatch
    // loop below would not deliver them.
    wxTheApp->ProcessPendingEvents();
    while (loop->Pending()) loop->Dispatch();
  } else {
    wxTheApp->Yield(true);
  }
}

}  // namespace

void Settle(long ms) {
  wxStopWatch watch;
  // Makes at least one pass, even for 0 ms.
  do {
    OnePass();
    wxMilliSleep(5);
  } while (watch.Time() < ms);
}

bool SettleUntil(const std::function<bool()>& done, long ms) {
  wxStopWatch watch;
  while (!done() && watch.Time() < ms) {
    OnePass();
    wxMilliSleep(5);
  }
  // Asked once more, as the last pass before the time ran out may have fulfilled it. The condition
  // is thus called repeatedly and must bear that.
  return done();
}

namespace {

wxPoint ScreenPoint(wxWindow& window, wxPoint where) {
  // wxDefaultPosition is (-1, -1), so that point itself cannot be aimed at. A client area of 200
  // by 100 gives (100, 50).
  if (where == wxDefaultPosition) where = wxPoint(window.GetClientSize().x / 2, window.GetClientSize().y / 2);
  return window.ClientToScreen(where);
}

}  // namespace

bool SettleInPlace(wxWindow& window, long ms) {
  using Origin = int (*)(void*, int*, int*);
  static const auto origin = reinterpret_cast<Origin>(dlsym(RTLD_DEFAULT, "gdk_window_get_origin"));
  wxWindow* oben = wxGetTopLevelParent(&window);
  // With no top-level window or no GDK function there is nothing to compare, which counts as in
  // place.
  if (oben == nullptr || origin == nullptr) return true;
  return SettleUntil(
      [oben] {
        void* gdk = oben->GTKGetDrawingWindow();
        if (gdk == nullptr || !oben->IsShownOnScreen()) return false;
        wxPoint x;
        origin(gdk, &x.x, &x.y);
        // If X has the window at row 80 while wx still computes from row 50, a click would land 30
        // rows off; the two agree once wx has taken in the move.
        return x == oben->ClientToScreen(wxPoint(0, 0));
      },
      ms);
}

bool SettleDrawn(wxWindow& window, long ms) {
  using Connect = unsigned long (*)(void*, const char*, void (*)(), void*, void*, int);
  using Disconnect = void (*)(void*, unsigned long);
  using QueueDraw = void (*)(void*);
  using OnDraw = int (*)(void*, void*, void*);
  static const auto connect = reinterpret_cast<Connect>(dlsym(RTLD_DEFAULT, "g_signal_connect_data"));
  static const auto disconnect = reinterpret_cast<Disconnect>(dlsym(RTLD_DEFAULT, "g_signal_handler_disconnect"));
  static const auto queueDraw = reinterpret_cast<QueueDraw>(dlsym(RTLD_DEFAULT, "gtk_widget_queue_draw"));
  void* widget = window.GetHandle();
  if (widget == nullptr || connect == nullptr || disconnect == nullptr || queueDraw == nullptr) return false;
  // GTK lays a window out before it draws it.
  bool drawn = false;
  // Captures nothing, so that it converts to a plain C callback; the flag comes in as the signal's
  // user data.
  const OnDraw onDraw = [](void*, void*, void* flag) {
    *static_cast<bool*>(flag) = true;
    // A nonzero value would stop the other draw handlers.
    return 0;  // drawn as ever
  };
  const unsigned long handler = connect(widget, "draw", reinterpret_cast<void (*)()>(onDraw), &drawn, nullptr, 0);
  queueDraw(widget);
  SettleUntil([&drawn] { return drawn; }, ms);
  // The handler holds the address of the local flag, so it must go before the function returns,
  // also when no drawing came.
  disconnect(widget, handler);
  return drawn;
}

void ClickAt(wxWindow& window, wxPoint where, int button) {
  // The result is not used: after a timeout the click is made all the same.
  SettleInPlace(window);
  wxUIActionSimulator sim;
  sim.MouseMove(ScreenPoint(window, where));
  Settle(30);
  sim.MouseClick(button);
  Settle();
}

void RightClickAt(wxWindow& window, wxPoint where) { ClickAt(window, where, wxMOUSE_BTN_RIGHT); }

void MoveTo(wxWindow& window, wxPoint where) {
  wxUIActionSimulator sim;
  sim.MouseMove(ScreenPoint(window, where));
  Settle();
}

void TypeKeys(const std::string& keys) {
  wxUIActionSimulator sim;
  for (char c : keys) {
    // The cast keeps bytes above 127 from becoming negative key codes. Each byte is sent as a key
    // of its own.
    sim.Char(static_cast<unsigned char>(c));
    Settle(10);
  }
  Settle();
}

void TypeInto(wxWindow& field, const std::string& keys) {
  ClickAt(field);
  SettleUntil([&] { return wxWindow::FindFocus() == &field; }, 1000);
  TypeKeys(keys);
}

void TypeOver(wxWindow& field, const std::string& keys) {
  ClickAt(field);
  // A failure is recorded but does not stop the function, so the keys still go to whatever has the
  // focus.
  EXPECT_TRUE(SettleUntil([&] { return wxWindow::FindFocus() == &field; })) << "the field did not take the focus";
  PressKey('a', wxMOD_CONTROL);
  TypeKeys(keys);
  PressKey(WXK_TAB);
}

void PressKey(int keycode, int modifiers) {
  wxUIActionSimulator sim;
  sim.Char(keycode, modifiers);
  Settle();
}

namespace {

// XTest is loaded with the toolkit; its functions are looked up at run
// time, so the tests need no XTest headers.
template <class F>
F XTest(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

// A connection of its own to the display, for XTest's fake input.
class CXTest {
 public:
  // Opens the display named by the environment. If that fails, the pointer is null and Button and
  // Key do nothing.
  CXTest() : m_display(XOpenDisplay(nullptr)) {}
  ~CXTest() {
    if (m_display != nullptr) XCloseDisplay(m_display);
  }
  // A copy would close the same connection twice.
  CXTest(const CXTest&) = delete;
  CXTest& operator=(const CXTest&) = delete;

  void Button(unsigned int button, bool down) {
    static const auto fake = XTest<int (*)(Display*, unsigned int, int, unsigned long)>("XTestFakeButtonEvent");
    if (m_display == nullptr || fake == nullptr) return;
    fake(m_display, button, down ? True : False, 0);
    // Xlib buffers requests, and no event loop serves this connection, so without the flush the
    // input could stay unsent.
    XFlush(m_display);
  }
  void Key(KeySym key, bool down) {
    static const auto fake = XTest<int (*)(Display*, unsigned int, int, unsigned long)>("XTestFakeKeyEvent");
    if (m_display == nullptr || fake == nullptr) return;
    fake(m_display, XKeysymToKeycode(m_display, key), down ? True : False, 0);
    XFlush(m_display);
  }
  // The server keeps a key down until it is released, so a call with down true needs a matching
  // one with false.
  void Modifiers(int modifiers, bool down) {
    if (modifiers & wxMOD_SHIFT) Key(XK_Shift_L, down);
    if (modifiers & wxMOD_CONTROL) Key(XK_Control_L, down);
    if (modifiers & wxMOD_ALT) Key(XK_Alt_L, down);
  }

 private:
  Display* m_display;
};

}  // namespace

void WheelAt(wxWindow& window, wxPoint where, int notches, bool horizontal, int modifiers) {
  wxUIActionSimulator sim;
  sim.MouseMove(ScreenPoint(window, where));
  Settle(30);
  CXTest x;
  x.Modifiers(modifiers, true);
  Settle(10);
  // 3 notches press button 5 three times, -2 horizontal ones button 6 twice; 0 sends the modifiers
  // alone.
  const unsigned int button = horizontal ? (notches > 0 ? 7 : 6) : (notches > 0 ? 5 : 4);
  for (int i = 0; i < std::abs(notches); ++i) {
    x.Button(button, true);
    x.Button(button, false);
    Settle(10);
  }
  x.Modifiers(modifiers, false);
  Settle();
}

void DragAt(wxWindow& window, wxPoint from, wxPoint to, const std::function<bool()>& done) {
  wxUIActionSimulator sim;
  wxPoint p = ScreenPoint(window, from);
  // Both points are fixed on the screen before the press, so scrolling or moving the window during
  // the drag does not shift the target.
  const wxPoint ziel = ScreenPoint(window, to);
  sim.MouseMove(p);
  Settle(30);
  sim.MouseDown();
  Settle(30);
  // Without a condition to stop at, in ten steps.
  const int schritt = done ? 1 : std::max({1, std::abs(ziel.x - p.x) / 10, std::abs(ziel.y - p.y) / 10});
  while (p != ziel && !(done && done())) {
    // The clamp stops each axis exactly on the target; stepping past it, the loop might not end.
    // From (0, 0) to (100, 40) the step is 10: y arrives after four moves, x after ten.
    p.x += std::clamp(ziel.x - p.x, -schritt, schritt);
    p.y += std::clamp(ziel.y - p.y, -schritt, schritt);
    sim.MouseMove(p);
    Settle(10);
  }
  sim.MouseUp();
  Settle();
}
