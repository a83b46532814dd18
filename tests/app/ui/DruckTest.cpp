// Printing under a display: the printout rendered into bitmaps and into a
// PDF file through a cairo surface, and the print preview.

#include <cairo.h>

#include <algorithm>
#include <cairo-pdf.h>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/print.h>
#include <wx/statusbr.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include "AnsichtImRahmen.h"
#include "KalenderPrintout.h"
#include "KelvaranDoc.h"
#include "KelvaranPrintout.h"
#include "KelvaranView.h"
#include "MemoryProfile.h"
#include "RealInput.h"
#include "ScriptedPrompt.h"
#include "TempFolder.h"
#include "ToolkitComplaints.h"
#include "XWindows.h"
#include "ZeitKonfiguration.h"

namespace {

int Pixel(const wxImage& bild, int x1, int y1, int x2, int y2, bool (*art)(int r, int g, int b)) {
  int n = 0;
  for (int y = std::max(y1, 0); y < std::min(y2, bild.GetHeight()); ++y)
    for (int x = std::max(x1, 0); x < std::min(x2, bild.GetWidth()); ++x)
      if (art(bild.GetRed(x, y), bild.GetGreen(x, y), bild.GetBlue(x, y))) ++n;
  return n;
}

bool Blau(int r, int g, int b) { return b > 150 && r < 120 && g < 120; }
bool Rot(int r, int g, int b) { return r > 180 && g < 90 && b < 90; }
bool Gelb(int r, int g, int b) { return r > 240 && g > 240 && b < 30; }
bool Dunkel(int r, int g, int b) { return r < 110 && g < 110 && b < 110; }

// Rows (top, bottom, exclusive) and columns that hold pixels of that kind in
// the rectangle; empty = none.
struct CAusdehnung {
  int oben = INT_MAX, unten = INT_MIN, links = INT_MAX, rechts = INT_MIN;
  bool Leer() const { return oben > unten; }
};
CAusdehnung Ausdehnung(const wxImage& bild, int x1, int y1, int x2, int y2, bool (*art)(int r, int g, int b)) {
  CAusdehnung a;
  for (int y = std::max(y1, 0); y < std::min(y2, bild.GetHeight()); ++y)
    for (int x = std::max(x1, 0); x < std::min(x2, bild.GetWidth()); ++x)
      if (art(bild.GetRed(x, y), bild.GetGreen(x, y), bild.GetBlue(x, y))) {
        a.oben = std::min(a.oben, y);
        a.unten = std::max(a.unten, y + 1);
        a.links = std::min(a.links, x);
        a.rechts = std::max(a.rechts, x + 1);
      }
  return a;
}

// Pixels of a 100 pixels-an-inch page at a report point: the report's
// origin lies 0.25 inch inside the paper.
constexpr int kRand = 25;
int Px(int x) { return kRand + x; }
int Py(int y) { return kRand - y; }

// A cairo image surface as a wxImage.
wxImage Bild(cairo_surface_t* flaeche) {
  cairo_surface_flush(flaeche);
  const int b = cairo_image_surface_get_width(flaeche), h = cairo_image_surface_get_height(flaeche);
  const int schritt = cairo_image_surface_get_stride(flaeche);
  const unsigned char* daten = cairo_image_surface_get_data(flaeche);
  wxImage bild(b, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < b; ++x) {
      const auto pixel = *reinterpret_cast<const std::uint32_t*>(daten + y * schritt + 4 * x);
      bild.SetRGB(x, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }
  return bild;
}

class DruckTest : public ::testing::Test {
 protected:
  // Three shift types; plans of the given weeks, plan 1's second week
  // violated on Wednesday; with a year plan 2012 from plan 1.
  void Fuelle(int plaene, int wochen, bool jahresplan) {
    CKelvaranDaten& d = m_doc->GetDaten();
    FuelleBeispielplaene(d, plaene, wochen);
    if (jahresplan) {
      ASSERT_TRUE(d.ErstelleJahresplan(2012, 2002.0, 160.0, 38.5));
    }
    m_view->OnUpdate(nullptr);
  }

  // Page seite of a letter page (8.5 x 11 inch) for a printer of ppi pixels
  // an inch, drawn into a bitmap breite pixels wide (smaller than the page's
  // pixels, as the print preview does).
  // Page `seite` of a letter page at `ppi` printer pixels an inch, onto dc.
  static void DruckeSeite(wxPrintout& printout, wxDC& dc, int seite, int ppi) {
    printout.SetDC(&dc);
    printout.SetPPIScreen(96, 96);
    printout.SetPPIPrinter(ppi, ppi);
    printout.SetPageSizePixels(ppi * 17 / 2, ppi * 11);
    printout.SetPaperRectPixels(wxRect(0, 0, ppi * 17 / 2, ppi * 11));
    printout.OnPreparePrinting();
    EXPECT_TRUE(printout.OnPrintPage(seite));
    printout.SetDC(nullptr);
  }

  static wxImage Seite(wxPrintout& printout, int seite, int breite = 850, int ppi = 100) {
    wxBitmap bitmap(breite, breite * 22 / 17, 24);
    {
      wxMemoryDC dc(bitmap);
      dc.SetBackground(*wxWHITE_BRUSH);
      dc.Clear();
      DruckeSeite(printout, dc, seite, ppi);
    }
    return bitmap.ConvertToImage();
  }

  // The same page drawn as the printer's context draws it: a cairo context
  // scaled from the printer's pixels down to 100 (or bildPpi) pixels an inch
  // (of an image here, of a PDF or a printer in print), the context's size
  // unknown.
  static wxImage CairoSeite(wxPrintout& printout, int seite, int ppi, int bildPpi = 100) {
    cairo_surface_t* flaeche = cairo_image_surface_create(CAIRO_FORMAT_RGB24, bildPpi * 17 / 2, bildPpi * 11);
    cairo_t* cr = cairo_create(flaeche);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, static_cast<double>(bildPpi) / ppi, static_cast<double>(bildPpi) / ppi);
    {
      wxGCDC dc(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr));
      DruckeSeite(printout, dc, seite, ppi);
    }
    cairo_destroy(cr);
    wxImage bild = Bild(flaeche);
    cairo_surface_destroy(flaeche);
    return bild;
  }

