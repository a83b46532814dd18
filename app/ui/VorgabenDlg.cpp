/*
 * Edits one criteria set, reached through GetKriterien, in a modal dialog. The two preset handlers
 * and a successful load change that set and then call ZeigeKriterien to refill the fields. Saving
 * and OK go the other way: PruefeOffenes deals with the field still being edited, then
 * LeseKriterien moves the texts into the set. The text overrides forward straight to m_felder, so
 * the constructor has to create it before the set is shown or read.
 */
#include "VorgabenDlg.h"

#include <filesystem>

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "ArchiveException.h"
#include "DialogBausteine.h"
#include "KriterienFelder.h"
#include "KriterienVorgaben.h"
#include "PromptService.h"
#include "StringIds.h"
#include "StringTable.h"
#include "WxText.h"

namespace {

// The file dialog for preset files; the pattern takes the extension in
// either case.
CFileDialogRequest Dateiauswahl(bool speichern) {
  CFileDialogRequest anfrage;
  anfrage.save = speichern;
  anfrage.defaultExtension = "TNK";
  anfrage.overwritePrompt = true;
  anfrage.filter = LoadString(IDS_KRITERIENDATEI_FILTER);
  // The bars on both sides make sure that only the pattern part of the filter is matched, not the
  // description. A filter ending in "|*.TNK|" becomes "|*.TNK;*.tnk|", so plan.tnk is also listed
  // where file names are case-sensitive. A filter without this exact text stays as loaded.
  const std::string muster = "|*.TNK|";
  if (const auto p = anfrage.filter.find(muster); p != std::string::npos) {
    anfrage.filter.replace(p, muster.size(), "|*.TNK;*.tnk|");
  }
  return anfrage;
}

}  // namespace

CVorgabenDlg::CVorgabenDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, FromCp1252("Vorgaben f\xFCr Schichtkriterien")) {
  SetErlaubteBuchstaben("FSN*");
  auto* haupt = new wxBoxSizer(wxVERTICAL);
  // wxRB_GROUP opens the group and the next radio button joins it, so a click on one clears the
  // other.
  m_arbeitsmedizinisch = new wxRadioButton(this, IDC_ARBEITSMEDIZINISCH, "Arbeitsmedizinische Vorgaben verwenden",
                                           wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  m_persoenlich = new wxRadioButton(this, IDC_PERSOENLICH, FromCp1252("Pers\xF6nliche Vorgaben verwenden"));
  haupt->Add(m_arbeitsmedizinisch, 0, wxLEFT | wxRIGHT | wxTOP, 8);
  haupt->Add(m_persoenlich, 0, wxLEFT | wxRIGHT | wxTOP, 8);

  auto* rahmen = new wxStaticBoxSizer(wxVERTICAL, this);
  m_felder = std::make_unique<CKriterienFelder>(rahmen->GetStaticBox(), [this](int id) { return PruefeFeld(id); });
  rahmen->Add(m_felder->GetSizer(), 1, wxEXPAND | wxALL, 4);

  auto* mitte = new wxBoxSizer(wxHORIZONTAL);
  mitte->Add(rahmen, 1, wxEXPAND | wxALL, 8);
  auto* knoepfe = new wxBoxSizer(wxVERTICAL);
  knoepfe->Add(ErzeugeStandardKnopf(this, wxID_OK, "OK"), 0, wxEXPAND | wxBOTTOM, 4);
  knoepfe->Add(ErzeugeKnopf(this, wxID_CANCEL, "Abbrechen"), 0, wxEXPAND | wxBOTTOM, 16);
  knoepfe->Add(new wxButton(this, IDC_LADEN, "Laden..."), 0, wxEXPAND | wxBOTTOM, 4);
  knoepfe->Add(new wxButton(this, IDC_SPEICHERN, "Speichern..."), 0, wxEXPAND);
  mitte->Add(knoepfe, 0, wxTOP | wxRIGHT, 8);
  haupt->Add(mitte, 1, wxEXPAND);
  // Fitting comes before centring, because the centred position depends on the final size.
  SetSizerAndFit(haupt);
  CentreOnParent();

  Bind(wxEVT_BUTTON, &CVorgabenDlg::OnOK, this, wxID_OK);
  Bind(
      wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnArbeitsmedizinisch(); }, IDC_ARBEITSMEDIZINISCH);
  Bind(
      wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnPersoenlich(); }, IDC_PERSOENLICH);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnLaden(); }, IDC_LADEN);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnSpeichern(); }, IDC_SPEICHERN);

  // The dialog's initialisation: the fresh set with the occupational-medicine preset.
  ZeigeKriterien();
  // Set before the call below, so even this first call reads the fields back into the set.
  // ZeigeKriterien must therefore have filled them already.
  m_erzeugt = true;
  OnArbeitsmedizinisch();
}

