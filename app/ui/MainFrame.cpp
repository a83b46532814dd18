/*
 * Builds the program's main window with menu, toolbar and status bar, and keeps its placement,
 * title, key indicators and keyboard focus in step with the document windows. Erzeuge sets up the
 * bars and then restores the stored placement, which is held back from move and size events until
 * the window is first shown. From then on those events record the normal rectangle and the window
 * state, and the destructor writes both to the profile. Idle processing compares the document
 * count, title and lock keys with what is shown and acts on differences.
 */
#include "MainFrame.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/cshelp.h>
#include <wx/display.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include "BefehlsIds.h"
#include "FreiBringDlg.h"
#include "GtkFenster.h"
#include "KelvaranApp.h"
#include "Menues.h"
#include "ProfileKeys.h"
#include "ProgramPath.h"
#include "StartbildWnd.h"

namespace {

// Size in pixels of one button image in the toolbar strip; ErzeugeWerkzeugleiste cuts the strip by
// these values.
constexpr int kBildBreite = 16;
constexpr int kBildHoehe = 15;
constexpr int kZeigeMaximiert = 3;  // the kept show states
constexpr int kZeigeMinimiert = 2;
constexpr int kZeigeNormal = 1;

// PANE_ANZAHL must stay last: it is the number of panes and sizes the width array.
enum { PANE_MELDUNG, PANE_UF, PANE_NUM, PANE_RF, PANE_ANZAHL };

}  // namespace

// Next and previous window share one handler, which tells them apart by the event's id.
wxBEGIN_EVENT_TABLE(CMainFrame, wxDocMDIParentFrame)
  EVT_IDLE(CMainFrame::OnIdle)
  EVT_MOVE(CMainFrame::OnMove)
  EVT_SIZE(CMainFrame::OnSize)
  EVT_ICONIZE(CMainFrame::OnIconize)
  EVT_MAXIMIZE(CMainFrame::OnMaximize)
  EVT_ACTIVATE(CMainFrame::OnActivate)
  EVT_SHOW(CMainFrame::OnShow)
  EVT_MENU(ID_SYMBOLLEISTE, CMainFrame::OnSymbolleiste)
  EVT_MENU(ID_STATUSLEISTE, CMainFrame::OnStatusleiste)
  EVT_UPDATE_UI(ID_SYMBOLLEISTE, CMainFrame::OnUpdateSymbolleiste)
  EVT_UPDATE_UI(ID_STATUSLEISTE, CMainFrame::OnUpdateStatusleiste)
  EVT_MENU(ID_NEUES_FENSTER, CMainFrame::OnNeuesFenster)
  EVT_UPDATE_UI(ID_NEUES_FENSTER, CMainFrame::OnUpdateNeuesFenster)
  EVT_MENU(wxID_MDI_WINDOW_NEXT, CMainFrame::OnNaechstesFenster)
  EVT_MENU(wxID_MDI_WINDOW_PREV, CMainFrame::OnNaechstesFenster)
  EVT_MENU(wxID_CLOSE_FRAME, CMainFrame::OnFensterSchliessen)
  EVT_MENU(wxID_HELP_CONTENTS, CMainFrame::OnHilfethemen)
  EVT_MENU(wxID_HELP, CMainFrame::OnHilfe)
  EVT_MENU(wxID_CONTEXT_HELP, CMainFrame::OnKontexthilfe)
  EVT_MENU(ID_FREI_BRING_RECHNER, CMainFrame::OnFreiBringRechner)
wxEND_EVENT_TABLE()

const std::vector<CBefehl>& CMainFrame::GetWerkzeuge() {
  using namespace Befehle;
  // The order is tied to toolbar.png: the images lie side by side in the order of the commands,
  // with none for a separator. Inserting, removing or moving a command here needs the same change
  // in the strip.
  static const std::vector<CBefehl> werkzeuge = {
      kNeu,
      kOeffnen,
      kSpeichern,
      kTrenner,
      kAusschneiden,
      kKopieren,
      kEinfuegen,
      kTrenner,
      kEigenschaften,
      kBerechnen,
      kBedarfErmitteln,
      kTrenner,
      kEinzelschichtbewertung,
      kSchichttypBearbeiten,
      kTrenner,
      kPlanbewertung,
      kPlaeneSortieren,
      kPlanSeparieren,
      kPlanFreigeben,
      kTrenner,
      kDrucken,
      kSeitenansicht,
      kTrenner,
      kInfo,
      kKontexthilfe,
  };
  return werkzeuge;
}

