#include "KelvaranView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <utility>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>

#include "BerichtStil.h"
#include "ChildFrame.h"
#include "KelvaranDoc.h"
#include "WxReportSurface.h"

// The canvas's visible area as last drawn, kept between paints. Its rows
// form a ring: a vertical scroll turns the ring and draws only the rows it
// uncovers; a change draws only the rectangles it invalidated.
class CBerichtPuffer {
 public:
  // Draws the report with its origin at the device point given, within
  // the rectangle of the context (clipped to it).
  using Zeichner = std::function<void(wxDC&, const wxRect&, const wxPoint&)>;

  // Everything is drawn anew.
  void Verwirf() {
    m_gueltig = false;
    m_offen.clear();
  }
  // This client rectangle, at the scroll origin given, is drawn anew.
  void Verwirf(const wxRect& bereich, const wxPoint& ursprung) {
    if (m_gueltig) m_offen.push_back(Verschoben(bereich, -ursprung));
  }

  // Brings the kept area to the client size and the scroll origin given
  // (the device point of the report's origin), drawing what is missing.
  void Aktualisiere(const wxSize& groesse, const wxPoint& ursprung, const Zeichner& zeichne) {
    const wxRect alles(wxPoint(0, 0), groesse);
    std::vector<wxRect> bereiche;
    const int weg = ursprung.y - m_ursprung.y;
    if (!m_gueltig || !m_bild.IsOk() || m_bild.GetSize() != groesse || ursprung.x != m_ursprung.x ||
        std::abs(weg) >= groesse.y) {
      if (!m_bild.IsOk() || m_bild.GetSize() != groesse) m_bild = wxBitmap(groesse.x, groesse.y, 24);
      m_ring = 0;
      bereiche.push_back(alles);
    } else {
      // The report moved weg pixels down: the ring turns back by as many
      // rows, the rows uncovered are drawn.
      m_ring = ((m_ring - weg) % groesse.y + groesse.y) % groesse.y;
      if (weg > 0) bereiche.emplace_back(0, 0, groesse.x, weg);
      if (weg < 0) bereiche.emplace_back(0, groesse.y + weg, groesse.x, -weg);
      for (const wxRect& r : m_offen) bereiche.push_back(Verschoben(r, ursprung).Intersect(alles));
    }
    m_offen.clear();
    m_ursprung = ursprung;
    m_gueltig = true;
    if (bereiche.empty()) return;
    wxMemoryDC dc(m_bild);
    for (const wxRect& r : bereiche) {
      if (r.IsEmpty()) continue;
      // Client rows r.y .. lie in the ring from row (r.y + ring) on, up to
      // its end and from its start again.
      const int erste = (r.y + m_ring) % groesse.y;
      const int bisEnde = std::min(r.height, groesse.y - erste);
      Zeichne(dc, wxRect(r.x, erste, r.width, bisEnde), ursprung.y + erste - r.y, ursprung.x, zeichne);
      if (bisEnde < r.height)
        Zeichne(dc, wxRect(r.x, 0, r.width, r.height - bisEnde), ursprung.y + erste - r.y - groesse.y, ursprung.x,
                zeichne);
    }
  }

  // The kept area onto the client area of dc.
  void Male(wxDC& dc) const {
    if (!m_bild.IsOk()) return;
    wxMemoryDC quelle;
    quelle.SelectObjectAsSource(m_bild);
    const int b = m_bild.GetWidth(), h = m_bild.GetHeight();
    dc.Blit(0, 0, b, h - m_ring, &quelle, 0, m_ring);
    if (m_ring > 0) dc.Blit(0, h - m_ring, b, m_ring, &quelle, 0, 0);
  }

 private:
  static wxRect Verschoben(wxRect r, const wxPoint& um) {
    r.Offset(um);
    return r;
  }
  static void Zeichne(wxDC& dc, const wxRect& r, int ursprungY, int ursprungX, const Zeichner& zeichne) {
    dc.SetClippingRegion(r);
    zeichne(dc, r, wxPoint(ursprungX, ursprungY));
    dc.DestroyClippingRegion();
  }

