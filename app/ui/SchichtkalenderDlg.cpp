/*
 * Lays a chosen plan over a range of dates and shows the result as a list, from which it is
 * printed or exported. OnAnzeigen checks the input, fetches the plan, fills m_inhalt with titles
 * and rows and copies them into the list. Printing and exporting work from m_inhalt and not from
 * the input fields, so they give what was last shown even if the choices have changed since.
 * m_alleGruppen remembers which kind of columns was shown last, for the next decision on
 * rebuilding them.
 */
#include "SchichtkalenderDlg.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "DatumFeld.h"
#include "DialogBausteine.h"
#include "ExportDlg.h"
#include "FeiertagListe.h"
#include "KalenderPrintout.h"
#include "KelvaranDoc.h"
#include "Numbers.h"
#include "PromptService.h"
#include "WxText.h"

namespace {

constexpr int kBreiteTag = 32;
constexpr int kBreiteDatum = 72;
constexpr int kBreiteGruppe = 30;

CCivilDate Heute() {
  const wxDateTime heute = wxDateTime::Today();
  // wxDateTime counts months from 0, so January comes as 0 and becomes 1.
  return CCivilDate(heute.GetYear(), heute.GetMonth() + 1, heute.GetDay());
}

wxPrinterError DruckeMitDialog(wxWindow* eltern, wxPrintDialogData& daten, wxPrintout& ausdruck) {
  wxPrinter drucker(&daten);
  // Print also returns false when the user cancels; GetLastError tells that from a real error.
  if (drucker.Print(eltern, &ausdruck, true)) return wxPRINTER_NO_ERROR;
  return wxPrinter::GetLastError();
}

std::string DokumentName(const CKelvaranDoc* doc) {
  std::string name;
  if (doc == nullptr || !ToCp1252(doc->GetUserReadableName(), name)) return {};
  return name;
}

}  // namespace

