// The report surface on a wx device context: logical units of 0.01 inch
// mapped to device pixels here (scale = device ppi / 100, y turned
// downward), so the context itself keeps its identity mapping.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include "ReportSurface.h"

class wxPrintout;

// Hashes std::string keys looked up by std::string_view.
struct CWxTextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// One font on one kind of context: its texts converted and measured once,
// and cells whose text was drawn once onto a plain ground, to be copied.
struct CWxSchrift {
  struct CText {
    wxString text;
    wxSize groesse;
  };
  struct CZelle {
    wxGraphicsBitmap bild;
    wxSize groesse;
  };
  std::unordered_map<std::string, CText, CWxTextHash, std::equal_to<>> texte;
  // Key: text, text colour and ground colour.
  std::unordered_map<std::string, CZelle, CWxTextHash, std::equal_to<>> zellen;
};

// The wx pens, brushes and fonts of one view, made on first use and kept
// (their addresses stay valid); on the screen also the fonts' texts.
class CWxReportObjects {
 public:
  // merken: keep measured texts and drawn cells (the screen); without it
  // every text is measured and drawn anew.
  explicit CWxReportObjects(bool merken = true) : m_merken(merken) {}

  const wxPen& Pen(const CReportPen& pen, int deviceWidth);
  const wxBrush& Brush(const CReportBrush& brush);
  // Every font but the standard one is Arial, by pixel height.
  const wxFont& Font(const CReportFont& font, int pixelHeight);
  // The texts of a font (by key) on a kind of context; null when not kept.
  CWxSchrift* Schrift(const wxClassInfo* kontext, const std::string& schluessel);

 private:
  bool m_merken;
  std::deque<std::pair<std::pair<CReportPen, int>, wxPen>> m_pens;
  std::deque<std::pair<CReportBrush, wxBrush>> m_brushes;
  std::deque<std::pair<std::pair<CReportFont, int>, wxFont>> m_fonts;
  struct CSchriftEintrag {
    const wxClassInfo* kontext;
    std::string schluessel;
    CWxSchrift schrift;
  };
  std::deque<CSchriftEintrag> m_schriften;
};

class CWxReportSurface : public CReportSurface {
 public:
  // origin: device point of logical (0, 0). update: the device rectangle
  // to repaint (empty = everything). standardFont: the standard font.
  CWxReportSurface(wxDC& dc, CWxReportObjects& objects, double scale, wxPoint origin, const wxRect& update,
                   bool printing, const wxFont& standardFont);

  bool IsPrinting() const override { return m_printing; }
  CDevicePoint ToDevice(int x, int y) const override;
  bool IsVisible(int top, int bottom) const override;

  void Text(int x, int y, std::string_view text) override;
  void TextCentred(const CReportRect& rect, std::string_view text) override;
  void TextLeft(const CReportRect& rect, std::string_view text) override;
  void Rectangle(const CReportRect& rect) override;
  void Line(int x1, int y1, int x2, int y2) override;

 private:
  int Dx(int x) const;
  int Dy(int y) const;
  // Device pixels per logical unit, the zoom included.
  double Scale() const;
  // Whether device rows y1 .. y2 and columns x1 .. x2, widened by margin,
  // touch the update rectangle.
  bool Touches(int x1, int y1, int x2, int y2, int margin) const;
  // The device width of the pen selected.
  int PenWidth() const;
  void ApplyLines();
  void ApplyText();
  void TextInCell(const CReportRect& rect, std::string_view text, bool centred);
  // The text converted and measured in the font selected.
  const CWxSchrift::CText& Measure(std::string_view text);
  // The text with its top-left corner at the device point, its letters
  // underlined when the font says so.
  void DrawText(const wxString& text, int x, int y);
  // Draws the text at (x, y) from a copy of the cell drawn before, when the
  // cell's inside is plain ground on this context; false when it cannot.
  bool DrawFromCell(std::string_view text, const CWxSchrift::CText& t, const wxRect& cell, int x, int y);
  // Something not plain ground now lies in the device rectangle.
  void Cover(const wxRect& rect);

  wxDC& m_dc;
  CWxReportObjects& m_objects;
  double m_scale;
  wxPoint m_origin;
  wxRect m_update;
  bool m_printing;
  const wxFont& m_standardFont;

  bool m_applied = false;
  CReportPen m_pen;
  CReportBrush m_brush;
  double m_penZoom = 1.0;
  bool m_fontApplied = false;
  CReportFont m_font;
  double m_fontZoom = 1.0;
  // Pixel height of the font selected, for its underline.
  int m_fontPixels = 0;
  bool m_colourApplied = false;
  CReportColour m_colour;

  // The kept texts of the font selected; null when texts are not kept.
  CWxSchrift* m_schrift = nullptr;
  CWxSchrift::CText m_einmal;
  // Whether cells may be copied here: a context with a graphics context
  // and the identity mapping.
  wxGraphicsContext* m_gc = nullptr;
  // The inside of the last rectangle filled, in its colour, and what was
  // drawn into it since.
  bool m_grundGueltig = false;
  wxRect m_grund;
  CReportColour m_grundFarbe;
  std::vector<wxRect> m_bedeckt;
};

// One printed page of a printout: the report's origin is the top-left corner
// of the printable area, kRand inside the paper on every side. (The
// toolkit's printer context starts at the paper's corner and tells no
// margins; kRand is its page setup's standard margin.)
class CWxDruckseite {
 public:
  // Logical units (0.25 inch).
  static constexpr int kRand = 25;

  // From the printout's page size in pixels and its printer's ppi.
  explicit CWxDruckseite(const wxPrintout& printout);

  // Gives the printout's context a user scale under which one of its units
  // is one pixel of the page (a print preview draws the page into a smaller
  // bitmap; a context that cannot tell its size is taken as the page).
  static void SkaliereKontext(wxPrintout& printout);

  // Pixels of the page per logical unit (printer ppi / 100).
  double GetSkala() const { return m_skala; }
  // Pixel of the page at the printable area's top-left corner.
  wxPoint GetUrsprung() const { return m_ursprung; }
  // The printable area in logical units.
  int GetBreite() const { return m_breite; }
  int GetHoehe() const { return m_hoehe; }

 private:
  double m_skala = 1.0;
  wxPoint m_ursprung;
  int m_breite = 0;
  int m_hoehe = 0;
};