  void SpeichereBild(const wxImage& bild, const char* name) {
    const char* ordner = std::getenv("TURNORA_DRUCKBILDER");
    if (ordner == nullptr) return;
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
    EXPECT_TRUE(bild.SaveFile(wxString(ordner) + "/" + name, wxBITMAP_TYPE_PNG));
  }

  CMemoryProfile m_profil;
  CProfileScope m_profilScope{m_profil};
  CScriptedPrompt m_prompt;
  CAnsichtImRahmen m_ansicht{[](CKelvaranDoc& doc) { doc.SetTitle("Wechselschicht"); }};
  CKelvaranDoc* const m_doc = m_ansicht.GetDoc();
  CKelvaranView* const m_view = m_ansicht.GetView();
};

TEST_F(DruckTest, PageRangeOfThePrintout) {
  Fuelle(5, 4, true);
  CKelvaranPrintout printout(m_view);
  printout.OnPreparePrinting();
  int von = 0, bis = 0, erste = 0, letzte = 0;
  printout.GetPageInfo(&von, &bis, &erste, &letzte);
  EXPECT_EQ(von, 1);
  EXPECT_EQ(bis, 15);
  EXPECT_EQ(erste, 1);
  EXPECT_EQ(letzte, 15);
  EXPECT_TRUE(printout.HasPage(15));
  EXPECT_FALSE(printout.HasPage(16));
  EXPECT_FALSE(printout.HasPage(0));
  EXPECT_EQ(printout.GetTitle(), "Wechselschicht");
}

