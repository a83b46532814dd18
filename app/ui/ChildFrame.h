// The window of one document view: menu 129 with its accelerators.
#pragma once

#include <wx/docmdi.h>

class CChildFrame : public wxDocMDIChildFrame {
 public:
  CChildFrame(wxDocument* doc, wxView* view, wxMDIParentFrame* parent);

  // The frame for a new view inside the application's main frame; null
  // when there is no main frame.
  static CChildFrame* Erzeuge(wxDocument* doc, wxView* view);

 private:
  void OnMenuOpen(wxMenuEvent& event);
};
