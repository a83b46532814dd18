#include "InfoWnd.h"

#include <algorithm>
#include <vector>

#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/settings.h>

#include "BitmapDC.h"
#include "GtkFenster.h"
#include "ProgramPath.h"
#include "PromptService.h"
#include "WxText.h"

// The panel's window: paints the bubble, nothing else.
class CInfoFenster : public wxFrame {
 public:
  CInfoFenster(wxWindow* parent, CInfoWnd* info)
      : wxFrame(parent, wxID_ANY, "Info", wxDefaultPosition, wxDefaultSize,
                wxFRAME_TOOL_WINDOW | wxFRAME_NO_TASKBAR | wxFRAME_FLOAT_ON_PARENT | wxBORDER_NONE),
        m_info(info) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CInfoFenster::OnPaint, this);
  }

  // Destroy can leave the frame alive for a while; a late paint must then find null instead of a
  // panel object that is gone.
  void Trenne() { m_info = nullptr; }

  // The first time: laid out at its size before it goes on the screen.
  bool Show(bool show = true) override {
    if (show) GibErsteGroesse(*this);
    return wxFrame::Show(show);
  }

 private:
  void OnPaint(wxPaintEvent&) {
    // Created before the early return, because a paint handler has to construct a wxPaintDC even
    // when it draws nothing.
    wxPaintDC dc(this);
    if (m_info == nullptr || !m_info->m_bild) return;
    m_info->m_bild->Kopiere(dc, wxRect(0, 0, m_info->m_bild->GetBreite(), m_info->m_bild->GetHoehe()));
  }

  CInfoWnd* m_info;
};

namespace {

const wxColour kBlau(63, 63, 255);

// The lines of one paragraph, broken at blanks to fit breite.
void Umbrich(wxDC& dc, const wxString& absatz, int breite, std::vector<wxString>& zeilen) {
  wxString zeile;
  for (const wxString& wort : wxSplit(absatz, ' ', '\0')) {
    const wxString laenger = zeile.empty() ? wort : zeile + " " + wort;
    // An empty line takes any word untested, so a word wider than breite gets a line of its own
    // and the caller's clipping cuts it.
    if (!zeile.empty() && dc.GetTextExtent(laenger).GetWidth() > breite) {
      zeilen.push_back(zeile);
      zeile = wort;
    } else {
      zeile = laenger;
    }
  }
  // Also reached for an empty paragraph, which thereby stays visible as a blank line.
  zeilen.push_back(zeile);
}

}  // namespace

CInfoWnd::CInfoWnd(std::filesystem::path ordner) : m_ordner(std::move(ordner)) {}

CInfoWnd::CInfoWnd() : CInfoWnd(ProgramFolder()) {}

CInfoWnd::~CInfoWnd() {
  if (m_sheet != nullptr) m_sheet->Unbind(wxEVT_SHOW, &CInfoWnd::OnSheetGezeigt, this);
  if (m_fenster) {
    m_fenster->Trenne();
    m_fenster->Destroy();
  }
}

wxWindow* CInfoWnd::GetFenster() const { return m_fenster.get(); }

bool CInfoWnd::ErzeugeInfo(int nummer, wxWindow* sheet) {
  m_nummer = nummer;
  if (sheet != m_sheet) {
    if (m_sheet != nullptr) m_sheet->Unbind(wxEVT_SHOW, &CInfoWnd::OnSheetGezeigt, this);
    m_sheet = sheet;
    if (m_sheet != nullptr) m_sheet->Bind(wxEVT_SHOW, &CInfoWnd::OnSheetGezeigt, this);
  }
  if (!LadeText()) return true;
  if (!m_fenster) m_fenster = new CInfoFenster(sheet, this);
  Zeige(true);
  Platziere(true);
  return true;
}

bool CInfoWnd::ZeigeInfo(int nummer) {
  m_nummer = nummer;
  const bool geladen = LadeText();
  // No window is created here; without one from ErzeugeInfo only the text and the bitmap are
  // renewed.
  if (!m_fenster) return true;
  Zeige(geladen);
  Platziere(true);
  m_fenster->Refresh(true);
  m_fenster->Update();
  return true;
}

