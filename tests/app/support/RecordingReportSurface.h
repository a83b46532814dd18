// A report surface for tests: records every drawing call with the pen,
// brush, font and text colour selected at that moment.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ReportSurface.h"

struct CReportCall {
  enum class Art { Text, TextCentred, TextLeft, Rectangle, Line };
  Art art = Art::Text;
  // Text: left/top hold the point; Line: (left, top) to (right, bottom).
  CReportRect rect;
  std::string text;
  CReportTools tools;
  CReportColour colour;
  double zoom = 1.0;
};

class CRecordingReportSurface : public CReportSurface {
 public:
  // Device = origin + logical * scale * zoom, y turned downward.
  explicit CRecordingReportSurface(bool printing = false, double scale = 1.0, CDevicePoint origin = {});

  // Only the logical band from top down to bottom counts as visible.
  void SetVisibleBand(int top, int bottom) { m_band = {top, bottom}; }

  bool IsPrinting() const override { return m_printing; }
  CDevicePoint ToDevice(int x, int y) const override;
  bool IsVisible(int top, int bottom) const override;

  void Text(int x, int y, std::string_view text) override;
  void TextCentred(const CReportRect& rect, std::string_view text) override;
  void TextLeft(const CReportRect& rect, std::string_view text) override;
  void Rectangle(const CReportRect& rect) override;
  void Line(int x1, int y1, int x2, int y2) override;

  const std::vector<CReportCall>& Calls() const { return m_calls; }
  std::vector<CReportCall> Select(const std::function<bool(const CReportCall&)>& which) const;
  std::vector<CReportCall> Of(CReportCall::Art art) const;
  // The texts drawn, in order (Windows-1252).
  std::vector<std::string> Texts() const;
  // The first call drawing exactly this text.
  std::optional<CReportCall> FindText(const std::string& text) const;

 private:
  void Add(CReportCall::Art art, const CReportRect& rect, std::string_view text);

  bool m_printing;
  double m_scale;
  CDevicePoint m_origin;
  std::optional<std::pair<int, int>> m_band;
  std::vector<CReportCall> m_calls;
};
