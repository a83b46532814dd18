// The target page of the personnel-demand sheet, "Sollgrößen Betriebszeit,
// Arbeitszeit und Besetzungszahl": operating hours, absence and weekly hours
// give the staffing number and its variants. The rules are
// CBedarfSollModell's; the sheet fills the page and hands it on.
#pragma once

#include <array>

#include "BedarfSeite.h"
#include "BedarfSollModell.h"

class CKelvaranDaten;
class wxListCtrl;
class wxTextCtrl;

class CBedarfSollPage : public CBedarfSeite {
 public:
  enum : int {
    IDC_VARIANTEN = 1180,
  };
  // Control ids by field (CBedarfSollModell::Feld).
  static const int kFeldIds[CBedarfSollModell::kAnzahlFelder];

  explicit CBedarfSollPage(wxWindow* parent);

  void LadeAusDokument(const CKelvaranDaten& daten) { m_modell.LadeAusDokument(daten); }
  void UebergibDokument(CKelvaranDaten& daten) const { m_modell.UebergibDokument(daten); }
  void BerechneVarianten();
  void BerechneBesetzung();
  void OnLaden();
  void OnSpeichern();
  void Verlasse() override;

  const CBedarfSollModell& GetModell() const { return m_modell; }
  wxTextCtrl* GetFeld(int feld) const { return m_felder[static_cast<std::size_t>(feld)]; }
  wxListCtrl* GetVarianten() const { return m_varianten; }

 protected:
  void InitialisiereSeite() override;

 private:
  void Lese();
  // The fields read, the model's aktion run, the page shown.
  void Fuehre(void (CBedarfSollModell::*aktion)());
  void Zeige();
  // Zeige, then the model's message and focus wish after the handler.
  void Fertig();
  void OnNeu(wxCommandEvent& event);

  CBedarfSollModell m_modell;
  std::array<wxTextCtrl*, CBedarfSollModell::kAnzahlFelder> m_felder{};
  wxListCtrl* m_varianten = nullptr;
};
