/*
 * Asks the X server over connections of its own, apart from the toolkit's, what is on the screen,
 * and hands back plain copies. XStapel joins two sources: the root's children give the stacking
 * order, and the window manager's _NET_CLIENT_LIST tells which windows are managed. XStapelPlatz
 * and XFensterMitTitel search that result; the remaining queries read the root's properties,
 * children or pixels directly. Without a display the queries return empty values, and XStapelPlatz
 * returns -1.
 */
#include "XFenster.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <utility>

namespace {

// One connection per query, closed by the destructor on every return path. d is null when no
// display could be opened, so callers test it before any Xlib call.
struct CAnzeige {
  CAnzeige() : d(XOpenDisplay(nullptr)) {}
  ~CAnzeige() {
    if (d != nullptr) XCloseDisplay(d);
  }
  Display* d;
};

// A property as an array of items of 32 bits (longs) or bytes.
template <class T>
std::vector<T> Eigenschaft(Display* d, Window w, const char* name, Atom typ) {
  std::vector<T> werte;
  Atom tatsaechlich = 0;
  int format = 0;
  unsigned long anzahl = 0;
  unsigned long rest = 0;
  unsigned char* daten = nullptr;
  // Xlib hands over 32-bit items as longs even where a long has 64 bits, so T must be long for
  // those and char for bytes. The length counts units of 4 bytes: 1 << 16 reads at most 262144
  // bytes. A property that is missing or has another type gives no items.
  if (XGetWindowProperty(d, w, XInternAtom(d, name, False), 0, 1 << 16, False, typ, &tatsaechlich, &format, &anzahl,
                         &rest, &daten) == Success &&
      daten != nullptr) {
    const T* p = reinterpret_cast<const T*>(daten);
    werte.assign(p, p + anzahl);
  }
  if (daten != nullptr) XFree(daten);
  return werte;
}

std::string Titel(Display* d, Window w) {
  const auto name = Eigenschaft<char>(d, w, "_NET_WM_NAME", XInternAtom(d, "UTF8_STRING", False));
  if (!name.empty()) return std::string(name.begin(), name.end());
  const auto alt = Eigenschaft<char>(d, w, "WM_NAME", XA_STRING);
  return std::string(alt.begin(), alt.end());
}

wxRect Rahmen(Display* d, Window w) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, w, &a)) return {};
  int x = 0;
  int y = 0;
  Window kind = 0;
  // The attributes hold x and y relative to the parent, which may be a frame, so the window's own
  // origin is translated to the root. A client at (4, 24) inside a borderless frame at (100, 50)
  // gives (104, 74).
  XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &kind);
  return wxRect(x, y, a.width, a.height);
}

// The window's ancestor among the root's children (the window manager's
// frame around it), or the window itself.
Window Rahmenfenster(Display* d, Window w) {
  for (;;) {
    Window wurzel = 0;
    Window eltern = 0;
    Window* kinder = nullptr;
    unsigned anzahl = 0;
    if (!XQueryTree(d, w, &wurzel, &eltern, &kinder, &anzahl)) return w;
    if (kinder != nullptr) XFree(kinder);
    if (eltern == 0 || eltern == wurzel) return w;
    w = eltern;
  }
}

}  // namespace

