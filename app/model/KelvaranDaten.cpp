/*
 * Keeps the parts of a planning document consistent while plans, criteria and the year plan
 * change. The averages in m_mittelwerte are derived from plan 0 alone, so the methods that add,
 * replace, move or drop plans end in BerechneMittelwerte when plan 0 may be another one, and the
 * gross weekly time builds on that result. Ratings and marks inside the plans depend on the
 * criteria, so new criteria are compared with the old ones before they take over. Questions go
 * through Prompt(), and a No leaves the data as they were.
 */
#include "KelvaranDaten.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "Numbers.h"
#include "PromptService.h"
#include "StringIds.h"
#include "StringTable.h"

namespace {

// The whole title as a finite number in the C locale.
bool AlsZahl(const std::string& text, double& wert) {
  if (text.empty()) return false;
  const char* ende = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), ende, wert, std::chars_format::general);
  // A partly numeric title such as "12a" stops before the end and is no number. from_chars also
  // accepts "inf" and "nan"; isfinite drops them, as a NaN would compare false with everything.
  return ec == std::errc() && ptr == ende && std::isfinite(wert);
}

// Dividing by 60.0 keeps the fraction: 0 hours and 30 minutes give 0.5.
double PausenStunden(const CSchichttyp& typ) { return typ.GetPause().m_stunden + typ.GetPause().m_minuten / 60.0; }

// "%.2f (code)" of each shift type's duration, with its pause when brutto.
std::vector<std::string> Schichtlaengen(const std::vector<CSchichttyp>& typen, bool brutto) {
  std::vector<std::string> texte;
  for (const CSchichttyp& typ : typen) {
    const double dauer = brutto ? typ.GetDauer() + PausenStunden(typ) : typ.GetDauer();
    texte.push_back(FormatC("%.2f (%s)", dauer, typ.GetKurzbezeichnung().c_str()));
  }
  return texte;
}

// What the marks of group k say: the k-th used criterion with its
// parameter. The rank weighs a violation but does not make one.
std::vector<std::string> Markengruppen(const CKriterien& kriterien) {
  std::vector<std::string> gruppen;
  for (int i = 0; i < CKriterien::kAnzahl; ++i) {
    const CKriterium* k = kriterien.GetKriterium(i);
    // Leaving the rank out makes a change from rank 1 to 2 compare equal. Taking ln into use
    // between vs and rr does change the list, since rr then moves from group 1 to group 2.
    if (k->GetRang() > 0) gruppen.push_back(k->GetCode() + k->GetParameter());
  }
  return gruppen;
}

}  // namespace

CKelvaranDaten::CKelvaranDaten() {
  LadeZeiten();
  m_kriterien.SetzeStandard();
}

CKelvaranDaten::~CKelvaranDaten() = default;

bool CKelvaranDaten::FindeSchichttyp(std::string_view code, CSchichttyp& typ) const {
  if (code == "* ") {
    typ.SetKurzbezeichnung("* ");
    typ.SetBeschreibung(LoadString(IDS_FREISCHICHT));
    return true;
  }
  // The leading :: is needed: inside the class the member of the same name hides the free function
  // that searches a list.
  const CSchichttyp* gefunden = ::FindeSchichttyp(m_schichttypen, code);
  if (gefunden == nullptr) return false;
  typ = *gefunden;
  return true;
}

void CKelvaranDaten::SetKriterien(const CKriterien& kriterien) {
  // Both comparisons need the old criteria and so must come before the assignment to m_kriterien.
  const bool andereBewertung = kriterien.GetKriteriumStrings() != m_kriterien.GetKriteriumStrings();
  const bool andereMarken = Markengruppen(kriterien) != Markengruppen(m_kriterien);
  m_kriterien = kriterien;
  for (CSchichtplan& plan : m_plaene) {
    if (andereBewertung) plan.SetzeOhneBewertung();
    if (!andereMarken) continue;
    for (int w = 0; w < plan.GetAnzahlWochen(); ++w) {
      // The week is a local copy, so clearing its marks has no effect on the plan until SetWoche
      // writes it back.
      CSchichtplanWoche woche = plan.GetWoche(w);
      woche.GetFehler().Loesche();
      plan.SetWoche(w, woche);
    }
  }
}

