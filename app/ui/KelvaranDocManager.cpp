#include "KelvaranDocManager.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>

#include <wx/filehistory.h>

#include "BefehlsIds.h"
#include "Menues.h"
#include "Numbers.h"
#include "PromptService.h"
#include "WxText.h"

namespace {

// Edit commands have no handler at all, the platform cannot arrange tabbed
// windows; the others are the document's (some on the tool bar), handled
// only while a document is open.
const int kOhneHandler[] = {
    wxID_UNDO,
    wxID_CUT,
    wxID_COPY,
    wxID_PASTE,
    wxID_MDI_WINDOW_CASCADE,
    wxID_MDI_WINDOW_TILE_HORZ,
    wxID_MDI_WINDOW_ARRANGE_ICONS,
    ID_BEDARF_ERMITTELN,
    ID_SCHICHTKALENDER,
    ID_EIGENSCHAFTEN,
    ID_BERECHNEN,
};

// The plan view's commands sit on the tool bar too: without a document
// window nothing handles them and they are shown disabled.
const int kAnsichtsBefehle[] = {
    ID_BERICHT,          ID_EINZELSCHICHTBEWERTUNG, ID_SCHICHTTYP_BEARBEITEN, ID_PLANBEWERTUNG,
    ID_PLAENE_SORTIEREN, ID_PLAN_SEPARIEREN,        ID_PLAN_FREIGEBEN,
};

}  // namespace

wxBEGIN_EVENT_TABLE(CKelvaranDocManager, wxDocManager)
  EVT_UPDATE_UI_RANGE(wxID_LOWEST, WxBefehl(59999), CKelvaranDocManager::OnUpdateOhneHandler)
  EVT_MENU_RANGE(wxID_LOWEST, WxBefehl(59999), CKelvaranDocManager::OnOhneHandler)
wxEND_EVENT_TABLE()

CKelvaranDocManager::CKelvaranDocManager() : wxDocManager(0, false) { Initialize(); }

bool CKelvaranDocManager::IstOhneHandler(int id) {
  return std::find(std::begin(kOhneHandler), std::end(kOhneHandler), id) != std::end(kOhneHandler);
}

bool CKelvaranDocManager::IstAnsichtsBefehl(int id) {
  return std::find(std::begin(kAnsichtsBefehle), std::end(kAnsichtsBefehle), id) != std::end(kAnsichtsBefehle);
}

wxFileHistory* CKelvaranDocManager::OnCreateFileHistory() { return new wxFileHistory(4); }

void CKelvaranDocManager::AddFileToHistory(const wxString& file) {
  wxDocManager::AddFileToHistory(file);
  AktualisiereLetzteDateienUeberall();
}

void CKelvaranDocManager::RemoveFileFromHistory(size_t i) {
  wxDocManager::RemoveFileFromHistory(i);
  AktualisiereLetzteDateienUeberall();
}

wxString CKelvaranDocManager::MakeNewDocumentName() { return wxString::Format("Plan%d", ++m_neuNummer); }

wxDocTemplate* CKelvaranDocManager::SelectDocumentPath(wxDocTemplate** templates, int noTemplates, wxString& path, long,
                                                       bool) {
  path.clear();
  if (noTemplates < 1) return nullptr;
  CFileDialogRequest anfrage;
  anfrage.defaultExtension = "tnd";
  anfrage.filter = "Dateityp Turnora (*.tnd)|*.tnd|Alle Dateien (*.*)|*.*||";
  std::filesystem::path gewaehlt;
  if (!Prompt().FileDialog(anfrage, gewaehlt)) return nullptr;
  path = wxString(gewaehlt.c_str(), *wxConvFileName);
  return templates[0];
}

void CKelvaranDocManager::OnMRUFileNotExist(unsigned n, const wxString& filename) {
  RemoveFileFromHistory(n);
  std::string name;
  if (!ToCp1252(filename, name)) {
    // A character Windows-1252 cannot show stands as '?'.
    name.clear();
    for (const wxUniChar c : filename) {
      std::string zeichen;
      name += ToCp1252(wxString(c), zeichen) ? zeichen : "?";
    }
  }
  Prompt().MessageBox(FormatC("Die Datei %s wurde nicht gefunden.", name.c_str()), PromptButtons::Ok,
                      PromptIcon::Exclamation);
}

void CKelvaranDocManager::OnUpdateOhneHandler(wxUpdateUIEvent& event) {
  if (IstOhneHandler(event.GetId()) || IstAnsichtsBefehl(event.GetId())) {
    event.Enable(false);
  } else {
    event.Skip();
  }
}

void CKelvaranDocManager::OnOhneHandler(wxCommandEvent& event) {
  // A disabled command reached through a key does nothing.
  if (!IstOhneHandler(event.GetId()) && !IstAnsichtsBefehl(event.GetId())) event.Skip();
}
