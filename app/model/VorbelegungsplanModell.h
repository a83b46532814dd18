// The rules of the wizard's pre-assignment page: one row of seven cells per
// plan week, each free or fixed to a shift code, and the list of shifts each
// weekday still admits. The page window moves the field texts in and out
// around every handler, as on the basic-data page.
//
// The sheet fills the week rows with AddWoche and reads back the first
// GetGruppenzahl() of GetWochen() (rows beyond it are kept, but hidden).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "SeitenFeld.h"
#include "SeitenFokus.h"
#include "VerfuegbareSchicht.h"
#include "WochenZeile.h"
#include "Wochenzeit.h"

class CGrunddatenModell;
class CSchichtbedarfModell;

class CVorbelegungsplanModell {
 public:
  static constexpr int kSichtbar = 5;
  static constexpr int kSichtbarListe = 6;

  struct CZeilenFelder {
    std::string titel;
    std::array<std::string, kTageProWoche> zellen;
    bool aktiv = false;
  };
  struct CListenFelder {
    std::string titel;
    std::array<std::string, kTageProWoche> anzahl;
  };

  CVorbelegungsplanModell(const CGrunddatenModell& grunddaten, const CSchichtbedarfModell& bedarf);

  // Data.
  void AddWoche(const CWochenZeile& woche) { m_wochen.push_back(woche); }
  const std::vector<CWochenZeile>& GetWochen() const { return m_wochen; }
  const std::vector<CVerfuegbareSchicht>& GetListe() const { return m_liste; }
  int GetGruppenzahl() const;

  // Fields.
  std::array<CZeilenFelder, kSichtbar> m_felder;
  std::array<CListenFelder, kSichtbarListe> m_listenFelder;
  int GetErsteWoche() const { return m_ersteWoche; }
  int GetWochenScrollMax() const;
  int GetErsterEintrag() const { return m_ersterEintrag; }
  int GetListenScrollMax() const;
  std::string NimmMeldung();
  std::optional<CFeldPos> NimmFokusWunsch();

  // Handlers.
  void Aktiviere();
  void BetreteFeld(int zeile, int tag);
  void VerlasseFeld(int zeile, int tag);
  // Leaving the page: false, with the message, when the focused cell was
  // refused or a refusal's message is still to be shown.
  bool Verlasse(std::string& meldung);
  bool ScrolleWochen(CScrollSchritt schritt);
  bool ScrolleListe(CScrollSchritt schritt);

  // How many of weeks 0 .. W-1 hold exactly that code on weekday d.
  int ZaehleZuweisungen(const std::string& kurz, int d) const;
  // The code a cell text becomes: blanks cut at both ends, then at most two
  // characters, upper case, blank-filled ("n" gives "N "); empty stays empty.
  static std::string NormiereZelle(const std::string& text);

 private:
  void ZeigeZellen();
  void ZeigeAnzahlen();
  void SpeichereZellen();
  void UebernimmFokusfeld();
  void Lehne(int zeile, int tag, int meldung);

  const CGrunddatenModell& m_grunddaten;
  const CSchichtbedarfModell& m_bedarf;
  std::vector<CWochenZeile> m_wochen;
  std::vector<CVerfuegbareSchicht> m_liste;
  int m_ersteWoche = 0;
  int m_ersterEintrag = 0;
  CSeitenFokus m_fokus;
  std::string m_meldung;
};
