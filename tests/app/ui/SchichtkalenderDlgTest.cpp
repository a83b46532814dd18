/*
 * Drives the shift calendar dialog and the export dialog on a document whose two plans are so
 * regular that each expected cell can be worked out by hand. A test opens the dialog with RunModal
 * or through a document command, sets the fields with the helpers, clicks the show button and
 * reads the list back as text; calendar export and printing then work on what was shown. Answers
 * to messages and handlers for nested dialogs have to be queued before the click that raises them.
 * Exported files go to a temporary folder, and a callback stands in for the printer.
 */
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "BefehlsIds.h"
#include "DatumFeld.h"
#include "ExportDlg.h"
#include "FeiertagListe.h"
#include "GuiTest.h"
#include "KalenderPrintout.h"
#include "KelvaranDoc.h"
#include "MemoryProfile.h"
#include "RealInput.h"
#include "SchichtkalenderDlg.h"
#include "ScriptedPrompt.h"
#include "TempFolder.h"
#include "ZeitKonfiguration.h"

namespace {

wxString Wx(const std::filesystem::path& p) { return wxString(p.c_str(), *wxConvFileName); }

wxListCtrl* Liste(wxDialog& d) { return FindControl<wxListCtrl>(d, CSchichtkalenderDlg::IDC_LISTE); }

std::vector<std::string> Spalten(wxDialog& d) {
  std::vector<std::string> titel;
  wxListCtrl* liste = Liste(d);
  for (int c = 0; c < liste->GetColumnCount(); ++c) {
    wxListItem spalte;
    // GetColumn fills in only the parts named in the mask; without wxLIST_MASK_TEXT the title
    // would stay empty.
    spalte.SetMask(wxLIST_MASK_TEXT);
    liste->GetColumn(c, spalte);
    titel.push_back(spalte.GetText().utf8_string());
  }
  return titel;
}

// Returns the cells as the list holds them, with their padding: a free day reads "* ", with a
// blank behind the star.
std::vector<std::string> Zeile(wxDialog& d, long z) {
  std::vector<std::string> zellen;
  wxListCtrl* liste = Liste(d);
  for (int c = 0; c < liste->GetColumnCount(); ++c) zellen.push_back(liste->GetItemText(z, c).utf8_string());
  return zellen;
}

std::vector<std::string> Eintraege(wxChoice* auswahl) {
  std::vector<std::string> e;
  for (unsigned i = 0; i < auswahl->GetCount(); ++i) e.push_back(auswahl->GetString(i).utf8_string());
  return e;
}

// As typed into the two date fields.
void Zeitraum(wxDialog& d, const char* beginn, const char* ende) {
  FindControl<CDatumFeld>(d, CSchichtkalenderDlg::IDC_BEGINN)->ChangeValue(beginn);
  FindControl<CDatumFeld>(d, CSchichtkalenderDlg::IDC_ENDE)->ChangeValue(ende);
}

// The entries begin with a blank, so plan 2 is chosen as " 2". SetSelection sends no event. The
// ASSERT leaves this helper alone, so a text that is not found is reported while the calling test
// goes on.
void Waehle(wxDialog& d, int id, const char* text) {
  wxChoice* auswahl = FindControl<wxChoice>(d, id);
  const int i = auswahl->FindString(text);
  ASSERT_NE(i, wxNOT_FOUND) << text;
  auswahl->SetSelection(i);
}

// The shown controls fill the dialog: below the last one there is only the
// dialog's margin.
void FuelltDenDialog(wxDialog& d) {
  ASSERT_TRUE(ShowActive(d));
  int unten = 0;
  for (wxWindow* kind : d.GetChildren())
    if (kind->IsShown()) unten = std::max(unten, kind->GetRect().GetBottom() + 1);
  // Equal heights mean that no room was left for controls that are hidden. wxRect::GetBottom() is
  // the last row inside the rectangle, so the loop adds 1: top 10 and height 20 give 29, and the
  // control ends at 30.
  EXPECT_EQ(d.GetClientSize().y, d.GetSizer()->GetMinSize().y);
  EXPECT_LE(d.GetClientSize().y - unten, 8);
}

std::string Heute() { return wxDateTime::Today().Format("%d.%m.%Y").utf8_string(); }

// Document with one shift type, five planning weeks and two plans of the same pattern. In calendar
// week k of the range, counted from 0, group g, also from 0, is in plan week (g + k) modulo 5.
// Group 5 is thus in plan week 1 in the second calendar week.
class SchichtkalenderDlgTest : public ::testing::Test {
 protected:
  SchichtkalenderDlgTest() {
    CZeitKonfiguration::Vergiss();
    CKelvaranDaten& d = m_doc.GetDaten();
    d.AddSchichttyp(CSchichttyp(CSchichtZeit("FR", "Fr\xFCh", 6, 0, 14, 0, 0, 30)));
    // Two characters per day, fourteen for a week: FR from Monday to Friday, then two free days.
    // The plans below do not follow these rows, so a test can tell which of the two the calendar
    // reads.
    d.SetWochenZeilen(std::vector<CWochenZeile>(5, CWochenZeile("FRFRFRFRFR* * ")));
    for (const char* titel : {"100", "200"}) {
      CSchichtplan plan;
      // The titles come back as the rating column of the plan export; the dialog's choice lists
      // the plans by number.
      plan.SetTitel(titel, 3);
      // Week w works "FR" on weekday w (modulo 7), free on the others.
      for (int w = 0; w < 5; ++w) {
        CWochenZeile zeile("* * * * * * * ");
        zeile.SetSchicht(w, "FR");
        plan.SetWoche(w, CSchichtplanWoche(zeile));
      }
      d.AddPlan(plan);
    }
  }
  ~SchichtkalenderDlgTest() override { CZeitKonfiguration::Vergiss(); }

