#include "KelvaranApp.h"

#include <wx/bookctrl.h>
#include <wx/cmdline.h>
#include <wx/cshelp.h>
#include <wx/dialog.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/image.h>
#include <wx/imagpng.h>

#include "AboutDlg.h"
#include "ArbZGDlg.h"
#include "ArchiveException.h"
#include "BefehlsIds.h"
#include "ChildFrame.h"
#include "FeiertageDlg.h"
#include "GtkFenster.h"
#include "KelvaranDoc.h"
#include "KelvaranDocManager.h"
#include "KelvaranView.h"
#include "MainFrame.h"
#include "PlanSpeichernDlg.h"
#include "ProfileKeys.h"
#include "ProgramPath.h"
#include "PromptService.h"
#include "StartDlg.h"
#include "StartbildWnd.h"
#include "WillkommenDlg.h"
#include "WxGermanTexts.h"
#include "WxProfile.h"
#include "WxPromptService.h"
#include "ZeitenDlg.h"

namespace {

constexpr int kStartTimerId = 1;
constexpr int kZeigeTimerId = 2;
// How long the start-up waits for the window manager to show the main window
// and make it active (none may do so).
constexpr int kZeigenHoechstensMs = 1500;

// The pages of the notebooks inside a window, laid out at their notebook's
// size.
void LegeSeitenAus(wxWindow& fenster) {
  if (auto* buch = dynamic_cast<wxBookCtrlBase*>(&fenster)) {
    for (size_t i = 0; i < buch->GetPageCount(); ++i) {
      buch->GetPage(i)->SetSize(buch->GetClientSize());
      buch->GetPage(i)->Layout();
    }
  }
  for (wxWindow* kind : fenster.GetChildren()) LegeSeitenAus(*kind);
}

// The help book's window, laid out at its size before it goes on the screen:
// its notebook's pages would keep the 20 x 20 pixels they were made with
// until GTK has shown them, and GTK would lay their lists out smaller than
// their scroll bars.
class CHilfeBuch : public wxHtmlHelpController {
 public:
  using wxHtmlHelpController::wxHtmlHelpController;

 protected:
  wxHtmlHelpFrame* CreateHelpFrame(wxHtmlHelpData* data) override {
    wxHtmlHelpFrame* rahmen = wxHtmlHelpController::CreateHelpFrame(data);
    if (rahmen != nullptr) {
      rahmen->SendSizeEvent();
      LegeSeitenAus(*rahmen);
      GibErsteGroesse(*rahmen);
    }
    return rahmen;
  }
};

}  // namespace

wxBEGIN_EVENT_TABLE(CKelvaranApp, wxApp)
  EVT_MENU(wxID_ABOUT, CKelvaranApp::OnAbout)
  EVT_MENU(ID_FEIERTAGE, CKelvaranApp::OnFeiertage)
  EVT_MENU(ID_OPTIONEN, CKelvaranApp::OnOptionen)
  EVT_MENU(ID_PLAN_SPEICHERN, CKelvaranApp::OnPlanSpeichern)
  EVT_UPDATE_UI(ID_PLAN_SPEICHERN, CKelvaranApp::OnUpdatePlanSpeichern)
  EVT_MENU(ID_WILLKOMMEN, CKelvaranApp::OnWillkommen)
  EVT_MENU(ID_ARBEITSZEITGESETZ, CKelvaranApp::OnArbeitszeitgesetz)
  EVT_TIMER(kStartTimerId, CKelvaranApp::OnStartTimer)
  EVT_TIMER(kZeigeTimerId, CKelvaranApp::OnZeigeTimer)
wxEND_EVENT_TABLE()

bool CKelvaranApp::IstEinbettungsSchalter(const wxString& argument) {
  wxString a = argument.Lower();
  // Tested before the single dash, which would match too and leave one dash behind. "/Embedding"
  // and "--embedding" both count as switches, while a bare "embedding" is an ordinary argument.
  if (a.StartsWith("--")) {
    a = a.Mid(2);
  } else if (a.StartsWith("-") || a.StartsWith("/")) {
    a = a.Mid(1);
  } else {
    return false;
  }
  return a == "embedding" || a == "automation";
}

