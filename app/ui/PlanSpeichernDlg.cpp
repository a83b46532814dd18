/*
 * A modal notice with a check box that switches it off for the future. The static function decides
 * whether plans are stored and shows the notice only when they are not; the answer never depends
 * on what the user does in the dialog.
 */
#include "PlanSpeichernDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "DialogBausteine.h"
#include "ProfileKeys.h"

CPlanSpeichernDlg::CPlanSpeichernDlg(wxWindow* parent) : wxDialog(parent, wxID_ANY, "Wichtiger Hinweis") {
  auto* haupt = new wxBoxSizer(wxVERTICAL);
  // Given in dialog units, so the wrapping width follows the font size.
  const int breite = ConvertDialogToPixels(wxSize(220, 0)).x;
  for (const char* text :
       {"Sie haben Turnora so konfiguriert, dass berechnete Schichtpläne nicht in der Turnora-Datei gespeichert "
        "werden. ",
        "Wenn Sie in Zukunft auch die berechneten Schichtpläne speichern wollen, aktivieren Sie bitte den "
        "entsprechenden Eintrag im Datei-Menü."}) {
    auto* zeile = new wxStaticText(this, wxID_ANY, wxString::FromUTF8(text));
    zeile->Wrap(breite);
    haupt->Add(zeile, 0, wxLEFT | wxRIGHT | wxTOP, 10);
  }
  m_nichtMehr = new wxCheckBox(this, IDC_NICHT_MEHR_WARNEN, "Diese Warnung in Zukunft nicht mehr anzeigen");
  haupt->Add(m_nichtMehr, 0, wxALL, 10);
  haupt->Add(ErzeugeStandardKnopf(this, wxID_OK, "OK"), 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizerAndFit(haupt);
  CentreOnParent();
}

bool CPlanSpeichernDlg::GetNichtMehrWarnen() const { return m_nichtMehr->GetValue(); }

bool CPlanSpeichernDlg::PlaeneSpeichern(bool planSpeichern, wxWindow* parent) {
  if (planSpeichern) return true;
  // A stored 0 means that the warning was switched off.
  if (ProfileKeys::kPlanSpeichernWarnung.Read() == 0) return false;
  CPlanSpeichernDlg dialog(parent);
  dialog.ShowModal();
  // The check box counts however the dialog was closed, because the result of ShowModal is not
  // looked at.
  if (dialog.GetNichtMehrWarnen()) ProfileKeys::kPlanSpeichernWarnung.Write(0);
  return false;
}
