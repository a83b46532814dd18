// The prompt service on wx: German message boxes with the caption "Turnora"
// and German button labels, and the toolkit's file dialogs.
#pragma once

#include <functional>

#include "PromptService.h"

class wxWindow;

class CWxPromptService : public CPromptService {
 public:
  // parent gives the window the dialogs belong to; without it, the
  // application's top window.
  explicit CWxPromptService(std::function<wxWindow*()> parent = {});

  PromptAnswer MessageBox(const std::string& text, PromptButtons buttons, PromptIcon icon) override;
  PromptAnswer MessageBoxWithCaption(const std::string& caption, const std::string& text, PromptButtons buttons,
                                     PromptIcon icon) override;
  bool FileDialog(const CFileDialogRequest& request, std::filesystem::path& chosen) override;

  // "A|*.a|B|*.b||" as wx wants it: "A|*.a|B|*.b".
  static std::string ToWxWildcard(const std::string& filter);

 private:
  wxWindow* Parent() const;

  std::function<wxWindow*()> m_parent;
};
