/*
 * Carries out the document's menu commands on the planning data held in m_daten, the one copy that
 * dialogs, wizard and views work on. A command typically opens a dialog, writes the result to
 * m_daten and then calls Geaendert, which sets the modified mark and updates the views. Computing
 * runs through Berechne; ratings are renewed by BewertePlan after an exchange and by
 * BewerteBehaltenePlaene after changed criteria. Opening and saving go through the wxDocument
 * hooks, where a CKelvaranException becomes a message and a false result.
 */
#include "KelvaranDoc.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <wx/filename.h>

#include "BedarfSheet.h"
#include "BedarfSollPage.h"
#include "BefehlsIds.h"
#include "BerechnungDlg.h"
#include "Berechnungslauf.h"
#include "DialogBausteine.h"
#include "Export.h"
#include "ExportDlg.h"
#include "FehlerMeldung.h"
#include "FreiBringDlg.h"
#include "KelvaranApp.h"
#include "KelvaranException.h"
#include "Neubewertung.h"
#include "Numbers.h"
#include "PromptService.h"
#include "SchichtSheet.h"
#include "SchichtkalenderDlg.h"
#include "SchichttypenDlg.h"
#include "StringIds.h"
#include "StringTable.h"
#include "WxText.h"
#include "ZeitenAbweichungDlg.h"
#include "ZeitenDlg.h"

