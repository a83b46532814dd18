/*
 * Draws the report of shift types, criteria, shift plans and year plan onto a surface, and maps
 * points back to plan cells and year plan days. Report y starts at 0 and falls down the page; each
 * drawing method takes the top of its block and returns the top of the next. Zeichne chains these
 * blocks and records where plans and week records begin. Hit testing and selection frames run the
 * same code on a surface that draws nothing, so a block has to advance y by the same amount
 * whether or not it is visible.
 */
#include "PlanBericht.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "BerichtStil.h"
#include "CivilDate.h"
#include "KelvaranDaten.h"
#include "Numbers.h"
#include "StringIds.h"
#include "StringTable.h"

using namespace BerichtStil;
using L = CBerichtLayout;

namespace {

// The first two characters of the short weekday names, Monday first.
const std::array<std::string, kTageProWoche>& Wochentage() {
  // Loaded once, on the first call, and kept for the life of the program. The seven string ids
  // must follow one another from IDS_MO, Monday first.
  static const std::array<std::string, kTageProWoche> tage = [] {
    std::array<std::string, kTageProWoche> t;
    for (int d = 0; d < kTageProWoche; ++d) t[static_cast<std::size_t>(d)] = LoadString(IDS_MO + d).substr(0, 2);
    return t;
  }();
  return tage;
}

// Indexed by the zero-based month. The umlaut is a single Windows-1252 byte, like the other report
// texts.
constexpr std::array<const char*, CJahresschichtplan::kMonate> kMonatsnamen = {
    "Januar", "Februar", "M\xE4rz",   "April",   "Mai",      "Juni",
    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

std::string Zahl(double wert) { return FormatC("%.2f", wert); }

}  // namespace

int CPlanBericht::GetKopfHoehe(const CKelvaranDaten& daten) { return L::KopfHoehe(daten.GetAnzahlSchichttypen()); }

CBerichtGroesse CPlanBericht::GetGroesse(const CKelvaranDaten& daten) {
  // Summed from the layout's heights without drawing anything. These must agree with what the
  // drawing methods subtract from y, or the end of the report is cut off or followed by empty
  // space.
  long hoehe = GetKopfHoehe(daten);
  for (int i = 0; i < daten.GetAnzahlPlaene(); ++i) hoehe += L::PlanHoehe(daten.GetAnzahlPlanWochen(i));
  if (daten.HatJahresplan()) hoehe += L::kJahresplanHoehe;
  // The cap keeps the conversion to int within range for a very long report.
  const int h = static_cast<int>(std::min<long>(hoehe, INT_MAX / 2));
  // A year plan of many groups is wider than the layout: its month blocks
  // keep the layout's right margin.
  int breite = L::kBreite;
  if (const CJahresschichtplan* jahr = daten.GetJahresplan())
    breite = std::max(breite, L::MonatBreite(jahr->GetAnzahlGruppen()));
  return {breite, h, L::kBreite, h / 20};
}

// The range only takes effect on a printing surface. A negative last plan prints no plans and a
// negative first month prints no months; with both the first plan and the first month negative,
// the head with shift types and criteria is printed. For example (-1, 2, -1, -1) gives the head
// followed by the first three plans.
void CPlanBericht::SetDruckbereich(int ersterPlan, int letzterPlan, int ersterMonat, int letzterMonat) {
  m_ersterPlan = ersterPlan;
  m_letzterPlan = letzterPlan;
  m_ersterMonat = ersterMonat;
  m_letzterMonat = letzterMonat;
}

CBerichtPunkt CBerichtPunkt::AusGeraet(CDevicePoint pixel, CDevicePoint ursprung, double skala) {
  if (skala <= 0) return {};
  // Takes the centre of the pixel and turns the y axis round, as device y grows downwards. With
  // origin (0, 0) and scale 2, pixel (10, 20) becomes (5.25, -10.25).
  return {(pixel.x + 0.5 - ursprung.x) / skala, (ursprung.y - pixel.y - 0.5) / skala};
}

namespace {

// A surface that draws nothing: the report's positions alone.
class CMessFlaeche final : public CReportSurface {
 public:
  // Answering as a screen makes Zeichne walk all plans and months, whatever print range is set.
  bool IsPrinting() const override { return false; }
  CDevicePoint ToDevice(int x, int y) const override { return {x, -y}; }
  // With nothing visible the plan and month blocks skip their cells but still lower y, so the
  // measured positions equal the drawn ones.
  bool IsVisible(int, int) const override { return false; }
  void Text(int, int, std::string_view) override {}
  void TextCentred(const CReportRect&, std::string_view) override {}
  void TextLeft(const CReportRect&, std::string_view) override {}
  void Rectangle(const CReportRect&) override {}
  void Line(int, int, int, int) override {}
};

}  // namespace

CBerichtGeometrie CPlanBericht::Vermesse(const CKelvaranDaten& daten) {
  CMessFlaeche flaeche;
  CBerichtGeometrie g;
  // A fresh report without selection is enough, because selection and print range do not influence
  // screen positions.
  CPlanBericht().Zeichne(flaeche, daten, g);
  return g;
}

void CPlanBericht::ZeichneDokument(CReportSurface& flaeche, const CKelvaranDaten& daten) const {
  CBerichtGeometrie g;
  Zeichne(flaeche, daten, g);
}

void CPlanBericht::Zeichne(CReportSurface& flaeche, const CKelvaranDaten& daten, CBerichtGeometrie& ziel) const {
  const bool drucken = flaeche.IsPrinting();
  const int n = daten.GetAnzahlPlaene();
  // Entries that this run does not reach keep the marker, which the hit test and the selection
  // frames check before they use a position.
  ziel.planAnfang.assign(static_cast<std::size_t>(n), CBerichtGeometrie::kNichtGezeichnet);
  ziel.jahresWocheAnfang.assign(CJahresschichtplan::kWochen, CBerichtGeometrie::kNichtGezeichnet);

  constexpr int kLetzterMonat = CJahresschichtplan::kMonate - 1;
  int ersterPlan = 0, letzterPlan = n - 1, ersterMonat = 0, letzterMonat = kLetzterMonat;
  if (drucken) {
    ersterPlan = std::max(m_ersterPlan, 0);
    // Clamped to the existing plans: with four plans, a range from 2 to 9 prints plans 2 and 3. A
    // negative last plan leaves the range empty, since the first is at least 0.
    letzterPlan = m_letzterPlan < 0 ? -1 : std::min(m_letzterPlan, n - 1);
    ersterMonat = std::max(m_ersterMonat, 0);
    letzterMonat = m_ersterMonat < 0 ? -1 : std::min(m_letzterMonat, kLetzterMonat);
  }

  int y = 0;
  const bool kopfSeite = drucken && m_ersterPlan < 0 && m_ersterMonat < 0;
  if (!drucken || kopfSeite) {
    y = ZeichneSchichttypen(flaeche, daten, y);
    y = ZeichneKriterien(flaeche, daten, y);
  }

  if (ersterPlan <= letzterPlan) {
    for (int i = ersterPlan; i <= letzterPlan; ++i) {
      // The recorded position is the top of the whole block, including the gap above the table;
      // PlanBei and GetAuswahlRahmen subtract the layout offsets from it.
      ziel.planAnfang[static_cast<std::size_t>(i)] = y;
      y = ZeichnePlan(flaeche, daten, i, y);
    }
  } else if (!kopfSeite && letzterMonat < 0) {
    // A printed plan page without plans (on screen the months run to the last).
    flaeche.Text(L::kLinks, y - L::kKopfAbstand, LoadString(IDS_KEINE_PLAENE));
  }

  if (daten.HatJahresplan())
    for (int m = ersterMonat; m <= letzterMonat; ++m) y = ZeichneMonat(flaeche, daten, m, y, ziel);
}

int CPlanBericht::ZeichneSchichttypen(CReportSurface& flaeche, const CKelvaranDaten& daten, int y) const {
  flaeche.SetTextColour(kBlau);
  y -= L::kKopfAbstand;
  flaeche.Text(L::kLinks, y, LoadString(IDS_DEFINIERTE_SCHICHTTYPEN));
  if (daten.GetAnzahlSchichttypen() == 0) {
    y -= L::kKopfZeile;
    flaeche.Text(L::kEinzug, y, LoadString(IDS_KEINE_SCHICHTTYPEN));
  } else {
    // The text from the string table must keep five string placeholders, in the order description,
    // short name, start, end, break.
    const std::string& format = LoadString(IDS_SCHICHTTYP_ZEILE);
    for (const CSchichttyp& typ : daten.GetSchichttypen()) {
      y -= L::kKopfZeile;
      flaeche.Text(L::kEinzug, y,
                   FormatC(format.c_str(), typ.GetBeschreibung().c_str(), typ.GetKurzbezeichnung().c_str(),
                           typ.GetBeginnText().c_str(), typ.GetEndeText().c_str(), typ.GetPauseText().c_str()));
    }
  }
  return y - L::kKopfZeile;
}

int CPlanBericht::ZeichneKriterien(CReportSurface& flaeche, const CKelvaranDaten& daten, int y) const {
  flaeche.SetTextColour(kBlau);
  y -= L::kKopfZeile;
  flaeche.Text(L::kLinks, y, LoadString(IDS_VERWENDETE_KRITERIEN));
  const CKriterien& kriterien = daten.GetKriterien();
  // Ranks run from 1 to the number of criteria; rank 0 is not listed.
  for (int rang = 1; rang <= CKriterien::kAnzahl; ++rang) {
    // Going through all criteria for each rank sorts the list by rank, and criteria sharing a rank
    // appear in criteria order. After the occupational-medicine preset ten rows result, as two of
    // its criteria have rank 0.
    for (int i = 0; i < CKriterien::kAnzahl; ++i) {
      const CKriterium* k = kriterien.GetKriterium(i);
      if (k == nullptr || k->GetRang() != rang) continue;
      y -= L::kKopfZeile;
      flaeche.Text(L::kEinzug, y, kriterien.GetBeschreibung(i));
    }
  }
  return y - L::kKopfZeile;
}

int CPlanBericht::ZeichnePlan(CReportSurface& flaeche, const CKelvaranDaten& daten, int i, int y) const {
  const int wochen = daten.GetAnzahlPlanWochen(i);
  // Computed up front so that a plan outside the visible area can be skipped and still report
  // where the next one begins.
  const int weiter = y - L::PlanHoehe(wochen);
  const int unten = weiter + L::kPlanAbstandUnten;  // bottom edge of the table
  if (i < 0 || i >= daten.GetAnzahlPlaene() || !flaeche.IsVisible(y, weiter)) return weiter;

  const bool drucken = flaeche.IsPrinting();
  const CSchichtplan plan = daten.GetSchichtplan(i);
  CReportToolsKeeper behalte(flaeche);

  // Yellow ground, framed in light red on screen when the plan is selected.
  flaeche.SetPen(!drucken && m_planAuswahl.plan == i ? kAuswahl : kOhneStift);
  flaeche.SetBrush(kHintergrund);
  // The ground is filled first; grid and texts go on top of it.
  flaeche.Rectangle({L::kLinks, y - L::kPlanAbstand, L::kRechts, unten});

  flaeche.SetTextColour(kBlau);
  flaeche.SetPen(kGitterBlau);
  // The averages row follows the week rows: with four weeks it begins four row heights below the
  // header.
  const int letzteZeile = y - L::kKopfUnten - L::kZeile * wochen;  // top of the last row
  flaeche.Line(L::kLinks, y - L::kPlanAbstand, L::kRechts, y - L::kPlanAbstand);
  flaeche.Line(L::kLinks, y - L::kTitelUnten, L::kRechts, y - L::kTitelUnten);
  flaeche.Line(L::kLinks, y - L::kKopfUnten, L::kRechts, y - L::kKopfUnten);
  // One line under each week row and one under the averages row, so five lines for four weeks.
  for (int k = 1; k <= wochen + 1; ++k)
    flaeche.Line(L::kLinks, y - L::kKopfUnten - L::kZeile * k, L::kRechts, y - L::kKopfUnten - L::kZeile * k);
  // Eight lines bound the seven days. The first and last run to the bottom edge, while the six
  // inner ones stop above the averages row, where the plan title spans all the days.
  for (int d = 0; d <= kTageProWoche; ++d) {
    const int x = L::kTagLinks + L::kTagBreite * d;
    const bool innen = d >= 1 && d < kTageProWoche;  // the last row's weekday cells are one cell
    flaeche.Line(x, y - L::kTitelUnten, x, innen ? letzteZeile : unten);
  }
  for (int s = 1; s < L::kStatistiken; ++s) {
    const int x = L::kStatLinks + L::kStatBreite * s;
    flaeche.Line(x, y - L::kTitelUnten, x, unten);
  }
  flaeche.Line(L::kLinks, y - L::kPlanAbstand, L::kLinks, unten);
  flaeche.Line(L::kRechts, y - L::kPlanAbstand, L::kRechts, unten);

  flaeche.SetFont(kTitel);
  // Plans are counted from 0 internally and from 1 in the heading.
  flaeche.TextCentred({L::kLinks, y - L::kPlanAbstand, L::kRechts, y - L::kTitelUnten},
                      FormatC(LoadString(IDS_SCHICHTPLAN_NR).c_str(), i + 1));

  const auto tagZelle = [&](int d, int oben) {
    // Rectangles are given as left, top, right, bottom, with the bottom the smaller number because
    // y falls.
    return CReportRect{L::kTagLinks + L::kTagBreite * d, oben, L::kTagLinks + L::kTagBreite * (d + 1),
                       oben - L::kZeile};
  };
  const auto statZelle = [&](int s, int oben) {
    return CReportRect{L::kStatLinks + L::kStatBreite * s, oben, L::kStatLinks + L::kStatBreite * (s + 1),
                       oben - L::kZeile};
  };
  // The column order must match the headings, which are loaded from consecutive string ids
  // starting at IDS_ARBEITSZEIT_H. Used for the week rows and for the averages row.
  const auto statistik = [&](const CWochenStatistik& st, int oben) {
    flaeche.TextCentred(statZelle(0, oben), st.GetArbeitsstundenText());
    flaeche.TextCentred(statZelle(1, oben), st.GetNachtstundenText());
    flaeche.TextCentred(statZelle(2, oben), st.GetWochenendstundenText());
    flaeche.TextCentred(statZelle(3, oben), st.GetSonntagsstundenText());
    flaeche.TextCentred(statZelle(4, oben), st.GetAnzahlText());
  };

  flaeche.SetFont(kNormal);
  const int kopf = y - L::kTitelUnten;
  for (int d = 0; d < kTageProWoche; ++d)
    flaeche.TextCentred(tagZelle(d, kopf), Wochentage()[static_cast<std::size_t>(d)]);
  for (int s = 0; s < L::kStatistiken; ++s) flaeche.TextCentred(statZelle(s, kopf), LoadString(IDS_ARBEITSZEIT_H + s));
  const std::string& wocheFormat = LoadString(IDS_BERICHT_WOCHE);
  for (int w = 0; w < wochen; ++w) {
    const int oben = y - L::kKopfUnten - L::kZeile * w;
    if (!flaeche.IsVisible(oben, oben - L::kZeile)) continue;
    flaeche.TextCentred({L::kLinks, oben, L::kTagLinks, oben - L::kZeile}, FormatC(wocheFormat.c_str(), w + 1));
  }
  flaeche.TextCentred({L::kLinks, letzteZeile, L::kTagLinks, letzteZeile - L::kZeile},
                      LoadString(IDS_BEWERTUNG_MITTEL));

  flaeche.SetFont(kFett);
  for (int w = 0; w < wochen; ++w) {
    const int oben = y - L::kKopfUnten - L::kZeile * w;
    if (!flaeche.IsVisible(oben, oben - L::kZeile)) continue;
    const CSchichtplanWoche woche = plan.GetWoche(w);
    for (int d = 0; d < kTageProWoche; ++d) {
      // The selected cell is filled before its shift code is written, otherwise the fill would
      // hide the code. Afterwards the pen returns to the grid colour.
      if (m_planAuswahl.plan == i && m_planAuswahl.woche == w && m_planAuswahl.tag == d) {
        flaeche.SetPen(kAuswahl);
        flaeche.SetBrush(kHintergrund);
        flaeche.Rectangle(tagZelle(d, oben));
        flaeche.SetPen(kGitterBlau);
      }
      const bool verletzt = woche.GetFehler().IstTagVerletzt(d);
      flaeche.SetTextColour(verletzt ? kRot : kBlau);
      // On screen a violated day differs by colour alone; in print it also gets its own font.
      flaeche.SetFont(verletzt && drucken ? kMarkiert : kFett);
      flaeche.TextCentred(tagZelle(d, oben), woche.GetSchicht(d));
    }
    // The last day may have left red or the marked font behind, so both are reset before the
    // statistics.
    flaeche.SetTextColour(kBlau);
    flaeche.SetFont(kFett);
    statistik(woche.GetStatistik(), oben);
  }

  flaeche.SetTextColour(kBlau);
  flaeche.SetFont(kFett);
  flaeche.TextCentred({L::kTagLinks, letzteZeile, L::kStatLinks, letzteZeile - L::kZeile}, plan.GetTitel());
  // These averages belong to the data as a whole, not to plan i; each plan shows the same values.
  statistik(daten.GetMittelwerte(), letzteZeile);
  return weiter;
}

int CPlanBericht::ZeichneMonat(CReportSurface& flaeche, const CKelvaranDaten& daten, int m, int y,
                               CBerichtGeometrie& ziel) const {
  const CJahresschichtplan* jahr = daten.GetJahresplan();
  if (jahr == nullptr || m < 0 || m >= CJahresschichtplan::kMonate) return y;
  // The week loop below writes into this list by index, so it must cover all week records.
  if (ziel.jahresWocheAnfang.size() < CJahresschichtplan::kWochen)
    ziel.jahresWocheAnfang.resize(CJahresschichtplan::kWochen, CBerichtGeometrie::kNichtGezeichnet);

  const int gruppen = jahr->GetAnzahlGruppen();
  const int rechts = L::MonatRechts(gruppen);
  // On a page too narrow for the groups the block is scaled to its width,
  // keeping the report's right margin.
  const int breite = L::MonatBreite(gruppen);
  const int seite = flaeche.GetPageWidth();
  // Only a printer that knows its page width scales. A block 2500 wide on a page of 2000 is drawn
  // at 0.8 of the current zoom; otherwise the factor is 1.
  const bool zuBreit = flaeche.IsPrinting() && seite > 0 && breite > seite;
  CReportZoomKeeper zoom(flaeche, flaeche.GetZoom() * (zuBreit ? static_cast<double>(seite) / breite : 1.0));
  const auto gruppenZelle = [&](int g, int oben, int hoehe) {
    return CReportRect{L::kGruppeLinks + L::kGruppeBreite * g, oben, L::kGruppeLinks + L::kGruppeBreite * (g + 1),
                       oben - hoehe};
  };

  // Title bar.
  flaeche.SetTextColour(kSchwarz);
  flaeche.SetPen(kGitterSchwarz);
  flaeche.SetBrush(kHintergrund);
  const int titelOben = y - L::kMonatAbstand;
  const int kopfUnten = y - L::kMonatKopfUnten;
  if (flaeche.IsVisible(titelOben, kopfUnten)) {
    flaeche.Rectangle({L::kLinks, titelOben, rechts, kopfUnten});
    flaeche.SetFont(kTitel);
    flaeche.TextCentred({L::kLinks, titelOben, L::kGruppeLinks, kopfUnten},
                        FormatC("%s %d", kMonatsnamen[static_cast<std::size_t>(m)], jahr->GetJahr()));
    for (int g = 0; g < gruppen; ++g) {
      const int x = L::kGruppeLinks + L::kGruppeBreite * g;
      flaeche.Line(x, titelOben, x, kopfUnten);
      // A single character without terminator, hence the explicit length in the string view. Group
      // 0 is A, group 1 is B.
      const char buchstabe[1] = {static_cast<char>('A' + g)};
      flaeche.TextCentred(gruppenZelle(g, titelOben, L::kMonatTitelHoehe), std::string_view(buchstabe, 1));
    }
  }

  flaeche.SetFont(kFett);
  // Top of the next row. Each row lowers it, drawn or not, since the recorded week positions and
  // the returned y depend on it.
  int c = kopfUnten;
  // One summary row: label in the weekday column, a value per group.
  const auto summenZeile = [&](const CReportBrush& pinsel, const char* text, auto wert) {
    if (flaeche.IsVisible(c, c - L::kTagZeile)) {
      flaeche.SetBrush(pinsel);
      flaeche.Rectangle({L::kLinks, c, rechts, c - L::kTagZeile});
      flaeche.TextCentred({L::kLinks, c, L::kDatumLinks, c - L::kTagZeile}, text);
      for (int g = 0; g < gruppen; ++g) flaeche.TextCentred(gruppenZelle(g, c, L::kTagZeile), Zahl(wert(g)));
    }
    // Outside the visibility test on purpose: a hidden row takes up its height too.
    c -= L::kTagZeile;
  };

  const CJahresMonat& monat = jahr->GetMonat(m);
  // Days of the year count from 0, so adding day 0 gives 1 January and day 31 gives 1 February.
  const CCivilDate neujahr(jahr->GetJahr(), 1, 1);
  bool auswahlHier = false;
  CReportRect auswahl;
  const int ersteWoche = std::max(monat.GetErsteWoche(), 0);
  // The end is derived from the unclamped first week, so a negative start shortens the span
  // instead of shifting it.
  const int letzteWoche = std::min(monat.GetErsteWoche() + monat.GetAnzahlWochen(), CJahresschichtplan::kWochen);
  for (int k = ersteWoche; k < letzteWoche; ++k) {
    const CJahresWoche& woche = jahr->GetWoche(k);
    // Top of the record's first day row; JahresplanBei counts the day rows from here.
    ziel.jahresWocheAnfang[static_cast<std::size_t>(k)] = c;
    for (int j = 0; j < woche.GetAnzahlTage(); ++j) {
      const int tag = woche.GetErsterTag() + j;
      const bool gewaehlt = m_jahresAuswahl.woche == k && m_jahresAuswahl.zeile == j && m_jahresAuswahl.gruppe >= 0 &&
                            m_jahresAuswahl.gruppe < gruppen;
      // The frame is only remembered here. Drawn at once, it would be partly covered by the fill
      // of the next row and by the column lines.
      if (gewaehlt) {
        auswahlHier = true;
        auswahl = gruppenZelle(m_jahresAuswahl.gruppe, c, L::kTagZeile);
      }
      // A day outside the year leaves an empty row, so row numbers still match the days of the
      // record.
      if (tag >= 0 && tag < CJahresZeile::kTage && flaeche.IsVisible(c, c - L::kTagZeile)) {
        const CCivilDate datum = neujahr.AddDays(tag);
        const int wt = datum.GetWeekday();
        // Weekdays run from 0 for Monday, so 5 and 6 are Saturday and Sunday.
        flaeche.SetBrush(wt >= 5 ? kWochenende : kWochentag);
        flaeche.Rectangle({L::kLinks, c, rechts, c - L::kTagZeile});
        flaeche.TextCentred({L::kLinks, c, L::kDatumLinks, c - L::kTagZeile},
                            Wochentage()[static_cast<std::size_t>(wt)]);
        flaeche.TextCentred({L::kDatumLinks, c, L::kGruppeLinks, c - L::kTagZeile},
                            FormatC("%02d.%02d.%4d", datum.GetDay(), datum.GetMonth(), datum.GetYear()));
        for (int g = 0; g < gruppen; ++g) {
          const std::string code = jahr->GetSchicht(g, tag);
          // A shift that differs from the original plan appears in red. The colour goes back to
          // black after the groups, for the next date and the summary rows.
          flaeche.SetTextColour(code == jahr->GetOriginalSchicht(g, tag) ? kSchwarz : kRot);
          flaeche.TextCentred(gruppenZelle(g, c, L::kTagZeile), code);
        }
        flaeche.SetTextColour(kSchwarz);
      }
      c -= L::kTagZeile;
    }
    summenZeile(kWochenSumme, "Woche", [&](int g) { return woche.GetStunden(g); });
    // Hours worked minus target: 42 hours against 38.5 show 3.50, and a negative value means too
    // few hours.
    summenZeile(kWochenSoll, "./. Woche", [&](int g) { return woche.GetStunden(g) - woche.GetSoll(); });
    summenZeile(kWochenSumme, "kumWo", [&](int g) { return woche.GetKumuliert(g); });
  }
  summenZeile(kMonatsSumme, "kumMonate", [&](int g) { return jahr->GetKumulierteStunden(m, g); });
  summenZeile(kMonatsSoll, "./. Monat", [&](int g) { return monat.GetStunden(g) - monat.GetSoll(); });
  // Here the target comes first, unlike in the week and month differences: with a target of 1800
  // hours and 450 accumulated, the row shows the 1350.00 still open.
  summenZeile(kMonatsSumme, "./. Jahr",
              [&](int g) { return jahr->GetJahresSoll() - jahr->GetKumulierteStunden(m, g); });

  // The column lines come after all rows, because the filled row rectangles would paint over them.
  if (flaeche.IsVisible(kopfUnten, c)) {
    flaeche.Line(L::kDatumLinks, kopfUnten, L::kDatumLinks, c);
    flaeche.Line(L::kGruppeLinks, kopfUnten, L::kGruppeLinks, c);
    for (int g = 1; g < gruppen; ++g) {
      const int x = L::kGruppeLinks + L::kGruppeBreite * g;
      flaeche.Line(x, kopfUnten, x, c);
    }
  }

  if (auswahlHier) {
    flaeche.SetPen(kAuswahl);
    // No fill, so that the shift code inside the frame stays readable.
    flaeche.SetBrush(kOhneFuellung);
    flaeche.Rectangle(auswahl);
    flaeche.SetPen(kGitterBlau);
  }
  return c;
}

CPlanAuswahl CBerichtGeometrie::PlanBei(const CKelvaranDaten& daten, CBerichtPunkt punkt) const {
  // The plan whose band from its top to the next plan's top holds the point.
  CPlanAuswahl a;
  const int n = std::min(static_cast<int>(planAnfang.size()), daten.GetAnzahlPlaene());
  for (int p = 0; p < n; ++p) {
    const int oben = planAnfang[static_cast<std::size_t>(p)];
    if (oben == kNichtGezeichnet) continue;
    // Tops fall from plan to plan, so the first one below the point ends the search. With tops at
    // -500, -900 and -1300, a point at -1000 belongs to the second plan; a point above -500 to
    // none.
    if (oben < punkt.y) break;
    a.plan = p;
  }
  if (a.plan < 0 || punkt.x < L::kTagLinks) return a;

  // A week cell: the title, header and last rows, the week label column and
  // the statistic columns select the plan alone.
  const double d = std::floor((punkt.x - L::kTagLinks) / L::kTagBreite);
  // Distance of the point below the table header; negative in the gap, title or header row.
  const double r = planAnfang[static_cast<std::size_t>(a.plan)] - L::kKopfUnten - punkt.y;
  if (d >= kTageProWoche || r < 0) return a;
  const double w = std::floor(r / L::kZeile);
  // Compared as a double before the cast, so a point far below cannot overflow int. At 2.5 row
  // heights w is 2, the third week; in the averages row w equals the number of weeks and only the
  // plan is selected.
  if (w < daten.GetAnzahlPlanWochen(a.plan)) {
    a.woche = static_cast<int>(w);
    a.tag = static_cast<int>(d);
  }
  return a;
}

CJahresAuswahl CBerichtGeometrie::JahresplanBei(const CJahresschichtplan& jahr, CBerichtPunkt punkt) const {
  // The last week record whose top lies above the point.
  const int n = std::min<int>(static_cast<int>(jahresWocheAnfang.size()), CJahresschichtplan::kWochen);
  int k = -1;
  // No early exit: records that were not drawn are passed over, and the last top at or above the
  // point wins.
  for (int i = 0; i < n; ++i) {
    const int oben = jahresWocheAnfang[static_cast<std::size_t>(i)];
    if (oben != kNichtGezeichnet && oben >= punkt.y) k = i;
  }
  if (k < 0) return {};
  // A day row of that record (not its summary rows), in a group column.
  const double zeile = std::floor((jahresWocheAnfang[static_cast<std::size_t>(k)] - punkt.y) / L::kTagZeile);
  // The summary rows follow the day rows, so a row number from the day count on means no day. That
  // also rules out the month title beneath the last record of a month.
  if (zeile >= jahr.GetWoche(k).GetAnzahlTage() || punkt.x < L::kGruppeLinks) return {};
  const double gruppe = std::floor((punkt.x - L::kGruppeLinks) / L::kGruppeBreite);
  if (gruppe >= jahr.GetAnzahlGruppen()) return {};
  return {k, static_cast<int>(zeile), static_cast<int>(gruppe)};
}

// Moves the selection to the point and returns whether it changed. Both selections are cleared
// first, so a hit in one area removes the selection in the other, and a hit on nothing removes
// both.
bool CPlanBericht::TrefferTest(const CKelvaranDaten& daten, CBerichtPunkt punkt) {
  const CPlanAuswahl altPlan = m_planAuswahl;
  const CJahresAuswahl altJahr = m_jahresAuswahl;
  m_planAuswahl = {};
  m_jahresAuswahl = {};

  // The plan area lies above the year plan's first week record.
  const CBerichtGeometrie g = Vermesse(daten);
  const CJahresschichtplan* jahr = daten.GetJahresplan();
  // Without a year plan, or with its first week record not placed, each point is looked up among
  // the plans.
  const bool imJahresplan = jahr != nullptr && !g.jahresWocheAnfang.empty() &&
                            g.jahresWocheAnfang.front() != CBerichtGeometrie::kNichtGezeichnet &&
                            punkt.y <= g.jahresWocheAnfang.front();
  if (imJahresplan)
    m_jahresAuswahl = g.JahresplanBei(*jahr, punkt);
  else
    m_planAuswahl = g.PlanBei(daten, punkt);
  return !(m_planAuswahl == altPlan) || !(m_jahresAuswahl == altJahr);
}

// Returns the frames in report coordinates: the selected plan, then its selected cell, then the
// selected year plan day, each only if present. Positions come from a fresh measurement, so they
// fit the current data even if nothing has been drawn yet.
std::vector<CReportRect> CPlanBericht::GetAuswahlRahmen(const CKelvaranDaten& daten) const {
  std::vector<CReportRect> rahmen;
  const CBerichtGeometrie g = Vermesse(daten);
  constexpr int kFrei = CBerichtGeometrie::kNichtGezeichnet;
  const CPlanAuswahl& p = m_planAuswahl;
  if (p.plan >= 0 && p.plan < static_cast<int>(g.planAnfang.size()) &&
      g.planAnfang[static_cast<std::size_t>(p.plan)] != kFrei) {
    const int y = g.planAnfang[static_cast<std::size_t>(p.plan)];
    const int wochen = daten.GetAnzahlPlanWochen(p.plan);
    // The same rectangle that ZeichnePlan fills as its ground; a change to one has to be made to
    // the other.
    rahmen.push_back({L::kLinks, y - L::kPlanAbstand, L::kRechts, y - L::PlanHoehe(wochen) + L::kPlanAbstandUnten});
    if (p.woche >= 0 && p.woche < wochen && p.tag >= 0 && p.tag < kTageProWoche) {
      const int oben = y - L::kKopfUnten - L::kZeile * p.woche;
      const int links = L::kTagLinks + L::kTagBreite * p.tag;
      rahmen.push_back({links, oben, links + L::kTagBreite, oben - L::kZeile});
    }
  }
  const CJahresAuswahl& j = m_jahresAuswahl;
  if (j.woche >= 0 && j.woche < static_cast<int>(g.jahresWocheAnfang.size()) &&
      g.jahresWocheAnfang[static_cast<std::size_t>(j.woche)] != kFrei && j.zeile >= 0 && j.gruppe >= 0) {
    const int oben = g.jahresWocheAnfang[static_cast<std::size_t>(j.woche)] - L::kTagZeile * j.zeile;
    const int links = L::kGruppeLinks + L::kGruppeBreite * j.gruppe;
    rahmen.push_back({links, oben, links + L::kGruppeBreite, oben - L::kTagZeile});
  }
  return rahmen;
}

// Selects a day of the year plan by its day number and group; a day without a week record or an
// unknown group clears that selection. The plan selection stays as it is. Returns whether anything
// changed.
bool CPlanBericht::WaehleJahresTag(const CKelvaranDaten& daten, int tag, int gruppe) {
  const CJahresschichtplan* jahr = daten.GetJahresplan();
  if (jahr == nullptr) return false;
  const CJahresAuswahl alt = m_jahresAuswahl;
  const int k = jahr->GetWocheVonTag(tag);
  if (k < 0 || gruppe < 0 || gruppe >= jahr->GetAnzahlGruppen())
    m_jahresAuswahl = {};
  else
    m_jahresAuswahl = {k, tag - jahr->GetWoche(k).GetErsterTag(), gruppe};
  return !(m_jahresAuswahl == alt);
}

// Drops selections that no longer fit the data, for instance after plans or groups have become
// fewer, and returns whether something was dropped.
bool CPlanBericht::BegrenzeAuswahl(const CKelvaranDaten& daten) {
  const CPlanAuswahl altPlan = m_planAuswahl;
  const CJahresAuswahl altJahr = m_jahresAuswahl;

  const CPlanAuswahl& p = m_planAuswahl;
  // A cell counts as selected as soon as week or day is set; then both must be valid. A bad cell
  // discards the plan selection with it, not the cell alone.
  const bool zelle = p.woche >= 0 || p.tag >= 0;
  if (p.plan < -1 || p.plan >= daten.GetAnzahlPlaene() || (p.plan < 0 && zelle) ||
      (zelle && (p.woche < 0 || p.woche >= daten.GetAnzahlPlanWochen(p.plan) || p.tag < 0 || p.tag >= kTageProWoche)))
    m_planAuswahl = {};

  const CJahresAuswahl& j = m_jahresAuswahl;
  // Three times -1 is the empty selection and needs no check. Anything else must be valid in all
  // three parts.
  if (j.woche != -1 || j.zeile != -1 || j.gruppe != -1) {
    const CJahresschichtplan* jahr = daten.GetJahresplan();
    // The order matters: year plan and week index are tested before GetWoche is called with them.
    const bool gueltig = jahr != nullptr && j.woche >= 0 && j.woche < CJahresschichtplan::kWochen && j.zeile >= 0 &&
                         j.zeile < jahr->GetWoche(j.woche).GetAnzahlTage() && j.gruppe >= 0 &&
                         j.gruppe < jahr->GetAnzahlGruppen();
    if (!gueltig) m_jahresAuswahl = {};
  }
  return !(m_planAuswahl == altPlan) || !(m_jahresAuswahl == altJahr);
}
