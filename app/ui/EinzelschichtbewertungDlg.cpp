/*
 * Shows the rating of one selected cell in three read-only fields and a report list. The
 * constructor only builds the controls and stores the selection; the init event reads the document
 * and fills them. A change through SetAuswahl therefore becomes visible at the next init event,
 * and the document has to live until then.
 */
#include "EinzelschichtbewertungDlg.h"

#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "BewertungsAnzeige.h"
#include "Bewertungsliste.h"
#include "DialogBausteine.h"
#include "WxText.h"

namespace {

// The controls are children of the group's static box, not of the dialog. breite is in dialog
// units and converted to pixels here; a height of -1 keeps the default.
wxTextCtrl* Feld(wxStaticBoxSizer* gruppe, wxFlexGridSizer* raster, const char* beschriftung, int id, int breite) {
  wxWindow* box = gruppe->GetStaticBox();
  raster->Add(new wxStaticText(box, wxID_ANY, beschriftung), 0, wxALIGN_CENTER_VERTICAL);
  auto* feld = new wxTextCtrl(box, id, wxEmptyString, wxDefaultPosition, box->ConvertDialogToPixels(wxSize(breite, -1)),
                              wxTE_READONLY);
  raster->Add(feld, 0);
  return feld;
}

}  // namespace

CEinzelschichtbewertungDlg::CEinzelschichtbewertungDlg(wxWindow* parent, const CKelvaranDaten* daten, int plan, int tag,
                                                       int woche)
    : wxDialog(parent, wxID_ANY, "Einzelschichtbewertung", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_daten(daten),
      m_plan(plan),
      m_tag(tag),
      m_woche(woche) {
  auto* gruppe = ErzeugeGruppe(this, wxVERTICAL, "Selektierte Schicht");
  auto* raster = new wxFlexGridSizer(2, 4, 8);
  m_planText = Feld(gruppe, raster, "Schichtplannr.:", IDC_PLAN, 40);
  m_tagText = Feld(gruppe, raster, "Tag:", IDC_TAG, 60);
  m_wochenText = Feld(gruppe, raster, "Woche:", IDC_WOCHE, 40);
  gruppe->Add(raster, 0, wxALL, 4);
  // Called once the group is complete, because it also fits the dialog to its content.
  m_liste = LegeBewertungsDialogAn(this, gruppe, IDC_LISTE, 253, 131);

  Bind(wxEVT_INIT_DIALOG, &CEinzelschichtbewertungDlg::OnInitDialog, this);
}

// Stores the pointer and the indices without checking them or touching the controls.
void CEinzelschichtbewertungDlg::SetAuswahl(const CKelvaranDaten* daten, int plan, int tag, int woche) {
  m_daten = daten;
  m_plan = plan;
  m_tag = tag;
  m_woche = woche;
}

void CEinzelschichtbewertungDlg::OnInitDialog(wxInitDialogEvent& event) {
  event.Skip();
  // Emptied first, so that a dialog shown again without a document does not keep the previous
  // cell's values.
  m_planText->Clear();
  m_tagText->Clear();
  m_wochenText->Clear();
  m_liste->ClearAll();
  if (m_daten == nullptr) return;
  m_tagText->ChangeValue(FromCp1252(CBewertungsliste::Wochentag(m_tag)));
  m_wochenText->ChangeValue(FromCp1252(CBewertungsliste::Nummer(m_woche)));
  m_planText->ChangeValue(FromCp1252(CBewertungsliste::Nummer(m_plan)));
  // The rows are computed at this moment; later changes to the document do not reach the list by
  // themselves.
  FuelleBewertungsListe(*m_liste, CBewertungsliste::SchichtKoepfe(),
                        CBewertungsliste::FuerSchicht(*m_daten, m_plan, m_tag, m_woche));
}
