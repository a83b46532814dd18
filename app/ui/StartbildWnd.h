// The splash window: a borderless picture centred over the main frame while
// the program starts, gone after 750 ms or at the first key or mouse press.
// While its owner is not yet shown, the 750 ms keep it up until the owner is
// on the screen (BesitzerGezeigt). At most one exists; the application's
// event filter gives it every event first.
#pragma once

#include <filesystem>

#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/timer.h>

class wxEvent;

class CStartbildWnd : public wxFrame {
 public:
  static void EnableStartbild(bool enable);
  static bool IsEnabled();
  // Shows the splash over parent when it is enabled and none is up; no
  // splash when its picture cannot be loaded.
  static void ZeigeStartbild(wxWindow* parent);
  // A key or mouse press hides the splash and is consumed (true); anything
  // else, or no splash, gives false.
  static bool PreTranslateAppMessage(const wxEvent& event);
  static void VerbergeStartbild();
  // The owner is on the screen now: a splash whose time is up goes.
  static void BesitzerGezeigt();
  // The splash that is up, or null.
  static CStartbildWnd* GetStartbild() { return s_startbild; }

  // The picture beside the program (res/Startbild.png).
  static std::filesystem::path BildPfad();

  ~CStartbildWnd() override;
  // The first time: laid out at its size before it goes on the screen.
  bool Show(bool show = true) override;

  const wxBitmap& GetBitmap() const { return m_bitmap; }

 private:
  CStartbildWnd(wxWindow* parent, const wxBitmap& bitmap);
  void OnPaint(wxPaintEvent& event);
  void OnTimer(wxTimerEvent& event);

  wxBitmap m_bitmap;
  wxTimer m_timer;
  bool m_abgelaufen = false;  // the 750 ms are over

  static CStartbildWnd* s_startbild;
  static bool s_enabled;
};
