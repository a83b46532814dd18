// The plan view under real input (X events through the window manager): a
// click selects the cell under the pointer, and the screen frames it, after
// the view was scrolled by keys, the wheel or the scroll bar, after a
// click's partial repaint and after the selection changed; a year plan wider
// than the window scrolls sideways by its scroll bar, the wheel and the keys.

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/scrolwin.h>
#include <wx/toplevel.h>

#include "AnsichtImRahmen.h"
#include "GtkWidgets.h"
#include "GuiTest.h"
#include "KelvaranDoc.h"
#include "KelvaranView.h"
#include "MemoryProfile.h"
#include "PlanBericht.h"
#include "RealInput.h"
#include "Screenshot.h"
#include "ScriptedPrompt.h"
#include "XWindows.h"

// Readable selections in failure messages.
void PrintTo(const CPlanAuswahl& a, std::ostream* os) {
  *os << "plan " << a.plan << ", week " << a.woche << ", day " << a.tag;
}
void PrintTo(const CJahresAuswahl& a, std::ostream* os) {
  *os << "record " << a.woche << ", row " << a.zeile << ", group " << a.gruppe;
}

namespace {

using L = CBerichtLayout;

// The header of the sample documents: three shift types, three criteria.
constexpr int kPlan0 = -(34 + 3 * 24 + 24 + 24 + 3 * 24 + 24);

// Five plans of six weeks.
void FuenfPlaene(CKelvaranDaten& d) { FuelleBeispielplaene(d, 5, 6); }

// Two plans of three weeks and the year plan 2012 from the first.
void MitJahresplan(CKelvaranDaten& d) {
  FuelleBeispielplaene(d, 2, 3);
  ASSERT_TRUE(d.ErstelleJahresplan(2012, 2002.0, 160.0, 38.5));
}

// One plan of 52 weeks and its year plan of 52 groups.
void ZweiundfuenfzigGruppen(CKelvaranDaten& d) {
  FuelleBeispielplaene(d, 1, 52);
  ASSERT_TRUE(d.ErstelleJahresplan(2012, 2002.0, 160.0, 38.5));
}

class KelvaranViewEingabeTest : public ::testing::Test {
 protected:
  // The view of the document fuelle makes, in a frame of that client size,
  // shown, active and painted.
  void Oeffne(void (*fuelle)(CKelvaranDaten&), wxSize groesse = wxSize(800, 520)) {
    m_ansicht = std::make_unique<CAnsichtImRahmen>([fuelle](CKelvaranDoc& doc) { fuelle(doc.GetDaten()); });
    m_ansicht->Zeige();
    Rahmen().SetClientSize(groesse);
    ASSERT_TRUE(ShowActive(Rahmen()));
    ASSERT_TRUE(SettleUntil([&] { return Fenster().GetClientSize().y > groesse.y / 2; }));
    Gemalt();
  }
  void TearDown() override { m_ansicht.reset(); }

  CKelvaranView& View() { return *m_ansicht->GetView(); }
  wxScrolledCanvas& Fenster() { return *View().GetFenster(); }
  wxTopLevelWindow& Rahmen() { return *dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(&Fenster())); }
  const CKelvaranDaten& Daten() { return View().GetKelvaranDoc()->GetDaten(); }

  // The scroll position in lines and columns.
  wxPoint Start() {
    wxPoint p;
    Fenster().GetViewStart(&p.x, &p.y);
    return p;
  }
  // The window painted as it stands (as the screen shows it before the
  // planner's next action).
  void Gemalt() {
    Fenster().Update();
    EXPECT_TRUE(SettleDrawn(Fenster()));
  }

  // The client point of a report point (logical units, y upward) at the
  // scroll position now.
  wxPoint Punkt(double x, double y) {
    const double s = View().GetSkala();
    const wxPoint o = Fenster().CalcScrolledPosition(wxPoint(0, 0));
    return {o.x + static_cast<int>(std::lround(x * s)), o.y - static_cast<int>(std::lround(y * s))};
  }
  bool ImFenster(const wxPoint& p) {
    const wxSize g = Fenster().GetClientSize();
    // Clear of the scroll bars at the right and bottom edges.
    return p.x >= 10 && p.y >= 10 && p.x < g.x - 20 && p.y < g.y - 20;
  }
  bool InDerMitte(const wxPoint& p) {
    const int h = Fenster().GetClientSize().y;
    return ImFenster(p) && p.y >= h / 4 && p.y <= h * 3 / 4;
  }

