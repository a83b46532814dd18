// Every dialog, sheet and page of the program speaks German on screen,
// whatever the process locale. The test runs under the C locale with wx's
// German catalog loaded, as the program loads it: the case in which wxGTK
// draws a button "Abbrechen" of id wxID_CANCEL as GTK's stock item, which
// GTK then shows as "Cancel". What a button shows is read from GTK.
// Where a German locale is installed, GTK's own dialogs follow it.
#include <algorithm>
#include <clocale>
#include <regex>
#include <set>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/calctrl.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/datectrl.h>
#include <wx/filedlg.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/stockitem.h>
#include <wx/textctrl.h>

#include "AboutDlg.h"
#include "AnsichtImRahmen.h"
#include "ArbZGDlg.h"
#include "BedarfSheet.h"
#include "BefehlsIds.h"
#include "BerechnungDlg.h"
#include "BerechnungsTestDokument.h"
#include "DatumFeld.h"
#include "EinzelschichtbewertungDlg.h"
#include "ExportDlg.h"
#include "FeiertagListe.h"
#include "FeiertageDlg.h"
#include "FertigPage.h"
#include "FreiBringDlg.h"
#include "GermanLocale.h"
#include "GtkWidgets.h"
#include "GuiTest.h"
#include "JahresSchichtDlg.h"
#include "JahresplanDlg.h"
#include "KelvaranDoc.h"
#include "MemoryProfile.h"
#include "PlanSpeichernDlg.h"
#include "PlanbewertungDlg.h"
#include "ProgramPath.h"
#include "RealInput.h"
#include "SchichtSheet.h"
#include "SchichtkalenderDlg.h"
#include "SchichttypBearbeitenDlg.h"
#include "SchichttypDlg.h"
#include "SchichttypenDlg.h"
#include "Screenshot.h"
#include "ScriptedPrompt.h"
#include "StartDlg.h"
#include "VorgabenDlg.h"
#include "WillkommenDlg.h"
#include "WxGermanTexts.h"
#include "WxPromptService.h"
#include "ZeitKonfiguration.h"
#include "ZeitenAbweichungDlg.h"
#include "ZeitenDlg.h"

namespace {

// Shows the program's dialogs and checks each control for English text, US dates, GTK stock items
// and text wider than its place. The free function Pruefe waits until a window is drawn, takes its
// picture and hands it to a CPruefer, which walks the child windows and records failures under the
// given name. Dialogs that work without a modal loop go through ZeigeUndPruefe; the others are
// checked from a RunModal or ExpectModal handler, which also has to end them. CreateGuiTestApp
// supplies the application that loads the German texts. Native GTK dialogs are read by response
// id.
constexpr int kGtkJa = -8;
// These are GTK's own response ids, not wx ids; they name a button of a native dialog in
// GtkDialogButton and GtkDialogRespond.
constexpr int kGtkNein = -9;
constexpr int kGtkAbbrechen = -6;
constexpr int kGtkOk = -5;

// GTK's stock texts in English, and words of them: none may reach the screen.
const std::set<std::string> kEnglisch = {
    "Cancel",        "Help",   "Close",    "Yes",      "No",         "Apply",      "Back",
    "Next",          "Next >", "< Back",   "Finish",   "Forward",    "Add",        "Remove",
    "Delete",        "Print",  "Print...", "Save",     "Save As",    "Open",       "New",
    "Edit",          "Quit",   "Find",     "Clear",    "Refresh",    "Properties", "Preferences",
    "Print Preview", "About",  "Undo",     "Redo",     "Copy",       "Cut",        "Paste",
    "Select All",    "Stop",   "Up",       "Down",     "Top",        "Bottom",     "Home",
    "Information",   "Error",  "Warning",  "Question", "Page Setup", "Revert",     "Discard",
    "Today",         "None"};

// Drops the mnemonic marks of wx and GTK, so "&Next" and "_Next" both become "Next". The character
// after a mark is taken as it is, which turns "&&" into "&", and a mark at the very end stays.
std::string OhneMarken(std::string text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((text[i] == '&' || text[i] == '_') && i + 1 < text.size()) ++i;
    out.push_back(text[i]);
  }
  return out;
}

// The whole text must equal an entry. A longer text that merely contains one of these words is not
// reported.
bool IstEnglisch(const std::string& text) { return kEnglisch.count(OhneMarken(text)) > 0; }

