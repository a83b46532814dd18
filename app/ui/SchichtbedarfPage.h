// Step 2 of the input wizard, "Schichtbedarf": the demand per shift type and
// weekday (five rows with a scroll bar), the hours it means per week and the
// number of weeks among five candidates. The rules are
// CSchichtbedarfModell's; the sheet fills the page with AddSchichttyp,
// SetGruppenzahl and SetZeitWerte (the document's time definitions) and
// reads GetZeilen and GetGruppenzahl back.
#pragma once

#include <array>
#include <string>

#include "SchichtbedarfModell.h"
#include "WizardSeite.h"

class CGrunddatenPage;
class wxRadioButton;
class wxScrollBar;
class wxStaticText;
class wxTextCtrl;

class CSchichtbedarfPage : public CWizardSeite {
 public:
  enum : int {
    IDC_ZEILEN_SCROLL = 1054,
    IDC_KANDIDATEN_SCROLL = 1053,
    IDC_MANUELL = 1240,
    IDC_WOCHENARBEITSZEIT = 1241,
    IDC_STUNDEN = 1242,
    IDC_WOCHENFAKTOR = 1243,
    IDC_FAKTOR = 1244,
  };
  static const int kTitelIds[CSchichtbedarfModell::kSichtbar];
  static const int kBedarfIds[CSchichtbedarfModell::kSichtbar][kTageProWoche];
  static const int kRadioIds[CSchichtbedarfModell::kKandidaten];
  static const int kWertIds[CSchichtbedarfModell::kAnzahlWerte][CSchichtbedarfModell::kKandidaten];
  static const int kAnteilIds[3];

  CSchichtbedarfPage(wxWizard* parent, const CGrunddatenPage& grunddaten, CInfoWnd* info);

  void SetZeitWerte(const CZeitWerte& zeiten) { m_modell.SetZeitWerte(zeiten); }
  bool AddSchichttyp(const CSchichttyp& typ) { return m_modell.AddSchichttyp(typ); }
  void SetGruppenzahl(int n);
  int GetGruppenzahl() const { return m_modell.GetGruppenzahl(); }
  bool GetBedarf(std::string_view kurz, std::array<std::int32_t, kTageProWoche>& bedarf) const {
    return m_modell.GetBedarf(kurz, bedarf);
  }
  const std::vector<CSchichtBedarf>& GetZeilen() const { return m_modell.GetZeilen(); }
  const CSchichtbedarfModell& GetModell() const { return m_modell; }

 protected:
  void InitialisiereSeite() override;
  void Aktiviert() override;
  bool Verlassen() override;
  // What leaving stores, without its message.
  void SpeichereFelder() override {
    Lese();
    std::string meldung;
    m_modell.Verlasse(meldung);
  }

 private:
  void Lese() override;
  void Zeige() override;
  void Fertig() override;

  CSchichtbedarfModell m_modell;
  std::array<wxStaticText*, CSchichtbedarfModell::kSichtbar> m_titel{};
  std::array<std::array<wxTextCtrl*, kTageProWoche>, CSchichtbedarfModell::kSichtbar> m_bedarf{};
  std::array<wxRadioButton*, CSchichtbedarfModell::kKandidaten> m_radio{};
  wxRadioButton* m_keinKandidat = nullptr;
  std::array<std::array<wxStaticText*, CSchichtbedarfModell::kKandidaten>, CSchichtbedarfModell::kAnzahlWerte>
      m_werte{};
  std::array<wxTextCtrl*, 3> m_anteile{};
  std::array<wxRadioButton*, 3> m_modus{};
  wxTextCtrl* m_stunden = nullptr;
  wxTextCtrl* m_faktor = nullptr;
  wxScrollBar* m_zeilenScroll = nullptr;
  wxScrollBar* m_kandidatenScroll = nullptr;
};
