/*
 * Prepares the choices for exchanging one plan cell and turns the final choice into a
 * CSchichttausch. Oeffne copies the plan and fills the list of new values, WaehleNeuenWert
 * searches that copy for weeks holding the chosen code, and ErzeugeTausch combines both
 * selections. The calls belong in this order, since each uses what the one before stored. Later
 * changes to the document do not reach the copy until Oeffne runs again.
 */
#include "SchichttypAuswahl.h"

#include <algorithm>

#include "Bewertungsliste.h"
#include "KelvaranDaten.h"
#include "Numbers.h"
#include "StringIds.h"
#include "StringTable.h"

namespace {

// The blank belongs to the code: cells are compared as whole strings, so "*" alone would match no
// free day stored as "* ".
constexpr char kFreischicht[] = "* ";

// Windows-1252 letters folded to lower case: ASCII, the Latin-1 range and
// the three pairs of 0x8A/0x9A, 0x8C/0x9C, 0x8E/0x9E.
unsigned char Klein(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  // 0xC4 becomes 0xE4, for instance. 0xD7 is the multiplication sign, not a letter, and must stay
  // as it is.
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<unsigned char>(c + 32);
  if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<unsigned char>(c + 16);
  return c;
}

std::string EintragsText(const std::string& beschreibung, const std::string& code) {
  return FormatC("%s (%s)", beschreibung.c_str(), code.c_str());
}

}  // namespace

bool CSchichttypAuswahl::TextVor(const std::string& a, const std::string& b) {
  // The cast to unsigned char puts umlauts after "z" (0xE4 against 0x7A); as signed characters
  // they would be negative and sort first.
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return Klein(static_cast<unsigned char>(x)) < Klein(static_cast<unsigned char>(y));
  });
}

bool CSchichttypAuswahl::Oeffne(const CKelvaranDaten& daten, int plan, int tag, int woche) {
  *this = CSchichttypAuswahl();
  m_plan = plan;
  m_tag = tag;
  m_woche = woche;
  m_tagText = CBewertungsliste::Wochentag(tag);
  m_wochenText = CBewertungsliste::Nummer(woche);
  m_planText = CBewertungsliste::Nummer(plan);
  m_kopie = CBewertungsliste::Plan(daten, plan);
  m_alterCode = m_kopie.GetWoche(woche).GetSchicht(tag);

  CSchichttyp alt;
  // The plan, day and week texts and the old code are already set at this point; only the old
  // value and the lists are still empty.
  if (!daten.FindeSchichttyp(m_alterCode, alt)) return false;
  m_alterWert = EintragsText(alt.GetBeschreibung(), m_alterCode);

  for (const CSchichttyp& typ : daten.GetSchichttypen()) {
    const std::string code = typ.GetKurzbezeichnung();
    if (code != m_alterCode) m_neueWerte.push_back({EintragsText(typ.GetBeschreibung(), code), code});
  }
  m_neueWerte.push_back({LoadString(IDS_FREISCHICHT_EINTRAG), kFreischicht});
  // Stable, so entries whose texts differ only in case keep the order in which they were added.
  std::stable_sort(m_neueWerte.begin(), m_neueWerte.end(),
                   [](const Eintrag& a, const Eintrag& b) { return TextVor(a.text, b.text); });
  return true;
}

bool CSchichttypAuswahl::WaehleNeuenWert(int i) {
  // Cleared before the index check, so a failed choice leaves no weeks from the previous one.
  m_ausgleichswochen.clear();
  if (i < 0 || static_cast<std::size_t>(i) >= m_neueWerte.size()) {
    m_neuerCode.clear();
    return false;
  }
  m_neuerCode = m_neueWerte[static_cast<std::size_t>(i)].code;
  for (int w = 0; w < m_kopie.GetAnzahlWochen(); ++w) {
    if (m_kopie.GetWoche(w).GetSchicht(m_tag) == m_neuerCode) m_ausgleichswochen.push_back(w);
  }
  std::stable_sort(m_ausgleichswochen.begin(), m_ausgleichswochen.end(),
                   [](int a, int b) { return TextVor(CBewertungsliste::Nummer(a), CBewertungsliste::Nummer(b)); });
  return !m_ausgleichswochen.empty();
}

std::vector<std::string> CSchichttypAuswahl::GetAusgleichsTexte() const {
  std::vector<std::string> texte;
  texte.reserve(m_ausgleichswochen.size());
  for (int w : m_ausgleichswochen) texte.push_back(CBewertungsliste::Nummer(w));
  return texte;
}

CSchichttausch CSchichttypAuswahl::ErzeugeTausch(int ausgleich) const {
  CSchichttausch tausch;
  tausch.plan = m_plan;
  tausch.woche = m_woche;
  tausch.tag = m_tag;
  tausch.neuerCode = m_neuerCode;
  // Otherwise ausgleichswoche keeps its default -1, which CSchichttausch::Anwenden refuses.
  if (ausgleich >= 0 && static_cast<std::size_t>(ausgleich) < m_ausgleichswochen.size())
    tausch.ausgleichswoche = m_ausgleichswochen[static_cast<std::size_t>(ausgleich)];
  return tausch;
}
