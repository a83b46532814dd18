// Lets the event loop run until done() holds or ms milliseconds have passed.
#pragma once

#include <wx/app.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

template <class Done>
bool WaitFor(Done done, long ms = 5000) {
  wxStopWatch watch;
  while (!done() && watch.Time() < ms) {
    wxTheApp->Yield(true);
    wxMilliSleep(5);
  }
  return done();
}
