/*
 * Builds the menu bars, the context menu, the accelerator table and the icon bundle, and keeps the
 * recent-file entries current. Menue() turns a list of commands into a menu by way of Fuege(),
 * which joins label, shortcut, status text and check mark. The two bars share ExtrasMenue() and
 * HilfeMenue(). The file menu has to come first in a bar and hold an entry with an id from
 * wxID_FILE1 on, because AktualisiereLetzteDateien() finds its place by exactly that.
 */
#include "Menues.h"

#include <wx/docview.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/mdi.h>
#include <wx/menu.h>

#include "BefehlsIds.h"
#include "ProgramPath.h"

namespace {

using namespace Befehle;

wxString Text(const char* utf8) { return utf8 != nullptr ? wxString::FromUTF8(utf8) : wxString(); }

void Fuege(wxMenu* menue, const CBefehl& b) {
  wxString text = Text(b.text);
  // wxWidgets reads what follows the tab as the entry's shortcut, so taste must be in a form it
  // can parse.
  if (b.taste != nullptr) text << '\t' << b.taste;
  menue->Append(b.id, text, StatusText(b), b.pruefbar ? wxITEM_CHECK : wxITEM_NORMAL);
}

// The menu belongs to the caller until it is appended to a bar or to another menu.
wxMenu* Menue(std::initializer_list<CBefehl> befehle) {
  auto* menue = new wxMenu;
  for (const CBefehl& b : befehle) {
    if (b.id == 0) {
      menue->AppendSeparator();
    } else {
      Fuege(menue, b);
    }
  }
  return menue;
}

// kBerechnen is offered only in the bar of the document windows; the main bar passes false.
wxMenu* ExtrasMenue(bool mitBerechnen) {
  auto* menue = new wxMenu;
  Fuege(menue, kBedarfErmitteln);
  menue->AppendSubMenu(Menue({kFeiertage, kSchichtkalender}), "Kalender");
  menue->AppendSeparator();
  Fuege(menue, kFreiBringRechner);
  if (mitBerechnen) Fuege(menue, kBerechnen);
  menue->AppendSeparator();
  Fuege(menue, kOptionen);
  return menue;
}

wxMenu* HilfeMenue() { return Menue({kHilfethemen, kArbeitszeitgesetz, kTrenner, kWillkommen, kInfo}); }

// Four ids serve the recent files, wxID_FILE1 to wxID_FILE1 + 3. The 4 recurs below in the removal
// loop and in the limit of anzahl; the three must change together.
bool IstLetzteDatei(int id) { return id >= wxID_FILE1 && id < wxID_FILE1 + 4; }

}  // namespace

wxString StatusText(const CBefehl& befehl) { return Text(befehl.status); }

wxString QuickInfo(const CBefehl& befehl) { return Text(befehl.tipp); }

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
  leiste->Append(Menue({kNeu, kOeffnen, kSchliessen, kSpeichern, kSpeichernUnter, kPlanSpeichern, kTrenner,
                        kExportieren, kTrenner, kDrucken, kSeitenansicht, kDruckereinrichtung, kTrenner, kEigenschaften,
                        kTrenner, kLetzteDatei, kTrenner, kBeenden}),
                 "&Datei");
  leiste->Append(Menue({kRueckgaengig, kTrenner, kAusschneiden, kKopieren, kEinfuegen}), "&Bearbeiten");
  leiste->Append(Menue({kSymbolleiste, kStatusleiste}), "&Ansicht");
  leiste->Append(Menue({kEinzelschichtbewertung, kSchichttypBearbeiten, kTrenner, kPlanbewertung, kPlaeneSortieren,
                        kPlanSeparieren, kPlanFreigeben, kTrenner, kJahresplanLoeschen, kSchichttypen}),
                 "Schichtplan");
  leiste->Append(ExtrasMenue(true), "Extras");
  leiste->Append(Menue({kBericht, kTrenner, kNeuesFenster, kUeberlappend, kNebeneinander, kSymboleAnordnen}),
                 "&Fenster");
  leiste->Append(HilfeMenue(), "&?");
  return leiste;
}

// Repeats the first part of the "Schichtplan" menu, up to kPlanFreigeben; an entry changed there
// has to be changed here too if the two are to stay alike.
wxMenu* ErzeugeKontextmenue() {
  return Menue({kEinzelschichtbewertung, kSchichttypBearbeiten, kTrenner, kPlanbewertung, kPlaeneSortieren,
                kPlanSeparieren, kPlanFreigeben});
}