  // Plan cells: the report point in the middle of a cell, and one of the
  // cells on that weekday that shows in the middle of the window.
  double PlanOben(int plan) {
    double oben = kPlan0;
    for (int p = 0; p < plan; ++p) oben -= L::PlanHoehe(Daten().GetAnzahlPlanWochen(p));
    return oben;
  }
  static std::pair<double, double> ZellMitte(double planOben, int woche, int tag) {
    return {L::kTagLinks + L::kTagBreite * tag + L::kTagBreite / 2.0,
            planOben - L::kKopfUnten - L::kZeile * woche - L::kZeile / 2.0};
  }
  std::optional<CPlanAuswahl> ZelleInDerMitte(int tag) {
    for (int p = 0; p < Daten().GetAnzahlPlaene(); ++p)
      for (int w = 0; w < Daten().GetAnzahlPlanWochen(p); ++w) {
        const auto [x, y] = ZellMitte(PlanOben(p), w, tag);
        if (InDerMitte(Punkt(x, y))) return CPlanAuswahl{p, tag, w};
      }
    return std::nullopt;
  }

  // The top of January's block: below the header and every plan.
  double Januar() { return PlanOben(Daten().GetAnzahlPlaene()); }
  // The top of a week record's first day row: each month block has its
  // title, then per week record its days and three summary rows, then
  // three summary rows of its own.
  double WocheOben(int woche) {
    const CJahresschichtplan& jahr = *Daten().GetJahresplan();
    double c = Januar();
    for (int m = 0; m < CJahresschichtplan::kMonate; ++m) {
      const CJahresMonat& monat = jahr.GetMonat(m);
      c -= L::kMonatKopfUnten;
      for (int k = monat.GetErsteWoche(); k < monat.GetErsteWoche() + monat.GetAnzahlWochen(); ++k) {
        if (k == woche) return c;
        c -= L::kTagZeile * (jahr.GetWoche(k).GetAnzahlTage() + 3);
      }
      c -= 3 * L::kTagZeile;
    }
    ADD_FAILURE() << "no week record " << woche;
    return 0;
  }

  // Year-plan cells: the report point in the middle of a group's cell of
  // a day row, and a day row that shows in the middle of the window.
  std::pair<double, double> JahresZelle(const CJahresAuswahl& a) {
    const double oben = WocheOben(a.woche);
    return {L::kGruppeLinks + L::kGruppeBreite * a.gruppe + L::kGruppeBreite / 2.0,
            oben - L::kTagZeile * a.zeile - L::kTagZeile / 2.0};
  }
  std::optional<CJahresAuswahl> JahresZelleInDerMitte(int gruppe) {
    const CJahresschichtplan& jahr = *Daten().GetJahresplan();
    for (int k = 0; k < CJahresschichtplan::kWochen; ++k)
      for (int j = 0; j < jahr.GetWoche(k).GetAnzahlTage(); ++j) {
        const auto [x, y] = JahresZelle({k, j, gruppe});
        if (InDerMitte(Punkt(x, y))) return CJahresAuswahl{k, j, gruppe};
      }
    return std::nullopt;
  }

  // Whether the screen shows the selection's light red frame at that
  // client point (a cell's left edge).
  bool RahmenBei(const wxPoint& kante) {
    const wxImage bild = XScreenImage();
    const wxPoint p = Fenster().ClientToScreen(kante);
    for (int dx = -1; dx <= 1; ++dx) {
      const int x = p.x + dx;
      if (x < 0 || x >= bild.GetWidth() || p.y < 0 || p.y >= bild.GetHeight()) return false;
      if (std::abs(bild.GetRed(x, p.y) - 255) <= 20 && std::abs(bild.GetGreen(x, p.y) - 127) <= 20 &&
          std::abs(bild.GetBlue(x, p.y) - 127) <= 20)
        return true;
    }
    return false;
  }