std::vector<CXFenster> XStapel() {
  CAnzeige anzeige;
  std::vector<CXFenster> fenster;
  if (anzeige.d == nullptr) return fenster;
  Display* d = anzeige.d;
  // The root's children from bottom to top are what the screen shows.
  Window wurzel = 0;
  Window eltern = 0;
  Window* kinder = nullptr;
  unsigned anzahl = 0;
  if (!XQueryTree(d, DefaultRootWindow(d), &wurzel, &eltern, &kinder, &anzahl)) return fenster;
  const std::vector<Window> oben(kinder, kinder + anzahl);
  if (kinder != nullptr) XFree(kinder);
  std::vector<std::pair<std::size_t, CXFenster>> sortiert;
  for (long id : Eigenschaft<long>(d, DefaultRootWindow(d), "_NET_CLIENT_LIST", XA_WINDOW)) {
    const Window w = static_cast<Window>(id);
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable) continue;
    const auto platz = std::find(oben.begin(), oben.end(), Rahmenfenster(d, w));
    // A frame not found among the root's children gets the place oben.size() and so sorts last, as
    // if topmost.
    sortiert.emplace_back(static_cast<std::size_t>(platz - oben.begin()),
                          CXFenster{w, Titel(d, w), Rahmen(d, w), Rahmen(d, Rahmenfenster(d, w))});
  }
  std::stable_sort(sortiert.begin(), sortiert.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [platz, f] : sortiert) fenster.push_back(std::move(f));
  return fenster;
}

std::string XAktivesFenster() {
  CAnzeige anzeige;
  if (anzeige.d == nullptr) return {};
  const auto aktiv = Eigenschaft<long>(anzeige.d, DefaultRootWindow(anzeige.d), "_NET_ACTIVE_WINDOW", XA_WINDOW);
  if (aktiv.empty() || aktiv[0] == 0) return {};
  return Titel(anzeige.d, static_cast<Window>(aktiv[0]));
}

int XStapelPlatz(const std::string& titel) {
  const std::vector<CXFenster> stapel = XStapel();
  // With equal titles the lowest window wins, as in XFensterMitTitel.
  for (std::size_t i = 0; i < stapel.size(); ++i) {
    if (stapel[i].titel == titel) return static_cast<int>(i);
  }
  return -1;
}

CXFenster XFensterMitTitel(const std::string& titel) {
  for (const CXFenster& f : XStapel()) {
    if (f.titel == titel) return f;
  }
  return {};
}

std::vector<wxRect> XPopups() {
  CAnzeige anzeige;
  std::vector<wxRect> popups;
  if (anzeige.d == nullptr) return popups;
  Window wurzel = 0;
  Window eltern = 0;
  Window* kinder = nullptr;
  unsigned anzahl = 0;
  if (!XQueryTree(anzeige.d, DefaultRootWindow(anzeige.d), &wurzel, &eltern, &kinder, &anzahl)) return popups;
  for (unsigned i = 0; i < anzahl; ++i) {
    XWindowAttributes a;
    // These are direct children of the root, so a.x and a.y are screen coordinates without
    // translation. Windows only one pixel wide or high are left out.
    if (XGetWindowAttributes(anzeige.d, kinder[i], &a) && a.override_redirect && a.map_state == IsViewable &&
        a.width > 1 && a.height > 1) {
      popups.emplace_back(a.x, a.y, a.width, a.height);
    }
  }
  if (kinder != nullptr) XFree(kinder);
  return popups;
}

wxImage XBildschirm() {
  CAnzeige anzeige;
  if (anzeige.d == nullptr) return {};
  Display* d = anzeige.d;
  const Window wurzel = DefaultRootWindow(d);
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, wurzel, &a)) return {};
  XImage* roh =
      XGetImage(d, wurzel, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
  if (roh == nullptr) return {};
  // The shift of each colour's mask, for any true-colour layout.
  auto anteil = [](unsigned long pixel, unsigned long maske) {
    if (maske == 0) return static_cast<unsigned char>(0);
    int shift = 0;
    while (((maske >> shift) & 1) == 0) ++shift;
    // Scales a channel of any width to 0..255. With the mask 0xF800 the shift is 11 and the
    // largest value 31, so 31 gives 255 and 16 gives 131.
    return static_cast<unsigned char>(((pixel & maske) >> shift) * 255 / (maske >> shift));
  };
  wxImage bild(a.width, a.height, false);
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const unsigned long p = XGetPixel(roh, x, y);
      bild.SetRGB(x, y, anteil(p, roh->red_mask), anteil(p, roh->green_mask), anteil(p, roh->blue_mask));
    }
  }
  XDestroyImage(roh);
  return bild;
}
