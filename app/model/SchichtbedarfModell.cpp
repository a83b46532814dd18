/*
 * Adds up the hours of a weekly shift demand and derives the number of groups from them. Aktiviere
 * joins the basic data's rows with the demand remembered in m_map under the short name; the
 * result, m_zeilen, is shown through a scrolled window of text fields. Edits run the other way:
 * VerlasseFeld tidies a field, LeseZeilen copies the visible fields into rows and map, Summen
 * totals them and WendeRegelAn sets the group count and refreshes the candidate columns. Fields
 * are addressed relative to m_erste, so they must be read back before it changes and refilled
 * afterwards.
 */
#include "SchichtbedarfModell.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "GrunddatenModell.h"
#include "Numbers.h"
#include "StringIds.h"
#include "StringTable.h"

namespace {

// The night wraps past midnight, so GetNachtstunden adds two overlaps: a shift from 22:00 to 6:00
// with a 30 minute pause gets 0 + 7.5 hours.
CZeitWerte Standardzeiten() {
  CZeitWerte z;
  z.nachtBeginn = CZeitWerte::Uhrzeit(22, 0);
  z.nachtEnde = CZeitWerte::Uhrzeit(6, 0);
  z.wochenendeBeginnTag = 1;
  z.wochenendeBeginn = CZeitWerte::Uhrzeit(0, 0);
  z.wochenendeEndeTag = 3;
  z.wochenendeEnde = CZeitWerte::Uhrzeit(0, 0);
  return z;
}

std::string AnteilText(double stunden, double gesamt) {
  return FormatC("%.2f (%.2f %%)", stunden, stunden / gesamt * 100.0);
}

}  // namespace

CSchichtbedarfModell::CSchichtbedarfModell(const CGrunddatenModell& grunddaten)
    : m_grunddaten(grunddaten), m_zeiten(Standardzeiten()) {
  try {
    m_parameter = CLaufzeitParameter::Lese();
  } catch (const std::exception&) {
    m_parameter = CLaufzeitParameter{};  // no profile: the defaults
  }
}

CSchichtbedarfModell::~CSchichtbedarfModell() {
  if (!m_parameter.geaendert) return;
  // An exception leaving a destructor would end the program, so a failed write is dropped here.
  try {
    m_parameter.Schreibe();
  } catch (const std::exception&) {
    // No profile to write to.
  }
  m_parameter.geaendert = false;
}

// Replaces an entry of the same short name together with its demand. The rows on display take it
// up at the next Aktiviere.
bool CSchichtbedarfModell::AddSchichttyp(const CSchichttyp& typ) {
  CSchichtBedarf bedarf(typ);
  bedarf.Berechne(m_zeiten);
  m_map[typ.GetKurzbezeichnung()] = bedarf;
  return true;
}

// Scrolls the candidates so that the chosen count is in view: n = 10 gives offset 7 and button 2,
// n = 2 gives offset 0 and button 1, and n = 0 gives button -1, no choice. m_kandidatMax grows
// with the offset so that the scroll range still reaches it.
void CSchichtbedarfModell::SetGruppenzahl(int n) {
  m_wochen = std::max(n, 0);
  m_versatz = std::max(m_wochen - 3, 0);
  m_radio = m_wochen - m_versatz - 1;
  m_kandidatMax = std::max(m_kandidatMax, m_versatz + 4);
  ZeigeKandidaten();
}

// The demand is zeroed first, so an unknown short name yields zeros along with false.
bool CSchichtbedarfModell::GetBedarf(std::string_view kurz, std::array<std::int32_t, kTageProWoche>& bedarf) const {
  bedarf.fill(0);
  for (const CSchichtBedarf& zeile : m_zeilen) {
    if (zeile.GetKurzbezeichnung() != kurz) continue;
    for (int d = 0; d < kTageProWoche; ++d) bedarf[static_cast<std::size_t>(d)] = zeile.GetBedarf(d);
    return true;
  }
  return false;
}

int CSchichtbedarfModell::GetZeilenScrollMax() const {
  return std::max(static_cast<int>(m_zeilen.size()) - kSichtbar, 0);
}

