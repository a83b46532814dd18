// The plan view on a document under a display: the report painted into a
// bitmap and probed pixel by pixel, clicks on the canvas, scroll sizes and
// the selection after a document change.

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/scrolwin.h>
#include <wx/utils.h>

#include "AnsichtImRahmen.h"
#include "KelvaranDoc.h"
#include "KelvaranView.h"
#include "MemoryProfile.h"
#include "PlanBericht.h"
#include "RealInput.h"
#include "Screenshot.h"
#include "ScriptedPrompt.h"
#include "ToolkitComplaints.h"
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
      m_view->OnDraw(&dc);
    }
    return bitmap.ConvertToImage();
  }

  void Klick(const wxPoint& punkt) {
    wxMouseEvent event(wxEVT_LEFT_DOWN);
    event.SetPosition(punkt);
    event.SetEventObject(m_view->GetFenster());
    m_view->GetFenster()->GetEventHandler()->ProcessEvent(event);
  }

  // The header holds three shift types and the three default criteria.
  static constexpr int kPlan0 = -(34 + 3 * 24 + 24 + 24 + 3 * 24 + 24);
  static constexpr int kPlanHoehe = 131 + 3 * 25;
  static constexpr int kJanuar = kPlan0 - 2 * kPlanHoehe;

  CMemoryProfile m_profil;
  CProfileScope m_profilScope{m_profil};
  CScriptedPrompt m_prompt;
  CAnsichtImRahmen m_ansicht{[](CKelvaranDoc& doc) { Fuelle(doc.GetDaten()); }};
  CKelvaranDoc* const m_doc = m_ansicht.GetDoc();
  CKelvaranView* const m_view = m_ansicht.GetView();
};

