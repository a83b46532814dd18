/*
 * Collects the choices for an export in m_einstellungen; no file is written here. The constructor
 * builds the controls, derives a file name from the document and lets Zeige copy the settings into
 * the controls. Uebernehme copies them back, both before the file dialog opens and on OK, so typed
 * text and settings agree at these points. SetKalender, called after construction, turns the
 * finished dialog into the one for a displayed shift calendar.
 */
#include "ExportDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "DialogBausteine.h"
#include "KelvaranDoc.h"
#include "PromptService.h"
#include "WxText.h"

namespace {

// The path of a document read from or written to a file; a new document's
// file name is only its default name.
std::string DokumentPfad(const CKelvaranDoc& doc) {
  std::string pfad;
  // Empty also when the name has no form in code page 1252; CExport::Dateiname is then given the
  // empty path.
  if (!doc.GetDocumentSaved() || !ToCp1252(doc.GetFilename(), pfad)) return {};
  return pfad;
}

}  // namespace

CExportDlg::CExportDlg(wxWindow* parent, const CKelvaranDoc* doc)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8("Schichtpläne exportieren")), m_doc(doc) {
  auto* haupt = new wxBoxSizer(wxVERTICAL);

  auto* format = ErzeugeGruppe(this, wxVERTICAL, "Dateiformat");
  auto* raster = new wxFlexGridSizer(2, 4, 8);
  raster->AddGrowableCol(1);
  raster->Add(new wxStaticText(format->GetStaticBox(), wxID_ANY, "Typ:"), 0, wxALIGN_CENTER_VERTICAL);
  m_typ = new wxChoice(format->GetStaticBox(), IDC_TYP);
  m_typ->Append("CSV-Datei (*.csv)");
  raster->Add(m_typ, 1, wxEXPAND);
  raster->Add(new wxStaticText(format->GetStaticBox(), wxID_ANY, "Trennsymbol:"), 0, wxALIGN_CENTER_VERTICAL);
  m_trenn = new wxChoice(format->GetStaticBox(), IDC_TRENNSYMBOL);
  // The position in this list is the stored value: Zeige and Uebernehme pass trennsymbol as the
  // selection index, so 0 is no separator, 1 the comma and 2 the semicolon. Reordering the entries
  // changes what a stored number means; the same holds for m_typ.
  m_trenn->Append(wxString::FromUTF8("keins (feste Satzlänge)"));
  m_trenn->Append("Komma");
  m_trenn->Append("Semikolon");
  raster->Add(m_trenn, 1, wxEXPAND);
  format->Add(raster, 0, wxEXPAND | wxALL, 4);
  haupt->Add(format, 0, wxEXPAND | wxALL, 8);

  auto* datei = ErzeugeGruppe(this, wxHORIZONTAL, "Dateiname");
  m_dateiname = new wxTextCtrl(datei->GetStaticBox(), IDC_DATEINAME, wxEmptyString, wxDefaultPosition,
                               ConvertDialogToPixels(wxSize(180, -1)));
  datei->Add(m_dateiname, 1, wxEXPAND | wxALL, 4);
  datei->Add(
      new wxButton(datei->GetStaticBox(), IDC_DURCHSUCHEN, ">>", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT), 0,
      wxALL, 4);
  haupt->Add(datei, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);

  // The box is made by hand because the ErzeugeGruppe that takes a title has no parameter for an
  // id.
  auto* angaben =
      ErzeugeGruppe(new wxStaticBox(this, IDC_ANGABEN, wxString::FromUTF8("Zusätzliche Angaben")), wxVERTICAL);
  m_angaben = angaben->GetStaticBox();
  m_bewertung = new wxCheckBox(m_angaben, IDC_BEWERTUNG, "Schichtplanbewertung");
  m_wochenarbeitszeit = new wxCheckBox(m_angaben, IDC_WOCHENARBEITSZEIT, "Wochenarbeitszeit");
  angaben->Add(m_bewertung, 0, wxALL, 4);
  angaben->Add(m_wochenarbeitszeit, 0, wxALL, 4);
  haupt->Add(angaben, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);

  auto* jahr =
      ErzeugeGruppe(new wxStaticBox(this, IDC_ANGABEN_JAHR, wxString::FromUTF8("Zusätzliche Angaben")), wxVERTICAL);
  m_angabenJahr = jahr->GetStaticBox();
  m_jahresplan = new wxCheckBox(m_angabenJahr, IDC_JAHRESPLAN, "Jahresschichtplan exportieren");
  jahr->Add(m_jahresplan, 0, wxALL, 4);
  haupt->Add(jahr, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);

  haupt->Add(ErzeugeOkAbbrechenZeile(this), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
  SetSizerAndFit(haupt);
  CentreOnParent();

  // The year-plan box is enabled only for a document with a year plan.
  m_angabenJahr->Enable(false);
  m_jahresplan->Enable(false);
  if (m_doc != nullptr) {
    m_einstellungen.dateiname = CExport::Dateiname(DokumentPfad(*m_doc));
    if (m_doc->GetDaten().HatJahresplan()) {
      m_angabenJahr->Enable(true);
      m_jahresplan->Enable(true);
    }
  }
  // Only now, with all controls made and the file name derived, as Zeige overwrites every control
  // from m_einstellungen.
  Zeige();

  Bind(wxEVT_BUTTON, &CExportDlg::OnDurchsuchen, this, IDC_DURCHSUCHEN);
  Bind(wxEVT_BUTTON, &CExportDlg::OnOK, this, wxID_OK);
}

// Null only clears the pointer: title and groups stay as they are. The year-plan group remains
// visible with a calendar too, and the hidden boxes keep their values, which Uebernehme goes on
// reading.
void CExportDlg::SetKalender(CSchichtkalenderDlg* kalender) {
  m_kalender = kalender;
  if (m_kalender == nullptr) return;
  SetTitle("Dargestellten Schichtkalender exportieren");
  m_angaben->Hide();
  m_bewertung->Hide();
  m_wochenarbeitszeit->Hide();
  // The size the dialog was built with is its minimum: without the hidden
  // group it is smaller.
  SetMinSize(wxDefaultSize);
  // Fits the dialog to the groups still shown and makes that size the new minimum.
  GetSizer()->SetSizeHints(this);
  CentreOnParent();
}

// The opposite of Uebernehme; a field added to one belongs in the other as well.
void CExportDlg::Zeige() {
  m_typ->SetSelection(m_einstellungen.typ);
  m_trenn->SetSelection(m_einstellungen.trennsymbol);
  m_dateiname->ChangeValue(FromCp1252(m_einstellungen.dateiname));
  m_bewertung->SetValue(m_einstellungen.mitBewertung);
  m_wochenarbeitszeit->SetValue(m_einstellungen.mitWochenarbeitszeit);
  m_jahresplan->SetValue(m_einstellungen.mitJahresplan);
}

// The name comes first because it alone can fail: on false no setting has changed, so the caller
// can simply return and leave the dialog open.
bool CExportDlg::Uebernehme() {
  std::string name;
  if (!TakeCp1252(m_dateiname->GetValue(), name)) return false;
  m_einstellungen.dateiname = std::move(name);
  m_einstellungen.typ = m_typ->GetSelection();
  m_einstellungen.trennsymbol = m_trenn->GetSelection();
  m_einstellungen.mitBewertung = m_bewertung->GetValue();
  m_einstellungen.mitWochenarbeitszeit = m_wochenarbeitszeit->GetValue();
  // A disabled box counts as not ticked: if mitJahresplan was true but the document has no year
  // plan, it is false from here on.
  m_einstellungen.mitJahresplan = m_jahresplan->IsEnabled() && m_jahresplan->GetValue();
  return true;
}

void CExportDlg::OnDurchsuchen(wxCommandEvent&) {
  // Takes over the other choices as well, so they stay in the settings even if the file dialog is
  // then cancelled.
  if (!Uebernehme()) return;
  CFileDialogRequest anfrage;
  anfrage.save = true;
  anfrage.defaultExtension = "CSV";
  // File dialogs match patterns by case on this platform.
  anfrage.filter = "CSV-Datei (*.CSV)|*.CSV;*.csv|Alle Dateien (*.*)|*.*||";
  anfrage.overwritePrompt = true;
  std::filesystem::path gewaehlt;
  if (!Prompt().FileDialog(anfrage, gewaehlt)) return;
  std::string name;
  // The path is decoded with the file-name conversion first, then put into code page 1252. If that
  // fails, the field and the settings keep the earlier name.
  if (!TakeCp1252(wxString(gewaehlt.c_str(), *wxConvFileName), name)) return;
  m_einstellungen.dateiname = std::move(name);
  m_dateiname->ChangeValue(FromCp1252(m_einstellungen.dateiname));
}

// The settings are taken over before the name is checked, so they are already updated when the
// dialog stays open for want of a name.
void CExportDlg::OnOK(wxCommandEvent&) {
  if (!Uebernehme()) return;
  // Without a name nothing can be written: the dialog stays with its choices.
  if (!CExport::HatDateiname(m_einstellungen.dateiname)) {
    Prompt().MessageBox(CExport::kMeldungKeinDateiname, PromptButtons::Ok, PromptIcon::Stop);
    m_dateiname->SetFocus();
    return;
  }
  // The event is not skipped, so wx's own OK handling does not run and this call alone closes the
  // dialog.
  EndModal(wxID_OK);
}