  CMemoryProfile m_profil;
  CProfileScope m_profilScope{m_profil};
  CScriptedPrompt m_prompt;
  CTempFolder m_ordner;
  CKelvaranDoc m_doc;
  CFeiertagListe m_feiertage;
};

}  // namespace

// The five group columns come from the plans, though no plan is selected yet; the list stays empty
// until one is chosen and shown.
TEST_F(SchichtkalenderDlgTest, OpensWithTodayAllGroupsAndNoPlan) {
  CSchichtkalenderDlg dlg(nullptr, &m_doc, m_feiertage);
  EXPECT_EQ(dlg.GetTitle(), "Schichtkalender");
  RunModal(dlg, [](wxDialog& d) {
    EXPECT_EQ(FindControl<CDatumFeld>(d, CSchichtkalenderDlg::IDC_BEGINN)->GetValue().utf8_string(), Heute());
    EXPECT_EQ(FindControl<CDatumFeld>(d, CSchichtkalenderDlg::IDC_ENDE)->GetValue().utf8_string(), Heute());
    EXPECT_EQ(Spalten(d), (std::vector<std::string>{"Tag", "Datum", " 1", " 2", " 3", " 4", " 5"}));
    wxChoice* plan = FindControl<wxChoice>(d, CSchichtkalenderDlg::IDC_PLAN);
    EXPECT_EQ(Eintraege(plan), (std::vector<std::string>{" 1", " 2"}));
    EXPECT_EQ(plan->GetSelection(), wxNOT_FOUND);
    wxChoice* gruppe = FindControl<wxChoice>(d, CSchichtkalenderDlg::IDC_GRUPPE);
    EXPECT_EQ(Eintraege(gruppe), (std::vector<std::string>{"Alle", " 1", " 2", " 3", " 4", " 5"}));
    EXPECT_EQ(gruppe->GetSelection(), 0);
    EXPECT_EQ(Liste(d)->GetItemCount(), 0);
    ClickButton(d, wxID_OK);
  });
}

