#include "Fortschrittsanzeige.h"

#include <algorithm>
#include <cmath>

#include "Numbers.h"

namespace {

constexpr const char* kUnbekannt = "??";
// Far beyond any run; keeps the minutes within their integer type.
constexpr double kHoechstensSekunden = 1e12;

}  // namespace

std::string CFortschrittsanzeige::Zeittext(double sekunden, double prozent) {
  if (!std::isfinite(sekunden) || sekunden < 0) sekunden = 0;
  sekunden = std::min(sekunden, kHoechstensSekunden);
  const long long ganz = static_cast<long long>(sekunden + 0.5);
  return FormatC("%02lld:%02lld (%6.2f %%)", ganz / 60, ganz % 60, prozent);
}

CFortschrittsanzeige CFortschrittsanzeige::Berechne(double erledigt, double gesamt, double sekunden) {
  CFortschrittsanzeige anzeige;
  anzeige.gesamt = FormatC("%.0f", std::isfinite(gesamt) ? gesamt : 0.0);
  if (!(gesamt > 0.5) || !std::isfinite(gesamt) || !std::isfinite(erledigt)) {
    anzeige.bisher = kUnbekannt;
    anzeige.verbleibend = kUnbekannt;
    return anzeige;
  }
  // Just after a pass the count may run ahead of the total for a moment.
  const double prozent = std::clamp(erledigt / gesamt * 100.0, 0.0, 100.0);
  anzeige.bisher = Zeittext(sekunden, prozent);
  // Nothing done yet gives no estimate.
  anzeige.verbleibend = prozent > 0.0 ? Zeittext(sekunden * (100.0 - prozent) / prozent, 100.0 - prozent) : kUnbekannt;
  anzeige.balken = std::clamp(static_cast<int>(prozent + 0.5), 0, 100);
  return anzeige;
}