namespace {

std::filesystem::path AlsPfad(const wxString& file) { return std::filesystem::path(std::string(file.fn_str())); }

wxString AlsWxPfad(const std::filesystem::path& pfad) { return wxString(pfad.c_str(), *wxConvFileName); }

// The document's name for message texts in Windows-1252. If the conversion fails, the whole title
// becomes a single "?", not just the character concerned.
std::string Titel(const wxDocument& doc) {
  std::string titel;
  if (!ToCp1252(doc.GetUserReadableName(), titel)) titel = "?";
  return titel;
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CKelvaranDoc, wxDocument);

wxBEGIN_EVENT_TABLE(CKelvaranDoc, wxDocument)
  EVT_MENU(ID_EIGENSCHAFTEN, CKelvaranDoc::OnEigenschaften)
  EVT_MENU(ID_BERECHNEN, CKelvaranDoc::OnBerechnen)
  EVT_MENU(ID_OPTIONEN, CKelvaranDoc::OnOptionen)
  EVT_MENU(ID_BEDARF_ERMITTELN, CKelvaranDoc::OnBedarfErmitteln)
  EVT_MENU(ID_FREI_BRING_RECHNER, CKelvaranDoc::OnFreiBringRechner)
  EVT_MENU(ID_JAHRESPLAN_LOESCHEN, CKelvaranDoc::OnJahresplanLoeschen)
  EVT_MENU(ID_SCHICHTKALENDER, CKelvaranDoc::OnSchichtkalender)
  EVT_MENU(ID_EXPORTIEREN, CKelvaranDoc::OnExportieren)
  EVT_MENU(ID_SCHICHTTYPEN, CKelvaranDoc::OnSchichttypen)
  EVT_UPDATE_UI(ID_EIGENSCHAFTEN, CKelvaranDoc::OnUpdateEigenschaften)
  EVT_UPDATE_UI(ID_SCHICHTKALENDER, CKelvaranDoc::OnUpdateSchichtkalender)
  EVT_UPDATE_UI(ID_JAHRESPLAN_LOESCHEN, CKelvaranDoc::OnUpdateJahresplanLoeschen)
  EVT_UPDATE_UI(ID_BEDARF_ERMITTELN, CKelvaranDoc::OnUpdateImmer)
  EVT_UPDATE_UI(ID_SCHICHTTYPEN, CKelvaranDoc::OnUpdateImmer)
  EVT_UPDATE_UI(ID_PLAENE_SORTIEREN, CKelvaranDoc::OnUpdateImmer)
  EVT_UPDATE_UI(ID_BERECHNEN, CKelvaranDoc::OnUpdateImmer)
wxEND_EVENT_TABLE()

CKelvaranDoc::CKelvaranDoc() : m_daten(std::make_unique<CKelvaranDaten>()) {}

CKelvaranDoc::~CKelvaranDoc() = default;

// Call it after the data have changed, because the views are updated at once from what m_daten
// then holds.
void CKelvaranDoc::Geaendert() {
  Modify(true);
  UpdateAllViews();
}

void CKelvaranDoc::SeparierePlan(int i) {
  if (m_daten->SeparierePlan(i)) Geaendert();
}

// A shift type is document data that is stored: the document counts as
// modified, and the views show it in the report's list of shift types.
void CKelvaranDoc::AddSchichttyp(const CSchichttyp& typ) {
  m_daten->AddSchichttyp(typ);
  Geaendert();
}

bool CKelvaranDoc::SortierePlaene() {
  const bool bewegt = m_daten->SortierePlaene();
  if (bewegt) Geaendert();
  return bewegt;
}

void CKelvaranDoc::ErstelleJahresplan(int jahr, double jahresSoll, double monatsSoll, double wochenSoll) {
  if (m_daten->ErstelleJahresplan(jahr, jahresSoll, monatsSoll, wochenSoll)) Geaendert();
}

// PruefeBerechnung can stop the command before anything is computed. Eigenschaften calls Berechne
// directly and so skips this step.
bool CKelvaranDoc::BerechnePlaene() {
  if (!m_daten->PruefeBerechnung()) return false;
  return Berechne();
}

// The leading :: selects the free function; without it the name would find this member, which
// takes no argument.
CBerechnungsdaten CKelvaranDoc::ErzeugeBerechnungsdaten() const { return ::ErzeugeBerechnungsdaten(*m_daten); }

// False means the data were refused with a message and no dialog opened. True means only that the
// dialog ran: if no plans were taken, the document is neither marked nor redrawn.
bool CKelvaranDoc::Berechne() {
  const std::string meldung = PruefeBerechnungsdaten(*m_daten);
  if (!meldung.empty()) {
    Prompt().MessageBox(meldung, PromptButtons::Ok, PromptIcon::Stop);
    return false;
  }
  CFehlerMeldung::Installiere().NeuerLauf();
  CBerechnungDlg dialog(Hauptfenster(), this, std::make_unique<CBerechnungslauf>(ErzeugeBerechnungsdaten()));
  dialog.ShowModal();
  if (dialog.HatPlaeneGeholt()) Geaendert();
  return true;
}

// The caller has to copy the plan into vorher before the exchange, since m_daten already holds the
// exchanged shift when this runs.
bool CKelvaranDoc::BewertePlan(int i, const CSchichtplan* vorher) {
  CFehlerMeldung::Installiere().NeuerLauf();
  const CNeubewertung ergebnis = BewertePlanNeu(*m_daten, i);
  if (ergebnis.IstErfolgreich()) {
    Geaendert();
    return true;
  }
  Prompt().MessageBox(FormatC(LoadString(IDS_NEUBEWERTUNG_FEHLER).c_str(), ergebnis.anzahl, ergebnis.fehler),
                      PromptButtons::Ok, PromptIcon::Exclamation);
  // The index is checked again because a failed rating also arrives here: with 3 plans, i = 3
  // gives the message but sets nothing back.
  if (vorher && i >= 0 && i < m_daten->GetAnzahlPlaene()) m_daten->SetSchichtplan(i, *vorher);
  // Not Geaendert: a failed rating must not mark the document modified, yet the views still have
  // to show the plan as it now stands.
  UpdateAllViews();
  return false;
}

void CKelvaranDoc::Eigenschaften() {
  CSchichtSheet sheet(LoadString(IDS_SCHICHTPLAN_EINRICHTEN), Hauptfenster());
  sheet.LadeAusDokument(*m_daten);
  // The same sheet object is shown again after No. Nothing has been written to m_daten up to this
  // point, so returning on Yes needs no undoing.
  while (sheet.DoModal() != CSchichtSheet::ID_WIZFINISH) {
    if (Prompt().MessageBox("Die eingegebenen Daten wurde nicht gespeichert. Trotzdem abbrechen?", PromptButtons::YesNo,
                            PromptIcon::None) == PromptAnswer::Yes) {
      return;
    }
  }
  // Taken before SchreibeInDokument replaces the criteria; afterwards there would be nothing left
  // to compare with.
  const std::vector<std::string> kriterienVorher = m_daten->GetKriterien().GetKriteriumStrings();
  sheet.SchreibeInDokument(*m_daten);
  const bool andereKriterien = m_daten->GetKriterien().GetKriteriumStrings() != kriterienVorher;
  Geaendert();
  // The direct road: the plans taken replace the old ones, whose ratings
  // and marks belong to the criteria before the change. Without a criterion
  // the plans kept stay without rating: nothing could rate them.
  if (m_daten->GetAnzahlKriterien() == 0) {
    Prompt().MessageBox(LoadString(IDS_KEINE_KRITERIEN), PromptButtons::Ok, PromptIcon::Stop);
    return;
  }
  // Berechne comes first in the condition, so it runs whether or not the criteria changed. The
  // kept plans are rated only when it was refused and the criteria differ; with the same criteria
  // their ratings still hold.
  if (!Berechne() && andereKriterien) BewerteBehaltenePlaene();
}

// Geaendert comes before the check for success, because some plans may have been rated even when
// others failed.
void CKelvaranDoc::BewerteBehaltenePlaene() {
  CFehlerMeldung::Installiere().NeuerLauf();
  const CNeubewertung ergebnis = BewerteUnbewertetePlaene(*m_daten);
  Geaendert();
  if (ergebnis.IstErfolgreich()) return;
  Prompt().MessageBox(FormatC(LoadString(IDS_NEUBEWERTUNG_FEHLER).c_str(), ergebnis.anzahl, ergebnis.fehler),
                      PromptButtons::Ok, PromptIcon::Exclamation);
}

bool CKelvaranDoc::OnNewDocument() {
  if (!wxDocument::OnNewDocument()) return false;
  Eigenschaften();
  return true;
}

void CKelvaranDoc::OnEigenschaften(wxCommandEvent&) { Eigenschaften(); }

// The flag carries the result of DoOpenDocument past the base class, which clears the modified
// mark at the end of a successful open. Marking the document inside DoOpenDocument would therefore
// be lost.
bool CKelvaranDoc::OnOpenDocument(const wxString& file) {
  m_zeitenUebernommen = false;
  if (!wxDocument::OnOpenDocument(file)) return false;
  if (m_zeitenUebernommen) Modify(true);
  return true;
}

bool CKelvaranDoc::DoOpenDocument(const wxString& file) {
  try {
    bool uebernommen = false;
    // Read into a local first: if reading throws, m_daten keeps its previous content.
    auto daten = LeseDokumentDatei(AlsPfad(file), &CZeitenAbweichungDlg::Frage, uebernommen);
    m_daten = std::move(daten);
    m_zeitenUebernommen = uebernommen;
    return true;
  } catch (const CKelvaranException& e) {
    Prompt().MessageBox(e.GetMeldung(), PromptButtons::Ok, PromptIcon::Stop);
    return false;
  }
}

bool CKelvaranDoc::DoSaveDocument(const wxString& file) {
  try {
    // The application's setting decides; a document without it stores its plans.
    std::function<bool()> plaeneSpeichern;
    // Passed as a function, not as a value, because PlaeneSpeichern may show a warning: the
    // question is put only when the writer calls it.
    if (CKelvaranApp* app = CKelvaranApp::Get()) plaeneSpeichern = [app] { return app->PlaeneSpeichern(); };
    SchreibeDokumentDatei(AlsPfad(file), *m_daten, plaeneSpeichern);
    return true;
  } catch (const CKelvaranException& e) {
    Prompt().MessageBox(e.GetMeldung(), PromptButtons::Ok, PromptIcon::Stop);
    return false;
  }
}

// True lets the caller go on, for instance with closing. Yes passes on the result of Save, so a
// cancelled file dialog or a failed write keeps the document open; No clears the mark.
bool CKelvaranDoc::OnSaveModified() {
  if (!IsModified()) return true;
  const std::string frage = FormatC("\xC4nderungen in %s speichern?", Titel(*this).c_str());
  switch (Prompt().MessageBox(frage, PromptButtons::YesNoCancel, PromptIcon::Exclamation)) {
    case PromptAnswer::Yes:
      return Save();
    case PromptAnswer::No:
      Modify(false);
      return true;
    default:
      return false;
  }
}

void CKelvaranDoc::Modify(bool mod) {
  // Compared before the base class changes the flag. The base class tells the first view itself,
  // so the loop leaves that one out.
  const bool anders = mod != IsModified();
  wxDocument::Modify(mod);
  if (!anders) return;
  for (wxView* view : GetViewsVector()) {
    if (view != GetFirstView()) view->OnChangeFilename();
  }
}

bool CKelvaranDoc::SaveAs() {
  CFileDialogRequest anfrage;
  anfrage.save = true;
  anfrage.defaultExtension = "tnd";
  anfrage.filter = "Dateityp Turnora (*.tnd)|*.tnd|Alle Dateien (*.*)|*.*||";
  anfrage.overwritePrompt = true;
  std::string name;
  if (ToCp1252(wxFileName(GetFilename()).GetFullName(), name)) anfrage.fileName = name;
  std::filesystem::path gewaehlt;
  if (!Prompt().FileDialog(anfrage, gewaehlt)) return false;
  const wxString datei = AlsWxPfad(gewaehlt);
  // Title, file name and recent files change only after the file has been written; a failed save
  // returns before these steps.
  if (!OnSaveDocument(datei)) return false;
  SetTitle(wxFileName(datei).GetFullName());
  SetFilename(datei, true);
  if (wxDocManager* manager = GetDocumentManager()) manager->AddFileToHistory(datei);
  return true;
}

void CKelvaranDoc::OnBerechnen(wxCommandEvent&) { BerechnePlaene(); }

void CKelvaranDoc::OnOptionen(wxCommandEvent&) {
  CZeitenDlg dialog(Hauptfenster(), m_daten->GetZeiten(), Titel(*this));
  if (dialog.ShowModal() != wxID_OK) return;
  m_daten->SetZeiten(dialog.GetWerte());
  // Sets the mark alone; the views are not asked to redraw.
  Modify(true);
}

void CKelvaranDoc::BedarfErmitteln() {
  CBedarfSheet sheet(LoadString(IDS_BEDARFSERMITTLUNG), Hauptfenster(), 0);
  sheet.LadeAusDokument(*m_daten);
  if (!sheet.DoModal()) return;
  sheet.GetSollPage().UebergibDokument(*m_daten);
  Geaendert();
}

void CKelvaranDoc::OnBedarfErmitteln(wxCommandEvent&) { BedarfErmitteln(); }

void CKelvaranDoc::OnFreiBringRechner(wxCommandEvent&) {
  CFreiBringDlg dialog(Hauptfenster());
  dialog.SetDokument(this);
  dialog.ShowModal();
}

void CKelvaranDoc::OnJahresplanLoeschen(wxCommandEvent&) {
  if (m_daten->LoescheJahresplan()) Geaendert();
}

void CKelvaranDoc::OnSchichtkalender(wxCommandEvent&) {
  // The program's holidays; without the application object there are none.
  static const CFeiertagListe keine;
  CKelvaranApp* app = CKelvaranApp::Get();
  std::function<void(int)> hilfe;
  if (app != nullptr) {
    hilfe = [app](int ressource) {
      // The resource number is added to the base: 130 gives 0x20000 + 0x82 = 0x20082. Without the
      // application object, hilfe stays empty.
      app->WinHelp(CKelvaranApp::kHilfeKontextBasis + ressource, CKelvaranApp::kHilfeKontext);
    };
  }
  CSchichtkalenderDlg dialog(Hauptfenster(), this, app != nullptr ? app->GetFeiertage() : keine, std::move(hilfe));
  dialog.ShowModal();
}

void CKelvaranDoc::OnExportieren(wxCommandEvent&) {
  CExportDlg dialog(Hauptfenster(), this);
  if (dialog.ShowModal() != wxID_OK) return;
  CExport::ExportierePlaene(*m_daten, dialog.GetEinstellungen());
}

void CKelvaranDoc::OnSchichttypen(wxCommandEvent&) {
  CSchichttypenDlg dialog(Hauptfenster(), *this);
  dialog.ShowModal();
}

// The counterpart of OnUpdateJahresplanLoeschen: while a yearly plan exists the wizard is locked,
// and deleting that plan unlocks it.
void CKelvaranDoc::OnUpdateEigenschaften(wxUpdateUIEvent& event) { event.Enable(!m_daten->HatJahresplan()); }

void CKelvaranDoc::OnUpdateSchichtkalender(wxUpdateUIEvent& event) { event.Enable(m_daten->GetAnzahlPlaene() > 0); }

void CKelvaranDoc::OnUpdateJahresplanLoeschen(wxUpdateUIEvent& event) { event.Enable(m_daten->HatJahresplan()); }

// Enabling has to be explicit: an update event left unhandled here would go on to the document
// manager, which disables these commands, ID_BERECHNEN among them.
void CKelvaranDoc::OnUpdateImmer(wxUpdateUIEvent& event) { event.Enable(true); }