bool HatUsDatum(const std::string& text) {
  // Finds "1/6/2027" or a separate "PM" anywhere in the text, while "06.01.2027" passes. Static,
  // so the expression is built once.
  static const std::regex us(R"(\b\d{1,2}/\d{1,2}/\d{2,4}\b|\b(AM|PM)\b)");
  return std::regex_search(text, us);
}

std::string Utf8(const wxString& text) { return text.utf8_string(); }

// A list that shows all its rows and columns without scrolling.
bool LetzteZeileSichtbar(wxListCtrl& liste) {
  // An empty list has no last row to ask for; its index would be -1.
  if (liste.GetItemCount() == 0) return true;
  wxRect letzte;
  liste.GetItemRect(liste.GetItemCount() - 1, letzte);
  // Strictly less, because rows of pixels count from 0: in an area 100 high the last visible one
  // is 99.
  return letzte.GetBottom() < liste.GetClientSize().y;
}

bool SpaltenSichtbar(wxListCtrl& liste) {
  int breite = 0;
  for (int s = 0; s < liste.GetColumnCount(); ++s) breite += liste.GetColumnWidth(s);
  // The client area leaves out borders and scroll bars, so this is the room the columns really
  // have.
  return breite <= liste.GetClientSize().x;
}

// Whether every list inside the window (not in its own dialogs) shows all
// its rows and columns.
bool ListenGanzSichtbar(wxWindow& fenster) {
  if (auto* liste = dynamic_cast<wxListCtrl*>(&fenster)) {
    if (!LetzteZeileSichtbar(*liste) || !SpaltenSichtbar(*liste)) return false;
  }
  for (wxWindow* kind : fenster.GetChildren()) {
    if (!kind->IsTopLevel() && !ListenGanzSichtbar(*kind)) return false;
  }
  return true;
}

// Everything a person can read in the window, checked control by control.
class CPruefer {
 public:
  // wo names the window in each failure message, since one test checks many of them.
  explicit CPruefer(std::string wo) : m_wo(std::move(wo)) {}

  void Pruefe(wxWindow& fenster) {
    Einzeln(fenster);
    for (wxWindow* kind : fenster.GetChildren()) {
      // Other top-level windows (a dialog's own dialogs) are checked on their own.
      if (!kind->IsTopLevel()) Pruefe(*kind);
    }
  }

  // Lists that must show all their rows.
  void AlleZeilen() { m_alleZeilen = true; }
  // Lets the caller demand a minimum, so that a window without its controls does not pass for want
  // of anything to check.
  int Knoepfe() const { return m_knoepfe; }
  int Datumsfelder() const { return m_daten; }

 private:
  // Records the failure and goes on, so one walk reports all findings of a window.
  void Fehler(const wxWindow& w, const std::string& was) {
    ADD_FAILURE() << m_wo << ": " << wxString(w.GetClassInfo()->GetClassName()).utf8_string() << " " << w.GetId()
                  << ": " << was;
  }

  void Text(const wxWindow& w, const std::string& text) {
    if (IstEnglisch(text)) Fehler(w, "English text \"" + text + "\"");
    if (HatUsDatum(text)) Fehler(w, "US date or time \"" + text + "\"");
  }

  // A text of the window that its own width must hold (GTK cuts the rest).
  void Passt(const wxWindow& w, const wxString& text, int platz) {
    // Hidden controls are not measured. Their texts are still searched for English words and US
    // dates.
    if (!w.IsShown()) return;
    int breite = 0;
    // The widest line decides. The '\0' switches off wxSplit's escape character, so a backslash
    // before a line break does not join two lines.
    for (const wxString& zeile : wxSplit(text, '\n', '\0')) breite = std::max(breite, w.GetTextExtent(zeile).x);
    if (breite > platz) {
      Fehler(w, "\"" + Utf8(text) + "\" needs " + std::to_string(breite) + " px, has " + std::to_string(platz));
    }
  }

