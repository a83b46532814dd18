// The document manager: four recent files, new documents named "Plan1",
// "Plan2", ..., and the commands whose windows are not built yet shown disabled
// (a view or document that handles one comes first and wins).
#pragma once

#include <wx/docview.h>

class CKelvaranDocManager : public wxDocManager {
 public:
  CKelvaranDocManager();

  wxFileHistory* OnCreateFileHistory() override;
  // The recent files change: every file menu shows them at once (never while
  // a menu opens, when GTK has already sized it).
  void AddFileToHistory(const wxString& file) override;
  void RemoveFileFromHistory(size_t i) override;
  wxString MakeNewDocumentName() override;
  // Open: the file dialog of the prompt service; the one document type reads
  // the chosen file whatever its extension.
  wxDocTemplate* SelectDocumentPath(wxDocTemplate** templates, int noTemplates, wxString& path, long flags,
                                    bool save = false) override;

  // Commands that are shown disabled while nothing handles them.
  static bool IstOhneHandler(int id);
  // The plan view's commands: shown disabled without a document window.
  static bool IstAnsichtsBefehl(int id);

 protected:
  // A recent file that is gone: a German message, and out of the list.
  void OnMRUFileNotExist(unsigned n, const wxString& filename) override;

 private:
  void OnUpdateOhneHandler(wxUpdateUIEvent& event);
  void OnOhneHandler(wxCommandEvent& event);

  int m_neuNummer = 0;

  wxDECLARE_EVENT_TABLE();
};
