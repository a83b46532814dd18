// The plan view's commands: the rating and edit dialogs, sorting,
// separating and releasing plans, the report command, their update
// handlers and the context menu.
#include <memory>

#include <wx/menu.h>
#include <wx/toplevel.h>

#include "AnsichtBefehle.h"
#include "BefehlsIds.h"
#include "EinzelschichtbewertungDlg.h"
#include "JahresSchichtDlg.h"
#include "JahresplanDlg.h"
#include "KelvaranDoc.h"
#include "KelvaranView.h"
#include "Menues.h"
#include "PlanbewertungDlg.h"
#include "SchichttypBearbeitenDlg.h"

// Five plan commands share OnUpdatePlanAusgewaehlt, which tells them apart by the event's id.
// Sorting has a command entry but no update entry in this table.
wxBEGIN_EVENT_TABLE(CKelvaranView, wxView)
  EVT_MENU(ID_EINZELSCHICHTBEWERTUNG, CKelvaranView::OnEinzelschichtbewertung)
  EVT_MENU(ID_SCHICHTTYP_BEARBEITEN, CKelvaranView::OnSchichttypBearbeiten)
  EVT_MENU(ID_PLANBEWERTUNG, CKelvaranView::OnPlanbewertung)
  EVT_MENU(ID_PLAENE_SORTIEREN, CKelvaranView::OnSortieren)
  EVT_MENU(ID_PLAN_SEPARIEREN, CKelvaranView::OnSeparieren)
  EVT_MENU(ID_PLAN_FREIGEBEN, CKelvaranView::OnFreigeben)
  EVT_MENU(ID_BERICHT, CKelvaranView::OnBericht)
  EVT_UPDATE_UI(ID_PLANBEWERTUNG, CKelvaranView::OnUpdatePlanAusgewaehlt)
  EVT_UPDATE_UI(ID_PLAN_SEPARIEREN, CKelvaranView::OnUpdatePlanAusgewaehlt)
  EVT_UPDATE_UI(ID_SCHICHTTYP_BEARBEITEN, CKelvaranView::OnUpdatePlanAusgewaehlt)
  EVT_UPDATE_UI(ID_EINZELSCHICHTBEWERTUNG, CKelvaranView::OnUpdatePlanAusgewaehlt)
  EVT_UPDATE_UI(ID_PLAN_FREIGEBEN, CKelvaranView::OnUpdatePlanAusgewaehlt)
  EVT_UPDATE_UI(ID_BERICHT, CKelvaranView::OnUpdateBericht)
wxEND_EVENT_TABLE()

wxWindow* CKelvaranView::Elternfenster() const {
  // The document's frame is the first choice. Without one the top-level window around the canvas
  // serves, and with no canvas either the dialogs get a null parent.
  if (wxWindow* rahmen = GetFrame()) return rahmen;
  return GetFenster() != nullptr ? wxGetTopLevelParent(GetFenster()) : nullptr;
}

// The one rule on whether a command is offered: the update handlers and the context menu ask it,
// and most command handlers ask it again before they act. Without a document nothing is offered.
// The rules look only at the document's data and the current selection, so the answer changes with
// every hit test.
bool CKelvaranView::IstMoeglich(int id) const {
  const CKelvaranDoc* doc = GetKelvaranDoc();
  if (doc == nullptr) return false;
  const CKelvaranDaten& daten = doc->GetDaten();
  switch (id) {
    case ID_EINZELSCHICHTBEWERTUNG:
      return CAnsichtBefehle::Einzelschichtbewertung(GetPlanAuswahl());
    case ID_SCHICHTTYP_BEARBEITEN:
      return CAnsichtBefehle::SchichttypBearbeiten(daten, GetPlanAuswahl(), GetJahresAuswahl());
    case ID_PLANBEWERTUNG:
    case ID_PLAN_SEPARIEREN:
      return CAnsichtBefehle::PlanAusgewaehlt(GetPlanAuswahl());
    case ID_PLAN_FREIGEBEN:
      return CAnsichtBefehle::Freigeben(daten, GetPlanAuswahl());
    // These two need no selection, just the document checked above.
    case ID_PLAENE_SORTIEREN:
    case ID_BERICHT:
      return true;
    // A context menu item whose id is not listed above therefore shows up disabled.
    default:
      return false;
  }
}

std::unique_ptr<wxMenu> CKelvaranView::ErzeugeKontextmenue() const {
  // The leading :: picks the free function of the same name; without it the method would call
  // itself without end.
  std::unique_ptr<wxMenu> menue(::ErzeugeKontextmenue());
  for (wxMenuItem* eintrag : menue->GetMenuItems()) {
    if (!eintrag->IsSeparator()) eintrag->Enable(IstMoeglich(eintrag->GetId()));
  }
  return menue;
}

void CKelvaranView::OnRechteMaustaste(const wxPoint& punkt) {
  // The hit test has to come first: the menu built below enables its items by the selection that
  // this call sets.
  TrefferTest(punkt);
  if (GetFenster() == nullptr) return;
  const std::unique_ptr<wxMenu> menue = ErzeugeKontextmenue();
  // This call waits for the choice and returns the id instead of sending a menu event, which is
  // why the command is sent by hand below. A menu closed without a choice gives wxID_NONE, and
  // nothing runs.
  const int id = GetFenster()->GetPopupMenuSelectionFromUser(*menue, punkt);
  if (id != wxID_NONE) FuehreAus(id);
}

