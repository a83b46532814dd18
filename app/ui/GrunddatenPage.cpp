/*
 * Shows five rows of a longer list of shift types; the list itself, the scroll position and the
 * editing rules live in m_modell. Lese copies the visible texts into the model, Zeige copies the
 * model back and sets which fields are enabled, and Fertig does the latter and also passes on the
 * field the model wants focused. Row indices here count visible rows, 0 to 4, and not entries of
 * the list. A menu command works on the row for which the menu was opened, so ErzeugeMenue has to
 * precede OnBefehl.
 */
#include "GrunddatenPage.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include <wx/generic/statbmpg.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/scrolbar.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "ProgramPath.h"
#include "WxUpperCase.h"

namespace {

using M = CGrunddatenModell;

}  // namespace

wxBitmap CGrunddatenPage::LadeZeilenmarke(const std::filesystem::path& pfad) {
  // The handler is added only when none is registered, so repeated calls do not pile up copies;
  // wxImage owns it from then on.
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
  wxImage bild;
  {
    // A missing or unreadable picture is no error for the user: the rows
    // then show an empty one.
    wxLogNull still;
    // With an error code the check gives false for a path that cannot be examined, instead of
    // throwing.
    std::error_code fehler;
    if (std::filesystem::is_regular_file(pfad, fehler))
      bild.LoadFile(wxString(pfad.c_str(), *wxConvFileName), wxBITMAP_TYPE_PNG);
  }
  if (!bild.IsOk()) {
    bild.Create(16, 16);
    bild.SetAlpha();
    // SetAlpha without data allocates the channel but does not fill it. The 16 * 16 = 256 zero
    // bytes make every pixel transparent; otherwise their transparency would be random.
    std::fill_n(bild.GetAlpha(), 16 * 16, static_cast<unsigned char>(0));
  }
  return wxBitmap(bild);
}

// The ids follow no formula: the last row goes from 1060 to 1040. They have to be looked up here
// and cannot be computed from row and column.
const int CGrunddatenPage::kFeldIds[M::kSichtbar][M::kAnzahlFelder] = {
    {1050, 1056, 1061, 1065, 1069, 1073, 1077, 1078, 1085}, {1051, 1057, 1062, 1066, 1070, 1074, 1082, 1079, 1086},
    {1052, 1058, 1063, 1067, 1071, 1075, 1083, 1080, 1087}, {1054, 1059, 1064, 1068, 1072, 1076, 1084, 1081, 1088},
    {1055, 1060, 1040, 1041, 1042, 1043, 1044, 1045, 1046},
};
const int CGrunddatenPage::kMarkerIds[M::kSichtbar] = {1150, 1151, 1152, 1153, 1154};