TEST_F(DruckTest, PagesRenderedIntoBitmaps) {
  Fuelle(2, 3, true);
  CKelvaranPrintout printout(m_view);
  printout.OnPreparePrinting();
  ASSERT_EQ(printout.GetSeitenzahl(), 14);

  // Page 1: the header, blue text, no plan table.
  const wxImage kopf = Seite(printout, 1);
  SpeichereBild(kopf, "seite1.png");
  EXPECT_GT(Pixel(kopf, Px(34), Py(0), Px(600), Py(-14), Blau), 20);        // page line at the top
  EXPECT_GT(Pixel(kopf, Px(34), Py(-1036), Px(600), Py(-1052), Blau), 20);  // print-time line, moved up
  EXPECT_GT(Pixel(kopf, Px(34), Py(-34), Px(500), Py(-130), Blau), 50);     // "Definierte Schichttypen:" and types
  EXPECT_EQ(Pixel(kopf, 0, 0, 850, 1100, Gelb), 0);

  // Page 2: both plan tables from the top, the violated code in red.
  const wxImage plaene = Seite(printout, 2);
  SpeichereBild(plaene, "seite2.png");
  EXPECT_TRUE(Gelb(plaene.GetRed(Px(40), Py(-45)), plaene.GetGreen(Px(40), Py(-45)), plaene.GetBlue(Px(40), Py(-45))));
  const int zweiterPlan = Py(-(41 + 206 + 41 + 4));  // table 1 is 131 + 75 high
  EXPECT_TRUE(Gelb(plaene.GetRed(Px(40), zweiterPlan), plaene.GetGreen(Px(40), zweiterPlan),
                   plaene.GetBlue(Px(40), zweiterPlan)));
  // Week 2 of plan 1, Wednesday: x 195 .. 227, y 93 + 25 .. 93 + 50.
  EXPECT_GT(Pixel(plaene, Px(195), Py(-118), Px(227), Py(-143), Rot), 5);
  EXPECT_EQ(Pixel(plaene, Px(131), Py(-93), Px(195), Py(-118), Rot), 0);
  EXPECT_GT(Pixel(plaene, Px(34), Py(0), Px(600), Py(-14), Blau), 20);

  // Page 3: January of the year plan, black on green and blue rows.
  const wxImage januar = Seite(printout, 3);
  SpeichereBild(januar, "seite3.png");
  EXPECT_TRUE(Gelb(januar.GetRed(Px(40), Py(-40)), januar.GetGreen(Px(40), Py(-40)),
                   januar.GetBlue(Px(40), Py(-40))));  // title bar 33 .. 55
  EXPECT_EQ(Pixel(januar, Px(34), Py(-60), Px(760), Py(-1000), Gelb), 0);
}

TEST_F(DruckTest, ThePreviewsSmallerBitmapGetsTheWholePage) {
  Fuelle(1, 3, false);
  CKelvaranPrintout printout(m_view);
  printout.OnPreparePrinting();
  // Half the page's pixels: the yellow table starts at half the distance
  // (its corner at 0.25 + 0.34 inch, 0.25 + 0.41 inch).
  const wxImage halb = Seite(printout, 2, 425);
  EXPECT_TRUE(Gelb(halb.GetRed(32, 35), halb.GetGreen(32, 35), halb.GetBlue(32, 35)));
  EXPECT_FALSE(Gelb(halb.GetRed(32, 31), halb.GetGreen(32, 31), halb.GetBlue(32, 31)));
  EXPECT_FALSE(Gelb(halb.GetRed(28, 35), halb.GetGreen(28, 35), halb.GetBlue(28, 35)));
  EXPECT_FALSE(Gelb(halb.GetRed(398, 35), halb.GetGreen(398, 35), halb.GetBlue(398, 35)));
}