CMainFrame::CMainFrame(wxDocManager* manager)
    : wxDocMDIParentFrame(manager, nullptr, wxID_ANY, "Turnora", wxDefaultPosition, wxSize(1000, 720),
                          wxDEFAULT_FRAME_STYLE | wxFRAME_NO_WINDOW_MENU) {
#ifdef __WXGTK__
  // wx starts from the size of the window manager's frame that an earlier
  // main frame of the process had when it was hidden, and adds what the
  // frame then turns out to differ to this window's size. Starting from none,
  // as at every start of the program, it waits for the window manager's
  // answer before it shows the window, and the size stays as it was set.
  m_decorSize = DecorSize();
#endif
}

// Writes from the recorded members; the window itself is asked for its rectangle only if no
// placement was ever recorded.
CMainFrame::~CMainFrame() { MerkePosition(); }

bool CMainFrame::Show(bool show) {
  if (show) GibErsteGroesse(*this);
  return wxDocMDIParentFrame::Show(show);
}

// The menu bar has to be set before the recent files are filled into it. If the toolbar or the
// status bar cannot be made, it returns false before the placement is restored.
bool CMainFrame::Erzeuge() {
  SetMenuBar(ErzeugeHauptMenue());
  AktualisiereLetzteDateien(GetMenuBar());
  SetAcceleratorTable(ErzeugeTastenkuerzel());
  if (const wxIconBundle icons = LadeProgrammIcons(); !icons.IsEmpty()) SetIcons(icons);
  if (!ErzeugeWerkzeugleiste() || !ErzeugeStatusleiste()) return false;
  CStartbildWnd::ZeigeStartbild(this);
  StellePositionWieder();
  return true;
}

bool CMainFrame::ErzeugeWerkzeugleiste() {
  // The handler is registered only when none is there yet; wxImage owns it from then on.
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
  const wxString pfad = (ProgramFolder() / "res" / "toolbar.png").string();
  wxImage streifen;
  if (!wxImage::CanRead(pfad) || !streifen.LoadFile(pfad, wxBITMAP_TYPE_PNG)) return false;
  const auto& werkzeuge = GetWerkzeuge();
  const int bilder =
      static_cast<int>(std::count_if(werkzeuge.begin(), werkzeuge.end(), [](const CBefehl& w) { return w.id != 0; }));
  // A strip that is too small fails here rather than giving buttons without a picture. The 19
  // commands listed need at least 19 * 16 = 304 by 15 pixels.
  if (streifen.GetWidth() < bilder * kBildBreite || streifen.GetHeight() < kBildHoehe) return false;

  wxToolBar* leiste = CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT | wxTB_DOCKABLE, wxID_ANY);
  if (leiste == nullptr) return false;
  leiste->SetToolBitmapSize(wxSize(kBildBreite, kBildHoehe));
  // Counts buttons, not list entries, so a separator uses up no image. kAusschneiden follows three
  // commands and a separator and gets image 3, cut from x = 48.
  int bild = 0;
  for (const CBefehl& w : werkzeuge) {
    if (w.id == 0) {
      leiste->AddSeparator();
      continue;
    }
    const wxBitmap teil(streifen.GetSubImage(wxRect(bild * kBildBreite, 0, kBildBreite, kBildHoehe)));
    ++bild;
    leiste->AddTool(w.id, QuickInfo(w), teil, QuickInfo(w), wxITEM_NORMAL);
    leiste->SetToolLongHelp(w.id, StatusText(w));
  }
  return leiste->Realize();
}

bool CMainFrame::ErzeugeStatusleiste() {
  wxStatusBar* leiste = CreateStatusBar(PANE_ANZAHL);
  if (leiste == nullptr) return false;
  // The indicator panes are as wide as "NUM", the longest of their texts, plus 16 pixels; the
  // width -1 gives the message pane the rest.
  const int breite = leiste->GetTextExtent("NUM").x + 16;
  const int breiten[PANE_ANZAHL] = {-1, breite, breite, breite};
  leiste->SetStatusWidths(PANE_ANZAHL, breiten);
  // Sends the help texts of menus and tools to the message pane, so they leave the key indicators
  // alone.
  SetStatusBarPane(PANE_MELDUNG);
  leiste->SetStatusText("Bereit", PANE_MELDUNG);
  return true;
}