  // Checks one control according to its class. The branches are tried in order and the first that
  // fits is used, so a special class must stand before a more general one. A new kind of control
  // with text needs a branch of its own here.
  void Einzeln(wxWindow& w) {
    if (dynamic_cast<wxDatePickerCtrl*>(&w) != nullptr || dynamic_cast<wxCalendarCtrl*>(&w) != nullptr) {
      // Reported for its mere presence, whatever date it shows.
      Fehler(w, "the toolkit's date picker shows dates in the locale's form");
    }
    if (auto* knopf = dynamic_cast<wxButton*>(&w)) {
      ++m_knoepfe;
      // Compares what GTK draws with the label wx holds. The two can differ, as a stock item
      // brings its own text.
      const CShownButton gezeigt = GtkButtonShown(*knopf);
      if (gezeigt.stock) Fehler(w, "drawn as a GTK stock item (\"" + gezeigt.text + "\")");
      // GetLabel still contains the "&" marks, which are not part of what is seen.
      const std::string soll = Utf8(wxControl::RemoveMnemonics(knopf->GetLabel()));
      if (gezeigt.text != soll) Fehler(w, "shows \"" + gezeigt.text + "\" in place of \"" + soll + "\"");
      Text(w, gezeigt.text);
    } else if (auto* datum = dynamic_cast<CDatumFeld*>(&w)) {
      ++m_daten;
      // Day and month need two digits each: "06.01.2027" passes, "6.1.2027" does not.
      static const std::regex form(R"(\d\d\.\d\d\.\d{4})");
      if (!std::regex_match(Utf8(datum->GetValue()), form)) Fehler(w, "date \"" + Utf8(datum->GetValue()) + "\"");
    } else if (auto* text = dynamic_cast<wxTextCtrl*>(&w)) {
      Text(w, Utf8(text->GetValue()));
      // A field with several lines can wrap or scroll its text, and an empty one needs no room.
      if (!text->IsMultiLine() && !text->GetValue().empty()) {
        Passt(w, text->GetValue(), GtkTextWidth(*text));
      }
    } else if (auto* liste = dynamic_cast<wxListCtrl*>(&w)) {
      for (int s = 0; s < liste->GetColumnCount(); ++s) {
        wxListItem spalte;
        spalte.SetMask(wxLIST_MASK_TEXT);
        liste->GetColumn(s, spalte);
        Text(w, Utf8(spalte.GetText()));
        // A heading and the cells below it within their column.
        const int platz = liste->GetColumnWidth(s) - liste->FromDIP(8);
        // Eight device-independent pixels are kept free for the cell's padding, so at normal scale
        // a column of 80 pixels has room for 72 pixels of text.
        Passt(w, spalte.GetText(), platz);
        for (long i = 0; i < liste->GetItemCount(); ++i) Passt(w, liste->GetItemText(i, s), platz);
      }
      for (long i = 0; i < liste->GetItemCount(); ++i) {
        for (int s = 0; s < liste->GetColumnCount(); ++s) Text(w, Utf8(liste->GetItemText(i, s)));
      }
      // Checked on request only, as a long list may well scroll in other dialogs.
      if (m_alleZeilen && !LetzteZeileSichtbar(*liste)) Fehler(w, "the last row is out of view");
      if (m_alleZeilen && !SpaltenSichtbar(*liste)) Fehler(w, "the columns are wider than the list");
    } else if (auto* auswahl = dynamic_cast<wxChoice*>(&w)) {
      // All entries are checked, not just the one selected, because the user sees them when the
      // list opens.
      for (unsigned i = 0; i < auswahl->GetCount(); ++i) Text(w, Utf8(auswahl->GetString(i)));
      // (A combo box's own field scrolls its text.)
      if (auswahl->IsShown() && dynamic_cast<wxComboBox*>(auswahl) == nullptr &&
          auswahl->GetSize().x < auswahl->GetBestSize().x) {
        Fehler(w, "narrower than its entries: " + std::to_string(auswahl->GetSize().x) + " px of " +
                      std::to_string(auswahl->GetBestSize().x));
      }
    } else if (auto* box = dynamic_cast<wxStaticBox*>(&w)) {
      const wxString titel = wxControl::RemoveMnemonics(box->GetLabel());
      Text(w, Utf8(titel));
      // The frame's title sits between its corners.
      Passt(w, titel, box->GetSize().x - box->FromDIP(8));
    } else if (dynamic_cast<wxStaticText*>(&w) != nullptr || dynamic_cast<wxCheckBox*>(&w) != nullptr ||
               dynamic_cast<wxRadioButton*>(&w) != nullptr) {
      const wxString text = wxControl::RemoveMnemonics(w.GetLabel());
      Text(w, Utf8(text));
      // Check boxes and radio buttons are left out of the measuring, because their width also
      // holds the box or the circle beside the text.
      if (dynamic_cast<wxStaticText*>(&w) != nullptr) Passt(w, text, w.GetSize().x);
    }
    // For a top-level window the label is the title in its frame.
    if (w.IsTopLevel()) Text(w, Utf8(w.GetLabel()));
  }

