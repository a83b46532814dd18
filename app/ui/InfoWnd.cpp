#include "InfoWnd.h"

#include <vector>

#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/settings.h>

#include "BitmapDC.h"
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

  void Trenne() { m_info = nullptr; }

 private:
  void OnPaint(wxPaintEvent&) {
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
    if (!zeile.empty() && dc.GetTextExtent(laenger).GetWidth() > breite) {
      zeilen.push_back(zeile);
      zeile = wort;
    } else {
      zeile = laenger;
    }
  }
  zeilen.push_back(zeile);
}

}  // namespace

CInfoWnd::CInfoWnd(std::filesystem::path ordner) : m_ordner(std::move(ordner)) {}

CInfoWnd::CInfoWnd() : CInfoWnd(ProgramFolder()) {}

CInfoWnd::~CInfoWnd() {
  if (m_fenster) {
    m_fenster->Trenne();
    m_fenster->Destroy();
  }
}

wxWindow* CInfoWnd::GetFenster() const { return m_fenster.get(); }

bool CInfoWnd::ErzeugeInfo(int nummer, wxWindow* sheet) {
  m_nummer = nummer;
  m_sheet = sheet;
  if (!LadeText()) return true;
  if (!m_fenster) m_fenster = new CInfoFenster(sheet, this);
  m_fenster->Show();
  Positioniere();
  return true;
}

bool CInfoWnd::ZeigeInfo(int nummer) {
  m_nummer = nummer;
  const bool geladen = LadeText();
  if (!m_fenster) return true;
  m_fenster->Show(geladen);
  Positioniere();
  m_fenster->Refresh(true);
  m_fenster->Update();
  return true;
}

void CInfoWnd::Positioniere() {
  if (!m_fenster || !m_bild) return;
  const int breite = m_bild->GetBreite();
  const int hoehe = m_bild->GetHoehe();
  wxPoint ort = m_fenster->GetPosition();
  if (m_sheet != nullptr) {
    const wxRect sheet = m_sheet->GetScreenRect();
    const int nr = wxDisplay::GetFromWindow(m_sheet);
    const wxRect schirm = wxDisplay(nr == wxNOT_FOUND ? 0u : static_cast<unsigned>(nr)).GetClientArea();
    // Right of the sheet, else left of it, else as far right as the screen
    // allows.
    ort = wxPoint(sheet.GetRight() + 8, sheet.GetTop());
    if (ort.x + breite > schirm.GetRight()) {
      ort.x = sheet.GetLeft() - 8 - breite;
      if (ort.x < schirm.GetLeft()) ort.x = std::max(schirm.GetLeft(), schirm.GetRight() - breite);
    }
    ort.y = std::max(schirm.GetTop(), std::min(ort.y, schirm.GetBottom() - hoehe));
  }
  m_fenster->SetSize(ort.x, ort.y, breite, hoehe);
  m_fenster->SetClientSize(breite, hoehe);
}

bool CInfoWnd::LadeText() {
  std::string meldung;
  const CInfoText::Ergebnis ergebnis = m_text.Lade(m_ordner, m_nummer, meldung);
  if (!meldung.empty()) Prompt().MessageBox(meldung, PromptButtons::Ok, PromptIcon::None);
  if (ergebnis != CInfoText::Ergebnis::Gelesen) return false;
  Rendere();
  return true;
}

void CInfoWnd::Rendere() {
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
    if (y >= feld.GetBottom()) break;
    dc.DrawText(zeile, feld.x, y);
    y += m_cy;
  }
  dc.DestroyClippingRegion();
  dc.SetFont(wxNullFont);
}
