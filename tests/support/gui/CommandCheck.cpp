#include "CommandCheck.h"

#include <utility>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/event.h>
#include <wx/mdi.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

namespace {

// Whether the command is enabled, as the update handlers along the
// target's chain say, else as given.
bool Enabled(wxWindow& target, int id, bool enabled) {
  wxUpdateUIEvent event(id);
  event.SetEventObject(&target);
  target.ProcessWindowEvent(event);
  // An update handler that never calls Enable leaves GetSetEnabled false; then the state read from
  // the menu or tool bar counts.
  return event.GetSetEnabled() ? event.GetEnabled() : enabled;
}

void Collect(wxMenu& menu, std::vector<std::pair<int, bool>>& ids) {
  for (wxMenuItem* item : menu.GetMenuItems()) {
    if (item->GetSubMenu() != nullptr) {
      Collect(*item->GetSubMenu(), ids);
    } else if (!item->IsSeparator()) {
      ids.emplace_back(item->GetId(), item->IsEnabled());
    }
  }
}

}  // namespace

CCommandCheck::CCommandCheck(wxFrame& frame) : m_frame(frame) {}

CCommandCheck::~CCommandCheck() {
  // The handler keeps a raw pointer to this object, so it must be unbound here, with the same
  // range as in Bind, and the handler must still exist.
  if (m_catchAll != nullptr) {
    m_catchAll->Unbind(wxEVT_MENU, &CCommandCheck::OnCatchAll, this, m_catchFirst, m_catchLast);
  }
}

void CCommandCheck::WatchCatchAll(wxEvtHandler& handler, int first, int last, std::function<bool(int)> ignores) {
  m_catchAll = &handler;
  m_catchFirst = first;
  m_catchLast = last;
  m_ignores = std::move(ignores);
  handler.Bind(wxEVT_MENU, &CCommandCheck::OnCatchAll, this, first, last);
}

void CCommandCheck::OnCatchAll(wxCommandEvent& event) {
  m_reachedCatchAll = true;
  // Skip passes the event on, so watching does not take the command from the handlers that follow.
  event.Skip();
}

void CCommandCheck::CheckMenuBar(wxMenuBar& bar, const std::set<int>& skip) {
  // The list is complete before the first command runs, so a command that changes the menus does
  // not disturb the walk.
  std::vector<std::pair<int, bool>> ids;
  for (size_t i = 0; i < bar.GetMenuCount(); ++i) Collect(*bar.GetMenu(i), ids);
  for (const auto& [id, enabled] : ids) {
    if (skip.count(id) == 0) Check(id, enabled, nullptr);
  }
}

void CCommandCheck::CheckToolBar(const std::set<int>& skip) {
  wxToolBar* bar = m_frame.GetToolBar();
  ASSERT_NE(bar, nullptr) << "the frame has no tool bar";
  for (size_t i = 0; i < bar->GetToolsCount(); ++i) {
    const wxToolBarToolBase* tool = bar->GetToolByPos(static_cast<int>(i));
    if (tool->IsSeparator() || skip.count(tool->GetId()) != 0) continue;
    Check(tool->GetId(), bar->GetToolEnabled(tool->GetId()), &m_frame);
  }
}

void CCommandCheck::Check(int id, bool enabled, wxWindow* target) {
  if (target == nullptr) {
    if (auto* mdi = dynamic_cast<wxMDIParentFrame*>(&m_frame)) target = mdi->GetActiveChild();
    if (target == nullptr) target = &m_frame;
  }
  if (!Enabled(*target, id, enabled)) return;
  m_sent.push_back(id);
  m_reachedCatchAll = false;
  wxCommandEvent event(wxEVT_MENU, id);
  event.SetEventObject(target);
  const bool processed = target->ProcessWindowEvent(event);
  // Reaching the catch-all is no failure by itself: it may do real work for this id, and only
  // ignores can tell.
  const bool caught = m_reachedCatchAll && m_ignores && m_ignores(id);
  EXPECT_TRUE(processed && !caught) << "command " << id << (describe ? " (" + describe(id) + ")" : std::string())
                                    << " is enabled but nothing handles it";
  CloseNewWindows();
  if (afterEach) afterEach();
}

void CCommandCheck::RememberWindows() {
  m_windows.clear();
  for (wxWindow* w : wxTopLevelWindows) m_windows.insert(w);
}

void CCommandCheck::CloseNewWindows() {
  wxTheApp->Yield(true);
  // Closing changes wxTopLevelWindows, so the windows are gathered first and closed in a second
  // loop.
  std::vector<wxWindow*> opened;
  for (wxWindow* w : wxTopLevelWindows) {
    if (m_windows.count(w) == 0 && dynamic_cast<wxMDIChildFrame*>(w) == nullptr) opened.push_back(w);
  }
  for (wxWindow* w : opened) w->Close(true);
  wxTheApp->Yield(true);
}
