// Menus under real input: which item the pointer highlights, which commands
// are chosen, and where each item of an open menu sits on the screen.
#pragma once

#include <functional>
#include <set>
#include <vector>

#include "EventWatch.h"

// Watches every menu while it lives. Commands whose ids are in swallow are
// noted and stopped (so that "Beenden" does not end the program).
class CMenuWatch : public CEventWatch {
 public:
  explicit CMenuWatch(std::set<int> swallow = {});

  int FilterEvent(wxEvent& event) override;

  // The item under the pointer (wxID_NONE between items and outside).
  int Highlighted() const { return m_highlighted; }
  // Whether a menu is open now.
  bool IsOpen() const { return m_open > 0; }
  // The commands chosen, in order.
  const std::vector<int>& Commands() const { return m_commands; }

 private:
  std::set<int> m_swallow;
  int m_highlighted;
  int m_open = 0;
  std::vector<int> m_commands;
};

// An item of an open menu: the screen rows in which the pointer highlights it.
struct CMenuRow {
  int id;
  int top;
  int bottom;
  int Middle() const { return (top + bottom) / 2; }
};

// Moves the pointer down the screen column x from y0 to y1 in small steps
// and notes the rows of each item it highlights, from top to bottom.
std::vector<CMenuRow> SweepMenu(const CMenuWatch& watch, int x, int y0, int y1);

// A pop-up menu runs its own loop until it closes: open() makes it appear
// (e.g. a right click), and inMenu runs inside that loop once it is open (it
// must close the menu, e.g. by clicking an item). False when no menu opened.
bool WithPopupMenu(const CMenuWatch& watch, const std::function<void()>& open, const std::function<void()>& inMenu);