  std::string m_wo;
  int m_knoepfe = 0;
  int m_daten = 0;
  bool m_alleZeilen = false;
};

// The window on the screen as GTK has drawn it, checked; a picture of it
// when pictures are asked for.
int Pruefe(wxWindow& fenster, const std::string& name, bool alleZeilen = false) {
  EXPECT_TRUE(SettleUntil([&] { return fenster.IsShownOnScreen(); }, 3000)) << name;
  SettleDrawn(fenster);
  // A list takes its rows' height from its first layout.
  if (alleZeilen) SettleUntil([&] { return ListenGanzSichtbar(fenster); }, 3000);
  // Taken before the checks, so a picture exists for a window that fails them.
  Screenshot(name, {&fenster});
  CPruefer pruefer(name);
  if (alleZeilen) pruefer.AlleZeilen();
  pruefer.Pruefe(fenster);
  return pruefer.Knoepfe();
}

// A dialog shown without its modal loop, checked and hidden again.
template <class Dialog>
void ZeigeUndPruefe(Dialog& dialog, const std::string& name, int mindestensKnoepfe = 1, bool alleZeilen = false) {
  // Shown without a modal loop, so the call returns at once and the checks run in the test itself,
  // with no handler needed.
  dialog.Show();
  EXPECT_GE(Pruefe(dialog, name, alleZeilen), mindestensKnoepfe) << name;
  dialog.Hide();
}

class DeutschTest : public ::testing::Test {
 protected:
  DeutschTest() {
    // The worst case: the toolkit's stock labels German, GTK's locale C.
    std::setlocale(LC_ALL, "C");
    // Forgets the time settings of an earlier test, now that the memory profile is in scope; the
    // destructor does the same for the next one.
    CZeitKonfiguration::Vergiss();
    FuelleTestDokument(m_doc.GetDaten());
    m_doc.GetDaten().AddPlan(CSchichtplan());
    m_doc.Modify(false);
  }
  ~DeutschTest() override {
    m_doc.Modify(false);
    CZeitKonfiguration::Vergiss();
  }

  CMemoryProfile m_profil;
  CProfileScope m_profilScope{m_profil};
  CScriptedPrompt m_prompt;
  CKelvaranDoc m_doc;
};

class CDeutschTestApp : public wxApp {
 public:
  // Built before the toolkit starts. The file chooser keeps its settings in
  // memory: no settings daemon is asked (none runs under the test display).
  CDeutschTestApp() { setenv("GSETTINGS_BACKEND", "memory", 1); }
  // Runs once before the tests, so the catalog is in place when the first dialog is built. The
  // base class's OnInit, which would read the command line, is not called; returning false would
  // end the program.
  bool OnInit() override {
    LoadGermanToolkitTexts();
    return true;
  }
};

}  // namespace

// Stands outside the unnamed namespace so that it has external linkage and can be called from
// another source file.
wxApp* CreateGuiTestApp() { return new CDeutschTestApp; }

TEST_F(DeutschTest, TheToolkitsStockLabelsAreGermanHereAndGtkWouldShowThemInEnglish) {
  // The premise of the other tests: a plain wx button with the German stock
  // text is drawn as GTK's English stock item.
  EXPECT_EQ(wxGetStockLabel(wxID_CANCEL, wxSTOCK_NOFLAGS), "Abbrechen");
  wxDialog dialog(nullptr, wxID_ANY, "Probe");
  // The dialog is the parent and deletes the button with itself.
  auto* knopf = new wxButton(&dialog, wxID_CANCEL, "Abbrechen");
  const CShownButton gezeigt = GtkButtonShown(*knopf);
  // Both the id and the label match the stock item, which is what makes wxGTK draw it as one. If
  // this ever fails, the check for stock items in CPruefer has lost its ground.
  EXPECT_TRUE(gezeigt.stock);
  EXPECT_EQ(gezeigt.text, "Cancel");
}

