/*
 * Lays out the demand page and connects its controls to CSchichtbedarfModell, which holds the
 * state. Lese() copies the controls into the model's fields, Zeige() writes the model's fields
 * back into the controls, and user events call the model through handlers bound in the
 * constructor. The page shows kSichtbar rows and kKandidaten candidates at a time, moved by the
 * scroll bars, so an index i or k means a place on the page, not an entry of a longer list.
 * Fertig() closes a step: it shows the new state, then hands on the model's message and focus
 * request.
 */
#include "SchichtbedarfPage.h"

#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "GrunddatenPage.h"
#include "WxText.h"

namespace {

using B = CSchichtbedarfModell;

// The order gives the day index d used below, 0 for Monday to 6 for Sunday.
const char* const kTage[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};

}  // namespace

const int CSchichtbedarfPage::kTitelIds[B::kSichtbar] = {1089, 1090, 1091, 1092, 1093};
// Indexed by row, then day. The ids do not run evenly: row 1 starts with 1110 for Monday, counts
// down to 1105 for Saturday and ends with 1101 for Sunday, so an id has to be looked up here, not
// computed.
const int CSchichtbedarfPage::kBedarfIds[B::kSichtbar][kTageProWoche] = {
    {1094, 1095, 1096, 1097, 1098, 1099, 1100}, {1110, 1109, 1108, 1107, 1106, 1105, 1101},
    {1116, 1115, 1114, 1113, 1112, 1111, 1102}, {1122, 1121, 1120, 1119, 1118, 1117, 1103},
    {1128, 1127, 1126, 1125, 1124, 1123, 1104},
};
const int CSchichtbedarfPage::kRadioIds[B::kKandidaten] = {1048, 1049, 1050, 1051, 1052};
// Indexed by value, then candidate, as m_werte is: [1][4] is 1047, the "Nacht" value of the fifth
// candidate.
const int CSchichtbedarfPage::kWertIds[B::kAnzahlWerte][B::kKandidaten] = {
    {1085, 1086, 1087, 1088, 1046}, {1134, 1135, 1136, 1137, 1047}, {1138, 1139, 1140, 1141, 1055},
    {1142, 1143, 1144, 1145, 1056}, {1129, 1130, 1131, 1132, 1133},
};
const int CSchichtbedarfPage::kAnteilIds[3] = {1245, 1246, 1247};

