#include "PlanBericht.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "BerichtStil.h"
#include "CivilDate.h"
#include "KelvaranDaten.h"
#include "Numbers.h"
#include "StringTable.h"

using namespace BerichtStil;

namespace {

// Rows of a plan table below its start y.
constexpr int kPlanAbstand = 41;
constexpr int kTitelUnten = 68;
constexpr int kKopfUnten = 93;
constexpr int kZeile = 25;
constexpr int kPlanRest = 131;  // 41 + 27 + 25 + 25 (last row) + 13

// Columns of a plan table.
constexpr int kLinks = 34;
constexpr int kRechts = 760;
constexpr int kTagLinks = 131;
constexpr int kTagBreite = 32;
constexpr int kStatLinks = 355;
constexpr int kStatBreite = 81;

// Rows and columns of a month block.
constexpr int kMonatAbstand = 33;
constexpr int kMonatKopfUnten = 55;
constexpr int kTagZeile = 17;
constexpr int kDatumLinks = 118;
constexpr int kGruppeLinks = 213;
constexpr int kGruppeBreite = 61;

constexpr int kTagesZeilen = 366;

int PlanHoehe(int wochen) { return kPlanRest + kZeile * wochen; }

// The first two characters of strings 135 to 141, Monday first.
const std::array<std::string, 7>& Wochentage() {
  static const std::array<std::string, 7> tage = [] {
    std::array<std::string, 7> t;
    for (int d = 0; d < 7; ++d) t[static_cast<std::size_t>(d)] = LoadString(135 + d).substr(0, 2);
    return t;
  }();
  return tage;
}

constexpr std::array<const char*, 12> kMonatsnamen = {
    "Januar", "Februar", "M\xE4rz",     "April",   "Mai",      "Juni",
    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

std::string Zahl(double wert) { return FormatC("%.2f", wert); }

}  // namespace

int CPlanBericht::GetKopfHoehe(const CKelvaranDaten& daten) {
  // Without shift types the header still has its one line saying so.
  return std::max(daten.GetAnzahlSchichttypen(), 1) * 24 + 394;
}

CBerichtGroesse CPlanBericht::GetGroesse(const CKelvaranDaten& daten) {
  long hoehe = GetKopfHoehe(daten);
  for (int i = 0; i < daten.GetAnzahlPlaene(); ++i) hoehe += PlanHoehe(daten.GetAnzahlPlanWochen(i));
  if (daten.HatJahresplan()) hoehe += 10248;
  const int h = static_cast<int>(std::min<long>(hoehe, INT_MAX / 2));
  return {kBreite, h, kBreite, h / 20};
}

void CPlanBericht::SetDruckbereich(int ersterPlan, int letzterPlan, int ersterMonat, int letzterMonat) {
  m_nErsterPlan = ersterPlan;
  m_nLetzterPlan = letzterPlan;
  m_nErsterMonat = ersterMonat;
  m_nLetzterMonat = letzterMonat;
}

void CPlanBericht::MissZellen(const CReportSurface& flaeche, CBerichtGeometrie& g) {
  const CDevicePoint o = flaeche.ToDevice(0, 0);
  const auto breite = [&](int x, int y) { return std::abs(flaeche.ToDevice(x, y).x - o.x); };
  const auto hoehe = [&](int x, int y) { return std::abs(flaeche.ToDevice(x, y).y - o.y); };
  g.x34 = flaeche.ToDevice(34, 41).x;
  g.hoehe41 = hoehe(34, 41);
  g.breite97 = breite(97, 27);
  g.hoehe27 = hoehe(97, 27);
  g.breite32 = breite(32, 25);
  g.hoehe25 = hoehe(32, 25);
  g.breite81 = breite(81, 25);
  g.breite179 = breite(179, 17);
  g.hoehe17 = hoehe(179, 17);
  g.breite61 = breite(61, 17);
}

void CPlanBericht::ZeichneDokument(CReportSurface& flaeche, const CKelvaranDaten& daten) {
  // A printed page must not move the positions the screen's hit test uses.
  CBerichtGeometrie druck;
  m_pDruckZiel = flaeche.IsPrinting() ? &druck : nullptr;
  CBerichtGeometrie& ziel = Ziel();

  MissZellen(flaeche, ziel);
  const int n = daten.GetAnzahlPlaene();
  ziel.planOben.assign(static_cast<std::size_t>(n), CBerichtGeometrie::kNichtGezeichnet);
  ziel.jahresWocheOben.assign(54, CBerichtGeometrie::kNichtGezeichnet);

  const bool drucken = flaeche.IsPrinting();
  int ersterPlan = 0, letzterPlan = n - 1, ersterMonat = 0, letzterMonat = 11;
  if (drucken) {
    ersterPlan = std::max(m_nErsterPlan, 0);
    letzterPlan = m_nLetzterPlan < 0 ? -1 : std::min(m_nLetzterPlan, n - 1);
    ersterMonat = std::max(m_nErsterMonat, 0);
    letzterMonat = m_nErsterMonat < 0 ? -1 : std::min(m_nLetzterMonat, 11);
  }

  int y = 0;
  const bool kopfSeite = drucken && m_nErsterPlan < 0 && m_nErsterMonat < 0;
  if (!drucken || kopfSeite) {
    y = ZeichneSchichttypen(flaeche, daten, y);
    y = ZeichneKriterien(flaeche, daten, y);
  }

  if (ersterPlan <= letzterPlan) {
    for (int i = ersterPlan; i <= letzterPlan; ++i) {
      ziel.planOben[static_cast<std::size_t>(i)] = flaeche.ToDevice(0, y).y;
      y = ZeichnePlan(flaeche, daten, i, y);
    }
  } else if (!kopfSeite && letzterMonat < 0) {
    // A printed plan page without plans (on screen the months run to 11).
    flaeche.Text(34, y - 34, LoadString(228));
  }

  if (daten.HatJahresplan() && daten.GetJahresplan() != nullptr)
    for (int m = ersterMonat; m <= letzterMonat; ++m) y = ZeichneMonat(flaeche, daten, m, y);
  m_pDruckZiel = nullptr;
}

int CPlanBericht::ZeichneSchichttypen(CReportSurface& flaeche, const CKelvaranDaten& daten, int y) const {
  flaeche.SetTextColour(kBlau);
  y -= 34;
  flaeche.Text(34, y, LoadString(239));
  if (daten.GetAnzahlSchichttypen() == 0) {
    y -= 24;
    flaeche.Text(48, y, LoadString(240));
  } else {
    const std::string& format = LoadString(241);
    for (const CSchichttyp& typ : daten.GetSchichttypen()) {
      y -= 24;
      flaeche.Text(48, y,
                   FormatC(format.c_str(), typ.GetBeschreibung().c_str(), typ.GetKurzbezeichnung().c_str(),
                           typ.GetBeginnText().c_str(), typ.GetEndeText().c_str(), typ.GetPauseText().c_str()));
    }
  }
  return y - 24;
}

int CPlanBericht::ZeichneKriterien(CReportSurface& flaeche, const CKelvaranDaten& daten, int y) const {
  flaeche.SetTextColour(kBlau);
  y -= 24;
  flaeche.Text(34, y, LoadString(242));
  const CKriterien& kriterien = daten.GetKriterien();
  for (int rang = 1; rang <= 12; ++rang) {
    for (int i = 0; i < CKriterien::kAnzahl; ++i) {
      const CKriterium* k = kriterien.GetKriterium(i);
      if (k == nullptr || k->GetRang() != rang) continue;
      y -= 24;
      flaeche.Text(48, y, kriterien.GetBeschreibung(i));
    }
  }
  return y - 24;
}

int CPlanBericht::ZeichnePlan(CReportSurface& flaeche, const CKelvaranDaten& daten, int i, int y) const {
  const int wochen = daten.GetAnzahlPlanWochen(i);
  const int unten = y - PlanHoehe(wochen) + 13;  // bottom edge of the table
  const int weiter = y - PlanHoehe(wochen);
  if (i < 0 || i >= daten.GetAnzahlPlaene() || !flaeche.IsVisible(y, weiter)) return weiter;

  const bool drucken = flaeche.IsPrinting();
  const CSchichtplan plan = daten.GetSchichtplan(i);
  CReportToolsKeeper behalte(flaeche);

  // Yellow ground, framed in light red on screen when the plan is selected.
  flaeche.SetPen(!drucken && m_planAuswahl.plan == i ? kAuswahl : kOhneStift);
  flaeche.SetBrush(kHintergrund);
  flaeche.Rectangle({kLinks, y - kPlanAbstand, kRechts, unten});

  flaeche.SetTextColour(kBlau);
  flaeche.SetPen(kGitterBlau);
  const int letzteZeile = y - kKopfUnten - kZeile * wochen;  // top of the last row
  flaeche.Line(kLinks, y - kPlanAbstand, kRechts, y - kPlanAbstand);
  flaeche.Line(kLinks, y - kTitelUnten, kRechts, y - kTitelUnten);
  flaeche.Line(kLinks, y - kKopfUnten, kRechts, y - kKopfUnten);
  for (int k = 1; k <= wochen + 1; ++k)
    flaeche.Line(kLinks, y - kKopfUnten - kZeile * k, kRechts, y - kKopfUnten - kZeile * k);
  for (int d = 0; d <= 7; ++d) {
    const int x = kTagLinks + kTagBreite * d;
    const bool innen = d >= 1 && d <= 6;  // the last row's weekday cells are one cell
    flaeche.Line(x, y - kTitelUnten, x, innen ? letzteZeile : unten);
  }
  for (int s = 1; s <= 4; ++s) {
    const int x = kStatLinks + kStatBreite * s;
    flaeche.Line(x, y - kTitelUnten, x, unten);
  }
  flaeche.Line(kLinks, y - kPlanAbstand, kLinks, unten);
  flaeche.Line(kRechts, y - kPlanAbstand, kRechts, unten);

  flaeche.SetFont(kTitel);
  flaeche.TextCentred({kLinks, y - kPlanAbstand, kRechts, y - kTitelUnten}, FormatC(LoadString(229).c_str(), i + 1));

  const auto tagZelle = [&](int d, int oben) {
    return CReportRect{kTagLinks + kTagBreite * d, oben, kTagLinks + kTagBreite * (d + 1), oben - kZeile};
  };
  const auto statZelle = [&](int s, int oben) {
    return CReportRect{kStatLinks + kStatBreite * s, oben, kStatLinks + kStatBreite * (s + 1), oben - kZeile};
  };
  const auto statistik = [&](const CWochenStatistik& st, int oben) {
    flaeche.TextCentred(statZelle(0, oben), st.GetArbeitsstundenText());
    flaeche.TextCentred(statZelle(1, oben), st.GetNachtstundenText());
    flaeche.TextCentred(statZelle(2, oben), st.GetWochenendstundenText());
    flaeche.TextCentred(statZelle(3, oben), st.GetSonntagsstundenText());
    flaeche.TextCentred(statZelle(4, oben), st.GetAnzahlText());
  };

  flaeche.SetFont(kNormal);
  const int kopf = y - kTitelUnten;
  for (int d = 0; d < 7; ++d) flaeche.TextCentred(tagZelle(d, kopf), Wochentage()[static_cast<std::size_t>(d)]);
  for (int s = 0; s < 5; ++s) flaeche.TextCentred(statZelle(s, kopf), LoadString(230 + s));
  const std::string& wocheFormat = LoadString(235);
  for (int w = 0; w < wochen; ++w) {
    const int oben = y - kKopfUnten - kZeile * w;
    if (!flaeche.IsVisible(oben, oben - kZeile)) continue;
    flaeche.TextCentred({kLinks, oben, kTagLinks, oben - kZeile}, FormatC(wocheFormat.c_str(), w + 1));
  }
  flaeche.TextCentred({kLinks, letzteZeile, kTagLinks, letzteZeile - kZeile}, LoadString(236));

  flaeche.SetFont(kFett);
  for (int w = 0; w < wochen; ++w) {
    const int oben = y - kKopfUnten - kZeile * w;
    if (!flaeche.IsVisible(oben, oben - kZeile)) continue;
    const CSchichtplanWoche woche = plan.GetWoche(w);
    for (int d = 0; d < 7; ++d) {
      if (m_planAuswahl.plan == i && m_planAuswahl.woche == w && m_planAuswahl.tag == d) {
        flaeche.SetPen(kAuswahl);
        flaeche.SetBrush(kHintergrund);
        flaeche.Rectangle(tagZelle(d, oben));
        flaeche.SetPen(kGitterBlau);
      }
      const bool verletzt = woche.GetFehler().IstTagVerletzt(d);
      flaeche.SetTextColour(verletzt ? kRot : kBlau);
      flaeche.SetFont(verletzt && drucken ? kMarkiert : kFett);
      flaeche.TextCentred(tagZelle(d, oben), woche.GetSchicht(d));
    }
    flaeche.SetTextColour(kBlau);
    flaeche.SetFont(kFett);
    statistik(woche.GetStatistik(), oben);
  }

  flaeche.SetTextColour(kBlau);
  flaeche.SetFont(kFett);
  flaeche.TextCentred({kTagLinks, letzteZeile, kStatLinks, letzteZeile - kZeile}, plan.GetTitel());
  statistik(daten.GetMittelwerte(), letzteZeile);
  return weiter;
}

int CPlanBericht::ZeichneMonat(CReportSurface& flaeche, const CKelvaranDaten& daten, int m, int y) {
  const CJahresschichtplan* jahr = daten.GetJahresplan();
  if (!daten.HatJahresplan() || jahr == nullptr || m < 0 || m >= CJahresschichtplan::kMonate) return y;
  CBerichtGeometrie& ziel = Ziel();
  if (ziel.jahresWocheOben.size() < CJahresschichtplan::kWochen)
    ziel.jahresWocheOben.resize(CJahresschichtplan::kWochen, CBerichtGeometrie::kNichtGezeichnet);

  const int gruppen = jahr->GetAnzahlGruppen();
  const int rechts = kGruppeLinks + kGruppeBreite * gruppen;
  const auto gruppenZelle = [&](int g, int oben, int hoehe) {
    return CReportRect{kGruppeLinks + kGruppeBreite * g, oben, kGruppeLinks + kGruppeBreite * (g + 1), oben - hoehe};
  };

  // Title bar.
  flaeche.SetTextColour(kSchwarz);
  flaeche.SetPen(kGitterSchwarz);
  flaeche.SetBrush(kHintergrund);
  const int titelOben = y - kMonatAbstand;
  const int titelHoehe = kMonatKopfUnten - kMonatAbstand;
  if (flaeche.IsVisible(titelOben, y - kMonatKopfUnten)) {
    flaeche.Rectangle({kLinks, titelOben, rechts, y - kMonatKopfUnten});
    flaeche.SetFont(kTitel);
    flaeche.TextCentred({kLinks, titelOben, kGruppeLinks, y - kMonatKopfUnten},
                        FormatC("%s %d", kMonatsnamen[static_cast<std::size_t>(m)], jahr->GetJahr()));
    for (int g = 0; g < gruppen; ++g) {
      const int x = kGruppeLinks + kGruppeBreite * g;
      flaeche.Line(x, titelOben, x, y - kMonatKopfUnten);
      const char buchstabe[1] = {static_cast<char>('A' + g)};
      flaeche.TextCentred(gruppenZelle(g, titelOben, titelHoehe), std::string_view(buchstabe, 1));
    }
  }

  flaeche.SetFont(kFett);
  int c = y - kMonatKopfUnten;
  // One summary row: label in the weekday column, a value per group.
  const auto summenZeile = [&](const CReportBrush& pinsel, const char* text, auto wert) {
    if (flaeche.IsVisible(c, c - kTagZeile)) {
      flaeche.SetBrush(pinsel);
      flaeche.Rectangle({kLinks, c, rechts, c - kTagZeile});
      flaeche.TextCentred({kLinks, c, kDatumLinks, c - kTagZeile}, text);
      for (int g = 0; g < gruppen; ++g) flaeche.TextCentred(gruppenZelle(g, c, kTagZeile), Zahl(wert(g)));
    }
    c -= kTagZeile;
  };

  const CJahresMonat& monat = jahr->GetMonat(m);
  const CCivilDate neujahr(jahr->GetJahr(), 1, 1);
  bool auswahlHier = false;
  CReportRect auswahl;
  const int ersteWoche = std::max(monat.GetErsteWoche(), 0);
  const int letzteWoche = std::min(monat.GetErsteWoche() + monat.GetAnzahlWochen(), CJahresschichtplan::kWochen);
  for (int k = ersteWoche; k < letzteWoche; ++k) {
    const CJahresWoche& woche = jahr->GetWoche(k);
    ziel.jahresWocheOben[static_cast<std::size_t>(k)] = flaeche.ToDevice(0, c).y;
    for (int j = 0; j < woche.GetAnzahlTage(); ++j) {
      const int tag = woche.GetErsterTag() + j;
      const bool gewaehlt = m_jahresAuswahl.woche == k && m_jahresAuswahl.zeile == j && m_jahresAuswahl.gruppe >= 0 &&
                            m_jahresAuswahl.gruppe < gruppen;
      if (gewaehlt) {
        auswahlHier = true;
        auswahl = gruppenZelle(m_jahresAuswahl.gruppe, c, kTagZeile);
      }
      if (tag >= 0 && tag < kTagesZeilen && flaeche.IsVisible(c, c - kTagZeile)) {
        const CCivilDate datum = neujahr.AddDays(tag);
        const int wt = datum.GetWeekday();
        flaeche.SetBrush(wt >= 5 ? kWochenende : kWochentag);
        flaeche.Rectangle({kLinks, c, rechts, c - kTagZeile});
        flaeche.TextCentred({kLinks, c, kDatumLinks, c - kTagZeile}, Wochentage()[static_cast<std::size_t>(wt)]);
        flaeche.TextCentred({kDatumLinks, c, kGruppeLinks, c - kTagZeile},
                            FormatC("%02d.%02d.%4d", datum.GetDay(), datum.GetMonth(), datum.GetYear()));
        for (int g = 0; g < gruppen; ++g) {
          const std::string code = jahr->GetSchicht(g, tag);
          flaeche.SetTextColour(code == jahr->GetOriginalSchicht(g, tag) ? kSchwarz : kRot);
          flaeche.TextCentred(gruppenZelle(g, c, kTagZeile), code);
        }
        flaeche.SetTextColour(kSchwarz);
      }
      c -= kTagZeile;
    }
    summenZeile(kWochenSumme, "Woche", [&](int g) { return woche.GetStunden(g); });
    summenZeile(kWochenSoll, "./. Woche", [&](int g) { return woche.GetStunden(g) - woche.GetSoll(); });
    summenZeile(kWochenSumme, "kumWo", [&](int g) { return woche.GetKumuliert(g); });
  }
  summenZeile(kMonatsSumme, "kumMonate", [&](int g) { return jahr->GetKumulierteStunden(m, g); });
  summenZeile(kMonatsSoll, "./. Monat", [&](int g) { return monat.GetStunden(g) - monat.GetSoll(); });
  summenZeile(kMonatsSumme, "./. Jahr",
              [&](int g) { return jahr->GetJahresSoll() - jahr->GetKumulierteStunden(m, g); });

  const int kopfUnten = y - kMonatKopfUnten;
  if (flaeche.IsVisible(kopfUnten, c)) {
    flaeche.Line(kDatumLinks, kopfUnten, kDatumLinks, c);
    flaeche.Line(kGruppeLinks, kopfUnten, kGruppeLinks, c);
    for (int g = 1; g < gruppen; ++g) {
      const int x = kGruppeLinks + kGruppeBreite * g;
      flaeche.Line(x, kopfUnten, x, c);
    }
  }

  if (auswahlHier) {
    flaeche.SetPen(kAuswahl);
    flaeche.SetBrush(kOhneFuellung);
    flaeche.Rectangle(auswahl);
    flaeche.SetPen(kGitterBlau);
  }
  return c;
}

bool CPlanBericht::TrefferTest(const CKelvaranDaten& daten, CDevicePoint punkt) {
  const CPlanAuswahl altPlan = m_planAuswahl;
  const CJahresAuswahl altJahr = m_jahresAuswahl;
  m_planAuswahl = {};
  m_jahresAuswahl = {};

  const CBerichtGeometrie& g = m_geometrie;
  const CJahresschichtplan* jahr = daten.HatJahresplan() ? daten.GetJahresplan() : nullptr;
  constexpr int kFrei = CBerichtGeometrie::kNichtGezeichnet;
  const int ersteJahresWoche =
      jahr != nullptr && !g.jahresWocheOben.empty() ? g.jahresWocheOben.front() : kFrei;

  if (jahr == nullptr || ersteJahresWoche == kFrei || punkt.y < ersteJahresWoche) {
    const int n = std::min(static_cast<int>(g.planOben.size()), daten.GetAnzahlPlaene());
    int p = 0;
    while (p < n && g.planOben[static_cast<std::size_t>(p)] < 0) ++p;
    while (p < n && g.planOben[static_cast<std::size_t>(p)] >= 0 && g.planOben[static_cast<std::size_t>(p)] <= punkt.y)
      ++p;
    m_planAuswahl.plan = p - 1;
    const int x131 = g.x34 + g.breite97;
    if (m_planAuswahl.plan >= 0 && g.breite32 > 0 && g.hoehe25 > 0 && punkt.x > x131) {
      const int d = (punkt.x - x131) / g.breite32;
      if (d < 7) {
        const int oben = g.planOben[static_cast<std::size_t>(m_planAuswahl.plan)];
        const int r = punkt.y - oben - (g.hoehe41 + g.hoehe27 + g.hoehe25);
        if (r > 0 && oben != kFrei) {
          const int w = r / g.hoehe25;
          if (w < daten.GetAnzahlPlanWochen(m_planAuswahl.plan)) {
            m_planAuswahl.woche = w;
            m_planAuswahl.tag = d;
          }
        }
      }
    }
  } else {
    const int n = std::min<int>(static_cast<int>(g.jahresWocheOben.size()), CJahresschichtplan::kWochen);
    int k = -1;
    for (int i = 0; i < n; ++i) {
      const int oben = g.jahresWocheOben[static_cast<std::size_t>(i)];
      if (oben != kFrei && oben <= punkt.y) k = i;
    }
    if (k >= 0 && g.hoehe17 > 0 && g.breite61 > 0) {
      const int zeile = (punkt.y - g.jahresWocheOben[static_cast<std::size_t>(k)]) / g.hoehe17;
      const int x213 = g.x34 + g.breite179;
      if (zeile < jahr->GetWoche(k).GetAnzahlTage() && punkt.x >= x213) {
        const int gruppe = (punkt.x - x213) / g.breite61;
        if (gruppe < jahr->GetAnzahlGruppen()) m_jahresAuswahl = {k, zeile, gruppe};
      }
    }
  }
  return !(m_planAuswahl == altPlan) || !(m_jahresAuswahl == altJahr);
}

bool CPlanBericht::WaehleJahresTag(const CKelvaranDaten& daten, int tag, int gruppe) {
  const CJahresschichtplan* jahr = daten.HatJahresplan() ? daten.GetJahresplan() : nullptr;
  if (jahr == nullptr) return false;
  const CJahresAuswahl alt = m_jahresAuswahl;
  const int k = jahr->GetWocheVonTag(tag);
  if (k < 0 || gruppe < 0 || gruppe >= jahr->GetAnzahlGruppen())
    m_jahresAuswahl = {};
  else
    m_jahresAuswahl = {k, tag - jahr->GetWoche(k).GetErsterTag(), gruppe};
  return !(m_jahresAuswahl == alt);
}

bool CPlanBericht::BegrenzeAuswahl(const CKelvaranDaten& daten) {
  const CPlanAuswahl altPlan = m_planAuswahl;
  const CJahresAuswahl altJahr = m_jahresAuswahl;

  const CPlanAuswahl& p = m_planAuswahl;
  const bool zelle = p.woche >= 0 || p.tag >= 0;
  if (p.plan < -1 || p.plan >= daten.GetAnzahlPlaene() || (p.plan < 0 && zelle) ||
      (zelle && (p.woche < 0 || p.woche >= daten.GetAnzahlPlanWochen(p.plan) || p.tag < 0 || p.tag > 6)))
    m_planAuswahl = {};

  const CJahresAuswahl& j = m_jahresAuswahl;
  if (j.woche != -1 || j.zeile != -1 || j.gruppe != -1) {
    const CJahresschichtplan* jahr = daten.HatJahresplan() ? daten.GetJahresplan() : nullptr;
    const bool gueltig = jahr != nullptr && j.woche >= 0 && j.woche < CJahresschichtplan::kWochen &&
                         j.zeile >= 0 && j.zeile < jahr->GetWoche(j.woche).GetAnzahlTage() && j.gruppe >= 0 &&
                         j.gruppe < jahr->GetAnzahlGruppen();
    if (!gueltig) m_jahresAuswahl = {};
  }
  return !(m_planAuswahl == altPlan) || !(m_jahresAuswahl == altJahr);
}
