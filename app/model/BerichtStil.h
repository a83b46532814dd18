// The drawing objects and text colours of the plan report.
#pragma once

#include "ReportSurface.h"

namespace BerichtStil {

inline constexpr CReportColour kBlau{0, 0, 255};
inline constexpr CReportColour kRot{255, 0, 0};
inline constexpr CReportColour kSchwarz{0, 0, 0};

// The leading flag is false for the brushes that carry a fill colour; kOhneFuellung alone sets it,
// so its black is only a filler value.
inline constexpr CReportBrush kHintergrund{false, {255, 255, 0}};
inline constexpr CReportBrush kWochentag{false, {204, 255, 204}};
inline constexpr CReportBrush kWochenende{false, {153, 204, 255}};
inline constexpr CReportBrush kWochenSumme{false, {255, 153, 204}};
inline constexpr CReportBrush kWochenSoll{false, {255, 0, 0}};
inline constexpr CReportBrush kMonatsSumme{false, {255, 204, 153}};
inline constexpr CReportBrush kMonatsSoll{false, {255, 0, 0}};
inline constexpr CReportBrush kOhneFuellung{true, {0, 0, 0}};

// Both grid pens are one unit wide and differ only in colour.
inline constexpr CReportPen kGitterSchwarz{false, {0, 0, 0}, 1};
inline constexpr CReportPen kGitterBlau{false, {0, 0, 255}, 1};
inline constexpr CReportPen kOhneStift{true, {0, 0, 0}, 1};
// Five times as wide as the grid pens, so it stands out where it runs along a grid line.
inline constexpr CReportPen kAuswahl{false, {255, 127, 127}, 5};

// Every font but the standard one is Arial.
inline constexpr CReportFont kNormal{false, 13, 400, false};
inline constexpr CReportFont kFett{false, 13, 700, false};
inline constexpr CReportFont kTitel{false, 19, 700, false};
// Same size and weight as kFett; only the last flag differs.
inline constexpr CReportFont kMarkiert{false, 13, 700, true};

}  // namespace BerichtStil
