/*
 * Keeps the plan weeks in m_wochen and shows a scrolled window of them in m_felder, next to a list
 * of shifts with the number of cells still open per weekday. Aktiviere builds that list and must
 * run before cells are checked against it. Leaving a cell normalises its text, stores the visible
 * cells, then checks the code and its count; a refusal empties the cell and leaves a message and a
 * focus request to be fetched. Scrolling and leaving the page first settle the focused cell in the
 * same way.
 */
#include "VorbelegungsplanModell.h"

#include <algorithm>
#include <utility>

#include "GrunddatenModell.h"
#include "Numbers.h"
#include "SchichtbedarfModell.h"
#include "StringIds.h"
#include "StringTable.h"

// Both models are held by reference and must outlive this object.
CVorbelegungsplanModell::CVorbelegungsplanModell(const CGrunddatenModell& grunddaten,
                                                 const CSchichtbedarfModell& bedarf)
    : m_grunddaten(grunddaten), m_bedarf(bedarf) {}

int CVorbelegungsplanModell::GetGruppenzahl() const { return m_bedarf.GetGruppenzahl(); }

// With 8 groups and 5 visible rows the last first row is 3; with 5 groups or fewer nothing
// scrolls.
int CVorbelegungsplanModell::GetWochenScrollMax() const { return std::max(GetGruppenzahl() - kSichtbar, 0); }

int CVorbelegungsplanModell::GetListenScrollMax() const {
  return std::max(static_cast<int>(m_liste.size()) - kSichtbarListe, 0);
}

// Fetching empties the message, so each refusal is reported once.
std::string CVorbelegungsplanModell::NimmMeldung() { return std::exchange(m_meldung, {}); }

std::optional<CFeldPos> CVorbelegungsplanModell::NimmFokusWunsch() { return m_fokus.NimmWunsch(); }

std::string CVorbelegungsplanModell::NormiereZelle(const std::string& text) {
  const std::size_t anfang = text.find_first_not_of(' ');
  if (anfang == std::string::npos) return {};
  const std::size_t ende = text.find_last_not_of(' ');
  // The blank is added before the cut to two characters, because resize alone would fill a
  // one-letter code with a null character. "nab" becomes "NA".
  std::string kurz = text.substr(anfang, ende - anfang + 1) + ' ';
  kurz.resize(2);
  for (char& c : kurz)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return kurz;
}

// Rebuilds the list from the current basic data and demand, so it has to run again after either
// has changed. The week rows already entered stay.
void CVorbelegungsplanModell::Aktiviere() {
  const int w = GetGruppenzahl();
  std::array<std::int32_t, kTageProWoche> frei;
  // Each weekday starts with one cell per group; the demand of every shift type is then taken off.
  // With 5 groups and Monday demands of 2 and 1, two Monday cells remain for the free day.
  frei.fill(w);
  m_liste.clear();
  m_fokus.Vergiss();
  for (int i = 0; i < m_grunddaten.GetAnzahlZeilen(); ++i) {
    CVerfuegbareSchicht eintrag;
    eintrag.kurz = m_grunddaten.GetKurzbezeichnung(i);
    eintrag.beschreibung = m_grunddaten.GetBeschreibung(i);
    m_bedarf.GetBedarf(eintrag.kurz, eintrag.anzahl);
    for (int d = 0; d < kTageProWoche; ++d)
      frei[static_cast<std::size_t>(d)] -= eintrag.anzahl[static_cast<std::size_t>(d)];
    m_liste.push_back(std::move(eintrag));
  }
  // The free day comes last, since its numbers are what the shift types have left over.
  m_liste.push_back(CVerfuegbareSchicht{"* ", LoadString(IDS_FREISCHICHT), frei});
  while (static_cast<int>(m_wochen.size()) < w) m_wochen.emplace_back();
  // The group count or the list may have shrunk since the last visit, so both scroll positions are
  // brought back into range before anything is shown.
  m_ersteWoche = std::clamp(m_ersteWoche, 0, GetWochenScrollMax());
  m_ersterEintrag = std::clamp(m_ersterEintrag, 0, GetListenScrollMax());
  ZeigeZellen();
  ZeigeAnzahlen();
}

// Overwrites the field texts from m_wochen. Text not yet stored by SpeichereZellen is lost here.
void CVorbelegungsplanModell::ZeigeZellen() {
  const int w = GetGruppenzahl();
  for (int i = 0; i < kSichtbar; ++i) {
    CZeilenFelder& f = m_felder[static_cast<std::size_t>(i)];
    const int woche = m_ersteWoche + i;
    f.aktiv = woche < w;
    if (f.aktiv) {
      f.titel = FormatC(LoadString(IDS_VORBELEGUNG_WOCHE).c_str(), woche + 1);
      for (int d = 0; d < kTageProWoche; ++d)
        f.zellen[static_cast<std::size_t>(d)] = m_wochen[static_cast<std::size_t>(woche)].GetSchicht(d);
    } else {
      f.titel.clear();
      for (std::string& text : f.zellen) text.clear();
    }
  }
}

// The counterpart of ZeigeZellen: it relies on m_ersteWoche still being the value with which the
// fields were filled.
void CVorbelegungsplanModell::SpeichereZellen() {
  const int w = GetGruppenzahl();
  for (int i = 0; i < kSichtbar; ++i) {
    const int woche = m_ersteWoche + i;
    // Rows beyond the last group are inactive and must not create weeks.
    if (woche >= w) break;
    while (static_cast<int>(m_wochen.size()) <= woche) m_wochen.emplace_back();
    for (int d = 0; d < kTageProWoche; ++d) {
      const std::string& text = m_felder[static_cast<std::size_t>(i)].zellen[static_cast<std::size_t>(d)];
      // An open cell is an empty text in the field but two blanks in the week row.
      m_wochen[static_cast<std::size_t>(woche)].SetSchicht(d, text.empty() ? std::string("  ") : text);
    }
  }
}

