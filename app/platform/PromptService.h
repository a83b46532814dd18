// Message boxes and file dialogs as the program's logic asks for them. The
// application installs the window implementation at start-up, tests a
// scripted one; model code reaches it through Prompt().
#pragma once

#include <filesystem>
#include <string>

enum class PromptIcon { None, Stop, Question, Exclamation, Information };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No };

struct CFileDialogRequest {
  bool save = false;             // save dialog, else open dialog
  std::string defaultExtension;  // without the dot, e.g. "TNK"
  std::string fileName;          // preset file name, may be empty
  // Windows-1252 pairs of description and pattern, separated and ended by
  // '|', e.g. "Turnora-Kriterien-Datei (*.TNK)|*.TNK|Alle Dateien (*.*)|*.*||".
  std::string filter;
  bool overwritePrompt = false;  // save: ask before replacing a file
};

class CPromptService {
 public:
  virtual ~CPromptService() = default;

  // German text (Windows-1252), caption "Turnora".
  virtual PromptAnswer MessageBox(const std::string& text, PromptButtons buttons, PromptIcon icon) = 0;
  // The same with its own caption in place of "Turnora"; a service that
  // shows no captions shows the box as above.
  virtual PromptAnswer MessageBoxWithCaption(const std::string& caption, const std::string& text, PromptButtons buttons,
                                             PromptIcon icon) {
    (void)caption;
    return MessageBox(text, buttons, icon);
  }

  // True with the chosen path when the user confirmed the dialog.
  virtual bool FileDialog(const CFileDialogRequest& request, std::filesystem::path& chosen) = 0;
};

// The installed service; throws std::logic_error when none is installed.
CPromptService& Prompt();
// Installs a service (not owned); null removes it. Returns the previous one.
CPromptService* SetPromptService(CPromptService* service);

// Installs a service for its lifetime and puts the previous one back.
class CPromptServiceScope {
 public:
  explicit CPromptServiceScope(CPromptService& service) : m_previous(SetPromptService(&service)) {}
  ~CPromptServiceScope() { SetPromptService(m_previous); }
  CPromptServiceScope(const CPromptServiceScope&) = delete;
  CPromptServiceScope& operator=(const CPromptServiceScope&) = delete;

 private:
  CPromptService* m_previous;
};
