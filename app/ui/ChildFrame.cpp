#include "ChildFrame.h"

#include <wx/app.h>

#include "Menues.h"

CChildFrame::CChildFrame(wxDocument* doc, wxView* view, wxMDIParentFrame* parent)
    : wxDocMDIChildFrame(doc, view, parent, wxID_ANY, doc->GetUserReadableName()) {
  SetMenuBar(ErzeugeDokumentMenue());
  SetAcceleratorTable(ErzeugeTastenkuerzel());
  if (const wxIconBundle icons = LadeProgrammIcons(); !icons.IsEmpty()) SetIcons(icons);
  Bind(wxEVT_MENU_OPEN, &CChildFrame::OnMenuOpen, this);
}

CChildFrame* CChildFrame::Erzeuge(wxDocument* doc, wxView* view) {
  auto* parent = wxDynamicCast(wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr, wxMDIParentFrame);
  if (parent == nullptr) return nullptr;
  return new CChildFrame(doc, view, parent);
}

void CChildFrame::OnMenuOpen(wxMenuEvent& event) {
  AktualisiereLetzteDateien(GetMenuBar());
  event.Skip();
}
