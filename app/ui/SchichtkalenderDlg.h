// Dialog "Schichtkalender": one of the document's plans laid over a range
// of dates, one row per day, printed or exported from here.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <wx/dialog.h>
#include <wx/print.h>

#include "Export.h"
#include "KalenderDruck.h"
#include "Schichtplan.h"

class CDatumFeld;
class CFeiertagListe;
class CKelvaranDoc;
class wxChoice;
class wxListCtrl;

class CSchichtkalenderDlg : public wxDialog {
 public:
  enum {
    IDD = 139,
    IDC_PLAN = 1205,
    IDC_BEGINN = 1206,
    IDC_ENDE = 1207,
    IDC_LISTE = 1208,
    IDC_ANZEIGEN = 1209,
    IDC_GRUPPE = 1210,
    IDC_DRUCKEN = 3,
    IDC_EXPORTIEREN = 4,
  };

  // Runs the printout through a print dialog with these settings and says
  // how it ended.
  using Drucker = std::function<wxPrinterError(wxWindow*, wxPrintDialogData&, wxPrintout&)>;

  // doc: the document shown (not owned); feiertage: the program's holidays;
  // hilfe: shows the help for a dialog's resource number.
  CSchichtkalenderDlg(wxWindow* parent, CKelvaranDoc* doc, const CFeiertagListe& feiertage,
                      std::function<void(int)> hilfe = {});

  // The shown calendar: column titles and rows.
  const CKalenderInhalt& GetInhalt() const { return m_inhalt; }
  CKelvaranDoc* GetDokument() const { return m_doc; }
  wxListCtrl* GetListe() const { return m_liste; }

  // For tests: the print step in place of the system's print dialog.
  void SetDrucker(Drucker drucker) { m_drucker = std::move(drucker); }

  // The shown calendar's printout.
  CKalenderDruck ErzeugeDruck() const;

 private:
  void BaueSpalten(const CKalenderSpalten& spalten);
  int GewaehlterPlan() const;

  void OnAnzeigen(wxCommandEvent& event);
  void OnDrucken(wxCommandEvent& event);
  void OnExportieren(wxCommandEvent& event);

  CKelvaranDoc* m_doc;
  const CFeiertagListe& m_feiertage;
  std::function<void(int)> m_hilfe;
  Drucker m_drucker;
  bool m_alleGruppen = true;
  std::optional<CSchichtplan> m_plan;
  std::string m_gezeigteGruppe = "Alle";
  CKalenderInhalt m_inhalt;
  wxChoice* m_planAuswahl;
  wxChoice* m_gruppe;
  CDatumFeld* m_beginn;
  CDatumFeld* m_ende;
  wxListCtrl* m_liste;
};
