// The rules of dialog "Schichtplan freigeben / Jahresschichtplan erstellen":
// the year and the three target hours as edit texts, their reading with the
// year's range check, the presets, and the filling in of the other two
// targets when one target edit is left.
#pragma once

#include <array>
#include <optional>
#include <string>

class CKelvaranDaten;

struct CJahresplanWerte {
  int jahr = 0;
  double jahresSoll = 0.0;
  double monatsSoll = 0.0;
  double wochenSoll = 0.0;

  bool operator==(const CJahresplanWerte&) const = default;
};

class CJahresplanEingabe {
 public:
  enum Feld : int { kJahr = 0, kJahresSoll, kWochenSoll, kMonatsSoll, kAnzahlFelder };

  static constexpr int kErstesJahr = 2000;
  static constexpr int kLetztesJahr = 2099;
  static constexpr const char* kMeldungJahr = "Geben Sie bitte eine ganze Zahl zwischen 2000 und 2099 ein.";

  // The document's year plan's year and targets; without one the year
  // after the current one, a year target of 2002 and no other targets.
  static CJahresplanWerte Vorbelegung(const CKelvaranDaten& daten, int aktuellesJahr);

  std::string& Text(Feld feld) { return m_texte[static_cast<std::size_t>(feld)]; }
  const std::string& Text(Feld feld) const { return m_texte[static_cast<std::size_t>(feld)]; }

  const CJahresplanWerte& GetWerte() const { return m_werte; }
  // Takes the values and shows them in the texts.
  void SetWerte(const CJahresplanWerte& werte);

  // The values from the texts (an empty text reads as 0; a target takes a
  // decimal point or comma). A year outside 2000-2099 is refused with the
  // range message, a target that is no number with a message of its own;
  // then no value is taken. The result says whether all were taken.
  bool Uebernimm();
  // The first field whose text Uebernimm would refuse, without a message.
  std::optional<Feld> UngueltigesFeld() const;

  // Leaving a target edit: all values are taken from the texts first; when
  // that target is given (> 0.01) and both others are empty (< 0.01), they
  // are filled in and the texts shown again. True when anything changed.
  bool VerlasseFeld(Feld feld);

 private:
  void Zeige();

  std::array<std::string, kAnzahlFelder> m_texte;
  CJahresplanWerte m_werte;
};
