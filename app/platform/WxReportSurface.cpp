/*
 * Draws a report on a wxDC: logical coordinates become pixels, whatever misses the update
 * rectangle is skipped, and pens, brushes and fonts are selected again only after a change. Text
 * in cells can come from remembered bitmaps that include their background. For this, Rectangle
 * notes the plain ground it has filled, Cover records what is later drawn over it, and
 * DrawFromCell uses a bitmap only where that ground is still bare. Tools, text sizes and bitmaps
 * are remembered in a CWxReportObjects handed to the surface. For printing, CWxDruckseite derives
 * scale, margin and usable size from the page.
 */
#include "WxReportSurface.h"

#include <algorithm>
#include <cmath>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/print.h>

#include "Cp1252.h"

namespace {

wxColour Wx(CReportColour c) { return wxColour(c.r, c.g, c.b); }

// Windows-1252 bytes straight into a wxString, without a UTF-8 detour.
wxString Unicode(std::string_view text) {
  wxString s;
  s.reserve(text.size());
  // The cast to unsigned char matters where char is signed: byte 0xE4 would otherwise reach the
  // conversion as a negative number.
  for (const char c : text) s += wxUniChar(static_cast<wxUint32>(Cp1252ToCodePoint(static_cast<unsigned char>(c))));
  return s;
}

// Pixels of a pen's margin around the lines it draws, at least.
constexpr int kRand = 4;

// Logical units a drawing reaches beyond the row or cell it belongs to, at
// most (half the widest pen).
constexpr double kUeberstand = 3.0;

// Kept texts and cells per font, before they are forgotten and begun anew.
constexpr std::size_t kMaxTexte = 20000;
constexpr std::size_t kMaxZellen = 2000;
// Boxes drawn into one filled rectangle before it counts as covered.
constexpr std::size_t kMaxBedeckt = 64;

// An underline a little below the baseline, in parts of the font's height:
// two pixels of ground between the letters and the line even in a preview
// at 85 % (a font of about 10 pixels), so a marked "F" does not read as an
// "E". The surface draws it itself: the toolkit's underline is far too
// thick and low on a scaled context (printer and print preview).
constexpr double kUnterstrichAbstand = 0.2;
constexpr double kUnterstrichDicke = 0.075;

}  // namespace

const wxPen& CWxReportObjects::Pen(const CReportPen& pen, int deviceWidth) {
  // The pixel width belongs to the key because one logical pen has different widths at different
  // zooms. A null pen has none, so its width is set to 0 and it is not stored again for each zoom.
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
  // Width 0 in the pixel size leaves the letters their natural width for that height.
  wxFontInfo info(wxSize(0, pixelHeight));
  info.Family(wxFONTFAMILY_SWISS).FaceName("Arial").Weight(font.weight).Underlined(font.underline);
  m_fonts.emplace_back(key, wxFont(info));
  return m_fonts.back().second;
}

CWxSchrift* CWxReportObjects::Schrift(const wxClassInfo* kontext, const std::string& schluessel) {
  // Null tells the surface to remember nothing: Measure then works afresh each time and
  // DrawFromCell declines. Otherwise each pair of context class and font key has its own entry,
  // empty at first.
  if (!m_merken) return nullptr;
  for (CSchriftEintrag& e : m_schriften)
    if (e.kontext == kontext && e.schluessel == schluessel) return &e.schrift;
  m_schriften.push_back({kontext, schluessel, {}});
  return &m_schriften.back().schrift;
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
  double sx = 0, sy = 0;
  m_dc.GetUserScale(&sx, &sy);
  const bool identisch =
      sx == 1.0 && sy == 1.0 && m_dc.GetDeviceOrigin() == wxPoint(0, 0) && m_dc.GetLogicalOrigin() == wxPoint(0, 0);
  // Cell bitmaps are placed through the graphics context in plain pixels, so it is taken only on
  // screen and where the context neither scales nor shifts. Without it every text is drawn as
  // text.
  if (!m_printing && identisch) m_gc = m_dc.GetGraphicsContext();
}