void CMainFrame::AktualisiereTastenstatus(bool caps, bool num, bool scroll) {
  wxStatusBar* leiste = GetStatusBar();
  if (leiste == nullptr) return;
  const struct {
    int pane;
    bool an;
    const char* text;
  } panes[] = {{PANE_UF, caps, "UF"}, {PANE_NUM, num, "NUM"}, {PANE_RF, scroll, "RF"}};
  for (const auto& p : panes) {
    const wxString text = p.an ? wxString(p.text) : wxString();
    // This runs on every idle event, so a pane is written only when its text differs; otherwise it
    // would be redrawn without need.
    if (leiste->GetStatusText(p.pane) != text) leiste->SetStatusText(text, p.pane);
  }
}

wxString CMainFrame::Titel(const wxDocument* aktiv) {
  const wxString programm = "Turnora";
  return aktiv != nullptr ? programm + " - " + aktiv->GetUserReadableName() : programm;
}

wxDocument* CMainFrame::GetAktivesDokument() const {
  // The cast also yields null when there is no active child, so both cases end as no document.
  auto* kind = dynamic_cast<wxDocMDIChildFrame*>(GetActiveChild());
  return kind != nullptr ? kind->GetDocument() : nullptr;
}

void CMainFrame::OnIdle(wxIdleEvent& event) {
  // A document came or went: the start dialog follows.
  const std::size_t dokumente = GetDocumentManager()->GetDocumentsVector().size();
  if (dokumente != m_dokumente) {
    m_dokumente = dokumente;
    if (CKelvaranApp* app = CKelvaranApp::Get()) app->ZeigeStartDialog(0);
    // The last document window took the keyboard with it.
    if (dokumente == 0) CallAfter(&CMainFrame::FokusInsDokument);
  }
  // Another document window became active, or the document was renamed.
  if (const wxString titel = Titel(GetAktivesDokument()); titel != GetTitle()) SetTitle(titel);
  AktualisiereTastenstatus(wxGetKeyState(WXK_CAPITAL), wxGetKeyState(WXK_NUMLOCK), wxGetKeyState(WXK_SCROLL));
  event.Skip();
}

// A rectangle that touches any display, even partly, is kept as it is. Otherwise it moves to the
// top left of the first display and shrinks to fit: with a first display of 1920 by 1040 at (0,
// 0), a 2200 by 700 window at x = 5000 becomes 1920 by 700 at (0, 0). The caller must put the
// preferred display first.
wxRect CMainFrame::AufBildschirm(const wxRect& rect, const std::vector<wxRect>& anzeigen) {
  if (anzeigen.empty()) return rect;
  for (const wxRect& a : anzeigen) {
    if (a.Intersects(rect)) return rect;
  }
  const wxRect& haupt = anzeigen.front();
  wxRect neu(haupt.GetTopLeft(), wxSize(std::min(rect.width, haupt.width), std::min(rect.height, haupt.height)));
  return neu;
}

void CMainFrame::StellePositionWieder() {
  const int zeigen = ProfileKeys::kPositionShow.Read();
  const int x1 = ProfileKeys::kPositionX1.Read();
  const int x2 = ProfileKeys::kPositionX2.Read();
  const int y1 = ProfileKeys::kPositionY1.Read();
  const int y2 = ProfileKeys::kPositionY2.Read();
  // A stored left edge below 0 ends the restore here, leaving the window's placement and the flags
  // untouched.
  if (x1 < 0) return;
  // The stored right and bottom edges lie one past the window: 100 and 1100 give a width of 1000.
  // Widths and heights below 100 are raised to 100.
  wxRect rect(wxPoint(x1, y1), wxSize(std::max(x2 - x1, 100), std::max(y2 - y1, 100)));
  std::vector<wxRect> anzeigen;
  for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
    const wxDisplay anzeige(i);
    if (anzeige.IsPrimary()) {
      // The primary display goes to the front because AufBildschirm falls back to the first entry.
      anzeigen.insert(anzeigen.begin(), anzeige.GetClientArea());
    } else {
      anzeigen.push_back(anzeige.GetClientArea());
    }
  }
  rect = AufBildschirm(rect, anzeigen);
  SetSize(rect);
  m_normal = rect;
  m_positionBekannt = true;
  // Until OnShow clears this flag, OnMove and OnSize leave m_normal alone, so interim placements
  // cannot overwrite the restored one.
  m_positionAnwenden = true;
  if (zeigen == kZeigeMaximiert) Maximize(true);
}

