// The toolkit's complaints fail the running test: a CRITICAL or ERROR of
// any GLib log domain (GLib, GLib-GObject, Gdk, Gtk, ...) and a bug report
// of pixman (such as "Invalid rectangle passed"). They are still printed as
// before. TURNORA_TOOLKIT_COMPLAINTS=off in the environment turns the check
// off (the messages are printed, no test fails for them).
#pragma once

#include <string>
#include <vector>

// Starts watching (GuiTestMain does so before the toolkit starts); true when
// the check is on.
bool WatchToolkitComplaints();

// The complaints since the last call, and forgets them.
std::vector<std::string> NewToolkitComplaints();
