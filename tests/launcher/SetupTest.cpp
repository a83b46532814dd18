/*
 * Installs from a miniature medium into a temporary home by calling InstalliereVomMedium directly,
 * and compares the resulting files, rights, links and messages with what is expected. The fixture
 * builds the medium, an empty home and a folder outside both that must stay untouched. Bestand
 * turns a folder tree into a map, so that a refused installation can be shown to have changed
 * nothing by comparing the maps from before and after. Further checks cover the choice of the
 * target places and the quoting of the desktop entry's Exec value, which is undone again step by
 * step.
 */
#include "DesktopEintrag.h"
#include "Installation.h"

#include "LauncherTestSupport.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The first line of every failure message that these tests expect; the reason follows it.
const std::string kKopf = "Turnora konnte nicht installiert werden.\n";

// Puts the path between the German quotation marks, written as UTF-8 bytes so that the encoding of
// the source file does not matter.
std::string Zitat(const fs::path& pfad) { return "\xE2\x80\x9E" + pfad.string() + "\xE2\x80\x9C"; }

// Writes a file and sets exactly the given rights, regardless of the umask. The parent folder must
// exist. If the path is a symbolic link, its target is written.
void Schreibe(const fs::path& pfad, const std::string& inhalt, unsigned modus = 0644) {
  fs::permissions(pfad.parent_path(), fs::perms::owner_all, fs::perm_options::add);
  // The medium's files are read-only, so a test that changes one needs the write permission back
  // before it can open the file.
  if (fs::exists(pfad)) fs::permissions(pfad, fs::perms::owner_write, fs::perm_options::add);
  {
    std::ofstream out(pfad, std::ios::binary | std::ios::trunc);
    out << inhalt;
  }
  fs::permissions(pfad, static_cast<fs::perms>(modus));
}

