// A push button drawn by us: the platform's button face, a red frame inside
// it and red word-wrapped text. A click sends wxEVT_BUTTON with its id.
#pragma once

#include <wx/control.h>
#include <wx/pen.h>

class wxDC;

class CRahmenButton : public wxControl {
 public:
  CRahmenButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

  bool IsGedrueckt() const { return m_gedrueckt; }
  // Draws the button into dc over rect, pushed or raised.
  void Zeichne(wxDC& dc, const wxRect& rect, bool gedrueckt);

  bool AcceptsFocus() const override { return true; }

 protected:
  wxSize DoGetBestSize() const override;

 private:
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void OnKey(wxKeyEvent& event);
  void SetGedrueckt(bool gedrueckt);
  void SendeKlick();

  wxPen m_rahmen;
  bool m_gedrueckt = false;
  bool m_maus = false;  // the mouse is captured by a press
};
