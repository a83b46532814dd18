// The plan view's drawing: a full repaint into a bitmap, a selection click
// and a one-line scroll on the shown canvas, for plans of four weeks and a
// year plan of 52 groups. Needs a display (see README.md).

#include <cmath>
#include <cstdio>
#include <memory>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/init.h>
#include <wx/scrolwin.h>
#include <wx/utils.h>

#include "AnsichtImRahmen.h"
#include "MemoryProfile.h"
#include "PlanBericht.h"
#include "WxReportSurface.h"

namespace {

constexpr int kBreite = 1280;
constexpr int kHoehe = 1024;

class CBenchApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

// A document with its view in a shown frame of 1280 x 1024 pixels: five
// plans of four weeks, or the year plan of one plan of 12 or 52 weeks.
enum class Dokument { Plaene, Jahresplan12, Jahresplan52 };

class CAnsicht {
 public:
  explicit CAnsicht(Dokument art)
      : m_ansicht([art](CKelvaranDoc& doc) {
          CKelvaranDaten& d = doc.GetDaten();
          if (art == Dokument::Plaene) {
            FuelleBeispielplaene(d, 5, 4);
          } else {
            FuelleBeispielplaene(d, 1, art == Dokument::Jahresplan12 ? 12 : 52);
            d.ErstelleJahresplan(2012, 2002.0, 160.0, 38.5);
          }
        }) {
    m_ansicht.Zeige();
    wxWindow* rahmen = wxGetTopLevelParent(View()->GetFenster());
    rahmen->SetClientSize(kBreite, kHoehe);
    Warte();
    // The year plan from 1 March on; the plans from the top.
    if (art != Dokument::Plaene) {
      const CKelvaranDaten& d = m_ansicht.GetDoc()->GetDaten();
      const int maerz = CPlanBericht::GetKopfHoehe(d) + CBerichtLayout::PlanHoehe(d.GetAnzahlWochen()) + 2000;
      ScrolleZu(static_cast<int>(maerz * View()->GetSkala()));
    }
    Warte();
  }

  CKelvaranView* View() const { return m_ansicht.GetView(); }
  wxScrolledCanvas* Fenster() const { return View()->GetFenster(); }

  // Scrolls so that this device y of the report is the window's top.
  void ScrolleZu(int y) {
    int ppuX = 0, ppuY = 0;
    Fenster()->GetScrollPixelsPerUnit(&ppuX, &ppuY);
    Fenster()->Scroll(0, y / std::max(ppuY, 1));
    Fenster()->Update();
  }
  int ScrollZeile() const {
    int x = 0, y = 0;
    Fenster()->GetViewStart(&x, &y);
    return y;
  }

  // Client point of a report point (logical units, y upward).
  wxPoint Geraet(int x, int y) const { return m_ansicht.Geraet(x, y); }

  // Until the canvas is shown and has painted itself.
  void Warte() {
    for (int i = 0; i < 20; ++i) {
      wxTheApp->ProcessPendingEvents();
      wxTheApp->Yield(true);
      wxMilliSleep(5);
    }
  }

