/*
 * Stands in for a real drawing surface in tests: drawing calls are not painted but appended to a
 * list, which tests then query. Add is the one place that stores a call, together with the tools,
 * text colour and zoom in force at that moment. The query methods return copies in drawing order.
 */
#include "RecordingReportSurface.h"

#include <cmath>

CRecordingReportSurface::CRecordingReportSurface(bool printing, double scale, CDevicePoint origin)
    : m_printing(printing), m_scale(scale), m_origin(origin) {}

// Logical y grows upwards and device y downwards, hence the minus. With scale 0.5, zoom 1 and
// origin (10, 200), the point (21, 40) becomes (21, 180): 10.5 is rounded to 11, away from zero.
CDevicePoint CRecordingReportSurface::ToDevice(int x, int y) const {
  return {m_origin.x + static_cast<int>(std::lround(x * m_scale * GetZoom())),
          m_origin.y - static_cast<int>(std::lround(y * m_scale * GetZoom()))};
}

// The band holds its upper edge first, and y grows upwards, so this tests for overlap, touching
// edges included. With a band from -100 to -200, an item from -150 to -250 is visible. Without a
// band everything is.
bool CRecordingReportSurface::IsVisible(int top, int bottom) const {
  if (!m_band) return true;
  return top >= m_band->second && bottom <= m_band->first;
}

void CRecordingReportSurface::Add(CReportCall::Art art, const CReportRect& rect, std::string_view text) {
  // The text is copied because a string_view need not outlive the call.
  m_calls.push_back({art, rect, std::string(text), GetTools(), GetTextColour(), GetZoom()});
}

void CRecordingReportSurface::Text(int x, int y, std::string_view text) {
  // Text has a position but no extent, so the rectangle shrinks to that point.
  Add(CReportCall::Art::Text, {x, y, x, y}, text);
}

void CRecordingReportSurface::TextCentred(const CReportRect& rect, std::string_view text) {
  Add(CReportCall::Art::TextCentred, rect, text);
}

void CRecordingReportSurface::TextLeft(const CReportRect& rect, std::string_view text) {
  Add(CReportCall::Art::TextLeft, rect, text);
}

void CRecordingReportSurface::Rectangle(const CReportRect& rect) { Add(CReportCall::Art::Rectangle, rect, {}); }

void CRecordingReportSurface::Line(int x1, int y1, int x2, int y2) {
  // The end points are stored as given, without sorting, so the rectangle may run backwards.
  Add(CReportCall::Art::Line, {x1, y1, x2, y2}, {});
}

std::vector<CReportCall> CRecordingReportSurface::Select(const std::function<bool(const CReportCall&)>& which) const {
  std::vector<CReportCall> out;
  for (const CReportCall& c : m_calls)
    if (which(c)) out.push_back(c);
  return out;
}

std::vector<CReportCall> CRecordingReportSurface::Of(CReportCall::Art art) const {
  return Select([art](const CReportCall& c) { return c.art == art; });
}

std::vector<std::string> CRecordingReportSurface::Texts() const {
  std::vector<std::string> out;
  for (const CReportCall& c : m_calls)
    if (c.art != CReportCall::Art::Rectangle && c.art != CReportCall::Art::Line) out.push_back(c.text);
  return out;
}

// Gives the first call whose text matches exactly, or nullopt. Rectangles and lines are passed
// over since they carry an empty text, which a search for "" would otherwise find.
std::optional<CReportCall> CRecordingReportSurface::FindText(const std::string& text) const {
  for (const CReportCall& c : m_calls)
    if (c.art != CReportCall::Art::Rectangle && c.art != CReportCall::Art::Line && c.text == text) return c;
  return std::nullopt;
}
