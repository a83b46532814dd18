/*
 * Lays out the target page and keeps its controls in step with the model, which holds the values
 * and does the calculating. Focus loss and the buttons follow one path: Lese copies the editable
 * fields into the model, the model acts, and Fertig shows the result and queues message and focus.
 * Verlasse reports at once instead, since the page is going away. Fields are addressed by the
 * model's field number, which indexes m_felder and kFeldIds alike.
 */
#include "BedarfSollPage.h"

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

using M = CBedarfSollModell;

wxString U(const char* utf8) { return wxString::FromUTF8(utf8); }

// The result fields. They are created read-only, get no focus handlers and are skipped by Lese, so
// values flow only from the model to the control.
bool NurLesen(int feld) {
  return feld == M::kSumme || feld == M::kBrutto || feld == M::kNetto || feld == M::kMitarbeiter || feld == M::kStunden;
}

}  // namespace

// The position is the field number, so a reordering in the model must be repeated here. 1180 is
// left out because the variants list uses it. 1182 and 1185 also occur on the actual page, so a
// search by id has to start at this page.
const int CBedarfSollPage::kFeldIds[M::kAnzahlFelder] = {1049, 1169, 1170, 1171, 1172, 1173, 1174, 1175, 1176,
                                                         1177, 1178, 1179, 1181, 1182, 1183, 1184, 1185};