TEST_F(SchichtkalenderDlgTest, ShowsThePlanOverTheRangeAndSwitchesGroups) {
  // The 0 in the third place does not tie the entry to a year: it applies on 01.01.2026 below.
  m_feiertage.Add({1, 1, 0, "Neujahr"});
  CSchichtkalenderDlg dlg(nullptr, &m_doc, m_feiertage);
  RunModal(dlg, [this](wxDialog& d) {
    // Without a plan, and with the range the wrong way round.
    m_prompt.QueueAnswer(PromptAnswer::Ok);
    ClickButton(d, CSchichtkalenderDlg::IDC_ANZEIGEN);
    EXPECT_EQ(m_prompt.GetLastTextUtf8(), "Fehler: Sie müssen erst einen Schichtplan auswählen.");
    EXPECT_EQ(m_prompt.GetMessages().back().icon, PromptIcon::Stop);
    Waehle(d, CSchichtkalenderDlg::IDC_PLAN, " 2");

    Zeitraum(d, "31.12.2025", "12.1.2026");
    ClickButton(d, CSchichtkalenderDlg::IDC_ANZEIGEN);
    // Both ends count: 31 December and the first twelve days of January make 13 rows.
    ASSERT_EQ(Liste(d)->GetItemCount(), 13);
    // 31 December 2025 is a Wednesday: group 1 works week 1's Wednesday (free),
    // group 3 week 3's Wednesday ("FR").
    EXPECT_EQ(Zeile(d, 0), (std::vector<std::string>{"Mi", "31.12.2025", "* ", "* ", "FR", "* ", "* "}));
    // The holiday mark replaces shifts as well as free days: group 4 is in plan week 4, which
    // would work this Thursday.
    EXPECT_EQ(Zeile(d, 1), (std::vector<std::string>{"Do", "01.01.2026", "+ ", "+ ", "+ ", "+ ", "+ "}));
    // From Monday 5 January group 1 is in week 2.
    EXPECT_EQ(Zeile(d, 5), (std::vector<std::string>{"Mo", "05.01.2026", "* ", "* ", "* ", "* ", "FR"}));
    EXPECT_EQ(static_cast<CSchichtkalenderDlg&>(d).GetInhalt().zeilen.size(), 13u);

    m_prompt.QueueAnswer(PromptAnswer::Ok);
    Zeitraum(d, "02.01.2026", "01.01.2026");
    ClickButton(d, CSchichtkalenderDlg::IDC_ANZEIGEN);
    EXPECT_EQ(m_prompt.GetLastTextUtf8(), "Fehler: Das Anfangsdatum muss vor dem Endedatum liegen.");
    EXPECT_EQ(Liste(d)->GetItemCount(), 13);  // kept
    // A date that does not exist is reported, and the list kept.
    m_prompt.QueueAnswer(PromptAnswer::Ok);
    Zeitraum(d, "05.01.2026", "31.02.2026");
    ClickButton(d, CSchichtkalenderDlg::IDC_ANZEIGEN);
    EXPECT_EQ(m_prompt.GetLastTextUtf8(),
              "Das Datum ist ungültig. Bitte geben Sie es in der Form TT.MM.JJJJ ein, zum Beispiel 24.12.2026.");
    EXPECT_EQ(Liste(d)->GetItemCount(), 13);

    Zeitraum(d, "05.01.2026", "05.01.2026");
    Waehle(d, CSchichtkalenderDlg::IDC_GRUPPE, " 3");
    ClickButton(d, CSchichtkalenderDlg::IDC_ANZEIGEN);
    EXPECT_EQ(Spalten(d), (std::vector<std::string>{"Tag", "Datum", " 3"}));
    ASSERT_EQ(Liste(d)->GetItemCount(), 1);
    EXPECT_EQ(Zeile(d, 0), (std::vector<std::string>{"Mo", "05.01.2026", "* "}));
    // Group 5 starts in week 5, whose Friday is its working day.
    Zeitraum(d, "09.01.2026", "09.01.2026");
    // The plan cycle starts with the range, not with a fixed date: in the longer range above the
    // same week had group 5 in plan week 1, here it is in plan week 5.
    Waehle(d, CSchichtkalenderDlg::IDC_GRUPPE, " 5");
    ClickButton(d, CSchichtkalenderDlg::IDC_ANZEIGEN);
    EXPECT_EQ(Spalten(d), (std::vector<std::string>{"Tag", "Datum", " 5"}));
    EXPECT_EQ(Zeile(d, 0), (std::vector<std::string>{"Fr", "09.01.2026", "FR"}));
    Waehle(d, CSchichtkalenderDlg::IDC_GRUPPE, "Alle");
    ClickButton(d, CSchichtkalenderDlg::IDC_ANZEIGEN);
    EXPECT_EQ(Spalten(d).size(), 7u);
    ClickButton(d, wxID_OK);
  });
}

