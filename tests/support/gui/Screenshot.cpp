/*
 * Saves test pictures as PNG files; Screenshot has the given windows drawn, cuts their joint
 * rectangle out of the X server's screen image and passes it to SavePicture.
 */
#include "Screenshot.h"

#include <cstdlib>

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/window.h>

#include "RealInput.h"
#include "XWindows.h"

namespace {

// The folder for the pictures; empty when none are asked for.
std::string Folder() {
  const char* folder = std::getenv("TURNORA_SCREENSHOTS");
  return folder != nullptr ? folder : "";
}

}  // namespace

void SavePicture(const wxImage& picture, const std::string& name) {
  const std::string folder = Folder();
  if (folder.empty()) return;
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
  const std::string path = folder + "/" + name + ".png";
  EXPECT_TRUE(picture.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG)) << path;
}

void Screenshot(const std::string& name, std::initializer_list<wxWindow*> windows) {
  // Checked here too, so that a run without a folder neither redraws windows nor fetches the
  // screen.
  if (Folder().empty()) return;
  wxRect area;
  for (wxWindow* window : windows) {
    if (window == nullptr || !window->IsShownOnScreen()) continue;
    SettleDrawn(*window);
    area = area.IsEmpty() ? window->GetScreenRect() : area.Union(window->GetScreenRect());
  }
  wxImage screen = XScreenImage();
  // GetSubImage needs a rectangle inside the image, so parts of windows beyond the screen's edge
  // are cut off.
  area.Intersect(wxRect(0, 0, screen.GetWidth(), screen.GetHeight()));
  SavePicture(area.IsEmpty() ? screen : screen.GetSubImage(area), name);
}
