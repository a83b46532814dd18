/*
 * Connects the controls of a wizard page with a CVorbelegungsplanModell, which holds the values
 * and decides about them. The constructor builds a grid of text fields and a grid of labels, both
 * with seven weekday columns and a scroll bar. Lese copies the cells into the model's m_felder,
 * and Zeige copies titles, cells, counts and scroll positions back. Fertig shows the page and then
 * passes on the model's message and the cell it wants focused. Row indexes here are screen rows;
 * the model settles which week or entry stands in them.
 */
#include "VorbelegungsplanPage.h"

#include <wx/scrolbar.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "GrunddatenPage.h"
#include "SchichtbedarfPage.h"
#include "WxUpperCase.h"

namespace {

using V = CVorbelegungsplanModell;

// Column heads for both grids; the index is the day d of the cell arrays, 0 = Monday.
const char* const kTage[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};

}  // namespace

const int CVorbelegungsplanPage::kTitelIds[V::kSichtbar] = {1000, 1144, 1145, 1146, 1147};
// Rows are screen rows, columns are weekdays. The ids follow no formula: the second row falls from
// 1142 on Monday to 1136 on Sunday, and the third jumps from 1143 to 1020. An id must be looked up
// here, not computed from row and day.
const int CVorbelegungsplanPage::kZellenIds[V::kSichtbar][kTageProWoche] = {
    {1129, 1130, 1131, 1132, 1133, 1134, 1135}, {1142, 1141, 1140, 1139, 1138, 1137, 1136},
    {1143, 1020, 1021, 1022, 1023, 1024, 1025}, {1026, 1027, 1028, 1029, 1030, 1031, 1032},
    {1033, 1034, 1035, 1036, 1037, 1038, 1039},
};
const int CVorbelegungsplanPage::kListenTitelIds[V::kSichtbarListe] = {1155, 1156, 1157, 1158, 1159, 1160};
// Irregular as well: the second row falls from 1110 to 1105 and then has 1101 for Sunday.
const int CVorbelegungsplanPage::kAnzahlIds[V::kSichtbarListe][kTageProWoche] = {
    {1094, 1095, 1096, 1097, 1098, 1099, 1100}, {1110, 1109, 1108, 1107, 1106, 1105, 1101},
    {1116, 1115, 1114, 1113, 1112, 1111, 1102}, {1122, 1121, 1120, 1119, 1118, 1117, 1103},
    {1128, 1127, 1126, 1125, 1124, 1123, 1104}, {1161, 1162, 1163, 1164, 1165, 1166, 1167},
};