// The 6 is what GetInfoNummer returns, by which the sheet picks the panel's content for this page.
CBedarfSollPage::CBedarfSollPage(wxWindow* parent) : CBedarfSeite(parent, 6) {
  auto* haupt = new wxBoxSizer(wxVERTICAL);
  // Creates the control and enters it in m_felder. Lese and Zeige use the entries without a null
  // check, so each field number needs one call in this constructor.
  const auto feld = [this](wxWindow* eltern, int f, int breite) {
    auto* text =
        new wxTextCtrl(eltern, kFeldIds[f], "", wxDefaultPosition, wxSize(breite, -1), NurLesen(f) ? wxTE_READONLY : 0);
    m_felder[static_cast<std::size_t>(f)] = text;
    return text;
  };
  const auto box = [this](const char* titel, int richtung = wxHORIZONTAL) {
    return ErzeugeGruppe(this, richtung, U(titel));
  };

  auto* beschreibung = box("Beschreibung");
  beschreibung->Add(feld(beschreibung->GetStaticBox(), M::kBeschreibung, -1), 1, wxALL, 4);
  haupt->Add(beschreibung, 0, wxEXPAND | wxBOTTOM, 4);

  auto* betrieb = box("Effekt.. Betriebszeit nach Pausenabzug in Std. pro Wochentag/Arbeitsplatz");
  // One column per day and one for the sum. The labels fill the first row and the fields the
  // second, so there must be as many labels as columns.
  auto* tage = new wxFlexGridSizer(kTageProWoche + 1, 2, 4);
  const char* kTage[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So", "Betriebszeit"};
  for (const char* tag : kTage) tage->Add(new wxStaticText(betrieb->GetStaticBox(), wxID_ANY, tag));
  // Relies on the model numbering the days consecutively from kMontag.
  for (int t = 0; t < kTageProWoche; ++t) tage->Add(feld(betrieb->GetStaticBox(), M::kMontag + t, 56));
  tage->Add(feld(betrieb->GetStaticBox(), M::kSumme, 72));
  betrieb->Add(tage, 0, wxALL, 4);
  haupt->Add(betrieb, 0, wxEXPAND | wxBOTTOM, 4);

  auto* mitte = new wxBoxSizer(wxHORIZONTAL);
  auto* abwesenheit = box("Abwesenheit in Wochen");
  abwesenheit->Add(feld(abwesenheit->GetStaticBox(), M::kFehlwochen, 56), 0, wxALL, 4);
  abwesenheit->Add(new wxStaticText(abwesenheit->GetStaticBox(), wxID_ANY, "(6 Wo. = 12 %)"), 0,
                   wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  mitte->Add(abwesenheit, 0, wxRIGHT, 4);
  auto* arbeitszeit = box("Arbeitszeit pro Mitarbeiter");
  arbeitszeit->Add(feld(arbeitszeit->GetStaticBox(), M::kWochenstunden, 56), 0, wxALL, 4);
  arbeitszeit->Add(new wxStaticText(arbeitszeit->GetStaticBox(), wxID_ANY, "Wochenstunden"), 0,
                   wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  mitte->Add(arbeitszeit, 0, wxRIGHT, 4);
  auto* besetzung = box("Besetzungszahl");
  besetzung->Add(new wxStaticText(besetzung->GetStaticBox(), wxID_ANY, "Brutto:"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT,
                 4);
  besetzung->Add(feld(besetzung->GetStaticBox(), M::kBrutto, 56), 0, wxALL, 4);
  besetzung->Add(new wxStaticText(besetzung->GetStaticBox(), wxID_ANY, "Netto:"), 0, wxALIGN_CENTER_VERTICAL);
  besetzung->Add(feld(besetzung->GetStaticBox(), M::kNetto, 56), 0, wxALL, 4);
  mitte->Add(besetzung);
  haupt->Add(mitte, 0, wxBOTTOM, 4);

  auto* unten = new wxBoxSizer(wxHORIZONTAL);
  auto* varianten = box("Varianten");
  m_varianten = new wxListCtrl(varianten->GetStaticBox(), IDC_VARIANTEN, wxDefaultPosition, wxSize(280, 140),
                               wxLC_REPORT | wxLC_SINGLE_SEL);
  varianten->Add(m_varianten, 1, wxEXPAND | wxALL, 4);
  unten->Add(varianten, 1, wxEXPAND | wxRIGHT, 4);
  auto* rechts = new wxBoxSizer(wxVERTICAL);
  auto* definiert = box("Besetzungszahl definiert");
  definiert->Add(feld(definiert->GetStaticBox(), M::kBesetzung, 72), 0, wxALL, 4);
  rechts->Add(definiert, 0, wxEXPAND | wxBOTTOM, 4);
  auto* plaetze = box("Anzahl Arbeitsplätze definiert");
  plaetze->Add(feld(plaetze->GetStaticBox(), M::kArbeitsplaetze, 72), 0, wxALL, 4);
  rechts->Add(plaetze, 0, wxEXPAND | wxBOTTOM, 4);
  auto* berechnung = box("Berechnung", wxVERTICAL);
  auto* werte = new wxFlexGridSizer(2, 4, 4);
  werte->Add(new wxStaticText(berechnung->GetStaticBox(), wxID_ANY, "Anzahl Mitarbeiter:"), 0, wxALIGN_CENTER_VERTICAL);
  werte->Add(feld(berechnung->GetStaticBox(), M::kMitarbeiter, 72));
  werte->Add(new wxStaticText(berechnung->GetStaticBox(), wxID_ANY, "Arbeitszeit/Wochenstd.:"), 0,
             wxALIGN_CENTER_VERTICAL);
  werte->Add(feld(berechnung->GetStaticBox(), M::kStunden, 72));
  berechnung->Add(werte, 0, wxALL, 4);
  rechts->Add(berechnung, 0, wxEXPAND);
  unten->Add(rechts);
  // The only row of haupt with a proportion, so extra height goes to the variants list.
  haupt->Add(unten, 1, wxEXPAND | wxBOTTOM, 4);

  haupt->Add(ErzeugeKnoepfe());
  SetzeInhalt(haupt);

  for (int f = 0; f < M::kAnzahlFelder; ++f) {
    if (NurLesen(f)) continue;
    BindeFokus(
        m_felder[static_cast<std::size_t>(f)], [this, f] { m_modell.BetreteFeld(f); },
        [this, f] {
          // Reads all editable fields, not just f, so the model checks f against what the page
          // shows now.
          Lese();
          m_modell.VerlasseFeld(f);
          Fertig();
        });
  }
  Bind(wxEVT_BUTTON, &CBedarfSollPage::OnNeu, this, IDC_NEU);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnLaden(); }, IDC_LADEN);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnSpeichern(); }, IDC_SPEICHERN);
}

