// The planning document: CKelvaranDaten inside a wxDocument, with the file
// commands and the document's own commands.
#pragma once

#include <functional>
#include <memory>

#include <wx/docview.h>

#include "KelvaranDaten.h"

class CKelvaranDoc : public wxDocument {
 public:
  CKelvaranDoc();
  ~CKelvaranDoc() override;

  CKelvaranDaten& GetDaten() { return *m_pDaten; }
  const CKelvaranDaten& GetDaten() const { return *m_pDaten; }

  // The operations that change what the views show: each marks the
  // document modified and updates all views when it changed anything.
  void SeparierePlan(int i);
  bool SortierePlaene();
  void ErstelleJahresplan(int jahr, double jahresSoll, double monatsSoll, double wochenSoll);
  // The questions before a computation; true when it may start.
  bool BerechnePlaene(bool plaeneVorhanden);

  // Asked by the writer when the document holds plans: whether they are
  // stored. Without one they are.
  static void SetPlaeneSpeichern(std::function<bool()> frage);

  bool OnOpenDocument(const wxString& file) override;
  bool OnSaveModified() override;
  bool SaveAs() override;

 protected:
  bool DoOpenDocument(const wxString& file) override;
  bool DoSaveDocument(const wxString& file) override;

 private:
  void OnBerechnen(wxCommandEvent& event);
  void OnOptionen(wxCommandEvent& event);
  void OnJahresplanLoeschen(wxCommandEvent& event);
  void OnUpdateEigenschaften(wxUpdateUIEvent& event);
  void OnUpdateSchichtkalender(wxUpdateUIEvent& event);
  void OnUpdateJahresplanLoeschen(wxUpdateUIEvent& event);
  void Geaendert();

  std::unique_ptr<CKelvaranDaten> m_pDaten;
  bool m_bZeitenUebernommen = false;

  wxDECLARE_DYNAMIC_CLASS(CKelvaranDoc);
  wxDECLARE_EVENT_TABLE();
};
