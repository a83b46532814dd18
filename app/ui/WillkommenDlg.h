// Dialog "Willkommen bei Turnora": the welcome page Lumbrix.html beside the
// program, with a box to stop showing it at start-up.
#pragma once

#include <filesystem>

#include <wx/dialog.h>

class wxCheckBox;
class wxHtmlLinkEvent;
class wxHtmlWindow;

class CWillkommenDlg : public wxDialog {
 public:
  enum { IDC_NICHT_MEHR = 1238, IDC_BROWSER = 1252 };

  // ordner: where the page lies (the program's folder); empty shows nothing.
  explicit CWillkommenDlg(wxWindow* parent, const std::filesystem::path& ordner);

  // The first time: laid out at its size before it goes on the screen.
  bool Show(bool show = true) override;

  void SetNichtMehrAnzeigen(bool wert);
  bool GetNichtMehrAnzeigen() const;

  // The page shown, empty when none was loaded.
  const std::filesystem::path& GetSeite() const { return m_seite; }
  wxHtmlWindow* GetBrowser() const { return m_browser; }

 private:
  void OnLink(wxHtmlLinkEvent& event);

  wxHtmlWindow* m_browser;
  wxCheckBox* m_nichtMehr;
  std::filesystem::path m_seite;
};
