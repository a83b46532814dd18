/*
 * The dialog works on m_tabelle, and m_ziel is written only when OnOK calls Uebernehme. Hinzu and
 * Anpassen take the entry fields through LiesEingabe, apply them to the table and let FuelleListe
 * rebuild the list control from its rows. In the other direction, a click on a row reaches
 * OnAuswahl, which puts that row's values into the entry fields. The flag m_fuelleListe keeps a
 * selection set by FuelleListe from being taken for such a click.
 */
#include "FeiertageDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "DatumFeld.h"
#include "DialogBausteine.h"
#include "FeiertagListe.h"
#include "WxText.h"

namespace {

// wxDateTime counts months from 0, CCivilDate is given them from 1: in March GetMonth returns 2
// and 3 is passed on.
CCivilDate Heute() {
  const wxDateTime jetzt = wxDateTime::Today();
  return CCivilDate(jetzt.GetYear(), jetzt.GetMonth() + 1, jetzt.GetDay());
}

}  // namespace

CFeiertageDlg::CFeiertageDlg(wxWindow* parent, CFeiertagListe& liste, std::function<void(int)> hilfe)
    : wxDialog(parent, wxID_ANY, "Feiertage festlegen"), m_ziel(liste), m_tabelle(liste), m_hilfe(std::move(hilfe)) {
  auto* haupt = new wxBoxSizer(wxHORIZONTAL);

  auto* links = new wxBoxSizer(wxVERTICAL);
  links->Add(new wxStaticText(this, wxID_ANY, "Arbeitsfreie Tage"), 0, wxBOTTOM, 4);
  m_liste = new wxListCtrl(this, IDC_LISTE, wxDefaultPosition, ConvertDialogToPixels(wxSize(190, 140)),
                           wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SUNKEN);
  const int datumBreite = ConvertDialogToPixels(wxSize(80, 0)).x;
  m_liste->AppendColumn("Datum", wxLIST_FORMAT_LEFT, datumBreite);
  // The name column gets what the date column leaves of the width at creation; it is not computed
  // again when the sizer stretches the list.
  m_liste->AppendColumn("Bezeichnung", wxLIST_FORMAT_LEFT, m_liste->GetClientSize().x - datumBreite);
  links->Add(m_liste, 1, wxEXPAND);
  haupt->Add(links, 1, wxEXPAND | wxALL, 8);

  auto* rechts = new wxBoxSizer(wxVERTICAL);
  m_datum = new CDatumFeld(this, IDC_DATUM);
  rechts->Add(m_datum, 0, wxEXPAND | wxBOTTOM, 4);
  m_jedesJahr = new wxCheckBox(this, IDC_JEDES_JAHR, "Jedes Jahr");
  rechts->Add(m_jedesJahr, 0, wxBOTTOM, 4);
  m_name = new wxTextCtrl(this, IDC_NAME);
  rechts->Add(m_name, 0, wxEXPAND | wxBOTTOM, 8);
  auto* knoepfe = new wxGridSizer(2, 4, 4);
  knoepfe->Add(new wxButton(this, IDC_HINZU, "Hinzu"), 0, wxEXPAND);
  knoepfe->Add(new wxButton(this, IDC_ENTFERNEN, "Entfernen"), 0, wxEXPAND);
  knoepfe->Add(new wxButton(this, IDC_ANPASSEN, "Anpassen"), 0, wxEXPAND);
  rechts->Add(knoepfe, 0, wxEXPAND | wxBOTTOM, 8);
  rechts->AddStretchSpacer();
  rechts->Add(ErzeugeStandardKnopf(this, wxID_OK, "OK"), 0, wxEXPAND | wxBOTTOM, 4);
  rechts->Add(ErzeugeKnopf(this, wxID_CANCEL, "Abbrechen"), 0, wxEXPAND | wxBOTTOM, 4);
  rechts->Add(ErzeugeKnopf(this, wxID_HELP, "Hilfe"), 0, wxEXPAND);
  haupt->Add(rechts, 0, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 8);
  SetSizerAndFit(haupt);
  CentreOnParent();

  // The list starts without a selected row (-1), and the fields with today's date, not yearly and
  // without a name. Both run before the handlers are bound.
  FuelleListe(-1);
  ZeigeEingabe({Heute(), false, {}});

  Bind(wxEVT_BUTTON, &CFeiertageDlg::OnHinzu, this, IDC_HINZU);
  Bind(wxEVT_BUTTON, &CFeiertageDlg::OnEntfernen, this, IDC_ENTFERNEN);
  Bind(wxEVT_BUTTON, &CFeiertageDlg::OnAnpassen, this, IDC_ANPASSEN);
  Bind(wxEVT_BUTTON, &CFeiertageDlg::OnOK, this, wxID_OK);
  Bind(
      wxEVT_BUTTON,
      [this](wxCommandEvent&) {
        if (m_hilfe) m_hilfe(IDD);
      },
      wxID_HELP);
  m_liste->Bind(wxEVT_LIST_ITEM_SELECTED, &CFeiertageDlg::OnAuswahl, this);
  // The list is worked through the buttons: its focus goes on to the date.
  m_liste->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
    // Skip lets the native control finish its own focus handling; the focus is moved by CallAfter
    // once this event is done.
    e.Skip();
    CallAfter([this] { m_datum->SetFocus(); });
  });
}

