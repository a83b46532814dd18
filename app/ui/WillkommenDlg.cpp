/*
 * Shows an HTML page from disk in a dialog, with a built-in error page when it cannot be loaded,
 * and decides where link clicks lead. The constructor lays out the controls, binds the link
 * handler and then loads. m_seite is set only after a successful load, so it stays empty while the
 * error page or nothing is shown.
 */
#include "WillkommenDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/html/htmlwin.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include "DialogBausteine.h"
#include "GtkFenster.h"

namespace {

// Pages of our own stay in the window; anything else opens in the browser.
bool IstExtern(const wxString& href) {
  return href.StartsWith("http:") || href.StartsWith("https:") || href.StartsWith("mailto:");
}

wxString FehlerSeite(const std::filesystem::path& seite) {
  // The literals with German quotation marks go through FromUTF8, since a plain char* conversion
  // would depend on the locale's encoding.
  wxString html = "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></head><body>";
  html += wxString::FromUTF8("<h3>Die Seite kann nicht angezeigt werden.</h3><p>Die Datei „");
  html += wxString(seite.string());
  html += wxString::FromUTF8("“ wurde nicht gefunden.</p></body></html>");
  return html;
}

}  // namespace

CWillkommenDlg::CWillkommenDlg(wxWindow* parent, const std::filesystem::path& ordner)
    : wxDialog(parent, wxID_ANY, "Willkommen bei Turnora") {
  m_browser = new wxHtmlWindow(this, IDC_BROWSER, wxDefaultPosition, ConvertDialogToPixels(wxSize(404, 199)),
                               wxHW_SCROLLBAR_AUTO | wxBORDER_SUNKEN);
  wxButton* ok = nullptr;
  wxSizer* haupt = ErzeugeStartDialogLayout(this, m_browser, IDC_NICHT_MEHR, ok, m_nichtMehr);
  SetSizerAndFit(haupt);
  CentreOnScreen();

  m_browser->Bind(wxEVT_HTML_LINK_CLICKED, &CWillkommenDlg::OnLink, this);
  if (!ordner.empty()) {
    const std::filesystem::path seite = ordner / "Lumbrix.html";
    // A page that cannot be read says so on the page; wx would add a log
    // message box of its own, in English.
    bool geladen = false;
    // A missing file goes straight to the error page. wxLogNull mutes the log only until this
    // block ends.
    if (wxFileName::FileExists(seite.string())) {
      wxLogNull still;
      geladen = m_browser->LoadFile(wxFileName(seite.string()));
    }
    if (geladen) {
      m_seite = seite;
    } else {
      m_browser->SetPage(FehlerSeite(seite));
    }
  }
  ok->SetFocus();
}

bool CWillkommenDlg::Show(bool show) {
  if (show) GibErsteGroesse(*this);
  return wxDialog::Show(show);
}

void CWillkommenDlg::SetNichtMehrAnzeigen(bool wert) { m_nichtMehr->SetValue(wert); }
bool CWillkommenDlg::GetNichtMehrAnzeigen() const { return m_nichtMehr->GetValue(); }

void CWillkommenDlg::OnLink(wxHtmlLinkEvent& event) {
  const wxString href = event.GetLinkInfo().GetHref();
  if (IstExtern(href)) {
    wxLaunchDefaultBrowser(href);
  } else {
    // Skipping leaves the link to wxHtmlWindow, which loads the target itself. m_seite goes on
    // naming the start page.
    event.Skip();
  }
}
