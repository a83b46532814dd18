#include "Menues.h"

#include <wx/docview.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/menu.h>

#include "BefehlsIds.h"
#include "ProgramPath.h"
#include "StringTable.h"
#include "WxText.h"

namespace {

struct CEintrag {
  int id;
  int nummer;         // the command's number (string table, help)
  const char* text;   // UTF-8, '&' marks the mnemonic
  const char* taste;  // shortcut as wx reads it, or null
  bool pruefbar = false;
};

wxString Text(const char* utf8) { return wxString::FromUTF8(utf8); }

void Fuege(wxMenu* menue, const CEintrag& e) {
  wxString text = Text(e.text);
  if (e.taste != nullptr) text << '\t' << e.taste;
  menue->Append(e.id, text, StatusText(e.nummer), e.pruefbar ? wxITEM_CHECK : wxITEM_NORMAL);
}

wxMenu* Menue(std::initializer_list<CEintrag> eintraege) {
  auto* menue = new wxMenu;
  for (const CEintrag& e : eintraege) {
    if (e.id == 0) {
      menue->AppendSeparator();
    } else {
      Fuege(menue, e);
    }
  }
  return menue;
}

const CEintrag kTrenner{0, 0, "", nullptr};
const CEintrag kNeu{wxID_NEW, 57600, "&Neu", "Ctrl+N"};
const CEintrag kOeffnen{wxID_OPEN, 57601, "Ö&ffnen...", "Ctrl+O"};
const CEintrag kDruckereinrichtung{wxID_PRINT_SETUP, 57606, "Drucker&einrichtung...", nullptr};
const CEintrag kLetzteDatei{wxID_FILE1, 57616, "Letzte Datei", nullptr};
const CEintrag kBeenden{wxID_EXIT, 57665, "&Beenden", nullptr};
const CEintrag kSymbolleiste{ID_SYMBOLLEISTE, 59392, "&Symbolleiste", nullptr, true};
const CEintrag kStatusleiste{ID_STATUSLEISTE, 59393, "S&tatusleiste", nullptr, true};
const CEintrag kBedarf{ID_BEDARF_ERMITTELN, 32785, "Bedarf ermitteln", nullptr};
const CEintrag kFeiertage{ID_FEIERTAGE, 32786, "Feiertage eingeben", nullptr};
const CEintrag kSchichtkalender{ID_SCHICHTKALENDER, 32788, "Schichtkalender", nullptr};
const CEintrag kFreiBring{ID_FREI_BRING_RECHNER, 32811, "Frei-/Bringschichtenrechner", nullptr};
const CEintrag kOptionen{ID_OPTIONEN, 32803, "Optionen...", nullptr};
const CEintrag kHilfethemen{wxID_HELP_CONTENTS, 57667, "&Hilfethemen", nullptr};
const CEintrag kArbZG{ID_ARBEITSZEITGESETZ, 32807, "Arbeitszeitgesetz...", nullptr};
const CEintrag kWillkommen{ID_WILLKOMMEN, 32806, "Willkommen...", nullptr};
const CEintrag kInfo{wxID_ABOUT, 57664, "Inf&o über Turnora...", nullptr};
const CEintrag kEinzelschichtbewertung{ID_EINZELSCHICHTBEWERTUNG, 32791, "Einzelschichtbewertung anzeigen...", nullptr};
const CEintrag kSchichttypBearbeiten{ID_SCHICHTTYP_BEARBEITEN, 32793, "Schichttyp bearbeiten...", nullptr};
const CEintrag kPlanbewertung{ID_PLANBEWERTUNG, 32795, "Planbewertung anzeigen...", nullptr};
const CEintrag kSortieren{ID_PLAENE_SORTIEREN, 32794, "Schichtpläne sortieren", nullptr};
const CEintrag kSeparieren{ID_PLAN_SEPARIEREN, 32796, "Schichtplan separieren...", nullptr};
const CEintrag kFreigeben{ID_PLAN_FREIGEBEN, 32809, "Schichtplan freigeben...", nullptr};

wxMenu* ExtrasMenue(bool mitBerechnen) {
  auto* menue = new wxMenu;
  Fuege(menue, kBedarf);
  menue->AppendSubMenu(Menue({kFeiertage, kSchichtkalender}), "Kalender");
  menue->AppendSeparator();
  Fuege(menue, kFreiBring);
  if (mitBerechnen) Fuege(menue, {ID_BERECHNEN, 32784, "Schichtplan neu berechnen", nullptr});
  menue->AppendSeparator();
  Fuege(menue, kOptionen);
  return menue;
}

wxMenu* HilfeMenue() { return Menue({kHilfethemen, kArbZG, kTrenner, kWillkommen, kInfo}); }

bool IstLetzteDatei(int id) { return id >= wxID_FILE1 && id < wxID_FILE1 + 4; }

}  // namespace

