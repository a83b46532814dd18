// The application object: start-up, the program's settings, the holiday
// list, the start dialog, help and the commands of the application.
#pragma once

#include <filesystem>
#include <memory>

#include <wx/app.h>
#include <wx/timer.h>

#include "FeiertagListe.h"

class CKelvaranDocManager;
class CMainFrame;
class CStartDlg;
class CWxProfile;
class CWxPromptService;
class CProfileScope;
class CPromptServiceScope;
class wxHtmlHelpController;

class CKelvaranApp : public wxApp {
 public:
  // WinHelp commands.
  static constexpr int kHilfeKontext = 1;
  static constexpr int kHilfeFinder = 11;
  // A window's help context: this plus its resource number.
  static constexpr int kHilfeKontextBasis = 0x20000;

  CKelvaranApp();
  ~CKelvaranApp() override;

  // The command line's switch for embedding or automation ("-Embedding",
  // "/Automation", ...), which suppresses the splash.
  static bool IstEinbettungsSchalter(const wxString& argument);

  // The running application object, or null when it is another one.
  static CKelvaranApp* Get();

  bool OnInit() override;
  int OnExit() override;
  int FilterEvent(wxEvent& event) override;

  // Start-up up to the wait before the main window is shown; the rest
  // follows on a timer (see NachDerWartezeit) and once the main window is on
  // the screen (NachDemZeigen). False ends the program.
  bool InitInstance();
  // Frees what InitInstance built (the main frame must be gone).
  int ExitInstance();

  // Shows the start dialog when delta plus the open documents are none and
  // the main window is not minimised; else hides it.
  void ZeigeStartDialog(int delta);
  void WinHelp(int data, int command);
  // The window message boxes and file dialogs belong to: the innermost
  // modal dialog that is shown, else the main window. The window manager
  // keeps them above it and above whatever belongs to it.
  wxWindow* GetMeldungsEltern() const;

  bool GetPlanSpeichern() const { return m_bPlanSpeichern; }
  // Asked by a document's writer when it holds plans: whether they are
  // stored. While the setting is off they are not, after the warning unless
  // that was switched off.
  bool PlaeneSpeichern() const;
  CFeiertagListe& GetFeiertage() { return m_feiertage; }
  const std::filesystem::path& GetFeiertagDatei() const { return m_feiertagDatei; }
  CMainFrame* GetMainFrame() const { return m_mainFrame; }
  CStartDlg* GetStartDlg() const { return m_startDlg; }
  CKelvaranDocManager* GetDocManager() const { return m_docManager; }
  // Whether start-up has run to its end (main window shown, start dialog made).
  bool IstGestartet() const { return m_startDlg != nullptr; }

  // The wait before the main window is shown (2000 ms).
  void SetStartWartezeit(int ms) { m_wartezeitMs = ms; }
  void SetFeiertagDatei(const std::filesystem::path& pfad) { m_feiertagDatei = pfad; }

 private:
  void NachDerWartezeit();
  void NachDemZeigen();
  void OnStartTimer(wxTimerEvent& event);
  void OnZeigeTimer(wxTimerEvent& event);
  void OnHauptfensterAktiv(wxActivateEvent& event);

  void OnAbout(wxCommandEvent& event);
  void OnFeiertage(wxCommandEvent& event);
  void OnOptionen(wxCommandEvent& event);
  void OnPlanSpeichern(wxCommandEvent& event);
  void OnUpdatePlanSpeichern(wxUpdateUIEvent& event);
  void OnWillkommen(wxCommandEvent& event);
  void OnArbeitszeitgesetz(wxCommandEvent& event);

  std::unique_ptr<CWxProfile> m_profil;
  std::unique_ptr<CProfileScope> m_profilScope;
  std::unique_ptr<CWxPromptService> m_prompt;
  std::unique_ptr<CPromptServiceScope> m_promptScope;
  std::unique_ptr<wxHtmlHelpController> m_hilfe;
  CKelvaranDocManager* m_docManager = nullptr;  // owned; deleted by ExitInstance
  CMainFrame* m_mainFrame = nullptr;            // a window: deletes itself
  CStartDlg* m_startDlg = nullptr;              // a child of the main frame
  CFeiertagListe m_feiertage;
  std::filesystem::path m_feiertagDatei;
  bool m_bPlanSpeichern = true;
  int m_wartezeitMs = 2000;
  wxTimer m_startTimer;
  // After the main window was asked to show: until it is active (or the
  // timer gives up waiting), the welcome dialog waits.
  bool m_wartetAufHauptfenster = false;
  wxTimer m_zeigeTimer;

  wxDECLARE_EVENT_TABLE();
};
