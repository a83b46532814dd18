/*
 * Puts two sets of times side by side, both locked, and turns the user's choice into a bool. Frage
 * builds the dialog on the stack, runs it and returns the answer. Neither set is changed here, so
 * acting on the answer is up to the caller.
 */
#include "ZeitenAbweichungDlg.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "DialogBausteine.h"
#include "ZeitenFelder.h"

CZeitenAbweichungDlg::CZeitenAbweichungDlg(wxWindow* parent, const CZeitWerte& konfiguration, const CZeitWerte& datei)
    : wxDialog(parent, wxID_ANY, "Abweichende Zeiten") {
  auto* haupt = new wxBoxSizer(wxVERTICAL);
  haupt->Add(new wxStaticText(this, wxID_ANY,
                              wxString::FromUTF8("Die in der Datei gespeicherten Daten für Nacharbeit- und "
                                                 "Wochenendzeiten weichen von der aktuellen Turnora-Konfiguration "
                                                 "ab.")),
             0, wxALL, 8);

  auto* spalten = new wxBoxSizer(wxHORIZONTAL);
  auto* links = ErzeugeGruppe(this, wxVERTICAL, "Turnora-Konfiguration");
  // The controls become children of the group's static box, and the same group serves as the sizer
  // they are placed in.
  m_konfiguration = std::make_unique<CZeitenFelder>(
      links->GetStaticBox(),
      CZeitenFelderIds{IDC_KONFIG_NACHT_BEGINN, IDC_KONFIG_NACHT_ENDE, IDC_KONFIG_WOCHENENDE_BEGINN,
                       IDC_KONFIG_WOCHENENDE_ENDE, IDC_KONFIG_WOCHENENDE_BEGINN_TAG, IDC_KONFIG_WOCHENENDE_ENDE_TAG},
      links);
  auto* rechts = ErzeugeGruppe(this, wxVERTICAL, "Datei");
  // The ids are matched by position to the members of CZeitenFelderIds: four times, then two
  // weekdays. They are all int, so the compiler would not notice a swap. The numbers do not follow
  // that order: the end time 1235 stands before the begin day 1234.
  m_datei = std::make_unique<CZeitenFelder>(
      rechts->GetStaticBox(),
      CZeitenFelderIds{IDC_DATEI_NACHT_BEGINN, IDC_DATEI_NACHT_ENDE, IDC_DATEI_WOCHENENDE_BEGINN,
                       IDC_DATEI_WOCHENENDE_ENDE, IDC_DATEI_WOCHENENDE_BEGINN_TAG, IDC_DATEI_WOCHENENDE_ENDE_TAG},
      rechts);
  spalten->Add(links, 1, wxEXPAND | wxALL, 6);
  spalten->Add(rechts, 1, wxEXPAND | wxALL, 6);
  haupt->Add(spalten, 0, wxEXPAND);

  haupt->Add(new wxStaticText(this, wxID_ANY,
                              wxString::FromUTF8("Wählen Sie 'OK' um Ihre Konfigurationsdaten in diesen Schichtplan "
                                                 "zu übernehmen, bei 'Abbrechen' bleiben die Dateidaten erhalten.")),
             0, wxALL, 8);
  haupt->Add(ErzeugeOkAbbrechenZeile(this), 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(haupt);

  m_konfiguration->Zeige(konfiguration);
  m_datei->Zeige(datei);
  // Both columns are for comparison only; nothing is read back from them with Lies.
  m_konfiguration->Sperre();
  m_datei->Sperre();
}

// Needs the complete CZeitenFelder for the unique_ptr members, which the header only declares.
CZeitenAbweichungDlg::~CZeitenAbweichungDlg() = default;

bool CZeitenAbweichungDlg::Frage(const CZeitWerte& konfiguration, const CZeitWerte& datei) {
  CZeitenAbweichungDlg dialog(Hauptfenster(), konfiguration, datei);
  // Abbrechen and closing the window both give false, which means that the file's times are kept.
  return dialog.ShowModal() == wxID_OK;
}
