/*
 * Hands the pages of a calendar print job to the wxWidgets printing framework. The page height is
 * set in OnPreparePrinting, before the framework asks for the page range, and OnPrintPage then
 * draws single pages through a report surface.
 */
#include "KalenderPrintout.h"

#include <ctime>

#include <wx/settings.h>

#include "WxReportSurface.h"

CKalenderPrintout::CKalenderPrintout(CKalenderDruck druck)
    : wxPrintout("Turnora Schichtkalender"),
      m_druck(std::move(druck)),
      m_objekte(std::make_unique<CWxReportObjects>()) {}

// Defined here because the unique_ptr needs the complete CWxReportObjects to delete it.
CKalenderPrintout::~CKalenderPrintout() = default;

void CKalenderPrintout::OnPreparePrinting() { m_druck.SetSeitenHoehe(CWxDruckseite(*this).GetHoehe()); }

void CKalenderPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
  *minPage = 1;
  *maxPage = m_druck.GetSeitenzahl();
  *pageFrom = 1;
  *pageTo = *maxPage;
}

bool CKalenderPrintout::HasPage(int page) { return page >= 1 && page <= m_druck.GetSeitenzahl(); }

bool CKalenderPrintout::OnPrintPage(int page) {
  wxDC* dc = GetDC();
  // Returning false cancels the print job.
  if (dc == nullptr) return false;
  CWxDruckseite::SkaliereKontext(*this);
  const CWxDruckseite seite(*this);
  const wxFont standard = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  CWxReportSurface flaeche(*dc, *m_objekte, seite.GetSkala(), seite.GetUrsprung(), wxRect(), true, standard);
  flaeche.SetPageSize(seite.GetBreite(), seite.GetHoehe());
  m_druck.ZeichneSeite(flaeche, page, CTimeValue(static_cast<std::int64_t>(std::time(nullptr))));
  return true;
}
