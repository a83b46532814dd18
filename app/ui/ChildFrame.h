// The window of one document view: menu 129 with its accelerators. A
// document may have several; closing one that is not the document's last
// leaves the document as it is.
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

 private:
  void OnClose(wxCloseEvent& event);
};