void CMainFrame::MerkePosition() {
  if (!m_positionBekannt) {
    m_normal = GetRect();
  }
  // Minimised wins over maximised. On the next start StellePositionWieder acts on the maximised
  // state alone; the other two open at the normal rectangle.
  const int zeigen = m_minimiert ? kZeigeMinimiert : m_maximiert ? kZeigeMaximiert : kZeigeNormal;
  ProfileKeys::kPositionShow.Write(zeigen);
  ProfileKeys::kPositionX1.Write(m_normal.GetLeft());
  // GetRight and GetBottom name the last pixel inside, so 1 is added: left 100 and width 1000 give
  // 1099, stored as 1100, and the width reads back as 1000.
  ProfileKeys::kPositionX2.Write(m_normal.GetRight() + 1);
  ProfileKeys::kPositionY1.Write(m_normal.GetTop());
  ProfileKeys::kPositionY2.Write(m_normal.GetBottom() + 1);
}

void CMainFrame::OnMove(wxMoveEvent& event) {
  // Only a shown window in its normal state is recorded, so m_normal remains the rectangle to
  // return to from maximised or minimised.
  if (!IsMaximized() && !IsIconized() && IsShown() && !m_positionAnwenden) {
    m_normal.SetPosition(GetPosition());
    m_positionBekannt = true;
  }
  if (CKelvaranApp* app = CKelvaranApp::Get()) app->ZeigeStartDialog(0);
  event.Skip();
}

void CMainFrame::OnSize(wxSizeEvent& event) {
  // The states are kept in members because MerkePosition, called from the destructor, reads them
  // instead of asking the window.
  m_maximiert = IsMaximized();
  m_minimiert = IsIconized();
  if (!m_maximiert && !m_minimiert && IsShown() && !m_positionAnwenden) {
    m_normal = GetRect();
    m_positionBekannt = true;
  }
  if (CKelvaranApp* app = CKelvaranApp::Get()) app->ZeigeStartDialog(0);
  event.Skip();
}

void CMainFrame::OnMaximize(wxMaximizeEvent& event) {
  // Maximised now, although the new size may not have come yet.
  m_maximiert = true;
  event.Skip();
}

void CMainFrame::OnIconize(wxIconizeEvent& event) {
  m_minimiert = event.IsIconized();
  if (CKelvaranApp* app = CKelvaranApp::Get()) app->ZeigeStartDialog(0);
  event.Skip();
}

void CMainFrame::OnShow(wxShowEvent& event) {
  event.Skip();
  // On the screen at last: from here on the window is where the window
  // manager shows it, made active or not.
  if (event.IsShown() && m_positionAnwenden) {
    // Cleared before SetSize, so that the move and size events it causes are recorded again. A
    // maximised window is not resized; m_normal keeps its restored rectangle.
    m_positionAnwenden = false;
    if (!IsMaximized() && GetRect() != m_normal) SetSize(m_normal);
  }
}

void CMainFrame::OnActivate(wxActivateEvent& event) {
  event.Skip();
  // Back from a dialog that a document window opened (the wizard of New,
  // say): the keyboard goes to the active document window again.
  if (event.GetActive()) CallAfter(&CMainFrame::FokusInsDokument);
}

void CMainFrame::FokusInsDokument() {
  // The call comes deferred, so another window may have become active meanwhile; the focus must
  // not be pulled away from it.
  if (!IsActive()) return;
  wxWindow* fokus = FindFocus();
  wxWindow* client = GetClientWindow();
  // Focus on the bare client area does not count as being in place, so that it passes on to a
  // document window once there is one.
  const bool hier = fokus != nullptr && wxGetTopLevelParent(fokus) == this && fokus != client;
  wxMDIChildFrame* kind = GetActiveChild();
  if (kind == nullptr) {
    // No document window: the keys of the accelerator table need a window of
    // this frame with the keyboard, the empty client area.
    if (!hier && client != nullptr) client->SetFocus();
    return;
  }
  if (hier) return;
  // The first direct child that is shown and accepts the focus gets it; if none does, the focus
  // stays where it is.
  for (wxWindow* fenster : kind->GetChildren()) {
    if (fenster->IsShown() && fenster->AcceptsFocus()) {
      fenster->SetFocus();
      return;
    }
  }
}

