#include "Bildschirmfoto.h"

#include <dlfcn.h>
#include <wx/window.h>

#include <cstdlib>

#include "RealInput.h"

namespace {

template <class F>
F Gtk(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

}  // namespace

void Bildschirmfoto(wxWindow& fenster, const std::string& name) {
  const char* ordner = std::getenv("TURNORA_BILDER");
  if (ordner == nullptr || *ordner == '\0') return;
  fenster.Refresh();
  fenster.Update();
  Settle(200);
  // GTK draws the window into an image of its own, so windows in front of
  // it on the screen do not show.
  const wxSize groesse = fenster.GetSize();
  void* flaeche = Gtk<void* (*)(int, int, int)>("cairo_image_surface_create")(0 /* ARGB32 */, groesse.x, groesse.y);
  void* cr = Gtk<void* (*)(void*)>("cairo_create")(flaeche);
  Gtk<void (*)(void*, void*)>("gtk_widget_draw")(fenster.GetHandle(), cr);
  const std::string pfad = std::string(ordner) + "/" + name + ".png";
  Gtk<int (*)(void*, const char*)>("cairo_surface_write_to_png")(flaeche, pfad.c_str());
  Gtk<void (*)(void*)>("cairo_destroy")(cr);
  Gtk<void (*)(void*)>("cairo_surface_destroy")(flaeche);
}