TEST_F(SchichtkalenderDlgTest, TypedDatesStayWithinTheRangeTheProgramCanKeep) {
  CSchichtkalenderDlg dlg(nullptr, &m_doc, m_feiertage);
  RunModal(dlg, [this](wxDialog& d) {
    ASSERT_TRUE(ShowActive(d));
    Waehle(d, CSchichtkalenderDlg::IDC_PLAN, " 1");
    CDatumFeld& beginn = *FindControl<CDatumFeld>(d, CSchichtkalenderDlg::IDC_BEGINN);
    CDatumFeld& ende = *FindControl<CDatumFeld>(d, CSchichtkalenderDlg::IDC_ENDE);
    wxWindow& anzeigen = *d.FindWindow(CSchichtkalenderDlg::IDC_ANZEIGEN);
    // Click for the focus, Ctrl+A to select the old text, then type over it; without the selection
    // the new digits would be added to the old date.
    const auto tippe = [](CDatumFeld& feld, const char* text) {
      ClickAt(feld);
      PressKey('a', wxMOD_CONTROL);
      TypeKeys(text);
    };
    // meldungen is the total of messages since the test began, so it goes up from call to call. A
    // real click is handled later by the event loop, hence the wait instead of a direct
    // comparison.
    const auto zeige = [this, &anzeigen](std::size_t meldungen) {
      ClickAt(anzeigen);
      return SettleUntil([&] { return m_prompt.GetMessages().size() == meldungen; });
    };

    // A long run of digits fits the field; it is no date, Up leaves it.
    tippe(beginn, "9999999999");
    EXPECT_EQ(beginn.GetValue(), "9999999999");
    PressKey(WXK_UP);
    EXPECT_EQ(beginn.GetValue(), "9999999999");
    m_prompt.QueueAnswer(PromptAnswer::Ok);
    ASSERT_TRUE(zeige(1));
    EXPECT_EQ(m_prompt.GetLastTextUtf8(),
              "Das Datum ist ungültig. Bitte geben Sie es in der Form TT.MM.JJJJ ein, zum Beispiel 24.12.2026.");
    // After the message the focus goes back to the field at fault, with its text selected for
    // typing over. Further down the end field gets the focus in the same way.
    EXPECT_TRUE(SettleUntil([&] { return wxWindow::FindFocus() == &beginn; }));
    EXPECT_EQ(beginn.GetStringSelection(), "9999999999");

    // A date the files cannot keep.
    tippe(beginn, "1.1.2026");
    tippe(ende, "31.12.9999");
    m_prompt.QueueAnswer(PromptAnswer::Ok);
    ASSERT_TRUE(zeige(2));
    EXPECT_EQ(m_prompt.GetLastTextUtf8(), "Das Datum muss zwischen dem 01.01.1970 und dem 31.12.2037 liegen.");
    EXPECT_EQ(Liste(d)->GetItemCount(), 0);
    EXPECT_TRUE(SettleUntil([&] { return wxWindow::FindFocus() == &ende; }));
    // Up brings it to the last date and stops there.
    PressKey(WXK_UP);
    EXPECT_EQ(ende.GetValue(), "31.12.2037");
    PressKey(WXK_UP);
    EXPECT_EQ(ende.GetValue(), "31.12.2037");
    PressKey(WXK_DOWN);
    EXPECT_EQ(ende.GetValue(), "30.12.2037");
    tippe(beginn, "01.01.1970");
    PressKey(WXK_DOWN);
    EXPECT_EQ(beginn.GetValue(), "01.01.1970");

    // Twelve years are more than the calendar shows.
    m_prompt.QueueAnswer(PromptAnswer::Ok);
    tippe(beginn, "01.01.2026");
    ASSERT_TRUE(zeige(3));
    EXPECT_EQ(m_prompt.GetLastTextUtf8(),
              "Fehler: Der Schichtkalender kann höchstens 10 Jahre (3653 Tage) umfassen. Bitte wählen Sie ein früheres "
              "Endedatum.");
    EXPECT_EQ(m_prompt.GetMessages().back().icon, PromptIcon::Stop);
    EXPECT_EQ(Liste(d)->GetItemCount(), 0);
    // Ten years are shown.
    tippe(ende, "31.12.2035");
    ClickAt(anzeigen);
    // The ten years 2026 to 2035 hold the leap years 2028 and 2032: 3650 + 2 = 3652 days. The
    // limit of 3653 leaves room for a span with three leap days.
    EXPECT_TRUE(SettleUntil([&] { return Liste(d)->GetItemCount() == 3652; }));
    EXPECT_EQ(m_prompt.GetMessages().size(), 3u);
    ClickButton(d, wxID_OK);
  });
}