// wxView offers the event to its document before its own handlers, so document commands work from
// here too. The call returns only after the handler has run, including any modal dialog it opens.
// No update handler is asked on this way, so a command handler must check for itself whether it
// may run.
void CKelvaranView::FuehreAus(int id) {
  wxCommandEvent event(wxEVT_MENU, id);
  event.SetEventObject(GetFenster());
  ProcessEvent(event);
}

void CKelvaranView::OnEinzelschichtbewertung(wxCommandEvent&) {
  CKelvaranDoc* doc = GetKelvaranDoc();
  if (doc == nullptr || !IstMoeglich(ID_EINZELSCHICHTBEWERTUNG)) return;
  const CPlanAuswahl a = GetPlanAuswahl();
  CEinzelschichtbewertungDlg dialog(Elternfenster(), &doc->GetDaten(), a.plan, a.tag, a.woche);
  dialog.ShowModal();
}

void CKelvaranView::OnPlanbewertung(wxCommandEvent&) {
  CKelvaranDoc* doc = GetKelvaranDoc();
  if (doc == nullptr || !IstMoeglich(ID_PLANBEWERTUNG)) return;
  CPlanbewertungDlg dialog(Elternfenster(), &doc->GetDaten(), GetPlanAuswahl().plan);
  dialog.ShowModal();
}

void CKelvaranView::OnSchichttypBearbeiten(wxCommandEvent&) {
  CKelvaranDoc* doc = GetKelvaranDoc();
  if (doc == nullptr || !IstMoeglich(ID_SCHICHTTYP_BEARBEITEN)) return;
  // With a year plan the cell is given by week, row and group of the year selection; otherwise,
  // further down, by plan, day and week of the plan selection.
  if (doc->GetDaten().HatJahresplan()) {
    // The dialog changes the year plan itself and moves the selection.
    const CJahresAuswahl j = GetJahresAuswahl();
    CJahresSchichtDlg dialog(Elternfenster());
    dialog.SetAuswahl(this, doc, j.woche, j.zeile, j.gruppe);
    dialog.ShowModal();
    return;
  }
  // A copy, not a reference: a.plan is used again after the modal dialog and must still name the
  // plan the dialog was opened for.
  const CPlanAuswahl a = GetPlanAuswahl();
  CSchichttypBearbeitenDlg dialog(Elternfenster());
  dialog.SetAuswahl(&doc->GetDaten(), a.plan, a.tag, a.woche);
  if (dialog.ShowModal() != wxID_OK) return;
  // The document hands out copies: the one kept here puts the plan back
  // when the engine cannot rate the changed one.
  const CSchichtplan vorher = doc->GetDaten().GetSchichtplan(a.plan);
  // Anwenden works on the document's data, so the copy has to be taken before it. The plan is
  // rated again only when Anwenden returns true.
  if (dialog.GetTausch().Anwenden(doc->GetDaten())) doc->BewertePlan(a.plan, &vorher);
}

void CKelvaranView::OnSortieren(wxCommandEvent&) {
  // The selection keeps its indices.
  if (CKelvaranDoc* doc = GetKelvaranDoc()) doc->SortierePlaene();
}

void CKelvaranView::OnSeparieren(wxCommandEvent&) {
  CKelvaranDoc* doc = GetKelvaranDoc();
  const int plan = GetPlanAuswahl().plan;
  // A negative plan index means that no plan is selected.
  if (doc == nullptr || plan < 0) return;
  if (!CAnsichtBefehle::FrageSeparieren(plan)) return;
  doc->SeparierePlan(plan);
  // The selection still holds the index from before the separation, so it is dropped once the
  // document has changed.
  LoescheAuswahl(false);
}

void CKelvaranView::OnFreigeben(wxCommandEvent&) {
  CKelvaranDoc* doc = GetKelvaranDoc();
  if (doc == nullptr || !IstMoeglich(ID_PLAN_FREIGEBEN)) return;
  CJahresplanDlg dialog(Elternfenster());
  dialog.Vorbelegen(doc->GetDaten());
  // Two confirmations stand before the first change: OK in this dialog and the question below.
  // Refusing either one leaves the handler before SeparierePlan and ErstelleJahresplan.
  if (dialog.ShowModal() != wxID_OK) return;
  const int plan = GetPlanAuswahl().plan;
  if (!CAnsichtBefehle::FrageFreigeben(doc->GetDaten(), plan)) return;
  // A selected plan is separated before the year plan is created. With plan at -1 this step is
  // skipped and the year plan is created directly.
  if (plan >= 0) doc->SeparierePlan(plan);
  LoescheAuswahl(false);
  // The dialog object lives until the handler ends, so its values can still be read after its
  // window has closed.
  const CJahresplanWerte werte = dialog.GetWerte();
  doc->ErstelleJahresplan(werte.jahr, werte.jahresSoll, werte.monatsSoll, werte.wochenSoll);
}

void CKelvaranView::OnBericht(wxCommandEvent&) { NeuZeichnen(); }

// The commands on a selected plan or cell, each as IstMoeglich judges it.
void CKelvaranView::OnUpdatePlanAusgewaehlt(wxUpdateUIEvent& event) { event.Enable(IstMoeglich(event.GetId())); }

// The item is always enabled and ticked; choosing it merely repaints the canvas.
void CKelvaranView::OnUpdateBericht(wxUpdateUIEvent& event) {
  event.Enable(true);
  event.Check(true);
}
