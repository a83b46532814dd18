// The window of one document view: menu 129 with its accelerators, a tab
// with a close control. A document may have several; closing one that is not
// the document's last leaves the document as it is, closing its last closes
// the document (asking to save it when it is modified).
#pragma once

#include <wx/docmdi.h>

class CChildFrame : public wxDocMDIChildFrame {
 public:
  CChildFrame(wxDocument* doc, wxView* view, wxMDIParentFrame* parent);

  // The frame for a new view inside the application's main frame; null
  // when there is no main frame.
  static CChildFrame* Erzeuge(wxDocument* doc, wxView* view);

  // The tab's text: the document's name, with "*" while it is modified.
  static wxString Titel(const wxDocument& doc);

  // The tab's text.
  void SetTitle(const wxString& title) override;

 private:
  void OnClose(wxCloseEvent& event);

  bool m_schliessKnopf = false;  // the tab has its close control
};
