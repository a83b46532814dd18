// An event filter that watches the events of every window for its lifetime.
#pragma once

#include <wx/event.h>
#include <wx/eventfilter.h>

class CEventWatch : public wxEventFilter {
 public:
  CEventWatch() { wxEvtHandler::AddFilter(this); }
  ~CEventWatch() override { wxEvtHandler::RemoveFilter(this); }
  CEventWatch(const CEventWatch&) = delete;
  CEventWatch& operator=(const CEventWatch&) = delete;
};