CSchichtbedarfPage::CSchichtbedarfPage(wxWizard* parent, const CGrunddatenPage& grunddaten, CInfoWnd* info)
    : CWizardSeite(parent, info, 2, false), m_modell(grunddaten.GetModell()) {
  auto* haupt = new wxBoxSizer(wxVERTICAL);

  // The demand rows.
  auto* bedarfBox = new wxStaticBoxSizer(wxHORIZONTAL, this, "Schichtbedarf eingeben");
  wxWindow* bedarfRahmen = bedarfBox->GetStaticBox();
  auto* gitter = new wxFlexGridSizer(1 + kTageProWoche, 3, 4);
  gitter->AddGrowableCol(0);
  gitter->Add(new wxStaticText(bedarfRahmen, wxID_ANY, ""));
  for (const char* tag : kTage) gitter->Add(new wxStaticText(bedarfRahmen, wxID_ANY, tag), 0, wxALIGN_CENTER);
  for (int i = 0; i < B::kSichtbar; ++i) {
    m_titel[static_cast<std::size_t>(i)] =
        new wxStaticText(bedarfRahmen, kTitelIds[i], "", wxDefaultPosition, wxSize(190, -1), wxST_NO_AUTORESIZE);
    gitter->Add(m_titel[static_cast<std::size_t>(i)], 0, wxALIGN_CENTER_VERTICAL | wxEXPAND);
    for (int d = 0; d < kTageProWoche; ++d) {
      auto* feld = new wxTextCtrl(bedarfRahmen, kBedarfIds[i][d], "", wxDefaultPosition, wxSize(40, -1));
      feld->SetMaxLength(3);
      m_bedarf[static_cast<std::size_t>(i)][static_cast<std::size_t>(d)] = feld;
      gitter->Add(feld);
      // The handlers copy i and d, since the loop variables are gone when the events arrive. The
      // first reports entering the field, the second leaving it.
      BindeFeld(
          feld, [this, i, d] { m_modell.BetreteFeld(i, d); }, [this, i, d] { m_modell.VerlasseFeld(i, d); });
    }
  }
  bedarfBox->Add(gitter, 1, wxALL, 4);
  m_zeilenScroll = new wxScrollBar(bedarfRahmen, IDC_ZEILEN_SCROLL, wxDefaultPosition, wxDefaultSize, wxSB_VERTICAL);
  bedarfBox->Add(m_zeilenScroll, 0, wxEXPAND | wxALL, 4);

  // The candidates for the number of weeks.
  auto* wochenBox = new wxStaticBoxSizer(wxHORIZONTAL, this, "Wochenarbeitszeit");
  wxWindow* wochenRahmen = wochenBox->GetStaticBox();
  // The radio button takes one column beside the values, so koepfe needs kAnzahlWerte + 1
  // headings; otherwise the cells below shift.
  auto* kandidaten = new wxFlexGridSizer(B::kAnzahlWerte + 1, 2, 10);
  const char* koepfe[] = {"Laufzeit", "Gesamt", "Nacht", "W.ende", "Sonntag", "W.faktor"};
  for (const char* kopf : koepfe) kandidaten->Add(new wxStaticText(wochenRahmen, wxID_ANY, kopf));
  for (int k = 0; k < B::kKandidaten; ++k) {
    auto* radio =
        new wxRadioButton(wochenRahmen, kRadioIds[k], "", wxDefaultPosition, wxSize(110, -1), k == 0 ? wxRB_GROUP : 0);
    m_radio[static_cast<std::size_t>(k)] = radio;
    kandidaten->Add(radio);
    radio->Bind(wxEVT_RADIOBUTTON,
                [this, k](wxCommandEvent&) { Bearbeite([this, k] { m_modell.WaehleKandidat(k); }); });
    for (int w = 0; w < B::kAnzahlWerte; ++w) {
      auto* wert = new wxStaticText(wochenRahmen, kWertIds[w][k], "", wxDefaultPosition, wxSize(80, -1),
                                    wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
      m_werte[static_cast<std::size_t>(w)][static_cast<std::size_t>(k)] = wert;
      kandidaten->Add(wert, 0, wxALIGN_CENTER_VERTICAL);
    }
  }
  // GTK always keeps one button of a group on: this one stands for "none".
  m_keinKandidat = new wxRadioButton(wochenRahmen, wxID_ANY, "");
  // Though hidden, it belongs to the candidates' group, because it is created right after them
  // without wxRB_GROUP; switching it on therefore clears the visible ones. A button opening a new
  // group in between would break this.
  m_keinKandidat->Hide();
  wochenBox->Add(kandidaten, 1, wxALL, 4);
  m_kandidatenScroll =
      new wxScrollBar(wochenRahmen, IDC_KANDIDATEN_SCROLL, wxDefaultPosition, wxDefaultSize, wxSB_VERTICAL);
  wochenBox->Add(m_kandidatenScroll, 0, wxEXPAND | wxALL, 4);

  // The shares, and the rule's hidden controls.
  auto* unten = new wxBoxSizer(wxHORIZONTAL);
  const char* gruppen[] = {"Nachtarbeit", "Wochenende", "Sonntag"};
  for (int a = 0; a < 3; ++a) {
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, gruppen[a]);
    m_anteile[static_cast<std::size_t>(a)] =
        new wxTextCtrl(box->GetStaticBox(), kAnteilIds[a], "", wxDefaultPosition, wxSize(150, -1), wxTE_READONLY);
    box->Add(m_anteile[static_cast<std::size_t>(a)], 0, wxEXPAND | wxALL, 2);
    unten->Add(box, 1, wxRIGHT, 6);
  }
  // The index is the mode passed to SetModus(): 0 manual, 1 weekly hours, 2 weekly factor.
  // wxRB_GROUP opens a group of their own, so these buttons do not switch off a candidate.
  m_modus = {new wxRadioButton(this, IDC_MANUELL, "manuell", wxDefaultPosition, wxDefaultSize, wxRB_GROUP),
             new wxRadioButton(this, IDC_WOCHENARBEITSZEIT, "Wochenarbeitszeit"),
             new wxRadioButton(this, IDC_WOCHENFAKTOR, "Wochenfaktor")};
  m_stunden = new wxTextCtrl(this, IDC_STUNDEN, "");
  m_faktor = new wxTextCtrl(this, IDC_FAKTOR, "");
  for (int m = 0; m < 3; ++m) {
    m_modus[static_cast<std::size_t>(m)]->Hide();
    m_modus[static_cast<std::size_t>(m)]->Bind(
        wxEVT_RADIOBUTTON, [this, m](wxCommandEvent&) { Bearbeite([this, m] { m_modell.SetModus(m); }); });
  }
  m_stunden->Hide();
  m_faktor->Hide();
  BindeFeld(m_stunden, {}, [this] { m_modell.VerlasseStunden(); });
  BindeFeld(m_faktor, {}, [this] { m_modell.VerlasseFaktor(); });

  haupt->Add(bedarfBox, 0, wxEXPAND | wxBOTTOM, 6);
  haupt->Add(wochenBox, 0, wxEXPAND | wxBOTTOM, 6);
  haupt->Add(unten, 0, wxEXPAND);
  SetSizerAndFit(haupt);

  BindeSchritte(m_zeilenScroll,
                [this](CScrollSchritt schritt, int daumen) { m_modell.ScrolleZeilen(schritt, daumen); });
  BindeSchritte(m_kandidatenScroll,
                [this](CScrollSchritt schritt, int daumen) { m_modell.ScrolleKandidaten(schritt, daumen); });
}

