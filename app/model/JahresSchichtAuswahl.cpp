/*
 * Turns a cell of the week view into a month and a day index within it, and works with that index
 * from then on. Oeffne builds the date and group lists, FuelleNeueWerte the code list, and
 * ZeigeWerte looks up the codes of the chosen day. The plan is fetched from the document for each
 * action, so its absence is noticed each time.
 */
#include "JahresSchichtAuswahl.h"

#include <algorithm>

#include "KelvaranDaten.h"
#include "Numbers.h"

namespace {

constexpr const char* kFreischicht = "* ";

}  // namespace

std::string CJahresSchichtAuswahl::GruppenName(int gruppe) { return std::string(1, static_cast<char>('A' + gruppe)); }

CJahresschichtplan* CJahresSchichtAuswahl::Plan() const { return m_daten.GetJahresplan(); }

bool CJahresSchichtAuswahl::Oeffne(int woche, int tagInWoche, int gruppe) {
  // Reset before the checks, so a refused selection leaves nothing of the previous one.
  m_gueltig = false;
  m_datumTexte.clear();
  m_gruppen.clear();
  m_neueWerte.clear();
  m_datum = m_gruppe = m_neuerWert = -1;
  m_aktuell.clear();
  m_original.clear();

  const CJahresschichtplan* plan = Plan();
  if (plan == nullptr || woche < 0 || woche >= CJahresschichtplan::kWochen || gruppe < 0 ||
      gruppe >= plan->GetAnzahlGruppen()) {
    return false;
  }
  const CJahresWoche& w = plan->GetWoche(woche);
  if (tagInWoche < 0 || tagInWoche >= w.GetAnzahlTage()) return false;
  // tagInWoche counts from the first day of the record, not from Monday: in a first week that
  // starts on a Thursday, 0 is that Thursday.
  const int tag = w.GetErsterTag() + tagInWoche;
  int monat = 0;
  while (monat < CJahresschichtplan::kMonate &&
         !(tag >= plan->GetMonat(monat).GetErsterTag() &&
           tag < plan->GetMonat(monat).GetErsterTag() + plan->GetMonat(monat).GetAnzahlTage())) {
    ++monat;
  }
  if (monat == CJahresschichtplan::kMonate) return false;

  const CJahresMonat& m = plan->GetMonat(monat);
  m_ersterTag = m.GetErsterTag();
  for (int t = 0; t < m.GetAnzahlTage(); ++t) {
    m_datumTexte.push_back(FormatC("%02d.%02d.%04d", t + 1, monat + 1, plan->GetJahr()));
  }
  for (int g = 0; g < plan->GetAnzahlGruppen(); ++g) m_gruppen.push_back(GruppenName(g));
  m_gueltig = true;
  // Day 45 of the year lies in February, which starts at day 31, so the index is 14 and the text
  // begins "15.02.".
  m_datum = tag - m_ersterTag;
  m_gruppe = gruppe;
  FuelleNeueWerte();
  return true;
}

void CJahresSchichtAuswahl::ZeigeWerte() {
  const CJahresschichtplan* plan = Plan();
  if (!m_gueltig || plan == nullptr) return;
  m_aktuell = plan->GetSchicht(m_gruppe, GetTag());
  m_original = plan->GetOriginalSchicht(m_gruppe, GetTag());
  const auto gefunden = std::find(m_neueWerte.begin(), m_neueWerte.end(), m_aktuell);
  // A current code that is not in the list gives -1, and Aendere then refuses until a value is
  // chosen.
  m_neuerWert = gefunden == m_neueWerte.end() ? -1 : static_cast<int>(gefunden - m_neueWerte.begin());
}

void CJahresSchichtAuswahl::FuelleNeueWerte() {
  if (!m_gueltig) return;
  m_neueWerte.assign(1, kFreischicht);
  for (const CSchichttyp& typ : m_daten.GetSchichttypen()) m_neueWerte.push_back(typ.GetKurzbezeichnung());
  std::stable_sort(m_neueWerte.begin(), m_neueWerte.end());
  // Positions may have shifted with the new list, so the index is looked up again.
  ZeigeWerte();
}

void CJahresSchichtAuswahl::Waehle(int datumIndex, int gruppe) {
  if (!m_gueltig) return;
  // Each index is checked by itself, so one can change while an invalid other keeps its old
  // choice.
  if (datumIndex >= 0 && datumIndex < static_cast<int>(m_datumTexte.size())) m_datum = datumIndex;
  if (gruppe >= 0 && gruppe < static_cast<int>(m_gruppen.size())) m_gruppe = gruppe;
  ZeigeWerte();
}

void CJahresSchichtAuswahl::WaehleNeuenWert(int index) {
  m_neuerWert = (index >= 0 && index < static_cast<int>(m_neueWerte.size())) ? index : -1;
}

bool CJahresSchichtAuswahl::Aendere() {
  CJahresschichtplan* plan = Plan();
  if (!m_gueltig || plan == nullptr || m_neuerWert < 0) return false;
  const int tag = GetTag();
  // The code must be set first, because Aktualisiere sums the hours that SetSchicht stores in the
  // row.
  plan->SetSchicht(tag, m_gruppe, m_neueWerte[static_cast<std::size_t>(m_neuerWert)]);
  plan->Aktualisiere(tag, m_gruppe);
  ZeigeWerte();
  return true;
}