// A missing file gives an empty string, not an error.
std::string Lies(const fs::path& pfad) {
  std::ifstream in(pfad, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Looks at a link itself, not at its target. A path that does not exist gives 0.
unsigned Modus(const fs::path& pfad) {
  struct stat st;
  return ::lstat(pfad.c_str(), &st) == 0 ? static_cast<unsigned>(st.st_mode) & 07777u : 0u;
}

// Everything below `ordner`: kind, mode and content or link target.
std::map<std::string, std::string> Bestand(const fs::path& ordner) {
  std::map<std::string, std::string> bestand;
  // The iterator does not descend into linked folders, so a link appears as one entry and what
  // lies behind it is not listed.
  for (auto it = fs::recursive_directory_iterator(ordner); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path& pfad = it->path();
    // The rights are written in decimal, so 0755 becomes "493" and 0644 becomes "420". The
    // expected maps use to_string on the octal constant for the same reason.
    std::string wert = std::to_string(Modus(pfad)) + " ";
    // Links have to be recognised first, because is_regular_file follows them and would list a
    // link to a file with the target's content.
    if (it->is_symlink())
      wert += "-> " + fs::read_symlink(pfad).string();
    else if (it->is_regular_file())
      wert += Lies(pfad);
    else
      wert += "dir";
    // The relative path is the key, so the map does not depend on the order in which the file
    // system lists the entries.
    bestand[fs::relative(pfad, ordner).string()] = wert;
  }
  return bestand;
}

// The medium's bin/ as the build lays it out, in miniature, read-only like a CD.
class SetupTest : public ::testing::Test {
 protected:
  SetupTest() {
    fs::create_directories(bin / "res");
    fs::create_directories(medium / "install");
    fs::create_directories(home);
    // Stands for the user's other data. Links planted in the home lead here, and a write through
    // one of them would show.
    fs::create_directories(draussen);
    Schreibe(bin / "Turnora", "#!/bin/sh\nexit 0\n", 0555);
    Schreibe(bin / "libDravenkor.so", "engine", 0444);
    Schreibe(bin / "lizenz.rtf", "{\\rtf1 Lizenz}", 0444);
    Schreibe(bin / "res" / "Turnora48.png", "icon", 0444);
    Schreibe(draussen / "fremd.txt", "fremd");
  }

  // The setup program is named but never created in this fixture; only its location counts, from
  // which the medium's "bin" is found.
  CInstallationsErgebnis Installiere(const char* xdgDataHome = nullptr) const {
    return InstalliereVomMedium(medium / "install" / "Setup", home.c_str(), xdgDataHome);
  }

  // The places expected without XDG_DATA_HOME, built by hand here so that the tests do not rely on
  // the code that they check.
  fs::path Daten() const { return home / ".local" / "share"; }
  fs::path Programm() const { return Daten() / "Turnora"; }
  fs::path Befehl() const { return home / ".local" / "bin" / "Turnora"; }
  fs::path Eintrag() const { return Daten() / "applications" / "Turnora.desktop"; }

  TempFolder folder;
  // Blanks, "$(", parentheses and, in the home, single quotes run through every test, so a path
  // that passed through a shell unquoted would break.
  const fs::path medium = folder.Path() / "CD $(Turnora)";
  const fs::path bin = medium / "bin";
  const fs::path home = folder.Path() / "home of 'user'";
  const fs::path draussen = folder.Path() / "draussen";
};

TEST_F(SetupTest, CopiesTheProgramFolderLinksTheCommandAndAddsTheDesktopEntry) {
  const CInstallationsErgebnis ergebnis = Installiere();
  ASSERT_TRUE(ergebnis.ok) << ergebnis.meldung;
  // The string has to be split after \xBC: a hex escape takes in every hex digit that follows, and
  // the "b" of the next word is one.
  EXPECT_EQ(ergebnis.meldung, "Turnora wurde installiert.\nProgrammordner: " + Zitat(Programm()) +
                                  "\nSie starten Turnora \xC3\xBC"
                                  "ber das Anwendungsmen\xC3\xBC oder mit dem "
                                  "Befehl " +
                                  Zitat(Befehl()) + ".");

  // The copies belong to the user; the program stays executable.
  EXPECT_EQ(Bestand(Programm()), (std::map<std::string, std::string>{
                                     {"Turnora", std::to_string(0755) + " #!/bin/sh\nexit 0\n"},
                                     {"libDravenkor.so", std::to_string(0644) + " engine"},
                                     {"lizenz.rtf", std::to_string(0644) + " {\\rtf1 Lizenz}"},
                                     {"res", std::to_string(0755) + " dir"},
                                     {"res/Turnora48.png", std::to_string(0644) + " icon"},
                                 }));
  EXPECT_EQ(fs::read_symlink(Befehl()), Programm() / "Turnora");
  // Exec is an argument list and puts its path in quotes, while Icon takes the path as it is. The
  // blanks and single quotes of this home need no escape inside the double quotes.
  EXPECT_EQ(Lies(Eintrag()),
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Name=Turnora\n"
            "GenericName=Schichtplanung\n"
            "Comment=Schichtpl\xC3\xA4"
            "ne erstellen, bewerten und drucken\n"
            "Exec=\"" +
                (Programm() / "Turnora").string() +
                "\"\n"
                "Icon=" +
                (Programm() / "res" / "Turnora48.png").string() +
                "\n"
                "Terminal=false\n"
                "Categories=Office;\n");
  EXPECT_EQ(Modus(Eintrag()), 0644u);
}

TEST_F(SetupTest, PlacesFollowHomeAndAnAbsoluteXdgDataHome) {
  const fs::path eigene = folder.Path() / "daten";
  ASSERT_TRUE(Installiere(eigene.c_str()).ok);
  EXPECT_TRUE(fs::is_regular_file(eigene / "Turnora" / "Turnora"));
  EXPECT_TRUE(fs::is_regular_file(eigene / "applications" / "Turnora.desktop"));
  // Only the program folder and the entry follow XDG_DATA_HOME. The command stays below the home,
  // but its link leads to the new place.
  EXPECT_EQ(fs::read_symlink(Befehl()), eigene / "Turnora" / "Turnora");
  EXPECT_FALSE(fs::exists(Daten()));

  // A relative or empty XDG_DATA_HOME is ignored.
  for (const char* ungueltig : {"relativ/daten", ""}) {
    // Both values have to give the same places as no value at all.
    const auto orte = CInstallationsOrte::AusUmgebung("/home/u", ungueltig);
    ASSERT_TRUE(orte.has_value());
    EXPECT_EQ(orte->programmOrdner, "/home/u/.local/share/Turnora");
    EXPECT_EQ(orte->befehl, "/home/u/.local/bin/Turnora");
    EXPECT_EQ(orte->eintrag, "/home/u/.local/share/applications/Turnora.desktop");
  }
  // Without an absolute home there are no places: unset, relative and empty are refused alike, so
  // nothing can be installed relative to the current folder.
  EXPECT_FALSE(CInstallationsOrte::AusUmgebung(nullptr, nullptr).has_value());
  EXPECT_FALSE(CInstallationsOrte::AusUmgebung("home/u", nullptr).has_value());
  EXPECT_FALSE(CInstallationsOrte::AusUmgebung("", nullptr).has_value());

  const CInstallationsErgebnis ohneHome = InstalliereVomMedium(medium / "install" / "Setup", nullptr, nullptr);
  EXPECT_FALSE(ohneHome.ok);
  EXPECT_EQ(ohneHome.meldung, kKopf + "Der pers\xC3\xB6nliche Ordner ist nicht bekannt (HOME).");
  // An empty path for the setup program leaves no way to find the medium; this has its own
  // message, although the home is valid.
  const CInstallationsErgebnis ohneOrt = InstalliereVomMedium("", home.c_str(), nullptr);
  EXPECT_FALSE(ohneOrt.ok);
  EXPECT_EQ(ohneOrt.meldung, kKopf + "Der Ordner des Installationsprogramms ist nicht bekannt.");
}

TEST_F(SetupTest, InstallingAgainReplacesItsOwnFilesAndKeepsTheUsersOwn) {
  ASSERT_TRUE(Installiere().ok);
  // The holiday list the program keeps beside itself, and a link planted
  // where a copied file belongs.
  Schreibe(Programm() / "Turnora.cal", "Feiertage");
  fs::remove(Programm() / "lizenz.rtf");
  // If the installer opened the existing name for writing, it would overwrite the file outside
  // through this link. It has to replace the link itself.
  fs::create_symlink(draussen / "fremd.txt", Programm() / "lizenz.rtf");
  // The new content shows that the file is really copied again, not merely left in place.
  Schreibe(bin / "lizenz.rtf", "{\\rtf1 Neue Lizenz}", 0444);

  const CInstallationsErgebnis ergebnis = Installiere();
  ASSERT_TRUE(ergebnis.ok) << ergebnis.meldung;
  EXPECT_EQ(Lies(Programm() / "Turnora.cal"), "Feiertage");
  EXPECT_FALSE(fs::is_symlink(Programm() / "lizenz.rtf"));
  EXPECT_EQ(Lies(Programm() / "lizenz.rtf"), "{\\rtf1 Neue Lizenz}");
  // The target of the replaced link must be unchanged.
  EXPECT_EQ(Lies(draussen / "fremd.txt"), "fremd");
  EXPECT_EQ(fs::read_symlink(Befehl()), Programm() / "Turnora");

  // No temporary file is left anywhere.
  for (const auto& [name, wert] : Bestand(home)) EXPECT_EQ(name.find(".setup-"), std::string::npos) << name;
}

// This and the next two helpers create the folders above the path as needed and return the path,
// so a case can plant something and name it in a single expression.
fs::path LegeDatei(const fs::path& pfad, const std::string& inhalt) {
  fs::create_directories(pfad.parent_path());
  Schreibe(pfad, inhalt);
  return pfad;
}

// The arguments are in the opposite order to create_symlink, which takes the target first. The
// target does not have to exist.
fs::path LegeVerweis(const fs::path& pfad, const fs::path& ziel) {
  fs::create_directories(pfad.parent_path());
  fs::create_symlink(ziel, pfad);
  return pfad;
}

fs::path LegeOrdner(const fs::path& pfad) {
  fs::create_directories(pfad);
  return pfad;
}

// Hands the fixture's places to the cases, whose functions capture nothing.
struct Orte {
  fs::path programm, befehl, eintrag, draussen;
};

// One obstacle to an installation. The returned path is the one that the error message has to
// name.
struct FremdFall {
  const char* name;
  std::function<fs::path(const Orte&)> lege;  // plants it, returns the path refused
};

TEST_F(SetupTest, WhatIsNotTurnorasIsNeverReplacedAndNothingIsWritten) {
  const FremdFall faelle[] = {
      {"own command", [](const Orte& o) { return LegeDatei(o.befehl, "#!/bin/sh\necho eigen\n"); }},
      {"link to another program", [](const Orte& o) { return LegeVerweis(o.befehl, "/usr/bin/env"); }},
      {"another program's entry",
       [](const Orte& o) {
         // The name "Turnora" is not enough to make an entry replaceable: this one starts a
         // different program and has to be kept.
         return LegeDatei(o.eintrag, "[Desktop Entry]\nType=Application\nName=Turnora\nExec=/opt/Turnora\n");
       }},
      {"folder as entry", [](const Orte& o) { return LegeOrdner(o.eintrag); }},
      {"program folder linked elsewhere", [](const Orte& o) { return LegeVerweis(o.programm, o.draussen); }},
      {"file as program folder", [](const Orte& o) { return LegeDatei(o.programm, "daten"); }},
      {"sub-folder linked elsewhere",
       [](const Orte& o) {
         // The program folder is a real one here, so the refusal has to come from the linked
         // sub-folder, which is the path returned.
         LegeOrdner(o.programm);
         return LegeVerweis(o.programm / "res", o.draussen);
       }},
      {"folder where a file belongs", [](const Orte& o) { return LegeOrdner(o.programm / "lizenz.rtf"); }},
  };
  const Orte orte{Programm(), Befehl(), Eintrag(), draussen};
  for (const FremdFall& fall : faelle) {
    // Each case starts from an empty home, otherwise an earlier obstacle could cause the refusal.
    // remove_all deletes links without following them, so the folder outside survives.
    fs::remove_all(home);
    fs::create_directories(home);
    const fs::path fremd = fall.lege(orte);
    // Taken after planting and over the whole temporary folder, so it covers the medium and the
    // outside folder as well as the home.
    const auto vorher = Bestand(folder.Path());

    const CInstallationsErgebnis ergebnis = Installiere();
    EXPECT_FALSE(ergebnis.ok) << fall.name;
    EXPECT_EQ(ergebnis.meldung, kKopf + Zitat(fremd) + " geh\xC3\xB6rt nicht zu Turnora und wird nicht ersetzt.")
        << fall.name;
    // Shows that all the places are checked before the first write. An obstacle at the command,
    // for example, must not leave a program folder behind.
    EXPECT_EQ(Bestand(folder.Path()), vorher) << fall.name;
  }
}

TEST_F(SetupTest, ProblemsFoundBeforeCopyingLeaveEverythingAsItWas) {
  // No program on the medium.
  fs::remove(bin / "Turnora");
  CInstallationsErgebnis ergebnis = Installiere();
  EXPECT_FALSE(ergebnis.ok);
  EXPECT_EQ(ergebnis.meldung, kKopf + "Die Programmdateien wurden nicht gefunden: " + Zitat(bin / "Turnora"));
  // Not even .local may have been created.
  EXPECT_TRUE(fs::is_empty(home));
  // The program is put back so that the next failure can only come from the next obstacle.
  Schreibe(bin / "Turnora", "#!/bin/sh\n", 0555);

  // A file where the folder of the desktop entries belongs.
  LegeDatei(Daten() / "applications", "kein Ordner");
  const auto vorher = Bestand(home);
  ergebnis = Installiere();
  EXPECT_FALSE(ergebnis.ok);
  // The message names the entry that could not be checked, not the file that is in its way.
  EXPECT_EQ(ergebnis.meldung, kKopf + Zitat(Eintrag()) +
                                  " kann nicht gepr\xC3\xBC"
                                  "ft werden: Ein Teil des "
                                  "Pfades ist kein Ordner.");
  EXPECT_EQ(Bestand(home), vorher);
  fs::remove(Daten() / "applications");

  // A control character in a place: the desktop entry could not hold it.
  const fs::path seltsam = folder.Path() / "zeile\numbruch";
  // The line break in the home ends up in every place derived from it.
  ergebnis = InstalliereVomMedium(medium / "install" / "Setup", seltsam.c_str(), nullptr);
  EXPECT_FALSE(ergebnis.ok);
  // The program folder is the place named, although the command and the entry would contain the
  // same character.
  EXPECT_EQ(ergebnis.meldung,
            kKopf + "Der Pfad " + Zitat(seltsam / ".local" / "share" / "Turnora") + " enth\xC3\xA4lt Steuerzeichen.");
  EXPECT_FALSE(fs::exists(seltsam));
}

// What a desktop makes of an Exec value: string escapes first, then the
// quoted argument's escapes, then %% for %.
std::string ExecArgument(const std::string& wert) {
  std::string text;
  // First pass, string escapes: a backslash is dropped and the character after it kept. One
  // backslash in the path therefore needs four in the value, since each of the two passes halves
  // them.
  for (std::size_t i = 0; i < wert.size(); ++i) {
    if (wert[i] == '\\' && i + 1 < wert.size()) ++i;
    text += wert[i];
  }
  EXPECT_GE(text.size(), 2u);
  EXPECT_EQ(text.front(), '"');
  EXPECT_EQ(text.back(), '"');
  std::string argument;
  // Second pass, over the text between the outer quotes.
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
      // Inside the quotes only these four characters may follow a backslash; any other escape
      // counts as an error of the writer.
      EXPECT_NE(std::string("\"`$\\").find(text[i]), std::string::npos) << "stray escape in " << wert;
    } else if (text[i] == '%') {
      // A single % would begin a field code, so it has to come doubled, and one of the two is
      // kept.
      ++i;
      EXPECT_EQ(text[i], '%') << wert;
    } else {
      // The same four characters must not appear without a backslash, or a desktop could read the
      // argument differently.
      EXPECT_EQ(std::string("\"`$\\").find(text[i]), std::string::npos) << "unescaped in " << wert;
    }
    argument += text[i];
  }
  return argument;
}

TEST(DesktopEintrag, ExecValueGivesThePathBackByteForByte) {
  EXPECT_EQ(ExecWert("/home/u/.local/share/Turnora/Turnora"), "\"/home/u/.local/share/Turnora/Turnora\"");
  // Without the C++ escapes the value is "/a\\$b" in quotes. The first pass makes it "/a\$b", the
  // second gives back /a$b.
  EXPECT_EQ(ExecWert("/a$b"), "\"/a\\\\$b\"");
  // These paths hold each character that needs an escape, text that looks like field codes (%f,
  // %u), shell characters and a UTF-8 umlaut. Each must come back unchanged through ExecArgument.
  for (const char* pfad :
       {"/home/a b/Turnora", "/x/$HOME/`id`/\"q\"/back\\slash/100%/T", "/home/j\xC3\xBCrgen/;&|<>*?'/T", "/%f/%%/%u"})
    EXPECT_EQ(ExecArgument(ExecWert(pfad)), pfad);
}

}  // namespace
