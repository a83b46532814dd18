/*
 * Reads the state of the screen from the X server rather than from the toolkit, so that tests see
 * what is really shown. A query opens a display, copies what it needs into plain values and closes
 * the display again, so results are snapshots that don't follow later changes. XStack is the base
 * for XStackPlace and XWindowTitled, which each take a new snapshot; a place from one call may
 * therefore not fit the stack of a later one.
 */
#include "XWindows.h"

#include <algorithm>
#include <utility>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

struct CDisplay {
  CDisplay() : d(XOpenDisplay(nullptr)) {}
  ~CDisplay() {
    if (d != nullptr) XCloseDisplay(d);
  }
  Display* d;
};

// A property as an array of items of 32 bits (longs) or bytes.
template <class T>
std::vector<T> Property(Display* d, Window w, const char* name, Atom type) {
  std::vector<T> values;
  Atom actual = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long rest = 0;
  unsigned char* data = nullptr;
  // The result is empty when the property is missing or its type is not the one asked for, so
  // callers need only test for empty. T has to match the item format: long for 32-bit items, which
  // Xlib stores as longs whatever their size, and char for 8-bit ones.
  if (XGetWindowProperty(d, w, XInternAtom(d, name, False), 0, 1 << 16, False, type, &actual, &format, &count, &rest,
                         &data) == Success &&
      data != nullptr) {
    const T* p = reinterpret_cast<const T*>(data);
    values.assign(p, p + count);
  }
  if (data != nullptr) XFree(data);
  return values;
}

std::string Title(Display* d, Window w) {
  // The UTF-8 name comes first; WM_NAME is read only when that one is missing or empty.
  const auto name = Property<char>(d, w, "_NET_WM_NAME", XInternAtom(d, "UTF8_STRING", False));
  if (!name.empty()) return std::string(name.begin(), name.end());
  const auto old = Property<char>(d, w, "WM_NAME", XA_STRING);
  return std::string(old.begin(), old.end());
}

wxRect Area(Display* d, Window w) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, w, &a)) return {};
  int x = 0;
  int y = 0;
  Window child = 0;
  XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &child);
  return wxRect(x, y, a.width, a.height);
}

// The window's ancestor among the root's children (the window manager's
// frame around it), or the window itself.
Window FrameWindow(Display* d, Window w) {
  for (;;) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    // Climbs one parent at a time, since a window manager may nest a client in several windows.
    // For root > frame > inner > client it returns frame, the one that XStack can find among the
    // root's children.
    if (!XQueryTree(d, w, &root, &parent, &children, &count)) return w;
    if (children != nullptr) XFree(children);
    if (parent == 0 || parent == root) return w;
    w = parent;
  }
}

}  // namespace

std::vector<CXWindow> XStack() {
  CDisplay display;
  std::vector<CXWindow> windows;
  if (display.d == nullptr) return windows;
  Display* d = display.d;
  // The root's children from bottom to top are what the screen shows.
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return windows;
  // Copied before XFree, because the search below still needs the order.
  const std::vector<Window> top(children, children + count);
  if (children != nullptr) XFree(children);
  std::vector<std::pair<std::size_t, CXWindow>> sorted;
  for (long id : Property<long>(d, DefaultRootWindow(d), "_NET_CLIENT_LIST", XA_WINDOW)) {
    const Window w = static_cast<Window>(id);
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable) continue;
    const auto place = std::find(top.begin(), top.end(), FrameWindow(d, w));
    sorted.emplace_back(static_cast<std::size_t>(place - top.begin()),
                        CXWindow{w, Title(d, w), Area(d, w), Area(d, FrameWindow(d, w))});
  }
  // Compares places only: clients with the same place, such as those whose frame was not found,
  // keep their order from the client list.
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [place, w] : sorted) windows.push_back(std::move(w));
  return windows;
}

std::string XActiveWindow() {
  CDisplay display;
  if (display.d == nullptr) return {};
  const auto active = Property<long>(display.d, DefaultRootWindow(display.d), "_NET_ACTIVE_WINDOW", XA_WINDOW);
  // The property can exist and hold 0, which means that no window is active.
  if (active.empty() || active[0] == 0) return {};
  return Title(display.d, static_cast<Window>(active[0]));
}

int XStackPlace(const std::string& title) {
  const std::vector<CXWindow> stack = XStack();
  for (std::size_t i = 0; i < stack.size(); ++i) {
    if (stack[i].title == title) return static_cast<int>(i);
  }
  return -1;
}

CXWindow XWindowTitled(const std::string& title) {
  for (const CXWindow& w : XStack()) {
    if (w.title == title) return w;
  }
  return {};
}

std::vector<wxRect> XPopups() {
  CDisplay display;
  std::vector<wxRect> popups;
  if (display.d == nullptr) return popups;
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display.d, DefaultRootWindow(display.d), &root, &parent, &children, &count)) return popups;
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes a;
    if (XGetWindowAttributes(display.d, children[i], &a) && a.override_redirect && a.map_state == IsViewable &&
        a.width > 1 && a.height > 1) {
      popups.emplace_back(a.x, a.y, a.width, a.height);
    }
  }
  if (children != nullptr) XFree(children);
  return popups;
}

wxImage XScreenImage() {
  CDisplay display;
  if (display.d == nullptr) return {};
  Display* d = display.d;
  const Window root = DefaultRootWindow(d);
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, root, &a)) return {};
  XImage* raw =
      XGetImage(d, root, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
  if (raw == nullptr) return {};
  // The shift of each colour's mask, for any true-colour layout.
  auto part = [](unsigned long pixel, unsigned long mask) {
    // Without this return a mask of 0 would keep the loop below from finding a set bit and ending.
    if (mask == 0) return static_cast<unsigned char>(0);
    int shift = 0;
    while (((mask >> shift) & 1) == 0) ++shift;
    // Shifting the mask as well gives the channel's largest value. For the mask 0xFF00 and the
    // pixel 0x128034 that is 0x80 * 255 / 255 = 128.
    return static_cast<unsigned char>(((pixel & mask) >> shift) * 255 / (mask >> shift));
  };
  // The pixels start uncleared (false), as the loops set each one.
  wxImage image(a.width, a.height, false);
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const unsigned long p = XGetPixel(raw, x, y);
      image.SetRGB(x, y, part(p, raw->red_mask), part(p, raw->green_mask), part(p, raw->blue_mask));
    }
  }
  // Frees the pixel data along with the XImage, so the masks and pixels must be read before.
  XDestroyImage(raw);
  return image;
}
