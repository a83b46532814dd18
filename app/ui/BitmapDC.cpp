/*
 * Pairs a memory context with its own bitmap, cleared to the background and ready to be copied to
 * a target.
 */
#include "BitmapDC.h"

#include <algorithm>

#include <wx/brush.h>

CBitmapDC::CBitmapDC(wxDC* reference, int width, int height, const wxColour& background)
    : wxMemoryDC(reference), m_breite(std::clamp(width, 1, kMaxSeite)), m_hoehe(std::clamp(height, 1, kMaxSeite)) {
  if (reference != nullptr && reference->IsOk()) {
    m_bitmap.Create(m_breite, m_hoehe, *reference);
  } else {
    m_bitmap.Create(m_breite, m_hoehe);
  }
  if (!m_bitmap.IsOk()) return;
  SelectObject(m_bitmap);
  SetBackground(wxBrush(background));
  SetTextBackground(background);
  Clear();
}

// Deselected first, because the member bitmap is destroyed before the base context that would
// still hold it.
CBitmapDC::~CBitmapDC() { SelectObject(wxNullBitmap); }

void CBitmapDC::Kopiere(wxDC& target, const wxRect& rect) {
  if (!m_bitmap.IsOk()) return;
  target.Blit(rect.x, rect.y, rect.width, rect.height, this, 0, 0, wxCOPY);
}
