/*
 * Reads what GTK widgets show at the moment of the call, through GTK, GDK, GLib and Pango
 * functions looked up by name. Callers pass a wx window, whose handle is the GTK widget, or a bare
 * widget pointer. The recursive walks test each widget's type and go down through containers to
 * the labels or the button they want. Nothing is cached and no widget is referenced, so widgets
 * must outlive the call, and the event loop must have mapped and laid them out before positions or
 * lines mean anything.
 */
#include "GtkWidgets.h"

#include <dlfcn.h>

#include <wx/window.h>

namespace {

// GTK is loaded with wx; its functions are looked up at run time, so the
// tests need no GTK headers.
template <class F>
F Gtk(const char* name) {
  // dlsym gives null for a name that no loaded library has. The cast checks nothing, so F must
  // match the C signature exactly.
  return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

// Mirrors GLib's public list node: the fields must keep this order and these types, as the nodes
// are GTK's own.
struct GList {
  void* data;
  GList* next;
  GList* prev;
};

bool IsOfType(void* widget, const char* typeFunction) {
  auto type = Gtk<unsigned long (*)()>(typeFunction);
  auto isA = Gtk<int (*)(void*, unsigned long)>("g_type_check_instance_is_a");
  // The null tests come before type() and isA are called, so a null widget or an unknown type
  // function simply counts as no match.
  return widget != nullptr && type != nullptr && isA != nullptr && isA(widget, type()) != 0;
}

// The texts of every label inside the widget, in order.
void Labels(void* widget, std::string& text) {
  if (IsOfType(widget, "gtk_label_get_type")) {
    const char* t = Gtk<const char* (*)(void*)>("gtk_label_get_text")(widget);
    // Empty labels add no space: "Save", "" and "As" give "Save As".
    if (t != nullptr && *t != '\0') text += (text.empty() ? "" : " ") + std::string(t);
    return;
  }
  if (!IsOfType(widget, "gtk_container_get_type")) return;
  GList* children = Gtk<GList* (*)(void*)>("gtk_container_get_children")(widget);
  for (GList* c = children; c != nullptr; c = c->next) Labels(c->data, text);
  // GTK hands over the list nodes but keeps the widgets, so the nodes alone are freed.
  Gtk<void (*)(GList*)>("g_list_free")(children);
}

// Every label widget inside the widget, in order.
void LabelWidgets(void* widget, std::vector<void*>& labels) {
  if (IsOfType(widget, "gtk_label_get_type")) {
    labels.push_back(widget);
    return;
  }
  if (!IsOfType(widget, "gtk_container_get_type")) return;
  GList* children = Gtk<GList* (*)(void*)>("gtk_container_get_children")(widget);
  for (GList* c = children; c != nullptr; c = c->next) LabelWidgets(c->data, labels);
  Gtk<void (*)(GList*)>("g_list_free")(children);
}

// The public head of a PangoLayoutLine.
struct PangoLine {
  void* layout;
  // Start and length count bytes of the layout's UTF-8 text, not characters.
  int start;
  int length;
};

}  // namespace

CShownButton GtkButtonShown(void* button) {
  CShownButton shown;
  if (button == nullptr) return shown;
  // Null has been turned away above; any other pointer must be a GtkButton, as its type is not
  // tested here.
  shown.stock = Gtk<int (*)(void*)>("gtk_button_get_use_stock")(button) != 0;
  Labels(button, shown.text);
  return shown;
}

CShownButton GtkButtonShown(const wxWindow& button) { return GtkButtonShown(static_cast<void*>(button.GetHandle())); }

int GtkTextWidth(const wxWindow& field) {
  void* entry = field.GetHandle();
  if (!IsOfType(entry, "gtk_entry_get_type")) return -1;
  // Same layout as a GdkRectangle, which GTK fills through the pointer.
  struct {
    int x, y, width, height;
  } area{};
  Gtk<void (*)(void*, void*)>("gtk_entry_get_text_area")(entry, &area);
  return area.width;
}

void* GtkDialogButton(void* dialog, int response) {
  return Gtk<void* (*)(void*, int)>("gtk_dialog_get_widget_for_response")(dialog, response);
}

void GtkDialogRespond(void* dialog, int response) {
  Gtk<void (*)(void*, int)>("gtk_dialog_response")(dialog, response);
}

CShownScrollBar GtkScrollBarShown(const wxWindow& window, bool vertical) {
  CShownScrollBar shown;
  void* scrolled = window.GetHandle();
  if (!IsOfType(scrolled, "gtk_scrolled_window_get_type")) return shown;
  void* bar = Gtk<void* (*)(void*)>(vertical ? "gtk_scrolled_window_get_vscrollbar"
                                             : "gtk_scrolled_window_get_hscrollbar")(scrolled);
  // The client area is the scrolled window's child.
  void* inside = Gtk<void* (*)(void*)>("gtk_bin_get_child")(scrolled);
  // The bar widget can exist without being shown, so being mapped decides. Each early return
  // leaves visible false.
  if (bar == nullptr || inside == nullptr || Gtk<int (*)(void*)>("gtk_widget_get_mapped")(bar) == 0) return shown;
  struct {
    int x, y, width, height;
  } allocation{};
  Gtk<void (*)(void*, void*)>("gtk_widget_get_allocation")(bar, &allocation);
  int x = 0, y = 0;
  // Expresses the bar's own corner (0, 0) in the child's coordinates; a result of 0 means GTK
  // could not relate the two widgets.
  if (Gtk<int (*)(void*, void*, int, int, int*, int*)>("gtk_widget_translate_coordinates")(bar, inside, 0, 0, &x, &y) ==
      0)
    return shown;
  int start = 0, end = 0;
  Gtk<void (*)(void*, int*, int*)>("gtk_range_get_slider_range")(bar, &start, &end);
  shown.visible = true;
  shown.trough = wxRect(x, y, allocation.width, allocation.height);
  // The slider range runs along the bar from its own origin, so it is added to the bar's place:
  // with y 0, start 20 and end 50, a vertical slider begins at row 20 and is 30 high.
  shown.slider = vertical ? wxRect(x, y + start, allocation.width, end - start)
                          : wxRect(x + start, y, end - start, allocation.height);
  return shown;
}

namespace {

// The first button inside the widget, or null.
void* FirstButton(void* widget) {
  if (IsOfType(widget, "gtk_button_get_type")) return widget;
  if (!IsOfType(widget, "gtk_container_get_type")) return nullptr;
  GList* children = Gtk<GList* (*)(void*)>("gtk_container_get_children")(widget);
  void* button = nullptr;
  // A hit ends the loop instead of returning at once, so that the list is still freed.
  for (GList* c = children; c != nullptr && button == nullptr; c = c->next) button = FirstButton(c->data);
  Gtk<void (*)(GList*)>("g_list_free")(children);
  return button;
}

// Where GTK shows the widget on the screen; empty while it is not mapped.
wxRect OnScreen(void* widget) {
  if (widget == nullptr || Gtk<int (*)(void*)>("gtk_widget_get_mapped")(widget) == 0) return {};
  void* top = Gtk<void* (*)(void*)>("gtk_widget_get_toplevel")(widget);
  int x = 0;
  int y = 0;
  if (Gtk<int (*)(void*, void*, int, int, int*, int*)>("gtk_widget_translate_coordinates")(widget, top, 0, 0, &x, &y) ==
      0) {
    return {};
  }
  int ox = 0;
  int oy = 0;
  Gtk<int (*)(void*, int*, int*)>("gdk_window_get_origin")(Gtk<void* (*)(void*)>("gtk_widget_get_window")(top), &ox,
                                                           &oy);
  // Adds the place inside the top-level window to that window's origin: (10, 20) in a window at
  // (100, 50) gives (110, 70).
  const wxRect place(ox + x, oy + y, Gtk<int (*)(void*)>("gtk_widget_get_allocated_width")(widget),
                     Gtk<int (*)(void*)>("gtk_widget_get_allocated_height")(widget));
  // GTK gives a widget a size of 1 by 1 until it is laid out, so that counts as no place.
  return place.width > 1 && place.height > 1 ? place : wxRect();
}

}  // namespace

wxRect GtkOnScreen(const wxWindow& window) { return OnScreen(window.GetHandle()); }

wxRect GtkTabButton(const wxWindow& page) {
  // A page without a parent gives null here, which the type test below turns away.
  void* notebook = page.GetParent() != nullptr ? page.GetParent()->GetHandle() : nullptr;
  if (!IsOfType(notebook, "gtk_notebook_get_type")) return {};
  void* tab = Gtk<void* (*)(void*, void*)>("gtk_notebook_get_tab_label")(notebook, page.GetHandle());
  return OnScreen(tab != nullptr ? FirstButton(tab) : nullptr);
}

std::vector<CShownLabel> GtkLabelsShown(void* widget) {
  std::vector<void*> labels;
  LabelWidgets(widget, labels);
  std::vector<CShownLabel> shown;
  for (void* label : labels) {
    // Added before the test for being mapped, so the result keeps one entry for each label, in the
    // same order, even if its lines stay empty.
    CShownLabel& l = shown.emplace_back();
    if (Gtk<int (*)(void*)>("gtk_widget_get_mapped")(label) == 0 ||
        Gtk<int (*)(void*)>("gtk_widget_get_allocated_width")(label) <= 1)
      continue;
    void* layout = Gtk<void* (*)(void*)>("gtk_label_get_layout")(label);
    const std::string text = Gtk<const char* (*)(void*)>("pango_layout_get_text")(layout);
    const int count = Gtk<int (*)(void*)>("pango_layout_get_line_count")(layout);
    for (int i = 0; i < count; ++i) {
      // The line belongs to the layout and must not be freed.
      const auto* line = Gtk<PangoLine* (*)(void*, int)>("pango_layout_get_line_readonly")(layout, i);
      // In "one two", start 4 and length 3 give "two".
      l.lines.push_back(text.substr(static_cast<std::size_t>(line->start), static_cast<std::size_t>(line->length)));
    }
    // Pango's width is -1 while no wrapping width is set.
    l.wrapped = Gtk<int (*)(void*)>("pango_layout_get_width")(layout) > 0;
  }
  return shown;
}
