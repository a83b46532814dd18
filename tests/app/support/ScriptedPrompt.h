// A prompt service for tests: returns queued answers in order, records every
// message box and file dialog, and fails the running test on a prompt that
// nothing was queued for, or on answers left over at the end.
#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "PromptService.h"

struct CPromptRecord {
  std::string text;  // Windows-1252
  PromptButtons buttons;
  PromptIcon icon;
};

class CScriptedPrompt : public CPromptService {
 public:
  CScriptedPrompt();
  ~CScriptedPrompt() override;
  CScriptedPrompt(const CScriptedPrompt&) = delete;
  CScriptedPrompt& operator=(const CScriptedPrompt&) = delete;

  void QueueAnswer(PromptAnswer answer) { m_answers.push_back(answer); }
  // A confirmed file dialog with that path, or a cancelled one (nullopt).
  void QueueFile(std::optional<std::filesystem::path> path) { m_files.push_back(std::move(path)); }

  const std::vector<CPromptRecord>& GetMessages() const { return m_messages; }
  const std::vector<CFileDialogRequest>& GetFileRequests() const { return m_fileRequests; }
  // The last message box's text as UTF-8, for readable assertions.
  std::string GetLastTextUtf8() const;

  PromptAnswer MessageBox(const std::string& text, PromptButtons buttons, PromptIcon icon) override;
  bool FileDialog(const CFileDialogRequest& request, std::filesystem::path& chosen) override;

 private:
  std::deque<PromptAnswer> m_answers;
  std::deque<std::optional<std::filesystem::path>> m_files;
  std::vector<CPromptRecord> m_messages;
  std::vector<CFileDialogRequest> m_fileRequests;
  CPromptServiceScope m_scope;
};