// The mark under a violated code, on the printer, its preview and a plain
// bitmap alike: a thin line right below the letters, as wide as the code,
// well clear of the cell's grid lines.
TEST_F(DruckTest, TheViolatedCodeIsUnderlinedThinlyOnEveryContext) {
  Fuelle(2, 3, false);
  CKelvaranPrintout printout(m_view);
  struct Fall {
    const char* name;
    wxImage bild;
  };
  const Fall faelle[] = {
      {"bitmap at 100 ppi", Seite(printout, 2)},
      {"preview of a 600 ppi printer", Seite(printout, 2, 850, 600)},
      {"preview of a 1200 ppi printer, smaller", Seite(printout, 2, 680, 1200)},
      {"printer context at 600 ppi", CairoSeite(printout, 2, 600)},
      {"printer context at 300 ppi", CairoSeite(printout, 2, 300)},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    SpeichereBild(f.bild, (std::string("markiert_") + f.name + ".png").c_str());
    // 100 pixels an inch of the page; a preview bitmap is scaled up first.
    const wxImage bild = f.bild.GetWidth() == 850 ? f.bild : f.bild.Scale(850, 1100, wxIMAGE_QUALITY_NEAREST);
    // Week 2 of plan 1, Wednesday: x 195 .. 227, y 118 .. 143, inside its grid lines.
    const int x1 = Px(195) + 2, x2 = Px(227) - 1, y1 = Py(-118) + 2, y2 = Py(-143) - 1;
    const CAusdehnung rot = Ausdehnung(bild, x1, y1, x2, y2, Rot);
    ASSERT_FALSE(rot.Leer());
    // Nothing red outside the cell (the next week's row included).
    EXPECT_EQ(Pixel(bild, Px(131), Py(-93), Px(355), Py(-193), Rot), Pixel(bild, x1, y1, x2, y2, Rot));
    // The letters and their line end well above the cell's bottom line.
    EXPECT_LE(rot.unten, Py(-143) - 4);
    // The lowest red rows are the line: it spans the letters' width and is
    // at most 2 pixels thick; right above it red is no wider than a letter's stroke.
    int dicke = 0;
    for (int y = rot.unten - 1; y >= rot.oben; --y) {
      const int breite = Pixel(bild, rot.links, y, rot.rechts, y + 1, Rot);
      if (breite < (rot.rechts - rot.links) * 3 / 4) break;
      ++dicke;
    }
    EXPECT_GE(dicke, 1);
    EXPECT_LE(dicke, 2);
    // Letters above the line: about the height of a 13 hundredths capital.
    EXPECT_GE(rot.unten - rot.oben, 9);
    EXPECT_LE(rot.unten - rot.oben, 14);
  }
}

// The mark of a violated code on paper: a line a little below the letters,
// a clear row of ground between them, and under the letters only, so the
// one-letter code "F " leaves its blank unmarked and reads as an F. On a
// 100-pixel bitmap, in the preview at 85 % of a 600 dpi printer's page and
// at 150 dpi (a PDF's raster), each in its own pixels.
TEST_F(DruckTest, TheMarkLiesBelowTheLettersAndUnderThemOnly) {
  CKelvaranDaten& d = m_doc->GetDaten();
  FuelleBeispielplaene(d, 1, 3);
  d.AddSchichttyp(CSchichttyp(CSchichtZeit("F ", "Fr\xFCh kurz", 6, 0, 10, 0, 0, 0)));
  CSchichtplan plan = d.GetSchichtplan(0);
  CSchichtplanWoche woche{CWochenZeile("SPNAF NA* FRFR")};
  woche.GetFehler().Setze(0, "  **");  // Wednesday "F " and Thursday "NA"
  plan.SetWoche(1, woche);
  d.SetSchichtplan(0, plan);
  m_view->OnUpdate(nullptr);
  CKelvaranPrintout printout(m_view);

  struct Fall {
    const char* name;
    wxImage bild;
    double ppi;  // pixels of the image an inch
  };
  const Fall faelle[] = {
      {"bitmap at 100 ppi", Seite(printout, 2), 100},
      {"preview at 85 %", Seite(printout, 2, 694, 600), 694 / 8.5},
      {"150 dpi", CairoSeite(printout, 2, 600, 150), 150},
  };
  // Ink of the red text, its faintest antialiased edges included: the
  // yellow ground has full green.
  const auto tinte = [](int r, int g, int b) { return r > 150 && g < 235 && b < 100; };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    SpeichereBild(f.bild, (std::string("marke_") + f.name + ".png").c_str());
    const auto px = [&](double x) { return static_cast<int>(std::lround((kRand + x) * f.ppi / 100)); };
    const auto py = [&](double y) { return static_cast<int>(std::lround((kRand - y) * f.ppi / 100)); };
    for (const int tag : {2, 3}) {
      SCOPED_TRACE(tag == 2 ? "F " : "NA");
      // Week 2's row, inside the cell's grid lines.
      const int x1 = px(131 + 32 * tag) + 2, x2 = px(163 + 32 * tag) - 1, y1 = py(-118) + 2, y2 = py(-143) - 1;
      // Rows with ink, in runs: the letters, then the line.
      std::vector<CAusdehnung> laeufe;
      for (int y = y1; y < y2; ++y) {
        const CAusdehnung zeile = Ausdehnung(f.bild, x1, y, x2, y + 1, tinte);
        if (zeile.Leer()) continue;
        if (laeufe.empty() || laeufe.back().unten < y) laeufe.push_back(zeile);
        CAusdehnung& a = laeufe.back();
        a.unten = y + 1;
        a.links = std::min(a.links, zeile.links);
        a.rechts = std::max(a.rechts, zeile.rechts);
      }
      ASSERT_EQ(laeufe.size(), 2u) << "the line touches the letters";
      const CAusdehnung& buchstaben = laeufe[0];
      const CAusdehnung& linie = laeufe[1];
      EXPECT_GE(linie.oben - buchstaben.unten, 1);
      EXPECT_LE(linie.unten - linie.oben, std::max(2, static_cast<int>(std::lround(f.ppi / 50))));
      // Under the letters, no further.
      EXPECT_GE(linie.links, buchstaben.links - 1);
      EXPECT_LE(linie.rechts, buchstaben.rechts + 1);
      EXPECT_GE(linie.rechts - linie.links, (buchstaben.rechts - buchstaben.links) * 3 / 4);
    }
  }
}