namespace {

// Room for the panel right and left of a sheet.
int RaumRechts(const wxRect& sheet, const wxRect& schirm) {
  return schirm.x + schirm.width - (sheet.x + sheet.width) - CInfoWnd::kAbstand;
}
int RaumLinks(const wxRect& sheet, const wxRect& schirm) { return sheet.x - schirm.x - CInfoWnd::kAbstand; }

}  // namespace

CInfoWnd::CPlatz CInfoWnd::BerechnePlatz(const wxRect& sheet, const wxSize& panel, const wxRect& schirm,
                                         bool sheetVerschieben) {
  CPlatz platz{sheet, wxRect(wxPoint(0, 0), panel)};
  // Example: screen 0 to 1000, sheet 500 wide at 250, panel 400. Both sides offer 242, so the pair
  // of 908 is centred: the sheet moves to 46 and the panel lands at 554.
  if (sheetVerschieben && panel.x > RaumRechts(sheet, schirm) && panel.x > RaumLinks(sheet, schirm)) {
    const int paar = sheet.width + kAbstand + panel.x;
    platz.sheet.x = schirm.x + std::max(0, (schirm.width - paar) / 2);
    platz.sheet.y = std::max(schirm.y, std::min(sheet.y, schirm.y + schirm.height - sheet.height));
  }
  const wxRect& s = platz.sheet;
  const int rechts = RaumRechts(s, schirm);
  const int links = RaumLinks(s, schirm);
  // The right side wins when the panel fits there, and also when it fits nowhere and the right has
  // at least as much room. With 200 right, 300 left and a panel of 400 it goes left and sticks out
  // by 100.
  if (panel.x <= rechts || (panel.x > links && rechts >= links)) {
    platz.panel.x = s.x + s.width + kAbstand;
  } else {
    platz.panel.x = s.x - kAbstand - panel.x;
  }
  // The outer max wins, so a panel taller than the screen keeps its top edge visible.
  platz.panel.y = std::max(schirm.y, std::min(s.y, schirm.y + schirm.height - panel.y));
  return platz;
}

void CInfoWnd::Positioniere() { Platziere(false); }

void CInfoWnd::PlatziereMitSheet() { Platziere(true); }

void CInfoWnd::Zeige(bool zeigen) {
  m_wartetAufSheet = false;
  if (!zeigen) {
    m_fenster->Hide();
  } else if (m_sheet != nullptr && !m_sheet->IsShown()) {
    // Shown before its sheet, the window manager would put the panel beneath
    // the sheet's owner; and hidden and shown again at once to come over the
    // sheet, the window manager may lose it. It comes with the sheet.
    m_wartetAufSheet = true;
  } else if (!m_fenster->IsShown()) {
    // The panel never takes the keyboard from its sheet.
    m_fenster->ShowWithoutActivating();
  }
}

void CInfoWnd::ZeigeMitSheet() {
  if (!m_wartetAufSheet || !m_fenster) return;
  Zeige(true);
  Platziere(false);
  m_fenster->Refresh(true);
}

void CInfoWnd::OnSheetGezeigt(wxShowEvent& event) {
  event.Skip();
  // The sheet has asked to be mapped: the panel follows it, and the window
  // manager puts it over the sheet it belongs to.
  if (event.IsShown() && event.GetEventObject() == m_sheet) ZeigeMitSheet();
}

void CInfoWnd::Verberge() {
  m_wartetAufSheet = false;
  if (m_fenster) m_fenster->Hide();
}

void CInfoWnd::SheetAktiviert() {
  ZeigeMitSheet();
  if (m_fenster && m_fenster->IsShown()) m_fenster->Refresh(true);
}