  wxBitmap m_bild;
  // The row of m_bild that shows the client area's top row.
  int m_ring = 0;
  wxPoint m_ursprung;
  bool m_gueltig = false;
  // Invalidated rectangles in device units of the report (scroll origin 0).
  std::vector<wxRect> m_offen;
};

// The canvas of the view: paints the report and passes clicks on.
class CBerichtFenster : public wxScrolledCanvas {
 public:
  // The smallest size GTK lays the canvas and its scroll bars out at.
  static constexpr int kKleinste = 100;

  CBerichtFenster(wxWindow* parent, CKelvaranView* view)
      : wxScrolledCanvas(parent, wxID_ANY, wxDefaultPosition, wxSize(kKleinste, kKleinste),
                         wxHSCROLL | wxVSCROLL | wxFULL_REPAINT_ON_RESIZE),
        m_view(view) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(*wxWHITE);
    Bind(wxEVT_PAINT, &CBerichtFenster::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CBerichtFenster::OnLeftDown, this);
    Bind(wxEVT_RIGHT_DOWN, &CBerichtFenster::OnRightDown, this);
    Bind(wxEVT_MOUSEWHEEL, &CBerichtFenster::OnMausrad, this);
    Bind(wxEVT_SIZE, &CBerichtFenster::OnSize, this);
  }
  ~CBerichtFenster() override {
    if (m_view != nullptr) m_view->FensterWeg();
  }

  void Trenne() { m_view = nullptr; }

  // The kept area moves with the scroll position at the next paint: the
  // window's own pixels need not move.
  void ScrollWindow(int, int, const wxRect*) override { Refresh(false); }

 protected:
  // GTK's scroll bars need room to be laid out in: the canvas is made at
  // that size, and the frame's first layout, before the window manager has
  // sized it, is a pixel or two.
  void DoSetSize(int x, int y, int width, int height, int sizeFlags) override {
    if (width >= 0) width = std::max(width, kKleinste);
    if (height >= 0) height = std::max(height, kKleinste);
    wxScrolledCanvas::DoSetSize(x, y, width, height, sizeFlags);
  }

 private:
  void OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    if (m_view != nullptr) {
      m_view->MaleFenster(dc);
    } else {
      dc.SetBackground(wxBrush(GetBackgroundColour()));
      dc.Clear();
    }
  }
  void OnLeftDown(wxMouseEvent& event) {
    if (m_view != nullptr) m_view->TrefferTest(event.GetPosition());
    event.Skip();
  }
  void OnRightDown(wxMouseEvent& event) {
    if (m_view != nullptr) m_view->OnRechteMaustaste(event.GetPosition());
    event.Skip();
  }
  void OnSize(wxSizeEvent& event) {
    event.Skip();
    Refresh(false);
  }
  // With Shift the wheel scrolls sideways, down to the right, by as many
  // columns as it scrolls lines; the toolkit turns it up and down otherwise,
  // and the horizontal wheel sideways.
  void OnMausrad(wxMouseEvent& event) {
    if (!event.ShiftDown() || event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL || event.GetWheelDelta() <= 0) {
      event.Skip();
      return;
    }
    m_seitwaerts += event.GetWheelRotation();
    const int rasten = m_seitwaerts / event.GetWheelDelta();
    m_seitwaerts -= rasten * event.GetWheelDelta();
    if (rasten == 0) return;
    int x = 0, y = 0;
    GetViewStart(&x, &y);
    Scroll(std::max(0, x - rasten * std::max(1, event.GetColumnsPerAction())), -1);
  }

  CKelvaranView* m_view;
  // Wheel rotation with Shift not yet turned into columns.
  int m_seitwaerts = 0;
};

wxIMPLEMENT_DYNAMIC_CLASS(CKelvaranView, wxView);

CKelvaranView::CKelvaranView() { BindeDruckBefehle(); }

CKelvaranView::~CKelvaranView() {
  SchliesseSeitenansicht();
  if (m_fenster != nullptr) m_fenster->Trenne();
}

bool CKelvaranView::OnCreate(wxDocument* doc, long flags) {
  if (!wxView::OnCreate(doc, flags)) return false;
  CChildFrame* rahmen = CChildFrame::Erzeuge(doc, this);
  if (rahmen == nullptr) return false;
  ErstelleFenster(rahmen);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_fenster, 1, wxEXPAND);
  rahmen->SetSizer(sizer);
  OnInitialUpdate();
  rahmen->Show();
  Activate(true);
  return true;
}

