#include "ChildFrame.h"

#include <wx/app.h>

#include "GtkFenster.h"
#include "Menues.h"

CChildFrame::CChildFrame(wxDocument* doc, wxView* view, wxMDIParentFrame* parent)
    : wxDocMDIChildFrame(doc, view, parent, wxID_ANY, Titel(*doc)) {
  SetMenuBar(ErzeugeDokumentMenue());
  AktualisiereLetzteDateien(GetMenuBar());
  SetAcceleratorTable(ErzeugeTastenkuerzel());
  if (const wxIconBundle icons = LadeProgrammIcons(); !icons.IsEmpty()) SetIcons(icons);
  // Before the document frame's own close handling, which closes the document.
  Bind(wxEVT_CLOSE_WINDOW, &CChildFrame::OnClose, this);
  // The tab's close control closes this window as Ctrl+F4 does.
  m_schliessKnopf = CGtkReiter::Erzeuge(*this, GetTitle(), [this] {
    CallAfter([this] {
      if (!IsBeingDeleted()) Close();
    });
  });
}

void CChildFrame::SetTitle(const wxString& title) {
  if (!m_schliessKnopf) {
    wxDocMDIChildFrame::SetTitle(title);
  } else if (title != m_title) {
    // wx would put a plain label in place of the tab with its close control.
    m_title = title;
    CGtkReiter::SetzeText(*this, title);
  }
}

CChildFrame* CChildFrame::Erzeuge(wxDocument* doc, wxView* view) {
  auto* parent = wxDynamicCast(wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr, wxMDIParentFrame);
  if (parent == nullptr) return nullptr;
  return new CChildFrame(doc, view, parent);
}

wxString CChildFrame::Titel(const wxDocument& doc) {
  wxString titel = doc.GetUserReadableName();
  if (doc.IsModified()) titel += "*";
  return titel;
}

void CChildFrame::OnClose(wxCloseEvent& event) {
  wxView* view = m_childView;
  if (m_childDocument != nullptr && view != nullptr && m_childDocument->GetViewsVector().size() > 1) {
    // Another window still shows the document: only this window and its
    // view go, without a question.
    view->Activate(false);
    view->SetDocChildFrame(nullptr);
    m_childView = nullptr;
    delete view;
  }
  event.Skip();
}