void CBedarfSollPage::InitialisiereSeite() {
  for (int s = 0; s < 3; ++s) {
    // The three headings must have consecutive string ids. Zeige leaves the list alone until these
    // columns exist.
    m_varianten->AppendColumn(FromCp1252(LoadString(IDS_SPALTE_MITARBEITER + s)));
    m_varianten->SetColumnWidth(s, wxLIST_AUTOSIZE_USEHEADER);
  }
  // No Lese before this: the controls are still empty and would overwrite what LadeAusDokument put
  // into the model.
  m_modell.Initialisiere();
  Zeige();
}

void CBedarfSollPage::BerechneVarianten() { Fuehre(&CBedarfSollModell::BerechneVarianten); }

void CBedarfSollPage::BerechneBesetzung() { Fuehre(&CBedarfSollModell::BerechneBesetzung); }

void CBedarfSollPage::OnLaden() { Fuehre(&CBedarfSollModell::OnLaden); }

void CBedarfSollPage::OnSpeichern() { Fuehre(&CBedarfSollModell::OnSpeichern); }

void CBedarfSollPage::Verlasse() {
  // A page that was never activated has empty controls; reading them would blank the document's
  // values in the model.
  if (!IstInitialisiert()) return;
  Lese();
  m_modell.VerlasseFokus();
  Zeige();
  // The sheet changes the page or closes: the message cannot wait.
  m_modell.NimmFokusWunsch();
  // Also reports a character that the Lese above could not convert, ahead of the model's message.
  MeldeJetzt(m_modell.NimmMeldung());
}

void CBedarfSollPage::OnNeu(wxCommandEvent&) { Fuehre(&CBedarfSollModell::Neu); }

void CBedarfSollPage::Fuehre(void (CBedarfSollModell::*aktion)()) {
  // Reads first, so the action also sees input in a field that has not lost the focus yet.
  Lese();
  (m_modell.*aktion)();
  Fertig();
}

void CBedarfSollPage::Fertig() {
  // Shown before anything is queued, so the new values are on the page when the message opens.
  Zeige();
  const std::optional<int> wunsch = m_modell.NimmFokusWunsch();
  Nachher(wunsch ? GetFeld(*wunsch) : nullptr, m_modell.NimmMeldung());
}

// A text that cannot be converted leaves the model's old value, and the next Zeige puts the
// model's value back over the typed text.
void CBedarfSollPage::Lese() {
  for (int f = 0; f < M::kAnzahlFelder; ++f)
    if (!NurLesen(f)) LeseText(m_felder[static_cast<std::size_t>(f)], m_modell.Feld(f));
}

void CBedarfSollPage::Zeige() {
  for (int f = 0; f < M::kAnzahlFelder; ++f) ZeigeText(m_felder[static_cast<std::size_t>(f)], m_modell.Feld(f));
  if (m_varianten->GetColumnCount() < 3) return;
  const auto& varianten = m_modell.GetVarianten();
  // Rebuilding would lose selection and scroll position, so the list is compared first. Five
  // variants against four rows differ at once; with equal counts the first differing cell ends
  // both loops, and no missing row is ever asked for.
  bool gleich = m_varianten->GetItemCount() == static_cast<int>(varianten.size());
  for (int z = 0; gleich && z < static_cast<int>(varianten.size()); ++z)
    for (int s = 0; gleich && s < 3; ++s)
      gleich = m_varianten->GetItemText(z, s) ==
               FromCp1252(varianten[static_cast<std::size_t>(z)].text[static_cast<std::size_t>(s)]);
  if (gleich) return;
  m_varianten->DeleteAllItems();
  for (int z = 0; z < static_cast<int>(varianten.size()); ++z) {
    const auto& text = varianten[static_cast<std::size_t>(z)].text;
    // InsertItem creates the row with its first column; the other two can only be set after that.
    m_varianten->InsertItem(z, FromCp1252(text[0]));
    m_varianten->SetItem(z, 1, FromCp1252(text[1]));
    m_varianten->SetItem(z, 2, FromCp1252(text[2]));
  }
}
