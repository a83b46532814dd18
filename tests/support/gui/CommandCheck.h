// Sends every enabled command of a frame's menus and tool bar, as choosing
// it would, and fails the running test for each one that nothing handles.
// Dialogs the commands open are the test's to answer (CCancelEveryDialog).
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

class wxCommandEvent;
class wxEvtHandler;
class wxFrame;
class wxMenu;
class wxMenuBar;
class wxWindow;

class CCommandCheck {
 public:
  explicit CCommandCheck(wxFrame& frame);
  ~CCommandCheck();
  CCommandCheck(const CCommandCheck&) = delete;
  CCommandCheck& operator=(const CCommandCheck&) = delete;

  // The commands of a menu bar (the frame's own or a document window's),
  // each sent where a choice in it goes (see Check), except those in skip.
  void CheckMenuBar(wxMenuBar& bar, const std::set<int>& skip = {});
  // The commands of the frame's tool bar, sent to the frame.
  void CheckToolBar(const std::set<int>& skip = {});
  // Sends one command if it is enabled (enabled: its state when no handler
  // sets one) to target, or, without one, where a menu choice goes: the
  // frame's active document window, else the frame.
  void Check(int id, bool enabled, wxWindow* target);

  // Notes the top-level windows there now: those a command opens beside
  // them (help, a preview) are closed after it; document windows stay.
  void RememberWindows();

  // A handler at the end of the chain that takes commands it does nothing
  // with: a command that reaches it over [first, last] and that ignores
  // names counts as unhandled.
  void WatchCatchAll(wxEvtHandler& handler, int first, int last, std::function<bool(int id)> ignores);

  // Names a command in a failure, after its id.
  std::function<std::string(int id)> describe;
  // Runs after each command sent.
  std::function<void()> afterEach;

  // The commands sent, in order.
  const std::vector<int>& Sent() const { return m_sent; }

 private:
  void OnCatchAll(wxCommandEvent& event);
  void CloseNewWindows();

  wxFrame& m_frame;
  wxEvtHandler* m_catchAll = nullptr;
  int m_catchFirst = 0;
  int m_catchLast = 0;
  std::function<bool(int)> m_ignores;
  bool m_reachedCatchAll = false;
  std::vector<int> m_sent;
  std::set<wxWindow*> m_windows;
};