// Counts stored weeks, not field texts, so a cell just edited counts only after SpeichereZellen.
int CVorbelegungsplanModell::ZaehleZuweisungen(const std::string& kurz, int d) const {
  const int w = std::min(GetGruppenzahl(), static_cast<int>(m_wochen.size()));
  int anzahl = 0;
  for (int woche = 0; woche < w; ++woche)
    if (m_wochen[static_cast<std::size_t>(woche)].GetSchicht(d) == kurz) ++anzahl;
  return anzahl;
}

// Shows what is still open: the admitted number less the cells already holding the code, over all
// weeks and not just the visible ones.
void CVorbelegungsplanModell::ZeigeAnzahlen() {
  for (int k = 0; k < kSichtbarListe; ++k) {
    CListenFelder& f = m_listenFelder[static_cast<std::size_t>(k)];
    const int e = m_ersterEintrag + k;
    if (e < static_cast<int>(m_liste.size())) {
      const CVerfuegbareSchicht& eintrag = m_liste[static_cast<std::size_t>(e)];
      f.titel = eintrag.beschreibung + " (" + eintrag.kurz + ")";
      for (int d = 0; d < kTageProWoche; ++d)
        f.anzahl[static_cast<std::size_t>(d)] =
            FormatC("%d", eintrag.anzahl[static_cast<std::size_t>(d)] - ZaehleZuweisungen(eintrag.kurz, d));
    } else {
      f.titel.clear();
      for (std::string& text : f.anzahl) text.clear();
    }
  }
}

void CVorbelegungsplanModell::BetreteFeld(int zeile, int tag) {
  if (zeile < 0 || zeile >= kSichtbar || tag < 0 || tag >= kTageProWoche) return;
  m_fokus.Betrete(CFeldPos{zeile, tag});
}

// The emptied cell is stored at once, so that the refused code no longer counts when VerlasseFeld
// refreshes the numbers.
void CVorbelegungsplanModell::Lehne(int zeile, int tag, int meldung) {
  m_meldung = LoadString(meldung);
  m_felder[static_cast<std::size_t>(zeile)].zellen[static_cast<std::size_t>(tag)].clear();
  SpeichereZellen();
  m_fokus.Wuensche(CFeldPos{zeile, tag});
}

void CVorbelegungsplanModell::VerlasseFeld(int zeile, int tag) {
  if (zeile < 0 || zeile >= kSichtbar || tag < 0 || tag >= kTageProWoche) return;
  m_fokus.Verlasse(CFeldPos{zeile, tag});
  if (m_ersteWoche + zeile >= GetGruppenzahl()) return;
  std::string& text = m_felder[static_cast<std::size_t>(zeile)].zellen[static_cast<std::size_t>(tag)];
  const std::string kurz = NormiereZelle(text);
  text = kurz;
  // Stored before the check, because ZaehleZuweisungen has to include this cell.
  SpeichereZellen();
  if (!kurz.empty()) {
    // Exactly one of the entries: no piece of two neighbouring codes.
    const auto eintrag =
        std::find_if(m_liste.begin(), m_liste.end(), [&kurz](const CVerfuegbareSchicht& e) { return e.kurz == kurz; });
    // The cell itself is already counted, hence "greater than": with 2 admitted, the second
    // assignment passes and the third is refused.
    if (eintrag == m_liste.end()) {
      Lehne(zeile, tag, IDS_SCHICHTTYP_NICHT_DEFINIERT);
    } else if (ZaehleZuweisungen(kurz, tag) > eintrag->anzahl[static_cast<std::size_t>(tag)]) {
      Lehne(zeile, tag, IDS_UEBERBELEGUNG);
    }
  }
  // Runs after a refusal too, and for an emptied cell, whose old code becomes available again.
  ZeigeAnzahlen();
}

// Gives the cell that still has the focus the same check as one left normally; the position comes
// from m_fokus.
void CVorbelegungsplanModell::UebernimmFokusfeld() {
  m_fokus.Uebernimm([this](CFeldPos pos) { VerlasseFeld(pos.zeile, pos.feld); });
}

bool CVorbelegungsplanModell::Verlasse(std::string& meldung) {
  UebernimmFokusfeld();
  SpeichereZellen();
  meldung = NimmMeldung();
  return meldung.empty();
}

bool CVorbelegungsplanModell::ScrolleWochen(CScrollSchritt schritt) {
  // Settling and storing must come before m_ersteWoche changes; afterwards the old texts would
  // land in the wrong weeks.
  UebernimmFokusfeld();
  SpeichereZellen();
  // Dragging the thumb moves nothing.
  const int ziel =
      std::clamp(ScrollZiel(schritt, m_ersteWoche, GetGruppenzahl(), m_ersteWoche), 0, GetWochenScrollMax());
  if (ziel == m_ersteWoche) return false;
  m_ersteWoche = ziel;
  ZeigeZellen();
  return true;
}

// Nothing is stored first, because the list fields are output only.
bool CVorbelegungsplanModell::ScrolleListe(CScrollSchritt schritt) {
  const int ziel = std::clamp(ScrollZiel(schritt, m_ersterEintrag, static_cast<int>(m_liste.size()), m_ersterEintrag),
                              0, GetListenScrollMax());
  if (ziel == m_ersterEintrag) return false;
  m_ersterEintrag = ziel;
  ZeigeAnzahlen();
  return true;
}
