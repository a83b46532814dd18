// The printout of the shift calendar: the pages of CKalenderDruck on the
// printer's context through the report surface.
#pragma once

#include <memory>

#include <wx/print.h>

#include "KalenderDruck.h"

class CWxReportObjects;

class CKalenderPrintout : public wxPrintout {
 public:
  explicit CKalenderPrintout(CKalenderDruck druck);
  ~CKalenderPrintout() override;

  // Fits the rows per page to the page's printable area.
  void OnPreparePrinting() override;
  void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
  bool HasPage(int page) override;
  // The page with one logical unit of the context per pixel of the page,
  // the origin at the printable area's corner.
  bool OnPrintPage(int page) override;

  const CKalenderDruck& GetDruck() const { return m_druck; }

 private:
  CKalenderDruck m_druck;
  std::unique_ptr<CWxReportObjects> m_objekte;
};
