/*
 * Draws the launcher's icon, banner and shift plan picture into bitmaps through a memory DC. Icon
 * and picture take their colours from the same four-week table, so a change to that table can show
 * in both. No function keeps state between calls.
 */
#include "LumbrixBilder.h"

#include <array>
#include <cstddef>

#include <wx/dcmemory.h>
#include <wx/font.h>

namespace {

const wxColour kDarkBlue(24, 52, 96);
const wxColour kLightBlue(70, 120, 180);
const wxColour kEarly(246, 196, 70);
const wxColour kLate(230, 120, 60);
const wxColour kNight(60, 70, 140);
const wxColour kFree(235, 240, 245);

// Shift kinds of a four-week rotation: 'F' early, 'S' late, 'N' night, '*' free.
constexpr std::array<const char*, 4> kPlan = {
    "FFSSNN*",
    "*FFSSNN",
    "N*FFSSN",
    "NN*FFSS",
};

const wxColour& ColourOf(char kind) {
  switch (kind) {
    case 'F':
      return kEarly;
    case 'S':
      return kLate;
    case 'N':
      return kNight;
    // '*' ends here, as does any letter without a colour of its own.
    default:
      return kFree;
  }
}

void DrawPlan(wxDC& dc, int left, int top, int cell, int gap) {
  dc.SetPen(*wxTRANSPARENT_PEN);
  for (std::size_t week = 0; week < kPlan.size(); ++week) {
    for (int day = 0; day < 7; ++day) {
      dc.SetBrush(wxBrush(ColourOf(kPlan[week][day])));
      dc.DrawRectangle(left + day * (cell + gap), top + static_cast<int>(week) * (cell + gap), cell, cell);
    }
  }
}

}  // namespace

wxIcon LumbrixIcon() {
  wxBitmap bitmap(32, 32);
  {
    // The inner block ends the DC's life and so releases the bitmap before the icon is copied from
    // it.
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(kDarkBlue));
    dc.Clear();
    dc.SetPen(*wxTRANSPARENT_PEN);
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        // Adding the row undoes the table's shift by one day a week: row 1 reads days 1 to 3 of
        // "*FFSSNN", so all three rows show F, F, S.
        dc.SetBrush(wxBrush(ColourOf(kPlan[row][col + row])));
        dc.DrawRectangle(3 + col * 9, 3 + row * 9, 8, 8);
      }
    }
  }
  wxIcon icon;
  icon.CopyFromBitmap(bitmap);
  return icon;
}

wxBitmap LumbrixBanner(int width) {
  wxBitmap bitmap(width, 64);
  wxMemoryDC dc(bitmap);
  dc.GradientFillLinear(wxRect(0, 0, width, 64), kDarkBlue, kLightBlue, wxEAST);
  dc.SetTextForeground(*wxWHITE);
  dc.SetFont(wxFontInfo(26).Family(wxFONTFAMILY_SWISS).Bold());
  dc.DrawText("Turnora", 20, 10);
  dc.SetFont(wxFontInfo(10).Family(wxFONTFAMILY_SWISS));
  dc.DrawText("Schichtplanung", 24, 46);
  // Releases the finished bitmap from the DC before it is returned.
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}

wxBitmap LumbrixBild(int width) {
  constexpr int kHeight = 200;
  constexpr int kCell = 34;
  constexpr int kGap = 6;
  wxBitmap bitmap(width, kHeight);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();

  static const char* const kDays[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
  const int planWidth = 7 * kCell + 6 * kGap;
  // Seven cells and six gaps make 274 pixels, so a width of 480 leaves 103 on each side; a width
  // below 274 cannot hold the plan.
  const int left = (width - planWidth) / 2;
  const int top = 40;
  dc.SetFont(wxFontInfo(9).Family(wxFONTFAMILY_SWISS));
  dc.SetTextForeground(kDarkBlue);
  for (int day = 0; day < 7; ++day) {
    const wxSize extent = dc.GetTextExtent(kDays[day]);
    dc.DrawText(kDays[day], left + day * (kCell + kGap) + (kCell - extent.x) / 2, top - extent.y - 6);
  }
  DrawPlan(dc, left, top, kCell, kGap);
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}