void CInfoWnd::Platziere(bool sheetVerschieben) {
  if (!m_fenster || !m_bild) return;
  const wxSize groesse(m_bild->GetBreite(), m_bild->GetHoehe());
  if (m_sheet == nullptr) {
    m_fenster->SetSize(wxRect(m_fenster->GetPosition(), groesse));
    return;
  }
  const int nr = wxDisplay::GetFromWindow(m_sheet);
  const wxRect schirm = wxDisplay(nr == wxNOT_FOUND ? 0u : static_cast<unsigned>(nr)).GetClientArea();
  const wxRect sheet = m_sheet->GetRect();
  const CPlatz platz = BerechnePlatz(sheet, groesse, schirm, sheetVerschieben);
  // Skipped when nothing changes, since a move can lead back here through Positioniere.
  if (platz.sheet.GetPosition() != sheet.GetPosition()) m_sheet->Move(platz.sheet.GetPosition());
  m_fenster->SetSize(platz.panel);
  m_fenster->SetClientSize(groesse);
}

bool CInfoWnd::LadeText() {
  std::string meldung;
  const CInfoText::Ergebnis ergebnis = m_text.Lade(m_ordner, m_nummer, meldung);
  if (!meldung.empty()) Prompt().MessageBox(meldung, PromptButtons::Ok, PromptIcon::None);
  // On failure the previous bitmap stays in place; ZeigeInfo then hides the window.
  if (ergebnis != CInfoText::Ergebnis::Gelesen) return false;
  Rendere();
  return true;
}

void CInfoWnd::Rendere() {
  // Serves for measuring only: the bitmap's size depends on the font, so the font is needed before
  // the bitmap exists.
  wxMemoryDC mess;
  wxFont schrift = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  const int pixel = schrift.GetPixelSize().GetHeight();
  // Arial where it is installed; an unknown face would leave no font at all.
  if (wxFont arial(schrift); arial.SetFaceName("Arial") && arial.IsOk()) schrift = arial;
  if (pixel > 0) schrift.SetPixelSize(wxSize(0, pixel + 2));
  mess.SetFont(schrift);
  const wxSize o = mess.GetTextExtent("O");
  m_cx = std::max(o.GetWidth(), 1);
  m_cy = std::max(o.GetHeight(), 1);

  // With a 9 by 16 cell, 40 columns and 10 lines this gives 387 by 192. Less one cell at each
  // edge, the text field holds 41 columns and exactly 10 lines.
  const int breite = (m_text.spalten + 3) * m_cx;
  const int hoehe = (m_text.zeilen + 2) * m_cy;
  m_bild = std::make_unique<CBitmapDC>(nullptr, breite, hoehe, kBlau);
  CBitmapDC& dc = *m_bild;

  const int r = m_cx / 2;
  const wxPoint umriss[] = {{r, r},
                            {breite - r, r},
                            {breite - r, hoehe - 2 * r},
                            {breite / 2 + r, hoehe - 2 * r},
                            {breite / 2, hoehe - 2},
                            {breite / 2 - r, hoehe - 2 * r},
                            {r, hoehe - 2 * r},
                            {r, r}};
  dc.SetPen(wxPen(*wxWHITE, 1));
  dc.DrawLines(static_cast<int>(std::size(umriss)), umriss);
  dc.SetPen(wxNullPen);

  dc.SetFont(schrift);
  dc.SetTextForeground(*wxWHITE);
  const wxRect feld(m_cx, m_cy, breite - 2 * m_cx, hoehe - 2 * m_cy);
  dc.SetClippingRegion(feld);
  std::vector<wxString> zeilen;
  for (const wxString& absatz : wxSplit(FromCp1252(m_text.text), '\r', '\0')) Umbrich(dc, absatz, feld.width, zeilen);
  int y = feld.y;
  for (const wxString& zeile : zeilen) {
    // Wrapping can yield more lines than m_text.zeilen; the surplus is dropped. In the example the
    // tenth line starts at 160, the next would be at 176, past the bottom of 175.
    if (y >= feld.GetBottom()) break;
    dc.DrawText(zeile, feld.x, y);
    y += m_cy;
  }
  dc.DestroyClippingRegion();
  dc.SetFont(wxNullFont);
}
