// Shows the configured times beside a document file's times when they differ;
// OK takes the configuration over into the document.
#pragma once

#include <memory>

#include <wx/dialog.h>

#include "ZeitWerte.h"

class CZeitenFelder;

class CZeitenAbweichungDlg : public wxDialog {
 public:
  enum {
    IDC_KONFIG_NACHT_BEGINN = 1225,
    IDC_KONFIG_NACHT_ENDE = 1226,
    IDC_KONFIG_WOCHENENDE_BEGINN = 1227,
    IDC_KONFIG_WOCHENENDE_ENDE = 1228,
    IDC_KONFIG_WOCHENENDE_BEGINN_TAG = 1229,
    IDC_KONFIG_WOCHENENDE_ENDE_TAG = 1230,
    IDC_DATEI_NACHT_BEGINN = 1231,
    IDC_DATEI_NACHT_ENDE = 1232,
    IDC_DATEI_WOCHENENDE_BEGINN = 1233,
    IDC_DATEI_WOCHENENDE_BEGINN_TAG = 1234,
    IDC_DATEI_WOCHENENDE_ENDE = 1235,
    IDC_DATEI_WOCHENENDE_ENDE_TAG = 1236,
  };

  CZeitenAbweichungDlg(wxWindow* parent, const CZeitWerte& konfiguration, const CZeitWerte& datei);
  ~CZeitenAbweichungDlg() override;

  const CZeitenFelder& GetKonfigurationFelder() const { return *m_konfiguration; }
  const CZeitenFelder& GetDateiFelder() const { return *m_datei; }

  // The question the document reader asks (install it with
  // CZeitKonfiguration::SetAbweichungsRueckfrage): runs the dialog over the
  // application's top window; true on OK.
  static bool Frage(const CZeitWerte& konfiguration, const CZeitWerte& datei);

 private:
  std::unique_ptr<CZeitenFelder> m_konfiguration;
  std::unique_ptr<CZeitenFelder> m_datei;
};
