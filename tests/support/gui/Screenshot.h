// Screenshots and pictures for looking at by eye: saved as PNG only when the
// environment names a folder (TURNORA_SCREENSHOTS), never into the sources.
#pragma once

#include <initializer_list>
#include <string>

class wxImage;
class wxWindow;

// The screen as the X server shows it, as name.png: the part that holds the
// windows (each drawn anew first), or the whole screen without any.
void Screenshot(const std::string& name, std::initializer_list<wxWindow*> windows = {});

// A picture the test has drawn itself, as name.png.
void SavePicture(const wxImage& picture, const std::string& name);