// doc and feiertage are kept without being copied and must outlive the dialog. doc may be null,
// which leaves the list of plans empty.
CSchichtkalenderDlg::CSchichtkalenderDlg(wxWindow* parent, CKelvaranDoc* doc, const CFeiertagListe& feiertage,
                                         std::function<void(int)> hilfe)
    : wxDialog(parent, wxID_ANY, "Schichtkalender"),
      m_doc(doc),
      m_feiertage(feiertage),
      m_hilfe(std::move(hilfe)),
      m_drucker(&DruckeMitDialog) {
  auto* haupt = new wxBoxSizer(wxHORIZONTAL);
  auto* links = new wxBoxSizer(wxVERTICAL);

  auto* felder = new wxFlexGridSizer(2, 4, 8);
  felder->AddGrowableCol(1);
  felder->Add(new wxStaticText(this, wxID_ANY, "Nummer des Schichtplans:"), 0, wxALIGN_CENTER_VERTICAL);
  m_planAuswahl = new wxChoice(this, IDC_PLAN, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_SORT);
  felder->Add(m_planAuswahl, 1, wxEXPAND);
  felder->Add(new wxStaticText(this, wxID_ANY, "Gruppe:"), 0, wxALIGN_CENTER_VERTICAL);
  // Not sorted, unlike the plans: "Alle" is entry 0 and group g is entry g, so the selection index
  // is the group number.
  m_gruppe = new wxChoice(this, IDC_GRUPPE);
  felder->Add(m_gruppe, 1, wxEXPAND);
  felder->Add(new wxStaticText(this, wxID_ANY, "Anfangsdatum:"), 0, wxALIGN_CENTER_VERTICAL);
  m_beginn = new CDatumFeld(this, IDC_BEGINN);
  felder->Add(m_beginn, 1, wxEXPAND);
  felder->Add(new wxStaticText(this, wxID_ANY, "Endedatum:"), 0, wxALIGN_CENTER_VERTICAL);
  m_ende = new CDatumFeld(this, IDC_ENDE);
  felder->Add(m_ende, 1, wxEXPAND);
  links->Add(felder, 0, wxEXPAND | wxBOTTOM, 8);

  m_liste = new wxListCtrl(this, IDC_LISTE, wxDefaultPosition, ConvertDialogToPixels(wxSize(260, 160)),
                           wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SUNKEN);
  m_liste->AppendColumn("Tag", wxLIST_FORMAT_LEFT, ConvertDialogToPixels(wxSize(kBreiteTag, 0)).x);
  m_liste->AppendColumn("Datum", wxLIST_FORMAT_LEFT, ConvertDialogToPixels(wxSize(kBreiteDatum, 0)).x);
  links->Add(m_liste, 1, wxEXPAND);
  haupt->Add(links, 1, wxEXPAND | wxALL, 8);

  auto* rechts = new wxBoxSizer(wxVERTICAL);
  // No handler is bound for this button, as wxDialog itself closes on wxID_OK.
  rechts->Add(ErzeugeStandardKnopf(this, wxID_OK, wxString::FromUTF8("Schließen")), 0, wxEXPAND | wxBOTTOM, 4);
  rechts->Add(new wxButton(this, IDC_ANZEIGEN, "Anzeigen"), 0, wxEXPAND | wxBOTTOM, 4);
  rechts->Add(new wxButton(this, IDC_DRUCKEN, "Drucken..."), 0, wxEXPAND | wxBOTTOM, 4);
  rechts->Add(new wxButton(this, IDC_EXPORTIEREN, "Exportieren..."), 0, wxEXPAND | wxBOTTOM, 4);
  rechts->Add(ErzeugeKnopf(this, wxID_HELP, "Hilfe"), 0, wxEXPAND);
  haupt->Add(rechts, 0, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 8);
  SetSizerAndFit(haupt);
  CentreOnParent();

  m_beginn->SetDatum(Heute());
  m_ende->SetDatum(Heute());
  // The groups of the longest plan (the plans of one computation share
  // their number of weeks, which the planning data may since have changed).
  const int plaene = m_doc != nullptr ? m_doc->GetDaten().GetAnzahlPlaene() : 0;
  int wochen = 0;
  // Plans of 4 and 6 weeks give 6; without plans it stays 0 and only "Alle" is offered.
  for (int p = 0; p < plaene; ++p) wochen = std::max(wochen, m_doc->GetDaten().GetAnzahlPlanWochen(p));
  BaueSpalten(CSchichtkalender::Spalten(-1, true, 0, wochen));
  for (int p = 1; p <= plaene; ++p) m_planAuswahl->Append(FromCp1252(CSchichtkalender::Nummer(p)));
  m_gruppe->Append("Alle");
  for (int g = 1; g <= wochen; ++g) m_gruppe->Append(FromCp1252(CSchichtkalender::Nummer(g)));
  m_gruppe->SetSelection(0);

  Bind(wxEVT_BUTTON, &CSchichtkalenderDlg::OnAnzeigen, this, IDC_ANZEIGEN);
  Bind(wxEVT_BUTTON, &CSchichtkalenderDlg::OnDrucken, this, IDC_DRUCKEN);
  Bind(wxEVT_BUTTON, &CSchichtkalenderDlg::OnExportieren, this, IDC_EXPORTIEREN);
  Bind(
      wxEVT_BUTTON,
      [this](wxCommandEvent&) {
        // hilfe may be left out, and calling an empty std::function would throw.
        if (m_hilfe) m_hilfe(IDD);
      },
      wxID_HELP);
}

void CSchichtkalenderDlg::BaueSpalten(const CKalenderSpalten& spalten) {
  // The titles for print and export are replaced in either case, even when the list keeps its
  // columns.
  m_inhalt.spalten = {"Tag", "Datum"};
  m_inhalt.spalten.insert(m_inhalt.spalten.end(), spalten.titel.begin(), spalten.titel.end());
  if (spalten.neuAufbauen) {
    // From the back, because deleting a column moves the later ones down: of five columns, 4, 3
    // and 2 go, while Tag and Datum stay.
    for (int c = m_liste->GetColumnCount() - 1; c >= 2; --c) m_liste->DeleteColumn(c);
    const int breite = ConvertDialogToPixels(wxSize(kBreiteGruppe, 0)).x;
    for (const std::string& titel : spalten.titel) m_liste->AppendColumn(FromCp1252(titel), wxLIST_FORMAT_LEFT, breite);
  } else if (!spalten.titel.empty() && m_liste->GetColumnCount() > 2) {
    wxListItem spalte;
    spalte.SetMask(wxLIST_MASK_TEXT);
    spalte.SetText(FromCp1252(spalten.titel.front()));
    m_liste->SetColumn(2, spalte);
  }
}

