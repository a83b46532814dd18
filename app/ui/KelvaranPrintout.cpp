#include "KelvaranPrintout.h"

#include <wx/statusbr.h>

#include "KelvaranView.h"
#include "WxReportSurface.h"

namespace {

// The preview writes the page number into its status bar as soon as it has
// drawn a page, which may be before GTK has given the bar its size (it
// starts a pixel or two high): a field of that bar is no rectangle to
// repaint. The text is kept and painted when the bar gets its size.
class CSeitenleiste : public wxStatusBar {
 public:
  CSeitenleiste(wxWindow* parent, wxWindowID id, long style, const wxString& name)
      : wxStatusBar(parent, id, style, name) {}

 protected:
  void DoUpdateStatusText(int feld) override {
    wxRect r;
    if (!GetFieldRect(feld, r) || r.width <= 0 || r.height <= 0) return;
    wxStatusBar::DoUpdateStatusText(feld);
  }
};

}  // namespace

CKelvaranPrintout::CKelvaranPrintout(CKelvaranView* view)
    : wxDocPrintout(view, view != nullptr && view->GetDocument() != nullptr ? view->GetDocument()->GetUserReadableName()
                                                                            : wxString("Turnora")),
      m_objekte(std::make_unique<CWxReportObjects>()) {
  // Counted already here, so HasPage and GetPageInfo have a figure before OnPreparePrinting counts
  // again. Without a view it stays at one page.
  if (view != nullptr) m_seiten = view->OnPreparePrinting();
}

CKelvaranPrintout::~CKelvaranPrintout() = default;

CKelvaranView* CKelvaranPrintout::View() { return dynamic_cast<CKelvaranView*>(GetView()); }

void CKelvaranPrintout::OnPreparePrinting() {
  if (CKelvaranView* view = View()) m_seiten = view->OnPreparePrinting();
}

void CKelvaranPrintout::GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) {
  *minPage = 1;
  *maxPage = m_seiten;
  *selPageFrom = 1;
  *selPageTo = m_seiten;
}

bool CKelvaranPrintout::HasPage(int page) { return page >= 1 && page <= m_seiten; }

bool CKelvaranPrintout::OnPrintPage(int page) {
  wxDC* dc = GetDC();
  CKelvaranView* view = View();
  if (dc == nullptr || view == nullptr || !HasPage(page)) return false;

  CWxDruckseite::SkaliereKontext(*this);
  CDruckInfo info(page, m_seiten, CWxDruckseite(*this), *m_objekte);
  view->OnPrint(dc, &info);
  return true;
}

CSeitenansicht::CSeitenansicht(wxPrintPreviewBase* vorschau, wxWindow* eltern)
    : wxPreviewFrame(vorschau, eltern, "Seitenansicht", wxDefaultPosition, wxSize(820, 900)) {}

void CSeitenansicht::Zeige() {
  Centre(wxBOTH);
  Initialize();
  Show(true);
  // Shown without a request of its own, the window manager leaves the
  // window the command came from active.
  Raise();
  if (m_previewCanvas != nullptr) m_previewCanvas->SetFocus();
}

wxStatusBar* CSeitenansicht::OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name) {
  auto* leiste = new CSeitenleiste(this, id, style, name);
  leiste->SetFieldsCount(number);
  return leiste;
}