// The model is built from the models of the two earlier pages, so those pages must exist before
// this one.
CVorbelegungsplanPage::CVorbelegungsplanPage(wxWizard* parent, const CGrunddatenPage& grunddaten,
                                             const CSchichtbedarfPage& bedarf, CInfoWnd* info)
    : CWizardSeite(parent, info, 3, false), m_modell(grunddaten.GetModell(), bedarf.GetModell()) {
  auto* haupt = new wxBoxSizer(wxVERTICAL);

  auto* planBox = new wxStaticBoxSizer(wxHORIZONTAL, this, "Vorbelegungsplan editieren");
  wxWindow* planRahmen = planBox->GetStaticBox();
  // One column for the row title and seven for the days. The sizer fills row by row in the order
  // of the Add calls, so the empty text is needed to occupy the corner above the titles.
  auto* plan = new wxFlexGridSizer(1 + kTageProWoche, 3, 4);
  plan->Add(new wxStaticText(planRahmen, wxID_ANY, ""));
  for (const char* tag : kTage) plan->Add(new wxStaticText(planRahmen, wxID_ANY, tag), 0, wxALIGN_CENTER);
  for (int i = 0; i < V::kSichtbar; ++i) {
    // Created empty and filled by Zeige. wxST_NO_AUTORESIZE keeps the width when the text changes,
    // so the columns do not shift while scrolling.
    m_titel[static_cast<std::size_t>(i)] =
        new wxStaticText(planRahmen, kTitelIds[i], "", wxDefaultPosition, wxSize(90, -1), wxST_NO_AUTORESIZE);
    plan->Add(m_titel[static_cast<std::size_t>(i)], 0, wxALIGN_CENTER_VERTICAL);
    for (int d = 0; d < kTageProWoche; ++d) {
      auto* zelle = new wxTextCtrl(planRahmen, kZellenIds[i][d], "", wxDefaultPosition, wxSize(40, -1));
      zelle->SetMaxLength(4);
      ForceUpperCase(*zelle);
      m_zellen[static_cast<std::size_t>(i)][static_cast<std::size_t>(d)] = zelle;
      plan->Add(zelle);
      // i and d are captured by value because the loop variables are gone by the time a field is
      // entered or left. They name the screen row and day, whatever week has been scrolled there.
      BindeFeld(
          zelle, [this, i, d] { m_modell.BetreteFeld(i, d); }, [this, i, d] { m_modell.VerlasseFeld(i, d); });
    }
  }
  planBox->Add(plan, 1, wxALL, 4);
  m_wochenScroll = new wxScrollBar(planRahmen, IDC_WOCHEN_SCROLL, wxDefaultPosition, wxDefaultSize, wxSB_VERTICAL);
  planBox->Add(m_wochenScroll, 0, wxEXPAND | wxALL, 4);

  auto* listenBox = new wxStaticBoxSizer(wxHORIZONTAL, this, wxString::FromUTF8("Verfügbare Schichten"));
  wxWindow* listenRahmen = listenBox->GetStaticBox();
  auto* liste = new wxFlexGridSizer(1 + kTageProWoche, 2, 10);
  liste->AddGrowableCol(0);
  liste->Add(new wxStaticText(listenRahmen, wxID_ANY, ""));
  for (const char* tag : kTage) liste->Add(new wxStaticText(listenRahmen, wxID_ANY, tag), 0, wxALIGN_RIGHT);
  for (int k = 0; k < V::kSichtbarListe; ++k) {
    m_listenTitel[static_cast<std::size_t>(k)] =
        new wxStaticText(listenRahmen, kListenTitelIds[k], "", wxDefaultPosition, wxSize(190, -1), wxST_NO_AUTORESIZE);
    liste->Add(m_listenTitel[static_cast<std::size_t>(k)], 0, wxEXPAND);
    for (int d = 0; d < kTageProWoche; ++d) {
      auto* anzahl = new wxStaticText(listenRahmen, kAnzahlIds[k][d], "", wxDefaultPosition, wxSize(30, -1),
                                      wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
      m_anzahl[static_cast<std::size_t>(k)][static_cast<std::size_t>(d)] = anzahl;
      liste->Add(anzahl);
    }
  }
  listenBox->Add(liste, 1, wxALL, 4);
  m_listenScroll = new wxScrollBar(listenRahmen, IDC_LISTEN_SCROLL, wxDefaultPosition, wxDefaultSize, wxSB_VERTICAL);
  listenBox->Add(m_listenScroll, 0, wxEXPAND | wxALL, 4);

  haupt->Add(planBox, 0, wxEXPAND | wxBOTTOM, 6);
  haupt->Add(listenBox, 0, wxEXPAND);
  SetSizerAndFit(haupt);

  // Scrolling moves no control: the model changes which weeks or entries its fields stand for, and
  // the same controls show them.
  BindeSchritte(m_wochenScroll, [this](CScrollSchritt schritt, int) { m_modell.ScrolleWochen(schritt); });
  BindeSchritte(m_listenScroll, [this](CScrollSchritt schritt, int) { m_modell.ScrolleListe(schritt); });
}

void CVorbelegungsplanPage::InitialisiereSeite() {}

void CVorbelegungsplanPage::Aktiviert() {
  // The model goes first, because Fertig shows its fields and collects its message and focus wish.
  m_modell.Aktiviere();
  Fertig();
}

bool CVorbelegungsplanPage::Verlassen() {
  const bool ok = VerlasseSeite([this](std::string& meldung) { return m_modell.Verlasse(meldung); });
  if (!ok) {
    // Asked only when leaving was refused. The wish holds a screen row and a day, which index
    // m_zellen directly; without one the focus is not touched here.
    if (const auto wunsch = m_modell.NimmFokusWunsch(); wunsch)
      m_zellen[static_cast<std::size_t>(wunsch->zeile)][static_cast<std::size_t>(wunsch->feld)]->SetFocus();
  }
  return ok;
}

void CVorbelegungsplanPage::Lese() {
  // Takes over all cells on screen, not just the focused one, so that the model sees the text as
  // it stands in the controls.
  for (int i = 0; i < V::kSichtbar; ++i)
    for (int d = 0; d < kTageProWoche; ++d)
      LeseText(m_zellen[static_cast<std::size_t>(i)][static_cast<std::size_t>(d)],
               m_modell.m_felder[static_cast<std::size_t>(i)].zellen[static_cast<std::size_t>(d)]);
}

void CVorbelegungsplanPage::Zeige() {
  for (int i = 0; i < V::kSichtbar; ++i) {
    const V::CZeilenFelder& zeile = m_modell.m_felder[static_cast<std::size_t>(i)];
    ZeigeText(m_titel[static_cast<std::size_t>(i)], zeile.titel);
    for (int d = 0; d < kTageProWoche; ++d) {
      wxTextCtrl* zelle = m_zellen[static_cast<std::size_t>(i)][static_cast<std::size_t>(d)];
      ZeigeText(zelle, zeile.zellen[static_cast<std::size_t>(d)]);
      // aktiv holds for the whole row, so its seven cells switch together. Enable is called only
      // on a real change, which leaves the other cells undisturbed at each refresh.
      if (zelle->IsEnabled() != zeile.aktiv) zelle->Enable(zeile.aktiv);
    }
  }
  for (int k = 0; k < V::kSichtbarListe; ++k) {
    const V::CListenFelder& eintrag = m_modell.m_listenFelder[static_cast<std::size_t>(k)];
    ZeigeText(m_listenTitel[static_cast<std::size_t>(k)], eintrag.titel);
    for (int d = 0; d < kTageProWoche; ++d)
      ZeigeText(m_anzahl[static_cast<std::size_t>(k)][static_cast<std::size_t>(d)],
                eintrag.anzahl[static_cast<std::size_t>(d)]);
  }
  // The last argument is the number of rows on screen, which differs between the two lists: five
  // weeks, six entries.
  SetzeScrollbar(m_wochenScroll, m_modell.GetErsteWoche(), m_modell.GetWochenScrollMax(), V::kSichtbar);
  SetzeScrollbar(m_listenScroll, m_modell.GetErsterEintrag(), m_modell.GetListenScrollMax(), V::kSichtbarListe);
}

void CVorbelegungsplanPage::Fertig() {
  // Showing comes before focusing: the wanted cell may only now become enabled, and a disabled
  // control cannot take the focus.
  Zeige();
  wxWindow* fokus = nullptr;
  if (const auto wunsch = m_modell.NimmFokusWunsch())
    fokus = m_zellen[static_cast<std::size_t>(wunsch->zeile)][static_cast<std::size_t>(wunsch->feld)];
  // The message is fetched by the lambda when Nachher calls it, while the cell is settled
  // beforehand; fokus stays null when the model has no wish.
  Nachher([this] { return m_modell.NimmMeldung(); }, fokus);
}