CKelvaranApp::CKelvaranApp() : m_startTimer(this, kStartTimerId), m_zeigeTimer(this, kZeigeTimerId) {}

CKelvaranApp::~CKelvaranApp() = default;

// Null when no application object exists or it is of another class.
CKelvaranApp* CKelvaranApp::Get() { return dynamic_cast<CKelvaranApp*>(wxTheApp); }

bool CKelvaranApp::OnInit() { return InitInstance(); }

int CKelvaranApp::OnExit() {
  ExitInstance();
  return wxApp::OnExit();
}

int CKelvaranApp::FilterEvent(wxEvent& event) {
  // This filter sees events before any window does; Event_Processed ends their handling here.
  if (CStartbildWnd::PreTranslateAppMessage(event)) return Event_Processed;
  return wxApp::FilterEvent(event);
}

bool CKelvaranApp::InitInstance() {
  // 1. The command line only decides about the splash; nothing on it is opened.
  bool einbettung = false;
  // Starts at 1 because entry 0 is the program itself; one matching argument is enough.
  for (int i = 1; i < argc; ++i) einbettung = einbettung || IstEinbettungsSchalter(argv[i]);
  CStartbildWnd::EnableStartbild(!einbettung);

  // 2. The toolkit's German labels, pictures and the help book's archive.
  LoadGermanToolkitTexts();
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
  static bool archivHandler = false;
  // The static flag outlives the application object, so a second start within one process does not
  // register the handler twice.
  if (!archivHandler) {
    wxFileSystem::AddHandler(new wxArchiveFSHandler);
    archivHandler = true;
  }
  wxHelpProvider::Set(new wxSimpleHelpProvider);
  // The parent is looked up for each message, not fixed here, because the dialog in front changes
  // while the program runs.
  m_prompt = std::make_unique<CWxPromptService>([this] { return GetMeldungsEltern(); });
  m_promptScope = std::make_unique<CPromptServiceScope>(*m_prompt);

  // 3. The profile "Zop/Turnora" and the recent-file list of four entries.
  SetVendorName("Zop");
  SetAppName("Turnora");
  // Created after the vendor and application names are set, as wxWidgets derives the place of its
  // settings from them.
  m_profil = std::make_unique<CWxProfile>();
  m_profilScope = std::make_unique<CProfileScope>(*m_profil);
  m_docManager = new CKelvaranDocManager;
  m_profil->LoadRecentFiles(*m_docManager->GetFileHistory());

  // 4. The document template 129.
  new wxDocTemplate(m_docManager, "Dateityp Turnora (*.tnd)", "*.tnd", "", "tnd", "Kelvaran.Document",
                    "Kelvar Document", CLASSINFO(CKelvaranDoc), CLASSINFO(CKelvaranView));

  // 5. The main frame with its bars, the splash and the kept position.
  m_mainFrame = new CMainFrame(m_docManager);
  m_mainFrame->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& e) {
    // Destroy events of child windows travel up to the frame as well, so only the frame's own may
    // clear the pointers. The start dialog is the frame's child and goes with it.
    if (e.GetEventObject() == m_mainFrame) {
      m_mainFrame = nullptr;
      m_startDlg = nullptr;
    }
    e.Skip();
  });
  if (!m_mainFrame->Erzeuge()) {
    m_mainFrame->Destroy();
    m_mainFrame = nullptr;
    return false;
  }
  SetTopWindow(m_mainFrame);

  // 6. The holiday list beside the program; a missing file is no error.
  if (m_feiertagDatei.empty()) m_feiertagDatei = CFeiertagListe::DateiPfad(ProgramPath());
  m_feiertage.Lade(m_feiertagDatei);

  // 7. A plain start opens no document, nor does a file named on the
  // command line. 8. The main window is shown after the wait.
  m_wartetAufHauptfenster = false;
  // Even a wait of 0 becomes 1 ms, so the frame is shown from the event loop, after OnInit has
  // returned.
  m_startTimer.StartOnce(std::max(m_wartezeitMs, 1));
  return true;
}