  // A real click on the middle of the plan cell; the view must select it
  // and the screen frame it.
  void KlickeZelle(const CPlanAuswahl& zelle) {
    SCOPED_TRACE(testing::Message() << "plan " << zelle.plan << ", week " << zelle.woche << ", day " << zelle.tag);
    const auto [x, y] = ZellMitte(PlanOben(zelle.plan), zelle.woche, zelle.tag);
    const wxPoint p = Punkt(x, y);
    ASSERT_TRUE(ImFenster(p)) << p.x << "," << p.y;
    ClickAt(Fenster(), p);
    EXPECT_TRUE(SettleUntil([&] { return View().GetPlanAuswahl() == zelle; }));
    EXPECT_EQ(View().GetPlanAuswahl(), zelle);
    const wxPoint kante = Punkt(x - L::kTagBreite / 2.0, y);
    EXPECT_TRUE(SettleUntil([&] { return RahmenBei(kante); })) << "no frame on the screen";
  }
  void KlickeJahresZelle(const CJahresAuswahl& zelle) {
    SCOPED_TRACE(testing::Message() << "record " << zelle.woche << ", row " << zelle.zeile << ", group "
                                    << zelle.gruppe);
    const auto [x, y] = JahresZelle(zelle);
    const wxPoint p = Punkt(x, y);
    ASSERT_TRUE(ImFenster(p)) << p.x << "," << p.y;
    ClickAt(Fenster(), p);
    EXPECT_TRUE(SettleUntil([&] { return View().GetJahresAuswahl() == zelle; }));
    EXPECT_EQ(View().GetJahresAuswahl(), zelle);
    EXPECT_EQ(View().GetPlanAuswahl(), CPlanAuswahl{});
    const wxPoint kante = Punkt(x - L::kGruppeBreite / 2.0, y);
    EXPECT_TRUE(SettleUntil([&] { return RahmenBei(kante); })) << "no frame on the screen";
  }
  // A click on a cell of that weekday in the middle of the window.
  void KlickeZelleInDerMitte(int tag) {
    const std::optional<CPlanAuswahl> zelle = ZelleInDerMitte(tag);
    ASSERT_TRUE(zelle) << "no cell in the middle at line " << Start().y;
    KlickeZelle(*zelle);
  }
  void KlickeJahresZelleInDerMitte(int gruppe) {
    const std::optional<CJahresAuswahl> zelle = JahresZelleInDerMitte(gruppe);
    ASSERT_TRUE(zelle) << "no day in the middle at line " << Start().y;
    KlickeJahresZelle(*zelle);
  }

  // A click near the window's corner: the canvas takes the keyboard focus.
  void Fokus() {
    ClickAt(Fenster(), wxPoint(10, 10));
    ASSERT_TRUE(SettleUntil([&] { return wxWindow::FindFocus() == &Fenster(); }));
  }

  // Real scrolling, each waited for and painted: keys, wheel notches over
  // the window, and the vertical or horizontal scroll bar's slider dragged
  // until the view has moved by at least that many lines or columns.
  void Taste(int taste, int mal = 1, int modifiers = 0) {
    const wxPoint vorher = Start();
    for (int i = 0; i < mal; ++i) PressKey(taste, modifiers);
    EXPECT_TRUE(SettleUntil([&] { return Start() != vorher; }, 1000)) << "the key " << taste << " did not scroll";
    Gemalt();
  }
  void Rad(int rasten, bool waagrecht = false, int modifiers = 0) {
    const wxPoint vorher = Start();
    WheelAt(Fenster(), wxPoint(Fenster().GetClientSize().x / 2, Fenster().GetClientSize().y / 2), rasten, waagrecht,
            modifiers);
    EXPECT_TRUE(SettleUntil([&] { return Start() != vorher; }, 1000)) << rasten << " notches did not scroll";
    Gemalt();
  }
  void Schiebe(int zeilen, bool senkrecht = true) {
    const wxPoint vorher = Start();
    const auto weit = [&] {
      const wxPoint jetzt = Start();
      return std::abs(senkrecht ? jetzt.y - vorher.y : jetzt.x - vorher.x) >= std::abs(zeilen);
    };
    Ziehe(senkrecht, zeilen > 0, weit);
    ASSERT_TRUE(weit()) << "the slider moved the view by " << (senkrecht ? Start().y - vorher.y : Start().x - vorher.x);
    Gemalt();
  }
  // The slider dragged beyond the end of its trough.
  void SchiebeAnsEnde(bool senkrecht) {
    Ziehe(senkrecht, true, {});
    Gemalt();
  }
  void Ziehe(bool senkrecht, bool vor, const std::function<bool()>& genug) {
    // The slider of an overlay scroll bar widens under the pointer.
    const CShownScrollBar erst = GtkScrollBarShown(Fenster(), senkrecht);
    ASSERT_TRUE(erst.visible);
    MoveTo(Fenster(), wxPoint(erst.slider.x + erst.slider.width / 2, erst.slider.y + erst.slider.height / 2));
    SettleUntil([&] { return GtkScrollBarShown(Fenster(), senkrecht).slider != erst.slider; }, 500);
    const CShownScrollBar balken = GtkScrollBarShown(Fenster(), senkrecht);
    const wxPoint mitte(balken.slider.x + balken.slider.width / 2, balken.slider.y + balken.slider.height / 2);
    const wxPoint ende = senkrecht ? wxPoint(mitte.x, vor ? balken.trough.GetBottom() + 40 : balken.trough.y - 40)
                                   : wxPoint(vor ? balken.trough.GetRight() + 40 : balken.trough.x - 40, mitte.y);
    DragAt(Fenster(), mitte, ende, genug);
  }