 private:
  CMemoryProfile m_profil;
  CProfileScope m_profilScope{m_profil};
  CAnsichtImRahmen m_ansicht;
};

// Two cells to click in turn: Monday and Tuesday of plan 1's second week,
// or groups B and C on the first day shown of the year plan.
std::pair<wxPoint, wxPoint> Zellen(const CAnsicht& a, Dokument art) {
  const CBerichtGeometrie g = CPlanBericht::Vermesse(a.View()->GetKelvaranDoc()->GetDaten());
  const double s = a.View()->GetSkala();
  if (art == Dokument::Plaene) {
    const int oben = g.planAnfang.at(0);
    const wxPoint p =
        a.Geraet(CBerichtLayout::kTagLinks + 10, oben - CBerichtLayout::kKopfUnten - CBerichtLayout::kZeile - 10);
    return {p, {p.x + static_cast<int>(CBerichtLayout::kTagBreite * s), p.y}};
  }
  // The first week record whose first day shows.
  int erste = 0;
  for (int oben : g.jahresWocheAnfang)
    if (oben != CBerichtGeometrie::kNichtGezeichnet && a.Geraet(0, oben).y >= 0) {
      erste = oben;
      break;
    }
  const wxPoint p = a.Geraet(CBerichtLayout::kGruppeLinks + CBerichtLayout::kGruppeBreite + 10, erste - 3);
  return {p, {p.x + static_cast<int>(CBerichtLayout::kGruppeBreite * s), p.y}};
}

// The whole visible area drawn into a bitmap at the view's scroll position.
void BM_Neuzeichnen(benchmark::State& state) {
  const auto art = static_cast<Dokument>(state.range(0));
  CAnsicht a(art);
  wxBitmap bild(kBreite, kHoehe, 24);
  for (auto _ : state) {
    wxMemoryDC dc(bild);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    a.View()->OnDraw(&dc);
  }
}

// The same with drawing objects of its own: kept = false draws as the view
// drew before texts were kept (every text measured and drawn anew); kept =
// true is the view's first drawing, which fills what it keeps.
void Ohne(benchmark::State& state, bool merken) {
  const auto art = static_cast<Dokument>(state.range(0));
  CAnsicht a(art);
  wxBitmap bild(kBreite, kHoehe, 24);
  const wxFont standard = a.Fenster()->GetFont();
  const wxPoint ursprung = a.Fenster()->CalcScrolledPosition(wxPoint(0, 0));
  CPlanBericht bericht = a.View()->GetBericht();
  for (auto _ : state) {
    wxMemoryDC dc(bild);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    CWxReportObjects objekte(merken);
    CWxReportSurface flaeche(dc, objekte, a.View()->GetSkala(), ursprung, wxRect(0, 0, kBreite, kHoehe), false,
                             standard);
    bericht.ZeichneDokument(flaeche, a.View()->GetKelvaranDoc()->GetDaten());
  }
}
void BM_NeuzeichnenOhneMerken(benchmark::State& state) { Ohne(state, false); }
void BM_NeuzeichnenErstesMal(benchmark::State& state) { Ohne(state, true); }

// A click on another cell of the shown canvas: hit test and repaint.
void BM_Auswahlklick(benchmark::State& state) {
  const auto art = static_cast<Dokument>(state.range(0));
  CAnsicht a(art);
  const auto [eins, zwei] = Zellen(a, art);
  bool erste = true;
  for (auto _ : state) {
    a.View()->TrefferTest(erste ? eins : zwei);
    erste = !erste;
  }
}

// One line down and back up again on the shown canvas, each repainted.
void BM_Zeilenschritt(benchmark::State& state) {
  const auto art = static_cast<Dokument>(state.range(0));
  CAnsicht a(art);
  const int zeile = a.ScrollZeile();
  bool runter = true;
  for (auto _ : state) {
    a.Fenster()->Scroll(0, runter ? zeile + 1 : zeile);
    a.Fenster()->Update();
    runter = !runter;
  }
}

// The whole shown canvas repainted at once (invalidated and updated).
void BM_Fenster(benchmark::State& state) {
  const auto art = static_cast<Dokument>(state.range(0));
  CAnsicht a(art);
  for (auto _ : state) a.View()->NeuZeichnen();
}

void Faelle(benchmark::internal::Benchmark* b) {
  b->ArgName("doc")
      ->Arg(static_cast<int>(Dokument::Plaene))
      ->Arg(static_cast<int>(Dokument::Jahresplan12))
      ->Arg(static_cast<int>(Dokument::Jahresplan52));
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Neuzeichnen)->Apply(Faelle);
BENCHMARK(BM_NeuzeichnenOhneMerken)->Apply(Faelle);
BENCHMARK(BM_NeuzeichnenErstesMal)->Apply(Faelle);
BENCHMARK(BM_Auswahlklick)->Apply(Faelle);
BENCHMARK(BM_Zeilenschritt)->Apply(Faelle);
BENCHMARK(BM_Fenster)->Apply(Faelle);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  wxApp::SetInstance(new CBenchApp);
  int wxArgc = 1;
  char* wxArgv[] = {argv[0], nullptr};
  if (!wxEntryStart(wxArgc, wxArgv)) {
    std::fprintf(stderr, "cannot start the toolkit (no display?)\n");
    return 1;
  }
  wxTheApp->CallOnInit();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return 0;
}
