/*
 * Page for editing a list of shifts and the fields of one row; the data and the rules live in
 * m_modell. A user action runs one round: Lese copies the fields into the model, a model method
 * acts on them, and Fertig shows the result and passes on the model's focus wish. While Zeige
 * changes the controls, m_zeigt is set, so that list events it causes are not taken for the
 * user's.
 */
#include "BedarfIstPage.h"

#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "DialogBausteine.h"
#include "StringIds.h"
#include "StringTable.h"
#include "WxText.h"

namespace {

using M = CBedarfIstModell;

wxString U(const char* utf8) { return wxString::FromUTF8(utf8); }

}  // namespace

// Indexed by the model's field number. The ids have gaps and do not rise throughout (1184 follows
// 1191), so an id cannot be computed from its field number.
const int CBedarfIstPage::kFeldIds[M::kAnzahlFelder] = {1168, 1169, 1170, 1171, 1172, 1183, 1186,
                                                        1187, 1188, 1189, 1190, 1191, 1184};

CBedarfIstPage::CBedarfIstPage(wxWindow* parent) : CBedarfSeite(parent, 7) {
  auto* haupt = new wxBoxSizer(wxVERTICAL);
  // Creates the control of field f and files it in m_felder under that number. Lese and Zeige go
  // through the whole array, so every field must have been created before either runs.
  const auto feld = [this](wxWindow* eltern, int f, int breite) {
    auto* text = new wxTextCtrl(eltern, kFeldIds[f], "", wxDefaultPosition, wxSize(breite, -1),
                                f == M::kDauer ? wxTE_READONLY : 0);
    m_felder[static_cast<std::size_t>(f)] = text;
    return text;
  };

  auto* oben = new wxBoxSizer(wxHORIZONTAL);
  auto* laufzeit = ErzeugeGruppe(this, wxHORIZONTAL, "Laufzeit/Schichtplan (Wochen)");
  laufzeit->Add(feld(laufzeit->GetStaticBox(), M::kWochen, 56), 0, wxALL, 4);
  oben->Add(laufzeit, 0, wxRIGHT, 4);
  auto* berechnet = ErzeugeGruppe(this, wxHORIZONTAL, "Berechnet");
  wxWindow* rahmen = berechnet->GetStaticBox();
  berechnet->Add(new wxStaticText(rahmen, wxID_ANY, "Wochen- Arbeitszeit:"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
  m_wochenarbeitszeit =
      new wxTextCtrl(rahmen, IDC_WOCHENARBEITSZEIT, "", wxDefaultPosition, wxSize(72, -1), wxTE_READONLY);
  berechnet->Add(m_wochenarbeitszeit, 0, wxALL, 4);
  berechnet->Add(new wxStaticText(rahmen, wxID_ANY, "Effekt. Betriebszeit:"), 0, wxALIGN_CENTER_VERTICAL);
  m_betriebszeit = new wxTextCtrl(rahmen, IDC_BETRIEBSZEIT, "", wxDefaultPosition, wxSize(72, -1), wxTE_READONLY);
  berechnet->Add(m_betriebszeit, 0, wxALL, 4);
  oben->Add(berechnet);
  haupt->Add(oben, 0, wxBOTTOM, 4);

  auto* bedarf = ErzeugeGruppe(this, wxVERTICAL, "Schichtbedarf");
  m_liste = new wxListCtrl(bedarf->GetStaticBox(), IDC_LISTE, wxDefaultPosition, wxSize(-1, 150),
                           wxLC_REPORT | wxLC_SINGLE_SEL);
  bedarf->Add(m_liste, 1, wxEXPAND | wxALL, 4);
  haupt->Add(bedarf, 1, wxEXPAND | wxBOTTOM, 4);

  auto* daten = ErzeugeGruppe(this, wxVERTICAL, "Schichtdaten");
  rahmen = daten->GetStaticBox();
  // Twelve columns: the twelve headings fill the first row and the fields added after them fall
  // into the second, so both must come in the same order.
  auto* gitter = new wxFlexGridSizer(12, 2, 4);
  const char* kKoepfe[] = {"Schicht:", "Beginn:", "Ende:", "Pause:", "Dauer:", "Mo",
                           "Di",       "Mi",      "Do",    "Fr",     "Sa",     "So"};
  for (const char* kopf : kKoepfe) gitter->Add(new wxStaticText(rahmen, wxID_ANY, U(kopf)));
  for (int f = M::kSchicht; f <= M::kSonntag; ++f) gitter->Add(feld(rahmen, f, f <= M::kDauer ? 56 : 36));
  daten->Add(gitter, 0, wxALL, 4);
  haupt->Add(daten, 0, wxEXPAND | wxBOTTOM, 4);

  haupt->Add(ErzeugeKnoepfe());
  SetzeInhalt(haupt);

  for (int f = 0; f < M::kAnzahlFelder; ++f) {
    // This field is read-only and gets its text from the model, so entering or leaving it concerns
    // nobody.
    if (f == M::kDauer) continue;
    BindeFokus(
        m_felder[static_cast<std::size_t>(f)], [this, f] { m_modell.BetreteFeld(f); },
        [this, f] {
          // Read first, so that the model judges the text just typed and not the one from the last
          // round.
          Lese();
          m_modell.VerlasseFeld(f);
          Fertig();
        });
  }
  m_liste->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
    event.Skip();
    if (m_zeigt) return;
    m_modell.ListeFokus();
    Fertig();
  });
  m_liste->Bind(wxEVT_LIST_ITEM_SELECTED, &CBedarfIstPage::OnAuswahl, this);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Fuehre(&CBedarfIstModell::Neu); }, IDC_NEU);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnLaden(); }, IDC_LADEN);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnSpeichern(); }, IDC_SPEICHERN);
}

