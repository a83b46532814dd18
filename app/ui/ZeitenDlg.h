// Dialog "Zeiten festlegen": edits the night-work and weekend times of the
// program configuration, or a document's copy of them.
#pragma once

#include <memory>
#include <string>

#include <wx/dialog.h>

#include "TimeValue.h"
#include "ZeitWerte.h"

class CZeitenFelder;

class CZeitenDlg : public wxDialog {
 public:
  enum {
    IDC_NACHT_BEGINN = 1225,
    IDC_NACHT_ENDE = 1226,
    IDC_WOCHENENDE_BEGINN = 1227,
    IDC_WOCHENENDE_ENDE = 1228,
    IDC_WOCHENENDE_BEGINN_TAG = 1229,
    IDC_WOCHENENDE_ENDE_TAG = 1230,
  };

  // The program configuration; OK stores the values there and in the profile.
  explicit CZeitenDlg(wxWindow* parent);
  // A document's values; OK only keeps them for GetWerte.
  CZeitenDlg(wxWindow* parent, const CZeitWerte& dokumentWerte, const std::string& dokumentTitel);
  ~CZeitenDlg() override;

  // The values as entered (after OK).
  const CZeitWerte& GetWerte() const { return m_werte; }

  // The program configuration, read from the profile on first use.
  static CTimeValue GetNachtBeginn();
  static CTimeValue GetNachtEnde();
  static CTimeValue GetWochenendeBeginn();
  static CTimeValue GetWochenendeEnde();
  static int GetWochenendeBeginnTag();
  static int GetWochenendeEndeTag();

 private:
  void Baue(const std::string* dokumentTitel);
  void OnOK(wxCommandEvent& event);

  CZeitWerte m_werte;
  bool m_fuerDokument;
  std::unique_ptr<CZeitenFelder> m_felder;
};