int CKelvaranDaten::GetAnzahlPlanWochen(int i) const {
  // Returning 0 instead of throwing lets callers ask for plan 0 of an empty document and treat it
  // like a plan without weeks.
  if (i < 0 || i >= GetAnzahlPlaene()) return 0;
  return m_plaene[static_cast<std::size_t>(i)].GetAnzahlWochen();
}

void CKelvaranDaten::AddPlan(const CSchichtplan& plan) {
  m_plaene.push_back(plan);
  // Only the first plan added becomes plan 0; later ones are appended behind it and leave the
  // averages valid.
  if (m_plaene.size() == 1) BerechneMittelwerte();
}

void CKelvaranDaten::SetSchichtplan(int i, const CSchichtplan& plan) {
  // at() throws std::out_of_range before anything changes; a negative i turns into a huge index
  // and is caught the same way.
  m_plaene.at(static_cast<std::size_t>(i)) = plan;
  if (i == 0) BerechneMittelwerte();
}

void CKelvaranDaten::LoeschePlaene() {
  m_plaene.clear();
  BerechneMittelwerte();
}

bool CKelvaranDaten::SeparierePlan(int i) {
  if (i < 0 || i >= GetAnzahlPlaene()) return false;
  // The wanted plan is moved to the front before resize destroys the others. Index 0 is left out
  // so that a plan is never moved onto itself.
  if (i != 0) m_plaene[0] = std::move(m_plaene[static_cast<std::size_t>(i)]);
  m_plaene.resize(1);
  BerechneMittelwerte();
  return true;
}

bool CKelvaranDaten::TitelGroesser(const std::string& a, const std::string& b) {
  double za = 0.0;
  double zb = 0.0;
  if (AlsZahl(a, za) && AlsZahl(b, zb)) return za > zb;
  if (a.size() != b.size()) return a.size() > b.size();
  // Byte order, as unsigned characters.
  return a.compare(b) > 0;
}

bool CKelvaranDaten::SortierePlaene() {
  bool bewegt = false;
  // A sorted array needs at most as many passes as it has plans; the bound
  // also ends the sort for titles that do not form an order.
  std::size_t durchgaenge = 0;
  for (bool getauscht = true; getauscht && durchgaenge < m_plaene.size(); ++durchgaenge) {
    getauscht = false;
    for (std::size_t i = 0; i + 1 < m_plaene.size(); ++i) {
      // Only a strictly greater title is swapped; swapping equal ones would set getauscht in each
      // pass and lose their order.
      if (TitelGroesser(m_plaene[i].GetTitel(), m_plaene[i + 1].GetTitel())) {
        std::swap(m_plaene[i], m_plaene[i + 1]);
        getauscht = true;
        bewegt = true;
      }
    }
  }
  if (bewegt) BerechneMittelwerte();
  return bewegt;
}

void CKelvaranDaten::BerechneMittelwerte() {
  const int n = GetAnzahlPlanWochen(0);
  // This return also guards the divisions by n below, and past it plan 0 surely exists, so front()
  // is valid.
  if (n == 0) {
    m_mittelwerte.Setze(0.0, 0.0, 0.0, 0.0, 0.0);
    return;
  }
  const CSchichtplan& plan = m_plaene.front();
  double arbeit = 0.0, nacht = 0.0, wochenende = 0.0, sonntag = 0.0, anzahl = 0.0;
  for (int w = 0; w < n; ++w) {
    const CWochenStatistik s = plan.GetWoche(w).GetStatistik();
    arbeit += s.GetArbeitsstunden();
    nacht += s.GetNachtstunden();
    wochenende += s.GetWochenendstunden();
    sonntag += s.GetSonntagsstunden();
    anzahl += s.GetAnzahl();
  }
  // Weeks of 40 and 32 working hours give 72 / 2 = 36.
  m_mittelwerte.Setze(arbeit / n, nacht / n, wochenende / n, sonntag / n, anzahl / n);
}

