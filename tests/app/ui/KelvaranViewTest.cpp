// The plan view on a document under a display: the report painted into a
// bitmap and probed pixel by pixel, clicks on the canvas, scroll sizes and
// the selection after a document change.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/scrolwin.h>
#include <wx/utils.h>

#include "AnsichtImRahmen.h"
#include "KelvaranDoc.h"
#include "KelvaranView.h"
#include "MemoryProfile.h"
#include "ScriptedPrompt.h"
#include "WxReportSurface.h"
#include "ZeitKonfiguration.h"

namespace {

struct CFarbe {
  int r, g, b;
};

bool Gleich(const wxImage& bild, int x, int y, CFarbe f, int toleranz = 8) {
  return std::abs(bild.GetRed(x, y) - f.r) <= toleranz && std::abs(bild.GetGreen(x, y) - f.g) <= toleranz &&
         std::abs(bild.GetBlue(x, y) - f.b) <= toleranz;
}

// Pixels in the rectangle that are clearly red text (not the light red frame).
int RotePixel(const wxImage& bild, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x)
      if (bild.GetRed(x, y) > 180 && bild.GetGreen(x, y) < 90 && bild.GetBlue(x, y) < 90) ++n;
  return n;
}

int BlauePixel(const wxImage& bild, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x)
      if (bild.GetBlue(x, y) > 150 && bild.GetRed(x, y) < 120 && bild.GetGreen(x, y) < 120) ++n;
  return n;
}

class KelvaranViewTest : public ::testing::Test {
 protected:
  KelvaranViewTest() { m_ansicht.Zeige(); }

  // Three shift types; two plans of three weeks, plan 1's second week
  // violated on Wednesday; the year plan 2012 from plan 1.
  static void Fuelle(CKelvaranDaten& d) {
    FuelleBeispielplaene(d, 2, 3);
    ASSERT_TRUE(d.ErstelleJahresplan(2012, 2002.0, 160.0, 38.5));
  }

  wxPoint Geraet(int x, int y) const { return m_ansicht.Geraet(x, y); }

  wxImage Male(int hoehe) {
    wxBitmap bitmap(820, hoehe, 24);
    {
      wxMemoryDC dc(bitmap);
      dc.SetBackground(*wxWHITE_BRUSH);
      dc.Clear();
      m_pView->OnDraw(&dc);
    }
    return bitmap.ConvertToImage();
  }

  void Klick(const wxPoint& punkt) {
    wxMouseEvent event(wxEVT_LEFT_DOWN);
    event.SetPosition(punkt);
    event.SetEventObject(m_pView->GetFenster());
    m_pView->GetFenster()->GetEventHandler()->ProcessEvent(event);
  }

  // The header holds three shift types and the three default criteria.
  static constexpr int kPlan0 = -(34 + 3 * 24 + 24 + 24 + 3 * 24 + 24);
  static constexpr int kPlanHoehe = 131 + 3 * 25;
  static constexpr int kJanuar = kPlan0 - 2 * kPlanHoehe;

  CMemoryProfile m_profil;
  CProfileScope m_profilScope{m_profil};
  CScriptedPrompt m_prompt;
  CAnsichtImRahmen m_ansicht{[](CKelvaranDoc& doc) { Fuelle(doc.GetDaten()); }};
  CKelvaranDoc* const m_pDoc = m_ansicht.GetDoc();
  CKelvaranView* const m_pView = m_ansicht.GetView();
};