TEST_F(SchichtkalenderDlgTest, PlansKeptAfterTheWeeksChangedShowTheirOwnGroups) {
  // The planning data now has 3 weeks; the plans computed before keep 5.
  m_doc.GetDaten().SetWochenZeilen(std::vector<CWochenZeile>(3, CWochenZeile("FRFRFRFRFR* * ")));
  CSchichtkalenderDlg dlg(nullptr, &m_doc, m_feiertage);
  RunModal(dlg, [](wxDialog& d) {
    EXPECT_EQ(Spalten(d), (std::vector<std::string>{"Tag", "Datum", " 1", " 2", " 3", " 4", " 5"}));
    EXPECT_EQ(Eintraege(FindControl<wxChoice>(d, CSchichtkalenderDlg::IDC_GRUPPE)),
              (std::vector<std::string>{"Alle", " 1", " 2", " 3", " 4", " 5"}));
    Waehle(d, CSchichtkalenderDlg::IDC_PLAN, " 1");
    Zeitraum(d, "05.01.2026", "08.02.2026");
    ClickButton(d, CSchichtkalenderDlg::IDC_ANZEIGEN);
    EXPECT_EQ(Spalten(d).size(), 7u);
    // Thursday of the fourth calendar week: group 1 is in plan week 4, which
    // works its Thursday; week 5 (group 2) comes before the cycle repeats.
    EXPECT_EQ(Zeile(d, 24), (std::vector<std::string>{"Do", "29.01.2026", "FR", "* ", "* ", "* ", "* "}));
    // Row 32 is 5 January plus 32 days, the Friday of the fifth week, where group 1 works plan
    // week 5. In a cycle of three weeks it would already be in week 2.
    EXPECT_EQ(Zeile(d, 32), (std::vector<std::string>{"Fr", "06.02.2026", "FR", "* ", "* ", "* ", "* "}));
    ClickButton(d, wxID_OK);
  });
}