// The origin is added after rounding, so moving it shifts the whole drawing by whole pixels. Cells
// that share a logical edge also get the same pixel for it and leave no gap.
int CWxReportSurface::Dx(int x) const { return m_origin.x + static_cast<int>(std::lround(x * m_scale * GetZoom())); }

// Subtracted because logical y grows upward and pixels downward: with origin 10, scale 0.96 and
// zoom 1, y = -100 gives 10 + 96 = 106.
int CWxReportSurface::Dy(int y) const { return m_origin.y - static_cast<int>(std::lround(y * m_scale * GetZoom())); }

double CWxReportSurface::Scale() const { return m_scale * GetZoom(); }

CDevicePoint CWxReportSurface::ToDevice(int x, int y) const { return {Dx(x), Dy(y)}; }

bool CWxReportSurface::Touches(int x1, int y1, int x2, int y2, int margin) const {
  // An empty update rectangle means no restriction, so everything is drawn.
  if (m_update.IsEmpty()) return true;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // GetRight and GetBottom are the last pixels inside, hence the comparisons that include
  // equality.
  return x2 + margin >= m_update.GetLeft() && x1 - margin <= m_update.GetRight() && y2 + margin >= m_update.GetTop() &&
         y1 - margin <= m_update.GetBottom();
}

bool CWxReportSurface::IsVisible(int top, int bottom) const {
  const int margin = std::max(kRand, static_cast<int>(std::ceil(kUeberstand * Scale())) + 1);
  // Passing the update rectangle's own left edge makes the horizontal test always succeed, so only
  // the height decides. At scale 1 the margin is 3 + 1 = 4 pixels, at scale 2 it is 6 + 1 = 7.
  return Touches(m_update.GetLeft(), Dy(top), m_update.GetLeft(), Dy(bottom), margin);
}

int CWxReportSurface::PenWidth() const {
  const CReportPen& pen = GetTools().pen;
  // A visible pen never falls below one pixel: width 1 at scale 0.3 rounds to 0 and is raised to
  // 1. Zero is left to the null pen.
  return pen.null ? 0 : std::max(1, static_cast<int>(std::lround(pen.width * Scale())));
}

void CWxReportSurface::ApplyLines() {
  const CReportTools& tools = GetTools();
  // The zoom is compared as well, since an unchanged pen needs another pixel width after a zoom
  // change. DrawText clears m_applied when it has put its own pen and brush into the context.
  if (m_applied && tools.pen == m_pen && tools.brush == m_brush && m_penZoom == GetZoom()) return;
  const int width = std::max(1, static_cast<int>(std::lround(tools.pen.width * Scale())));
  m_dc.SetPen(m_objects.Pen(tools.pen, width));
  m_dc.SetBrush(m_objects.Brush(tools.brush));
  m_pen = tools.pen;
  m_brush = tools.brush;
  m_penZoom = GetZoom();
  m_applied = true;
}

void CWxReportSurface::ApplyText() {
  const CReportFont& font = GetTools().font;
  if (!m_fontApplied || !(font == m_font) || m_fontZoom != GetZoom()) {
    std::string schluessel;
    if (font.standard) {
      m_dc.SetFont(m_standardFont);
      m_fontPixels = m_standardFont.GetPixelSize().y;
      schluessel = m_standardFont.GetNativeFontInfoDesc().utf8_string();
    } else {
      // The toolkit's font goes without the underline, but m_font below keeps the flag, and
      // DrawText reads it there to draw the line itself.
      CReportFont ohneStrich = font;
      ohneStrich.underline = false;
      m_fontPixels = std::max(1, static_cast<int>(std::lround(font.height * Scale())));
      m_dc.SetFont(m_objects.Font(ohneStrich, m_fontPixels));
      // Built from pixels, not logical height: fonts that round to the same size, such as "400/13"
      // at two zooms, share their remembered texts and cells.
      schluessel = std::to_string(font.weight) + "/" + std::to_string(m_fontPixels);
    }
    m_schrift = m_printing ? nullptr : m_objects.Schrift(m_dc.GetClassInfo(), schluessel);
    m_font = font;
    m_fontZoom = GetZoom();
    m_fontApplied = true;
  }
  const CReportColour colour = GetTextColour();
  if (!m_colourApplied || !(colour == m_colour)) {
    m_dc.SetTextForeground(Wx(colour));
    m_colour = colour;
    m_colourApplied = true;
  }
}