  CMemoryProfile m_profil;
  CProfileScope m_profilScope{m_profil};
  CScriptedPrompt m_prompt;
  std::unique_ptr<CAnsichtImRahmen> m_ansicht;
};

// Plan 1, week 2, Wednesday after the Down key once and twice; cells in the
// window's middle after a page, after a step back and at the report's end.
TEST_F(KelvaranViewEingabeTest, APlanCellIsSelectedWhereClickedAfterKeyScrolls) {
  Oeffne(FuenfPlaene);
  Fokus();
  Taste(WXK_DOWN);
  ASSERT_EQ(Start().y, 1);
  KlickeZelle({0, 2, 1});
  Screenshot("klick_nach_scrollen", {&Rahmen()});
  Taste(WXK_DOWN, 2);
  ASSERT_EQ(Start().y, 3);
  KlickeZelle({0, 3, 2});
  Taste(WXK_PAGEDOWN);
  ASSERT_GT(Start().y, 20);
  KlickeZelleInDerMitte(4);
  Taste(WXK_UP);
  KlickeZelleInDerMitte(1);
  Taste(WXK_END);
  KlickeZelleInDerMitte(6);
  Taste(WXK_HOME);
  ASSERT_EQ(Start().y, 0);
  KlickeZelle({0, 0, 1});
}

// One notch of the wheel scrolls three lines.
TEST_F(KelvaranViewEingabeTest, APlanCellIsSelectedWhereClickedAfterWheelScrolls) {
  Oeffne(FuenfPlaene);
  Rad(1);
  ASSERT_EQ(Start().y, 3);
  KlickeZelle({0, 2, 1});
  Rad(2);
  ASSERT_EQ(Start().y, 9);
  KlickeZelleInDerMitte(3);
  Rad(8);
  KlickeZelleInDerMitte(5);
  Rad(-1);
  KlickeZelleInDerMitte(0);
}

TEST_F(KelvaranViewEingabeTest, APlanCellIsSelectedWhereClickedAfterScrollBarDrags) {
  Oeffne(FuenfPlaene);
  Schiebe(1);
  KlickeZelleInDerMitte(2);
  Schiebe(2);
  KlickeZelleInDerMitte(4);
  Schiebe(40);
  KlickeZelleInDerMitte(6);
  Schiebe(-1);
  KlickeZelleInDerMitte(0);
}

// The first click's frames are repainted on their own (the kept area's
// rows moved by the scroll); a second click, one after a scroll step, and
// one after the selection changed elsewhere still land where clicked.
TEST_F(KelvaranViewEingabeTest, ClicksAfterAClickAndAfterTheSelectionChanged) {
  Oeffne(MitJahresplan, wxSize(800, 700));
  Fokus();
  Taste(WXK_DOWN);
  KlickeZelle({0, 2, 1});
  KlickeZelle({1, 1, 2});
  KlickeZelle({0, 6, 0});
  Taste(WXK_DOWN, 2);
  KlickeZelle({1, 2, 1});
  // The year-plan shift dialog moves the year-plan selection this way.
  View().WaehleJahresTag(3, 1);
  Gemalt();
  KlickeZelle({0, 1, 2});
  View().LoescheAuswahl(true);
  Gemalt();
  KlickeZelle({1, 0, 0});
}

// After scrolling into the year plan: a day of group B after a drag of the
// scroll bar, a key, a wheel notch and a short drag.
TEST_F(KelvaranViewEingabeTest, AYearPlanDayIsSelectedWhereClickedAfterScrolls) {
  Oeffne(MitJahresplan);
  // Down to January by the scroll bar.
  int ppuX = 0, ppuY = 0;
  Fenster().GetScrollPixelsPerUnit(&ppuX, &ppuY);
  Schiebe(static_cast<int>(-Januar() * View().GetSkala() / ppuY));
  KlickeJahresZelleInDerMitte(1);
  Fokus();
  Taste(WXK_DOWN);
  KlickeJahresZelleInDerMitte(2);
  Rad(1);
  KlickeJahresZelleInDerMitte(0);
  Schiebe(2);
  KlickeJahresZelleInDerMitte(1);
  Taste(WXK_PAGEDOWN, 3);
  KlickeJahresZelleInDerMitte(2);
}