TEST_F(KelvaranViewTest, PaintsTheReportIntoABitmap) {
  // A click needs no drawing before it.
  Klick(Geraet(131 + 32 * 4 + 10, kPlan0 - 93 - 10));  // Friday of week 1, plan 1
  ASSERT_EQ(m_view->GetPlanAuswahl(), (CPlanAuswahl{0, 4, 0}));

  const wxImage bild = Male(static_cast<int>(std::lround((-kJanuar + 300) * m_view->GetSkala())));
  SavePicture(bild, "bericht");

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
    CWxReportSurface flaeche(dc, objekte, m_view->GetSkala(), wxPoint(0, 0), wxRect(0, 250, 820, 100), false,
                             *wxNORMAL_FONT);
    CPlanBericht bericht;
    bericht.ZeichneDokument(flaeche, m_doc->GetDaten());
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

// A view shown in a new frame: GTK lays the frame out a pixel or two large
// at first, before the window manager has sized it; the canvas keeps room
// for the scroll bars a wide year plan needs, and GTK does not complain.
TEST(KelvaranViewAnzeige, ShowingTheViewRaisesNoToolkitComplaint) {
  CMemoryProfile profil;
  CProfileScope profilScope{profil};
  CScriptedPrompt prompt;
  NewToolkitComplaints();
  {
    CAnsichtImRahmen ansicht([](CKelvaranDoc& doc) {
      FuelleBeispielplaene(doc.GetDaten(), 1, 52);
      ASSERT_TRUE(doc.GetDaten().ErstelleJahresplan(2012, 2002.0, 160.0, 38.5));
    });
    ansicht.Zeige();
    wxWindow* fenster = ansicht.GetView()->GetFenster();
    wxGetTopLevelParent(fenster)->SetClientSize(800, 597);
    EXPECT_TRUE(SettleUntil([&] { return fenster->IsShownOnScreen() && fenster->GetClientSize().y > 500; }));
    EXPECT_TRUE(SettleDrawn(*fenster));
  }
  const std::vector<std::string> klagen = NewToolkitComplaints();
  EXPECT_TRUE(klagen.empty()) << klagen.front();
}

TEST_F(KelvaranViewTest, ScrollSizeFollowsTheDocument) {
  const double s = m_view->GetSkala();
  const wxSize groesse = m_view->GetFenster()->GetVirtualSize();
  EXPECT_EQ(groesse.x, std::lround(775 * s));
  EXPECT_EQ(groesse.y, std::lround((3 * 24 + 394 + 2 * kPlanHoehe + 10248) * s));
  m_doc->SeparierePlan(1);
  EXPECT_EQ(m_view->GetFenster()->GetVirtualSize().y, std::lround((3 * 24 + 394 + kPlanHoehe + 10248) * s));
}

TEST_F(KelvaranViewTest, ClicksSelectAndDocumentChangesClampTheSelection) {
  Male(100);
  Klick(Geraet(131 + 32 * 6 + 10, kPlan0 - kPlanHoehe - 93 - 25 * 2 - 10));
  EXPECT_EQ(m_view->GetPlanAuswahl(), (CPlanAuswahl{1, 6, 2}));

  // Scrolled into the year plan: group C on Wednesday 4 January.
  wxScrolledCanvas* fenster = m_view->GetFenster();
  int ppuX = 0, ppuY = 0;
  fenster->GetScrollPixelsPerUnit(&ppuX, &ppuY);
  fenster->Scroll(0, static_cast<int>(-kJanuar * m_view->GetSkala()) / ppuY);
  fenster->Update();
  const wxImage bild = Male(400);
  const int w1 = kJanuar - 55 - 17 - 51;
  Klick(Geraet(213 + 122 + 20, w1 - 34 - 8));
  EXPECT_EQ(m_view->GetPlanAuswahl(), CPlanAuswahl{});
  EXPECT_EQ(m_view->GetJahresAuswahl(), (CJahresAuswahl{1, 2, 2}));

  m_view->WaehleJahresTag(365, 1);
  EXPECT_EQ(m_view->GetJahresAuswahl(), (CJahresAuswahl{53, 0, 1}));

  // Separating plan 1 leaves one plan: a selection of the old plan 2 goes.
  m_view->GetBericht().SetPlanAuswahl({1, 6, 2});
  m_doc->SeparierePlan(0);
  EXPECT_EQ(m_doc->GetDaten().GetAnzahlPlaene(), 1);
  EXPECT_EQ(m_view->GetPlanAuswahl(), CPlanAuswahl{});
  EXPECT_EQ(m_view->GetJahresAuswahl(), (CJahresAuswahl{53, 0, 1}));
}

}  // namespace

namespace {

// The visible area as the plain full repaint draws it: one pass over the
// whole area, every text measured and drawn anew.
wxImage VolleZeichnung(CKelvaranView& view, const wxSize& groesse) {
  wxBitmap bitmap(groesse.x, groesse.y, 24);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    CWxReportObjects objekte(false);
    const wxPoint ursprung = view.GetFenster()->CalcScrolledPosition(wxPoint(0, 0));
    const wxFont standard = view.GetFenster()->GetFont();
    CWxReportSurface flaeche(dc, objekte, view.GetSkala(), ursprung, wxRect(wxPoint(0, 0), groesse), false, standard);
    CPlanBericht bericht = view.GetBericht();
    bericht.ZeichneDokument(flaeche, view.GetKelvaranDoc()->GetDaten());
  }
  return bitmap.ConvertToImage();
}

// Pixels that differ, and where the first one is.
struct CUnterschied {
  int anzahl = 0;
  wxPoint erster{-1, -1};
};
CUnterschied Vergleiche(const wxImage& a, const wxImage& b) {
  CUnterschied u;
  if (a.GetSize() != b.GetSize()) return {-1, {}};
  const unsigned char* pa = a.GetData();
  const unsigned char* pb = b.GetData();
  for (int i = 0; i < a.GetWidth() * a.GetHeight(); ++i)
    if (pa[3 * i] != pb[3 * i] || pa[3 * i + 1] != pb[3 * i + 1] || pa[3 * i + 2] != pb[3 * i + 2]) {
      if (u.anzahl++ == 0) u.erster = {i % a.GetWidth(), i / a.GetWidth()};
    }
  return u;
}

}  // namespace

