/*
 * Moves the criteria between m_kriterien and the dialog's fields and checks what was typed.
 * kZeilen ties a criterion index to its rank field, its one or two parameter fields and their
 * kind; ZeigeKriterien and LeseKriterien walk it through FuerJedes, and the criterion's type
 * selects the matching overload for the parameter. PruefeFeld picks the check by field id. A check
 * either rewrites the field in a normal form or clears it, or it shows a message, selects the
 * wrong part and returns false.
 */
#include "KriterienEdit.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>

#include "Numbers.h"
#include "PromptService.h"
#include "StringIds.h"
#include "StringTable.h"

namespace {

using Art = CKriterienEdit::Feldart;
using E = CKriterienEdit;

// Row i belongs to criterion i, so the rows must keep the order of CKriterien::Index. A second
// field of 0 means there is none. The split literals are needed because a hex escape takes in all
// hex digits that follow, and the "c" of "cke" is one.
const CKriterienEdit::CZeile kZeilen[CKriterien::kAnzahl] = {
    {"Verbotene Schichtfolgen:", 1054, Art::Text, E::IDC_SCHICHTFOLGEN, 0, "", ""},
    {"L\xE4nge der Gesamtschichtbl\xF6"
     "cke:",
     1055, Art::Bereich, E::IDC_LG_VON, E::IDC_LG_BIS, "von", ""},
    {"L\xE4nge der Nachtschichtbl\xF6"
     "cke:",
     1056, Art::Bereich, E::IDC_LN_VON, E::IDC_LN_BIS, "von", ""},
    {"L\xE4nge der Freischichtbl\xF6"
     "cke:",
     1057, Art::Bereich, E::IDC_LX_VON, E::IDC_LX_BIS, "von", ""},
    {"Wochenendfreizeit:", 1058, Art::Tage, E::IDC_WE, 0, "m\xF6glichst", "Tage."},
    {"Ung\xFCnstige Schichtfolgen:", 1059, Art::Text, E::IDC_US, 0, "", ""},
    {"Rotationsrichtung (erl. Nachfolger):", 1060, Art::Text, E::IDC_RR, 0, "", ""},
    {"Schichtwechsel pro Woche:", 1061, Art::Anzahl, E::IDC_SW, 0, "max.", "Schichtwechsel pro Woche."},
    {"Max. Wochenarbeitszeit (Stunden):", 1062, Art::Stunden, E::IDC_WA, 0, "max.", "Stunden pro Woche."},
    {"Gleichverteilung der Schichtarten:", 1063, Art::Text, E::IDC_GS, 0, "", ""},
    {"L\xE4nge der F-Schichtbl\xF6"
     "cke:",
     1064, Art::Bereich, E::IDC_LF_VON, E::IDC_LF_BIS, "von", ""},
    {"L\xE4nge der S-Schichtbl\xF6"
     "cke:",
     1065, Art::Bereich, E::IDC_LS_VON, E::IDC_LS_BIS, "von", ""},
};

std::string Gross(std::string text) {
  for (char& c : text) {
    // Only ASCII letters change and the length stays the same, so a position found in the result
    // also fits the text in the field.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::string OhneLeerzeichen(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

// An empty text counts as blank too, because the search finds nothing in it.
bool IstLeer(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

void Melde(const std::string& text) { Prompt().MessageBox(text, PromptButtons::Ok, PromptIcon::None); }

}  // namespace

const CKriterienEdit::CZeile& CKriterienEdit::GetZeile(int index) {
  // An index outside the table gets the nearest row: -1 gives row 0 and 12 gives row 11.
  return kZeilen[std::clamp(index, 0, CKriterien::kAnzahl - 1)];
}

const std::vector<std::string>& CKriterienEdit::GetListenEintraege(int id) {
  // The lists are static because references to them are returned. The ranks run from "0", for
  // unused, to "12", which makes 13 entries.
  static const std::vector<std::string> raenge = [] {
    std::vector<std::string> r;
    for (int i = 0; i <= CKriterien::kAnzahl; ++i) r.push_back(std::to_string(i));
    return r;
  }();
  static const std::vector<std::string> tage = {"2", "3"};
  static const std::vector<std::string> keine;
  if (id >= IDC_RANG_VS && id <= IDC_RANG_LS) return raenge;
  if (id == IDC_WE) return tage;
  return keine;
}

bool CKriterienEdit::IstGeprueftesFeld(int id) {
  for (const CZeile& z : kZeilen) {
    // The days field is left out, as its values come from a fixed list. The test against 0 keeps
    // an id of 0 from matching rows without a second field.
    if (z.art != Feldart::Tage && (z.feld == id || (z.feld2 != 0 && z.feld2 == id))) return true;
  }
  return false;
}

CKriterienEdit::CKriterienEdit() = default;
CKriterienEdit::~CKriterienEdit() = default;

int CKriterienEdit::GetDlgItemInt(int id, bool* ok, bool vorzeichen) const {
  const std::string text = GetDlgItemText(id);
  std::size_t i = text.find_first_not_of(' ');
  bool gelesen = false;
  int wert = 0;
  // Reading stops at the first character that is no digit: "12ab" gives 12 with *ok true, "ab"
  // gives 0 with *ok false. Without vorzeichen a minus sign is no digit either, so "-5" gives 0
  // and false.
  if (i != std::string::npos) {
    const bool negativ = vorzeichen && text[i] == '-';
    if (negativ || (vorzeichen && text[i] == '+')) ++i;
    std::size_t ende = i;
    while (ende < text.size() && text[ende] >= '0' && text[ende] <= '9') ++ende;
    if (ende > i) {
      gelesen = true;
      wert = ParseLeadingInt(std::string_view(text).substr(i, ende - i));
      if (negativ) wert = wert == INT_MAX ? INT_MIN : -wert;
    }
  }
  if (ok != nullptr) *ok = gelesen;
  return wert;
}

void CKriterienEdit::SetDlgItemInt(int id, int wert, bool vorzeichen) {
  // Without vorzeichen a negative value would appear as a large number, -1 as 4294967295.
  SetDlgItemText(id, vorzeichen ? FormatC("%d", wert) : FormatC("%u", static_cast<unsigned>(wert)));
}

void CKriterienEdit::ZeigeKriterien() {
  // The generic lambda receives each criterion as its own kind, which lets the compiler choose the
  // ZeigeParameter overload; the pointers of GetKriterium would only offer the base class.
  m_kriterien.FuerJedes([this](int i, const auto& k) {
    const CZeile& z = kZeilen[i];
    SetDlgItemText(z.rang, FormatC("%d", k.GetRang()));
    ZeigeParameter(z, k);
  });
}

void CKriterienEdit::ZeigeParameter(const CZeile& z, const CKriteriumText& k) { SetDlgItemText(z.feld, k.GetWert()); }

void CKriterienEdit::ZeigeParameter(const CZeile& z, const CKriteriumBereich& k) {
  SetDlgItemInt(z.feld, k.GetVon(), false);
  SetDlgItemInt(z.feld2, k.GetBis(), false);
}

void CKriterienEdit::ZeigeParameter(const CZeile& z, const CKriteriumZahl& k) {
  if (z.art == Feldart::Tage) {
    SetDlgItemText(z.feld, FormatC("%d", k.GetWert()));
  } else {
    SetDlgItemInt(z.feld, k.GetWert(), false);
  }
}

void CKriterienEdit::ZeigeParameter(const CZeile& z, const CKriteriumStunden& k) {
  SetDlgItemText(z.feld, FormatC("%.2f", k.GetWert()));
}

void CKriterienEdit::LeseKriterien() {
  m_kriterien.FuerJedes([this](int i, auto& k) {
    const CZeile& z = kZeilen[i];
    const std::string rang = GetDlgItemText(z.rang);
    // An empty rank field is passed on as -1, which keeps it apart from a chosen 0.
    k.SetRang(rang.empty() ? -1 : ParseLeadingInt(rang));
    LeseParameter(z, k);
  });
}

void CKriterienEdit::LeseParameter(const CZeile& z, CKriteriumText& k) { k.SetWert(GetDlgItemText(z.feld)); }

void CKriterienEdit::LeseParameter(const CZeile& z, CKriteriumBereich& k) {
  // With nullptr for ok, an empty or unreadable field simply counts as 0.
  k.SetBereich(GetDlgItemInt(z.feld, nullptr, false), GetDlgItemInt(z.feld2, nullptr, false));
}

void CKriterienEdit::LeseParameter(const CZeile& z, CKriteriumZahl& k) {
  k.SetWert(z.art == Feldart::Tage ? ParseLeadingInt(GetDlgItemText(z.feld)) : GetDlgItemInt(z.feld, nullptr, false));
}

void CKriterienEdit::LeseParameter(const CZeile& z, CKriteriumStunden& k) {
  k.SetWert(LeseStunden(GetDlgItemText(z.feld)));
}

bool CKriterienEdit::PruefeGanzzahl(int id) {
  const int wert = GetDlgItemInt(id, nullptr, true);
  // Unreadable text reads as 0 and is cleared like any value below 1, while "007" is rewritten as
  // "7". The result is true either way, so this check never holds the user in the field.
  if (wert < 1) {
    SetDlgItemText(id, std::string());
  } else {
    SetDlgItemInt(id, wert, true);
  }
  return true;
}

// Here a text that is no number silently becomes 0, which is why PruefeStunden parses the text
// itself to tell the two apart.
double CKriterienEdit::LeseStunden(const std::string& text) { return ParseDecimalInput(text).value_or(0.0); }

bool CKriterienEdit::PruefeStunden(int id) {
  const std::string text = GetDlgItemText(id);
  if (text.empty()) return true;
  // A text that is no number is kept, with a message, instead of being read as 0.
  const std::optional<double> stunden = ParseDecimalInput(text);
  if (!stunden) {
    Melde(kMeldungKeineZahl);
    GotoDlgCtrl(id, 0, static_cast<int>(text.size()));
    return false;
  }
  // The width of 5 pads short values with a blank: 8 becomes " 8.00", 38.5 becomes "38.50".
  SetDlgItemText(id, FormatC("%5.2f", *stunden));
  return true;
}

bool CKriterienEdit::PruefeBuchstaben(int id, bool kommas) {
  std::string text = Gross(GetDlgItemText(id));
  if (text.empty()) return true;
  const std::string erlaubt = m_erlaubt + (kommas ? ", " : "");
  const std::size_t falsch = text.find_first_not_of(erlaubt);
  if (falsch != std::string::npos) {
    // The message counts from 1, the selection from 0 with an exclusive end: a wrong character at
    // index 3 is reported as 4 and selected from 3 to 4.
    const int position = static_cast<int>(falsch) + 1;
    Melde(FormatC(LoadString(IDS_UNGUELTIGES_ZEICHEN).c_str(), position));
    GotoDlgCtrl(id, position - 1, position);
    return false;
  }
  // Blanks must go before the commas are merged: "A, ,B" only then becomes "A,,B" and finally
  // "A,B". A single comma at either end stays.
  text = OhneLeerzeichen(std::move(text));
  for (std::size_t p; (p = text.find(",,")) != std::string::npos;) text.erase(p, 1);
  SetDlgItemText(id, text);
  return true;
}

bool CKriterienEdit::PruefeSchichtfolgen(int id, std::string& gemerkt, int meldung) {
  const std::string text = Gross(GetDlgItemText(id));
  bool gut = true;
  if (IstLeer(text)) {
    if (!text.empty()) SetDlgItemText(id, std::string());
  } else {
    // n counts the letters of the current pair. After two, only a comma may follow, which sets it
    // back: "NF,SF" runs through 1, 2, 0, 1, 2. Blanks are skipped anywhere, even inside a pair.
    int n = 0;
    std::size_t fehler = std::string::npos;
    for (std::size_t i = 0; i < text.size() && fehler == std::string::npos; ++i) {
      const char c = text[i];
      if (c == ' ') continue;
      if (n == 2) {
        if (c == ',') {
          n = 0;
        } else {
          fehler = i;
        }
      } else if (c != ',' && m_erlaubt.find(c) != std::string::npos) {
        ++n;
      } else {
        fehler = i;
      }
    }
    // Ending with n == 2 is required as well, so "NF," and "NF,S" are incomplete although no
    // single character is wrong.
    if (fehler == std::string::npos && n == 2) {
      SetDlgItemText(id, OhneLeerzeichen(text));
    } else if (text != gemerkt) {
      gut = false;
      const bool zuFrueh = fehler == std::string::npos;
      // For a text that ends too early the message names the place after it, while the selection
      // takes its last character: "NF,S" reports 5 and selects from 3 to 4.
      const int position = static_cast<int>(zuFrueh ? text.size() : fehler) + 1;
      // n selects one of three texts that must have consecutive ids: 0 for a missing first letter,
      // 1 for the second, 2 for the comma.
      Melde(FormatC(LoadString(meldung).c_str(), position) + LoadString(IDS_AUSGANGSSCHICHTTYP_ERWARTET + n));
      const int markiert = zuFrueh ? static_cast<int>(text.size()) - 1 : position - 1;
      GotoDlgCtrl(id, markiert, markiert + 1);
    } else {
      // The same wrong text met a second time is cleared without a message and gut stays true, so
      // the user can leave the field.
      SetDlgItemText(id, std::string());
    }
  }
  // Read back from the field because the branches above may have rewritten it; after an error it
  // holds the wrong text for the next comparison.
  gemerkt = Gross(GetDlgItemText(id));
  return gut;
}

bool CKriterienEdit::PruefeFeld(int id) {
  switch (id) {
    case IDC_SCHICHTFOLGEN:
      return OnKillfocusSchichtfolgen();
    case IDC_WA:
      return PruefeStunden(id);
    case IDC_US:
    case IDC_RR:
      return PruefeBuchstaben(id, true);
    case IDC_GS:
      return PruefeBuchstaben(id, false);
    default:
      // Ids that no checked row contains, such as the rank fields and IDC_WE, pass without a
      // check.
      return IstGeprueftesFeld(id) ? PruefeGanzzahl(id) : true;
  }
}
