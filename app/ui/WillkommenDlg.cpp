#include "WillkommenDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/html/htmlwin.h>
#include <wx/sizer.h>
#include <wx/utils.h>

namespace {

// Pages of our own stay in the window; anything else opens in the browser.
bool IstExtern(const wxString& href) {
  return href.StartsWith("http:") || href.StartsWith("https:") || href.StartsWith("mailto:");
}

wxString FehlerSeite(const std::filesystem::path& seite) {
  wxString html = "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></head><body>";
  html += wxString::FromUTF8("<h3>Die Seite kann nicht angezeigt werden.</h3><p>Die Datei „");
  html += wxString(seite.string());
  html += wxString::FromUTF8("“ wurde nicht gefunden.</p></body></html>");
  return html;
}

}  // namespace

CWillkommenDlg::CWillkommenDlg(wxWindow* parent, const std::filesystem::path& ordner)
    : wxDialog(parent, wxID_ANY, "Willkommen bei Turnora") {
  auto* haupt = new wxBoxSizer(wxVERTICAL);
  auto* oben = new wxBoxSizer(wxHORIZONTAL);
  m_browser = new wxHtmlWindow(this, IDC_BROWSER, wxDefaultPosition, ConvertDialogToPixels(wxSize(404, 199)),
                               wxHW_SCROLLBAR_AUTO | wxBORDER_SUNKEN);
  oben->Add(m_browser, 1, wxEXPAND | wxALL, 7);
  auto* ok = new wxButton(this, wxID_OK, "OK");
  ok->SetDefault();
  oben->Add(ok, 0, wxTOP | wxRIGHT, 7);
  haupt->Add(oben, 1, wxEXPAND);
  m_nichtMehr = new wxCheckBox(this, IDC_NICHT_MEHR,
                               wxString::FromUTF8("Diesen Dialog in Zukunft bei Programmstart nicht mehr anzeigen"));
  haupt->Add(m_nichtMehr, 0, wxLEFT | wxRIGHT | wxBOTTOM, 7);
  SetSizerAndFit(haupt);
  CentreOnScreen();

  m_browser->Bind(wxEVT_HTML_LINK_CLICKED, &CWillkommenDlg::OnLink, this);
  if (!ordner.empty()) {
    const std::filesystem::path seite = ordner / "Lumbrix.html";
    if (m_browser->LoadFile(wxFileName(seite.string()))) {
      m_seite = seite;
    } else {
      m_browser->SetPage(FehlerSeite(seite));
    }
  }
  ok->SetFocus();
}

void CWillkommenDlg::SetNichtMehrAnzeigen(bool wert) { m_nichtMehr->SetValue(wert); }
bool CWillkommenDlg::GetNichtMehrAnzeigen() const { return m_nichtMehr->GetValue(); }

void CWillkommenDlg::OnLink(wxHtmlLinkEvent& event) {
  const wxString href = event.GetLinkInfo().GetHref();
  if (IstExtern(href)) {
    wxLaunchDefaultBrowser(href);
  } else {
    event.Skip();
  }
}
