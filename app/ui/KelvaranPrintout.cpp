#include "KelvaranPrintout.h"

#include "KelvaranView.h"
#include "WxReportSurface.h"

CKelvaranPrintout::CKelvaranPrintout(CKelvaranView* view)
    : wxDocPrintout(view, view != nullptr && view->GetDocument() != nullptr
                              ? view->GetDocument()->GetUserReadableName()
                              : wxString("Turnora")),
      m_pObjekte(std::make_unique<CWxReportObjects>()) {
  if (view != nullptr) m_nSeiten = view->OnPreparePrinting();
}

CKelvaranPrintout::~CKelvaranPrintout() = default;

CKelvaranView* CKelvaranPrintout::View() { return dynamic_cast<CKelvaranView*>(GetView()); }

void CKelvaranPrintout::OnPreparePrinting() {
  if (CKelvaranView* view = View()) m_nSeiten = view->OnPreparePrinting();
}

void CKelvaranPrintout::GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) {
  *minPage = 1;
  *maxPage = m_nSeiten;
  *selPageFrom = 1;
  *selPageTo = m_nSeiten;
}

bool CKelvaranPrintout::HasPage(int page) { return page >= 1 && page <= m_nSeiten; }

bool CKelvaranPrintout::OnPrintPage(int page) {
  wxDC* dc = GetDC();
  CKelvaranView* view = View();
  if (dc == nullptr || view == nullptr || !HasPage(page)) return false;

  // A context that cannot tell its size (a graphics context on a PDF
  // surface) is taken as the page itself.
  int seiteB = 0, seiteH = 0, dcB = 0, dcH = 0;
  GetPageSizePixels(&seiteB, &seiteH);
  dc->GetSize(&dcB, &dcH);
  const double sx = seiteB > 0 && dcB > 0 ? static_cast<double>(dcB) / seiteB : 1.0;
  const double sy = seiteH > 0 && dcH > 0 ? static_cast<double>(dcH) / seiteH : 1.0;
  dc->SetUserScale(sx, sy);
  dc->SetDeviceOrigin(0, 0);
  dc->SetLogicalOrigin(0, 0);

  int ppiX = 0, ppiY = 0;
  GetPPIPrinter(&ppiX, &ppiY);
  const double skala = (ppiY > 0 ? ppiY : 100) / 100.0;
  CDruckInfo info(page, m_nSeiten, skala, *m_pObjekte);
  view->OnPrint(dc, &info);
  return true;
}