// Each dialog lives in a block of its own and is gone before the next one opens. The number passed
// along is the least count of buttons; 0 is for dialogs in which none is demanded.
TEST_F(DeutschTest, SmallDialogs) {
  {
    CAboutDlg d(nullptr);
    ZeigeUndPruefe(d, "AboutDlg");
  }
  {
    CArbZGDlg d(nullptr, ProgramFolder());
    ZeigeUndPruefe(d, "ArbZGDlg", 0);
  }
  {
    CWillkommenDlg d(nullptr, ProgramFolder());
    ZeigeUndPruefe(d, "WillkommenDlg");
  }
  {
    CPlanSpeichernDlg d(nullptr);
    ZeigeUndPruefe(d, "PlanSpeichernDlg");
  }
  {
    CFreiBringDlg d(nullptr);
    ZeigeUndPruefe(d, "FreiBringDlg");
  }
  {
    CJahresplanDlg d(nullptr);
    ZeigeUndPruefe(d, "JahresplanDlg", 2);
  }
  {
    CJahresSchichtDlg d(nullptr);
    ZeigeUndPruefe(d, "JahresSchichtDlg", 3);
  }
  {
    CZeitenDlg d(nullptr);
    ZeigeUndPruefe(d, "ZeitenDlg", 2);
  }
  {
    CZeitWerte datei = CZeitKonfiguration::Get();
    // One value is changed, so that the two sets of times handed to the dialog differ.
    datei.wochenendeBeginnTag = 2;
    CZeitenAbweichungDlg d(nullptr, CZeitKonfiguration::Get(), datei);
    ZeigeUndPruefe(d, "ZeitenAbweichungDlg", 2);
  }
  {
    CSchichttypDlg d(nullptr);
    ZeigeUndPruefe(d, "SchichttypDlg", 2);
  }
  {
    CSchichttypenDlg d(nullptr, m_doc);
    ZeigeUndPruefe(d, "SchichttypenDlg", 2);
  }
  {
    CVorgabenDlg d(nullptr);
    ZeigeUndPruefe(d, "VorgabenDlg", 4);
  }
  {
    CExportDlg d(nullptr, &m_doc);
    ZeigeUndPruefe(d, "ExportDlg", 3);
  }
  {
    wxFrame rahmen(nullptr, wxID_ANY, "Turnora");
    rahmen.Show();
    // Created with new and ended with Destroy, the way wx wants top-level windows deleted, as
    // events for them may still be waiting. The frame must outlive it.
    auto* start = new CStartDlg(&rahmen);
    ZeigeUndPruefe(*start, "StartDlg", 0);
    start->Destroy();
  }
}

TEST_F(DeutschTest, EscapeAndEnterKeepTheirMeaning) {
  // The buttons keep their ids: Escape is "Abbrechen", Enter the default "OK".
  {
    CZeitenDlg d(nullptr);
    EXPECT_EQ(RunModal(d,
                       [](wxDialog& dialog) {
                         // The key press goes to the active window, so the dialog has to be that
                         // window first.
                         EXPECT_TRUE(ShowActive(dialog));
                         PressKey(WXK_ESCAPE);
                         // The key is handled in the event loop, so the test waits until it has
                         // closed the dialog. After the time limit the result no longer matches.
                         SettleUntil([&] { return !dialog.IsModal(); }, 2000);
                       }),
              wxID_CANCEL);
  }
  {
    CJahresplanDlg d(nullptr);
    // Filled from the document first, so that Enter confirms a dialog with values in it.
    d.Vorbelegen(m_doc.GetDaten());
    EXPECT_EQ(RunModal(d,
                       [](wxDialog& dialog) {
                         EXPECT_TRUE(ShowActive(dialog));
                         PressKey(WXK_RETURN);
                         SettleUntil([&] { return !dialog.IsModal(); }, 2000);
                       }),
              wxID_OK);
  }
}

