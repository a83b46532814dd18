/*
 * Normalises the typed times of a shift type, derives its duration and default description, and
 * builds the CSchichttyp from the texts. The texts are the only state: VerlasseFeld rewrites them
 * field by field, Bestaetige checks and pads them, and ErzeugeSchichttyp parses them again.
 * Bestaetige has to come before ErzeugeSchichttyp if the short name is to have its two characters.
 */
#include "SchichttypEingabe.h"

#include "Numbers.h"
#include "PromptService.h"
#include "Schichttyp.h"
#include "StringIds.h"
#include "StringTable.h"

namespace {

constexpr std::string_view kNullZeit = "00:00";

// (59 - m) div 60 hours borrowed for a negative minute count, then whole
// days added to a negative hour count.
void Normiere(int& h, int& m) {
  // Rounds up to whole hours: -30 borrows one and leaves 30, -60 borrows one and leaves 0, -61
  // borrows two and leaves 59. Minutes of 60 or more are not carried.
  if (m < 0) {
    const int k = (59 - m) / 60;
    h -= k;
    m += 60 * k;
  }
  // Must follow the borrowing, which can itself make the hours negative.
  if (h < 0) h += 24 * ((23 - h) / 24);
}

}  // namespace

CSchichttypEingabe::CSchichttypEingabe() { Text(kPause) = std::string(kNullZeit); }

int CSchichttypEingabe::Stunden(std::string_view text) { return ParseLeadingInt(text.substr(0, 2)); }

// Skips the character at index 2 whatever it is; a text of three characters or fewer has no
// minutes.
int CSchichttypEingabe::Minuten(std::string_view text) { return text.size() > 3 ? ParseLeadingInt(text.substr(3)) : 0; }

std::string CSchichttypEingabe::NormiereZeit(std::string_view eingabe) {
  std::string text(eingabe);
  if (text.size() == 1) text.insert(0, 1, '0');
  const std::size_t doppelpunkt = text.find(':');
  // Pads the hours so that the colon lands at index 2: ":30" becomes "00:30". Without a colon find
  // returns npos, which is not below 2, so nothing is inserted.
  if (doppelpunkt < 2) text.insert(0, 2 - doppelpunkt, '0');
  if (text.size() > kNullZeit.size()) text.resize(kNullZeit.size());
  // Fills up from the same position of "00:00": "08:3" gains "0", and an empty text becomes
  // "00:00" as a whole.
  if (text.size() < kNullZeit.size()) text += kNullZeit.substr(text.size());
  return FormatC("%02d:%02d", Stunden(text), Minuten(text));
}

std::string CSchichttypEingabe::DauerText(std::string_view beginn, std::string_view ende, std::string_view pause) {
  // From 22:00 to 06:00 with a pause of 00:30 this gives -16 hours and -30 minutes, which Normiere
  // turns into 07:30.
  int h = Stunden(ende) - Stunden(beginn) - Stunden(pause);
  int m = Minuten(ende) - Minuten(beginn) - Minuten(pause);
  Normiere(h, m);
  return FormatC("%02d:%02d", h, m);
}

std::string CSchichttypEingabe::StandardBeschreibung(std::string_view kurz) {
  if (kurz.empty()) return {};
  switch (kurz[0]) {
    case 'F':
      return LoadString(IDS_FRUEHSCHICHT);
    case 'N':
      return LoadString(IDS_NACHTSCHICHT);
    case 'S':
      return LoadString(IDS_SPAETSCHICHT);
    default:
      return {};
  }
}

void CSchichttypEingabe::VerlasseFeld(Feld feld) {
  switch (feld) {
    case kBeginn:
    case kEnde:
    case kPause:
      Text(feld) = NormiereZeit(Text(feld));
      if (!Text(kBeginn).empty() && !Text(kEnde).empty()) {
        Text(kDauer) = DauerText(Text(kBeginn), Text(kEnde), Text(kPause));
      }
      break;
    case kKurz:
      // A description already present is kept, even when the short name changes later.
      if (!Text(kKurz).empty() && Text(kBeschreibung).empty()) Text(kBeschreibung) = StandardBeschreibung(Text(kKurz));
      break;
    default:
      break;
  }
}

bool CSchichttypEingabe::Bestaetige() {
  if (Text(kKurz).empty() || Text(kBeginn).empty() || Text(kEnde).empty() || Text(kPause).empty()) {
    Prompt().MessageBox(kMeldungUnvollstaendig, PromptButtons::Ok, PromptIcon::Stop);
    return false;
  }
  std::string& kurz = Text(kKurz);
  // Also cuts a longer name: "F" becomes "F ", "FR1" becomes "FR".
  kurz.resize(2, ' ');
  return true;
}

CSchichttyp CSchichttypEingabe::ErzeugeSchichttyp() const {
  const std::string& b = Text(kBeginn);
  const std::string& e = Text(kEnde);
  const std::string& p = Text(kPause);
  return CSchichttyp(CSchichtZeit(Text(kKurz), Text(kBeschreibung), Stunden(b), Minuten(b), Stunden(e), Minuten(e),
                                  Stunden(p), Minuten(p)));
}
