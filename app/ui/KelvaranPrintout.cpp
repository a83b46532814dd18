/*
 * Prints the report by asking the view for the page count and for the drawing of each page, while
 * the toolkit decides which pages to call for. The report objects belong to the printout and are
 * lent to every page through CDruckInfo.
 */
#include "KelvaranPrintout.h"

#include "KelvaranView.h"
#include "WxReportSurface.h"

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