TEST_F(DeutschTest, DateDialogsShowDayMonthYear) {
  CFeiertagListe liste;
  // Given as day, month and year; the first cell of the list must show it as "06.01.2027".
  liste.Add({6, 1, 2027, "Heilige Drei K\xF6nige"});
  {
    CFeiertageDlg d(nullptr, liste);
    ZeigeUndPruefe(d, "FeiertageDlg", 6);
    EXPECT_EQ(Utf8(d.GetListe()->GetItemText(0, 0)), "06.01.2027");
  }
  {
    CSchichtkalenderDlg d(nullptr, &m_doc, liste);
    ZeigeUndPruefe(d, "SchichtkalenderDlg", 5);
  }
}

TEST_F(DeutschTest, RatingDialogs) {
  CKelvaranDaten& daten = m_doc.GetDaten();
  CSchichtplan plan;
  // The same week throughout: FR, SP, NA, FR, SP, NA and a free Sunday.
  for (int w = 0; w < daten.GetAnzahlWochen(); ++w) plan.SetWoche(w, CSchichtplanWoche(CWochenZeile("FRSPNAFRSPNA* ")));
  daten.AddPlan(plan);
  // The new plan is the last one. The fixture has already added an empty plan, so index 0 would be
  // the wrong one.
  const int p = daten.GetAnzahlPlaene() - 1;
  {
    CPlanbewertungDlg d(nullptr, &daten, p);
    // The last argument demands that all rows and columns are in view without scrolling.
    ZeigeUndPruefe(d, "PlanbewertungDlg", 1, true);
  }
  {
    CEinzelschichtbewertungDlg d(nullptr, &daten, p, 1, 0);
    ZeigeUndPruefe(d, "EinzelschichtbewertungDlg", 1, true);
  }
  {
    CSchichttypBearbeitenDlg d(nullptr, &daten, p, 1, 0);
    RunModal(d, [](wxDialog& dialog) {
      EXPECT_GE(Pruefe(dialog, "SchichttypBearbeitenDlg"), 2);
      ClickButton(dialog, wxID_CANCEL);
    });
  }
}

TEST_F(DeutschTest, YearPlanShiftDialogWithItsDays) {
  // This view brings a document of its own, filled in the callback; m_doc of the fixture plays no
  // part here.
  CAnsichtImRahmen ansicht([](CKelvaranDoc& doc) {
    CKelvaranDaten& daten = doc.GetDaten();
    FuelleTestDokument(daten);
    CSchichtplan plan;
    for (int w = 0; w < daten.GetAnzahlWochen(); ++w)
      plan.SetWoche(w, CSchichtplanWoche(CWochenZeile("FRSPNAFRSPNA* ")));
    daten.AddPlan(plan);
    // Needs the shift plan added just before, and gives the dialog below the days it offers.
    EXPECT_TRUE(daten.ErstelleJahresplan(2027, 2002.0, 166.833, 38.5));
  });
  ansicht.Zeige();
  CJahresSchichtDlg d(nullptr);
  d.SetAuswahl(ansicht.GetView(), ansicht.GetDoc(), 0, 2, 1);
  RunModal(d, [](wxDialog& dialog) {
    EXPECT_GE(Pruefe(dialog, "JahresSchichtDlg-Jahresplan"), 3);
    auto* datum = FindControl<wxChoice>(dialog, CJahresSchichtDlg::IDC_DATUM);
    ASSERT_NE(datum, nullptr);
    // A date such as "06.01.2027" has ten characters; an empty selection would have none.
    EXPECT_EQ(Utf8(datum->GetStringSelection()).size(), 10u);
    ClickButton(dialog, wxID_CANCEL);
  });
}

TEST_F(DeutschTest, DemandSheetBothPages) {
  CBedarfSheet sheet("\"Bedarfsermittlung\"", nullptr);
  sheet.Show();
  Pruefe(sheet, "BedarfSheet-Soll");
  // Each page is checked while it is in front, because texts on hidden controls are not measured.
  sheet.GetBookCtrl()->SetSelection(1);
  Pruefe(sheet, "BedarfSheet-Ist");
  sheet.Hide();
}

