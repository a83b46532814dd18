// The info panel of the property sheets: the page's explanatory text
// "info%03d.txt" drawn as a blue speech bubble with a white outline and white
// text, in a small window of its own beside the sheet.
//
// The sheet owns the panel. The first page calls ErzeugeInfo while
// GetNummer() is 0, every later activation ZeigeInfo; the sheet calls
// Positioniere when it moves.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <wx/weakref.h>

#include "InfoText.h"

class CBitmapDC;
class CInfoFenster;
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
  // to sheet. Returns true.
  virtual bool ErzeugeInfo(int nummer, wxWindow* sheet);
  // Loads text nummer; the window is shown when that worked, hidden
  // otherwise, placed and repainted.
  virtual bool ZeigeInfo(int nummer);
  // Puts the window beside the sheet (right of it, or left when the screen
  // has no room there).
  void Positioniere();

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

  std::filesystem::path m_ordner;
  wxWindow* m_sheet = nullptr;
  int m_nummer = 0;
  CInfoText m_text;
  std::unique_ptr<CBitmapDC> m_bild;
  int m_cx = 0;
  int m_cy = 0;
  wxWeakRef<CInfoFenster> m_fenster;
};
