// The rules of dialog "Schichttyp festlegen": six texts (short name,
// description, begin, end, pause, duration), the normalising of a time
// field when it is left, the description from the short name's letter, the
// completeness check of OK and the shift type built from the texts. The
// dialog moves the field texts in before a handler and shows them after it.
#pragma once

#include <array>
#include <string>
#include <string_view>

class CSchichttyp;

class CSchichttypEingabe {
 public:
  enum Feld : int { kKurz = 0, kBeschreibung, kBeginn, kEnde, kPause, kDauer, kAnzahlFelder };

  static constexpr const char* kMeldungUnvollstaendig =
      "Bitte vervollst\xE4ndigen Sie zun\xE4"
      "chst die Daten in der Dialogmaske.";

  // All fields empty except the pause, "00:00".
  CSchichttypEingabe();

  std::string& Text(Feld feld) { return m_texte[static_cast<std::size_t>(feld)]; }
  const std::string& Text(Feld feld) const { return m_texte[static_cast<std::size_t>(feld)]; }

  // Leaving a field: a time field is normalised and the duration renewed
  // when begin and end are filled in; the short name may fill in the
  // description. Other fields change nothing.
  void VerlasseFeld(Feld feld);
  // OK: with short name, begin, end and pause filled in, the short name is
  // completed with blanks to two characters and the result is true; else
  // the message is shown (stop icon) and nothing changes.
  bool Bestaetige();
  // The shift type of the texts (demand 0): hours from the first two
  // characters of a time, minutes from its fourth on.
  CSchichttyp ErzeugeSchichttyp() const;

  // "8" -> "08:00", "8:3" -> "08:30", "830" -> "83:00"; no range enforced.
  static std::string NormiereZeit(std::string_view text);
  // Hours and minutes of a time text as the fields read them.
  static int Stunden(std::string_view text);
  static int Minuten(std::string_view text);
  // "%02d:%02d" of end minus begin minus pause, across midnight.
  static std::string DauerText(std::string_view beginn, std::string_view ende, std::string_view pause);
  // "Frühschicht", "Nachtschicht", "Spätschicht" for F, N and S; else empty.
  static std::string StandardBeschreibung(std::string_view kurz);

 private:
  std::array<std::string, kAnzahlFelder> m_texte;
};
