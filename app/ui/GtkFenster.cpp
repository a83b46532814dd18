/*
 * Calls GTK by function names looked up at run time, passing widgets as plain pointers, for two
 * jobs wxWidgets leaves open. GibErsteGroesse gives a window that is not yet realized a real
 * allocation before its first layout. CGtkReiter puts a label and a close button into a notebook
 * tab; Erzeuge attaches the label to the tab under a key, and SetzeText finds it there later.
 * Where a needed function or the notebook is missing, the calls change nothing, and Erzeuge tells
 * its caller by returning false.
 */
#include "GtkFenster.h"

#include <dlfcn.h>

#include <wx/string.h>
#include <wx/toplevel.h>
#include <wx/window.h>

namespace {

template <class F>
F Gtk(const char* name) {
  // Searches the libraries already loaded in the process and gives null for an unknown name. F is
  // not checked against the real function, so a wrong signature shows up only when called. Callers
  // keep the result in a static, so a null found once stays null.
  return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

// GtkAllocation (a GdkRectangle).
struct CZuteilung {
  // GTK reads and writes this memory directly: four ints in exactly this order.
  int x;
  int y;
  int breite;
  int hoehe;
};

constexpr int kWaagrecht = 0;   // GTK_ORIENTATION_HORIZONTAL
constexpr int kMenuSymbol = 1;  // GTK_ICON_SIZE_MENU
constexpr int kOhneRelief = 2;  // GTK_RELIEF_NONE
const char* const kTextSchluessel = "turnora-reiter-text";

bool IstNotizbuch(void* widget) {
  // The type check works on any GObject, so a parent that is no notebook gives false instead of a
  // GTK warning.
  static const auto typ = Gtk<unsigned long (*)()>("gtk_notebook_get_type");
  static const auto istA = Gtk<int (*)(void*, unsigned long)>("g_type_check_instance_is_a");
  return widget != nullptr && typ != nullptr && istA != nullptr && istA(widget, typ()) != 0;
}

// The notebook that holds the page, or null.
void* Notizbuch(wxWindow& seite) {
  static const auto seitenNummer = Gtk<int (*)(void*, void*)>("gtk_notebook_page_num");
  void* notizbuch = seite.GetParent() != nullptr ? seite.GetParent()->GetHandle() : nullptr;
  if (!IstNotizbuch(notizbuch) || seitenNummer == nullptr || seite.GetHandle() == nullptr) return nullptr;
  // The page number is -1 when the widget is no page of this notebook; 0 is the first page and
  // counts.
  return seitenNummer(notizbuch, seite.GetHandle()) >= 0 ? notizbuch : nullptr;
}

void Geklickt(void*, void* daten) {
  // A copy: the call may close the page, and the tab with it.
  const std::function<void()> schliessen = *static_cast<std::function<void()>*>(daten);
  // An empty function makes the click do nothing.
  if (schliessen) schliessen();
}

// GLib calls this when the signal connection is released, at the latest with the button; it ends
// the life of the function allocated in Erzeuge.
void Freigeben(void* daten, void*) { delete static_cast<std::function<void()>*>(daten); }

}  // namespace

void GibErsteGroesse(wxTopLevelWindow& fenster) {
  static const auto realisiert = Gtk<int (*)(void*)>("gtk_widget_get_realized");
  static const auto holeZuteilung = Gtk<void (*)(void*, CZuteilung*)>("gtk_widget_get_allocation");
  static const auto setzeZuteilung = Gtk<void (*)(void*, const CZuteilung*)>("gtk_widget_set_allocation");
  static const auto groesse = Gtk<void (*)(void*, int*, int*)>("gtk_window_get_size");
  void* widget = fenster.GetHandle();
  // A realized window already has its real size, so it is left alone.
  if (widget == nullptr || realisiert == nullptr || holeZuteilung == nullptr || setzeZuteilung == nullptr ||
      groesse == nullptr || realisiert(widget) != 0) {
    return;
  }
  // Before its first layout a window has GTK's default allocation of 1 x 1.
  CZuteilung jetzt{};
  holeZuteilung(widget, &jetzt);
  // One side above 1 is enough to show that a size was already assigned; it is not overwritten.
  if (jetzt.breite > 1 || jetzt.hoehe > 1) return;
  // The size GTK will ask the window manager for.
  CZuteilung neu{0, 0, 0, 0};
  groesse(widget, &neu.breite, &neu.hoehe);
  // A requested size of 1 or less in either direction would be no gain over the default.
  if (neu.breite > 1 && neu.hoehe > 1) setzeZuteilung(widget, &neu);
}

bool CGtkReiter::Erzeuge(wxWindow& seite, const wxString& text, std::function<void()> schliessen) {
  static const auto box = Gtk<void* (*)(int, int)>("gtk_box_new");
  static const auto packe = Gtk<void (*)(void*, void*, int, int, unsigned)>("gtk_box_pack_start");
  static const auto label = Gtk<void* (*)(const char*)>("gtk_label_new");
  static const auto symbolKnopf = Gtk<void* (*)(const char*, int)>("gtk_button_new_from_icon_name");
  static const auto textKnopf = Gtk<void* (*)(const char*)>("gtk_button_new_with_label");
  static const auto relief = Gtk<void (*)(void*, int)>("gtk_button_set_relief");
  static const auto klickFokus = Gtk<void (*)(void*, int)>("gtk_widget_set_focus_on_click");
  static const auto hinweis = Gtk<void (*)(void*, const char*)>("gtk_widget_set_tooltip_text");
  static const auto zeigeAlle = Gtk<void (*)(void*)>("gtk_widget_show_all");
  static const auto setzeReiter = Gtk<void (*)(void*, void*, void*)>("gtk_notebook_set_tab_label");
  static const auto setzeDaten = Gtk<void (*)(void*, const char*, void*)>("g_object_set_data");
  static const auto verbinde =
      Gtk<unsigned long (*)(void*, const char*, void (*)(void*, void*), void*, void (*)(void*, void*), int)>(
          "g_signal_connect_data");
  static const auto symbolThema = Gtk<void* (*)()>("gtk_icon_theme_get_default");
  static const auto hatSymbol = Gtk<int (*)(void*, const char*)>("gtk_icon_theme_has_icon");
  // Only the indispensable functions are tested. Those for the icon, the focus and the tooltip may
  // be missing; the tab is then built without that feature.
  if (box == nullptr || packe == nullptr || label == nullptr || textKnopf == nullptr || relief == nullptr ||
      zeigeAlle == nullptr || setzeReiter == nullptr || setzeDaten == nullptr || verbinde == nullptr) {
    return false;
  }
  void* notizbuch = Notizbuch(seite);
  if (notizbuch == nullptr) return false;

  void* reiter = box(kWaagrecht, 2);
  void* textFeld = label(text.utf8_str());
  const char* symbol = "window-close-symbolic";
  void* thema = symbolThema != nullptr ? symbolThema() : nullptr;
  // The icon button is used only if the current theme has the icon, since GTK would otherwise show
  // a placeholder for a missing image; else a text button takes its place.
  void* knopf = symbolKnopf != nullptr && thema != nullptr && hatSymbol != nullptr && hatSymbol(thema, symbol) != 0
                    ? symbolKnopf(symbol, kMenuSymbol)
                    : textKnopf(wxString::FromUTF8("\xC3\x97").utf8_str());
  relief(knopf, kOhneRelief);
  // A click closes the window without taking the keyboard first.
  if (klickFokus != nullptr) klickFokus(knopf, 0);
  if (hinweis != nullptr) hinweis(knopf, wxString::FromUTF8("Fenster schließen").utf8_str());
  // The label expands and fills the tab, the button keeps its natural width at the end.
  packe(reiter, textFeld, 1, 1, 0);
  packe(reiter, knopf, 0, 0, 0);
  // Stores a plain pointer without a reference; it stays valid because the label lives in the same
  // box that carries the entry.
  setzeDaten(reiter, kTextSchluessel, textFeld);
  // The function moves to the heap because the click comes long after this call has returned. The
  // connection owns it and hands it to Freigeben.
  verbinde(knopf, "clicked", &Geklickt, new std::function<void()>(std::move(schliessen)), &Freigeben, 0);
  // New GTK 3 widgets start hidden; without this the tab would be empty.
  zeigeAlle(reiter);
  setzeReiter(notizbuch, seite.GetHandle(), reiter);
  return true;
}

void CGtkReiter::SetzeText(wxWindow& seite, const wxString& text) {
  static const auto holeReiter = Gtk<void* (*)(void*, void*)>("gtk_notebook_get_tab_label");
  static const auto holeDaten = Gtk<void* (*)(void*, const char*)>("g_object_get_data");
  static const auto setzeText = Gtk<void (*)(void*, const char*)>("gtk_label_set_text");
  void* notizbuch = Notizbuch(seite);
  if (notizbuch == nullptr || holeReiter == nullptr || holeDaten == nullptr || setzeText == nullptr) return;
  void* reiter = holeReiter(notizbuch, seite.GetHandle());
  // A tab not built by Erzeuge has no entry under the key, so its text stays unchanged.
  void* textFeld = reiter != nullptr ? holeDaten(reiter, kTextSchluessel) : nullptr;
  if (textFeld != nullptr) setzeText(textFeld, text.utf8_str());
}
