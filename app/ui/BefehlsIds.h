// The document's command ids. wx menus refuse ids of 0x7FFF and above, so an
// id is the program's command number less kBefehlsVersatz.
#pragma once

inline constexpr int kBefehlsVersatz = 12768;

constexpr int WxBefehl(int nummer) { return nummer - kBefehlsVersatz; }
constexpr int BefehlsNummer(int wxId) { return wxId + kBefehlsVersatz; }

enum : int {
  ID_EIGENSCHAFTEN = WxBefehl(32772),
  ID_BERECHNEN = WxBefehl(32784),
  ID_BEDARF_ERMITTELN = WxBefehl(32785),
  ID_SCHICHTKALENDER = WxBefehl(32788),
  ID_EXPORTIEREN = WxBefehl(32802),
  ID_OPTIONEN = WxBefehl(32803),
  ID_JAHRESPLAN_LOESCHEN = WxBefehl(32808),
  ID_SCHICHTTYPEN = WxBefehl(32810),
  ID_FREI_BRING_RECHNER = WxBefehl(32811),
  ID_BERICHT = WxBefehl(32773),
  ID_FEIERTAGE = WxBefehl(32786),
  ID_EINZELSCHICHTBEWERTUNG = WxBefehl(32791),
  ID_SCHICHTTYP_BEARBEITEN = WxBefehl(32793),
  ID_PLAENE_SORTIEREN = WxBefehl(32794),
  ID_PLANBEWERTUNG = WxBefehl(32795),
  ID_PLAN_SEPARIEREN = WxBefehl(32796),
  ID_PLAN_SPEICHERN = WxBefehl(32805),
  ID_WILLKOMMEN = WxBefehl(32806),
  ID_ARBEITSZEITGESETZ = WxBefehl(32807),
  ID_PLAN_FREIGEBEN = WxBefehl(32809),
};

// The class library's frame commands that wx has no id for (tool bar and
// status bar, new window) lie above 0xE000: their ids are the number less
// kRahmenBefehlsVersatz.
inline constexpr int kRahmenBefehlsVersatz = 40000;

constexpr int WxRahmenBefehl(int nummer) { return nummer - kRahmenBefehlsVersatz; }

enum : int {
  ID_NEUES_FENSTER = WxRahmenBefehl(57648),
  ID_SYMBOLLEISTE = WxRahmenBefehl(59392),
  ID_STATUSLEISTE = WxRahmenBefehl(59393),
};
