// The planning document: CKelvaranDaten inside a wxDocument, with the file
// commands and the document's own commands.
#pragma once

#include <memory>

#include <wx/docview.h>

#include "Berechnungsdaten.h"
#include "KelvaranDaten.h"

class CKelvaranDoc : public wxDocument {
 public:
  CKelvaranDoc();
  ~CKelvaranDoc() override;

  CKelvaranDaten& GetDaten() { return *m_daten; }
  const CKelvaranDaten& GetDaten() const { return *m_daten; }

  // The operations that change what the views show: each marks the
  // document modified and updates all views when it changed anything.
  void SeparierePlan(int i);
  // Appends a shift type (the shift-types dialog's "Neu...").
  void AddSchichttyp(const CSchichttyp& typ);
  bool SortierePlaene();
  void ErstelleJahresplan(int jahr, double jahresSoll, double monatsSoll, double wochenSoll);
  // The questions before a computation, then the computation under the
  // progress dialog; true when it ran. The plans taken mark the document
  // modified, renew the averages and update all views.
  bool BerechnePlaene();
  // The personnel-demand tool on the document; OK replaces its demand
  // values and notes, marks the document modified and updates the views.
  void BedarfErmitteln();
  // The engine's input from the document.
  CBerechnungsdaten ErzeugeBerechnungsdaten() const;
  // Rates plan i again after a shift in it was exchanged. On success it
  // takes the new rating, rows and masks; otherwise IDS_NEUBEWERTUNG_FEHLER
  // is shown and, given the plan as it was before the exchange, plan i is
  // set back to it. Either way the averages are renewed and all views
  // updated; success also marks the document modified.
  bool BewertePlan(int i, const CSchichtplan* vorher = nullptr);

  // The input wizard on the document's data: "Fertig stellen" writes them
  // back and computes the plans (plans kept because the computation was
  // refused are rated with changed criteria); any other end asks whether
  // to cancel, and No runs the same wizard again.
  void Eigenschaften();

  // A new document runs the input wizard at once; it stays open, empty,
  // when the wizard is cancelled.
  bool OnNewDocument() override;
  bool OnOpenDocument(const wxString& file) override;
  bool OnSaveModified() override;
  bool SaveAs() override;
  // Every window of the document shows the modified mark, not only the first.
  void Modify(bool mod) override;

 protected:
  bool DoOpenDocument(const wxString& file) override;
  bool DoSaveDocument(const wxString& file) override;

 private:
  void OnEigenschaften(wxCommandEvent& event);
  void OnBerechnen(wxCommandEvent& event);
  void OnOptionen(wxCommandEvent& event);
  void OnBedarfErmitteln(wxCommandEvent& event);
  void OnFreiBringRechner(wxCommandEvent& event);
  void OnJahresplanLoeschen(wxCommandEvent& event);
  void OnSchichtkalender(wxCommandEvent& event);
  void OnExportieren(wxCommandEvent& event);
  void OnSchichttypen(wxCommandEvent& event);
  void OnUpdateEigenschaften(wxUpdateUIEvent& event);
  void OnUpdateSchichtkalender(wxUpdateUIEvent& event);
  void OnUpdateJahresplanLoeschen(wxUpdateUIEvent& event);
  // Commands offered whenever a document is open.
  void OnUpdateImmer(wxUpdateUIEvent& event);
  void Geaendert();
  // The computation itself, after the questions; true when it ran.
  bool Berechne();
  // After a change of the criteria that no computation followed: the plans
  // kept are rated with the new criteria; those that cannot be are left
  // without rating, and IDS_NEUBEWERTUNG_FEHLER says so.
  void BewerteBehaltenePlaene();

  std::unique_ptr<CKelvaranDaten> m_daten;
  bool m_zeitenUebernommen = false;

  wxDECLARE_DYNAMIC_CLASS(CKelvaranDoc);
  wxDECLARE_EVENT_TABLE();
};
