// Setup's message box as GTK lays it out: every path stands whole on one
// line.
#include "Installation.h"
#include "SetupMeldung.h"

#include "GtkWidgets.h"
#include "GuiTest.h"
#include "TempFolder.h"
#include "WaitFor.h"

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <wx/dialog.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kGtkOk = -5;

// GTK and Pango are loaded with wx; their functions are looked up at run
// time, so the test needs no GTK headers.
template <class F>
F Gtk(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

struct GList {
  void* data;
  GList* next;
  GList* prev;
};

// The public head of a PangoLayoutLine.
struct PangoZeile {
  void* layout;
  int start;
  int laenge;
};

bool IstTyp(void* widget, const char* typFunktion) {
  auto typ = Gtk<unsigned long (*)()>(typFunktion);
  auto istA = Gtk<int (*)(void*, unsigned long)>("g_type_check_instance_is_a");
  return widget != nullptr && typ != nullptr && istA != nullptr && istA(widget, typ()) != 0;
}

// Every label inside the widget.
void Labels(void* widget, std::vector<void*>& labels) {
  if (IstTyp(widget, "gtk_label_get_type")) {
    labels.push_back(widget);
    return;
  }
  if (!IstTyp(widget, "gtk_container_get_type")) return;
  GList* kinder = Gtk<GList* (*)(void*)>("gtk_container_get_children")(widget);
  for (GList* k = kinder; k != nullptr; k = k->next) Labels(k->data, labels);
  Gtk<void (*)(GList*)>("g_list_free")(kinder);
}

// The lines a label shows, as Pango broke them; empty until the label is
// on screen with its final width.
std::vector<std::string> GezeigteZeilen(void* label) {
  if (!Gtk<int (*)(void*)>("gtk_widget_get_mapped")(label) ||
      Gtk<int (*)(void*)>("gtk_widget_get_allocated_width")(label) <= 1)
    return {};
  void* layout = Gtk<void* (*)(void*)>("gtk_label_get_layout")(label);
  const std::string text = Gtk<const char* (*)(void*)>("pango_layout_get_text")(layout);
  std::vector<std::string> zeilen;
  const int anzahl = Gtk<int (*)(void*)>("pango_layout_get_line_count")(layout);
  for (int i = 0; i < anzahl; ++i) {
    const auto* zeile = Gtk<PangoZeile* (*)(void*, int)>("pango_layout_get_line_readonly")(layout, i);
    zeilen.push_back(text.substr(static_cast<std::size_t>(zeile->start), static_cast<std::size_t>(zeile->laenge)));
  }
  return zeilen;
}

std::string Zitat(const fs::path& pfad) { return "\xE2\x80\x9E" + pfad.string() + "\xE2\x80\x9C"; }

TEST(SetupMeldung, EveryPathOfTheSuccessMessageStandsWholeOnOneLine) {
  CTempFolder folder;
  const fs::path bin = folder.Path() / "medium" / "bin";
  fs::create_directories(bin / "res");
  std::ofstream(bin / "Turnora") << "#!/bin/sh\n";
  std::ofstream(bin / "res" / "Turnora48.png") << "icon";
  // A home folder with a name of a usual length.
  const fs::path home = folder.Path() / "planer";
  fs::create_directory(home);
  const CInstallationsErgebnis ergebnis =
      InstalliereVomMedium(folder.Path() / "medium" / "install" / "Setup", home.c_str(), nullptr);
  ASSERT_TRUE(ergebnis.ok) << ergebnis.meldung;

  std::vector<std::string> zeilen;
  bool umbrochen = false;  // Pango wraps the message at the label's width
  ExpectModal([&](wxDialog& d) {
    void* gtk = d.GetHandle();
    std::vector<void*> labels;
    Labels(gtk, labels);
    EXPECT_TRUE(WaitFor([&] {
      zeilen.clear();
      for (void* label : labels) {
        const std::vector<std::string> gezeigt = GezeigteZeilen(label);
        if (std::find(gezeigt.begin(), gezeigt.end(), "Turnora wurde installiert.") == gezeigt.end()) continue;
        zeilen = gezeigt;
        umbrochen =
            Gtk<int (*)(void*)>("pango_layout_get_width")(Gtk<void* (*)(void*)>("gtk_label_get_layout")(label)) > 0;
      }
      return !zeilen.empty();
    })) << "the message is not on screen";
    GtkDialogRespond(gtk, kGtkOk);
  });
  ZeigeSetupMeldung(ergebnis);

  EXPECT_TRUE(umbrochen);
  std::string alle;
  for (const std::string& zeile : zeilen) alle += "[" + zeile + "]\n";
  for (const fs::path& pfad : {home / ".local" / "share" / "Turnora", home / ".local" / "bin" / "Turnora"}) {
    EXPECT_TRUE(std::any_of(zeilen.begin(), zeilen.end(),
                            [&](const std::string& zeile) { return zeile.find(Zitat(pfad)) != std::string::npos; }))
        << pfad << " is broken across lines:\n"
        << alle;
  }
}

}  // namespace
