// The actual page of the personnel-demand sheet, "Ist-Größen (Anzahl
// Mitarbeiter und Schichtbedarf)": the shift list with times, net duration
// and daily demand, and what the demand means per week. The rules are
// CBedarfIstModell's; the sheet fills the page from the document.
#pragma once

#include <array>

#include "BedarfIstModell.h"
#include "BedarfSeite.h"

class CKelvaranDaten;
class wxListCtrl;
class wxListEvent;
class wxTextCtrl;

class CBedarfIstPage : public CBedarfSeite {
 public:
  enum : int {
    IDC_LISTE = 1192,
    IDC_WOCHENARBEITSZEIT = 1185,
    IDC_BETRIEBSZEIT = 1182,
  };
  // Control ids by field (CBedarfIstModell: the columns, then the weeks).
  static const int kFeldIds[CBedarfIstModell::kAnzahlFelder];

  explicit CBedarfIstPage(wxWindow* parent);

  void LadeAusDokument(const CKelvaranDaten& daten) { m_modell.LadeAusDokument(daten); }
  void OnLaden();
  void OnSpeichern();
  // Leaving the page: the rows become the page's shift types.
  void Verlasse() override;
  // A click on row zeile of the list.
  void KlickeZeile(int zeile);

  const CBedarfIstModell& GetModell() const { return m_modell; }
  wxTextCtrl* GetFeld(int feld) const { return m_felder[static_cast<std::size_t>(feld)]; }
  wxListCtrl* GetListe() const { return m_liste; }
  wxTextCtrl* GetWochenarbeitszeit() const { return m_wochenarbeitszeit; }
  wxTextCtrl* GetBetriebszeit() const { return m_betriebszeit; }

 protected:
  void InitialisiereSeite() override;

 private:
  void Lese();
  // The fields read, the model's aktion run, the page shown.
  void Fuehre(void (CBedarfIstModell::*aktion)());
  void Zeige();
  // Shows the model, then moves the focus where it wants it.
  void Fertig();
  void OnAuswahl(wxListEvent& event);

  CBedarfIstModell m_modell;
  std::array<wxTextCtrl*, CBedarfIstModell::kAnzahlFelder> m_felder{};
  wxListCtrl* m_liste = nullptr;
  wxTextCtrl* m_wochenarbeitszeit = nullptr;
  wxTextCtrl* m_betriebszeit = nullptr;
  bool m_zeigt = false;
};
