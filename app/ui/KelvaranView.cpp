#include "KelvaranView.h"

#include <wx/scrolwin.h>
#include <wx/sizer.h>

#include "ChildFrame.h"

wxIMPLEMENT_DYNAMIC_CLASS(CKelvaranView, wxView);

bool CKelvaranView::OnCreate(wxDocument* doc, long flags) {
  if (!wxView::OnCreate(doc, flags)) return false;
  CChildFrame* frame = CChildFrame::Erzeuge(doc, this);
  if (frame == nullptr) return false;
  m_canvas = new wxScrolledWindow(frame, wxID_ANY);
  m_canvas->SetBackgroundColour(*wxWHITE);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_canvas, 1, wxEXPAND);
  frame->SetSizer(sizer);
  frame->Show();
  Activate(true);
  return true;
}

void CKelvaranView::OnDraw(wxDC*) {}

bool CKelvaranView::OnClose(bool deleteWindow) {
  if (!wxView::OnClose(deleteWindow)) return false;
  Activate(false);
  if (deleteWindow && GetFrame() != nullptr) {
    GetFrame()->Destroy();
    SetFrame(nullptr);
  }
  return true;
}