TEST_F(DeutschTest, WizardEveryPageAndTheProgressDialog) {
  int seiten = 0;
  // Two handlers are registered, in the order in which the dialogs open: the wizard first, then
  // the progress dialog that follows when it is finished.
  ExpectModal([&seiten](wxDialog& d) {
    // The cast to a reference throws if some other dialog has opened, so no wrong window is
    // checked in its place.
    auto& sheet = dynamic_cast<CSchichtSheet&>(d);
    for (;;) {
      ++seiten;
      Pruefe(d, "Wizard-" + std::to_string(seiten));
      // Tested after the page has been checked and before the next click, so the last page is
      // checked too and left by the click below the loop.
      if (sheet.GetCurrentPage() == static_cast<wxWizardPage*>(&sheet.GetFertigPage())) break;
      ClickButton(d, wxID_FORWARD);
      wxTheApp->ProcessPendingEvents();
      // Stops a wizard that never reaches its last page: the loop ends with seiten at 6, and the
      // final comparison with 5 fails.
      if (seiten > 5) break;
    }
    ClickButton(d, wxID_FORWARD);  // Fertig stellen
  });
  ExpectModal([](wxDialog& d) {
    EXPECT_NE(dynamic_cast<CBerechnungDlg*>(&d), nullptr);
    Pruefe(d, "BerechnungDlg");
    // The dialog closes itself at the end of the run, so the handler waits for that and presses
    // nothing.
    EXPECT_TRUE(SettleUntil([&d] { return !d.IsModal(); }, 120000)) << "the run did not end";
  });
  wxCommandEvent eigenschaften(wxEVT_MENU, ID_EIGENSCHAFTEN);
  EXPECT_TRUE(m_doc.ProcessEvent(eigenschaften));
  EXPECT_EQ(seiten, 5);
}

TEST_F(DeutschTest, MessageBoxes) {
  // The service that shows real message boxes, in place of the fixture's scripted prompt.
  CWxPromptService dienst;
  struct Fall {
    PromptButtons knoepfe;
    std::vector<std::pair<int, std::string>> erwartet;
    // The button with which the box is closed. Over the four cases each of OK, Abbrechen, Nein and
    // Ja has its turn.
    int antwort;
  };
  const Fall faelle[] = {
      {PromptButtons::Ok, {{kGtkOk, "OK"}}, kGtkOk},
      {PromptButtons::OkCancel, {{kGtkOk, "OK"}, {kGtkAbbrechen, "Abbrechen"}}, kGtkAbbrechen},
      {PromptButtons::YesNo, {{kGtkJa, "Ja"}, {kGtkNein, "Nein"}}, kGtkNein},
      {PromptButtons::YesNoCancel, {{kGtkJa, "Ja"}, {kGtkNein, "Nein"}, {kGtkAbbrechen, "Abbrechen"}}, kGtkJa},
  };
  for (const Fall& fall : faelle) {
    ExpectModal([&fall](wxDialog& d) {
      // The buttons belong to the GTK dialog, so they are looked up through its handle and not
      // among the children of the wx window.
      void* gtk = d.GetHandle();
      ASSERT_NE(gtk, nullptr);
      for (const auto& [antwort, text] : fall.erwartet) {
        const CShownButton gezeigt = GtkButtonShown(GtkDialogButton(gtk, antwort));
        EXPECT_FALSE(gezeigt.stock) << text;
        EXPECT_EQ(gezeigt.text, text);
      }
      // Comes last, because it ends the dialog and the buttons cannot be read after that.
      GtkDialogRespond(gtk, fall.antwort);
    });
    dienst.MessageBox("Frage?", fall.knoepfe, PromptIcon::Question);
  }
}

TEST_F(DeutschTest, GtksOwnDialogsFollowTheGermanLocale) {
  const std::string name = UseGermanLocale();
  // UseGermanLocale gives an empty name when the system has no German locale; GTK's own texts
  // cannot be German then, and the test is skipped.
  if (name.empty()) GTEST_SKIP() << "no German locale installed";
  ExpectModal([](wxDialog& d) {
    void* gtk = d.GetHandle();
    EXPECT_EQ(GtkButtonShown(GtkDialogButton(gtk, kGtkAbbrechen)).text, "Abbrechen");
    EXPECT_EQ(GtkButtonShown(GtkDialogButton(gtk, -3)).text, "Speichern");
    GtkDialogRespond(gtk, kGtkAbbrechen);
  });
  // wxFileDialog passes the hook a second time, inside its own ShowModal.
  ExpectModal([](wxDialog&) {});
  wxFileDialog dialog(nullptr, "Speichern unter", "", "", "*.tnd", wxFD_SAVE);
  EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
  // The locale holds for the whole process, so it is set back to the one the other tests assume.
  std::setlocale(LC_ALL, "C");
}
