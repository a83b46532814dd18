// The surface a report is drawn on, in logical units of 0.01 inch with y
// growing upward (the report runs from y = 0 down into negative y). The
// window, the printer and the test recorder implement it; the report code
// draws only through it. Texts are Windows-1252 bytes.
#pragma once

#include <cstdint>
#include <string_view>

struct CReportColour {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  bool operator==(const CReportColour&) const = default;
};

struct CReportPen {
  bool null = true;  // draws nothing
  CReportColour colour;
  int width = 1;  // logical units

  bool operator==(const CReportPen&) const = default;
};

struct CReportBrush {
  bool hollow = true;  // fills nothing
  CReportColour colour;

  bool operator==(const CReportBrush&) const = default;
};

// Height in logical units (character height without internal leading).
// The standard font is the surface's own default (on screen the window's).
// An underline runs a little below the baseline, under the text's letters
// only (not under its leading or trailing blanks).
struct CReportFont {
  bool standard = true;
  int height = 0;
  int weight = 400;
  bool underline = false;

  bool operator==(const CReportFont&) const = default;
};

// A rectangle by its edges in logical units; top > bottom.
struct CReportRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool operator==(const CReportRect&) const = default;
};

struct CDevicePoint {
  int x = 0;
  int y = 0;

  bool operator==(const CDevicePoint&) const = default;
};

// Pen, brush and font selected at one time, to put them back afterwards.
struct CReportTools {
  CReportPen pen;
  CReportBrush brush;
  CReportFont font;
};

class CReportSurface {
 public:
  virtual ~CReportSurface() = default;

  // The printer (or its preview) rather than the screen.
  virtual bool IsPrinting() const = 0;
  // Device coordinates of a logical point (pixels of the window or page).
  virtual CDevicePoint ToDevice(int x, int y) const = 0;
  // Whether anything between the logical y values top and bottom can show
  // (the part of the window to repaint); drawing outside it may be skipped.
  virtual bool IsVisible(int top, int bottom) const = 0;

  // The printable area of a page in logical units from the origin to its
  // right and bottom edge; 0 = no limit (the screen).
  void SetPageSize(int width, int height) {
    m_pageWidth = width;
    m_pageHeight = height;
  }
  int GetPageWidth() const { return m_pageWidth; }
  int GetPageHeight() const { return m_pageHeight; }

  // Everything drawn is scaled by this factor about the logical origin
  // (pens and fonts too): a printed part too wide for the page.
  void SetZoom(double zoom) { m_zoom = zoom; }
  double GetZoom() const { return m_zoom; }

  void SetPen(const CReportPen& pen) { m_tools.pen = pen; }
  void SetBrush(const CReportBrush& brush) { m_tools.brush = brush; }
  void SetFont(const CReportFont& font) { m_tools.font = font; }
  void SetTools(const CReportTools& tools) { m_tools = tools; }
  const CReportTools& GetTools() const { return m_tools; }
  void SetTextColour(CReportColour colour) { m_textColour = colour; }
  CReportColour GetTextColour() const { return m_textColour; }

  // Text on one line with its top-left corner at (x, y), background transparent.
  virtual void Text(int x, int y, std::string_view text) = 0;
  // Text on one line centred in the rectangle and clipped to it.
  virtual void TextCentred(const CReportRect& rect, std::string_view text) = 0;
  // Text on one line at the rectangle's left edge, centred vertically and
  // clipped to it.
  virtual void TextLeft(const CReportRect& rect, std::string_view text) = 0;
  // Filled with the brush and framed with the pen.
  virtual void Rectangle(const CReportRect& rect) = 0;
  virtual void Line(int x1, int y1, int x2, int y2) = 0;

 private:
  CReportTools m_tools;
  CReportColour m_textColour;
  int m_pageWidth = 0;
  int m_pageHeight = 0;
  double m_zoom = 1.0;
};

// Sets a zoom and puts the previous one back.
class CReportZoomKeeper {
 public:
  CReportZoomKeeper(CReportSurface& surface, double zoom) : m_surface(surface), m_zoom(surface.GetZoom()) {
    surface.SetZoom(zoom);
  }
  ~CReportZoomKeeper() { m_surface.SetZoom(m_zoom); }
  CReportZoomKeeper(const CReportZoomKeeper&) = delete;
  CReportZoomKeeper& operator=(const CReportZoomKeeper&) = delete;

 private:
  CReportSurface& m_surface;
  double m_zoom;
};

// Puts back the pen, brush and font that were selected when it was made.
class CReportToolsKeeper {
 public:
  explicit CReportToolsKeeper(CReportSurface& surface) : m_surface(surface), m_tools(surface.GetTools()) {}
  ~CReportToolsKeeper() { m_surface.SetTools(m_tools); }
  CReportToolsKeeper(const CReportToolsKeeper&) = delete;
  CReportToolsKeeper& operator=(const CReportToolsKeeper&) = delete;

 private:
  CReportSurface& m_surface;
  CReportTools m_tools;
};
