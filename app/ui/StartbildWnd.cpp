/*
 * Shows a picture in a borderless window and takes it down again after a time or on input.
 * ZeigeStartbild creates the window, whose constructor enters itself in s_startbild and starts the
 * timer; the static functions reach it through that pointer. Timer, input and BesitzerGezeigt all
 * hide it through VerbergeStartbild. If the time runs out while the parent is hidden, only
 * m_abgelaufen is set and the window waits for BesitzerGezeigt.
 */
#include "StartbildWnd.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/imagpng.h>

#include "GtkFenster.h"
#include "ProgramPath.h"

CStartbildWnd* CStartbildWnd::s_startbild = nullptr;
bool CStartbildWnd::s_enabled = false;

namespace {
constexpr int kTimerId = 1;
constexpr int kAnzeigeMs = 750;
}  // namespace

void CStartbildWnd::EnableStartbild(bool enable) { s_enabled = enable; }
bool CStartbildWnd::IsEnabled() { return s_enabled; }

std::filesystem::path CStartbildWnd::BildPfad() { return ProgramFolder() / "res" / "Startbild.png"; }

void CStartbildWnd::ZeigeStartbild(wxWindow* parent) {
  if (!s_enabled || s_startbild != nullptr) return;
  // LoadFile needs a registered PNG handler. The test keeps a second one from being added; wxImage
  // owns the handler from then on.
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
  wxImage bild;
  if (!wxImage::CanRead(BildPfad().string()) || !bild.LoadFile(BildPfad().string(), wxBITMAP_TYPE_PNG)) return;
  // The pointer need not be kept: the constructor has set s_startbild, and Destroy or the parent
  // deletes the window. Update below paints the picture without waiting for the event loop.
  auto* fenster = new CStartbildWnd(parent, wxBitmap(bild));
  fenster->Show();
  fenster->Update();
}

bool CStartbildWnd::PreTranslateAppMessage(const wxEvent& event) {
  if (s_startbild == nullptr) return false;
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_KEY_DOWN || type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN || type == wxEVT_MIDDLE_DOWN ||
      type == wxEVT_AUX1_DOWN || type == wxEVT_AUX2_DOWN) {
    VerbergeStartbild();
    return true;
  }
  return false;
}

void CStartbildWnd::VerbergeStartbild() {
  CStartbildWnd* fenster = s_startbild;
  if (fenster == nullptr) return;
  // From here on no event is consumed any more, although wx deletes the
  // window only at the next idle time.
  s_startbild = nullptr;
  fenster->m_timer.Stop();
  wxWindow* owner = fenster->GetParent();
  fenster->Destroy();
  // The owner repaints the uncovered area at once, not when the event loop next gets to it.
  if (owner != nullptr) {
    owner->Refresh();
    owner->Update();
  }
}

CStartbildWnd::CStartbildWnd(wxWindow* parent, const wxBitmap& bitmap)
    : wxFrame(parent, wxID_ANY, wxEmptyString, wxPoint(0, 0), bitmap.GetSize(),
              wxBORDER_NONE | wxFRAME_NO_TASKBAR | (parent != nullptr ? wxFRAME_FLOAT_ON_PARENT : 0)),
      m_bitmap(bitmap),
      m_timer(this, kTimerId) {
  s_startbild = this;
  // OnPaint covers the whole window, which is as large as the bitmap, so erasing the background
  // first would only flicker.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetCursor(*wxSTANDARD_CURSOR);
  if (parent != nullptr && parent->IsShown()) {
    CentreOnParent();
  } else {
    CentreOnScreen();
  }
  Bind(wxEVT_PAINT, &CStartbildWnd::OnPaint, this);
  Bind(wxEVT_TIMER, &CStartbildWnd::OnTimer, this, kTimerId);
  m_timer.StartOnce(kAnzeigeMs);
}

CStartbildWnd::~CStartbildWnd() {
  // Matters for a window deleted without VerbergeStartbild, such as together with its parent.
  // After VerbergeStartbild the pointer is null or already names a newer splash, which must stay
  // entered.
  if (s_startbild == this) s_startbild = nullptr;
}

bool CStartbildWnd::Show(bool show) {
  if (show) GibErsteGroesse(*this);
  return wxFrame::Show(show);
}

void CStartbildWnd::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  wxMemoryDC speicher(m_bitmap);
  dc.Blit(0, 0, m_bitmap.GetWidth(), m_bitmap.GetHeight(), &speicher, 0, 0);
}

void CStartbildWnd::OnTimer(wxTimerEvent&) {
  // An owner that is still hidden would leave an empty screen.
  m_abgelaufen = true;
  if (GetParent() == nullptr || GetParent()->IsShown()) VerbergeStartbild();
}

void CStartbildWnd::BesitzerGezeigt() {
  if (s_startbild != nullptr && s_startbild->m_abgelaufen) VerbergeStartbild();
}