void CKelvaranView::ErstelleFenster(wxWindow* parent) {
  m_fenster = new CBerichtFenster(parent, this);
  wxClientDC dc(m_fenster);
  const int ppi = dc.GetPPI().y;
  if (ppi > 0) m_skala = ppi / 100.0;
}

void CKelvaranView::OnInitialUpdate() {
  if (!m_objekte) m_objekte = std::make_unique<CWxReportObjects>();
  if (!m_puffer) m_puffer = std::make_unique<CBerichtPuffer>();
}

CKelvaranDoc* CKelvaranView::GetKelvaranDoc() const { return wxDynamicCast(GetDocument(), CKelvaranDoc); }

wxScrolledCanvas* CKelvaranView::GetFenster() const { return m_fenster; }

int CKelvaranView::GetKopfHoehe(const CKelvaranDoc& doc) { return CPlanBericht::GetKopfHoehe(doc.GetDaten()); }

void CKelvaranView::OnUpdate(wxView*, wxObject*) {
  OnInitialUpdate();
  CKelvaranDoc* doc = GetKelvaranDoc();
  if (doc == nullptr) return;
  m_bericht.BegrenzeAuswahl(doc->GetDaten());
  if (m_fenster == nullptr) return;
  const CBerichtGroesse groesse = CPlanBericht::GetGroesse(doc->GetDaten());
  const int rate = std::max(1, static_cast<int>(std::lround(10 * m_skala)));
  m_fenster->SetScrollRate(rate, rate);
  m_fenster->SetVirtualSize(static_cast<int>(std::lround(groesse.breite * m_skala)),
                            static_cast<int>(std::lround(groesse.hoehe * m_skala)));
  m_puffer->Verwirf();
  m_fenster->Refresh(false);
}

wxPoint CKelvaranView::Ursprung() const {
  return m_fenster != nullptr ? m_fenster->CalcScrolledPosition(wxPoint(0, 0)) : wxPoint(0, 0);
}

void CKelvaranView::Zeichne(wxDC& dc, const wxRect& update, const wxPoint& ursprung) {
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(*wxWHITE_BRUSH);
  dc.DrawRectangle(update);
  CKelvaranDoc* doc = GetKelvaranDoc();
  if (doc == nullptr) return;
  OnInitialUpdate();
  const wxFont standard = m_fenster != nullptr ? m_fenster->GetFont() : *wxNORMAL_FONT;
  CWxReportSurface flaeche(dc, *m_objekte, m_skala, ursprung, update, false, standard);
  m_bericht.ZeichneDokument(flaeche, doc->GetDaten());
}

void CKelvaranView::OnDraw(wxDC* dc) {
  if (dc != nullptr) Zeichne(*dc, wxRect(wxPoint(0, 0), dc->GetSize()), Ursprung());
}

void CKelvaranView::AktualisierePuffer() {
  OnInitialUpdate();
  const wxSize groesse = m_fenster != nullptr ? m_fenster->GetClientSize() : wxSize(1, 1);
  m_puffer->Aktualisiere(wxSize(std::max(groesse.x, 1), std::max(groesse.y, 1)), Ursprung(),
                         [this](wxDC& dc, const wxRect& r, const wxPoint& o) { Zeichne(dc, r, o); });
}

wxBitmap CKelvaranView::AktualisiereBild() {
  AktualisierePuffer();
  const wxSize groesse = m_fenster != nullptr ? m_fenster->GetClientSize() : wxSize(1, 1);
  wxBitmap bild(std::max(groesse.x, 1), std::max(groesse.y, 1), 24);
  wxMemoryDC dc(bild);
  m_puffer->Male(dc);
  dc.SelectObject(wxNullBitmap);
  return bild;
}

void CKelvaranView::MaleFenster(wxDC& dc) {
  AktualisierePuffer();
  m_puffer->Male(dc);
}

