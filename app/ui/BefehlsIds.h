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
};