wxString StatusText(int nummer) { return FromCp1252(LoadString(nummer)).BeforeFirst('\n'); }

wxString QuickInfo(int nummer) {
  const wxString text = FromCp1252(LoadString(nummer));
  return text.Find('\n') == wxNOT_FOUND ? wxString() : text.AfterFirst('\n');
}

wxMenuBar* ErzeugeHauptMenue() {
  auto* leiste = new wxMenuBar;
  leiste->Append(Menue({kNeu, kOeffnen, kTrenner, kDruckereinrichtung, kTrenner, kLetzteDatei, kTrenner, kBeenden}),
                 "&Datei");
  leiste->Append(Menue({kSymbolleiste, kStatusleiste}), "&Ansicht");
  leiste->Append(ExtrasMenue(false), "Extras");
  leiste->Append(HilfeMenue(), "&?");
  return leiste;
}

wxMenuBar* ErzeugeDokumentMenue() {
  auto* leiste = new wxMenuBar;
  leiste->Append(Menue({kNeu, kOeffnen,
                        {wxID_CLOSE, 57602, "&Schließen", nullptr},
                        {wxID_SAVE, 57603, "S&peichern", "Ctrl+S"},
                        {wxID_SAVEAS, 57604, "Speichern &unter...", nullptr},
                        {ID_PLAN_SPEICHERN, 32805, "Schichtpläne in Datei speichern", nullptr, true},
                        kTrenner,
                        {ID_EXPORTIEREN, 32802, "E&xportieren...", nullptr},
                        kTrenner,
                        {wxID_PRINT, 57607, "&Drucken...", "Ctrl+P"},
                        {wxID_PREVIEW, 57609, "Sei&tenansicht", nullptr},
                        kDruckereinrichtung,
                        kTrenner,
                        {ID_EIGENSCHAFTEN, 32772, "Eigenschaften...", nullptr},
                        kTrenner,
                        kLetzteDatei,
                        kTrenner,
                        kBeenden}),
                 "&Datei");
  leiste->Append(Menue({{wxID_UNDO, 57643, "&Rückgängig", "Ctrl+Z"},
                        kTrenner,
                        {wxID_CUT, 57635, "&Ausschneiden", "Ctrl+X"},
                        {wxID_COPY, 57634, "&Kopieren", "Ctrl+C"},
                        {wxID_PASTE, 57637, "E&infügen", "Ctrl+V"}}),
                 "&Bearbeiten");
  leiste->Append(Menue({kSymbolleiste, kStatusleiste}), "&Ansicht");
  leiste->Append(Menue({kEinzelschichtbewertung, kSchichttypBearbeiten, kTrenner, kPlanbewertung, kSortieren,
                        kSeparieren, kFreigeben, kTrenner,
                        {ID_JAHRESPLAN_LOESCHEN, 32808, "Jahresschichtplan löschen...", nullptr},
                        {ID_SCHICHTTYPEN, 32810, "Schichttypen...", nullptr}}),
                 "Schichtplan");
  leiste->Append(ExtrasMenue(true), "Extras");
  leiste->Append(Menue({{ID_BERICHT, 32773, "Bericht", nullptr, true},
                        kTrenner,
                        {ID_NEUES_FENSTER, 57648, "Neues &Fenster", nullptr},
                        {wxID_MDI_WINDOW_CASCADE, 57650, "Über&lappend", nullptr},
                        {wxID_MDI_WINDOW_TILE_HORZ, 57651, "&Nebeneinander", nullptr},
                        {wxID_MDI_WINDOW_ARRANGE_ICONS, 57649, "&Symbole anordnen", nullptr}}),
                 "&Fenster");
  leiste->Append(HilfeMenue(), "&?");
  return leiste;
}