// A year plan of 52 groups is 3400 units wide: the horizontal scroll bar
// reaches its right end, where a day of the last group can be clicked.
TEST_F(KelvaranViewEingabeTest, AWideYearPlanScrolledToItsRightEnd) {
  Oeffne(ZweiundfuenfzigGruppen);
  const double s = View().GetSkala();
  const int breite = L::MonatBreite(52);
  EXPECT_EQ(breite, 3400);
  EXPECT_EQ(Fenster().GetVirtualSize().x, std::lround(breite * s));
  ASSERT_TRUE(GtkScrollBarShown(Fenster(), false).visible);

  // Down to January's title bar with its group letters, then to the right end.
  int ppuX = 0, ppuY = 0;
  Fenster().GetScrollPixelsPerUnit(&ppuX, &ppuY);
  const int januar = static_cast<int>((-Januar() + L::kMonatAbstand - 10) * s / ppuY);
  Schiebe(januar - 3);
  Fokus();
  while (Start().y > januar && !HasFailure()) Taste(WXK_UP);
  while (Start().y < januar && !HasFailure()) Taste(WXK_DOWN);
  SchiebeAnsEnde(false);
  // At the end: the report's right margin shows, Right moves no further.
  const int ende = Start().x;
  EXPECT_LE(Punkt(breite, 0).x, Fenster().GetClientSize().x);
  EXPECT_GE(Punkt(L::MonatRechts(52), 0).x, Fenster().GetClientSize().x / 2);
  Fokus();
  // Right, then Left: once Left's step shows, Right has been handled; it
  // left the view where it was.
  PressKey(WXK_RIGHT);
  PressKey(WXK_LEFT);
  EXPECT_TRUE(SettleUntil([&] { return Start().x < ende; }, 1000)) << Start().x << " after Right and Left at " << ende;
  PressKey(WXK_RIGHT);
  EXPECT_TRUE(SettleUntil([&] { return Start().x == ende; }, 1000));
  EXPECT_EQ(Start().x, ende);
  Gemalt();
  KlickeJahresZelleInDerMitte(51);
  Screenshot("jahresplan_rechts", {&Rahmen()});
  KlickeJahresZelleInDerMitte(49);
  // Sideways by the horizontal wheel and by Shift and the wheel, a click each.
  Rad(-2, true);
  KlickeJahresZelleInDerMitte(48);
  Rad(-1, false, wxMOD_SHIFT);
  KlickeJahresZelleInDerMitte(47);
}

// Sideways: Shift and the wheel (down to the right) and the horizontal
// wheel by three columns a notch, Left and Right by one; Ctrl+End and
// Ctrl+Home to the report's two corners. The wheel alone stays vertical.
TEST_F(KelvaranViewEingabeTest, AWideYearPlanScrollsSidewaysByWheelAndKeys) {
  Oeffne(ZweiundfuenfzigGruppen);
  Rad(1, false, wxMOD_SHIFT);
  EXPECT_EQ(Start(), wxPoint(3, 0));
  Rad(2, true);
  EXPECT_EQ(Start(), wxPoint(9, 0));
  Rad(-1, false, wxMOD_SHIFT);
  EXPECT_EQ(Start(), wxPoint(6, 0));
  Rad(1);
  EXPECT_EQ(Start(), wxPoint(6, 3));
  Fokus();
  Taste(WXK_RIGHT);
  EXPECT_EQ(Start(), wxPoint(7, 3));
  Taste(WXK_LEFT, 2);
  EXPECT_EQ(Start(), wxPoint(5, 3));
  Taste(WXK_END, 1, wxMOD_CONTROL);
  EXPECT_GT(Start().x, 200);
  EXPECT_GT(Start().y, 1000);
  EXPECT_LE(Punkt(3400, 0).x, Fenster().GetClientSize().x);
  Taste(WXK_HOME, 1, wxMOD_CONTROL);
  EXPECT_EQ(Start(), wxPoint(0, 0));
}

}  // namespace
