#include "RealInput.h"

#include <dlfcn.h>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "WaitFor.h"

bool ShowActive(wxTopLevelWindow& window) {
  window.Show();
  window.Raise();
  return WaitFor([&] { return window.IsActive(); }, 3000);
}

namespace {

// One pass of the event loop. Inside a yield (a GTK pop-up menu runs its own
// loop inside the yield that delivered the click) a second yield would do
// nothing, so the loop's events are dispatched directly.
void OnePass() {
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  if (loop != nullptr && loop->IsYielding()) {
    wxTheApp->ProcessPendingEvents();
    while (loop->Pending()) loop->Dispatch();
  } else {
    wxTheApp->Yield(true);
  }
}

}  // namespace

void Settle(long ms) {
  wxStopWatch watch;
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
  return done();
}

namespace {

wxPoint ScreenPoint(wxWindow& window, wxPoint where) {
  if (where == wxDefaultPosition) where = wxPoint(window.GetClientSize().x / 2, window.GetClientSize().y / 2);
  return window.ClientToScreen(where);
}

}  // namespace

bool SettleInPlace(wxWindow& window, long ms) {
  using Origin = int (*)(void*, int*, int*);
  static const auto origin = reinterpret_cast<Origin>(dlsym(RTLD_DEFAULT, "gdk_window_get_origin"));
  wxWindow* oben = wxGetTopLevelParent(&window);
  if (oben == nullptr || origin == nullptr) return true;
  return SettleUntil(
      [oben] {
        void* gdk = oben->GTKGetDrawingWindow();
        if (gdk == nullptr || !oben->IsShownOnScreen()) return false;
        wxPoint x;
        origin(gdk, &x.x, &x.y);
        return x == oben->ClientToScreen(wxPoint(0, 0));
      },
      ms);
}

void ClickAt(wxWindow& window, wxPoint where, int button) {
  SettleInPlace(window);
  wxUIActionSimulator sim;
  sim.MouseMove(ScreenPoint(window, where));
  Settle(30);
  sim.MouseClick(button);
  Settle();
}

void RightClickAt(wxWindow& window, wxPoint where) { ClickAt(window, where, wxMOUSE_BTN_RIGHT); }

void TypeKeys(const std::string& keys) {
  wxUIActionSimulator sim;
  for (char c : keys) {
    sim.Char(static_cast<unsigned char>(c));
    Settle(10);
  }
  Settle();
}

void TypeInto(wxWindow& field, const std::string& keys) {
  ClickAt(field);
  WaitFor([&] { return wxWindow::FindFocus() == &field; }, 1000);
  TypeKeys(keys);
}

void PressKey(int keycode, int modifiers) {
  wxUIActionSimulator sim;
  sim.Char(keycode, modifiers);
  Settle();
}
