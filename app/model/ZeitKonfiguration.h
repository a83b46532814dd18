// The program configuration's time definitions (profile section "Zeiten"),
// cached for the program run: each value is read from the profile on first
// use and changes only through Speichere.
#pragma once

#include <functional>
#include <string>

#include "TimeValue.h"
#include "ZeitWerte.h"

class CZeitKonfiguration {
 public:
  static CTimeValue GetNachtBeginn();
  static CTimeValue GetNachtEnde();
  static CTimeValue GetWochenendeBeginn();
  static CTimeValue GetWochenendeEnde();
  static int GetWochenendeBeginnTag();
  static int GetWochenendeEndeTag();
  static CZeitWerte Get();

  // Takes the six values into the cache and writes all ten profile keys.
  static void Speichere(const CZeitWerte& werte);
  // Marks every value as not loaded, so that the next use reads the profile.
  static void Vergiss();

  // True when the values differ from the configuration in any of the six.
  static bool WeichtAb(const CZeitWerte& werte);

  // Asked when a document's values differ from the configuration; true takes
  // the configured values over.
  using Rueckfrage = std::function<bool(const CZeitWerte& konfiguration, const CZeitWerte& datei)>;
  static void SetAbweichungsRueckfrage(Rueckfrage frage);

  // The document reader's check right after it read a file's six values:
  // when they differ, asks (the installed question, or none: keep the
  // file's); on yes the document's values become the configured ones and the
  // result is true (the document then counts as modified).
  static bool PruefeAbweichung(CZeitWerte& dokument);
  static bool PruefeAbweichung(CZeitWerte& dokument, const Rueckfrage& frage);
};

// "Zeiten festlegen", or "Zeiten festlegen für %s" with a document's title
// (Windows-1252).
std::string ZeitenDlgTitel(const std::string* dokumentTitel);