int CSchichtbedarfModell::GetKandidatenScrollMax() const { return std::max(m_kandidatMax - 4, 0); }

// Hands the message over once; a second call gets an empty text.
std::string CSchichtbedarfModell::NimmMeldung() { return std::exchange(m_meldung, {}); }

std::optional<CFeldPos> CSchichtbedarfModell::NimmFokusWunsch() { return m_fokus.NimmWunsch(); }

void CSchichtbedarfModell::Initialisiere() {
  m_stundenFeld = FormatC("%.2f", m_parameter.stunden);
  m_faktorFeld = FormatC("%.2f", m_parameter.faktor);
}

void CSchichtbedarfModell::Aktiviere() {
  m_zeilen.clear();
  // A remembered field position belongs to the rows just discarded.
  m_fokus.Vergiss();
  for (int i = 0; i < m_grunddaten.GetAnzahlZeilen(); ++i) {
    CSchichtZeit zeit;
    m_grunddaten.GetZeile(i, zeit);
    const std::string kurz = zeit.GetKurzbezeichnung();
    auto it = m_map.find(kurz);
    if (it == m_map.end()) {
      CSchichtBedarf neu{CSchichttyp(zeit)};
      neu.Berechne(m_zeiten);
      it = m_map.emplace(kurz, neu).first;
    } else {
      // Assigning through the base class replaces times and names only; the demand entered earlier
      // stays. The derived hours are then out of date, hence the Berechne that follows.
      static_cast<CSchichtZeit&>(it->second) = zeit;
      it->second.Berechne(m_zeiten);
    }
    m_zeilen.push_back(it->second);
  }
  m_erste = std::clamp(m_grunddaten.GetErsteZeile(), 0, GetZeilenScrollMax());
  // Must come before Summen, which reads the fields back: text left from the previous rows would
  // otherwise overwrite the demand just loaded.
  ZeigeZeilen();
  m_kandidatMax = std::max(m_kandidatMax, 6 * m_wochen);
  Summen();
}

void CSchichtbedarfModell::ZeigeZeilen() {
  for (int i = 0; i < kSichtbar; ++i) {
    CZeilenFelder& f = m_felder[static_cast<std::size_t>(i)];
    const int index = m_erste + i;
    f.aktiv = index < static_cast<int>(m_zeilen.size());
    if (f.aktiv) {
      const CSchichtBedarf& zeile = m_zeilen[static_cast<std::size_t>(index)];
      f.titel = zeile.GetBeschreibung() + " (" + zeile.GetKurzbezeichnung() + ")";
      for (int d = 0; d < kTageProWoche; ++d) f.bedarf[static_cast<std::size_t>(d)] = FormatC("%d", zeile.GetBedarf(d));
    } else {
      f.titel.clear();
      for (std::string& text : f.bedarf) text.clear();
    }
  }
  ZeigeKandidaten();
}

void CSchichtbedarfModell::ZeigeKandidaten() {
  for (int k = 0; k < kKandidaten; ++k) {
    CKandidatFelder& f = m_kandidatFelder[static_cast<std::size_t>(k)];
    // The first column stands for m_versatz + 1 groups. Both places here that move the offset keep
    // it at 0 or above, so w is at least 1 and the divisions below hold.
    const int w = m_versatz + k + 1;
    f.titel = w == 1 ? LoadString(IDS_EINE_WOCHE) : FormatC(LoadString(IDS_WOCHEN).c_str(), w);
    f.werte[kGesamt] = FormatC("%6.2f h", m_gesamt / w);
    f.werte[kNacht] = FormatC("%6.2f h", m_nacht / w);
    f.werte[kWochenende] = FormatC("%6.2f h", m_wochenende / w);
    f.werte[kSonntag] = FormatC("%6.2f h", m_sonntag / w);
    f.werte[kFaktor] = FormatC("%6.2f", static_cast<double>(m_schichten) / w);
  }
}