double CKelvaranDaten::GetBetriebszeit() const {
  double summe = 0.0;
  for (double h : m_bedarf.betriebsstunden) summe += h;
  return summe;
}

std::string CKelvaranDaten::GetBruttoWochenarbeitszeit() const {
  // Spread over the groups of plan 0, whose averages the net time is.
  const int n = GetAnzahlPlanWochen(0);
  if (n == 0) return FormatC("%.2f", 0.0);
  double pausenMinuten = 0.0;
  for (const CSchichttyp& typ : m_schichttypen) pausenMinuten += typ.GetPausenminuten();
  // Pause minutes are summed over the whole shift type list, then turned into hours per group:
  // five types with 30 minutes each and n = 5 add 150 / 60 / 5 = 0.5 hours.
  return FormatC("%.2f", m_mittelwerte.GetArbeitsstunden() + pausenMinuten / 60.0 / n);
}

std::vector<std::string> CKelvaranDaten::FuelleBruttoSchichtlaengen() const {
  return Schichtlaengen(m_schichttypen, true);
}

std::vector<std::string> CKelvaranDaten::FuelleNettoSchichtlaengen() const {
  return Schichtlaengen(m_schichttypen, false);
}

bool CKelvaranDaten::ErstelleJahresplan(int jahr, double jahresSoll, double monatsSoll, double wochenSoll) {
  if (m_jahresplan) {
    // No for the same year keeps the existing plan and still returns true; No after a change of
    // year returns false.
    if (m_jahresplan->GetJahr() == jahr) {
      if (Prompt().MessageBox("Es wurde bereits ein Jahresplan erstellt. Soll dieser erneut initialisiert werden?",
                              PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes) {
        return true;
      }
    } else if (Prompt().MessageBox("Der Zeitraum f\xFCr den Jahresplan wurde ge\xE4ndert. Der Schichtplan wird "
                                   "komplett neu erstellt. Fortsetzen?",
                                   PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes) {
      return false;
    }
  }
  std::string codes;
  int gruppen = 0;
  if (!m_plaene.empty()) {
    const CSchichtplan& plan = m_plaene.front();
    gruppen = plan.GetAnzahlWochen();
    // The week texts are joined without a separator, in week order. Without a plan, codes stays
    // empty and gruppen 0.
    for (int w = 0; w < gruppen; ++w) codes += plan.GetWoche(w).GetText();
  }
  // Built before the old one goes, so that a failure keeps it.
  std::unique_ptr<CJahresschichtplan> neu;
  try {
    // The year plan gets the address of the member vector itself. SetSchichttypen assigns into
    // that same vector, so the address outlives a change of the list.
    neu =
        std::make_unique<CJahresschichtplan>(&m_schichttypen, gruppen, jahr, jahresSoll, monatsSoll, wochenSoll, codes);
  } catch (const std::invalid_argument&) {
    Prompt().MessageBox(
        "Der Jahresschichtplan kann nicht erstellt werden, weil der Schichtplan keine Wochen enth\xE4lt.",
        PromptButtons::Ok, PromptIcon::Stop);
    return false;
  }
  m_jahresplan = std::move(neu);
  return true;
}

bool CKelvaranDaten::LoescheJahresplan() {
  if (Prompt().MessageBox("Soll der vorhandene Jahresschichtplan wirklich gel\xF6scht werden?", PromptButtons::YesNo,
                          PromptIcon::Question) != PromptAnswer::Yes) {
    return false;
  }
  // Pointers obtained earlier from GetJahresplan dangle from here on.
  m_jahresplan.reset();
  return true;
}

bool CKelvaranDaten::PruefeBerechnung() const {
  // Without plans the && skips the question, as there is nothing to recompute.
  if (!m_plaene.empty() &&
      Prompt().MessageBox(LoadString(IDS_NEU_BERECHNEN), PromptButtons::YesNo, PromptIcon::None) != PromptAnswer::Yes) {
    return false;
  }
  if (GetAnzahlKriterien() == 0) {
    Prompt().MessageBox(LoadString(IDS_KEINE_KRITERIEN), PromptButtons::Ok, PromptIcon::Stop);
    return false;
  }
  return true;
}
