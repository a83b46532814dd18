/*
 * Follows menus through the events wx sends and moves the real pointer over them: the watch's
 * filter records the state, and the two functions read it while Settle runs the event loop, so the
 * watch must live throughout.
 */
#include "RealMenu.h"

#include <wx/event.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "RealInput.h"

CMenuWatch::CMenuWatch(std::set<int> swallow) : m_swallow(std::move(swallow)), m_highlighted(wxID_NONE) {}

int CMenuWatch::FilterEvent(wxEvent& event) {
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_MENU_HIGHLIGHT) {
    m_highlighted = event.GetId() < 0 ? wxID_NONE : event.GetId();
  } else if (type == wxEVT_MENU_OPEN) {
    ++m_open;
  } else if (type == wxEVT_MENU_CLOSE) {
    // The guard keeps a close whose opening was not seen from making the count negative.
    if (m_open > 0) --m_open;
    m_highlighted = wxID_NONE;
  } else if (type == wxEVT_MENU && event.GetEventObject() != nullptr) {
    m_commands.push_back(event.GetId());
    // Stops the command before its handlers, after it has been noted.
    if (m_swallow.count(event.GetId()) != 0) return Event_Processed;
  }
  return Event_Skip;
}

std::vector<CMenuRow> SweepMenu(const CMenuWatch& watch, int x, int y0, int y1) {
  std::vector<CMenuRow> rows;
  wxUIActionSimulator sim;
  for (int y = y0; y <= y1; y += 4) {
    sim.MouseMove(x, y);
    Settle(8);
    const int id = watch.Highlighted();
    if (id == wxID_NONE) continue;
    // One id at rows 100, 104 and 108 gives a single entry with top 100 and bottom 108.
    if (!rows.empty() && rows.back().id == id) {
      rows.back().bottom = y;
    } else {
      rows.push_back({id, y, y});
    }
  }
  return rows;
}

bool WithPopupMenu(const CMenuWatch& watch, const std::function<void()>& open, const std::function<void()>& inMenu) {
  bool ran = false;
  wxTimer timer;
  timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    if (ran || !watch.IsOpen()) return;
    // Set before the event loop runs again below, so that inMenu cannot be started twice.
    ran = true;
    timer.Stop();
    Settle(100);
    inMenu();
  });
  timer.Start(30);
  open();
  // open may return before the timer has fired, so the menu gets time to appear and close.
  SettleUntil([&] { return ran && !watch.IsOpen(); }, 3000);
  timer.Stop();
  return ran;
}
