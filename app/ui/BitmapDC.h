// An off-screen drawing surface: a memory context with a bitmap of its own,
// filled with a background colour. Its sides are kept between 1 and
// kMaxSeite pixels.
#pragma once

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

class CBitmapDC : public wxMemoryDC {
 public:
  static constexpr int kMaxSeite = 4096;

  // reference: the context whose kind the bitmap matches, or null for the
  // screen.
  CBitmapDC(wxDC* reference, int width, int height, const wxColour& background);
  ~CBitmapDC() override;
  CBitmapDC(const CBitmapDC&) = delete;
  CBitmapDC& operator=(const CBitmapDC&) = delete;

  // Copies the bitmap's top-left part onto rect of target.
  void Kopiere(wxDC& target, const wxRect& rect);

  int GetBreite() const { return m_breite; }
  int GetHoehe() const { return m_hoehe; }
  const wxBitmap& GetBitmap() const { return m_bitmap; }

 private:
  int m_breite;
  int m_hoehe;
  wxBitmap m_bitmap;
};
