#include "BedarfSheet.h"

#include <wx/bookctrl.h>
#include <wx/button.h>

#include "BedarfIstPage.h"
#include "BedarfSollPage.h"
#include "WxText.h"

CBedarfSheet::CBedarfSheet(const std::string& titel, wxWindow* parent, int ersteSeite) {
  Create(parent, wxID_ANY, FromCp1252(titel));
  CreateButtons(wxOK | wxCANCEL);
  if (auto* ok = FindWindow(wxID_OK)) ok->SetLabel("OK");
  if (auto* abbrechen = FindWindow(wxID_CANCEL)) abbrechen->SetLabel("Abbrechen");
  wxBookCtrlBase* buch = GetBookCtrl();
  m_soll = new CBedarfSollPage(buch);
  m_ist = new CBedarfIstPage(buch);
  buch->AddPage(m_soll, wxString::FromUTF8("Sollgrößen Betriebszeit, Arbeitszeit und Besetzungszahl"), ersteSeite == 0);
  buch->AddPage(m_ist, wxString::FromUTF8("Ist-Größen (Anzahl Mitarbeiter und Schichtbedarf)"), ersteSeite == 1);
  LayoutDialog();

  buch->Bind(wxEVT_BOOKCTRL_PAGE_CHANGING, &CBedarfSheet::OnSeitenwechsel, this);
  buch->Bind(wxEVT_BOOKCTRL_PAGE_CHANGED, &CBedarfSheet::OnSeiteGewechselt, this);
  Bind(wxEVT_BUTTON, &CBedarfSheet::OnOk, this, wxID_OK);
  // The first page becomes active when the sheet is shown.
  Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& event) {
    event.Skip();
    Aktiviere(GetAktiveSeite());
  });
  Bind(wxEVT_MOVE, [this](wxMoveEvent& event) {
    event.Skip();
    m_info.Positioniere();
  });
}

void CBedarfSheet::LadeAusDokument(const CKelvaranDaten& daten) {
  m_ist->LadeAusDokument(daten);
  m_soll->LadeAusDokument(daten);
}

bool CBedarfSheet::DoModal() { return ShowModal() == wxID_OK; }

CBedarfSeite* CBedarfSheet::GetAktiveSeite() const {
  return dynamic_cast<CBedarfSeite*>(GetBookCtrl()->GetCurrentPage());
}

void CBedarfSheet::Aktiviere(CBedarfSeite* seite) {
  if (seite == nullptr) return;
  seite->Aktiviere();
  if (m_info.GetNummer() == 0) {
    m_info.ErzeugeInfo(seite->GetInfoNummer(), this);
  } else {
    m_info.ZeigeInfo(seite->GetInfoNummer());
  }
}

void CBedarfSheet::OnSeitenwechsel(wxBookCtrlEvent& event) {
  event.Skip();
  if (event.GetEventObject() != GetBookCtrl()) return;
  if (CBedarfSeite* seite = GetAktiveSeite()) seite->Verlasse();
}

void CBedarfSheet::OnSeiteGewechselt(wxBookCtrlEvent& event) {
  event.Skip();
  if (event.GetEventObject() != GetBookCtrl()) return;
  Aktiviere(GetAktiveSeite());
}

void CBedarfSheet::OnOk(wxCommandEvent& event) {
  if (CBedarfSeite* seite = GetAktiveSeite()) seite->Verlasse();
  event.Skip();
}