std::vector<wxRect> CKelvaranView::GetAuswahlBereiche() const {
  std::vector<wxRect> bereiche;
  const CKelvaranDoc* doc = GetKelvaranDoc();
  if (doc == nullptr || m_fenster == nullptr) return bereiche;
  const wxPoint o = Ursprung();
  const auto x = [&](int l) { return o.x + static_cast<int>(std::lround(l * m_skala)); };
  const auto y = [&](int l) { return o.y - static_cast<int>(std::lround(l * m_skala)); };
  // The frame's pen reaches half its width beyond the frame's line.
  const int stift = std::max(1, static_cast<int>(std::lround(BerichtStil::kAuswahl.width * m_skala)));
  const int rand = stift / 2 + 2;
  for (const CReportRect& r : m_bericht.GetAuswahlRahmen(doc->GetDaten())) {
    const wxRect aussen = wxRect(wxPoint(x(r.left), y(r.top)), wxPoint(x(r.right), y(r.bottom))).Inflate(rand);
    if (aussen.width <= 6 * rand || aussen.height <= 6 * rand) {
      bereiche.push_back(aussen);
      continue;
    }
    // A large frame: its four sides.
    const int dicke = 2 * rand + 1;
    bereiche.emplace_back(aussen.x, aussen.y, aussen.width, dicke);
    bereiche.emplace_back(aussen.x, aussen.GetBottom() - dicke + 1, aussen.width, dicke);
    bereiche.emplace_back(aussen.x, aussen.y, dicke, aussen.height);
    bereiche.emplace_back(aussen.GetRight() - dicke + 1, aussen.y, dicke, aussen.height);
  }
  return bereiche;
}

bool CKelvaranView::OnClose(bool deleteWindow) {
  if (!wxView::OnClose(deleteWindow)) return false;
  SchliesseSeitenansicht();
  Activate(false);
  if (deleteWindow && GetFrame() != nullptr) {
    if (m_fenster != nullptr) m_fenster->Trenne();
    m_fenster = nullptr;
    GetFrame()->Destroy();
    SetFrame(nullptr);
  }
  return true;
}

void CKelvaranView::NeuZeichnen() {
  if (m_fenster == nullptr) return;
  OnInitialUpdate();
  m_puffer->Verwirf();
  m_fenster->Refresh(false);
  m_fenster->Update();
}

void CKelvaranView::NeuZeichnen(const std::vector<wxRect>& bereiche) {
  if (m_fenster == nullptr || bereiche.empty()) return;
  OnInitialUpdate();
  const wxPoint o = Ursprung();
  for (const wxRect& r : bereiche) {
    m_puffer->Verwirf(r, o);
    m_fenster->RefreshRect(r, false);
  }
  m_fenster->Update();
}

void CKelvaranView::TrefferTest(const wxPoint& punkt) {
  CKelvaranDoc* doc = GetKelvaranDoc();
  if (doc == nullptr) return;
  // Only the frames of the old and the new selection change.
  std::vector<wxRect> bereiche = GetAuswahlBereiche();
  // The point in the report at the scroll position now, whatever was drawn last.
  const wxPoint o = Ursprung();
  if (!m_bericht.TrefferTest(doc->GetDaten(), CBerichtPunkt::AusGeraet({punkt.x, punkt.y}, {o.x, o.y}, m_skala)))
    return;
  const std::vector<wxRect> neu = GetAuswahlBereiche();
  bereiche.insert(bereiche.end(), neu.begin(), neu.end());
  NeuZeichnen(bereiche);
}

void CKelvaranView::LoescheAuswahl(bool neuZeichnen) {
  m_bericht.LoescheAuswahl();
  if (neuZeichnen) NeuZeichnen();
}

void CKelvaranView::WaehleJahresTag(int tag, int gruppe) {
  CKelvaranDoc* doc = GetKelvaranDoc();
  if (doc == nullptr || !doc->GetDaten().HatJahresplan()) return;
  std::vector<wxRect> bereiche = GetAuswahlBereiche();
  m_bericht.WaehleJahresTag(doc->GetDaten(), tag, gruppe);
  const std::vector<wxRect> neu = GetAuswahlBereiche();
  bereiche.insert(bereiche.end(), neu.begin(), neu.end());
  NeuZeichnen(bereiche);
}