// The row must exist; callers check the index first. A number above kMaxBedarf leaves the stored
// demand in force, a negative one counts as 0.
int CSchichtbedarfModell::LeseBedarf(int zeile, int tag) {
  const int index = m_erste + zeile;
  const int gespeichert = m_zeilen[static_cast<std::size_t>(index)].GetBedarf(tag);
  const int wert = ParseLeadingInt(m_felder[static_cast<std::size_t>(zeile)].bedarf[static_cast<std::size_t>(tag)]);
  if (wert > kMaxBedarf) return gespeichert;  // refused
  return std::max(wert, 0);
}

void CSchichtbedarfModell::LeseZeilen() {
  for (int i = 0; i < kSichtbar; ++i) {
    const int index = m_erste + i;
    if (index >= static_cast<int>(m_zeilen.size())) break;
    CSchichtBedarf& zeile = m_zeilen[static_cast<std::size_t>(index)];
    for (int d = 0; d < kTageProWoche; ++d) zeile.SetBedarf(d, LeseBedarf(i, d));
    // The map copy is what carries the demand over to the next Aktiviere, which rebuilds m_zeilen.
    m_map[zeile.GetKurzbezeichnung()] = zeile;
  }
}

void CSchichtbedarfModell::Summen() {
  LeseZeilen();
  m_schichten = 0;
  m_gesamt = m_nacht = m_wochenende = m_sonntag = 0;
  std::array<int, kTageProWoche> tage{};
  for (const CSchichtBedarf& zeile : m_zeilen) {
    int woche = 0;
    for (int d = 0; d < kTageProWoche; ++d) {
      const int n = zeile.GetBedarf(d);
      m_schichten += n;
      tage[static_cast<std::size_t>(d)] += n;
      woche += n;
      // Weekend and Sunday hours depend on the weekday the shift begins, so they are weighted day
      // by day. Duration and night hours are the same on each day and are multiplied by the week's
      // sum below: 5 shifts of 8 hours give 40.
      m_wochenende += n * zeile.GetWochenendWert(d);
      m_sonntag += n * zeile.GetSonntagWert(d);
    }
    m_gesamt += woche * zeile.GetDauerWert();
    m_nacht += woche * zeile.GetNachtWert();
  }
  if (m_gesamt > 0) {
    m_anteile = {AnteilText(m_nacht, m_gesamt), AnteilText(m_wochenende, m_gesamt), AnteilText(m_sonntag, m_gesamt)};
  } else {
    for (std::string& text : m_anteile) text.clear();
  }
  // The largest number of shifts on one weekday, the lower bound for the group count in
  // WendeRegelAn.
  m_groessterTag = *std::max_element(tage.begin(), tage.end());
  WendeRegelAn();
}

// Modus 1 divides the total hours by the hours per group, modus 2 the shifts by the factor;
// otherwise the present count is the starting point.
void CSchichtbedarfModell::WendeRegelAn() {
  int n = m_wochen;
  if (m_parameter.modus == 1) {
    // The addend rounds up but leaves whole results alone: 400 / 38.5 = 10.39 becomes 11, while 80
    // / 40 stays 2.
    n = static_cast<int>(m_gesamt / m_parameter.stunden + 0.999999);
  } else if (m_parameter.modus == 2) {
    n = static_cast<int>(m_schichten / m_parameter.faktor + 0.999999);
  }
  n = std::max(n, m_groessterTag);
  // With an unchanged count only the figures are refreshed, so a candidate window the user has
  // scrolled stays where it is.
  if (n == m_wochen) {
    ZeigeKandidaten();
  } else {
    SetGruppenzahl(n);
  }
}

void CSchichtbedarfModell::BetreteFeld(int zeile, int tag) {
  if (zeile < 0 || zeile >= kSichtbar || tag < 0 || tag >= kTageProWoche) return;
  m_fokus.Betrete(CFeldPos{zeile, tag});
}

