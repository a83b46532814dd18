// The plan view's printing: print commands, print preview and the drawing
// of one printed page.

#include <algorithm>
#include <string>

#include <wx/app.h>
#include <wx/print.h>

#include "BefehlsIds.h"
#include "Cp1252.h"
#include "DruckSeiten.h"
#include "KelvaranDoc.h"
#include "KelvaranPrintout.h"
#include "KelvaranView.h"
#include "PromptService.h"
#include "WxReportSurface.h"

namespace {

// The document's title in Windows-1252; a character the code page cannot
// write becomes '?'.
std::string Titel(const wxString& titel) {
  std::string s;
  for (const wxUniChar c : titel) {
    char byte = '?';
    // Setting '?' again keeps the result independent of what a failed conversion leaves in byte.
    if (!CodePointToCp1252(static_cast<char32_t>(c.GetValue()), byte)) byte = '?';
    s += byte;
  }
  return s;
}

// Starting settings for Drucke and the preview. Drucke writes the settings of a successful print
// back into the manager's page setup data, so the next call starts from them; without a manager
// the toolkit's defaults apply.
wxPrintData Druckerdaten(wxDocManager* manager) {
  return manager != nullptr ? manager->GetPageSetupDialogData().GetPrintData() : wxPrintData();
}

}  // namespace

// The commands stay enabled even without a document, because Drucke and ZeigeSeitenansicht return
// early in that case.
void CKelvaranView::BindeDruckBefehle() {
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { Drucke(true); }, wxID_PRINT);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { Drucke(false); }, ID_DRUCKEN_DIREKT);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { ZeigeSeitenansicht(); }, wxID_PREVIEW);
  for (const int id :
       {static_cast<int>(wxID_PRINT), static_cast<int>(ID_DRUCKEN_DIREKT), static_cast<int>(wxID_PREVIEW)})
    Bind(
        wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, id);
}

// Without a document the count is still 1; OnPrint then draws nothing.
int CKelvaranView::OnPreparePrinting() const {
  const CKelvaranDoc* doc = GetKelvaranDoc();
  return doc != nullptr ? CDruckSeiten(doc->GetDaten()).GetSeitenzahl() : 1;
}

wxPrintout* CKelvaranView::OnCreatePrintout() { return new CKelvaranPrintout(this); }

void CKelvaranView::OnPrint(wxDC* dc, wxObject* info) {
  const auto* druck = dynamic_cast<const CDruckInfo*>(info);
  CKelvaranDoc* doc = GetKelvaranDoc();
  if (dc == nullptr || druck == nullptr || doc == nullptr) return;
  // The printer's own font is the report's normal font.
  CWxReportObjects& objekte = druck->GetObjekte();
  // The font height of 13 units is scaled and rounded to whole device units, at least 1: a scale
  // of 6.0 gives 78, a scale of 0.02 gives 0 and becomes 1.
  const int hoehe = std::max(1, static_cast<int>(13 * druck->GetSkala() + 0.5));
  const wxFont& standard = objekte.Font(CReportFont{false, 13, 400, false}, hoehe);
  const CWxDruckseite& seite = druck->GetFlaeche();
  CWxReportSurface flaeche(*dc, objekte, seite.GetSkala(), seite.GetUrsprung(), wxRect(), true, standard);
  flaeche.SetPageSize(seite.GetBreite(), seite.GetHoehe());
  // The page division is worked out anew from the document's data here, as in OnPreparePrinting,
  // so the data must not change between counting and drawing.
  CDruckSeiten(doc->GetDaten())
      .ZeichneSeite(flaeche, m_bericht, doc->GetDaten(), druck->GetSeite(), druck->GetSeiten(),
                    Titel(doc->GetUserReadableName()), CDruckSeiten::Jetzt());
}

void CKelvaranView::Drucke(bool mitDialog) {
  if (GetKelvaranDoc() == nullptr) return;
  wxDocManager* manager = GetDocumentManager();
  wxPrintDialogData daten(Druckerdaten(manager));
  wxPrinter drucker(&daten);
  CKelvaranPrintout printout(this);
  // A cancelled dialog ends printing; failures are the toolkit's to report.
  if (drucker.Print(GetFrame(), &printout, mitDialog) && manager != nullptr)
    manager->GetPageSetupDialogData().SetPrintData(drucker.GetPrintDialogData().GetPrintData());
}

void CKelvaranView::ZeigeSeitenansicht() {
  if (GetKelvaranDoc() == nullptr) return;
  if (m_seitenansicht) {
    m_seitenansicht->Raise();
    return;
  }
  wxPrintDialogData daten(Druckerdaten(GetDocumentManager()));
  // The preview takes ownership of both printouts, the first for showing and the second for
  // printing from the preview. Deleting it on failure therefore frees them too.
  auto* vorschau = new wxPrintPreview(new CKelvaranPrintout(this), new CKelvaranPrintout(this), &daten);
  if (!vorschau->IsOk()) {
    delete vorschau;
    Prompt().MessageBox("Die Seitenansicht kann nicht angezeigt werden.", PromptButtons::Ok, PromptIcon::Exclamation);
    return;
  }
  auto* rahmen = new CSeitenansicht(vorschau, wxTheApp->GetTopWindow());
  rahmen->Zeige();
  m_seitenansicht = rahmen;
}

void CKelvaranView::SchliesseSeitenansicht() {
  // Its printouts draw through this view: it must not outlive it.
  if (wxFrame* rahmen = m_seitenansicht.get()) {
    // Cleared before the close, so code that runs during it finds no open preview. Close(true)
    // tells the frame that it cannot refuse.
    m_seitenansicht = nullptr;
    rahmen->Close(true);
  }
}
