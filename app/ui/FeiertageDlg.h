// Dialog "Feiertage festlegen": edits the program's holiday list. OK
// replaces the list by the rows; writing the file is the caller's part.
#pragma once

#include <functional>

#include <wx/dialog.h>

#include "FeiertagTabelle.h"

class CDatumFeld;
class CFeiertagListe;
class wxCheckBox;
class wxListCtrl;
class wxListEvent;
class wxTextCtrl;

class CFeiertageDlg : public wxDialog {
 public:
  enum {
    IDD = 138,
    IDC_LISTE = 1197,
    IDC_DATUM = 1199,
    IDC_JEDES_JAHR = 1200,
    IDC_NAME = 1049,
    IDC_ENTFERNEN = 1202,
    IDC_ANPASSEN = 1203,
    IDC_HINZU = 1204,
  };

  // hilfe: shows the help for a dialog's resource number (none: no help).
  CFeiertageDlg(wxWindow* parent, CFeiertagListe& liste, std::function<void(int)> hilfe = {});

  const CFeiertagTabelle& GetTabelle() const { return m_tabelle; }
  wxListCtrl* GetListe() const { return m_liste; }

 private:
  void FuelleListe(long auswahl);
  // The controls' values; false (reported) when the date is none or the
  // name cannot be written in Windows-1252.
  bool LiesEingabe(CFeiertagTabelle::Eingabe& eingabe);
  void ZeigeEingabe(const CFeiertagTabelle::Eingabe& eingabe);
  long Auswahl() const;

  void OnHinzu(wxCommandEvent& event);
  void OnEntfernen(wxCommandEvent& event);
  void OnAnpassen(wxCommandEvent& event);
  void OnAuswahl(wxListEvent& event);
  void OnOK(wxCommandEvent& event);

  CFeiertagListe& m_ziel;
  CFeiertagTabelle m_tabelle;
  std::function<void(int)> m_hilfe;
  wxListCtrl* m_liste;
  CDatumFeld* m_datum;
  wxCheckBox* m_jedesJahr;
  wxTextCtrl* m_name;
  // While the list is refilled its selection is set by the code, not clicked.
  bool m_fuelleListe = false;
};