void CBedarfIstPage::InitialisiereSeite() {
  for (int s = 0; s < M::kSpalten; ++s) {
    // Relies on the heading ids being consecutive, in column order.
    m_liste->AppendColumn(FromCp1252(LoadString(IDS_SPALTE_SCHICHT + s)));
    m_liste->SetColumnWidth(s, wxLIST_AUTOSIZE_USEHEADER);
  }
  m_modell.Initialisiere();
  // Comes after the columns are made, since Zeige leaves the list alone until it has all of them.
  Zeige();
}

void CBedarfIstPage::OnLaden() { Fuehre(&CBedarfIstModell::OnLaden); }

void CBedarfIstPage::OnSpeichern() { Fuehre(&CBedarfIstModell::OnSpeichern); }

// Hands the last input to the model when the page is left; before initialisation there is nothing
// to hand over. It ends with Zeige and not Fertig, so no focus wish is fetched and Nachher is not
// called.
void CBedarfIstPage::Verlasse() {
  if (!IstInitialisiert()) return;
  Lese();
  m_modell.Verlasse();
  Zeige();
}

void CBedarfIstPage::KlickeZeile(int zeile) {
  Lese();
  m_modell.KlickeZeile(zeile);
  Fertig();
}

void CBedarfIstPage::OnAuswahl(wxListEvent& event) {
  // Zeige selects rows itself; without this check that would start a new round in the middle of
  // showing.
  if (m_zeigt) return;
  KlickeZeile(static_cast<int>(event.GetIndex()));
}

// The common round for model actions without arguments, named by a member pointer. KlickeZeile
// does the same for an action that needs a row.
void CBedarfIstPage::Fuehre(void (CBedarfIstModell::*aktion)()) {
  Lese();
  (m_modell.*aktion)();
  Fertig();
}

void CBedarfIstPage::Lese() {
  for (int f = 0; f < M::kAnzahlFelder; ++f)
    if (f != M::kDauer) LeseText(m_felder[static_cast<std::size_t>(f)], m_modell.Feld(f));
}

// Brings all controls in line with the model, touching only what differs. Rows that stay are not
// rebuilt, which spares flicker and keeps the list's scroll position.
void CBedarfIstPage::Zeige() {
  m_zeigt = true;
  for (int f = 0; f < M::kAnzahlFelder; ++f) {
    wxTextCtrl* text = m_felder[static_cast<std::size_t>(f)];
    ZeigeText(text, m_modell.Feld(f));
    // The number of weeks stays editable even when the model is write-protected; the duration is
    // never editable.
    const bool editierbar = f != M::kDauer && (f == M::kWochen || !m_modell.IstSchreibgeschuetzt());
    if (text->IsEditable() != editierbar) text->SetEditable(editierbar);
  }
  ZeigeText(m_wochenarbeitszeit, m_modell.GetWochenarbeitszeit());
  ZeigeText(m_betriebszeit, m_modell.GetBetriebszeit());
  if (m_liste->GetColumnCount() == M::kSpalten) {
    // Surplus rows go from the end, so the remaining indexes hold: with five items and three rows,
    // items 4 and 3 are deleted. Missing rows are appended in the loop below.
    const auto& zeilen = m_modell.GetZeilen();
    while (m_liste->GetItemCount() > static_cast<int>(zeilen.size())) m_liste->DeleteItem(m_liste->GetItemCount() - 1);
    for (int z = 0; z < static_cast<int>(zeilen.size()); ++z) {
      if (z >= m_liste->GetItemCount()) m_liste->InsertItem(z, wxString());
      for (int s = 0; s < M::kSpalten; ++s) {
        const wxString text = FromCp1252(zeilen[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)]);
        if (m_liste->GetItemText(z, s) != text) m_liste->SetItem(z, s, text);
      }
    }
    const int auswahl = m_modell.GetAuswahl();
    for (int z = 0; z < m_liste->GetItemCount(); ++z) {
      // A selection outside the list, such as -1, matches no row, so all rows end up deselected.
      const bool gewaehlt = z == auswahl;
      if ((m_liste->GetItemState(z, wxLIST_STATE_SELECTED) != 0) != gewaehlt)
        m_liste->SetItemState(z, gewaehlt ? wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED : 0,
                              wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    }
    if (auswahl >= 0 && auswahl < m_liste->GetItemCount()) m_liste->EnsureVisible(auswahl);
  }
  m_zeigt = false;
}

// Ends a round. The controls are updated before the focus wish is passed on, so the field that is
// to get the focus already shows its new text; without a wish Nachher receives null.
void CBedarfIstPage::Fertig() {
  Zeige();
  wxWindow* fokus = nullptr;
  if (const auto wunsch = m_modell.NimmFokusWunsch()) fokus = m_felder[static_cast<std::size_t>(*wunsch)];
  Nachher(fokus);
}