// The result refers to a remembered entry or to m_einmal. The next call may empty the one or
// overwrite the other, so use it before measuring another text.
const CWxSchrift::CText& CWxReportSurface::Measure(std::string_view text) {
  if (m_schrift != nullptr) {
    const auto it = m_schrift->texte.find(text);
    if (it != m_schrift->texte.end()) return it->second;
    if (m_schrift->texte.size() >= kMaxTexte) m_schrift->texte.clear();
  }
  CWxSchrift::CText t{Unicode(text), {}};
  m_dc.GetTextExtent(t.text, &t.groesse.x, &t.groesse.y);
  if (m_schrift == nullptr) {
    m_einmal = std::move(t);
    return m_einmal;
  }
  return m_schrift->texte.emplace(std::string(text), std::move(t)).first->second;
}

void CWxReportSurface::DrawText(const wxString& text, int x, int y) {
  // Needs ApplyText beforehand: font and colour must be in the context, and m_font, m_fontPixels
  // and m_colour must match them.
  m_dc.DrawText(text, x, y);
  if (!m_font.underline) return;
  // Under the letters only: a code's leading or trailing blanks stay bare.
  const std::size_t erstes = text.find_first_not_of(' ');
  if (erstes == wxString::npos) return;
  const std::size_t letztes = text.find_last_not_of(' ');
  wxCoord links = 0, w = 0, h = 0, unterlaenge = 0;
  // For "  F " this is the width of the two leading blanks; the next call measures "  F", and the
  // line covers the difference.
  if (erstes > 0) m_dc.GetTextExtent(text.Left(erstes), &links, &h);
  m_dc.GetTextExtent(text.Left(letztes + 1), &w, &h, &unterlaenge);
  // A context drawn smaller (the print preview's page) gets whole pixels of
  // its image: a line at least one thick, on a pixel's edge, at least two
  // below the baseline.
  double sx = 1, sy = 1;
  m_dc.GetUserScale(&sx, &sy);
  // One pixel of the image in context units: 2 at a user scale of 0.5, and 1 when nothing is made
  // smaller.
  const double pixel = sy > 0 && sy < 1 ? 1 / sy : 1;
  const double abstand = std::max(m_fontPixels * kUnterstrichAbstand, 2 * pixel);
  // The baseline lies at y + h - unterlaenge. With a 10-pixel font, pixel 2 and the baseline at
  // 101, the gap is max(2, 4) = 4, and 105 is moved down to the next pixel edge, 106. The
  // thickness becomes one image pixel, 2 units.
  const double oben = std::ceil((y + h - unterlaenge + abstand) / pixel) * pixel;
  const double dicke = std::max(1.0, std::round(m_fontPixels * kUnterstrichDicke / pixel)) * pixel;
  m_dc.SetPen(*wxTRANSPARENT_PEN);
  m_dc.SetBrush(m_objects.Brush(CReportBrush{false, m_colour}));
  m_dc.DrawRectangle(x + links, static_cast<int>(std::lround(oben)), w - links,
                     std::max(1, static_cast<int>(std::lround(dicke))));
  // The context now holds the underline's pen and brush; without this, ApplyLines would take its
  // own for still selected and the next lines would be drawn with the transparent pen.
  m_applied = false;
}

void CWxReportSurface::Cover(const wxRect& rect) {
  if (!m_grundGueltig || !rect.Intersects(m_grund)) return;
  // With 64 boxes noted, the next one gives up the ground altogether, which keeps the search in
  // DrawFromCell short. Cells are then drawn as text until another filled rectangle is drawn.
  if (m_bedeckt.size() >= kMaxBedeckt)
    m_grundGueltig = false;
  else
    m_bedeckt.push_back(rect);
}

