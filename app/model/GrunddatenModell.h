// The rules of the wizard's basic-data page: the notes text and the list of
// shift-type rows, shown five at a time. The page window moves the field
// texts into Felder() before it calls a handler here and shows them (with
// the enabled states, the scroll bar and a focus wish) afterwards.
//
// Every store, scroll, menu command and leaving of the page first checks the
// field that has the focus (set by BetreteFeld), so that no unchecked value
// is ever stored.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "GrunddatenZeile.h"
#include "SeitenFeld.h"
#include "SeitenFokus.h"

class CSchichtZeit;
class CSchichttyp;

class CGrunddatenModell {
 public:
  static constexpr int kSichtbar = 5;
  // Columns of a visible row: code, description, the six times, duration.
  enum Feld : int { kKurz = 0, kBeschreibung = 1, kZeit = 2, kDauer = 8, kAnzahlFelder = 9 };
  // The column of time field t (CGrunddatenZeile::Zeit).
  static constexpr int ZeitFeld(int t) { return kZeit + t; }
  enum class Befehl { NachOben, NachUnten, Leeren, Ausschneiden, Einfuegen };

  struct CZeilenFelder {
    std::array<std::string, kAnzahlFelder> text;  // Windows-1252
    bool aktiv = false;                           // description and times enabled
  };
  struct CMenueZustand {
    bool nachOben = false;
    bool nachUnten = false;
    bool uebrige = false;  // Leeren, Ausschneiden, Einfügen
  };

  // Data, filled by the sheet and read by the other pages.
  bool AddZeile(const CSchichttyp& typ);
  int GetAnzahlZeilen() const { return static_cast<int>(m_zeilen.size()); }
  // Description and times into ziel, the code only when it has two
  // characters; false for an index outside the list.
  bool GetZeile(int index, CSchichtZeit& ziel) const;
  std::string GetKurzbezeichnung(int index) const;
  std::string GetBeschreibung(int index) const;
  const std::vector<CGrunddatenZeile>& GetZeilen() const { return m_zeilen; }
  int GetErsteZeile() const { return m_erste; }

  // The notes text: data and field at once.
  std::string m_notiz;

  // Fields of the visible rows.
  CZeilenFelder& Felder(int zeile) { return m_felder.at(static_cast<std::size_t>(zeile)); }
  const CZeilenFelder& Felder(int zeile) const { return m_felder.at(static_cast<std::size_t>(zeile)); }
  // The scroll bar: positions 0 .. GetScrollMax(), thumb at GetErsteZeile().
  int GetScrollMax() const { return m_scrollMax; }
  int GetAngezeigteZeilen() const { return m_angezeigt; }
  // Where the focus is to go, once.
  std::optional<CFeldPos> NimmFokusWunsch();

  // Handlers.
  void Initialisiere();
  void ZeigeZeilen();
  void SpeichereZeilen();
  void BetreteFeld(int zeile, int feld);
  // A field is left; perTaste: by Tab or Enter, and only then does a valid
  // code send the focus on to its row's description (a click elsewhere
  // keeps the focus where the planner clicked).
  void VerlasseFeld(int zeile, int feld, bool perTaste = false);
  // Enter in a field: checked as though it were left by a key; it still
  // has the focus, so it is checked again when it is left.
  void BestaetigeFeld(int zeile, int feld);
  bool Scrolle(CScrollSchritt schritt);
  // False: no menu for that visible row.
  bool OeffneMenue(int zeile, CMenueZustand& zustand);
  void FuehreAus(Befehl befehl);
  // Leaving the page: stores the rows; false, with a message, when two rows
  // have the same code.
  bool Verlasse(std::string& meldung);

  // The code a typed text becomes ("f" gives "F "); empty when it is refused.
  static std::string PruefeKurz(const std::string& text);
  // "Frühschicht", "Nachtschicht", "Spätschicht" by the code's letter, or empty.
  static std::string StandardBeschreibung(const std::string& kurz);
  // The net duration "%d:%02d" of six time texts.
  static std::string DauerText(const std::array<std::string, CGrunddatenZeile::kAnzahlZeiten>& zeiten);

 private:
  void PruefeKurzfeld(int zeile, bool perTaste);
  void NormiereZeit(int zeile, int feld);
  void BerechneDauer(int zeile);
  void Aktiviere(int zeile, bool aktiv);
  void Leere(int zeile);
  void UebernimmFokusfeld();

  std::vector<CGrunddatenZeile> m_zeilen;
  int m_erste = 0;
  int m_angezeigt = 0;
  int m_scrollMax = 0;
  int m_menueZeile = -1;
  std::array<CZeilenFelder, kSichtbar> m_felder;
  CSeitenFokus m_fokus;
};
