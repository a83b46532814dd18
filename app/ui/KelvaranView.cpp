#include "KelvaranView.h"

#include <cmath>

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>

#include "ChildFrame.h"
#include "KelvaranDoc.h"
#include "WxReportSurface.h"

// The canvas of the view: paints the report and passes clicks on.
class CBerichtFenster : public wxScrolledCanvas {
 public:
  CBerichtFenster(wxWindow* parent, CKelvaranView* view)
      : wxScrolledCanvas(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL | wxFULL_REPAINT_ON_RESIZE),
        m_pView(view) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(*wxWHITE);
    Bind(wxEVT_PAINT, &CBerichtFenster::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CBerichtFenster::OnLeftDown, this);
    Bind(wxEVT_RIGHT_DOWN, &CBerichtFenster::OnRightDown, this);
    Bind(wxEVT_SIZE, &CBerichtFenster::OnSize, this);
  }
  ~CBerichtFenster() override {
    if (m_pView != nullptr) m_pView->FensterWeg();
  }

  void Trenne() { m_pView = nullptr; }

 private:
  void OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxRect update = GetUpdateRegion().GetBox();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(GetBackgroundColour()));
    dc.DrawRectangle(update);
    if (m_pView != nullptr && !update.IsEmpty()) m_pView->Zeichne(dc, update);
  }
  void OnLeftDown(wxMouseEvent& event) {
    if (m_pView != nullptr) m_pView->TrefferTest(event.GetPosition());
    event.Skip();
  }
  void OnRightDown(wxMouseEvent& event) {
    if (m_pView != nullptr) m_pView->OnRechteMaustaste(event.GetPosition());
    event.Skip();
  }
  void OnSize(wxSizeEvent& event) {
    event.Skip();
    Refresh();
  }

  CKelvaranView* m_pView;
};

wxIMPLEMENT_DYNAMIC_CLASS(CKelvaranView, wxView);

CKelvaranView::CKelvaranView() { BindeDruckBefehle(); }

CKelvaranView::~CKelvaranView() {
  SchliesseSeitenansicht();
  if (m_pFenster != nullptr) m_pFenster->Trenne();
}

bool CKelvaranView::OnCreate(wxDocument* doc, long flags) {
  if (!wxView::OnCreate(doc, flags)) return false;
  CChildFrame* rahmen = CChildFrame::Erzeuge(doc, this);
  if (rahmen == nullptr) return false;
  ErstelleFenster(rahmen);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_pFenster, 1, wxEXPAND);
  rahmen->SetSizer(sizer);
  OnInitialUpdate();
  rahmen->Show();
  Activate(true);
  return true;
}

void CKelvaranView::ErstelleFenster(wxWindow* parent) {
  m_pFenster = new CBerichtFenster(parent, this);
  wxClientDC dc(m_pFenster);
  const int ppi = dc.GetPPI().y;
  if (ppi > 0) m_dSkala = ppi / 100.0;
}

void CKelvaranView::OnInitialUpdate() {
  if (!m_pObjekte) m_pObjekte = std::make_unique<CWxReportObjects>();
}

CKelvaranDoc* CKelvaranView::GetKelvaranDoc() const { return wxDynamicCast(GetDocument(), CKelvaranDoc); }

wxScrolledCanvas* CKelvaranView::GetFenster() const { return m_pFenster; }

int CKelvaranView::GetKopfHoehe(const CKelvaranDoc& doc) { return CPlanBericht::GetKopfHoehe(doc.GetDaten()); }

void CKelvaranView::OnUpdate(wxView*, wxObject*) {
  OnInitialUpdate();
  CKelvaranDoc* doc = GetKelvaranDoc();
  if (doc == nullptr) return;
  m_bericht.BegrenzeAuswahl(doc->GetDaten());
  if (m_pFenster == nullptr) return;
  const CBerichtGroesse groesse = CPlanBericht::GetGroesse(doc->GetDaten());
  const int rate = std::max(1, static_cast<int>(std::lround(10 * m_dSkala)));
  m_pFenster->SetScrollRate(rate, rate);
  m_pFenster->SetVirtualSize(static_cast<int>(std::lround(groesse.breite * m_dSkala)),
                             static_cast<int>(std::lround(groesse.hoehe * m_dSkala)));
  m_pFenster->Refresh(true);
}

wxPoint CKelvaranView::Ursprung() const {
  return m_pFenster != nullptr ? m_pFenster->CalcScrolledPosition(wxPoint(0, 0)) : wxPoint(0, 0);
}

void CKelvaranView::Zeichne(wxDC& dc, const wxRect& update) {
  CKelvaranDoc* doc = GetKelvaranDoc();
  if (doc == nullptr) return;
  OnInitialUpdate();
  const wxFont standard = m_pFenster != nullptr ? m_pFenster->GetFont() : *wxNORMAL_FONT;
  CWxReportSurface flaeche(dc, *m_pObjekte, m_dSkala, Ursprung(), update, false, standard);
  m_bericht.ZeichneDokument(flaeche, doc->GetDaten());
}

void CKelvaranView::OnDraw(wxDC* dc) {
  if (dc != nullptr) Zeichne(*dc, wxRect(wxPoint(0, 0), dc->GetSize()));
}

bool CKelvaranView::OnClose(bool deleteWindow) {
  if (!wxView::OnClose(deleteWindow)) return false;
  SchliesseSeitenansicht();
  Activate(false);
  if (deleteWindow && GetFrame() != nullptr) {
    if (m_pFenster != nullptr) m_pFenster->Trenne();
    m_pFenster = nullptr;
    GetFrame()->Destroy();
    SetFrame(nullptr);
  }
  return true;
}

void CKelvaranView::NeuZeichnen() {
  if (m_pFenster == nullptr) return;
  m_pFenster->Refresh(true);
  m_pFenster->Update();
}

void CKelvaranView::TrefferTest(const wxPoint& punkt) {
  CKelvaranDoc* doc = GetKelvaranDoc();
  if (doc != nullptr && m_bericht.TrefferTest(doc->GetDaten(), {punkt.x, punkt.y})) NeuZeichnen();
}

void CKelvaranView::LoescheAuswahl(bool neuZeichnen) {
  m_bericht.LoescheAuswahl();
  if (neuZeichnen) NeuZeichnen();
}

void CKelvaranView::WaehleJahresTag(int tag, int gruppe) {
  CKelvaranDoc* doc = GetKelvaranDoc();
  if (doc == nullptr || !doc->GetDaten().HatJahresplan()) return;
  m_bericht.WaehleJahresTag(doc->GetDaten(), tag, gruppe);
  NeuZeichnen();
}