void CMainFrame::OnSymbolleiste(wxCommandEvent&) {
  if (wxToolBar* leiste = GetToolBar()) {
    leiste->Show(!leiste->IsShown());
    // Showing or hiding the bar does not lay out the frame by itself; the size event makes the
    // client area take up or give back the space.
    SendSizeEvent();
  }
}

void CMainFrame::OnStatusleiste(wxCommandEvent&) {
  if (wxStatusBar* leiste = GetStatusBar()) {
    leiste->Show(!leiste->IsShown());
    SendSizeEvent();
  }
}

void CMainFrame::OnUpdateSymbolleiste(wxUpdateUIEvent& event) {
  event.Check(GetToolBar() != nullptr && GetToolBar()->IsShown());
}

void CMainFrame::OnUpdateStatusleiste(wxUpdateUIEvent& event) {
  event.Check(GetStatusBar() != nullptr && GetStatusBar()->IsShown());
}

void CMainFrame::OnNeuesFenster(wxCommandEvent&) {
  wxDocument* doc = GetDocumentManager()->GetCurrentDocument();
  // The template adds a further view to the same document; the data is not copied or loaded again.
  if (doc != nullptr && doc->GetDocumentTemplate() != nullptr) doc->GetDocumentTemplate()->CreateView(doc);
}

void CMainFrame::OnUpdateNeuesFenster(wxUpdateUIEvent& event) {
  event.Enable(GetDocumentManager()->GetCurrentDocument() != nullptr);
}

void CMainFrame::OnNaechstesFenster(wxCommandEvent& event) {
  // From the last window on to the first, and back from the first to the
  // last (GTK's tabs stop at either end).
  std::vector<wxMDIChildFrame*> fenster;
  if (wxMDIClientWindowBase* client = GetClientWindow()) {
    for (wxWindow* kind : client->GetChildren()) {
      if (auto* rahmen = dynamic_cast<wxMDIChildFrame*>(kind)) fenster.push_back(rahmen);
    }
  }
  // Without an active window among those found, or with fewer than two, there is nowhere to go and
  // the command does nothing.
  const auto aktiv = std::find(fenster.begin(), fenster.end(), GetActiveChild());
  if (fenster.size() < 2 || aktiv == fenster.end()) return;
  const std::size_t n = fenster.size();
  const std::size_t i = static_cast<std::size_t>(aktiv - fenster.begin());
  // Adding n before subtracting keeps the unsigned index from wrapping below zero. With three
  // windows, next from index 2 gives 3 % 3 = 0, and previous from index 0 gives 2 % 3 = 2.
  fenster[event.GetId() == wxID_MDI_WINDOW_NEXT ? (i + 1) % n : (i + n - 1) % n]->Activate();
}

void CMainFrame::OnFensterSchliessen(wxCommandEvent&) {
  // Close without force, so the document window can still refuse.
  if (wxMDIChildFrame* kind = GetActiveChild()) kind->Close();
}

void CMainFrame::OnHilfethemen(wxCommandEvent&) {
  if (CKelvaranApp* app = CKelvaranApp::Get()) app->WinHelp(0, CKelvaranApp::kHilfeFinder);
}

void CMainFrame::OnHilfe(wxCommandEvent&) {
  // The context of the document windows (129) or of the main frame (128).
  const int ressource = GetActiveChild() != nullptr ? 129 : IDR_MAINFRAME;
  if (CKelvaranApp* app = CKelvaranApp::Get())
    app->WinHelp(CKelvaranApp::kHilfeKontextBasis + ressource, CKelvaranApp::kHilfeKontext);
}

// The constructor itself runs the help mode and returns when it ends, so a local object is enough.
void CMainFrame::OnKontexthilfe(wxCommandEvent&) { wxContextHelp hilfe(this); }

void CMainFrame::OnFreiBringRechner(wxCommandEvent&) {
  CFreiBringDlg dialog(this);
  dialog.ShowModal();
}
