// Dialog "Schicht ändern / Jahresschichtplan": changes the code of one group
// on single days of the document's year plan. "Ändern" applies at once and
// the dialog stays open; "Fertig" closes it, the changes stay.
#pragma once

#include <memory>

#include <wx/dialog.h>

#include "JahresSchichtAuswahl.h"

class CKelvaranDoc;
class CKelvaranView;
class wxChoice;
class wxTextCtrl;

class CJahresSchichtDlg : public wxDialog {
 public:
  enum {
    IDD = 162,
    IDC_DATUM = 1199,
    IDC_GRUPPE = 1255,
    IDC_AKTUELL = 1256,
    IDC_ORIGINAL = 1257,
    IDC_NEUER_WERT = 1258,
    IDC_SCHICHTTYPEN = 1259,
  };

  explicit CJahresSchichtDlg(wxWindow* parent);
  ~CJahresSchichtDlg() override;

  // Before the modal run: the view whose selection follows the dialog (may
  // be null), the document, the year-plan week record, the day within it
  // and the group.
  void SetAuswahl(CKelvaranView* view, CKelvaranDoc* doc, int woche, int tagInWoche, int gruppe);

  // Null before SetAuswahl.
  const CJahresSchichtAuswahl* GetAuswahl() const { return m_auswahl.get(); }

 private:
  void OnInitDialog(wxInitDialogEvent& event);
  void OnDatumOderGruppe(wxCommandEvent& event);
  void OnAendern(wxCommandEvent& event);
  void OnSchichttypen(wxCommandEvent& event);
  void FuelleNeueWerte();
  // The codes of the chosen day and group; moves the view's selection there.
  void Aktualisiere();

  CKelvaranView* m_view = nullptr;
  CKelvaranDoc* m_doc = nullptr;
  int m_startWoche = -1;
  int m_startTagInWoche = -1;
  int m_startGruppe = -1;
  std::unique_ptr<CJahresSchichtAuswahl> m_auswahl;

  wxChoice* m_datum;
  wxChoice* m_gruppe;
  wxTextCtrl* m_aktuell;
  wxTextCtrl* m_original;
  wxChoice* m_neuerWert;
};
