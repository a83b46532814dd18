/*
 * Edits one set of times, either the program configuration or a copy passed in for a document.
 * Both constructors fill m_werte and share Baue, and m_fuerDokument decides in OnOK whether the
 * result is stored. The static getters go straight to CZeitKonfiguration and need no dialog.
 */
#include "ZeitenDlg.h"

#include <wx/sizer.h>

#include "DialogBausteine.h"
#include "WxText.h"
#include "ZeitKonfiguration.h"
#include "ZeitenFelder.h"

CZeitenDlg::CZeitenDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Zeiten festlegen"), m_werte(CZeitKonfiguration::Get()), m_fuerDokument(false) {
  Baue(nullptr);
}

CZeitenDlg::CZeitenDlg(wxWindow* parent, const CZeitWerte& dokumentWerte, const std::string& dokumentTitel)
    : wxDialog(parent, wxID_ANY, "Zeiten festlegen"), m_werte(dokumentWerte), m_fuerDokument(true) {
  Baue(&dokumentTitel);
}

// Defined here because unique_ptr needs the complete CZeitenFelder to delete it, and the header
// only declares it.
CZeitenDlg::~CZeitenDlg() = default;

void CZeitenDlg::Baue(const std::string* dokumentTitel) {
  SetTitle(FromCp1252(ZeitenDlgTitel(dokumentTitel)));
  auto* haupt = new wxBoxSizer(wxVERTICAL);
  // The groups enter haupt before the button row, which puts them above it.
  m_felder = std::make_unique<CZeitenFelder>(
      this,
      CZeitenFelderIds{IDC_NACHT_BEGINN, IDC_NACHT_ENDE, IDC_WOCHENENDE_BEGINN, IDC_WOCHENENDE_ENDE,
                       IDC_WOCHENENDE_BEGINN_TAG, IDC_WOCHENENDE_ENDE_TAG},
      haupt);
  haupt->Add(ErzeugeOkAbbrechenZeile(this), 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(haupt);
  m_felder->Zeige(m_werte);
  // OnOK does not skip the event, so wxDialog's own OK handling cannot close the dialog past the
  // check.
  Bind(wxEVT_BUTTON, &CZeitenDlg::OnOK, this, wxID_OK);
}

void CZeitenDlg::OnOK(wxCommandEvent&) {
  // A time that is no time keeps the dialog open.
  if (!m_felder->Lies(m_werte)) return;
  // A document's values stay in m_werte for the caller to fetch.
  if (!m_fuerDokument) CZeitKonfiguration::Speichere(m_werte);
  EndModal(wxID_OK);
}

CTimeValue CZeitenDlg::GetNachtBeginn() { return CZeitKonfiguration::GetNachtBeginn(); }
CTimeValue CZeitenDlg::GetNachtEnde() { return CZeitKonfiguration::GetNachtEnde(); }
CTimeValue CZeitenDlg::GetWochenendeBeginn() { return CZeitKonfiguration::GetWochenendeBeginn(); }
CTimeValue CZeitenDlg::GetWochenendeEnde() { return CZeitKonfiguration::GetWochenendeEnde(); }
int CZeitenDlg::GetWochenendeBeginnTag() { return CZeitKonfiguration::GetWochenendeBeginnTag(); }
int CZeitenDlg::GetWochenendeEndeTag() { return CZeitKonfiguration::GetWochenendeEndeTag(); }