// Defined here because unique_ptr needs the complete CKriterienFelder to delete it, and the header
// only declares that class.
CVorgabenDlg::~CVorgabenDlg() = default;

// One string for all instances of the dialog: it starts empty and keeps its text until the program
// ends, so a later dialog sees what an earlier one left there.
std::string& CVorgabenDlg::GemerkteSchichtfolge() {
  static std::string gemerkt;
  return gemerkt;
}

std::string CVorgabenDlg::GetDlgItemText(int id) const { return m_felder->GetText(id); }
void CVorgabenDlg::SetDlgItemText(int id, const std::string& text) { m_felder->SetText(id, text); }
void CVorgabenDlg::GotoDlgCtrl(int id, int von, int bis) { m_felder->Goto(id, von, bis); }

bool CVorgabenDlg::OnKillfocusSchichtfolgen() {
  return PruefeSchichtfolgen(IDC_SCHICHTFOLGEN, GemerkteSchichtfolge(), IDS_VORGABEN_UNGUELTIGES_ZEICHEN);
}

// SetValue on a radio button sends no wxEVT_RADIOBUTTON, so the handlers can call this without
// being entered again.
void CVorgabenDlg::SetzeAuswahl(bool arbeitsmedizinisch) {
  m_arbeitsmedizinisch->SetValue(arbeitsmedizinisch);
  m_persoenlich->SetValue(!arbeitsmedizinisch);
}

// Reads the current entries first, because SetzeArbeitsmedizinisch works on the existing set and
// ZeigeKriterien then overwrites the fields. Entries not read by then would be lost.
void CVorgabenDlg::OnArbeitsmedizinisch() {
  if (m_erzeugt) {
    m_felder->PruefeOffenes();
    LeseKriterien();
  }
  SetzeAuswahl(true);
  SetzeArbeitsmedizinisch(GetKriterien());
  ZeigeKriterien();
}

// Starts from a default-constructed set, so entries in the fields are dropped without being read.
void CVorgabenDlg::OnPersoenlich() {
  SetzeAuswahl(false);
  GetKriterien() = CKriterien();
  ZeigeKriterien();
}

void CVorgabenDlg::OnLaden() {
  std::filesystem::path pfad;
  if (!Prompt().FileDialog(Dateiauswahl(false), pfad)) return;
  // Only Gelesen goes on to the refresh; the other results return with the fields and the radio
  // buttons as they were.
  switch (LeseKriterienDatei(pfad, GetKriterien())) {
    case CKriterienLesen::NichtOffen:
      return;
    case CKriterienLesen::Ungueltig:
      Prompt().MessageBox(LoadString(IDS_UNGUELTIGES_DATEIFORMAT), PromptButtons::Ok, PromptIcon::Exclamation);
      return;
    case CKriterienLesen::Gelesen:
      break;
  }
  ZeigeKriterien();
  // A loaded set counts as a personal one. The buttons are set directly, since OnPersoenlich would
  // replace the set just loaded with an empty one.
  SetzeAuswahl(false);
}

void CVorgabenDlg::OnSpeichern() {
  std::filesystem::path pfad;
  if (!Prompt().FileDialog(Dateiauswahl(true), pfad)) return;
  // The name "plan" becomes "plan.TNK", while "plan.tnk" keeps its own extension.
  if (pfad.extension().empty()) pfad += ".TNK";
  m_felder->PruefeOffenes();
  LeseKriterien();
  // A CArchiveException from writing ends in a message box; the dialog stays open with its
  // entries, so the user can save again under another name.
  try {
    SchreibeKriterienDatei(pfad, GetKriterien());
  } catch (const CArchiveException& e) {
    Prompt().MessageBox(e.GetMessage(), PromptButtons::Ok, PromptIcon::Stop);
  }
}

// When the open field fails its check, the handler returns without EndModal or Skip, so the dialog
// stays open and the set is not read.
void CVorgabenDlg::OnOK(wxCommandEvent&) {
  if (!m_felder->PruefeOffenes()) return;
  LeseKriterien();
  EndModal(wxID_OK);
}
