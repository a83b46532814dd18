// The rule for the number of weeks of the shift-demand page, with its three
// profile settings.
#pragma once

struct CLaufzeitParameter {
  static constexpr double kMinStunden = 0.25;
  static constexpr double kMaxStunden = 80.0;
  static constexpr double kMinFaktor = 0.25;
  static constexpr double kMaxFaktor = 20.0;

  int modus = 0;          // 0 manual, 1 from the weekly hours, 2 from the weekly factor
  double stunden = 38.5;  // weekly working hours of one plan row
  double faktor = 5.0;    // shifts per week of one plan row
  bool geaendert = false;

  // From the profile, each value pulled into its limits (an unknown mode
  // reads as manual).
  static CLaufzeitParameter Lese();
  // All three keys ("%.2f" for the decimals).
  void Schreibe() const;
};