// The page line and the print-time line lie inside the printable area,
// 0.25 inch from the paper's edges.
TEST_F(DruckTest, PageAndPrintTimeLinesStayClearOfThePaperEdge) {
  Fuelle(1, 3, false);
  CKelvaranPrintout printout(m_view);
  for (const wxImage& bild : {Seite(printout, 2), CairoSeite(printout, 2, 600)}) {
    const CAusdehnung blau = Ausdehnung(bild, 0, 0, 850, 1100, Blau);
    ASSERT_FALSE(blau.Leer());
    EXPECT_GE(blau.oben, kRand);
    EXPECT_GE(blau.links, kRand + 30);
    EXPECT_LE(blau.rechts, 850 - kRand);
    EXPECT_LE(blau.unten, 1100 - kRand);
    EXPECT_GT(Pixel(bild, Px(34), Py(0), Px(400), Py(-14), Blau), 20);
    EXPECT_GT(Pixel(bild, Px(34), Py(-1036), Px(400), Py(-1050), Blau), 20);
  }
}

// The shift calendar's rows: day, date and codes on one text line; the
// page line clear of the paper's top edge.
TEST_F(DruckTest, CalendarRowsShareOneTextLine) {
  CKalenderInhalt inhalt;
  inhalt.spalten = {"Tag", "Datum", " 1", " 2"};
  for (int z = 0; z < 60; ++z) inhalt.zeilen.push_back({"Mo", "02.03.2026", {"FR", "NA"}});
  CKalenderPrintout ausdruck(CKalenderDruck(inhalt, "Plan1", "Alle"));
  for (const wxImage& bild : {Seite(ausdruck, 1), Seite(ausdruck, 1, 850, 600), CairoSeite(ausdruck, 1, 600)}) {
    SpeichereBild(bild, "kalender.png");
    const std::vector<int> kanten = CKalenderDruck(inhalt, "", "").GetSpaltenKanten();
    for (int z : {0, 10, 54}) {
      SCOPED_TRACE(z);
      const int oben = Py(CKalenderDruck::kErsteZeile - z * CKalenderDruck::kZeilenHoehe);
      const int unten = oben + CKalenderDruck::kZeilenHoehe;
      const CAusdehnung tag = Ausdehnung(bild, Px(kanten[0]), oben, Px(kanten[1]), unten, Dunkel);
      const CAusdehnung datum = Ausdehnung(bild, Px(kanten[1]), oben, Px(kanten[2]), unten, Dunkel);
      const CAusdehnung code = Ausdehnung(bild, Px(kanten[2]), oben, Px(kanten[4]), unten, Dunkel);
      ASSERT_FALSE(tag.Leer() || datum.Leer() || code.Leer());
      EXPECT_NEAR(code.unten, tag.unten, 1);
      EXPECT_NEAR(code.oben, tag.oben, 1);
      EXPECT_NEAR(datum.unten, tag.unten, 1);
    }
    const CAusdehnung seitenzeile = Ausdehnung(bild, 0, 0, 850, 30 + kRand, Blau);
    ASSERT_FALSE(seitenzeile.Leer());
    EXPECT_GE(seitenzeile.oben, kRand);
    EXPECT_GE(seitenzeile.links, Px(34));
  }
}

