// The main frame (resource 128): menu 128 while no document is open, the
// tool bar with its 25 entries, the status bar with message and lock-key
// panes, and the window position kept in the profile section "Position".
#pragma once

#include <vector>

#include <wx/docmdi.h>

#include "BefehlsIds.h"

class CMainFrame : public wxDocMDIParentFrame {
 public:
  enum { IDR_MAINFRAME = 128 };

  // The tool bar's commands in order (id 0: a separator).
  static const std::vector<CBefehl>& GetWerkzeuge();

  explicit CMainFrame(wxDocManager* manager);
  ~CMainFrame() override;

  // Builds the bars, shows the splash and applies the kept position; false
  // when a bar cannot be built (the tool bar's picture is missing).
  bool Erzeuge();
  // The first time: laid out at its size before it goes on the screen.
  bool Show(bool show = true) override;

  // A rectangle that lies on no display is moved onto the primary one
  // (anzeigen[0]), and made to fit it.
  static wxRect AufBildschirm(const wxRect& rect, const std::vector<wxRect>& anzeigen);

  // The lock-key panes as they are shown ("UF", "NUM", "RF" or empty).
  void AktualisiereTastenstatus(bool caps, bool num, bool scroll);

  // The caption: the program's name and the active document's, if any
  // ("Turnora - Plan1").
  static wxString Titel(const wxDocument* aktiv);
  wxDocument* GetAktivesDokument() const;

 private:
  bool ErzeugeWerkzeugleiste();
  bool ErzeugeStatusleiste();
  void StellePositionWieder();
  void MerkePosition();

  void OnIdle(wxIdleEvent& event);
  void OnMove(wxMoveEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnIconize(wxIconizeEvent& event);
  void OnMaximize(wxMaximizeEvent& event);
  void OnShow(wxShowEvent& event);
  void OnActivate(wxActivateEvent& event);
  void FokusInsDokument();
  void OnSymbolleiste(wxCommandEvent& event);
  void OnStatusleiste(wxCommandEvent& event);
  void OnUpdateSymbolleiste(wxUpdateUIEvent& event);
  void OnUpdateStatusleiste(wxUpdateUIEvent& event);
  void OnNeuesFenster(wxCommandEvent& event);
  void OnUpdateNeuesFenster(wxUpdateUIEvent& event);
  void OnNaechstesFenster(wxCommandEvent& event);
  void OnFensterSchliessen(wxCommandEvent& event);
  void OnHilfethemen(wxCommandEvent& event);
  void OnHilfe(wxCommandEvent& event);
  void OnKontexthilfe(wxCommandEvent& event);
  void OnFreiBringRechner(wxCommandEvent& event);

  wxRect m_normal;  // the position while neither maximised nor minimised
  bool m_maximiert = false;
  bool m_minimiert = false;
  bool m_positionBekannt = false;
  // The kept position waits to be applied again once the window is on the
  // screen (GTK shows it only when the window manager has told it the size
  // of its frame); until then the window's moves are not its own.
  bool m_positionAnwenden = false;
  std::size_t m_dokumente = 0;  // open documents at the last idle time

  wxDECLARE_EVENT_TABLE();
};