TEST_F(SchichtkalenderDlgTest, ExportsTheShownCalendar) {
  const auto ziel = m_ordner.Path() / "kalender.csv";
  CSchichtkalenderDlg dlg(nullptr, &m_doc, m_feiertage);
  RunModal(dlg, [&](wxDialog& d) {
    Waehle(d, CSchichtkalenderDlg::IDC_PLAN, " 1");
    Waehle(d, CSchichtkalenderDlg::IDC_GRUPPE, " 2");
    Zeitraum(d, "05.01.2026", "06.01.2026");
    ClickButton(d, CSchichtkalenderDlg::IDC_ANZEIGEN);
    // Queued inside the running dialog, because the export dialog opens nested in the click
    // further down.
    ExpectModal([&](wxDialog& e) {
      EXPECT_EQ(e.GetTitle(), "Dargestellten Schichtkalender exportieren");
      FuelltDenDialog(e);
      EXPECT_FALSE(FindControl<wxCheckBox>(e, CExportDlg::IDC_BEWERTUNG)->IsShown());
      EXPECT_FALSE(FindControl<wxCheckBox>(e, CExportDlg::IDC_WOCHENARBEITSZEIT)->IsShown());
      EXPECT_FALSE(FindControl<wxStaticBox>(e, CExportDlg::IDC_ANGABEN)->IsShown());
      EXPECT_FALSE(FindControl<wxCheckBox>(e, CExportDlg::IDC_JAHRESPLAN)->IsEnabled());
      EXPECT_TRUE(FindControl<wxTextCtrl>(e, CExportDlg::IDC_DATEINAME)->GetValue().empty());
      // ">>" puts the chosen path into the field.
      m_prompt.QueueFile(ziel);
      ClickButton(e, CExportDlg::IDC_DURCHSUCHEN);
      EXPECT_EQ(FindControl<wxTextCtrl>(e, CExportDlg::IDC_DATEINAME)->GetValue(), Wx(ziel));
      // Entry 1 is the comma, as the file's contents at the end show; the plan export below starts
      // with entry 2, the semicolon.
      FindControl<wxChoice>(e, CExportDlg::IDC_TRENNSYMBOL)->SetSelection(1);
      ClickButton(e, wxID_OK);
    });
    ClickButton(d, CSchichtkalenderDlg::IDC_EXPORTIEREN);
    ClickButton(d, wxID_OK);
  });
  const CFileDialogRequest& anfrage = m_prompt.GetFileRequests().at(0);
  EXPECT_TRUE(anfrage.save);
  EXPECT_EQ(anfrage.defaultExtension, "CSV");
  EXPECT_EQ(anfrage.filter, "CSV-Datei (*.CSV)|*.CSV;*.csv|Alle Dateien (*.*)|*.*||");
  // The dialog's first filter lists both spellings of the extension, as the
  // platform matches them by case.
  wxArrayString namen, muster;
  ASSERT_GE(wxParseCommonDialogsFilter(wxString::FromUTF8(anfrage.filter), namen, muster), 2);
  for (const char* datei : {"plan.csv", "PLAN.CSV"}) {
    bool passt = false;
    for (const wxString& m : wxSplit(muster[0], ';')) passt = passt || wxMatchWild(m, datei, false);
    EXPECT_TRUE(passt) << datei;
  }
  EXPECT_TRUE(anfrage.overwritePrompt);
  EXPECT_TRUE(anfrage.fileName.empty());
  // The blanks that pad titles and cells in the list are dropped in the file: " 2" becomes 2 and
  // "* " becomes a star. Group 2 is in plan week 2, which works on Tuesday.
  EXPECT_EQ(ReadWholeFile(ziel), "Tag,Datum,2\r\nMo,05.01.2026,*\r\nDi,06.01.2026,FR\r\n");
}

