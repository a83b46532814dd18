#include "WxReportSurface.h"

#include <algorithm>
#include <cmath>

#include <wx/dcclient.h>
#include <wx/print.h>

#include "Cp1252.h"

namespace {

wxColour Wx(CReportColour c) { return wxColour(c.r, c.g, c.b); }

// Windows-1252 bytes straight into a wxString, without a UTF-8 detour.
wxString Unicode(std::string_view text) {
  wxString s;
  s.reserve(text.size());
  for (const char c : text) s += wxUniChar(static_cast<wxUint32>(Cp1252ToCodePoint(static_cast<unsigned char>(c))));
  return s;
}

// Pixels of a pen's margin around the lines it draws.
constexpr int kRand = 4;

// An underline below the baseline, in parts of the font's height (the
// proportions of the font's own underline). The surface draws it itself:
// the toolkit's underline is far too thick and low on a scaled context
// (printer and print preview).
constexpr double kUnterstrichAbstand = 0.07;
constexpr double kUnterstrichDicke = 0.075;

}  // namespace

const wxPen& CWxReportObjects::Pen(const CReportPen& pen, int deviceWidth) {
  const std::pair<CReportPen, int> key{pen, pen.null ? 0 : deviceWidth};
  for (const auto& [k, wx] : m_pens)
    if (k == key) return wx;
  wxPen made = pen.null ? wxPen(*wxBLACK, 1, wxPENSTYLE_TRANSPARENT) : wxPen(Wx(pen.colour), key.second);
  m_pens.emplace_back(key, made);
  return m_pens.back().second;
}

const wxBrush& CWxReportObjects::Brush(const CReportBrush& brush) {
  for (const auto& [k, wx] : m_brushes)
    if (k == brush) return wx;
  wxBrush made = brush.hollow ? wxBrush(*wxBLACK, wxBRUSHSTYLE_TRANSPARENT) : wxBrush(Wx(brush.colour));
  m_brushes.emplace_back(brush, made);
  return m_brushes.back().second;
}

const wxFont& CWxReportObjects::Font(const CReportFont& font, int pixelHeight) {
  const std::pair<CReportFont, int> key{font, pixelHeight};
  for (const auto& [k, wx] : m_fonts)
    if (k == key) return wx;
  wxFontInfo info(wxSize(0, pixelHeight));
  info.Family(wxFONTFAMILY_SWISS).FaceName("Arial").Weight(font.weight).Underlined(font.underline);
  m_fonts.emplace_back(key, wxFont(info));
  return m_fonts.back().second;
}

CWxReportSurface::CWxReportSurface(wxDC& dc, CWxReportObjects& objects, double scale, wxPoint origin,
                                   const wxRect& update, bool printing, const wxFont& standardFont)
    : m_dc(dc),
      m_objects(objects),
      m_scale(scale),
      m_origin(origin),
      m_update(update),
      m_printing(printing),
      m_standardFont(standardFont) {
  m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
}

int CWxReportSurface::Dx(int x) const { return m_origin.x + static_cast<int>(std::lround(x * m_scale)); }

int CWxReportSurface::Dy(int y) const { return m_origin.y - static_cast<int>(std::lround(y * m_scale)); }

CDevicePoint CWxReportSurface::ToDevice(int x, int y) const { return {Dx(x), Dy(y)}; }

bool CWxReportSurface::Touches(int x1, int y1, int x2, int y2) const {
  if (m_update.IsEmpty()) return true;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  return x2 + kRand >= m_update.GetLeft() && x1 - kRand <= m_update.GetRight() && y2 + kRand >= m_update.GetTop() &&
         y1 - kRand <= m_update.GetBottom();
}

bool CWxReportSurface::IsVisible(int top, int bottom) const {
  return Touches(m_update.GetLeft(), Dy(top), m_update.GetLeft(), Dy(bottom));
}

void CWxReportSurface::ApplyLines() {
  const CReportTools& tools = GetTools();
  if (m_applied && tools.pen == m_pen && tools.brush == m_brush) return;
  const int width = std::max(1, static_cast<int>(std::lround(tools.pen.width * m_scale)));
  m_dc.SetPen(m_objects.Pen(tools.pen, width));
  m_dc.SetBrush(m_objects.Brush(tools.brush));
  m_pen = tools.pen;
  m_brush = tools.brush;
  m_applied = true;
}

void CWxReportSurface::ApplyText() {
  const CReportFont& font = GetTools().font;
  if (!m_fontApplied || !(font == m_font)) {
    if (font.standard) {
      m_dc.SetFont(m_standardFont);
      m_fontPixels = m_standardFont.GetPixelSize().y;
    } else {
      CReportFont ohneStrich = font;
      ohneStrich.underline = false;
      m_fontPixels = std::max(1, static_cast<int>(std::lround(font.height * m_scale)));
      m_dc.SetFont(m_objects.Font(ohneStrich, m_fontPixels));
    }
    m_font = font;
    m_fontApplied = true;
  }
  const CReportColour colour = GetTextColour();
  if (!m_colourApplied || !(colour == m_colour)) {
    m_dc.SetTextForeground(Wx(colour));
    m_colour = colour;
    m_colourApplied = true;
  }
}