int CSchichtkalenderDlg::GewaehlterPlan() const {
  // The plan list is sorted, so the selected position need not match the plan; the number is read
  // from the text instead. With 5 plans, 3 gives index 2, while 0, 6 and no selection give -1.
  const int auswahl = m_planAuswahl->GetSelection();
  if (auswahl == wxNOT_FOUND) return -1;
  std::string text;
  if (!ToCp1252(m_planAuswahl->GetString(static_cast<unsigned>(auswahl)), text)) return -1;
  const int nummer = ParseLeadingInt(text);
  const int plaene = m_doc != nullptr ? m_doc->GetDaten().GetAnzahlPlaene() : 0;
  return nummer >= 1 && nummer <= plaene ? nummer - 1 : -1;
}

void CSchichtkalenderDlg::OnAnzeigen(wxCommandEvent&) {
  CCivilDate beginn;
  CCivilDate ende;
  if (!m_beginn->LiesDatum(beginn) || !m_ende->LiesDatum(ende)) return;
  const int plan = GewaehlterPlan();
  // No selection is -1 and becomes 0, which means all groups.
  const int gruppe = std::max(0, m_gruppe->GetSelection());
  // Until this check has passed nothing shown is touched, so the last calendar stays. The code
  // below counts on a message for plan -1, because it needs a document and a real plan index.
  const std::string meldung = CSchichtkalender::Pruefe(beginn, ende, plan);
  if (!meldung.empty()) {
    Prompt().MessageBox(meldung, PromptButtons::Ok, PromptIcon::Stop);
    return;
  }
  m_plan = m_doc->GetDaten().GetSchichtplan(plan);
  const int wochen = m_plan->GetAnzahlWochen();
  m_liste->DeleteAllItems();
  // The old m_alleGruppen goes in here and is updated only afterwards, so that Spalten learns how
  // the present columns were built. The 2 takes off Tag and Datum.
  BaueSpalten(CSchichtkalender::Spalten(m_liste->GetColumnCount() - 2, m_alleGruppen, gruppe, wochen));
  m_alleGruppen = gruppe == 0;
  m_gezeigteGruppe = gruppe == 0 ? std::string("Alle") : CSchichtkalender::Nummer(gruppe);

  m_inhalt.zeilen = CSchichtkalender::Zeilen(*m_plan, wochen, gruppe, beginn, ende, m_feiertage);
  // Held until Thaw, so that a long range is not repainted row by row.
  m_liste->Freeze();
  long index = 0;
  for (const CKalenderZeile& zeile : m_inhalt.zeilen) {
    const long z = m_liste->InsertItem(index++, FromCp1252(zeile.tag));
    m_liste->SetItem(z, 1, FromCp1252(zeile.datum));
    for (std::size_t g = 0; g < zeile.gruppen.size(); ++g) {
      m_liste->SetItem(z, static_cast<int>(g) + 2, FromCp1252(zeile.gruppen[g]));
    }
  }
  m_liste->Thaw();
}

CKalenderDruck CSchichtkalenderDlg::ErzeugeDruck() const {
  // Before the first successful OnAnzeigen this is a calendar with titles but no rows, for "Alle".
  return CKalenderDruck(m_inhalt, DokumentName(m_doc), m_gezeigteGruppe);
}

void CSchichtkalenderDlg::OnDrucken(wxCommandEvent&) {
  wxPrintDialogData daten;
  daten.EnablePageNumbers(false);
  daten.EnableSelection(false);
  daten.EnablePrintToFile(false);
  CKalenderPrintout ausdruck(ErzeugeDruck());
  // A cancelled print dialog gives wxPRINTER_CANCELLED and passes without a message.
  if (m_drucker(this, daten, ausdruck) == wxPRINTER_ERROR) {
    Prompt().MessageBox("Fehler beim Initialisieren des Druckers.", PromptButtons::Ok, PromptIcon::Stop);
  }
}

void CSchichtkalenderDlg::OnExportieren(wxCommandEvent&) {
  CExportDlg dialog(this, nullptr);
  dialog.SetKalender(this);
  if (dialog.ShowModal() != wxID_OK) return;
  CExport::ExportiereKalender(m_inhalt, dialog.GetEinstellungen());
}