void CSchichtbedarfModell::VerlasseFeld(int zeile, int tag) {
  if (zeile < 0 || zeile >= kSichtbar || tag < 0 || tag >= kTageProWoche) return;
  m_fokus.Verlasse(CFeldPos{zeile, tag});
  const int index = m_erste + zeile;
  if (index >= static_cast<int>(m_zeilen.size())) return;
  std::string& text = m_felder[static_cast<std::size_t>(zeile)].bedarf[static_cast<std::size_t>(tag)];
  // Checked before the text is rewritten below, because LeseBedarf puts the stored demand in place
  // of a refused number. The message and the focus request are what remain of the refusal.
  if (ParseLeadingInt(text) > kMaxBedarf) {
    m_meldung = FormatC(
        "Der Bedarf eines Tages darf h\xF6"
        "chstens %d betragen.",
        kMaxBedarf);
    m_fokus.Wuensche(CFeldPos{zeile, tag});
  }
  text = FormatC("%d", LeseBedarf(zeile, tag));
  Summen();
}

void CSchichtbedarfModell::UebernimmFokusfeld() {
  m_fokus.Uebernimm([this](CFeldPos pos) { VerlasseFeld(pos.zeile, pos.feld); });
}

// The focused field is taken over first, since that can raise the message fetched here. A pending
// message means the page must not be left.
bool CSchichtbedarfModell::Verlasse(std::string& meldung) {
  UebernimmFokusfeld();
  LeseZeilen();
  meldung = NimmMeldung();
  return meldung.empty();
}

bool CSchichtbedarfModell::ScrolleZeilen(CScrollSchritt schritt, int daumen) {
  // Both calls need the old m_erste: after the move the same fields would belong to other rows.
  UebernimmFokusfeld();
  LeseZeilen();
  const int ziel =
      std::clamp(ScrollZiel(schritt, m_erste, static_cast<int>(m_zeilen.size()), daumen), 0, GetZeilenScrollMax());
  if (ziel == m_erste) return false;
  m_erste = ziel;
  ZeigeZeilen();
  return true;
}

// Moves the view only; the group count stays. With 10 groups and offset 12 the button would be -3,
// so it becomes -1, none selected.
bool CSchichtbedarfModell::ScrolleKandidaten(CScrollSchritt schritt, int daumen) {
  const int ziel = std::clamp(ScrollZiel(schritt, m_versatz, m_kandidatMax, daumen), 0, GetKandidatenScrollMax());
  if (ziel == m_versatz) return false;
  m_versatz = ziel;
  m_radio = m_wochen - m_versatz - 1;
  if (m_radio < 0 || m_radio >= kKandidaten) m_radio = -1;
  ZeigeKandidaten();
  return true;
}

void CSchichtbedarfModell::WaehleKandidat(int k) {
  if (k < 0 || k >= kKandidaten) return;
  // A choice by hand switches the rule off, or the next Summen would compute the count anew. The
  // busiest day still limits it: offset 7 and k = 0 ask for 8 groups, but 9 shifts on one day make
  // it 9.
  m_parameter.modus = 0;
  SetGruppenzahl(std::max(m_versatz + k + 1, m_groessterTag));
}

void CSchichtbedarfModell::SetModus(int modus) {
  if (modus < 0 || modus > 2) return;
  m_parameter.modus = modus;
  // Modus 0 keeps the count reached so far.
  if (modus != 0) WendeRegelAn();
}

void CSchichtbedarfModell::VerlasseStunden() {
  UebernimmRegelwert(m_stundenFeld, m_parameter.stunden, CLaufzeitParameter::kMinStunden,
                     CLaufzeitParameter::kMaxStunden, 1);
}

void CSchichtbedarfModell::VerlasseFaktor() {
  UebernimmRegelwert(m_faktorFeld, m_parameter.faktor, CLaufzeitParameter::kMinFaktor, CLaufzeitParameter::kMaxFaktor,
                     2);
}

// Leaving a rule's field also selects that rule. The field is rewritten to show the clamped value,
// and geaendert makes the destructor save the parameters.
void CSchichtbedarfModell::UebernimmRegelwert(std::string& feld, double& wert, double min, double max, int modus) {
  wert = std::clamp(ParseLeadingDouble(feld), min, max);
  feld = FormatC("%.2f", wert);
  m_parameter.modus = modus;
  m_parameter.geaendert = true;
  WendeRegelAn();
}
