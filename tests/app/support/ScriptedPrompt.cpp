/*
 * Each prompt is recorded first and then takes the oldest queued answer. With an empty queue it
 * fails the running test, yet still returns Ok, No or Cancel to suit the buttons, or false for a
 * file dialog, so the calling code can go on. Leftover answers are counted in the destructor,
 * where a non-fatal check reports them.
 */
#include "ScriptedPrompt.h"

#include <gtest/gtest.h>

#include "Cp1252.h"

CScriptedPrompt::CScriptedPrompt() : m_scope(*this) {}

CScriptedPrompt::~CScriptedPrompt() {
  EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " queued message-box answers were not asked for";
  EXPECT_TRUE(m_files.empty()) << m_files.size() << " queued file-dialog answers were not asked for";
}

std::string CScriptedPrompt::GetLastTextUtf8() const {
  return m_messages.empty() ? std::string() : Cp1252ToUtf8(m_messages.back().text);
}

PromptAnswer CScriptedPrompt::MessageBox(const std::string& text, PromptButtons buttons, PromptIcon icon) {
  m_messages.push_back({text, buttons, icon});
  if (m_answers.empty()) {
    ADD_FAILURE() << "unexpected message box: " << Cp1252ToUtf8(text);
    return buttons == PromptButtons::Ok      ? PromptAnswer::Ok
           : buttons == PromptButtons::YesNo ? PromptAnswer::No
                                             : PromptAnswer::Cancel;
  }
  const PromptAnswer answer = m_answers.front();
  m_answers.pop_front();
  return answer;
}

bool CScriptedPrompt::FileDialog(const CFileDialogRequest& request, std::filesystem::path& chosen) {
  m_fileRequests.push_back(request);
  if (m_files.empty()) {
    ADD_FAILURE() << "unexpected file dialog: " << Cp1252ToUtf8(request.filter);
    return false;
  }
  auto answer = std::move(m_files.front());
  m_files.pop_front();
  // A queued nullopt is used up like a path, but chosen keeps its old value.
  if (!answer) return false;
  chosen = *answer;
  return true;
}