bool CWxReportSurface::DrawFromCell(std::string_view text, const CWxSchrift::CText& t, const wxRect& cell, int x,
                                    int y) {
  // False means nothing was drawn and the caller must draw the text itself. Underlined text is
  // declined because the bitmap is made without the line.
  if (m_gc == nullptr || m_schrift == nullptr || m_font.underline || !m_grundGueltig) return false;
  // The cell inside its edges (where grid lines go), all plain ground, the
  // text's box within it with a column to spare on either side.
  const wxRect innen = wxRect(cell).Deflate(1).Intersect(m_grund);
  const wxRect box(x - 1, y, t.groesse.x + 2, t.groesse.y);
  if (innen.IsEmpty() || !innen.Contains(box)) return false;
  // The bitmap is opaque and would wipe out anything already drawn inside the cell.
  for (const wxRect& r : m_bedeckt)
    if (r.Intersects(innen)) return false;

  // Key: text, text colour, ground colour, the inside's size and the text's place in it.
  std::string schluessel(text);
  schluessel += '\0';
  for (const CReportColour c : {m_colour, m_grundFarbe}) {
    schluessel += static_cast<char>(c.r);
    schluessel += static_cast<char>(c.g);
    schluessel += static_cast<char>(c.b);
  }
  // Two bytes each, low byte first: 300 goes in as 0x2C, 0x01. The text's place is included
  // because the bitmap fixes it.
  for (const int v : {innen.width, innen.height, x - innen.x, y - innen.y}) {
    schluessel += static_cast<char>(v & 0xFF);
    schluessel += static_cast<char>((v >> 8) & 0xFF);
  }
  auto it = m_schrift->zellen.find(schluessel);
  if (it == m_schrift->zellen.end()) {
    if (m_schrift->zellen.size() >= kMaxZellen) m_schrift->zellen.clear();
    // The same drawing on a bitmap of the inside, filled with the ground.
    wxBitmap bild(innen.width, innen.height, 24);
    {
      // The inner block ends this context before CreateBitmap reads the bitmap, which must no
      // longer be selected into it by then.
      wxMemoryDC dc(bild);
      dc.SetBackground(m_objects.Brush(CReportBrush{false, m_grundFarbe}));
      dc.Clear();
      dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
      // Takes over the font that ApplyText selected, so the letters match the measured size.
      dc.SetFont(m_dc.GetFont());
      dc.SetTextForeground(Wx(m_colour));
      dc.DrawText(t.text, x - innen.x, y - innen.y);
    }
    it = m_schrift->zellen.emplace(std::move(schluessel), CWxSchrift::CZelle{m_gc->CreateBitmap(bild), innen.GetSize()})
             .first;
  }
  m_gc->DrawBitmap(it->second.bild, innen.x, innen.y, innen.width, innen.height);
  // With the inside marked, a second text in the same cell is drawn over this one in the ordinary
  // way and does not replace it.
  m_bedeckt.push_back(innen);
  return true;
}

void CWxReportSurface::Text(int x, int y, std::string_view text) {
  const int dx = Dx(x), dy = Dy(y);
  // A line of text reaches no further down than this many of its own heights.
  const int unten = dy + static_cast<int>(std::lround(40 * Scale()));
  // The text is not measured here; 8000 pixels stand for its reach to the right.
  if (!Touches(dx, dy, dx + 8000, unten, kRand)) return;
  ApplyText();
  DrawText(Unicode(text), dx, dy);
  // Records the assumed reach and not the real width, so cells further right in this band are also
  // drawn as text until the next filled rectangle.
  Cover(wxRect(wxPoint(dx, dy), wxPoint(dx + 8000, unten)));
}

void CWxReportSurface::TextCentred(const CReportRect& rect, std::string_view text) { TextInCell(rect, text, true); }

void CWxReportSurface::TextLeft(const CReportRect& rect, std::string_view text) { TextInCell(rect, text, false); }