void CKelvaranApp::OnStartTimer(wxTimerEvent&) { NachDerWartezeit(); }

void CKelvaranApp::NachDerWartezeit() {
  if (m_mainFrame == nullptr) return;
  m_mainFrame->Show();
  m_mainFrame->Update();
  // GTK holds the window back until the window manager has told it the
  // frame's size, and the window manager raises it over anything shown
  // before: the welcome dialog comes once the main window is active.
  m_wartetAufHauptfenster = true;
  m_mainFrame->Bind(wxEVT_ACTIVATE, &CKelvaranApp::OnHauptfensterAktiv, this);
  // The fallback if no activation arrives.
  m_zeigeTimer.StartOnce(kZeigenHoechstensMs);
  // A frame that is already active may send no further activation event, so the next stage is
  // queued directly.
  if (m_mainFrame->IsActive()) CallAfter(&CKelvaranApp::NachDemZeigen);
}

void CKelvaranApp::OnHauptfensterAktiv(wxActivateEvent& event) {
  event.Skip();
  // After the frame's own handling of its activation.
  if (event.GetActive()) CallAfter(&CKelvaranApp::NachDemZeigen);
}

void CKelvaranApp::OnZeigeTimer(wxTimerEvent&) { NachDemZeigen(); }

void CKelvaranApp::NachDemZeigen() {
  // Activation, the timer and the direct call can each queue this; the first to arrive clears the
  // flag and the others end here.
  if (!m_wartetAufHauptfenster) return;
  m_wartetAufHauptfenster = false;
  m_zeigeTimer.Stop();
  if (m_mainFrame == nullptr) return;
  m_mainFrame->Unbind(wxEVT_ACTIVATE, &CKelvaranApp::OnHauptfensterAktiv, this);
  // The splash has stayed up until now.
  CStartbildWnd::BesitzerGezeigt();
  // 9. The rich-text control needs no set-up. 10. The welcome dialog.
  if (ProfileKeys::kStartupDialog.Read() != 0) {
    CWillkommenDlg dialog(nullptr, ProgramFolder());
    dialog.ShowModal();
    // Written only when the box is ticked; otherwise the stored value is already nonzero and
    // stays.
    if (dialog.GetNichtMehrAnzeigen()) ProfileKeys::kStartupDialog.Write(0);
  }
  // 11. Whether computed plans are stored.
  m_bPlanSpeichern = ProfileKeys::kPlanSpeichern.Read() != 0;
  // 12. The modeless start dialog.
  if (m_mainFrame == nullptr) return;
  // The frame is tested again just above because the welcome dialog ran its own event loop, in
  // which the frame may have been destroyed.
  m_startDlg = new CStartDlg(m_mainFrame);
  ZeigeStartDialog(0);
}

int CKelvaranApp::ExitInstance() {
  m_startTimer.Stop();
  m_zeigeTimer.Stop();
  m_wartetAufHauptfenster = false;
  if (m_docManager != nullptr) {
    // Must precede both the deletion of the manager, which owns the history, and the release of
    // the profile.
    if (m_profil) m_profil->SaveRecentFiles(*m_docManager->GetFileHistory());
    delete m_docManager;
    m_docManager = nullptr;
  }
  m_hilfe.reset();
  // Set returns the previous provider, which then belongs to the caller.
  delete wxHelpProvider::Set(nullptr);
  // Each scope refers to the object released after it, so the scope has to go first.
  m_profilScope.reset();
  m_profil.reset();
  m_promptScope.reset();
  m_prompt.reset();
  m_feiertage.RemoveAll();
  return 0;
}

void CKelvaranApp::ZeigeStartDialog(int delta) {
  if (m_docManager == nullptr || m_startDlg == nullptr || m_mainFrame == nullptr) return;
  const int offen = static_cast<int>(m_docManager->GetDocumentsVector().size());
  // delta corrects the count for a document whose opening or closing is not yet in the list: with
  // one document listed and delta -1 the sum is 0 and the dialog appears. A hidden or minimised
  // frame keeps it hidden.
  if (offen + delta == 0 && !m_mainFrame->IsIconized() && m_mainFrame->IsShown()) {
    m_startDlg->CentreOnParent();
    m_startDlg->Show();
  } else {
    m_startDlg->Hide();
  }
}

