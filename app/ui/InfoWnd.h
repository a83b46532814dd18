// The info panel of the property sheets: the page's explanatory text
// "info%03d.txt" drawn as a blue speech bubble with a white outline and white
// text, in a small window of its own beside the sheet.
//
// The sheet owns the panel. The first page calls ErzeugeInfo while
// GetNummer() is 0, every later activation ZeigeInfo; the sheet calls
// PlatziereMitSheet before it shows itself, SheetAktiviert when it becomes
// active, Positioniere when it moves and Verberge when it has ended. Sheet
// and panel stand side by side, the panel never over the sheet; a panel
// asked for while its sheet is hidden comes when the sheet is shown.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <wx/gdicmn.h>
#include <wx/weakref.h>

#include "InfoText.h"

class CBitmapDC;
class CInfoFenster;
class wxShowEvent;
class wxWindow;

class CInfoWnd {
 public:
  // The texts are read from ordner (the program's folder).
  explicit CInfoWnd(std::filesystem::path ordner);
  CInfoWnd();
  virtual ~CInfoWnd();
  CInfoWnd(const CInfoWnd&) = delete;
  CInfoWnd& operator=(const CInfoWnd&) = delete;

  // Loads text nummer and, when that worked, makes the panel's window next
  // to sheet (shown with it). Returns true.
  virtual bool ErzeugeInfo(int nummer, wxWindow* sheet);
  // Loads text nummer; the window is shown when that worked, hidden
  // otherwise, placed and repainted.
  virtual bool ZeigeInfo(int nummer);
  // Puts the window beside the sheet: right of it, else left of it, else
  // on the side with more room (the sheet stays where the user put it).
  void Positioniere();
  // Where sheet and panel go when the sheet may move: the panel beside the
  // sheet; when it fits on neither side, the pair centred on the screen
  // (the sheet at its left edge when even the pair is wider).
  void PlatziereMitSheet();
  // Hides the window: its sheet has ended. The next text shows it again.
  void Verberge();
  // The sheet has become active: the panel is repainted, and shown if it
  // still waits for the sheet.
  void SheetAktiviert();

  // The placement: the sheet's new rectangle (moved only when
  // sheetVerschieben) and the panel's, on the display area schirm.
  struct CPlatz {
    wxRect sheet;
    wxRect panel;
  };
  static constexpr int kAbstand = 8;
  static CPlatz BerechnePlatz(const wxRect& sheet, const wxSize& panel, const wxRect& schirm, bool sheetVerschieben);

  int GetNummer() const { return m_nummer; }
  const CInfoText& GetText() const { return m_text; }
  // The bubble; null before the first successful load.
  const CBitmapDC* GetBild() const { return m_bild.get(); }
  // Width and height of the letter "O" in the bubble's font.
  int GetZeichenBreite() const { return m_cx; }
  int GetZeichenHoehe() const { return m_cy; }
  wxWindow* GetFenster() const;

 private:
  friend class CInfoFenster;

  bool LadeText();
  void Rendere();
  void Platziere(bool sheetVerschieben);
  void Zeige(bool zeigen);
  void ZeigeMitSheet();
  void OnSheetGezeigt(wxShowEvent& event);

  std::filesystem::path m_ordner;
  wxWindow* m_sheet = nullptr;
  int m_nummer = 0;
  CInfoText m_text;
  std::unique_ptr<CBitmapDC> m_bild;
  int m_cx = 0;
  int m_cy = 0;
  bool m_wartetAufSheet = false;  // to be shown once the sheet is
  wxWeakRef<CInfoFenster> m_fenster;
};
