/*
 * Runs Setup's installation against a small medium in a temporary folder and checks the messages,
 * the files written and, above all, what stays untouched after a refusal or failure. Most tests
 * take a snapshot with Bestand, install, and compare with a second snapshot. Installiere works on
 * the real file system, while InstalliereMit sends the steps through CStoerung, which can count
 * them, fail them or act just before them. The last tests check the German error texts and the
 * quoting of paths in the desktop entry without installing anything.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "Dateisystem.h"
#include "DesktopEintrag.h"
#include "FileSizeLimit.h"
#include "Installation.h"
#include "LauncherTestSupport.h"
#include "SystemFehler.h"

namespace {

namespace fs = std::filesystem;

const std::string kKopf = "Turnora konnte nicht installiert werden.\n";

std::string Zitat(const fs::path& pfad) { return "\xE2\x80\x9E" + pfad.string() + "\xE2\x80\x9C"; }

// Files of the medium are read-only, so the owner gets write access to the folder, and to an
// existing file, before writing. The mode is set at the end and does not depend on the umask. The
// parent folder must exist, and an existing link is written through to its target.
void Schreibe(const fs::path& pfad, const std::string& inhalt, unsigned modus = 0644) {
  fs::permissions(pfad.parent_path(), fs::perms::owner_all, fs::perm_options::add);
  if (fs::exists(pfad)) fs::permissions(pfad, fs::perms::owner_write, fs::perm_options::add);
  {
    std::ofstream out(pfad, std::ios::binary | std::ios::trunc);
    out << inhalt;
  }
  fs::permissions(pfad, static_cast<fs::perms>(modus));
}

std::string Lies(const fs::path& pfad) {
  std::ifstream in(pfad, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// lstat looks at a link itself and not at its target. 07777 keeps the permission and special bits
// and drops the file type. A missing file gives 0.
unsigned Modus(const fs::path& pfad) {
  struct stat st;
  return ::lstat(pfad.c_str(), &st) == 0 ? static_cast<unsigned>(st.st_mode) & 07777u : 0u;
}

// Everything below `ordner`: kind, mode and content or link target.
std::map<std::string, std::string> Bestand(const fs::path& ordner) {
  std::map<std::string, std::string> bestand;
  // The walk does not enter folders behind links, so a linked folder is one entry. Times are not
  // recorded, so a file rewritten with the same mode and content counts as unchanged.
  for (auto it = fs::recursive_directory_iterator(ordner); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path& pfad = it->path();
    // The mode is written as a decimal number: 0644 appears as 420, 0755 as 493. Expected values
    // therefore go through to_string too.
    std::string wert = std::to_string(Modus(pfad)) + " ";
    // This has to be asked first, because is_regular_file follows links and would record the
    // content of the target instead of the link.
    if (it->is_symlink())
      wert += "-> " + fs::read_symlink(pfad).string();
    else if (it->is_regular_file())
      wert += Lies(pfad);
    else
      wert += "dir";
    bestand[pfad.lexically_relative(ordner).string()] = wert;
  }
  return bestand;
}

// Counts Setup's file system steps; fails the one numbered `fehlschlag`
// (from 1) with `fehler`, and every step on a path for which `gesperrt`
// gives an error.
class CStoerung : public CDateisystem {
 public:
  int schritte = 0;
  // Steps are numbered from 1, so the default 0 fails none and the object merely counts.
  int fehlschlag = 0;
  int fehler = ENOSPC;
  std::function<int(const fs::path&)> gesperrt;

 protected:
  // A result of 0 lets the step go ahead, and any other is the error it fails with. The step is
  // counted before it is judged, so after a run `schritte` tells whether the chosen number was
  // reached. Since this runs before the step, `gesperrt` can also change the file system at that
  // moment.
  int Vorher(const fs::path& pfad) override {
    ++schritte;
    if (schritte == fehlschlag) return fehler;
    return gesperrt ? gesperrt(pfad) : 0;
  }
};

// This is the text for ENOSPC, the error CStoerung gives unless told otherwise.
const std::string kVoll = "Der Datentr\xC3\xA4ger ist voll.";
const std::string kZuLang = "Der Name ist f\xC3\xBCr das Dateisystem zu lang.";

// The medium's bin/ as the build lays it out, in miniature, read-only like a CD.
class SetupTest : public ::testing::Test {
 protected:
  SetupTest() {
    fs::create_directories(bin / "res");
    fs::create_directories(medium / "install");
    fs::create_directories(home);
    fs::create_directories(draussen);
    // The modes here lack the owner's write bit, so the tests can see whether the copies get it
    // back. No Setup file is made: the installation only needs its path to find bin.
    Schreibe(bin / "Turnora", "#!/bin/sh\nexit 0\n", 0555);
    Schreibe(bin / "libDravenkor.so", "engine", 0444);
    Schreibe(bin / "lizenz.rtf", "{\\rtf1 Lizenz}", 0444);
    Schreibe(bin / "res" / "Turnora48.png", "icon", 0444);
    Schreibe(draussen / "fremd.txt", "fremd");
  }

  // `xdgDataHome` is null by default, so the variables of the account that runs the tests have no
  // influence.
  CInstallationsErgebnis Installiere(const char* xdgDataHome = nullptr) const {
    return InstalliereVomMedium(medium / "install" / "Setup", home.c_str(), xdgDataHome);
  }
  // The same, with the file system steps going through `dateisystem`.
  CInstallationsErgebnis InstalliereMit(CDateisystem& dateisystem) const {
    // The optional may be dereferenced unchecked because `home` is an absolute path, for which
    // AusUmgebung gives places.
    return CInstallation(bin, *CInstallationsOrte::AusUmgebung(home.c_str(), nullptr), dateisystem).Ausfuehren();
  }

  fs::path Daten() const { return home / ".local" / "share"; }
  fs::path Programm() const { return Daten() / "Turnora"; }
  fs::path Befehl() const { return home / ".local" / "bin" / "Turnora"; }
  fs::path Eintrag() const { return Daten() / "applications" / "Turnora.desktop"; }
  bool IstUnserEintrag() const {
    // The plain path can be compared because blanks and apostrophes need no escape between double
    // quotes. A home folder with a $ in its name would need one.
    return Lies(Eintrag()).find("\nExec=\"" + (Programm() / "Turnora").string() + "\"\n") != std::string::npos;
  }

  // Each path is built from one declared above it, so these members must keep their order.
  TempFolder folder;
  const fs::path medium = folder.Path() / "CD $(Turnora)";
  const fs::path bin = medium / "bin";
  const fs::path home = folder.Path() / "home of 'user'";
  const fs::path draussen = folder.Path() / "draussen";
};

TEST_F(SetupTest, CopiesTheProgramFolderLinksTheCommandAndAddsTheDesktopEntry) {
  // The expected texts and modes below are those of a first installation: 0555 on the medium
  // becomes 0755, 0444 becomes 0644, and folders are 0755.
  const CInstallationsErgebnis ergebnis = Installiere();
  ASSERT_TRUE(ergebnis.ok) << ergebnis.meldung;
  EXPECT_EQ(ergebnis.meldung, "Turnora wurde installiert.\nProgrammordner:\n" + Zitat(Programm()) +
                                  "\nSie starten Turnora \xC3\xBC"
                                  "ber das Anwendungsmen\xC3\xBC oder mit dem "
                                  "Befehl\n" +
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
  // XDG_DATA_HOME moves the program folder and the desktop entry. The command stays below the home
  // folder, and its link leads to the new place.
  EXPECT_EQ(fs::read_symlink(Befehl()), eigene / "Turnora" / "Turnora");
  EXPECT_FALSE(fs::exists(Daten()));

  // A relative or empty XDG_DATA_HOME is ignored.
  for (const char* ungueltig : {"relativ/daten", ""}) {
    const auto orte = CInstallationsOrte::AusUmgebung("/home/u", ungueltig);
    ASSERT_TRUE(orte.has_value());
    EXPECT_EQ(orte->programmOrdner, "/home/u/.local/share/Turnora");
    EXPECT_EQ(orte->befehl, "/home/u/.local/bin/Turnora");
    EXPECT_EQ(orte->eintrag, "/home/u/.local/share/applications/Turnora.desktop");
  }
  // Without an absolute HOME there are no places at all. A relative one is not completed from the
  // working folder.
  EXPECT_FALSE(CInstallationsOrte::AusUmgebung(nullptr, nullptr).has_value());
  EXPECT_FALSE(CInstallationsOrte::AusUmgebung("home/u", nullptr).has_value());
  EXPECT_FALSE(CInstallationsOrte::AusUmgebung("", nullptr).has_value());

  const CInstallationsErgebnis ohneHome = InstalliereVomMedium(medium / "install" / "Setup", nullptr, nullptr);
  EXPECT_FALSE(ohneHome.ok);
  EXPECT_EQ(ohneHome.meldung, kKopf + "Der pers\xC3\xB6nliche Ordner ist nicht bekannt (HOME).");
  // The two unknowns have messages of their own. Here HOME is good and the path of Setup is empty.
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
  fs::create_symlink(draussen / "fremd.txt", Programm() / "lizenz.rtf");
  // The licence on the medium changes between the two runs, so an old copy left in place would
  // show.
  Schreibe(bin / "lizenz.rtf", "{\\rtf1 Neue Lizenz}", 0444);

  const CInstallationsErgebnis ergebnis = Installiere();
  ASSERT_TRUE(ergebnis.ok) << ergebnis.meldung;
  EXPECT_EQ(Lies(Programm() / "Turnora.cal"), "Feiertage");
  // The link must be replaced by a file and not written through. Otherwise the new licence would
  // land in fremd.txt, which is checked two lines below.
  EXPECT_FALSE(fs::is_symlink(Programm() / "lizenz.rtf"));
  EXPECT_EQ(Lies(Programm() / "lizenz.rtf"), "{\\rtf1 Neue Lizenz}");
  EXPECT_EQ(Lies(draussen / "fremd.txt"), "fremd");
  EXPECT_EQ(fs::read_symlink(Befehl()), Programm() / "Turnora");

  // No temporary file is left anywhere.
  for (const auto& [name, wert] : Bestand(home)) EXPECT_EQ(name.find(".setup-"), std::string::npos) << name;
}

// The three helpers return the path they made, so that a case in the table below can plant
// something and name it in one expression.
fs::path LegeDatei(const fs::path& pfad, const std::string& inhalt) {
  fs::create_directories(pfad.parent_path());
  Schreibe(pfad, inhalt);
  return pfad;
}

fs::path LegeVerweis(const fs::path& pfad, const fs::path& ziel) {
  // The target is not looked at, so a link may also point to something that does not exist.
  fs::create_directories(pfad.parent_path());
  fs::create_symlink(ziel, pfad);
  return pfad;
}

fs::path LegeOrdner(const fs::path& pfad) {
  fs::create_directories(pfad);
  return pfad;
}

// Holds the places of the fixture for the functions in the table, which capture nothing
// themselves.
struct Orte {
  fs::path programm, befehl, eintrag, draussen;
};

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
         return LegeDatei(o.eintrag, "[Desktop Entry]\nType=Application\nName=Turnora\nExec=/opt/Turnora\n");
       }},
      {"folder as entry", [](const Orte& o) { return LegeOrdner(o.eintrag); }},
      {"program folder linked elsewhere", [](const Orte& o) { return LegeVerweis(o.programm, o.draussen); }},
      {"file as program folder", [](const Orte& o) { return LegeDatei(o.programm, "daten"); }},
      {"sub-folder linked elsewhere",
       [](const Orte& o) {
         // The program folder itself is real here and only `res` inside it is a link, so the
         // message must name the link and not the folder above it.
         LegeOrdner(o.programm);
         return LegeVerweis(o.programm / "res", o.draussen);
       }},
      {"folder where a file belongs", [](const Orte& o) { return LegeOrdner(o.programm / "lizenz.rtf"); }},
  };
  const Orte orte{Programm(), Befehl(), Eintrag(), draussen};
  for (const FremdFall& fall : faelle) {
    // Each case starts from an empty home. remove_all deletes a link but not what it points to, so
    // `draussen` survives the cases that link there.
    fs::remove_all(home);
    fs::create_directories(home);
    const fs::path fremd = fall.lege(orte);
    // The snapshot comes after the planting and covers the medium and `draussen` as well, so
    // writing through a planted link would be noticed.
    const auto vorher = Bestand(folder.Path());

    const CInstallationsErgebnis ergebnis = Installiere();
    EXPECT_FALSE(ergebnis.ok) << fall.name;
    EXPECT_EQ(ergebnis.meldung, kKopf + Zitat(fremd) + " geh\xC3\xB6rt nicht zu Turnora und wird nicht ersetzt.")
        << fall.name;
    EXPECT_EQ(Bestand(folder.Path()), vorher) << fall.name;
  }
}

TEST_F(SetupTest, ProblemsFoundBeforeCopyingLeaveEverythingAsItWas) {
  // No program on the medium.
  fs::remove(bin / "Turnora");
  CInstallationsErgebnis ergebnis = Installiere();
  EXPECT_FALSE(ergebnis.ok);
  EXPECT_EQ(ergebnis.meldung, kKopf + "Die Programmdateien wurden nicht gefunden: " + Zitat(bin / "Turnora"));
  // Not even the empty folders on the way, such as .local, may have been made.
  EXPECT_TRUE(fs::is_empty(home));
  // The program is put back, or the cases below would end with the same message as this one.
  Schreibe(bin / "Turnora", "#!/bin/sh\n", 0555);

  // A file where the folder of the desktop entries belongs.
  LegeDatei(Daten() / "applications", "kein Ordner");
  const auto vorher = Bestand(home);
  ergebnis = Installiere();
  EXPECT_FALSE(ergebnis.ok);
  // The lookup of the entry fails because `applications` is a file. That is not the same as an
  // absent entry, so the installation stops instead of going on as if the place were free.
  EXPECT_EQ(ergebnis.meldung, kKopf + Zitat(Eintrag()) +
                                  " kann nicht gepr\xC3\xBC"
                                  "ft werden: Ein Teil des "
                                  "Pfades ist kein Ordner.");
  EXPECT_EQ(Bestand(home), vorher);
  fs::remove(Daten() / "applications");

  // A control character in a place: the desktop entry could not hold it.
  const fs::path seltsam = folder.Path() / "zeile\numbruch";
  // \n in the name is a line break, followed by "umbruch". The folder is not created beforehand,
  // and the last check shows that Setup did not create it either.
  ergebnis = InstalliereVomMedium(medium / "install" / "Setup", seltsam.c_str(), nullptr);
  EXPECT_FALSE(ergebnis.ok);
  EXPECT_EQ(ergebnis.meldung,
            kKopf + "Der Pfad " + Zitat(seltsam / ".local" / "share" / "Turnora") + " enth\xC3\xA4lt Steuerzeichen.");
  EXPECT_FALSE(fs::exists(seltsam));
}

TEST_F(SetupTest, TheUsersHolidayListIsNeverReplacedAndWhatIsNotOnTheMediumIsKept) {
  // A medium copied from one that Turnora ran from and saved holidays on.
  Schreibe(bin / "Turnora.cal", "Feiertage des Mediums", 0444);
  ASSERT_TRUE(Installiere().ok);
  // The medium's list is copied only because the place was empty. From the next run on, the user's
  // file takes precedence.
  EXPECT_EQ(Lies(Programm() / "Turnora.cal"), "Feiertage des Mediums");  // the user had none

  // 0600 and 0640 differ from the 0644 that a fresh copy would get, so the comparison below also
  // shows that the modes are kept.
  Schreibe(Programm() / "Turnora.cal", "Meine Feiertage", 0600);
  Schreibe(Programm() / "notizen.txt", "eigene Notizen", 0640);
  LegeDatei(Programm() / "vorlagen" / "nacht.tnk", "Vorgabe");
  LegeVerweis(Programm() / "res" / "logo.png", draussen / "fremd.txt");
  const auto eigene = Bestand(Programm());
  ASSERT_TRUE(Installiere().ok);
  // On the side of the new snapshot a missing name gives an empty text and so a failure with the
  // name. On the side of `eigene`, at() throws if the test itself forgot to plant the file.
  for (const char* teil : {"Turnora.cal", "notizen.txt", "vorlagen", "vorlagen/nacht.tnk", "res/logo.png"})
    EXPECT_EQ(Bestand(Programm())[teil], eigene.at(teil)) << teil;

  // A link to a list kept elsewhere stays a link; that list is not touched.
  fs::remove(Programm() / "Turnora.cal");
  Schreibe(draussen / "geteilt.cal", "Geteilte Feiertage");
  // The medium still holds a Turnora.cal of its own. Copying that one would either replace the
  // link or overwrite the shared list behind it.
  fs::create_symlink(draussen / "geteilt.cal", Programm() / "Turnora.cal");
  ASSERT_TRUE(Installiere().ok);
  EXPECT_EQ(fs::read_symlink(Programm() / "Turnora.cal"), draussen / "geteilt.cal");
  EXPECT_EQ(Lies(draussen / "geteilt.cal"), "Geteilte Feiertage");
}

TEST_F(SetupTest, CopiesNeverAllowOthersMoreThanTheMediumsFiles) {
  // The medium's entry is a link and its target has mode 0600. The mode of the target must count,
  // since a link itself is shown as open to everyone.
  Schreibe(draussen / "geheim.txt", "geheim", 0600);
  fs::create_symlink(draussen / "geheim.txt", bin / "geheim.txt");
  Schreibe(bin / "gruppe.txt", "Gruppe", 0640);
  Schreibe(bin / "eigenes", "#!/bin/sh\n", 0700);
  fs::create_directory(bin / "privat");
  Schreibe(bin / "privat" / "daten", "privat", 0400);
  // The mode is set after `daten` was written, because Schreibe changes the rights of the parent
  // folder, and explicitly, because create_directory goes by the umask.
  fs::permissions(bin / "privat", fs::perms(0700));
  ASSERT_TRUE(Installiere().ok);
  EXPECT_EQ(Modus(Programm() / "geheim.txt"), 0600u);
  EXPECT_FALSE(fs::is_symlink(Programm() / "geheim.txt"));
  EXPECT_EQ(Modus(Programm() / "gruppe.txt"), 0640u);
  EXPECT_EQ(Modus(Programm() / "eigenes"), 0700u);
  EXPECT_EQ(Modus(Programm() / "privat"), 0700u);
  // The owner gains the write bit, so 0400 becomes 0600, while group and others gain nothing.
  EXPECT_EQ(Modus(Programm() / "privat" / "daten"), 0600u);
}

TEST_F(SetupTest, TemporaryNamesAreNeverThoseOfExistingFiles) {
  // The name an earlier version took for the command's temporary link.
  fs::create_directories(Befehl().parent_path());
  const fs::path frueher = Befehl().parent_path() / (".Turnora.setup-" + std::to_string(::getpid()));
  Schreibe(frueher, "eine Datei des Benutzers");
  // The first run creates the command and the second replaces it. The user's file has to survive
  // both ways.
  ASSERT_TRUE(Installiere().ok);
  ASSERT_TRUE(Installiere().ok);
  EXPECT_EQ(Lies(frueher), "eine Datei des Benutzers");

  // A name that someone takes between its choice and its creation is not
  // used: the next one is.
  std::vector<fs::path> besetzt;
  CStoerung stoerung;
  // Called just before a step on `pfad`, this puts a file there and returns 0, so the step itself
  // runs into a name that has meanwhile been taken.
  stoerung.gesperrt = [&](const fs::path& pfad) {
    const std::string name = pfad.filename().string();
    const fs::path ordner = pfad.parent_path();
    if (name.find(".setup-") == std::string::npos ||
        (ordner != Befehl().parent_path() && ordner != Eintrag().parent_path()))
      return 0;
    // The folder's own path in the list marks it as done, so only the first temporary name in each
    // folder is taken and the next try succeeds.
    if (std::find(besetzt.begin(), besetzt.end(), ordner) != besetzt.end()) return 0;
    std::ofstream(pfad) << "besetzt";
    besetzt.push_back(ordner);
    besetzt.push_back(pfad);
    return 0;
  };
  const CInstallationsErgebnis ergebnis = InstalliereMit(stoerung);
  ASSERT_TRUE(ergebnis.ok) << ergebnis.meldung;
  // Each folder leaves two entries, first itself and then the file planted in it. The planted
  // files are therefore at 1 and 3.
  ASSERT_EQ(besetzt.size(), 4u);  // beside the command and beside the desktop entry
  EXPECT_EQ(Lies(besetzt[1]), "besetzt");
  EXPECT_EQ(Lies(besetzt[3]), "besetzt");
  EXPECT_EQ(fs::read_symlink(Befehl()), Programm() / "Turnora");
  EXPECT_TRUE(IstUnserEintrag());
}

TEST_F(SetupTest, AFailureAtAnyStepLeavesEverythingAsItWas) {
  // The first round installs into an empty home, the second over an installation that holds files
  // of the user. Only the second has an old program folder to move away and put back.
  for (const bool erneut : {false, true}) {
    fs::remove_all(home);
    fs::create_directories(home);
    Schreibe(bin / "lizenz.rtf", "{\\rtf1 Lizenz}", 0444);
    Schreibe(bin / "Turnora.cal", "Feiertage des Mediums", 0444);
    if (erneut) {
      ASSERT_TRUE(Installiere().ok);
      Schreibe(Programm() / "Turnora.cal", "Meine Feiertage", 0600);
      LegeDatei(Programm() / "vorlagen" / "nacht.tnk", "Vorgabe");
      LegeVerweis(Programm() / "res" / "logo.png", draussen / "fremd.txt");
      Schreibe(bin / "lizenz.rtf", "{\\rtf1 Neue Lizenz}", 0444);
    }
    const auto vorher = Bestand(folder.Path());
    // The backup lies outside `folder`, so the snapshots do not contain it.
    CTempFolder sicherung;
    // Links are copied as links. Following them would turn logo.png into a file and the restored
    // home would differ from `vorher`.
    fs::copy(home, sicherung.Path() / "home", fs::copy_options::recursive | fs::copy_options::copy_symlinks);

    int fehlgeschlagen = 0;
    // The number of steps is not fixed here. Each run fails one step later than the last, until a
    // run needs fewer steps than the chosen number. If an installation took 40 steps, run 41 would
    // find nothing to fail, succeed and end the loop.
    for (int schritt = 1;; ++schritt) {
      CStoerung stoerung;
      stoerung.fehlschlag = schritt;
      const CInstallationsErgebnis ergebnis = InstalliereMit(stoerung);
      if (stoerung.schritte < schritt) {
        ASSERT_TRUE(ergebnis.ok) << ergebnis.meldung;  // no step was left to fail
        break;
      }
      if (ergebnis.ok) {
        // Only the removal of the old program folder comes after the new
        // one is in place; what is left of the old is named.
        EXPECT_TRUE(erneut) << schritt;
        EXPECT_NE(ergebnis.meldung.find("konnte nicht ganz entfernt werden"), std::string::npos) << ergebnis.meldung;
        EXPECT_EQ(Lies(Programm() / "lizenz.rtf"), "{\\rtf1 Neue Lizenz}");
        EXPECT_EQ(Lies(Programm() / "Turnora.cal"), "Meine Feiertage");
        // This run did install, so the home is brought back from the backup. The next step number
        // has to start from the same state as the others.
        fs::remove_all(home);
        fs::copy(sicherung.Path() / "home", home, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        // Shows that the restored home equals the first one; otherwise the comparisons of later
        // steps would fail for the wrong reason.
        ASSERT_EQ(Bestand(folder.Path()), vorher);
        continue;
      }
      ++fehlgeschlagen;
      EXPECT_EQ(ergebnis.meldung.substr(0, kKopf.size()), kKopf);
      EXPECT_NE(ergebnis.meldung.find(kVoll), std::string::npos) << ergebnis.meldung;
      // An ASSERT, because the next step would start from a home that the failed run had already
      // changed.
      ASSERT_EQ(Bestand(folder.Path()), vorher)
          << (erneut ? "again" : "first") << ", step " << schritt << ": " << ergebnis.meldung;
    }
    // Counted for each round. If the installation went past CStoerung with most of its work, few
    // steps could fail and the loop would end early without having tested much.
    EXPECT_GT(fehlgeschlagen, 30) << "steps that could fail";
  }
}

// When the old program folder cannot be put back after a failure, the
// message says where it lies, with the user's files in it.
TEST_F(SetupTest, AnOldProgramFolderThatCannotBePutBackIsNamed) {
  ASSERT_TRUE(Installiere().ok);
  Schreibe(Programm() / "Turnora.cal", "Meine Feiertage", 0600);
  CStoerung stoerung;
  bool eintragFehlgeschlagen = false;
  // Two failures are needed. The step on the desktop entry fails first, and from then on every
  // step on the program folder fails too, so the old folder cannot return to its place. The flag
  // keeps the earlier steps on that folder unharmed.
  stoerung.gesperrt = [&](const fs::path& pfad) {
    if (pfad == Eintrag()) {
      eintragFehlgeschlagen = true;
      return EIO;
    }
    return eintragFehlgeschlagen && pfad == Programm() ? EIO : 0;
  };
  const CInstallationsErgebnis ergebnis = InstalliereMit(stoerung);
  ASSERT_FALSE(ergebnis.ok);
  ASSERT_TRUE(eintragFehlgeschlagen);
  const std::size_t stelle = ergebnis.meldung.find("er liegt unter \xE2\x80\x9E");
  ASSERT_NE(stelle, std::string::npos) << ergebnis.meldung;
  const std::size_t anfang = stelle + std::string("er liegt unter \xE2\x80\x9E").size();
  // The path is cut out between the opening quotation mark, which is part of the searched text,
  // and the next closing one.
  const fs::path beiseite = ergebnis.meldung.substr(anfang, ergebnis.meldung.find("\xE2\x80\x9C", anfang) - anfang);
  EXPECT_EQ(beiseite.parent_path(), Daten());
  // rfind with position 0 looks only at the start, so this tests the beginning of the name and
  // leaves its end open.
  EXPECT_EQ(beiseite.filename().string().rfind(".Turnora.alt-", 0), 0u) << beiseite;
  EXPECT_EQ(Lies(beiseite / "Turnora.cal"), "Meine Feiertage");
}

TEST_F(SetupTest, AFileThatDoesNotFitOnTheDiskLeavesTheOldInstallation) {
  ASSERT_TRUE(Installiere().ok);
  Schreibe(Programm() / "Turnora.cal", "Meine Feiertage");
  Schreibe(bin / "lizenz.rtf", "{\\rtf1 Neue Lizenz}", 0444);
  Schreibe(bin / "vorlagen.bin", std::string(200000, 'v'), 0444);
  const auto vorher = Bestand(folder.Path());
  CInstallationsErgebnis ergebnis;
  {
    // The limit of 65536 lies below the 200000 bytes of vorlagen.bin and far above the other
    // files, so only that copy fails. It ends with the block, before the checks.
    CFileSizeLimit grenze(65536);
    ergebnis = Installiere();
  }
  EXPECT_FALSE(ergebnis.ok);
  EXPECT_EQ(ergebnis.meldung, kKopf + Zitat(Programm() / "vorlagen.bin") +
                                  " kann nicht geschrieben werden: Die Datei ist zu gro\xC3\x9F.");
  // Comparing inside EXPECT_TRUE keeps the file of 200000 characters out of the output when the
  // check fails.
  EXPECT_TRUE(Bestand(folder.Path()) == vorher);
}

TEST_F(SetupTest, NamesTooLongForTheFileSystemAreRefusedBeforeAnythingIsWritten) {
  // 256 bytes is one more than the 255 that common Linux file systems allow for a name.
  const std::string lang(256, 'a');
  const auto vorher = Bestand(folder.Path());
  // `neu` does not exist, so looking for an earlier installation ends there with "not found" and
  // the long name comes up only when the folder is to be made. In the second case the parent
  // exists, so the lookup itself already fails and the message speaks of checking.
  const fs::path unterNeuem = folder.Path() / "neu" / lang;
  CInstallationsErgebnis ergebnis = Installiere(unterNeuem.c_str());
  EXPECT_FALSE(ergebnis.ok);
  EXPECT_EQ(ergebnis.meldung, kKopf + Zitat(unterNeuem) + " kann nicht angelegt werden: " + kZuLang);
  const fs::path direkt = folder.Path() / lang;
  ergebnis = Installiere(direkt.c_str());
  EXPECT_FALSE(ergebnis.ok);
  EXPECT_EQ(ergebnis.meldung, kKopf + Zitat(direkt / "Turnora") +
                                  " kann nicht gepr\xC3\xBC"
                                  "ft werden: " +
                                  kZuLang);
  EXPECT_EQ(Bestand(folder.Path()), vorher);

  // A long name that the file system takes is installed like any other,
  // also over an earlier installation.
  const std::string fast(250, 'b');
  // 250 bytes fit, but a temporary name made by adding more than five would not. The copy must
  // therefore succeed without a longer name derived from this one.
  Schreibe(bin / fast, "lang", 0444);
  ergebnis = Installiere();
  ASSERT_TRUE(ergebnis.ok) << ergebnis.meldung;
  ergebnis = Installiere();
  ASSERT_TRUE(ergebnis.ok) << ergebnis.meldung;
  EXPECT_EQ(Lies(Programm() / fast), "lang");
}

TEST_F(SetupTest, AFolderThatCannotBeWrittenOrAFileThatCannotBeReadChangesNothing) {
  ASSERT_TRUE(Installiere().ok);
  // With a new licence on the medium, a run that replaced anything before it was refused would
  // show in the snapshot.
  Schreibe(bin / "lizenz.rtf", "{\\rtf1 Neue Lizenz}", 0444);
  struct Fall {
    fs::path pfad;
    const char* was;
  };
  const Fall faelle[] = {
      {Daten() / "applications", "kann nicht beschrieben werden"},
      {Befehl().parent_path(), "kann nicht beschrieben werden"},
      {Daten(), "kann nicht beschrieben werden"},
      {Programm() / "res", "kann nicht ersetzt werden"},
      {bin / "libDravenkor.so", "kann nicht gelesen werden"},
  };
  for (const Fall& fall : faelle) {
    const auto vorher = Bestand(folder.Path());
    // Both ways of refusing access below must lead to this same message.
    const std::string meldung = kKopf + Zitat(fall.pfad) + " " + fall.was + ": Zugriff verweigert.";
    // Where permissions bind the user, through the real file system.
    if (::geteuid() != 0) {
      const fs::perms alt = fs::status(fall.pfad).permissions();
      // A folder with 0555 can still be listed and entered but takes no new entries. A file
      // without any rights cannot be read.
      fs::permissions(fall.pfad, fs::is_directory(fall.pfad) ? fs::perms(0555) : fs::perms::none);
      const CInstallationsErgebnis ergebnis = Installiere();
      // The rights go back before the checks, because the snapshot records modes and has to read
      // the files.
      fs::permissions(fall.pfad, alt);
      EXPECT_FALSE(ergebnis.ok);
      EXPECT_EQ(ergebnis.meldung, meldung);
      EXPECT_EQ(Bestand(folder.Path()), vorher) << fall.pfad;
    }
    // For every user (root is not bound by permissions): refused there.
    CStoerung stoerung;
    // Only steps on exactly this path are refused; paths below it are not affected.
    stoerung.gesperrt = [&](const fs::path& pfad) { return pfad == fall.pfad ? EACCES : 0; };
    const CInstallationsErgebnis ergebnis = InstalliereMit(stoerung);
    EXPECT_FALSE(ergebnis.ok);
    EXPECT_EQ(ergebnis.meldung, meldung);
    EXPECT_EQ(Bestand(folder.Path()), vorher) << fall.pfad;
  }
}

TEST_F(SetupTest, TheCommandOfAnotherTurnoraInstallationIsNamedAndKept) {
  const fs::path andere = folder.Path() / "andere Daten";
  // The first run uses another data folder but the same home, so the shared command now leads into
  // `andere`. The second run uses the default data folder and finds a link that belongs to a
  // Turnora, but not to its own.
  ASSERT_TRUE(Installiere(andere.c_str()).ok);
  const auto vorher = Bestand(folder.Path());
  const CInstallationsErgebnis ergebnis = Installiere();
  EXPECT_FALSE(ergebnis.ok);
  EXPECT_EQ(ergebnis.meldung, kKopf + "Der Befehl " + Zitat(Befehl()) +
                                  " verweist auf eine andere Turnora-Installation:\n" +
                                  Zitat(andere / "Turnora" / "Turnora") +
                                  "\nEr wird nicht ersetzt. Entfernen Sie ihn, wenn er diese Installation "
                                  "starten soll.");
  EXPECT_EQ(Bestand(folder.Path()), vorher);
}

TEST(SystemFehler, FileErrorsAreNamedInGerman) {
  const std::pair<int, const char*> benannt[] = {
      {ENAMETOOLONG, "Der Name ist f\xC3\xBCr das Dateisystem zu lang."},
      {EISDIR, "Dort steht ein Ordner."},
      {ENOSPC, "Der Datentr\xC3\xA4ger ist voll."},
      {EACCES, "Zugriff verweigert."},
      {EROFS, "Der Datentr\xC3\xA4ger ist schreibgesch\xC3\xBCtzt."},
  };
  for (const auto& [fehler, text] : benannt) EXPECT_EQ(SystemFehlerText(fehler), text) << fehler;
  // Whatever a file operation may give has a text of its own.
  for (const int fehler : {EPERM, ENOENT, ENOTDIR, EEXIST, ENOTEMPTY, ELOOP,  EMLINK, EXDEV,   EBUSY,  ETXTBSY,
                           EIO,   EFBIG,  EDQUOT,  ENOMEM, EMFILE,    ENFILE, EINVAL, ENOTSUP, ESTALE, EINTR})
    EXPECT_EQ(SystemFehlerText(fehler).find("Systemfehler"), std::string::npos) << fehler;
  // EDOM is an arithmetic error, 33 on Linux, and has no text of its own. It shows that unnamed
  // errors still carry their number.
  EXPECT_NE(SystemFehlerText(EDOM).find("Systemfehler 33"), std::string::npos);
}

// What a desktop makes of an Exec value: string escapes first, then the
// quoted argument's escapes, then %% for %.
std::string ExecArgument(const std::string& wert) {
  std::string text;
  // The first pass drops a backslash and takes the character after it as it is. From "/a\\$b" in
  // quotes it makes "/a\$b", and the second pass below makes /a$b.
  for (std::size_t i = 0; i < wert.size(); ++i) {
    if (wert[i] == '\\' && i + 1 < wert.size()) ++i;
    text += wert[i];
  }
  EXPECT_GE(text.size(), 2u);
  EXPECT_EQ(text.front(), '"');
  EXPECT_EQ(text.back(), '"');
  std::string argument;
  // Runs between the two outer quotation marks. A backslash may stand only before the four
  // characters that need one, a percent sign only doubled, and the four may not stand bare. Each
  // case ends on the character that belongs to the path.
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
      EXPECT_NE(std::string("\"`$\\").find(text[i]), std::string::npos) << "stray escape in " << wert;
    } else if (text[i] == '%') {
      ++i;
      EXPECT_EQ(text[i], '%') << wert;
    } else {
      EXPECT_EQ(std::string("\"`$\\").find(text[i]), std::string::npos) << "unescaped in " << wert;
    }
    argument += text[i];
  }
  return argument;
}

TEST(DesktopEintrag, ExecValueGivesThePathBackByteForByte) {
  EXPECT_EQ(ExecWert("/home/u/.local/share/Turnora/Turnora"), "\"/home/u/.local/share/Turnora/Turnora\"");
  // The $ needs a backslash for the quoting, and this backslash another for the string, so two
  // stand in the file. The C++ literal doubles them once more to four.
  EXPECT_EQ(ExecWert("/a$b"), "\"/a\\\\$b\"");
  // The paths hold all four characters that need an escape, as well as %f and %u, which a desktop
  // would otherwise replace with file names or addresses.
  for (const char* pfad :
       {"/home/a b/Turnora", "/x/$HOME/`id`/\"q\"/back\\slash/100%/T", "/home/j\xC3\xBCrgen/;&|<>*?'/T", "/%f/%%/%u"})
    EXPECT_EQ(ExecArgument(ExecWert(pfad)), pfad);
}

}  // namespace
