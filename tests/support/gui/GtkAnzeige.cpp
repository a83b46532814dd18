#include "GtkAnzeige.h"

#include <dlfcn.h>
#include <wx/window.h>

namespace {

// GTK is loaded with wx; its functions are looked up at run time, so the
// tests need no GTK headers.
template <class F>
F Gtk(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

// Mirrors the memory layout of GLib's list node, so the order of the fields must stay.
struct GList {
  void* data;
  GList* next;
  GList* prev;
};

// False for a null widget, and also when GTK lacks the type function, since dlsym then gives null.
bool IstTyp(void* widget, const char* typFunktion) {
  auto typ = Gtk<unsigned long (*)()>(typFunktion);
  auto istA = Gtk<int (*)(void*, unsigned long)>("g_type_check_instance_is_a");
  return widget != nullptr && typ != nullptr && istA != nullptr && istA(widget, typ()) != 0;
}

// The texts of every label inside the widget, in order.
void Labels(void* widget, std::string& text) {
  if (IstTyp(widget, "gtk_label_get_type")) {
    const char* t = Gtk<const char* (*)(void*)>("gtk_label_get_text")(widget);
    if (t != nullptr && *t != '\0') text += (text.empty() ? "" : " ") + std::string(t);
    return;
  }
  if (!IstTyp(widget, "gtk_container_get_type")) return;
  GList* kinder = Gtk<GList* (*)(void*)>("gtk_container_get_children")(widget);
  for (GList* k = kinder; k != nullptr; k = k->next) Labels(k->data, text);
  // Frees only the list nodes, which belong to the caller; the child widgets stay with their
  // container.
  Gtk<void (*)(GList*)>("g_list_free")(kinder);
}

}  // namespace

CGtkKnopf GtkKnopf(void* knopf) {
  CGtkKnopf ergebnis;
  if (knopf == nullptr) return ergebnis;
  ergebnis.stock = Gtk<int (*)(void*)>("gtk_button_get_use_stock")(knopf) != 0;
  Labels(knopf, ergebnis.text);
  return ergebnis;
}

CGtkKnopf GtkKnopf(const wxWindow& knopf) { return GtkKnopf(static_cast<void*>(knopf.GetHandle())); }

int GtkTextBreite(const wxWindow& feld) {
  void* entry = feld.GetHandle();
  if (!IstTyp(entry, "gtk_entry_get_type")) return -1;
  // Four ints in the order of GdkRectangle, which GTK fills through the pointer.
  struct {
    int x, y, width, height;
  } bereich{};
  Gtk<void (*)(void*, void*)>("gtk_entry_get_text_area")(entry, &bereich);
  return bereich.width;
}

void* GtkDialogKnopf(void* dialog, int antwort) {
  return Gtk<void* (*)(void*, int)>("gtk_dialog_get_widget_for_response")(dialog, antwort);
}

void GtkDialogAntwort(void* dialog, int antwort) { Gtk<void (*)(void*, int)>("gtk_dialog_response")(dialog, antwort); }

CGtkRollbalken GtkRollbalken(const wxWindow& fenster, bool senkrecht) {
  CGtkRollbalken balken;
  void* rollfenster = fenster.GetHandle();
  if (!IstTyp(rollfenster, "gtk_scrolled_window_get_type")) return balken;
  void* bar = Gtk<void* (*)(void*)>(senkrecht ? "gtk_scrolled_window_get_vscrollbar"
                                              : "gtk_scrolled_window_get_hscrollbar")(rollfenster);
  // The client area is the scrolled window's child.
  void* innen = Gtk<void* (*)(void*)>("gtk_bin_get_child")(rollfenster);
  if (bar == nullptr || innen == nullptr || Gtk<int (*)(void*)>("gtk_widget_get_mapped")(bar) == 0) return balken;
  struct {
    int x, y, width, height;
  } platz{};
  Gtk<void (*)(void*, void*)>("gtk_widget_get_allocation")(bar, &platz);
  int x = 0, y = 0;
  if (Gtk<int (*)(void*, void*, int, int, int*, int*)>("gtk_widget_translate_coordinates")(bar, innen, 0, 0, &x, &y) ==
      0)
    return balken;
  int anfang = 0, ende = 0;
  Gtk<void (*)(void*, int*, int*)>("gtk_range_get_slider_range")(bar, &anfang, &ende);
  balken.sichtbar = true;
  balken.rinne = wxRect(x, y, platz.width, platz.height);
  balken.schieber = senkrecht ? wxRect(x, y + anfang, platz.width, ende - anfang)
                              : wxRect(x + anfang, y, ende - anfang, platz.height);
  return balken;
}

namespace {

// The first button inside the widget, or null.
void* ErsterKnopf(void* widget) {
  if (IstTyp(widget, "gtk_button_get_type")) return widget;
  if (!IstTyp(widget, "gtk_container_get_type")) return nullptr;
  GList* kinder = Gtk<GList* (*)(void*)>("gtk_container_get_children")(widget);
  void* knopf = nullptr;
  for (GList* k = kinder; k != nullptr && knopf == nullptr; k = k->next) knopf = ErsterKnopf(k->data);
  Gtk<void (*)(GList*)>("g_list_free")(kinder);
  return knopf;
}

}  // namespace

namespace {

// Where GTK shows the widget on the screen; empty while it is not mapped.
wxRect AufDemSchirm(void* widget) {
  if (widget == nullptr || Gtk<int (*)(void*)>("gtk_widget_get_mapped")(widget) == 0) return {};
  void* oben = Gtk<void* (*)(void*)>("gtk_widget_get_toplevel")(widget);
  int x = 0;
  int y = 0;
  if (Gtk<int (*)(void*, void*, int, int, int*, int*)>("gtk_widget_translate_coordinates")(widget, oben, 0, 0, &x,
                                                                                           &y) == 0) {
    return {};
  }
  int ox = 0;
  int oy = 0;
  Gtk<int (*)(void*, int*, int*)>("gdk_window_get_origin")(Gtk<void* (*)(void*)>("gtk_widget_get_window")(oben), &ox,
                                                           &oy);
  const wxRect ort(ox + x, oy + y, Gtk<int (*)(void*)>("gtk_widget_get_allocated_width")(widget),
                   Gtk<int (*)(void*)>("gtk_widget_get_allocated_height")(widget));
  return ort.width > 1 && ort.height > 1 ? ort : wxRect();
}

}  // namespace

wxRect GtkAufDemSchirm(const wxWindow& fenster) { return AufDemSchirm(fenster.GetHandle()); }

wxRect GtkReiterKnopf(const wxWindow& seite) {
  void* notizbuch = seite.GetParent() != nullptr ? seite.GetParent()->GetHandle() : nullptr;
  if (!IstTyp(notizbuch, "gtk_notebook_get_type")) return {};
  void* reiter = Gtk<void* (*)(void*, void*)>("gtk_notebook_get_tab_label")(notizbuch, seite.GetHandle());
  return AufDemSchirm(reiter != nullptr ? ErsterKnopf(reiter) : nullptr);
}
