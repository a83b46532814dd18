/*
 * A push button drawn by the control itself: a native button face, a red frame on white and red
 * wrapped text. Mouse handling keeps two states apart, m_maus for a press that began here and
 * m_gedrueckt for the look, which follows the pointer. Mouse and keyboard both end in SendeKlick,
 * which sends an ordinary button event.
 */
#include "RahmenButton.h"

#include <vector>

#include <wx/dcbuffer.h>
#include <wx/renderer.h>
#include <wx/tokenzr.h>

namespace {

const wxColour kRot(255, 0, 0);

// The text broken into lines that fit width, at blanks and at line breaks;
// a word wider than the line stands alone.
std::vector<wxString> Umbrechen(wxDC& dc, const wxString& text, int breite) {
  std::vector<wxString> zeilen;
  // Empty paragraphs are kept, so two line breaks in a row give a blank line; runs of blanks
  // between words, however, collapse into one.
  wxStringTokenizer absaetze(text, "\n", wxTOKEN_RET_EMPTY_ALL);
  while (absaetze.HasMoreTokens()) {
    wxStringTokenizer woerter(absaetze.GetNextToken(), " ", wxTOKEN_STRTOK);
    wxString zeile;
    while (woerter.HasMoreTokens()) {
      const wxString wort = woerter.GetNextToken();
      const wxString probe = zeile.empty() ? wort : zeile + " " + wort;
      // If "one two" fits the width but "one two three" does not, "one two" is finished and
      // "three" starts the next line. The test for an empty line keeps a single overlong word from
      // producing a blank line before it.
      if (!zeile.empty() && dc.GetTextExtent(probe).x > breite) {
        zeilen.push_back(zeile);
        zeile = wort;
      } else {
        zeile = probe;
      }
    }
    zeilen.push_back(zeile);
  }
  return zeilen;
}

}  // namespace

CRahmenButton::CRahmenButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                             const wxSize& size)
    : wxControl(parent, id, pos, size, wxBORDER_NONE | wxWANTS_CHARS), m_rahmen(kRot, 3, wxPENSTYLE_SOLID) {
  SetLabel(label);
  // Required by wxAutoBufferedPaintDC: the background is not erased separately, and Zeichne covers
  // the whole area.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CRahmenButton::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &CRahmenButton::OnLeftDown, this);
  // The second press of a quick double click arrives as this event instead of a normal press;
  // without it that click would be lost.
  Bind(wxEVT_LEFT_DCLICK, &CRahmenButton::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &CRahmenButton::OnLeftUp, this);
  Bind(wxEVT_MOTION, &CRahmenButton::OnMotion, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &CRahmenButton::OnCaptureLost, this);
  Bind(wxEVT_KEY_DOWN, &CRahmenButton::OnKey, this);
  // The focus rectangle is part of the drawing, so gaining or losing the focus needs a repaint.
  Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
    Refresh();
    e.Skip();
  });
  Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
    Refresh();
    e.Skip();
  });
}

wxSize CRahmenButton::DoGetBestSize() const { return ConvertDialogToPixels(wxSize(56, 56)); }

void CRahmenButton::Zeichne(wxDC& dc, const wxRect& rect, bool gedrueckt) {
  dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
  dc.Clear();
  wxRendererNative::Get().DrawPushButton(this, dc, rect, gedrueckt ? int(wxCONTROL_PRESSED) : 0);
  // In an area of 100 x 100 the frame is laid out on 90 x 90 and the text on 80 x 80.
  wxRect r = wxRect(rect).Deflate(5);
  dc.SetPen(m_rahmen);
  dc.SetBrush(*wxWHITE_BRUSH);
  dc.DrawRectangle(r);
  r.Deflate(5);
  dc.SetFont(GetFont());
  const wxColour vorher = dc.GetTextForeground();
  dc.SetTextForeground(kRot);
  // Keeps overlong words and surplus lines from running over the frame.
  dc.SetClippingRegion(r);
  int y = r.y;
  const int hoehe = dc.GetCharHeight();
  for (const wxString& zeile : Umbrechen(dc, GetLabel(), r.width)) {
    dc.DrawText(zeile, r.x, y);
    y += hoehe;
  }
  dc.DestroyClippingRegion();
  dc.SetTextForeground(vorher);
  if (HasFocus()) wxRendererNative::Get().DrawFocusRect(this, dc, wxRect(rect).Deflate(2));
}

void CRahmenButton::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  Zeichne(dc, GetClientRect(), m_gedrueckt);
}

void CRahmenButton::SetGedrueckt(bool gedrueckt) {
  if (m_gedrueckt == gedrueckt) return;
  m_gedrueckt = gedrueckt;
  Refresh();
  // Paints at once, so the released look is visible before a click handler runs, which may take
  // long or open a dialog.
  Update();
}

void CRahmenButton::OnLeftDown(wxMouseEvent&) {
  SetFocus();
  // With the mouse captured, the release arrives here even when the pointer has left the control.
  if (!HasCapture()) CaptureMouse();
  m_maus = true;
  SetGedrueckt(true);
}

void CRahmenButton::OnMotion(wxMouseEvent& event) {
  if (m_maus) SetGedrueckt(GetClientRect().Contains(event.GetPosition()));
}

void CRahmenButton::OnLeftUp(wxMouseEvent& event) {
  if (!m_maus) return;
  m_maus = false;
  if (HasCapture()) ReleaseMouse();
  // Only a release inside counts, so dragging off the button cancels the click.
  const bool klick = GetClientRect().Contains(event.GetPosition());
  SetGedrueckt(false);
  if (klick) SendeKlick();
}

void CRahmenButton::OnCaptureLost(wxMouseCaptureLostEvent&) {
  // The press is dropped without a click; the later release is then ignored in OnLeftUp.
  m_maus = false;
  SetGedrueckt(false);
}

void CRahmenButton::OnKey(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  // Return reaches the control because of wxWANTS_CHARS; otherwise a dialog could take it for its
  // default button.
  if (key == WXK_SPACE || key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
    SendeKlick();
  } else {
    event.Skip();
  }
}

void CRahmenButton::SendeKlick() {
  wxCommandEvent klick(wxEVT_BUTTON, GetId());
  klick.SetEventObject(this);
  // As a command event it travels up to the parent windows, which can bind to the id as with a
  // normal button.
  ProcessWindowEvent(klick);
}
