// What the wizard pages' models share: a field's place on a page and the
// steps of their scroll bars.
#pragma once

// A field of a page: its visible row and its column within the row.
struct CFeldPos {
  int zeile = 0;
  int feld = 0;

  bool operator==(const CFeldPos&) const = default;
};

enum class CScrollSchritt { ZeileHoch, ZeileRunter, SeiteHoch, SeiteRunter, Anfang, Ende, Daumen };

// Where a scroll step leads from the first row aktuell, before the bar's
// limits: a row or four rows on, the start, ende, or daumen for the thumb.
constexpr int ScrollZiel(CScrollSchritt schritt, int aktuell, int ende, int daumen) {
  switch (schritt) {
    case CScrollSchritt::ZeileHoch:
      return aktuell - 1;
    case CScrollSchritt::ZeileRunter:
      return aktuell + 1;
    case CScrollSchritt::SeiteHoch:
      return aktuell - 4;
    case CScrollSchritt::SeiteRunter:
      return aktuell + 4;
    case CScrollSchritt::Anfang:
      return 0;
    case CScrollSchritt::Ende:
      return ende;
    case CScrollSchritt::Daumen:
      return daumen;
  }
  return aktuell;
}