// Rebuilds every row, so row i of the control is row i of the table. An auswahl outside the rows,
// such as -1 or the old last index after a removal, leaves nothing selected.
void CFeiertageDlg::FuelleListe(long auswahl) {
  m_liste->DeleteAllItems();
  const auto& zeilen = m_tabelle.GetZeilen();
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const long zeile = m_liste->InsertItem(static_cast<long>(i), FromCp1252(zeilen[i].datum));
    m_liste->SetItem(zeile, 1, FromCp1252(zeilen[i].name));
  }
  if (auswahl >= 0 && auswahl < m_liste->GetItemCount()) {
    // SetItemState sends the same selection event as a click. Without the flag, OnAuswahl would
    // overwrite what the user has typed. The former value is restored rather than plain false.
    const bool vorher = m_fuelleListe;
    m_fuelleListe = true;
    m_liste->SetItemState(auswahl, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                          wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    m_liste->EnsureVisible(auswahl);
    m_fuelleListe = vorher;
  }
}

// Starting at -1 includes row 0 in the search; the result is -1 when no row is selected.
long CFeiertageDlg::Auswahl() const { return m_liste->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); }

// On false, eingabe may already hold the new date, so callers drop it and leave the table alone.
bool CFeiertageDlg::LiesEingabe(CFeiertagTabelle::Eingabe& eingabe) {
  if (!m_datum->LiesDatum(eingabe.datum)) return false;
  if (!TakeCp1252(m_name->GetValue(), eingabe.name)) return false;
  eingabe.jedesJahr = m_jedesJahr->GetValue();
  return true;
}

void CFeiertageDlg::ZeigeEingabe(const CFeiertagTabelle::Eingabe& eingabe) {
  m_datum->SetDatum(eingabe.datum);
  m_jedesJahr->SetValue(eingabe.jedesJahr);
  m_name->ChangeValue(FromCp1252(eingabe.name));
}

void CFeiertageDlg::OnHinzu(wxCommandEvent&) {
  CFeiertagTabelle::Eingabe eingabe;
  if (!LiesEingabe(eingabe)) return;
  // The selection must be read before FuelleListe, which deletes the items and their selection
  // with them.
  const long auswahl = Auswahl();
  m_tabelle.Hinzu(CFeiertagTabelle::ZeilenIndex(auswahl), eingabe);
  FuelleListe(CFeiertagTabelle::AuswahlNachHinzu(auswahl));
}

void CFeiertageDlg::OnEntfernen(wxCommandEvent&) {
  const long auswahl = Auswahl();
  if (!m_tabelle.Entfernen(CFeiertagTabelle::ZeilenIndex(auswahl))) return;
  // No row stays selected, so a second click does not remove the next one. The entry fields keep
  // their contents.
  FuelleListe(-1);
}

void CFeiertageDlg::OnAnpassen(wxCommandEvent&) {
  CFeiertagTabelle::Eingabe eingabe;
  if (!LiesEingabe(eingabe)) return;
  const long auswahl = Auswahl();
  if (m_tabelle.Anpassen(CFeiertagTabelle::ZeilenIndex(auswahl), eingabe)) FuelleListe(auswahl);
}

void CFeiertageDlg::OnAuswahl(wxListEvent& event) {
  const long zeile = event.GetIndex();
  if (!m_fuelleListe && zeile >= 0) ZeigeEingabe(m_tabelle.FuerAuswahl(static_cast<std::size_t>(zeile), Heute()));
}

void CFeiertageDlg::OnOK(wxCommandEvent&) {
  // The rows go to the target before the modal loop ends, so the caller finds the new list when
  // ShowModal returns wxID_OK.
  m_tabelle.Uebernehme(m_ziel);
  EndModal(wxID_OK);
}