wxMenu* ErzeugeKontextmenue() {
  return Menue({kEinzelschichtbewertung, kSchichttypBearbeiten, kTrenner, kPlanbewertung, kSortieren, kSeparieren,
                kFreigeben});
}

wxAcceleratorTable ErzeugeTastenkuerzel() {
  wxAcceleratorEntry eintraege[] = {
      {wxACCEL_CTRL, 'N', wxID_NEW},
      {wxACCEL_CTRL, 'O', wxID_OPEN},
      {wxACCEL_CTRL, 'S', wxID_SAVE},
      {wxACCEL_CTRL, 'P', wxID_PRINT},
      {wxACCEL_CTRL, 'Z', wxID_UNDO},
      {wxACCEL_ALT, WXK_BACK, wxID_UNDO},
      {wxACCEL_CTRL, 'X', wxID_CUT},
      {wxACCEL_SHIFT, WXK_DELETE, wxID_CUT},
      {wxACCEL_CTRL, 'C', wxID_COPY},
      {wxACCEL_CTRL, WXK_INSERT, wxID_COPY},
      {wxACCEL_CTRL, 'V', wxID_PASTE},
      {wxACCEL_SHIFT, WXK_INSERT, wxID_PASTE},
      {wxACCEL_NORMAL, WXK_F6, wxID_MDI_WINDOW_NEXT},
      {wxACCEL_SHIFT, WXK_F6, wxID_MDI_WINDOW_PREV},
      {wxACCEL_SHIFT, WXK_F1, wxID_CONTEXT_HELP},
      {wxACCEL_NORMAL, WXK_F1, wxID_HELP},
  };
  return wxAcceleratorTable(static_cast<int>(std::size(eintraege)), eintraege);
}

void AktualisiereLetzteDateien(wxMenuBar* leiste) {
  if (leiste == nullptr || leiste->GetMenuCount() == 0) return;
  wxMenu* datei = leiste->GetMenu(0);
  wxDocManager* manager = wxDocManager::GetDocumentManager();
  wxFileHistory* verlauf = manager != nullptr ? manager->GetFileHistory() : nullptr;

  // Where the entries stand: at the first of them.
  int stelle = wxNOT_FOUND;
  const wxMenuItemList& items = datei->GetMenuItems();
  int i = 0;
  for (auto* item : items) {
    if (IstLetzteDatei(item->GetId())) {
      stelle = i;
      break;
    }
    ++i;
  }
  if (stelle == wxNOT_FOUND) return;
  for (int id = wxID_FILE1; id < wxID_FILE1 + 4; ++id) {
    while (wxMenuItem* item = datei->FindChildItem(id)) datei->Destroy(item);
  }
  const size_t anzahl = verlauf != nullptr ? std::min<size_t>(verlauf->GetCount(), 4) : 0;
  if (anzahl == 0) {
    datei->Insert(static_cast<size_t>(stelle), wxID_FILE1, Text(kLetzteDatei.text), StatusText(57616));
    datei->Enable(wxID_FILE1, false);
    return;
  }
  for (size_t n = 0; n < anzahl; ++n) {
    wxString pfad = verlauf->GetHistoryFile(n);
    pfad.Replace("&", "&&");
    const wxString text = wxString::Format("&%zu %s", n + 1, pfad);
    datei->Insert(static_cast<size_t>(stelle) + n, wxID_FILE1 + static_cast<int>(n), text, StatusText(57616));
  }
}

void AktualisiereLetzteDateienUeberall() {
  for (wxWindow* fenster : wxTopLevelWindows) {
    if (auto* rahmen = dynamic_cast<wxFrame*>(fenster)) AktualisiereLetzteDateien(rahmen->GetMenuBar());
  }
}

wxIconBundle LadeProgrammIcons() {
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
  wxIconBundle icons;
  for (const char* name : {"Turnora16.png", "Turnora32.png", "Turnora48.png"}) {
    const wxString pfad = (ProgramFolder() / "res" / name).string();
    if (!wxFileName::FileExists(pfad)) continue;
    wxIcon icon;
    if (icon.LoadFile(pfad, wxBITMAP_TYPE_PNG)) icons.AddIcon(icon);
  }
  return icons;
}