TEST_F(SchichtkalenderDlgTest, PrintsTheShownRowsAndReportsAPrinterFailure) {
  CSchichtkalenderDlg dlg(nullptr, &m_doc, m_feiertage);
  int gedruckt = 0;
  // Captured by reference, so a new value set between two clicks changes what the same callback
  // returns next.
  wxPrinterError antwort = wxPRINTER_NO_ERROR;
  // Takes the place of the system's print dialog and printer. It does by hand what wxPrinter would
  // do before drawing: device context, resolution and page size have to be set before
  // OnPrintPage().
  dlg.SetDrucker([&](wxWindow*, wxPrintDialogData& daten, wxPrintout& ausdruck) {
    ++gedruckt;
    EXPECT_FALSE(daten.GetEnablePageNumbers());
    EXPECT_FALSE(daten.GetEnableSelection());
    EXPECT_FALSE(daten.GetEnablePrintToFile());
    EXPECT_EQ(ausdruck.GetTitle(), "Turnora Schichtkalender");
    int von = 0, bis = 0, erste = 0, letzte = 0;
    ausdruck.GetPageInfo(&von, &bis, &erste, &letzte);
    // 1 March to 29 April are 31 + 29 = 60 days, too many for one page.
    EXPECT_EQ(bis, 2);  // 60 rows
    // Page 2 drawn on a bitmap at 100 pixels per inch.
    wxBitmap bild(850, 1100);
    wxMemoryDC dc(bild);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    ausdruck.SetDC(&dc);
    ausdruck.SetPPIPrinter(100, 100);
    ausdruck.SetPageSizePixels(850, 1100);
    EXPECT_TRUE(ausdruck.HasPage(2));
    EXPECT_FALSE(ausdruck.HasPage(3));
    EXPECT_TRUE(ausdruck.OnPrintPage(2));
    // The bitmap has to be released from the device context before its pixels are read.
    dc.SelectObject(wxNullBitmap);
    const wxImage seite = bild.ConvertToImage();
    bool schwarz = false;
    for (int y = 90; y < 200 && !schwarz; ++y) {
      for (int x = 34; x < 300 && !schwarz; ++x) schwarz = seite.GetRed(x, y) < 100 && seite.GetBlue(x, y) < 100;
    }
    EXPECT_TRUE(schwarz);  // rows on page 2
    return antwort;
  });
  RunModal(dlg, [&](wxDialog& d) {
    Waehle(d, CSchichtkalenderDlg::IDC_PLAN, " 1");
    Zeitraum(d, "01.03.2026", "29.04.2026");
    ClickButton(d, CSchichtkalenderDlg::IDC_ANZEIGEN);
    ClickButton(d, CSchichtkalenderDlg::IDC_DRUCKEN);
    EXPECT_TRUE(m_prompt.GetMessages().empty());
    // Cancelling is the user's choice and stays silent; of the three answers only wxPRINTER_ERROR
    // leads to a message.
    antwort = wxPRINTER_CANCELLED;
    ClickButton(d, CSchichtkalenderDlg::IDC_DRUCKEN);
    EXPECT_TRUE(m_prompt.GetMessages().empty());
    antwort = wxPRINTER_ERROR;
    m_prompt.QueueAnswer(PromptAnswer::Ok);
    ClickButton(d, CSchichtkalenderDlg::IDC_DRUCKEN);
    EXPECT_EQ(m_prompt.GetLastTextUtf8(), "Fehler beim Initialisieren des Druckers.");
    ClickButton(d, wxID_OK);
  });
  EXPECT_EQ(gedruckt, 3);
  const CKalenderDruck druck = dlg.ErzeugeDruck();
  EXPECT_EQ(druck.GetSeitenzahl(), 2);
}

TEST_F(SchichtkalenderDlgTest, HelpShowsTheDialogsTopic) {
  int thema = 0;
  // The help button calls the function passed in and leaves the dialog open, so OK is still needed
  // to end it.
  CSchichtkalenderDlg dlg(nullptr, &m_doc, m_feiertage, [&](int t) { thema = t; });
  RunModal(dlg, [](wxDialog& d) {
    ClickButton(d, wxID_HELP);
    ClickButton(d, wxID_OK);
  });
  EXPECT_EQ(thema, CSchichtkalenderDlg::IDD);
}

