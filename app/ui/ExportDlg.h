// Dialog "Schichtpläne exportieren": the options of a CSV export of the
// document's plans, or (calendar mode) of the shown shift calendar.
#pragma once

#include <wx/dialog.h>

#include "Export.h"

class CKelvaranDoc;
class CSchichtkalenderDlg;
class wxCheckBox;
class wxChoice;
class wxStaticBox;
class wxTextCtrl;

class CExportDlg : public wxDialog {
 public:
  enum {
    IDD = 147,
    IDC_TYP = 1219,
    IDC_TRENNSYMBOL = 1220,
    IDC_BEWERTUNG = 1221,
    IDC_WOCHENARBEITSZEIT = 1222,
    IDC_DATEINAME = 1223,
    IDC_DURCHSUCHEN = 1224,
    IDC_JAHRESPLAN = 1225,
    IDC_ANGABEN = 1251,
    IDC_ANGABEN_JAHR = 1252,
  };

  // doc: the document whose plans are exported, or null in calendar mode
  // (SetKalender before the dialog is shown).
  CExportDlg(wxWindow* parent, const CKelvaranDoc* doc);

  void SetKalender(CSchichtkalenderDlg* kalender);
  CSchichtkalenderDlg* GetKalender() const { return m_kalender; }

  const CExportEinstellungen& GetEinstellungen() const { return m_einstellungen; }

 private:
  // The controls' values into the options; false when the file name cannot
  // be written in Windows-1252.
  bool Uebernehme();
  void Zeige();

  void OnDurchsuchen(wxCommandEvent& event);
  void OnOK(wxCommandEvent& event);

  const CKelvaranDoc* m_doc;
  CSchichtkalenderDlg* m_kalender = nullptr;
  CExportEinstellungen m_einstellungen;
  wxChoice* m_typ;
  wxChoice* m_trenn;
  wxTextCtrl* m_dateiname;
  wxStaticBox* m_angaben;
  wxCheckBox* m_bewertung;
  wxCheckBox* m_wochenarbeitszeit;
  wxStaticBox* m_angabenJahr;
  wxCheckBox* m_jahresplan;
};