// Undo, cut, copy and paste have two key combinations each; both send the same command id, so one
// handler serves both.
wxAcceleratorTable ErzeugeTastenkuerzel() {
  wxAcceleratorEntry eintraege[] = {
      {wxACCEL_CTRL, 'N', kNeu.id},
      {wxACCEL_CTRL, 'O', kOeffnen.id},
      {wxACCEL_CTRL, 'S', kSpeichern.id},
      {wxACCEL_CTRL, 'P', kDrucken.id},
      {wxACCEL_CTRL, 'Z', kRueckgaengig.id},
      {wxACCEL_ALT, WXK_BACK, kRueckgaengig.id},
      {wxACCEL_CTRL, 'X', kAusschneiden.id},
      {wxACCEL_SHIFT, WXK_DELETE, kAusschneiden.id},
      {wxACCEL_CTRL, 'C', kKopieren.id},
      {wxACCEL_CTRL, WXK_INSERT, kKopieren.id},
      {wxACCEL_CTRL, 'V', kEinfuegen.id},
      {wxACCEL_SHIFT, WXK_INSERT, kEinfuegen.id},
      {wxACCEL_NORMAL, WXK_F6, kNaechstesFenster.id},
      {wxACCEL_SHIFT, WXK_F6, kVorigesFenster.id},
      {wxACCEL_CTRL, WXK_F4, kFensterSchliessen.id},
      {wxACCEL_SHIFT, WXK_F1, kKontexthilfe.id},
      {wxACCEL_NORMAL, WXK_F1, kHilfe.id},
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
  // stelle stays valid while the entries are destroyed, since nothing before the first of them is
  // touched. FindChildItem() searches this menu only, not its submenus, and the inner loop also
  // clears an id that occurs twice.
  for (int id = wxID_FILE1; id < wxID_FILE1 + 4; ++id) {
    while (wxMenuItem* item = datei->FindChildItem(id)) datei->Destroy(item);
  }
  const size_t anzahl = verlauf != nullptr ? std::min<size_t>(verlauf->GetCount(), 4) : 0;
  if (anzahl == 0) {
    // The placeholder carries wxID_FILE1 itself, so the next call finds the place again.
    datei->Insert(static_cast<size_t>(stelle), wxID_FILE1, Text(kLetzteDatei.text), StatusText(kLetzteDatei));
    datei->Enable(wxID_FILE1, false);
    return;
  }
  for (size_t n = 0; n < anzahl; ++n) {
    wxString pfad = verlauf->GetHistoryFile(n);
    // A single & would mark a mnemonic and vanish from the path, so it is doubled: as the first
    // file, /a/R&D becomes "&1 /a/R&&D", with the digit as its mnemonic.
    pfad.Replace("&", "&&");
    const wxString text = wxString::Format("&%zu %s", n + 1, pfad);
    // With stelle 5 and three files the entries go to positions 5, 6 and 7, with the ids
    // wxID_FILE1 to wxID_FILE1 + 2.
    datei->Insert(static_cast<size_t>(stelle) + n, wxID_FILE1 + static_cast<int>(n), text, StatusText(kLetzteDatei));
  }
}

void AktualisiereLetzteDateienUeberall() {
  for (wxWindow* fenster : wxTopLevelWindows) {
    auto* rahmen = dynamic_cast<wxFrame*>(fenster);
    if (rahmen == nullptr) continue;
    AktualisiereLetzteDateien(rahmen->GetMenuBar());
    // The document windows inside it are no top-level windows, and each has
    // a menu bar of its own.
    auto* mdi = dynamic_cast<wxMDIParentFrame*>(rahmen);
    wxWindow* client = mdi != nullptr ? mdi->GetClientWindow() : nullptr;
    if (client == nullptr) continue;
    for (wxWindow* kind : client->GetChildren()) {
      if (auto* dokument = dynamic_cast<wxMDIChildFrame*>(kind)) AktualisiereLetzteDateien(dokument->GetMenuBar());
    }
  }
}

wxIconBundle LadeProgrammIcons() {
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
  wxIconBundle icons;
  for (const char* name : {"Turnora16.png", "Turnora32.png", "Turnora48.png"}) {
    const wxString pfad = (ProgramFolder() / "res" / name).string();
    // A picture that is missing or cannot be read is left out; the bundle then holds the remaining
    // sizes.
    if (!wxFileName::FileExists(pfad)) continue;
    wxIcon icon;
    if (icon.LoadFile(pfad, wxBITMAP_TYPE_PNG)) icons.AddIcon(icon);
  }
  return icons;
}