// The view's own drawing (the kept visible area with only what changed
// drawn anew, texts measured once, cells copied) against the plain full
// repaint: pixel for pixel, after painting, selection changes and scrolls.
class KelvaranViewPixelTest : public ::testing::TestWithParam<int> {
 protected:
  // 0: the plans and year plan of KelvaranViewTest; 1: one plan of 52
  // weeks and its year plan of 52 groups, a day of group C edited to a code
  // with an umlaut.
  static void Fuelle(CKelvaranDoc& doc, int art) {
    CKelvaranDaten& d = doc.GetDaten();
    if (art == 0) {
      FuelleBeispielplaene(d, 2, 3);
      ASSERT_TRUE(d.ErstelleJahresplan(2012, 2002.0, 160.0, 38.5));
      return;
    }
    FuelleBeispielplaene(d, 1, 52);
    d.AddSchichttyp(CSchichttyp(CSchichtZeit("\xC4G", "\xC4rzte", 8, 0, 16, 0, 0, 30)));
    ASSERT_TRUE(d.ErstelleJahresplan(2012, 2002.0, 160.0, 38.5));
    d.GetJahresplan()->SetSchicht(62, 2, "\xC4G");
  }

  void SetUp() override {
    m_ansicht = std::make_unique<CAnsichtImRahmen>([](CKelvaranDoc& doc) { Fuelle(doc, GetParam()); });
    m_ansicht->Zeige();
    // Not a whole number of scroll lines high: the kept rows wrap round.
    wxGetTopLevelParent(View().GetFenster())->SetClientSize(800, 597);
    Warte();
  }
  void TearDown() override { m_ansicht.reset(); }

  CKelvaranView& View() { return *m_ansicht->GetView(); }
  static void Warte() {
    for (int i = 0; i < 10; ++i) {
      wxTheApp->ProcessPendingEvents();
      wxTheApp->Yield(true);
      wxMilliSleep(5);
    }
  }

  void ScrolleZu(int zeile) {
    View().GetFenster()->Scroll(0, zeile);
    View().GetFenster()->Update();
    Warte();
  }
  int Zeile() {
    int x = 0, y = 0;
    View().GetFenster()->GetViewStart(&x, &y);
    return y;
  }

  void Klick(const wxPoint& punkt) {
    wxMouseEvent event(wxEVT_LEFT_DOWN);
    event.SetPosition(punkt);
    event.SetEventObject(View().GetFenster());
    View().GetFenster()->GetEventHandler()->ProcessEvent(event);
    Warte();
  }

  // The kept area equals the full repaint of the same scroll position and selection.
  void PruefeGleich(const char* wann) {
    SCOPED_TRACE(wann);
    const wxImage neu = View().AktualisiereBild().ConvertToImage();
    const wxImage alt = VolleZeichnung(View(), View().GetFenster()->GetClientSize());
    const CUnterschied u = Vergleiche(alt, neu);
    EXPECT_EQ(u.anzahl, 0) << "first at " << u.erster.x << "," << u.erster.y;
    if (u.anzahl != 0) {
      SavePicture(alt, "alt_" + std::to_string(GetParam()) + "_" + wann);
      SavePicture(neu, "neu_" + std::to_string(GetParam()) + "_" + wann);
    }
  }

  CMemoryProfile m_profil;
  CProfileScope m_profilScope{m_profil};
  CScriptedPrompt m_prompt;
  std::unique_ptr<CAnsichtImRahmen> m_ansicht;
};

