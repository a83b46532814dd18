// Printing under a display: the printout rendered into bitmaps and into a
// PDF file through a cairo surface, and the print preview.

#include <gtest/gtest.h>

#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/print.h>
#include <wx/weakref.h>

#include "AnsichtImRahmen.h"
#include "KelvaranDoc.h"
#include "KelvaranPrintout.h"
#include "KelvaranView.h"
#include "MemoryProfile.h"
#include "ScriptedPrompt.h"
#include "TempFolder.h"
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

class DruckTest : public ::testing::Test {
 protected:
  // Three shift types; plans of the given weeks, plan 1's second week
  // violated on Wednesday; with a year plan 2012 from plan 1.
  void Fuelle(int plaene, int wochen, bool jahresplan) {
    CKelvaranDaten& d = m_pDoc->GetDaten();
    FuelleBeispielplaene(d, plaene, wochen);
    if (jahresplan) {
      ASSERT_TRUE(d.ErstelleJahresplan(2012, 2002.0, 160.0, 38.5));
    }
    m_pView->OnUpdate(nullptr);
  }

  // Page seite at 100 pixels an inch on a letter page (850 x 1100 pixels).
  wxImage Seite(CKelvaranPrintout& printout, int seite, int breite = 850, int hoehe = 1100) {
    wxBitmap bitmap(breite, hoehe, 24);
    {
      wxMemoryDC dc(bitmap);
      dc.SetBackground(*wxWHITE_BRUSH);
      dc.Clear();
      printout.SetDC(&dc);
      printout.SetPPIScreen(96, 96);
      printout.SetPPIPrinter(100, 100);
      printout.SetPageSizePixels(850, 1100);
      printout.SetPaperRectPixels(wxRect(0, 0, 850, 1100));
      EXPECT_TRUE(printout.OnPrintPage(seite));
      printout.SetDC(nullptr);
    }
    return bitmap.ConvertToImage();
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
  CKelvaranDoc* const m_pDoc = m_ansicht.GetDoc();
  CKelvaranView* const m_pView = m_ansicht.GetView();
};

TEST_F(DruckTest, PageRangeOfThePrintout) {
  Fuelle(5, 4, true);
  CKelvaranPrintout printout(m_pView);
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
  CKelvaranPrintout printout(m_pView);
  printout.OnPreparePrinting();
  ASSERT_EQ(printout.GetSeitenzahl(), 14);

  // Page 1: the header, blue text, no plan table.
  const wxImage kopf = Seite(printout, 1);
  SpeichereBild(kopf, "seite1.png");
  EXPECT_GT(Pixel(kopf, 34, 0, 600, 14, Blau), 20);         // page line at the top
  EXPECT_GT(Pixel(kopf, 34, 1076, 600, 1092, Blau), 20);    // print-time line
  EXPECT_GT(Pixel(kopf, 34, 34, 500, 130, Blau), 50);       // "Definierte Schichttypen:" and types
  EXPECT_EQ(Pixel(kopf, 0, 0, 850, 1100, Gelb), 0);

  // Page 2: both plan tables from the top, the violated code in red.
  const wxImage plaene = Seite(printout, 2);
  SpeichereBild(plaene, "seite2.png");
  EXPECT_TRUE(Gelb(plaene.GetRed(40, 45), plaene.GetGreen(40, 45), plaene.GetBlue(40, 45)));
  const int zweiterPlan = 41 + 206 + 41 + 4;  // table 1 is 131 + 75 high
  EXPECT_TRUE(Gelb(plaene.GetRed(40, zweiterPlan), plaene.GetGreen(40, zweiterPlan), plaene.GetBlue(40, zweiterPlan)));
  // Week 2 of plan 1, Wednesday: x 195 .. 227, y 93 + 25 .. 93 + 50.
  EXPECT_GT(Pixel(plaene, 195, 118, 227, 143, Rot), 5);
  EXPECT_EQ(Pixel(plaene, 131, 93, 195, 118, Rot), 0);
  EXPECT_GT(Pixel(plaene, 34, 0, 600, 14, Blau), 20);

  // Page 3: January of the year plan, black on green and blue rows.
  const wxImage januar = Seite(printout, 3);
  SpeichereBild(januar, "seite3.png");
  EXPECT_TRUE(Gelb(januar.GetRed(40, 40), januar.GetGreen(40, 40), januar.GetBlue(40, 40)));  // title bar 33 .. 55
  EXPECT_EQ(Pixel(januar, 34, 60, 760, 1000, Gelb), 0);
}

TEST_F(DruckTest, ThePreviewsSmallerBitmapGetsTheWholePage) {
  Fuelle(1, 3, false);
  CKelvaranPrintout printout(m_pView);
  printout.OnPreparePrinting();
  // Half the page's pixels: the yellow table starts at half the distance.
  const wxImage halb = Seite(printout, 2, 425, 550);
  EXPECT_TRUE(Gelb(halb.GetRed(20, 23), halb.GetGreen(20, 23), halb.GetBlue(20, 23)));
  EXPECT_FALSE(Gelb(halb.GetRed(20, 16), halb.GetGreen(20, 16), halb.GetBlue(20, 16)));
  EXPECT_FALSE(Gelb(halb.GetRed(386, 23), halb.GetGreen(386, 23), halb.GetBlue(386, 23)));
}

TEST_F(DruckTest, AllPagesIntoAPdfFile) {
  Fuelle(5, 4, true);
  CTempFolder ordner;
  const std::filesystem::path pfad = ordner.Path() / "plan.pdf";
  CKelvaranPrintout printout(m_pView);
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
  m_pView->ZeigeSeitenansicht();
  wxWeakRef<wxFrame> rahmen = m_pView->GetSeitenansicht();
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
  m_pView->ZeigeSeitenansicht();
  EXPECT_EQ(m_pView->GetSeitenansicht(), rahmen.get());

  // The preview draws through the view: it goes when the view goes.
  m_ansicht.SchliesseAnsicht();
  wxTheApp->ProcessIdle();
  wxTheApp->Yield(true);
  EXPECT_FALSE(rahmen);
}

}  // namespace