TEST_F(KelvaranViewTest, PaintsTheReportIntoABitmap) {
  // The window's own paint records the positions a click is mapped with.
  m_pView->GetFenster()->Refresh();
  for (int i = 0; i < 100 && m_pView->GetBericht().GetGeometrie().planOben.empty(); ++i) {
    wxTheApp->Yield();
    wxMilliSleep(20);
  }
  ASSERT_EQ(m_pView->GetBericht().GetGeometrie().planOben.size(), 2u);
  Klick(Geraet(131 + 32 * 4 + 10, kPlan0 - 93 - 10));  // Friday of week 1, plan 1
  ASSERT_EQ(m_pView->GetPlanAuswahl(), (CPlanAuswahl{0, 4, 0}));

  const wxImage bild = Male(static_cast<int>(std::lround((-kJanuar + 300) * m_pView->GetSkala())));
  if (const char* pfad = std::getenv("TURNORA_BILD")) {
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
    EXPECT_TRUE(bild.SaveFile(pfad, wxBITMAP_TYPE_PNG));
  }

  // Yellow ground of the title row (left of the centred title) and of the second plan.
  const wxPoint titel = Geraet(45, kPlan0 - 54);
  EXPECT_TRUE(Gleich(bild, titel.x, titel.y, {255, 255, 0}));
  const wxPoint titel2 = Geraet(45, kPlan0 - kPlanHoehe - 54);
  EXPECT_TRUE(Gleich(bild, titel2.x, titel2.y, {255, 255, 0}));
  // Outside the tables it stays white.
  const wxPoint rand = Geraet(20, kPlan0 - 54);
  EXPECT_TRUE(Gleich(bild, rand.x, rand.y, {255, 255, 255}));

  // The selected plan's frame and the selected cell's frame: light red.
  // (The table's blue border line runs down the middle of the plan's frame.)
  const wxPoint planRahmen = Geraet(34, kPlan0 - 80) - wxPoint(1, 0);
  EXPECT_TRUE(Gleich(bild, planRahmen.x, planRahmen.y, {255, 127, 127}, 20));
  const wxPoint zelle = Geraet(131 + 32 * 4, kPlan0 - 93 - 12);
  EXPECT_TRUE(Gleich(bild, zelle.x, zelle.y, {255, 127, 127}, 20));
  const wxPoint zelleInnen = Geraet(131 + 32 * 4 + 4, kPlan0 - 93 - 12);
  EXPECT_TRUE(Gleich(bild, zelleInnen.x, zelleInnen.y, {255, 255, 0}));

  // Wednesday of week 2 is violated: red text; Tuesday is blue.
  const wxPoint mi1 = Geraet(131 + 64 + 3, kPlan0 - 118 - 3), mi2 = Geraet(131 + 96 - 3, kPlan0 - 143 + 3);
  EXPECT_GT(RotePixel(bild, mi1.x, mi1.y, mi2.x, mi2.y), 5);
  EXPECT_EQ(BlauePixel(bild, mi1.x, mi1.y, mi2.x, mi2.y), 0);
  const wxPoint di1 = Geraet(131 + 32 + 3, kPlan0 - 118 - 3), di2 = Geraet(131 + 64 - 3, kPlan0 - 143 + 3);
  EXPECT_EQ(RotePixel(bild, di1.x, di1.y, di2.x, di2.y), 0);
  EXPECT_GT(BlauePixel(bild, di1.x, di1.y, di2.x, di2.y), 5);

  // January 2012: the title bar yellow, Sunday 1 January light blue,
  // Monday 2 January light green, the week sum row pink.
  const int c0 = kJanuar - 55;
  const wxPoint bar = Geraet(40, kJanuar - 44);
  EXPECT_TRUE(Gleich(bild, bar.x, bar.y, {255, 255, 0}));
  const wxPoint sonntag = Geraet(40, c0 - 8);
  EXPECT_TRUE(Gleich(bild, sonntag.x, sonntag.y, {153, 204, 255}));
  const wxPoint woche = Geraet(40, c0 - 17 - 8);
  EXPECT_TRUE(Gleich(bild, woche.x, woche.y, {255, 153, 204}));
  const wxPoint montag = Geraet(40, c0 - 68 - 8);
  EXPECT_TRUE(Gleich(bild, montag.x, montag.y, {204, 255, 204}));
}

