/*
 * Builds the two-page sheet and keeps the info panel in step with the page shown. A page is left
 * while it is still the current one, and the next is activated once it has become current; OK
 * leaves the active page as well, so its last input reaches its model. LadeAusDokument belongs
 * before DoModal, because showing the sheet initialises the first page.
 */
#include "BedarfSheet.h"

#include <algorithm>

#include <wx/bookctrl.h>
#include <wx/button.h>

#include "BedarfIstPage.h"
#include "BedarfSollPage.h"
#include "DialogBausteine.h"
#include "GtkFenster.h"
#include "WxText.h"

CBedarfSheet::CBedarfSheet(const std::string& titel, wxWindow* parent, int ersteSeite) {
  Create(parent, wxID_ANY, FromCp1252(titel));
  CreateButtons(wxOK | wxCANCEL);
  SetzeKnopfText(FindWindow(wxID_OK), "OK");
  SetzeKnopfText(FindWindow(wxID_CANCEL), "Abbrechen");
  wxBookCtrlBase* buch = GetBookCtrl();
  m_soll = new CBedarfSollPage(buch);
  m_ist = new CBedarfIstPage(buch);
  buch->AddPage(m_soll, wxString::FromUTF8("Sollgrößen Betriebszeit, Arbeitszeit und Besetzungszahl"), ersteSeite == 0);
  buch->AddPage(m_ist, wxString::FromUTF8("Ist-Größen (Anzahl Mitarbeiter und Schichtbedarf)"), ersteSeite == 1);
  LayoutDialog();
  // Wide enough for both page tabs.
  const wxSize groesse = GetSize();
  SetSize(std::max(groesse.x, FromDIP(800)), groesse.y);
  SetMinSize(GetSize());

  // Bound after both AddPage calls, so filling the book runs neither handler.
  buch->Bind(wxEVT_BOOKCTRL_PAGE_CHANGING, &CBedarfSheet::OnSeitenwechsel, this);
  buch->Bind(wxEVT_BOOKCTRL_PAGE_CHANGED, &CBedarfSheet::OnSeiteGewechselt, this);
  Bind(wxEVT_BUTTON, &CBedarfSheet::OnOk, this, wxID_OK);
  // The first page becomes active when the sheet is shown.
  // The first page becomes active when the sheet is shown; GTK switches
  // pages only once they are visible, so another first page follows then.
  Bind(wxEVT_INIT_DIALOG, [this, ersteSeite](wxInitDialogEvent& event) {
    event.Skip();
    wxBookCtrlBase* buch = GetBookCtrl();
    Aktiviere(GetAktiveSeite());
    // Sheet and panel side by side on the screen.
    m_info.PlatziereMitSheet();
    // With ersteSeite 1 and the book still on page 0, page 0 is activated above; the deferred
    // SetSelection then leaves it and activates page 1 through the two page handlers.
    if (ersteSeite > 0 && ersteSeite < static_cast<int>(buch->GetPageCount()) && buch->GetSelection() != ersteSeite)
      CallAfter([buch, ersteSeite] { buch->SetSelection(static_cast<std::size_t>(ersteSeite)); });
  });
  Bind(wxEVT_MOVE, [this](wxMoveEvent& event) {
    event.Skip();
    m_info.Positioniere();
  });
  Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& event) {
    event.Skip();
    if (event.GetActive()) m_info.SheetAktiviert();
  });
}

void CBedarfSheet::LadeAusDokument(const CKelvaranDaten& daten) {
  m_ist->LadeAusDokument(daten);
  m_soll->LadeAusDokument(daten);
}

bool CBedarfSheet::Show(bool show) {
  if (show) GibErsteGroesse(*this);
  return wxPropertySheetDialog::Show(show);
}

bool CBedarfSheet::DoModal() {
  const bool ok = ShowModal() == wxID_OK;
  // The panel is not closed by the modal loop, so it is hidden here after OK and cancel alike.
  m_info.Verberge();
  return ok;
}

CBedarfSeite* CBedarfSheet::GetAktiveSeite() const {
  return dynamic_cast<CBedarfSeite*>(GetBookCtrl()->GetCurrentPage());
}

void CBedarfSheet::Aktiviere(CBedarfSeite* seite) {
  if (seite == nullptr) return;
  seite->Aktiviere();
  // Number 0 counts as no panel yet: the first activation creates it, later ones only switch its
  // content.
  if (m_info.GetNummer() == 0) {
    m_info.ErzeugeInfo(seite->GetInfoNummer(), this);
  } else {
    m_info.ZeigeInfo(seite->GetInfoNummer());
  }
}

void CBedarfSheet::OnSeitenwechsel(wxBookCtrlEvent& event) {
  event.Skip();
  // Book events travel up from child windows, so a book inside a page would also arrive here.
  if (event.GetEventObject() != GetBookCtrl()) return;
  // During the changing event the book still reports the old page, which is the one to leave.
  if (CBedarfSeite* seite = GetAktiveSeite()) seite->Verlasse();
}

void CBedarfSheet::OnSeiteGewechselt(wxBookCtrlEvent& event) {
  event.Skip();
  if (event.GetEventObject() != GetBookCtrl()) return;
  Aktiviere(GetAktiveSeite());
}

void CBedarfSheet::OnOk(wxCommandEvent& event) {
  if (CBedarfSeite* seite = GetAktiveSeite()) seite->Verlasse();
  // Skip passes the event on to the dialog's own OK handling, which ends the modal loop.
  event.Skip();
}