TEST_P(KelvaranViewPixelTest, KeptAreaMatchesTheFullRepaint) {
  const CKelvaranDaten& daten = View().GetKelvaranDoc()->GetDaten();
  const double s = View().GetSkala();
  int ppuX = 0, ppuY = 0;
  View().GetFenster()->GetScrollPixelsPerUnit(&ppuX, &ppuY);
  // The plans from the top; the year plan a few weeks into March.
  const int kopf = CPlanBericht::GetKopfHoehe(daten);
  const int jahr = kopf + daten.GetAnzahlPlaene() * CBerichtLayout::PlanHoehe(daten.GetAnzahlWochen());
  ScrolleZu(GetParam() == 0 ? 0 : static_cast<int>((jahr + 2100) * s) / ppuY);
  PruefeGleich("painted");

  const CBerichtGeometrie g = CPlanBericht::Vermesse(daten);
  const auto py = [&](int l) { return m_ansicht->Geraet(0, l).y; };
  std::vector<wxPoint> zellen;
  if (GetParam() == 0) {
    const int oben = py(g.planAnfang.at(0));
    const int zeile = static_cast<int>(CBerichtLayout::kZeile * s);
    const int x = View().GetFenster()->CalcScrolledPosition(wxPoint(0, 0)).x;
    const auto px = [&](int l) { return x + static_cast<int>(std::lround(l * s)); };
    zellen = {{px(CBerichtLayout::kTagLinks + 40), oben + static_cast<int>(CBerichtLayout::kKopfUnten * s) + zeile + 5},
              {px(CBerichtLayout::kTagLinks + 70), oben + static_cast<int>(CBerichtLayout::kKopfUnten * s) + 5},
              {px(400), py(g.planAnfang.at(1)) + static_cast<int>(50 * s)}};  // plan 2's title: the plan alone
  } else {
    int erste = -1;
    for (int oben : g.jahresWocheAnfang)
      if (oben != CBerichtGeometrie::kNichtGezeichnet && py(oben) >= 20) {
        erste = py(oben);
        break;
      }
    ASSERT_GE(erste, 0);
    const int x = View().GetFenster()->CalcScrolledPosition(wxPoint(0, 0)).x;
    const auto px = [&](int l) { return x + static_cast<int>(std::lround(l * s)); };
    zellen = {{px(CBerichtLayout::kGruppeLinks + 61 * 2 + 20), erste + 4},
              {px(CBerichtLayout::kGruppeLinks + 61 * 5 + 20), erste + static_cast<int>(17 * s) + 4}};
  }
  for (std::size_t i = 0; i < zellen.size(); ++i) {
    Klick(zellen[i]);
    PruefeGleich(("click " + std::to_string(i)).c_str());
  }
  ASSERT_TRUE(View().GetPlanAuswahl().plan >= 0 || View().GetJahresAuswahl().woche >= 0);

  const int start = Zeile();
  ScrolleZu(start + 1);
  ASSERT_EQ(Zeile(), start + 1);
  PruefeGleich("one line down");
  ScrolleZu(start - 1);
  PruefeGleich("two lines up");
  ScrolleZu(start + 9);
  PruefeGleich("ten lines down");
  for (const int schritt : {3, 7, -5, 13, 1, 1, -2}) {
    ScrolleZu(Zeile() + schritt);
    PruefeGleich(("step " + std::to_string(schritt)).c_str());
  }
  // A click after scrolling frames the cell at its new place.
  Klick(zellen[0]);
  PruefeGleich("click after scrolling");
  View().NeuZeichnen();
  PruefeGleich("repainted");
  if (GetParam() == 0) return;

  // The 52 groups are wider than the window: sideways, then a line down
  // and a click there.
  View().GetFenster()->Scroll(12, -1);
  View().GetFenster()->Update();
  Warte();
  int spalte = 0, zeile = 0;
  View().GetFenster()->GetViewStart(&spalte, &zeile);
  ASSERT_EQ(spalte, 12);
  PruefeGleich("sideways");
  View().GetFenster()->Scroll(-1, Zeile() + 1);
  View().GetFenster()->Update();
  Warte();
  PruefeGleich("sideways, one line down");
  Klick(zellen[1]);
  PruefeGleich("click sideways");
}

INSTANTIATE_TEST_SUITE_P(Dokumente, KelvaranViewPixelTest, ::testing::Values(0, 1));
