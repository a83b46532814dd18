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
