// The document printed page by page through the toolkit's print
// architecture (printer, its dialog and the print preview).
#pragma once

#include <memory>

#include <wx/docview.h>
#include <wx/print.h>

#include "WxReportSurface.h"

class CKelvaranView;

// What the view needs to draw one printed page.
class CDruckInfo : public wxObject {
 public:
  CDruckInfo(int seite, int seiten, const CWxDruckseite& flaeche, CWxReportObjects& objekte)
      : m_seite(seite), m_seiten(seiten), m_flaeche(flaeche), m_objekte(objekte) {}

  int GetSeite() const { return m_seite; }
  // The page count of the whole printout, also when only some pages print.
  int GetSeiten() const { return m_seiten; }
  // The page's printable area and scale.
  const CWxDruckseite& GetFlaeche() const { return m_flaeche; }
  // Device pixels per logical unit of 0.01 inch.
  double GetSkala() const { return m_flaeche.GetSkala(); }
  CWxReportObjects& GetObjekte() const { return m_objekte; }

 private:
  int m_seite;
  int m_seiten;
  CWxDruckseite m_flaeche;
  CWxReportObjects& m_objekte;
};

class CKelvaranPrintout : public wxDocPrintout {
 public:
  explicit CKelvaranPrintout(CKelvaranView* view);
  ~CKelvaranPrintout() override;

  void OnPreparePrinting() override;
  void GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) override;
  bool HasPage(int page) override;
  // Draws the page with one logical unit of the device context per pixel
  // of the page (the preview's smaller bitmap included), the report's
  // origin at the printable area's corner.
  bool OnPrintPage(int page) override;

  int GetSeitenzahl() const { return m_seiten; }

 private:
  CKelvaranView* View();

  int m_seiten = 1;
  std::unique_ptr<CWxReportObjects> m_objekte;
};

// The print preview's frame: it opens in front of the window it came from,
// active, with the keyboard focus on its pages (Ctrl+page keys turn them,
// Escape closes it).
class CSeitenansicht : public wxPreviewFrame {
 public:
  CSeitenansicht(wxPrintPreviewBase* vorschau, wxWindow* eltern);

  // Lays the frame out, shows it and makes it the active window.
  void Zeige();

 protected:
  wxStatusBar* OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name) override;
};
