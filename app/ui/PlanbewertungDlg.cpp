/*
 * Shows how one plan fares against the criteria, as a list below the plan's number. The
 * constructor only builds the controls; the contents are filled in when the dialog is initialised,
 * from the document and plan index set by then.
 */
#include "PlanbewertungDlg.h"

#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "BewertungsAnzeige.h"
#include "Bewertungsliste.h"
#include "DialogBausteine.h"
#include "WxText.h"

CPlanbewertungDlg::CPlanbewertungDlg(wxWindow* parent, const CKelvaranDaten* daten, int plan)
    : wxDialog(parent, wxID_ANY, "Schichtplanbewertung", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_daten(daten),
      m_plan(plan) {
  auto* gruppe = ErzeugeGruppe(this, wxHORIZONTAL, "Selektierter Schichtplan");
  m_planText = new wxTextCtrl(gruppe->GetStaticBox(), IDC_PLAN, wxEmptyString, wxDefaultPosition,
                              ConvertDialogToPixels(wxSize(40, -1)), wxTE_READONLY);
  gruppe->Add(m_planText, 0, wxALL, 4);
  m_liste = LegeBewertungsDialogAn(this, gruppe, IDC_LISTE, 253, 99);

  Bind(wxEVT_INIT_DIALOG, &CPlanbewertungDlg::OnInitDialog, this);
}

void CPlanbewertungDlg::SetPlan(const CKelvaranDaten* daten, int plan) {
  // Only stored, not shown: the controls change at the next initialisation. The document is not
  // owned and must still exist then.
  m_daten = daten;
  m_plan = plan;
}

void CPlanbewertungDlg::OnInitDialog(wxInitDialogEvent& event) {
  event.Skip();
  // Emptied first, because the same dialog object can be shown repeatedly.
  m_planText->Clear();
  m_liste->ClearAll();
  if (m_daten == nullptr) return;
  m_planText->ChangeValue(FromCp1252(CBewertungsliste::Nummer(m_plan)));
  FuelleBewertungsListe(*m_liste, CBewertungsliste::PlanKoepfe(), CBewertungsliste::FuerPlan(*m_daten, m_plan));
}
