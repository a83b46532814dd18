// Screenshots for looking at windows by eye: saved as PNG only when the
// environment names a folder (TURNORA_BILDER), never into the sources.
#pragma once

#include <string>

class wxWindow;

// The window as GTK draws it (without the window manager's frame), as
// name.png.
void Bildschirmfoto(wxWindow& fenster, const std::string& name);
