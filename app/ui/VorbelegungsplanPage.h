// Step 3 of the input wizard, "Vorbelegungsplan": one row of seven cells per
// plan week (five on screen with a scroll bar) and the list of shifts each
// weekday still admits. The rules are CVorbelegungsplanModell's; the sheet
// fills the weeks with AddWoche and reads the first GetGruppenzahl() of
// GetWochen() back.
#pragma once

#include <array>
#include <string>

#include "VorbelegungsplanModell.h"
#include "WizardSeite.h"

class CGrunddatenPage;
class CSchichtbedarfPage;
class wxScrollBar;
class wxStaticText;
class wxTextCtrl;

class CVorbelegungsplanPage : public CWizardSeite {
 public:
  enum : int { IDC_WOCHEN_SCROLL = 1154, IDC_LISTEN_SCROLL = 1055 };
  static const int kTitelIds[CVorbelegungsplanModell::kSichtbar];
  static const int kZellenIds[CVorbelegungsplanModell::kSichtbar][kTageProWoche];
  static const int kListenTitelIds[CVorbelegungsplanModell::kSichtbarListe];
  static const int kAnzahlIds[CVorbelegungsplanModell::kSichtbarListe][kTageProWoche];

  CVorbelegungsplanPage(wxWizard* parent, const CGrunddatenPage& grunddaten, const CSchichtbedarfPage& bedarf,
                        CInfoWnd* info);

  void AddWoche(const CWochenZeile& woche) { m_modell.AddWoche(woche); }
  const std::vector<CWochenZeile>& GetWochen() const { return m_modell.GetWochen(); }
  int GetGruppenzahl() const { return m_modell.GetGruppenzahl(); }
  const CVorbelegungsplanModell& GetModell() const { return m_modell; }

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

  CVorbelegungsplanModell m_modell;
  std::array<wxStaticText*, CVorbelegungsplanModell::kSichtbar> m_titel{};
  std::array<std::array<wxTextCtrl*, kTageProWoche>, CVorbelegungsplanModell::kSichtbar> m_zellen{};
  std::array<wxStaticText*, CVorbelegungsplanModell::kSichtbarListe> m_listenTitel{};
  std::array<std::array<wxStaticText*, kTageProWoche>, CVorbelegungsplanModell::kSichtbarListe> m_anzahl{};
  wxScrollBar* m_wochenScroll = nullptr;
  wxScrollBar* m_listenScroll = nullptr;
};