CGrunddatenPage::CGrunddatenPage(wxWizard* parent, CInfoWnd* info) : CWizardSeite(parent, info, 1, true) {
  auto* haupt = new wxBoxSizer(wxVERTICAL);
  haupt->Add(new wxStaticText(this, wxID_ANY, "Informationen, Hinweise und dgl. zum Schichtplan:"), 0, wxBOTTOM, 2);
  m_notiz = new wxTextCtrl(this, IDC_NOTIZ, "", wxDefaultPosition, wxSize(-1, 48), wxTE_MULTILINE);
  haupt->Add(m_notiz, 0, wxEXPAND | wxBOTTOM, 6);

  auto* box = new wxStaticBoxSizer(wxHORIZONTAL, this, "Schichttypen");
  wxWindow* rahmen = box->GetStaticBox();
  // Nine fields and the marker in front make ten columns. Both heading arrays below need exactly
  // ten entries, since a missing one would shift all later cells by a column.
  auto* gitter = new wxFlexGridSizer(M::kAnzahlFelder + 1, 3, 4);
  // Column 2 is the description, after the marker (0) and the code (1); it takes the spare width.
  gitter->AddGrowableCol(2);
  const char* koepfe[] = {"", "Kurzbez.", "Beschreibung", "Beginn", "", "Ende", "", "Pausen ", "", "Schichtdauer"};
  for (const char* kopf : koepfe) gitter->Add(new wxStaticText(rahmen, wxID_ANY, kopf));
  const char* einheiten[] = {"", "", "", "h", "m", "h", "m", "h", "m", ""};
  for (const char* einheit : einheiten) gitter->Add(new wxStaticText(rahmen, wxID_ANY, einheit));

  // Loaded once and shared by the five markers.
  const wxBitmap stab = LadeZeilenmarke(ProgramFolder() / "res" / "Zauberstab.png");
  for (int i = 0; i < M::kSichtbar; ++i) {
    // A picture with a window of its own: on GTK a plain static bitmap has
    // none, and a right click on it would go to the group box.
    auto* marker = new wxGenericStaticBitmap(rahmen, kMarkerIds[i], stab);
    marker->Bind(wxEVT_RIGHT_UP, &CGrunddatenPage::OnRechtsklick, this);
    m_marker[static_cast<std::size_t>(i)] = marker;
    gitter->Add(marker, 0, wxALIGN_CENTER_VERTICAL);
    for (int f = 0; f < M::kAnzahlFelder; ++f) {
      const int breite = f == M::kKurz ? 40 : f == M::kBeschreibung ? 180 : f == M::kDauer ? 60 : 36;
      // The code field needs wxTE_PROCESS_ENTER, or the text-enter event bound below would not
      // arrive.
      const long stil = f == M::kDauer ? wxTE_READONLY : f == M::kKurz ? wxTE_PROCESS_ENTER : 0;
      auto* feld = new wxTextCtrl(rahmen, kFeldIds[i][f], "", wxDefaultPosition, wxSize(breite, -1), stil);
      m_felder[static_cast<std::size_t>(i)][static_cast<std::size_t>(f)] = feld;
      gitter->Add(feld, 0, f == M::kBeschreibung ? wxEXPAND : 0);
      // The duration is only displayed, so entering and leaving it has no effect on the model.
      if (f == M::kDauer) continue;
      if (f != M::kKurz) {
        BindeFeld(
            feld, [this, i, f] { m_modell.BetreteFeld(i, f); }, [this, i, f] { m_modell.VerlasseFeld(i, f); });
        continue;
      }
      feld->SetMaxLength(3);
      ForceUpperCase(*feld);
      // Only Tab (forwards) and Enter move the focus on to the description;
      // a click elsewhere leaves it where the planner clicked.
      feld->Bind(wxEVT_KEY_DOWN, [this, i](wxKeyEvent& event) {
        event.Skip();
        // Shift+Tab counts as having a modifier and gives -1, as does any other key. Plain Tab in
        // row 2 stores 2; leaving that row then passes true to VerlasseFeld and sets the member
        // back to -1.
        m_tabZeile = event.GetKeyCode() == WXK_TAB && !event.HasAnyModifiers() ? i : -1;
      });
      feld->Bind(wxEVT_TEXT_ENTER,
                 [this, i](wxCommandEvent&) { Bearbeite([this, i] { m_modell.BestaetigeFeld(i, M::kKurz); }); });
      BindeFeld(
          feld,
          [this, i] {
            // A mark left over from an earlier key press must not count for this visit.
            m_tabZeile = -1;
            m_modell.BetreteFeld(i, M::kKurz);
          },
          [this, i] { m_modell.VerlasseFeld(i, M::kKurz, std::exchange(m_tabZeile, -1) == i); });
    }
  }
  box->Add(gitter, 1, wxALL, 4);
  m_scroll = new wxScrollBar(rahmen, IDC_SCROLL, wxDefaultPosition, wxDefaultSize, wxSB_VERTICAL);
  box->Add(m_scroll, 0, wxEXPAND | wxTOP | wxBOTTOM | wxRIGHT, 4);
  haupt->Add(box, 1, wxEXPAND);
  SetSizerAndFit(haupt);

  // Only the model's first row moves; the five rows of controls stay and are filled with other
  // entries.
  BindeSchritte(m_scroll, [this](CScrollSchritt schritt, int) { m_modell.Scrolle(schritt); });
  // Mouse events do not travel up to the parent window, so the page needs this binding besides
  // those of the markers.
  Bind(wxEVT_RIGHT_UP, &CGrunddatenPage::OnRechtsklick, this);
  // Binds the whole id range from the first command to the last; a new command has to lie inside
  // it to reach OnBefehl.
  Bind(wxEVT_MENU, &CGrunddatenPage::OnBefehl, this, ID_NACH_OBEN, ID_EINFUEGEN);
}

void CGrunddatenPage::InitialisiereSeite() {
  m_modell.Initialisiere();
  Zeige();
}

void CGrunddatenPage::Aktiviert() {}

bool CGrunddatenPage::Verlassen() {
  return VerlasseSeite([this](std::string& meldung) { return m_modell.Verlasse(meldung); });
}

void CGrunddatenPage::Lese() {
  LeseText(m_notiz, m_modell.m_notiz);
  // Stops before the duration, which is the last column and is never read back.
  for (int i = 0; i < M::kSichtbar; ++i)
    for (int f = 0; f < M::kDauer; ++f)
      LeseText(m_felder[static_cast<std::size_t>(i)][static_cast<std::size_t>(f)],
               m_modell.Felder(i).text[static_cast<std::size_t>(f)]);
}