void CWxReportSurface::TextInCell(const CReportRect& rect, std::string_view text, bool centred) {
  const int x1 = Dx(rect.left), x2 = Dx(rect.right), y1 = Dy(rect.top), y2 = Dy(rect.bottom);
  // Tested before the font is applied and the text measured, so cells out of view cost little.
  if (text.empty() || !Touches(x1, y1, x2, y2, kRand)) return;
  ApplyText();
  const CWxSchrift::CText& t = Measure(text);
  const int w = t.groesse.x, h = t.groesse.y;
  // A wxRect made from two points includes both, hence the - 1: edges at 10 and 50 give points 10
  // and 49 and a width of 40.
  const wxRect cell(wxPoint(std::min(x1, x2), std::min(y1, y2)), wxPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
  // Text wider than the cell starts left of it: 60 pixels in 40 begin at -10, so both ends are
  // clipped equally.
  const int tx = centred ? cell.x + (cell.width - w) / 2 : cell.x;
  const int ty = cell.y + (cell.height - h) / 2;
  if (w <= cell.width && h <= cell.height) {
    // DrawFromCell marks its own area, so only text drawn here needs Cover.
    if (!DrawFromCell(text, t, cell, tx, ty)) {
      DrawText(t.text, tx, ty);
      Cover(wxRect(tx - 1, ty - 1, w + 2, h + 2));
    }
  } else {
    // Clipping is set up only for text that does not fit, and ends with this block.
    wxDCClipper clip(m_dc, cell);
    DrawText(t.text, tx, ty);
    Cover(cell);
  }
}

void CWxReportSurface::Rectangle(const CReportRect& rect) {
  const int x1 = Dx(rect.left), x2 = Dx(rect.right), y1 = Dy(rect.top), y2 = Dy(rect.bottom);
  const int stift = PenWidth();
  if (!Touches(x1, y1, x2, y2, std::max(kRand, stift / 2 + 1))) {
    // Later texts may lie on the rectangle skipped here, so the ground noted before it no longer
    // counts.
    m_grundGueltig = false;
    return;
  }
  ApplyLines();
  const wxRect r(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
  m_dc.DrawRectangle(r);
  // A filled rectangle is plain ground inside its frame.
  const CReportBrush& pinsel = GetTools().brush;
  if (pinsel.hollow) {
    // A hollow rectangle leaves the ground in force, but its whole box counts as drawn on, the
    // bare inside included.
    Cover(wxRect(r).Inflate(stift / 2 + 1));
    return;
  }
  // Taking the full pen width off each side keeps the frame out: 100 pixels with a pen of 2 leave
  // 96. If nothing remains, the ground is not valid.
  m_grund = wxRect(r).Deflate(stift);
  m_grundFarbe = pinsel.colour;
  m_grundGueltig = m_grund.width > 0 && m_grund.height > 0;
  m_bedeckt.clear();
}

void CWxReportSurface::Line(int x1, int y1, int x2, int y2) {
  const int a = Dx(x1), b = Dy(y1), c = Dx(x2), d = Dy(y2);
  const int stift = PenWidth();
  if (!Touches(a, b, c, d, std::max(kRand, stift / 2 + 1))) return;
  ApplyLines();
  m_dc.DrawLine(a, b, c, d);
  // Both end points are included, so a level line still has a box one pixel high. A slanting line
  // covers the whole box around it.
  Cover(wxRect(wxPoint(std::min(a, c), std::min(b, d)), wxPoint(std::max(a, c), std::max(b, d))).Inflate(stift / 2));
}

CWxDruckseite::CWxDruckseite(const wxPrintout& printout) {
  int ppiX = 0, ppiY = 0, breite = 0, hoehe = 0;
  printout.GetPPIPrinter(&ppiX, &ppiY);
  printout.GetPageSizePixels(&breite, &hoehe);
  // Pixels per logical unit of 0.01 inch: 600 ppi gives 6.0, and an unknown resolution counts as
  // 100 ppi, scale 1. At 6.0 the margin is 24 pixels, and a page 4960 pixels wide offers (4960 -
  // 48) / 6, cut to 818 units.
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
  // Lets the report be drawn in the printer's page pixels whatever the context's size: a page 2480
  // pixels wide on a context of 620 gives 0.25. Equal or unknown sizes give 1.
  const double sx = seiteB > 0 && dcB > 0 ? static_cast<double>(dcB) / seiteB : 1.0;
  const double sy = seiteH > 0 && dcH > 0 ? static_cast<double>(dcH) / seiteH : 1.0;
  dc->SetUserScale(sx, sy);
  // Both origins go to zero so that the page's corner is the context's corner; the margin comes
  // from m_ursprung alone.
  dc->SetDeviceOrigin(0, 0);
  dc->SetLogicalOrigin(0, 0);
}
