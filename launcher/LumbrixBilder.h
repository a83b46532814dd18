// The launcher's pictures, drawn at run time.
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>

// Program icon (32 x 32).
wxIcon LumbrixIcon();
// Banner across the top of the dialog, `width` pixels wide.
wxBitmap LumbrixBanner(int width);
// Large picture below the banner, `width` pixels wide: a small rotating shift plan.
wxBitmap LumbrixBild(int width);