TEST_F(SchichtkalenderDlgTest, DocumentCommandsOpenTheCalendarAndExportThePlans) {
  // A menu item's state is asked for with an update event. The EXPECT also covers that the
  // document handles the command at all; the result is the enabled flag.
  auto aktiv = [this](int id) {
    wxUpdateUIEvent event(id);
    EXPECT_TRUE(m_doc.ProcessEvent(event));
    return event.GetEnabled();
  };
  auto befehl = [this](int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    EXPECT_TRUE(m_doc.ProcessEvent(event));
  };
  EXPECT_TRUE(aktiv(ID_SCHICHTKALENDER));
  ExpectModal([](wxDialog& d) {
    EXPECT_NE(dynamic_cast<CSchichtkalenderDlg*>(&d), nullptr);
    ClickButton(d, wxID_OK);
  });
  befehl(ID_SCHICHTKALENDER);

  // The export file is named after the document; no year plan to tick.
  m_doc.SetFilename(Wx(m_ordner.Path() / "Schichten.tnd"));
  // Without this the document counts as untitled and the export dialog proposes no name, as the
  // last part of the test shows.
  m_doc.SetDocumentSaved(true);  // as opening or saving it does
  ExpectModal([&](wxDialog& e) {
    EXPECT_EQ(e.GetTitle(), wxString::FromUTF8("Schichtpläne exportieren"));
    FuelltDenDialog(e);
    EXPECT_EQ(FindControl<wxTextCtrl>(e, CExportDlg::IDC_DATEINAME)->GetValue(), Wx(m_ordner.Path() / "Schichten.csv"));
    EXPECT_EQ(FindControl<wxChoice>(e, CExportDlg::IDC_TYP)->GetSelection(), 0);
    EXPECT_EQ(FindControl<wxChoice>(e, CExportDlg::IDC_TRENNSYMBOL)->GetSelection(), 2);
    EXPECT_TRUE(FindControl<wxCheckBox>(e, CExportDlg::IDC_BEWERTUNG)->GetValue());
    EXPECT_TRUE(FindControl<wxCheckBox>(e, CExportDlg::IDC_WOCHENARBEITSZEIT)->GetValue());
    EXPECT_FALSE(FindControl<wxCheckBox>(e, CExportDlg::IDC_JAHRESPLAN)->IsEnabled());
    EXPECT_FALSE(FindControl<wxStaticBox>(e, CExportDlg::IDC_ANGABEN_JAHR)->IsEnabled());
    FindControl<wxCheckBox>(e, CExportDlg::IDC_WOCHENARBEITSZEIT)->SetValue(false);
    ClickButton(e, wxID_OK);
  });
  befehl(ID_EXPORTIEREN);
  const std::string text = ReadWholeFile(m_ordner.Path() / "Schichten.csv");
  EXPECT_EQ(text.substr(0, text.find("\r\n")), "Plan;Woche;Mo;Di;Mi;Do;Fr;Sa;So;Bewertung");
  // Plan 2, week 5: free from Monday to Thursday, FR on Friday, and the plan's title 200 as its
  // rating.
  EXPECT_NE(text.find("\r\n2;5;*;*;*;*;FR;*;*;200\r\n"), std::string::npos);

  // With a year plan it can be ticked; cancelling writes nothing.
  ASSERT_TRUE(m_doc.GetDaten().ErstelleJahresplan(2026, 1700, 140, 37.5));
  ExpectModal([](wxDialog& e) {
    EXPECT_TRUE(FindControl<wxCheckBox>(e, CExportDlg::IDC_JAHRESPLAN)->IsEnabled());
    EXPECT_FALSE(FindControl<wxCheckBox>(e, CExportDlg::IDC_JAHRESPLAN)->GetValue());
    FindControl<wxCheckBox>(e, CExportDlg::IDC_JAHRESPLAN)->SetValue(true);
    ClickButton(e, wxID_CANCEL);
  });
  befehl(ID_EXPORTIEREN);
  EXPECT_EQ(ReadWholeFile(m_ordner.Path() / "Schichten.csv"), text);

  // An untitled document proposes no name (its file name is only the name a
  // new document gets); OK without a name asks for one and keeps the dialog.
  // Without plans the calendar is off.
  CKelvaranDoc leer;
  leer.SetFilename("Plan3");
  ExpectModal([this](wxDialog& e) {
    EXPECT_TRUE(FindControl<wxTextCtrl>(e, CExportDlg::IDC_DATEINAME)->GetValue().empty());
    FindControl<wxChoice>(e, CExportDlg::IDC_TRENNSYMBOL)->SetSelection(1);
    m_prompt.QueueAnswer(PromptAnswer::Ok);
    ClickButton(e, wxID_OK);
    EXPECT_EQ(m_prompt.GetLastTextUtf8(), "Bitte geben Sie einen Dateinamen für den Export an.");
    EXPECT_EQ(m_prompt.GetMessages().back().icon, PromptIcon::Stop);
    // The refused OK must keep the modal loop running and leave the choice of separator as it was;
    // Cancel then ends it.
    EXPECT_TRUE(e.IsModal());
    EXPECT_EQ(FindControl<wxChoice>(e, CExportDlg::IDC_TRENNSYMBOL)->GetSelection(), 1);
    ClickButton(e, wxID_CANCEL);
  });
  wxCommandEvent export_(wxEVT_MENU, ID_EXPORTIEREN);
  EXPECT_TRUE(leer.ProcessEvent(export_));
  wxUpdateUIEvent kalender(ID_SCHICHTKALENDER);
  EXPECT_TRUE(leer.ProcessEvent(kalender));
  EXPECT_FALSE(kalender.GetEnabled());
}