void CWxReportSurface::DrawText(const wxString& text, int x, int y) {
  m_dc.DrawText(text, x, y);
  if (!m_font.underline) return;
  wxCoord w = 0, h = 0, unterlaenge = 0;
  m_dc.GetTextExtent(text, &w, &h, &unterlaenge);
  const int oben = y + h - unterlaenge + static_cast<int>(std::lround(m_fontPixels * kUnterstrichAbstand));
  const int dicke = std::max(1, static_cast<int>(std::lround(m_fontPixels * kUnterstrichDicke)));
  m_dc.SetPen(*wxTRANSPARENT_PEN);
  m_dc.SetBrush(m_objects.Brush(CReportBrush{false, m_colour}));
  m_dc.DrawRectangle(x, oben, w, dicke);
  m_applied = false;
}

void CWxReportSurface::Text(int x, int y, std::string_view text) {
  const int dx = Dx(x), dy = Dy(y);
  // A line of text reaches no further down than this many of its own heights.
  if (!Touches(dx, dy, dx + 8000, dy + static_cast<int>(std::lround(40 * m_scale)))) return;
  ApplyText();
  DrawText(Unicode(text), dx, dy);
}

void CWxReportSurface::TextCentred(const CReportRect& rect, std::string_view text) { TextInCell(rect, text, true); }

void CWxReportSurface::TextLeft(const CReportRect& rect, std::string_view text) { TextInCell(rect, text, false); }

void CWxReportSurface::TextInCell(const CReportRect& rect, std::string_view text, bool centred) {
  const int x1 = Dx(rect.left), x2 = Dx(rect.right), y1 = Dy(rect.top), y2 = Dy(rect.bottom);
  if (text.empty() || !Touches(x1, y1, x2, y2)) return;
  ApplyText();
  const wxString s = Unicode(text);
  wxCoord w = 0, h = 0;
  m_dc.GetTextExtent(s, &w, &h);
  const wxRect cell(wxPoint(std::min(x1, x2), std::min(y1, y2)), wxPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
  const int tx = centred ? cell.x + (cell.width - w) / 2 : cell.x;
  const int ty = cell.y + (cell.height - h) / 2;
  if (w <= cell.width && h <= cell.height) {
    DrawText(s, tx, ty);
  } else {
    wxDCClipper clip(m_dc, cell);
    DrawText(s, tx, ty);
  }
}

void CWxReportSurface::Rectangle(const CReportRect& rect) {
  const int x1 = Dx(rect.left), x2 = Dx(rect.right), y1 = Dy(rect.top), y2 = Dy(rect.bottom);
  if (!Touches(x1, y1, x2, y2)) return;
  ApplyLines();
  m_dc.DrawRectangle(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
}

void CWxReportSurface::Line(int x1, int y1, int x2, int y2) {
  const int a = Dx(x1), b = Dy(y1), c = Dx(x2), d = Dy(y2);
  if (!Touches(a, b, c, d)) return;
  ApplyLines();
  m_dc.DrawLine(a, b, c, d);
}

CWxDruckseite::CWxDruckseite(const wxPrintout& printout) {
  int ppiX = 0, ppiY = 0, breite = 0, hoehe = 0;
  printout.GetPPIPrinter(&ppiX, &ppiY);
  printout.GetPageSizePixels(&breite, &hoehe);
  m_skala = (ppiY > 0 ? ppiY : 100) / 100.0;
  const int rand = static_cast<int>(std::lround(kRand * m_skala));
  m_ursprung = wxPoint(rand, rand);
  m_breite = std::max(0, static_cast<int>((breite - 2 * rand) / m_skala));
  m_hoehe = std::max(0, static_cast<int>((hoehe - 2 * rand) / m_skala));
}

void CWxDruckseite::SkaliereKontext(wxPrintout& printout) {
  wxDC* dc = printout.GetDC();
  if (dc == nullptr) return;
  int seiteB = 0, seiteH = 0, dcB = 0, dcH = 0;
  printout.GetPageSizePixels(&seiteB, &seiteH);
  dc->GetSize(&dcB, &dcH);
  const double sx = seiteB > 0 && dcB > 0 ? static_cast<double>(dcB) / seiteB : 1.0;
  const double sy = seiteH > 0 && dcH > 0 ? static_cast<double>(dcH) / seiteH : 1.0;
  dc->SetUserScale(sx, sy);
  dc->SetDeviceOrigin(0, 0);
  dc->SetLogicalOrigin(0, 0);
}
