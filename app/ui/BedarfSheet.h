// The personnel-demand tool: a dialog with two pages, the target page and
// the actual page, and the info panel beside it. The document fills it, runs
// it and, on OK, takes the target page's values.
#pragma once

#include <string>

#include <wx/propdlg.h>

#include "InfoWnd.h"

class CBedarfIstPage;
class CBedarfSeite;
class CBedarfSollPage;
class CKelvaranDaten;
class wxBookCtrlEvent;

class CBedarfSheet : public wxPropertySheetDialog {
 public:
  // titel in Windows-1252; ersteSeite 0 is the target page.
  CBedarfSheet(const std::string& titel, wxWindow* parent, int ersteSeite = 0);

  // Laid out at its own size before it is first shown, so that its panel is
  // placed beside that size.
  bool Show(bool show = true) override;

  // The actual page, then the target page from the document.
  void LadeAusDokument(const CKelvaranDaten& daten);
  // True when the sheet ended with OK.
  bool DoModal();

  CBedarfSollPage& GetSollPage() { return *m_soll; }
  CBedarfIstPage& GetIstPage() { return *m_ist; }
  CInfoWnd& GetInfo() { return m_info; }
  // The page shown now.
  CBedarfSeite* GetAktiveSeite() const;

 private:
  void Aktiviere(CBedarfSeite* seite);
  void OnSeitenwechsel(wxBookCtrlEvent& event);
  void OnSeiteGewechselt(wxBookCtrlEvent& event);
  void OnOk(wxCommandEvent& event);

  CInfoWnd m_info;
  CBedarfSollPage* m_soll = nullptr;
  CBedarfIstPage* m_ist = nullptr;
};
