/*
 * Turns the Windows-1252 text into a wxString and blocks in a modal box until the user closes it.
 */
#include "WxLauncherPromptService.h"

#include <wx/msgdlg.h>
#include <wx/strconv.h>

void CWxLauncherPromptService::MessageBox(const std::string& text) {
  const wxString message(text.c_str(), wxCSConv(wxFONTENCODING_CP1252));
  wxMessageDialog dialog(nullptr, message, "Turnora", wxOK | wxICON_EXCLAMATION);
  dialog.SetOKLabel("OK");
  dialog.ShowModal();
}
