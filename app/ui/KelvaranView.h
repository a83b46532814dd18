// The plan view of a document: for now an empty canvas in its own document
// window.
#pragma once

#include <wx/docview.h>

class wxWindow;

class CKelvaranView : public wxView {
 public:
  bool OnCreate(wxDocument* doc, long flags) override;
  void OnDraw(wxDC* dc) override;
  bool OnClose(bool deleteWindow) override;

  wxWindow* GetCanvas() const { return m_canvas; }

 private:
  wxWindow* m_canvas = nullptr;

  wxDECLARE_DYNAMIC_CLASS(CKelvaranView);
};
