// Step 1 of the input wizard, "Grunddaten": the notes text and the shift
// types, five rows on screen with a scroll bar and a context menu on each
// row's marker. The rules are CGrunddatenModell's; the sheet fills and reads
// the page through the calls below.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "BefehlsIds.h"
#include "GrunddatenModell.h"
#include "WizardSeite.h"

class wxBitmap;
class wxMenu;
class wxMouseEvent;
class wxScrollBar;
class wxGenericStaticBitmap;
class wxTextCtrl;

class CGrunddatenPage : public CWizardSeite {
 public:
  enum : int {
    IDC_NOTIZ = 1049,
    IDC_SCROLL = 1053,
    ID_NACH_OBEN = WxBefehl(32775),
    ID_NACH_UNTEN = WxBefehl(32776),
    ID_LEEREN = WxBefehl(32777),
    ID_AUSSCHNEIDEN = WxBefehl(32778),
    ID_EINFUEGEN = WxBefehl(32779),
  };
  // Control ids by visible row and column (CGrunddatenModell::Feld), and of
  // the row markers.
  static const int kFeldIds[CGrunddatenModell::kSichtbar][CGrunddatenModell::kAnzahlFelder];
  static const int kMarkerIds[CGrunddatenModell::kSichtbar];

  CGrunddatenPage(wxWizard* parent, CInfoWnd* info);

  // The rows' marker picture from that file; an empty 16 x 16 picture, and
  // no message, when it is missing or unreadable.
  static wxBitmap LadeZeilenmarke(const std::filesystem::path& pfad);

  // Data for the sheet and the other pages.
  bool AddZeile(const CSchichttyp& typ) { return m_modell.AddZeile(typ); }
  int GetAnzahlZeilen() const { return m_modell.GetAnzahlZeilen(); }
  bool GetZeile(int index, CSchichtZeit& ziel) const { return m_modell.GetZeile(index, ziel); }
  std::string GetKurzbezeichnung(int index) const { return m_modell.GetKurzbezeichnung(index); }
  std::string GetBeschreibung(int index) const { return m_modell.GetBeschreibung(index); }
  const std::string& GetNotiz() const { return m_modell.m_notiz; }
  void SetNotiz(const std::string& notiz) { m_modell.m_notiz = notiz; }
  int GetErsteZeile() const { return m_modell.GetErsteZeile(); }
  const CGrunddatenModell& GetModell() const { return m_modell; }

  // The context menu of visible row k as it would open, or null when the
  // row has none; its commands come back to the page.
  wxMenu* ErzeugeMenue(int k);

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
  void OnRechtsklick(wxMouseEvent& event);
  void OnBefehl(wxCommandEvent& event);

  CGrunddatenModell m_modell;
  wxTextCtrl* m_notiz = nullptr;
  wxScrollBar* m_scroll = nullptr;
  std::array<std::array<wxTextCtrl*, CGrunddatenModell::kAnzahlFelder>, CGrunddatenModell::kSichtbar> m_felder{};
  std::array<wxGenericStaticBitmap*, CGrunddatenModell::kSichtbar> m_marker{};
  // The visible row whose code field Tab is leaving, -1 for none.
  int m_tabZeile = -1;
};