TEST_F(KelvaranViewTest, PaintsOnlyTheUpdateRectangle) {
  const wxImage ganz = Male(700);
  wxBitmap bitmap(820, 700, 24);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    CWxReportObjects objekte;
    CWxReportSurface flaeche(dc, objekte, m_pView->GetSkala(), wxPoint(0, 0), wxRect(0, 250, 820, 100), false,
                             *wxNORMAL_FONT);
    CPlanBericht bericht;
    bericht.ZeichneDokument(flaeche, m_pDoc->GetDaten());
  }
  const wxImage teil = bitmap.ConvertToImage();
  // Inside the rectangle as on the whole drawing; well outside it white.
  int gleich = 0, weiss = 0;
  for (int x = 0; x < 820; x += 3) {
    gleich += Gleich(teil, x, 300, {ganz.GetRed(x, 300), ganz.GetGreen(x, 300), ganz.GetBlue(x, 300)}, 0);
    weiss += Gleich(teil, x, 600, {255, 255, 255}, 0);
  }
  EXPECT_EQ(gleich, (820 + 2) / 3);
  EXPECT_EQ(weiss, (820 + 2) / 3);
  EXPECT_FALSE(Gleich(ganz, Geraet(45, kPlan0 - kPlanHoehe - 54).x, 600, {255, 255, 255}, 0));
}

TEST_F(KelvaranViewTest, ScrollSizeFollowsTheDocument) {
  const double s = m_pView->GetSkala();
  const wxSize groesse = m_pView->GetFenster()->GetVirtualSize();
  EXPECT_EQ(groesse.x, std::lround(775 * s));
  EXPECT_EQ(groesse.y, std::lround((3 * 24 + 394 + 2 * kPlanHoehe + 10248) * s));
  m_pDoc->SeparierePlan(1);
  EXPECT_EQ(m_pView->GetFenster()->GetVirtualSize().y, std::lround((3 * 24 + 394 + kPlanHoehe + 10248) * s));
}

TEST_F(KelvaranViewTest, ClicksSelectAndDocumentChangesClampTheSelection) {
  Male(100);
  Klick(Geraet(131 + 32 * 6 + 10, kPlan0 - kPlanHoehe - 93 - 25 * 2 - 10));
  EXPECT_EQ(m_pView->GetPlanAuswahl(), (CPlanAuswahl{1, 6, 2}));

  // Scrolled into the year plan: group C on Wednesday 4 January.
  wxScrolledCanvas* fenster = m_pView->GetFenster();
  int ppuX = 0, ppuY = 0;
  fenster->GetScrollPixelsPerUnit(&ppuX, &ppuY);
  fenster->Scroll(0, static_cast<int>(-kJanuar * m_pView->GetSkala()) / ppuY);
  fenster->Update();
  const wxImage bild = Male(400);  // the drawing records the positions
  const int w1 = kJanuar - 55 - 17 - 51;
  Klick(Geraet(213 + 122 + 20, w1 - 34 - 8));
  EXPECT_EQ(m_pView->GetPlanAuswahl(), CPlanAuswahl{});
  EXPECT_EQ(m_pView->GetJahresAuswahl(), (CJahresAuswahl{1, 2, 2}));

  m_pView->WaehleJahresTag(365, 1);
  EXPECT_EQ(m_pView->GetJahresAuswahl(), (CJahresAuswahl{53, 0, 1}));

  // Separating plan 1 leaves one plan: a selection of the old plan 2 goes.
  m_pView->GetBericht().SetPlanAuswahl({1, 6, 2});
  m_pDoc->SeparierePlan(0);
  EXPECT_EQ(m_pDoc->GetDaten().GetAnzahlPlaene(), 1);
  EXPECT_EQ(m_pView->GetPlanAuswahl(), CPlanAuswahl{});
  EXPECT_EQ(m_pView->GetJahresAuswahl(), (CJahresAuswahl{53, 0, 1}));
}

}  // namespace
