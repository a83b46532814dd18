// Setup's message box as GTK lays it out: every path stands whole on one
// line.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dialog.h>

#include "GtkWidgets.h"
#include "GuiTest.h"
#include "Installation.h"
#include "RealInput.h"
#include "SetupMeldung.h"
#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kGtkOk = -5;

// The bytes are the German quotation marks „ and “ in UTF-8, as they stand around the paths in
// Setup's message.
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
  // Only the path of Setup is needed to find bin beside its folder; no file of that name exists
  // here.
  const CInstallationsErgebnis ergebnis =
      InstalliereVomMedium(folder.Path() / "medium" / "install" / "Setup", home.c_str(), nullptr);
  ASSERT_TRUE(ergebnis.ok) << ergebnis.meldung;

  std::vector<std::string> zeilen;
  bool umbrochen = false;  // Pango wraps the message at the label's width
  // The handler has to be in place before ZeigeSetupMeldung opens the dialog, and it fills the
  // variables above by reference for the checks afterwards.
  ExpectModal([&](wxDialog& d) {
    void* gtk = d.GetHandle();
    EXPECT_TRUE(SettleUntil(
        [&] {
          // The condition may run several times before the label is laid out, so lines from an
          // earlier try are dropped first.
          zeilen.clear();
          for (const CShownLabel& label : GtkLabelsShown(gtk)) {
            // The message's label is recognised by its first sentence standing as a line of its
            // own.
            if (std::find(label.lines.begin(), label.lines.end(), "Turnora wurde installiert.") == label.lines.end())
              continue;
            zeilen = label.lines;
            umbrochen = label.wrapped;
          }
          return !zeilen.empty();
        },
        5000))
        << "the message is not on screen";
    GtkDialogRespond(gtk, kGtkOk);
  });
  ZeigeSetupMeldung(ergebnis);

  // If the label did not wrap at all, unbroken paths would prove nothing about where it breaks
  // lines.
  EXPECT_TRUE(umbrochen);
  std::string alle;
  for (const std::string& zeile : zeilen) alle += "[" + zeile + "]\n";
  for (const fs::path& pfad : {home / ".local" / "share" / "Turnora", home / ".local" / "bin" / "Turnora"}) {
    // The search includes both quotation marks, so a line holding only part of the path does not
    // match.
    EXPECT_TRUE(std::any_of(zeilen.begin(), zeilen.end(),
                            [&](const std::string& zeile) { return zeile.find(Zitat(pfad)) != std::string::npos; }))
        << pfad << " is broken across lines:\n"
        << alle;
  }
}

}  // namespace