// A month page of a year plan with more groups than the page is wide for:
// the block shrinks to the printable area, every group on the page.
TEST_F(DruckTest, AWideMonthStaysInsideThePrintableArea) {
  Fuelle(1, 12, true);
  CKelvaranPrintout printout(m_view);
  printout.OnPreparePrinting();
  ASSERT_EQ(printout.GetSeitenzahl(), 14);
  for (const wxImage& bild : {Seite(printout, 3), CairoSeite(printout, 3, 600)}) {
    SpeichereBild(bild, "breiter_januar.png");
    const CAusdehnung inhalt = Ausdehnung(bild, 0, 0, 850, 1100, [](int r, int g, int b) { return r + g + b < 700; });
    ASSERT_FALSE(inhalt.Leer());
    EXPECT_GE(inhalt.links, kRand);
    EXPECT_LE(inhalt.rechts, 850 - kRand);
    EXPECT_LE(inhalt.unten, 1100 - kRand);
    // The yellow title bar reaches the right margin: group L's column.
    const CAusdehnung titel = Ausdehnung(bild, 0, Py(-33) - 10, 850, Py(-55), Gelb);
    ASSERT_FALSE(titel.Leer());
    EXPECT_GE(titel.rechts, 850 - kRand - 30);
    EXPECT_LE(titel.rechts, 850 - kRand - 10);
  }
}

TEST_F(DruckTest, AllPagesIntoAPdfFile) {
  Fuelle(5, 4, true);
  CTempFolder ordner;
  const std::filesystem::path pfad = ordner.Path() / "plan.pdf";
  CKelvaranPrintout printout(m_view);
  // A4 in points; the page size comes from the printout, not the context.
  const int breite = 595, hoehe = 842;
  cairo_surface_t* flaeche = cairo_pdf_surface_create(pfad.c_str(), breite, hoehe);
  cairo_pdf_surface_restrict_to_version(flaeche, CAIRO_PDF_VERSION_1_4);
  cairo_t* cr = cairo_create(flaeche);
  int seiten = 0;
  {
    wxGraphicsContext* gc = wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr);
    ASSERT_NE(gc, nullptr);
    wxGCDC dc(gc);
    printout.SetDC(&dc);
    printout.SetPPIScreen(96, 96);
    printout.SetPPIPrinter(72, 72);
    printout.SetPageSizePixels(breite, hoehe);
    printout.SetPaperRectPixels(wxRect(0, 0, breite, hoehe));
    printout.OnPreparePrinting();
    int von = 0, bis = 0, a = 0, b = 0;
    printout.GetPageInfo(&von, &bis, &a, &b);
    for (int p = von; p <= bis && printout.HasPage(p); ++p) {
      EXPECT_TRUE(printout.OnPrintPage(p));
      gc->Flush();
      cairo_show_page(cr);
      ++seiten;
    }
    printout.SetDC(nullptr);
  }
  cairo_destroy(cr);
  cairo_surface_finish(flaeche);
  EXPECT_EQ(cairo_surface_status(flaeche), CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(flaeche);

  EXPECT_EQ(seiten, 15);
  const std::string pdf = ReadWholeFile(pfad);
  ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
  const std::regex seite("/Type\\s*/Page[^s]");
  EXPECT_EQ(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), seite), std::sregex_iterator()), 15);
  if (const char* ordnerBilder = std::getenv("TURNORA_DRUCKBILDER"))
    std::filesystem::copy_file(pfad, std::filesystem::path(ordnerBilder) / "plan.pdf",
                               std::filesystem::copy_options::overwrite_existing);
}

