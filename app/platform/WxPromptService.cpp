/*
 * Shows modal message boxes and file dialogs through wx and turns their results into the prompt
 * service's answers. Both message box calls end in the one with a caption, which builds the wx
 * style from buttons and icon, labels the buttons and translates the id that comes back. Request
 * texts stay Windows-1252 until they are handed to wx, and the parent window is looked up anew for
 * each dialog.
 */
#include "WxPromptService.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include "WxText.h"

CWxPromptService::CWxPromptService(std::function<wxWindow*()> parent) : m_parent(std::move(parent)) {}

wxWindow* CWxPromptService::Parent() const {
  // A given function decides alone: if it returns null, the top window is not tried instead.
  if (m_parent) return m_parent();
  return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

PromptAnswer CWxPromptService::MessageBox(const std::string& text, PromptButtons buttons, PromptIcon icon) {
  return MessageBoxWithCaption("Turnora", text, buttons, icon);
}

PromptAnswer CWxPromptService::MessageBoxWithCaption(const std::string& caption, const std::string& text,
                                                     PromptButtons buttons, PromptIcon icon) {
  long style = 0;
  switch (buttons) {
    case PromptButtons::Ok:
      style = wxOK;
      break;
    case PromptButtons::OkCancel:
      style = wxOK | wxCANCEL;
      break;
    case PromptButtons::YesNo:
      style = wxYES_NO;
      break;
    case PromptButtons::YesNoCancel:
      style = wxYES_NO | wxCANCEL;
      break;
  }
  switch (icon) {
    case PromptIcon::None:
      style |= wxICON_NONE;
      break;
    case PromptIcon::Stop:
      style |= wxICON_ERROR;
      break;
    case PromptIcon::Question:
      style |= wxICON_QUESTION;
      break;
    case PromptIcon::Exclamation:
      style |= wxICON_EXCLAMATION;
      break;
    case PromptIcon::Information:
      style |= wxICON_INFORMATION;
      break;
  }
  wxMessageDialog dialog(Parent(), FromCp1252(text), FromCp1252(caption), style);
  // The labels are set here so that the buttons read German without the toolkit's catalog.
  switch (buttons) {
    case PromptButtons::Ok:
      dialog.SetOKLabel("OK");
      break;
    case PromptButtons::OkCancel:
      dialog.SetOKCancelLabels("OK", "Abbrechen");
      break;
    case PromptButtons::YesNo:
      dialog.SetYesNoLabels("&Ja", "&Nein");
      break;
    case PromptButtons::YesNoCancel:
      dialog.SetYesNoCancelLabels("&Ja", "&Nein", "Abbrechen");
      break;
  }
  switch (dialog.ShowModal()) {
    case wxID_YES:
      return PromptAnswer::Yes;
    case wxID_NO:
      return PromptAnswer::No;
    case wxID_OK:
      return PromptAnswer::Ok;
    // wxID_CANCEL lands here too and becomes Cancel through the fallback below, as both button
    // sets with a cancel button end there.
    default:
      break;
  }
  // A closed box counts as its way out.
  return buttons == PromptButtons::Ok      ? PromptAnswer::Ok
         : buttons == PromptButtons::YesNo ? PromptAnswer::No
                                           : PromptAnswer::Cancel;
}

std::string CWxPromptService::ToWxWildcard(const std::string& filter) {
  std::string out = filter;
  while (!out.empty() && out.back() == '|') out.pop_back();
  return out;
}

bool CWxPromptService::FileDialog(const CFileDialogRequest& request, std::filesystem::path& chosen) {
  long style = request.save ? wxFD_SAVE : wxFD_OPEN;
  if (request.save && request.overwritePrompt) style |= wxFD_OVERWRITE_PROMPT;
  // These titles are literals in UTF-8, unlike the request's Windows-1252 texts, hence the
  // different conversion.
  const wxString title = wxString::FromUTF8(request.save ? "Speichern unter" : "Öffnen");
  wxFileDialog dialog(Parent(), title, wxString(), FromCp1252(request.fileName),
                      FromCp1252(ToWxWildcard(request.filter)), style);
  // On cancel, chosen keeps the value the caller gave it.
  if (dialog.ShowModal() != wxID_OK) return false;
  wxFileName name(dialog.GetPath());
  // A typed extension is kept: with "TNK" as default, "plan" becomes "plan.TNK" but "plan.txt"
  // stays. SetExt puts in the dot itself.
  if (request.save && name.GetExt().empty() && !request.defaultExtension.empty()) {
    name.SetExt(FromCp1252(request.defaultExtension));
  }
  // fn_str gives the name in the encoding used for file names, not in Windows-1252.
  chosen = std::filesystem::path(std::string(name.GetFullPath().fn_str()));
  return true;
}