bool CKelvaranApp::PlaeneSpeichern() const { return CPlanSpeichernDlg::PlaeneSpeichern(m_bPlanSpeichern, m_mainFrame); }

wxWindow* CKelvaranApp::GetMeldungsEltern() const {
  // Searched from the newest window back, so with nested modal dialogs the innermost one becomes
  // the parent. Without one it is the top window.
  for (auto knoten = wxTopLevelWindows.GetLast(); knoten != nullptr; knoten = knoten->GetPrevious()) {
    auto* dialog = dynamic_cast<wxDialog*>(knoten->GetData());
    if (dialog != nullptr && dialog->IsModal() && dialog->IsShown()) return dialog;
  }
  return GetTopWindow();
}

void CKelvaranApp::WinHelp(int data, int command) {
  if (command != kHilfeKontext && command != kHilfeFinder) return;
  if (!m_hilfe) {
    m_hilfe = std::make_unique<CHilfeBuch>(wxHF_DEFAULT_STYLE, nullptr);
    if (!m_hilfe->AddBook(wxFileName((ProgramFolder() / "Turnora.htb").string()))) {
      m_hilfe.reset();
      Prompt().MessageBox("Die Hilfedatei \"Turnora.htb\" wurde nicht gefunden.", PromptButtons::Ok,
                          PromptIcon::Exclamation);
      return;
    }
  }
  if (command == kHilfeKontext) {
    if (!m_hilfe->Display(data)) m_hilfe->DisplayContents();
  } else {
    m_hilfe->DisplayContents();
  }
}

void CKelvaranApp::OnAbout(wxCommandEvent&) {
  CAboutDlg dialog(m_mainFrame);
  dialog.ShowModal();
}

void CKelvaranApp::OnFeiertage(wxCommandEvent&) {
  CFeiertageDlg dialog(m_mainFrame, m_feiertage,
                       [this](int ressource) { WinHelp(kHilfeKontextBasis + ressource, kHilfeKontext); });
  // Leaving the dialog by any way but OK writes no file.
  if (dialog.ShowModal() != wxID_OK) return;
  try {
    m_feiertage.Speichere(m_feiertagDatei);
  } catch (const CArchiveException&) {
    Prompt().MessageBox("Die Feiertage konnten nicht in der Datei \"" + m_feiertagDatei.string() +
                            "\" gespeichert werden.\nSie bleiben bis zum Programmende erhalten.",
                        PromptButtons::Ok, PromptIcon::Stop);
  }
}

void CKelvaranApp::OnOptionen(wxCommandEvent&) {
  CZeitenDlg dialog(m_mainFrame);
  dialog.ShowModal();
}

void CKelvaranApp::OnPlanSpeichern(wxCommandEvent&) {
  m_bPlanSpeichern = !m_bPlanSpeichern;
  // Stored at once, so the choice does not depend on an orderly exit.
  ProfileKeys::kPlanSpeichern.Write(m_bPlanSpeichern ? 1 : 0);
}

void CKelvaranApp::OnUpdatePlanSpeichern(wxUpdateUIEvent& event) { event.Check(m_bPlanSpeichern); }

void CKelvaranApp::OnWillkommen(wxCommandEvent&) {
  CWillkommenDlg dialog(nullptr, ProgramFolder());
  // The box has the opposite sense of the profile value: a stored 0 means do not show, hence
  // ticked.
  dialog.SetNichtMehrAnzeigen(ProfileKeys::kStartupDialog.Read() == 0);
  dialog.ShowModal();
  // Written in both directions, unlike at start-up, so clearing the box here brings the dialog
  // back at the next start.
  ProfileKeys::kStartupDialog.Write(dialog.GetNichtMehrAnzeigen() ? 0 : 1);
}

void CKelvaranApp::OnArbeitszeitgesetz(wxCommandEvent&) {
  CArbZGDlg dialog(m_mainFrame, ProgramFolder());
  dialog.ShowModal();
}