TEST_F(DruckTest, PreviewShowsThePagesAndClosesWithTheView) {
  Fuelle(5, 4, false);
  m_view->ZeigeSeitenansicht();
  wxWeakRef<wxFrame> rahmen = m_view->GetSeitenansicht();
  ASSERT_TRUE(rahmen);
  auto* vorschau = dynamic_cast<wxPreviewFrame*>(rahmen.get());
  ASSERT_NE(vorschau, nullptr);
  EXPECT_EQ(vorschau->GetTitle(), "Seitenansicht");
  wxTheApp->Yield(true);
  wxPrintPreviewBase* preview = vorschau->GetControlBar()->GetPrintPreview();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->GetMinPage(), 1);
  EXPECT_EQ(preview->GetMaxPage(), 3);
  EXPECT_TRUE(preview->SetCurrentPage(3));
  wxTheApp->Yield(true);
  EXPECT_EQ(preview->GetCurrentPage(), 3);

  // A second request brings the same window forward.
  m_view->ZeigeSeitenansicht();
  EXPECT_EQ(m_view->GetSeitenansicht(), rahmen.get());

  // The preview draws through the view: it goes when the view goes.
  m_ansicht.SchliesseAnsicht();
  wxTheApp->ProcessIdle();
  wxTheApp->Yield(true);
  EXPECT_FALSE(rahmen);
}

// The preview's first pages are drawn before GTK has sized its frame (its
// status bar, where the page number goes, starts a pixel or two high):
// nothing is repainted at a negative size then, and no toolkit complains.
TEST_F(DruckTest, ThePreviewDrawsItsFirstPagesWithoutAComplaint) {
  Fuelle(5, 4, false);
  NewToolkitComplaints();
  m_view->ZeigeSeitenansicht();
  wxWeakRef<wxFrame> rahmen = m_view->GetSeitenansicht();
  ASSERT_TRUE(rahmen);
  wxPrintPreviewBase* preview = dynamic_cast<wxPreviewFrame*>(rahmen.get())->GetControlBar()->GetPrintPreview();
  EXPECT_TRUE(preview->SetCurrentPage(2));
  wxTheApp->Yield(true);
  // A status bar with no room yet, as GTK first lays it out.
  wxStatusBar* leiste = rahmen->GetStatusBar();
  ASSERT_NE(leiste, nullptr);
  leiste->SetSize(2, 1);
  const wxString seite2 = leiste->GetStatusText();
  EXPECT_TRUE(preview->SetCurrentPage(3));
  EXPECT_TRUE(SettleUntil([&] { return leiste->GetStatusText() != seite2; }));
  EXPECT_TRUE(SettleDrawn(*rahmen));
  // pixman's "Invalid rectangle" and GTK's criticals are what the toolkit
  // complains of.
  const std::vector<std::string> klagen = NewToolkitComplaints();
  EXPECT_TRUE(klagen.empty()) << klagen.front();
}

// The preview opened from a window the planner works in becomes the active
// window with the keyboard focus on its pages: Ctrl and the page keys turn
// them, Escape closes it.
TEST_F(DruckTest, ThePreviewOpensActiveAndTakesTheKeys) {
  Fuelle(5, 4, false);
  auto* plan = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(m_view->GetFenster()));
  ASSERT_NE(plan, nullptr);
  ASSERT_TRUE(ShowActive(*plan));
  ClickAt(*m_view->GetFenster(), wxPoint(20, 20));
  ASSERT_EQ(XActiveWindow(), "Plan");

  m_view->ZeigeSeitenansicht();
  wxWeakRef<wxFrame> rahmen = m_view->GetSeitenansicht();
  ASSERT_TRUE(rahmen);
  EXPECT_TRUE(SettleUntil([&] { return XActiveWindow() == "Seitenansicht"; }));
  EXPECT_EQ(XActiveWindow(), "Seitenansicht");
  EXPECT_TRUE(SettleUntil([&] {
    wxWindow* fokus = wxWindow::FindFocus();
    return fokus != nullptr && wxGetTopLevelParent(fokus) == rahmen.get();
  }));
  wxPrintPreviewBase* preview = dynamic_cast<wxPreviewFrame*>(rahmen.get())->GetControlBar()->GetPrintPreview();
  ASSERT_TRUE(SettleUntil([&] { return preview->GetCurrentPage() == 1; }));
  PressKey(WXK_PAGEDOWN, wxMOD_CONTROL);
  EXPECT_TRUE(SettleUntil([&] { return preview->GetCurrentPage() == 2; }));
  PressKey(WXK_END, wxMOD_CONTROL);
  EXPECT_TRUE(SettleUntil([&] { return preview->GetCurrentPage() == 3; }));
  PressKey(WXK_ESCAPE);
  EXPECT_TRUE(SettleUntil([&] { return !rahmen; }));
  EXPECT_FALSE(m_view->GetSeitenansicht());
}

}  // namespace