// Ends with Zeige() and not with Fertig(), so a message or focus request of the model is not
// fetched here.
void CSchichtbedarfPage::SetGruppenzahl(int n) {
  m_modell.SetGruppenzahl(n);
  Zeige();
}

void CSchichtbedarfPage::InitialisiereSeite() {
  m_modell.Initialisiere();
  Zeige();
}

// Unlike InitialisiereSeite() this goes on to Fertig(), so that a message or focus request left by
// Aktiviere() is picked up.
void CSchichtbedarfPage::Aktiviert() {
  m_modell.Aktiviere();
  Fertig();
}

bool CSchichtbedarfPage::Verlassen() {
  return VerlasseSeite([this](std::string& meldung) { return m_modell.Verlasse(meldung); });
}

void CSchichtbedarfPage::Lese() {
  for (int i = 0; i < B::kSichtbar; ++i)
    for (int d = 0; d < kTageProWoche; ++d)
      LeseText(m_bedarf[static_cast<std::size_t>(i)][static_cast<std::size_t>(d)],
               m_modell.m_felder[static_cast<std::size_t>(i)].bedarf[static_cast<std::size_t>(d)]);
  // -1 stands for no candidate. The hidden button is not queried: while it is on, the loop finds
  // none of the visible ones set and -1 remains.
  m_modell.m_radio = -1;
  for (int k = 0; k < B::kKandidaten; ++k)
    if (m_radio[static_cast<std::size_t>(k)]->GetValue()) m_modell.m_radio = k;
  // The mode is not read back here, since its buttons set it in the model directly.
  LeseText(m_stunden, m_modell.m_stundenFeld);
  LeseText(m_faktor, m_modell.m_faktorFeld);
}

void CSchichtbedarfPage::Zeige() {
  for (int i = 0; i < B::kSichtbar; ++i) {
    const B::CZeilenFelder& zeile = m_modell.m_felder[static_cast<std::size_t>(i)];
    ZeigeText(m_titel[static_cast<std::size_t>(i)], zeile.titel);
    for (int d = 0; d < kTageProWoche; ++d) {
      wxTextCtrl* feld = m_bedarf[static_cast<std::size_t>(i)][static_cast<std::size_t>(d)];
      ZeigeText(feld, zeile.bedarf[static_cast<std::size_t>(d)]);
      if (feld->IsEnabled() != zeile.aktiv) feld->Enable(zeile.aktiv);
    }
  }
  for (int k = 0; k < B::kKandidaten; ++k) {
    const B::CKandidatFelder& kandidat = m_modell.m_kandidatFelder[static_cast<std::size_t>(k)];
    wxRadioButton* radio = m_radio[static_cast<std::size_t>(k)];
    const wxString titel = FromCp1252(kandidat.titel);
    if (radio->GetLabel() != titel) radio->SetLabel(titel);
    for (int w = 0; w < B::kAnzahlWerte; ++w)
      ZeigeText(m_werte[static_cast<std::size_t>(w)][static_cast<std::size_t>(k)],
                kandidat.werte[static_cast<std::size_t>(w)]);
  }
  // SetValue() sends no event, so showing the choice does not run WaehleKandidat() again. A value
  // outside the range, such as -1, switches on the hidden button instead.
  if (m_modell.m_radio >= 0 && m_modell.m_radio < B::kKandidaten) {
    m_radio[static_cast<std::size_t>(m_modell.m_radio)]->SetValue(true);
  } else {
    m_keinKandidat->SetValue(true);
  }
  for (int a = 0; a < 3; ++a)
    ZeigeText(m_anteile[static_cast<std::size_t>(a)], m_modell.m_anteile[static_cast<std::size_t>(a)]);
  const int modus = m_modell.GetParameter().modus;
  // modus serves as an index without a check, so the model has to keep it at 0, 1 or 2. It also
  // decides which field is open: the hours with 1, the factor with 2, neither with 0.
  m_modus[static_cast<std::size_t>(modus)]->SetValue(true);
  m_stunden->Enable(modus == 1);
  m_faktor->Enable(modus == 2);
  ZeigeText(m_stunden, m_modell.m_stundenFeld);
  ZeigeText(m_faktor, m_modell.m_faktorFeld);
  SetzeScrollbar(m_zeilenScroll, m_modell.GetErsteZeile(), m_modell.GetZeilenScrollMax(), B::kSichtbar);
  SetzeScrollbar(m_kandidatenScroll, m_modell.GetErsterKandidat(), m_modell.GetKandidatenScrollMax(), 4);
}

void CSchichtbedarfPage::Fertig() {
  // Comes first because a disabled control cannot take the focus: the field asked for may only be
  // enabled by this call.
  Zeige();
  wxWindow* fokus = nullptr;
  // zeile is a place on the page, from 0 to kSichtbar - 1, and feld is the day; without a request
  // fokus stays null.
  if (const auto wunsch = m_modell.NimmFokusWunsch())
    fokus = m_bedarf[static_cast<std::size_t>(wunsch->zeile)][static_cast<std::size_t>(wunsch->feld)];
  Nachher([this] { return m_modell.NimmMeldung(); }, fokus);
}