void CGrunddatenPage::Zeige() {
  ZeigeText(m_notiz, m_modell.m_notiz);
  for (int i = 0; i < M::kSichtbar; ++i) {
    const M::CZeilenFelder& zeile = m_modell.Felder(i);
    for (int f = 0; f < M::kAnzahlFelder; ++f) {
      wxTextCtrl* feld = m_felder[static_cast<std::size_t>(i)][static_cast<std::size_t>(f)];
      ZeigeText(feld, zeile.text[static_cast<std::size_t>(f)]);
      // The code field is never disabled here, so an inactive row can still be given a code.
      // Enable is called only on a change.
      if (f != M::kKurz && f != M::kDauer && feld->IsEnabled() != zeile.aktiv) feld->Enable(zeile.aktiv);
    }
  }
  SetzeScrollbar(m_scroll, m_modell.GetErsteZeile(), m_modell.GetScrollMax(), 4);
}

void CGrunddatenPage::Fertig() {
  // Zeige goes first because it may enable the very field that is to get the focus; a disabled
  // control could not take it.
  Zeige();
  wxWindow* fokus = nullptr;
  if (const auto wunsch = m_modell.NimmFokusWunsch())
    fokus = m_felder[static_cast<std::size_t>(wunsch->zeile)][static_cast<std::size_t>(wunsch->feld)];
  // Without a wish, fokus is still null.
  Nachher({}, fokus);
}

wxMenu* CGrunddatenPage::ErzeugeMenue(int k) {
  // The model has to know text typed but not yet taken over before it judges which commands are
  // possible.
  Lese();
  M::CMenueZustand zustand;
  const bool offen = m_modell.OeffneMenue(k, zustand);
  // Shown even when no menu results, because opening may have changed the model.
  Zeige();
  if (!offen) return nullptr;
  // The caller owns the menu; OnRechtsklick holds it in a unique_ptr until PopupMenu is done.
  auto* menue = new wxMenu;
  menue->Append(ID_NACH_OBEN, "Nach oben", "Schiebt den Inhalt dieser Zeile um eine Position nach oben.");
  menue->Append(ID_NACH_UNTEN, "Nach unten", "Schiebt den Inhalt dieser Zeile um eine Position nach unten.");
  menue->AppendSeparator();
  menue->Append(ID_LEEREN, "Leeren", "Entfernt den Inhalt dieser Zeile.");
  menue->Append(ID_AUSSCHNEIDEN, "Ausschneiden", "Entfernt diese Zeile.");
  menue->Append(ID_EINFUEGEN, wxString::FromUTF8("Einfügen"),
                wxString::FromUTF8("Fügt an dieser Stelle eine Leerzeile ein."));
  menue->Enable(ID_NACH_OBEN, zustand.nachOben);
  menue->Enable(ID_NACH_UNTEN, zustand.nachUnten);
  for (int id : {ID_LEEREN, ID_AUSSCHNEIDEN, ID_EINFUEGEN}) menue->Enable(id, zustand.uebrige);
  return menue;
}

void CGrunddatenPage::OnRechtsklick(wxMouseEvent& event) {
  event.Skip();
  // The position is relative to the window that got the click, either a marker or the page. Screen
  // coordinates make it comparable with the rectangles of all markers.
  const wxPoint schirm = static_cast<wxWindow*>(event.GetEventObject())->ClientToScreen(event.GetPosition());
  for (int k = 0; k < M::kSichtbar; ++k) {
    if (!m_marker[static_cast<std::size_t>(k)]->GetScreenRect().Contains(schirm)) continue;
    std::unique_ptr<wxMenu> menue(ErzeugeMenue(k));
    if (menue) PopupMenu(menue.get(), ScreenToClient(schirm));
    return;
  }
}

void CGrunddatenPage::OnBefehl(wxCommandEvent& event) {
  static const std::pair<int, M::Befehl> kBefehle[] = {{ID_NACH_OBEN, M::Befehl::NachOben},
                                                       {ID_NACH_UNTEN, M::Befehl::NachUnten},
                                                       {ID_LEEREN, M::Befehl::Leeren},
                                                       {ID_AUSSCHNEIDEN, M::Befehl::Ausschneiden},
                                                       {ID_EINFUEGEN, M::Befehl::Einfuegen}};
  for (const auto& [id, befehl] : kBefehle) {
    // No row is passed on: the model uses the one from OeffneMenue. The init capture is needed
    // because C++17 lambdas cannot capture a structured binding directly.
    if (id == event.GetId()) Bearbeite([this, befehl = befehl] { m_modell.FuehreAus(befehl); });
  }
}
