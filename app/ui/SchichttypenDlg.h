// Dialog "Schichttypen festlegen": the document's shift types as a list,
// and "Neu..." to append one (CSchichttypDlg). Existing shift types are
// changed only in the input wizard.
#pragma once

#include <wx/dialog.h>

#include "SchichttypenListe.h"

class CKelvaranDoc;
class wxListCtrl;

class CSchichttypenDlg : public wxDialog {
 public:
  enum {
    IDD = 163,
    IDC_NEU = 1193,
    IDC_LISTE = 1197,
    IDC_BEARBEITEN = 1257,
  };

  CSchichttypenDlg(wxWindow* parent, CKelvaranDoc& doc);

  wxListCtrl* GetListe() const { return m_liste; }

 private:
  void FuegeZeileEin(std::size_t index, const CSchichttypenListe::Zeile& zeile);
  void PasseSpaltenAn();
  void OnNeu(wxCommandEvent& event);

  CKelvaranDoc& m_doc;
  CSchichttypenListe m_zeilen;
  wxListCtrl* m_liste;
};
